// Edging pass ("Passe Canteador"): a straight bottom with corner arcs, a flank in two straight
// parts (lower and upper angle), a fillet to the roll surface; in the groove drawing window the
// bottom may be crowned, concave or convex.
#include <cmath>

#include "calc/contorno/contorno_comum.h"
#include "platform/vbnum.h"

using namespace contorno_detalhe;

void calcula_contorno_cape(Projeto& prj, ContextoContorno& c, const std::string& tipo_canal, int passe) {
  auto& x = c.tabela.contorno_x;
  auto& y = c.tabela.contorno_y;
  auto& r = c.tabela.contorno_r;
  PasseEmCalculo& pc = prj.passe_em_calculo;
  OpcoesContorno& o = c.opcoes;

  // Inputs and flank angles: a missing angle takes the other, both missing a taper of 15 %.
  const double g = coluna(prj, passe, 1);
  pc.luz_desenho = g;
  const double gp = coluna(prj, passe, 2);
  const double H = coluna(prj, passe, 4);
  const double B = coluna(prj, passe, 3);
  const double Rf = coluna(prj, passe, 5);
  double af = radianos(prj, coluna(prj, passe, 7));
  double al = radianos(prj, coluna(prj, passe, 6));
  pc.largura_alargamento_livre = resultado(prj, passe, 4);
  pc.luz = g;
  const double rc = coluna(prj, passe, 8);
  if (al == 0) al = af;
  if (af == 0) af = al;
  if (al == 0) al = std::atan(15.0 / 100);
  if (af == 0) af = std::atan(15.0 / 100);
  pc.angulo_flanco_canal = al;

  const double yb = H / 2 - (gp - g) / 2;  // groove bottom at the actual gap
  const double q = (H - gp) / 4;           // half the groove depth
  const double sf = std::sin(af), cf = std::cos(af), tf = std::tan(af);
  const double sl = std::sin(al), cl = std::cos(al), tl = std::tan(al);
  // The flank break at half the groove depth, where the upper flank meets the gap fillet, the
  // fillet's centre and its end on the roll surface: points k to k + 3. Every bottom form has them.
  auto flanco_superior = [&](int k) {
    x[k] = B / 2 + q * tf;
    y[k] = yb - q;
    x[k + 1] = x[k] + tl * (q - rc * (1 - sl));
    y[k + 1] = g / 2 + rc * (1 - sl);
    x[k + 2] = x[k + 1] + rc * cl;
    y[k + 2] = g / 2 + rc;
    r[k + 2] = rc;
    x[k + 3] = x[k + 2];
    y[k + 3] = g / 2;
  };

  x[24] = B / 2 + Rf * tf * (1 - sf);
  y[24] = yb - Rf * (1 - sf);
  x[21] = 0;
  y[21] = yb;
  x[22] = x[24] - Rf * cf;
  y[22] = yb;
  x[23] = x[22];
  y[23] = yb - Rf;
  r[23] = Rf;
  flanco_superior(25);
  x[29] = fim_superficie(c, x[28]);
  y[29] = g / 2;

  if (o.fundo_abaulado && (o.opt_concavo || o.opt_convexo)) {
    const double d = x[22];
    double Ra = 0, f = 0, teta = 0;
    if (o.opt_concavo) {
      if (o.ultimo_dado_abaulado == "raio") {
        Ra = o.raio_abaulado;
        teta = arco_seno(divide(d, Ra + Rf));
        f = Ra * (1 - std::cos(teta));
        o.txt_flecha_cape = platform::format_mask(f, "###.00");
      } else if (o.ultimo_dado_abaulado == "flecha") {
        f = o.flecha_abaulado;
        Ra = divide((Rf - f) * (Rf - f) + d * d - Rf * Rf, 2 * f);
        teta = arco_seno(divide(d, Ra + Rf));
        o.txt_raio_cape = platform::format_mask(Ra, "###.00");
      }
      // The crown bulges into the groove and meets the corner arcs tangentially.
      x[21] = 0;
      y[21] = yb - f;
      x[14] = B / 2 + Rf * tf * (1 - sf);
      y[14] = yb - Rf * (1 - sf);
      x[13] = x[14] - Rf * cf;
      y[13] = yb - Rf;
      r[13] = Rf;
      x[22] = divide(x[13] * Ra, Ra + Rf);
      y[22] = yb - Rf + Rf * std::cos(teta);
      flanco_superior(15);
      x[19] = 0;
      y[19] = y[21] + Ra;
      r[19] = Ra;
      x[20] = 1.2 * x[18];
      y[20] = g / 2;
    } else {
      if (o.ultimo_dado_abaulado == "raio") {
        Ra = o.raio_abaulado;
        teta = arco_seno(divide(B / 2, Ra));
        f = Ra - divide(B / 2, std::tan(teta));
        o.txt_flecha_cape = platform::format_mask(f, "###.00");
      } else if (o.ultimo_dado_abaulado == "flecha") {
        f = o.flecha_abaulado;
        Ra = divide(B * B + 4 * f * f, 8 * f);
        o.txt_raio_cape = platform::format_mask(Ra, "###.00");
      }
      // The crown is hollowed into the roll and runs straight into the lower flanks.
      x[21] = 0;
      y[21] = yb - Ra;
      r[21] = Ra;
      x[22] = 0;
      y[22] = yb;
      x[13] = B / 2 + f * tf;
      y[13] = yb - f;
      flanco_superior(14);
      x[18] = 1.2 * x[17];
      y[18] = g / 2;
    }
  }

  // Exit bar and fillet case.
  const double ws = resultado(prj, passe, 20);
  const double rl = resultado(prj, passe, 22);
  pc.luz = g;
  const double a = resultado(prj, passe, 5);
  pc.largura_saida = ws;
  pc.raio_luz = rl;
  pc.alargamento_por_lado = a;
  concordancia_na_luz(prj, c, tipo_canal, passe, 26, 27, 28, 8, pc.luz);

  const double hs = resultado(prj, passe, 17);
  const double e = resultado(prj, passe, 32);
  const double h = raiz(4 * rl * rl - 4 * (rl - a) * (rl - a));
  x[7] = ws / 2 - a;
  y[7] = hs / 2 - Rf * (1 - sf);
  x[8] = ws / 2 - a;
  y[8] = h / 2;
  x[9] = ws / 2 - a;
  y[9] = h / 2;
  r[9] = h;
  x[10] = ws / 2 - a;
  y[10] = hs / 2 - e;
  x[12] = ws / 2;
  y[12] = 0;
  x[11] = ws / 2 - rl;
  y[11] = 0;
  r[11] = x[12] - x[11];
}

