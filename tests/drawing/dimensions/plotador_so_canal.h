// The outline plotter of the dimension tests' pictures and extents.
#pragma once

#include <string>

#include "calc/contorno/contorno.h"

// An outline plotter that draws only the groove's segments: the bar, the printer section, the
// stroke widths and the view width are left alone.
class PlotadorSoCanal : public PlotadorContorno {
 public:
  void desenha_segmento_barra(int, int, int, int) override {}
  void preenche_secao_impressora() override {}
  void desenha_barra_entrada(const std::string&, int) override {}
  void largura_traco(int, bool) override {}
  void prepara_traco_canal() override {}
  double meia_largura_vista() override { return 0; }
};
