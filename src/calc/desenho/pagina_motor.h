// The data column of the motor page: rows of label, value and unit for the current pass's stand,
// the stand's motor and the pass, as the page prints them.
#pragma once

#include <string>
#include <vector>

struct Projeto;

struct LinhaPaginaMotor {
  float y = 0;            // top of the 5 mm row, mm
  std::string rotulo;     // label
  std::string valor;      // value (empty for the section headings)
  std::string unidade;    // unit (may be empty)
  double tamanho = 8;     // points
  bool negrito = false;
};

// Columns of the data column (before the margin is taken off).
constexpr float kColunaRotuloMotor = 37, kColunaValorMotor = 65, kColunaUnidadeMotor = 80;

// The characters of a line of the data column at 8 points, from the label column to the chart.
constexpr std::size_t kCaracteresLinhaAvisoMotor = 36;

// `aviso` in lines of at most `largura` characters, broken between words, at most `linhas` of them
// (the last cut with an ellipsis when it runs on).
std::vector<std::string> linhas_do_aviso(const std::string& aviso, std::size_t largura, std::size_t linhas);

// The rows for the current pass. `numero_desenho` is the pass's drawing number as stored. A stand
// whose motor matches no motor record gives empty motor values (the rest of the column still
// prints); of several matching records (names compared in upper case) the last one counts.
std::vector<LinhaPaginaMotor> linhas_pagina_motor(const Projeto& prj, const std::string& numero_desenho);

// 1 + the 1-based position of the first stand that rolls (laminagaiola "Sim") and bears the name
// exactly, counting the rolling stands of every train in order; 1 when none does.
int peganpasse(const Projeto& prj, const std::string& nome_gaiola);


// A number as the old runtime printed it: one blank before a value that is not negative, one
// after, the decimal comma.
std::string numero_impresso(double v);