void desenha_barra_saida_cape(Projeto& prj, ContextoContorno& c, int passe) {
  PasseEmCalculo& pc = prj.passe_em_calculo;
  const auto& x = c.tabela.contorno_x;
  const double ws = resultado(prj, passe, 20);
  pc.largura_saida = ws;
  pc.raio_luz = resultado(prj, passe, 22);
  pc.luz = coluna(prj, passe, 1);
  const double w = resultado(prj, passe, 4);
  pc.largura_alargamento_livre = w;
  const double s70 = pc.largura_fundo_plano = resultado(prj, passe, 70);
  const double s71 = pc.corda_fundo = resultado(prj, passe, 71);
  const double s52 = pc.medida_contorno_52 = resultado(prj, passe, 52);
  const double s63 = pc.largura_canal = resultado(prj, passe, 63);
  const double s56 = pc.largura_canal_teorico = resultado(prj, passe, 56);
  define_caso(c, caso_concordancia_de(w, resultado(prj, passe, 16), x[28], pc.luz));

  // The band the bar reaches, by its exit width: 1 the bottom corner arcs, 2 the lower flanks, 3 the
  // upper flanks, 4 beyond the theoretical corners at the roll surface; 0 nothing is drawn (not
  // beyond the straight bottom, or beyond the theoretical groove width).
  const int faixa = ws <= s70 ? 0 : ws <= s71 ? 1 : ws <= s52 ? 2 : ws <= s63 ? 3 : ws <= s56 ? 4 : 0;
  if (faixa == 0) return;
  // The bar follows the groove from the bottom as far as its band, then its bulge.
  canal(c, 21, 22, 0, 2);
  if (faixa == 1) {
    canal(c, 12, 8, 11, 4);
    return;
  }
  canal(c, 24, 22, 23, 4);
  if (faixa == 2) {
    canal(c, 25, 9, 0, 3);
    canal(c, 12, 9, 11, 4);
    return;
  }
  canal(c, 25, 24, 0, 3);
  if (faixa == 3) {
    canal(c, 26, 25, 0, 3);
    canal(c, 12, 9, 11, 4);
  } else {
    canal(c, 8, 25, 0, 3);
    canal(c, 12, 8, 11, 4);
  }
}
