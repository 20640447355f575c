// The outline routines of the groove types draw through the segment plotters of the views: the
// plotter object handed to them, the context they work in, and the drawing of a pass into the
// technical picture.
#pragma once

#include <string>

#include "calc/contorno/contorno.h"
#include "model/projeto.h"
#include "views/plotagem.h"

// The outline routines' plotter, wired to the segment plotters, fills and pictures of a view.
class PlotadorVista : public PlotadorContorno {
 public:
  PlotadorVista(Projeto& prj, ContextoDesenho& ctx) : prj_(prj), ctx_(ctx) {}
  void desenha_segmento_canal(int a, int b, int centro, int tipo) override;
  void desenha_segmento_barra(int a, int b, int centro, int tipo) override;
  void preenche_secao_impressora() override;
  void desenha_barra_entrada(const std::string& tipo_canal, int passe) override;
  void largura_traco(int largura, bool miniatura) override;
  void prepara_traco_canal() override;
  double meia_largura_vista() override;

 private:
  Projeto& prj_;
  ContextoDesenho& ctx_;
};

// The outline routines' context over a drawing context: the same contour table, rotation and
// roll diameter; the picture size and zoom of the view set up last.
ContextoContorno contexto_contorno(ContextoDesenho& ctx, PlotadorContorno* plotador);

// Asks the outline routines for the groove (1), the exit bar (2) or the bar the pass hands to the
// next pass (3) of pass `passe`, into the target of `destino_desenho`.
void desenha_passe(Projeto& prj, ContextoDesenho& ctx, const std::string& tipo_canal, int passe, int o_que);

// The pass picture of the technical mode for the current pass: the view set-up, the scheme's
// background, the entry bar (while it is shown), the groove (calculated or shown), the exit bar
// (calculated and shown) and the axes. Only for a current pass within the passes analysed.
void desenha_vista_tecnica(Projeto& prj, ContextoDesenho& ctx);
