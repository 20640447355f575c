// The grid of the gap-adjustment mode: for every analysed pass after the current one, its number,
// the code of its groove type, the width of the bar leaving it and that width as a percentage of
// its groove's width, with the rows at or above the fill limit in red (above 100 % also bold),
// and the legend of the groove codes listed. It reads the results of the last calculation.
#pragma once

#include <array>
#include <string>
#include <vector>

struct Projeto;

constexpr int kCorVermelhaLuz = 0x0000FF;  // &H000000FF&
constexpr int kCorPretaLuz = 0;

struct CorLinhaLuz {
  int cor = kCorPretaLuz;
  bool negrito = false;
  bool operator==(const CorLinhaLuz&) const = default;
};

// The width cell of a pass without results.
inline constexpr const char* kNaoCalculadoLuz = "não calculado";

struct LinhaGradeLuz {
  std::array<std::string, 4> textos;  // pass, groove code, bar width, bar/groove %
  CorLinhaLuz cor;
  // A pass without results: its width cell says so and every cell's tooltip gives the reason
  // whole ("Passe não calculado: ..."); "" for a calculated pass.
  std::string motivo;
};

enum class StatusLegendaLuz { Escreve, Limpa, Mantem };

struct GradeAjusteLuz {
  std::array<std::string, 4> cabecalho;  // texts 265, 656, 832, 833
  std::array<int, 4> larguras{750, 750, 1900, 2400};  // twips
  std::string rotulo_limite;             // Label19, text 834
  std::vector<LinhaGradeLuz> linhas;     // rows 1..; the grid has linhas.size() + 1 rows
  std::string legenda;                   // "QD = Quadrado OV = Oval ..."
  StatusLegendaLuz status = StatusLegendaLuz::Mantem;  // what panel 1 of the status bar gets
};

// Black below the limit; red from the limit on; red and bold above 100 %.
CorLinhaLuz cor_ajuste_luz(double razao, double limite);

// The grid for the current pass with the fill limit `limite` (percent).
GradeAjusteLuz conf_grid_ajusteluz(const Projeto& prj, double limite);
