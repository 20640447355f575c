// Oval-box groove ("Oval Caixa HV"): a bottom arc, two smaller side arcs inside it, straight walls
// inclined outwards and a fillet to the roll surface. It has no fillet case.
#include <cmath>

#include "calc/contorno/contorno_comum.h"

using namespace contorno_detalhe;

namespace {

// The points shared by the layout and the exit bar: 5, 19, 20, 21, 22, 24, 26, and the others of
// the groove when `completo`.
void pontos_oval_caixa(Projeto& prj, ContextoContorno& c, int passe, bool completo) {
  auto& x = c.tabela.contorno_x;
  auto& y = c.tabela.contorno_y;
  auto& r = c.tabela.contorno_r;
  PasseEmCalculo& pc = prj.passe_em_calculo;

  const double s = coluna(prj, passe, 1);
  const double W = coluna(prj, passe, 3);
  const double Wb = coluna(prj, passe, 4);
  const double Wc = coluna(prj, passe, 5);
  const double P = coluna(prj, passe, 7);
  const double Pw = coluna(prj, passe, 8);
  const double Rb = coluna(prj, passe, 9);
  const double Rs = coluna(prj, passe, 10);
  const double rf = coluna(prj, passe, 11);
  const double Bf = resultado(prj, passe, 4);
  const double bc = resultado(prj, passe, 6);
  const double rl = resultado(prj, passe, 22);
  pc.luz = s;
  pc.largura_alargamento_livre = Bf;
  pc.largura_saida = Bf;
  pc.largura_comum = bc;

  // The side arc touches the bottom arc from inside: their centres are Rb - Rs apart.
  const double teta = arco_seno(divide(Wc / 2, Rb - Rs));
  const double fi = std::atan(divide(W / 2 - Wb / 2, Pw));
  const double Ht = s + 2 * P;
  pc.altura_oval_caixa = Ht;

  x[22] = 0;
  y[22] = Ht / 2;
  x[21] = Rb * std::sin(teta);
  y[21] = Ht / 2 - Rb * (1 - std::cos(teta));
  const double y23 = y[21] - Rs * std::cos(teta);
  if (completo) {
    x[25] = 0;
    y[25] = Ht / 2 - Rb;
    r[25] = Rb;
    x[23] = Wc / 2;
    y[23] = y23;
    r[23] = Rs;
  }
  x[24] = Wc / 2 + Rs * std::cos(fi);
  y[24] = y23 + Rs * std::sin(fi);
  x[26] = W / 2 - rf * std::tan(fi) * (1 - std::sin(fi));
  y[26] = s / 2 + rf * (1 - std::sin(fi));
  if (completo) {
    x[27] = W / 2 + divide(rf * (1 - std::sin(fi)), std::cos(fi));
    y[27] = s / 2;
    x[28] = x[27];
    y[28] = s / 2 + rf;
    r[28] = rf;
    x[29] = fim_superficie(c, x[28]);
    y[29] = s / 2;
  }

  x[19] = Bf / 2 - rl;
  y[19] = 0;
  r[19] = rl;
  x[5] = Bf / 2;
  y[5] = 1;
  x[20] = bc / 2;
  y[20] = y23 + raiz(Rs * Rs - (bc / 2 - Wc / 2) * (bc / 2 - Wc / 2));
}

}  // namespace

void calcula_contorno_ovca(Projeto& prj, ContextoContorno& c, const std::string& /*tipo_canal*/, int passe) {
  pontos_oval_caixa(prj, c, passe, true);
}

void desenha_barra_saida_ovca(Projeto& prj, ContextoContorno& c, int passe) {
  pontos_oval_caixa(prj, c, passe, false);
  const auto& x = c.tabela.contorno_x;
  const double Bf = resultado(prj, passe, 4);
  if (Bf <= 2 * x[21]) return;  // the bar does not pass the bottom arc
  canal(c, 21, 22, 25, 4);
  if (Bf <= 2 * x[24]) {
    if (resultado(prj, passe, 6) < 2 * x[21]) {
      // The incoming bar did not reach the side arc: the bar leaves the groove where the bottom
      // arc ends, and its free side runs from there.
      canal(c, 5, 21, 19, 4);
    } else {
      canal(c, 20, 21, 23, 4);
      canal(c, 5, 20, 19, 4);
    }
  } else if (Bf <= 2 * x[26]) {
    canal(c, 24, 21, 23, 4);
    canal(c, 5, 24, 19, 4);
  } else {
    canal(c, 24, 21, 23, 4);
    canal(c, 26, 24, 0, 3);
    canal(c, 5, 26, 19, 4);
  }
}
