// Dimension-line scenes of the box-family and special grooves: a pass of the example mills (or a
// pass built in the test), calculated, its outline laid out as the groove drawing window lays it
// out, and a recording surface set up as the window's picture (0..1000 both ways) or as the printed
// sheet (mm), with everything a dimension routine receives.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "calc/contorno/contorno.h"
#include "calc/contorno/contorno_tabela.h"
#include "calc/desenho/painel_canal.h"
#include "drawing/dimensions/cotas_api.h"
#include "model/projeto.h"
#include "platform/qt/superficie_desenho.h"
#include "rotinas_das_vistas.h"

struct CenaCotas {
  std::unique_ptr<Projeto> prj = std::make_unique<Projeto>();
  int passe = 0;
  TabelaContorno contorno;
  OpcoesContorno opcoes;
  PainelCanal painel;
  GeometriaEixos geometria;
  std::unique_ptr<platform::RecordingSurface> superficie;

  // Lays the outline of the pass out (the window open: the roll surface ends 1.2 times beyond its
  // fillet) and sets up the surface for the output: the picture of 800 by 600 pixels with a
  // window that shows the groove with a margin, or an A4 landscape sheet in mm at the scale factor
  // `fator` of the print mode `modo`.
  void prepara(SaidaCotas saida, int modo = 0, float fator = 2);
  // The context of a routine for the view, on the scene's surface or on another one (a PDF page).
  ContextoCotas contexto(SaidaCotas saida, VistaCotas vista, bool cotar = true);
  ContextoCotas contexto_em(platform::DrawingSurface& s, SaidaCotas saida, VistaCotas vista);
};

// The first pass of groove type `tipo` of the mill `monta` (one of projeto_todos_canais), the mill
// calculated. Throws when the mill has no calculated pass of that type.
std::unique_ptr<CenaCotas> cena_do_laminador(void (*monta)(Projeto&), const std::string& tipo);

// A pass 2 of groove type `tipo` with the given columns p1.. and result slots, not calculated:
// for degenerate inputs that no calculation would accept.
std::unique_ptr<CenaCotas> cena_de_colunas(const std::string& tipo, const std::vector<std::string>& colunas,
                                           const std::vector<std::pair<int, double>>& resultados);

// The kinds of the logged primitives in order, runs of one kind counted: "L14 R L5 T" is 14 lines,
// a turned text, 5 lines, a text.
std::string assinatura(const std::vector<platform::Primitive>& log);
// The log without the dash-dot centre lines (drawn whether or not the dimensions are asked for),
// and how many of those there were.
std::vector<platform::Primitive> sem_eixos(const std::vector<platform::Primitive>& log);
int eixos(const std::vector<platform::Primitive>& log);
// True when every coordinate of every logged primitive is a finite number.
bool coordenadas_finitas(const std::vector<platform::Primitive>& log);
// The texts (plain and turned) in the order drawn.
std::vector<std::string> textos(const std::vector<platform::Primitive>& log);

// Draws the groove outline of the scene's pass onto the context's surface as the view shows it
// (both rolls for the groove view, the upper one for the profile and template views), for
// pictures to look at.
void desenha_contorno_cena(CenaCotas& cena, ContextoCotas& c);

// The first logged line that runs from (x1, y1) to (x2, y2), to 0,01; null when none does.
const platform::Primitive* acha_linha(const std::vector<platform::Primitive>& log, double x1, double y1, double x2,
                                      double y2);

// Expects the primitive to be a line from (x1, y1) to (x2, y2), to 0,01.
void confere_linha(const platform::Primitive& p, double x1, double y1, double x2, double y2);
