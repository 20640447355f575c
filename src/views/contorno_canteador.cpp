// Edging pass ("Passe Canteador"): a straight bottom with corner arcs, a flank in two straight
// parts (lower and upper angle), a fillet to the roll surface; in the groove drawing window the
// bottom may be crowned, concave or convex.
#include <cmath>

#include "platform/vbnum.h"
#include "views/contorno_comum.h"

using namespace contorno_detalhe;

// Fills the point tables by fixed number: 21 to 29 for the straight bottom, 13 to 22 for a crowned
// one, 7 to 12 for the exit bar. Heights count from the pass axis, y = 0. The groove points come
// first because the fillet case further down needs x[28].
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
  c.deslocamento_desenho = resultado(prj, passe, 25);
  const double rc = coluna(prj, passe, 8);
  // After these two lines the angles are either both zero or both set, so the 15 % taper, about
  // 8.5°, cannot replace an angle that was entered.
  if (al == 0) al = af;
  if (af == 0) af = al;
  if (al == 0) al = std::atan(15.0 / 100);
  if (af == 0) af = std::atan(15.0 / 100);
  pc.angulo_flanco_canal = al;

  // With H = 100, gp = 10 and g = 6 the bottom lies at 48 and q is 22.5. Bottom to surface is then
  // 48 - 3 = 45 = 2q: another gap moves the groove but keeps its depth.
  const double yb = H / 2 - (gp - g) / 2;  // groove bottom at the actual gap
  const double q = (H - gp) / 4;           // half the groove depth
  const double sf = std::sin(af), cf = std::cos(af), tf = std::tan(af);
  const double sl = std::sin(al), cl = std::cos(al), tl = std::tan(al);

  // B is the width where the flank line would meet the bottom. The arc leaves that line Rf(1 - sin
  // af) lower, with its centre Rf·cos af further in, so that arc and flank are tangent.
  x[24] = B / 2 + Rf * tf * (1 - sf);
  y[24] = yb - Rf * (1 - sf);
  x[21] = 0;
  y[21] = yb;
  x[22] = x[24] - Rf * cf;
  y[22] = yb;
  x[23] = x[22];
  y[23] = yb - Rf;
  r[23] = Rf;
  x[25] = B / 2 + q * tf;
  y[25] = yb - q;
  x[26] = x[25] + tl * (q - rc * (1 - sl));
  y[26] = g / 2 + rc * (1 - sl);
  x[27] = x[26] + rc * cl;
  y[27] = g / 2 + rc;
  r[27] = rc;
  x[28] = x[27];
  y[28] = g / 2;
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
        // Follows from the two circles touching: their centres are Ra + Rf apart, d across and Ra
        // + Rf - f up. For d = 40, Rf = 10 and f = 5 this gives 1525 / 10 = 152.5.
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
      x[15] = B / 2 + q * tf;
      y[15] = yb - q;
      x[16] = x[15] + tl * (q - rc * (1 - sl));
      y[16] = g / 2 + rc * (1 - sl);
      x[17] = x[16] + rc * cl;
      y[17] = g / 2 + rc;
      r[17] = rc;
      x[18] = x[17];
      y[18] = g / 2;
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
        // Chord and rise give the radius: B = 60 and f = 10 lead to (3600 + 400) / 80 = 50, and
        // the branch above turns that radius back into 10.
        Ra = divide(B * B + 4 * f * f, 8 * f);
        o.txt_raio_cape = platform::format_mask(Ra, "###.00");
      }
      // The crown is hollowed into the roll and runs straight into the lower flanks.
      x[21] = 0;
      y[21] = yb - Ra;
      r[21] = Ra;
      // Point 22 becomes the top of the crown on the axis. Without corner arcs the fillet centre
      // is 16 and the surface starts at 17, one number lower than in the concave form.
      x[22] = 0;
      y[22] = yb;
      x[13] = B / 2 + f * tf;
      y[13] = yb - f;
      x[14] = B / 2 + q * tf;
      y[14] = yb - q;
      x[15] = x[14] + tl * (q - rc * (1 - sl));
      y[15] = g / 2 + rc * (1 - sl);
      x[16] = x[15] + rc * cl;
      y[16] = g / 2 + rc;
      r[16] = rc;
      x[17] = x[16];
      y[17] = g / 2;
      x[18] = 1.2 * x[17];
      y[18] = g / 2;
    }
  }

  // Exit bar and fillet case.
  const double ws = resultado(prj, passe, 20);
  const double rl = resultado(prj, passe, 22);
  pc.luz = g;
  const double a = resultado(prj, passe, 5);
  const double w = resultado(prj, passe, 4);
  pc.largura_saida = ws;
  pc.raio_luz = rl;
  pc.alargamento_por_lado = a;
  // x[28] is still that of the straight groove, crowned or not. The next call reads the case from
  // c.tabela, so this one goes first.
  define_caso(c, caso_concordancia_de(w, resultado(prj, passe, 16), x[28], pc.luz));
  calcula_raio_na_luz(prj, c, c.tabela.caso_concordancia, 26, 27, 28, passe, celula(prj, passe, 8), tipo_canal);

  const double hs = resultado(prj, passe, 17);
  const double e = resultado(prj, passe, 32);
  // Height of the bar's side at depth a, a chord of the circle of radius rl. With rl = 13 and a =
  // 8 the root of 676 - 100 gives 24, so points 8 and 9 lie at height 12 on the arc round point
  // 11.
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

// Draws the exit bar by how far its width reaches into the groove; it needs the points
// calcula_contorno_cape left for the same pass. The first limit that holds decides, so a width
// equal to a limit takes the narrower picture. With limits 40, 50, 60, 90 and 100 a bar 70 wide
// gets the bottom, the corner arc, both flank parts and the side arc.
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

  if (ws <= s70) return;  // not beyond the straight bottom
  if (ws <= s71) {
    canal(c, 21, 22, 0, 2);
    canal(c, 12, 8, 11, 4);
  } else if (ws <= s52) {
    canal(c, 21, 22, 0, 2);
    canal(c, 24, 22, 23, 4);
    canal(c, 25, 9, 0, 3);
    canal(c, 12, 9, 11, 4);
  } else if (ws <= s63) {
    canal(c, 21, 22, 0, 2);
    canal(c, 24, 22, 23, 4);
    canal(c, 25, 24, 0, 3);
    canal(c, 26, 25, 0, 3);
    canal(c, 12, 9, 11, 4);
  } else if (ws <= s56) {
    canal(c, 21, 22, 0, 2);
    canal(c, 24, 22, 23, 4);
    canal(c, 25, 24, 0, 3);
    canal(c, 8, 25, 0, 3);
    canal(c, 12, 8, 11, 4);
  }
  // Beyond the theoretical groove width nothing is drawn.
}
