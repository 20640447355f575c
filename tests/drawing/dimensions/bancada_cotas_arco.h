// A bench for the dimension-line routines of the single-arc groove families: a project with one
// pass, its contour points, a recording picture (0..1000 both ways) or page (mm), and the context a
// routine receives; plus checks on what a routine recorded.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "calc/contorno/contorno.h"
#include "drawing/dimensions/registro_cotas.h"
#include "model/projeto.h"
#include "platform/qt/superficie_desenho.h"

struct BancadaCotas {
  static constexpr int kPasse = 2;

  std::unique_ptr<Projeto> prj;
  TabelaContorno contorno;
  OpcoesContorno opcoes;
  PainelCanal painel;
  platform::RecordingSurface superficie{1000, 600};
  GeometriaEixos geometria;

  // Screen: the drawing window spans ±meia_x by ±meia_y drawing mm. Paper: print mode and factor.
  explicit BancadaCotas(double meia_x = 50, double meia_y = 50, int modo = 1, float fator = 2);

  // Sets columns 1.. of the pass, and result slots by number.
  void colunas(const std::vector<std::string>& valores);
  void resultado(int slot, double valor) { prj->resultados_passe[kPasse][slot] = valor; }
  // Lays the outline of the pass out with the contour routine of its type, as the window does.
  void contorno_do_tipo(const std::string& tipo);

  // The context of one call; the surface is set up for the output (picture scale or page mm).
  ContextoCotas contexto(SaidaCotas saida, VistaCotas vista, bool cotar = true);
};

// The kinds of the primitives recorded, one letter each: L line, T text, R rotated text.
std::string sequencia(const platform::RecordingSurface& s);
// The first recorded line from (x1, y1) to (x2, y2) within tol; nullptr when none.
const platform::Primitive* acha_linha(const platform::RecordingSurface& s, double x1, double y1, double x2, double y2,
                                      double tol = 0.01);
// The first text (plain or rotated) equal to t; nullptr when none.
const platform::Primitive* acha_texto(const platform::RecordingSurface& s, const std::string& t);
// True when every coordinate recorded is finite and within a million output units.
bool coordenadas_no_desenho(const platform::RecordingSurface& s);

// One degenerate pass of a sweep: its groove columns and, when given, result slots.
struct PasseDegenerado {
  const char* nome;
  std::vector<std::string> colunas;
  std::vector<std::pair<int, double>> resultados;
};

// Lays each pass out with the contour routine of `tipo` and runs the family's six routines from the
// dimension table on it, with the dimension switch on: nothing may escape a routine, every recorded
// coordinate must be finite and near the drawing, and no text may show a number that is not one. Reports through
// gtest's expectations.
void varre_degenerados(FamiliaCotas familia, const std::string& tipo, const std::vector<PasseDegenerado>& passes);

// The kinds drawn by the family's six routines for the pass of the bench with the dimension switch
// cleared, in the order groove/profile/template × picture/sheet.
std::vector<std::string> sequencias_sem_cotas(FamiliaCotas familia, BancadaCotas& b);
// What remains then for the single-arc families: the centre lines of the groove view (two), of the
// profile (one), and the template's five plate edges with its centre line.
inline const std::vector<std::string> kSoNaoCotados = {"LL", "LL", "L", "L", "LLLLLL", "LLLLLL"};
