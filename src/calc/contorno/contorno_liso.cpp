// Flat rolls ("Mesa Lisa HV", "Mesa Lisa H", and rolling passes of the rectangle types): the roll
// surface at half the gap and a bar with a flat top and bulging free sides; and the rectangular
// initial section with its corner arcs, or with one arc on each narrow side when the radius
// exceeds half the height.
#include <cmath>

#include "calc/contorno/contorno_comum.h"

using namespace contorno_detalhe;

void calcula_contorno_liso(Projeto& prj, ContextoContorno& c, const std::string& /*tipo_canal*/, int passe) {
  auto& x = c.tabela.contorno_x;
  auto& y = c.tabela.contorno_y;
  auto& r = c.tabela.contorno_r;
  PasseEmCalculo& pc = prj.passe_em_calculo;
  const double g = coluna(prj, passe, 1);
  pc.luz = g;
  x[21] = -1;
  y[21] = g / 2;
  // In the groove drawing window the roll surface runs 30 mm of the picture out.
  x[22] = c.desenho_canal ? divide(30, c.zoom_contato) : c.largura_vista;
  y[22] = g / 2;

  const double rl = resultado(prj, passe, 22);
  const double bw = resultado(prj, passe, 10);
  x[1] = 0;
  y[1] = g / 2;
  x[2] = bw / 2 - rl + raiz(rl * rl - (g / 2) * (g / 2));
  y[2] = g / 2;
  x[3] = bw / 2 - rl;
  y[3] = 0;
  r[3] = rl;
  x[4] = bw / 2;
  y[4] = -1;
}

void desenha_barra_saida_liso(Projeto& prj, ContextoContorno& c, int passe) {
  prj.passe_em_calculo.luz = coluna(prj, passe, 1);
  coluna(prj, passe, 20);
  canal(c, 1, 2, 0, 2);
  canal(c, 4, 2, 3, 4);
}

void calcula_contorno_retangulo(Projeto& prj, ContextoContorno& c, const std::string& /*tipo_canal*/, int passe) {
  auto& x = c.tabela.contorno_x;
  auto& y = c.tabela.contorno_y;
  auto& r = c.tabela.contorno_r;
  PasseEmCalculo& pc = prj.passe_em_calculo;
  const double g = coluna(prj, passe, 1);
  coluna(prj, passe, 2);
  pc.luz = g;
  const double Wr = coluna(prj, passe, 3);
  pc.lado = Wr;
  const double rc = coluna(prj, passe, 5);
  pc.largura_saida = resultado(prj, passe, 20);
  pc.largura_alargamento_livre = resultado(prj, passe, 4);
  const double Hr = coluna(prj, passe, 4);
  if (rc > Hr / 2) {
    // A radius beyond half the height makes each narrow side one arc across the whole height,
    // centred on the pass line, with its widest point at half the width: the section that the
    // calculation takes. f is the bulge of that arc beyond the ends of the top.
    const double f = rc - raiz(rc * rc - (Hr / 2) * (Hr / 2));
    x[1] = Wr / 2;
    y[1] = 0;
    x[2] = Wr / 2;
    y[2] = 0;
    x[3] = Wr / 2 - f;
    y[3] = Hr / 2;
    x[4] = 0;
    y[4] = Hr / 2;
    x[5] = Wr / 2 - rc;
    y[5] = 0;
    r[5] = rc;
    return;
  }
  x[1] = Wr / 2;
  y[1] = 0;
  x[2] = Wr / 2;
  y[2] = Hr / 2 - rc;
  x[3] = Wr / 2 - rc;
  y[3] = Hr / 2;
  x[4] = 0;
  y[4] = Hr / 2;
  x[5] = Wr / 2 - rc;
  y[5] = Hr / 2 - rc;
  r[5] = rc;
}
