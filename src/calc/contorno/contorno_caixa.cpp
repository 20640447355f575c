// Box grooves ("Caixa HV", "Caixa H", "Oval Sueco"): a bottom at half the groove height, straight
// flanks at the side angle, an arc at each bottom corner and a fillet to the roll surface; the
// bottom flat or, in the groove drawing window, crowned.
//
// The layout goes on past each statement that fails: its target keeps its previous value.
#include <cmath>

#include "calc/contorno/contorno_comum.h"
#include "platform/vbnum.h"

using namespace contorno_detalhe;

namespace {

// Flank angle from the vertical: the typed side angle, else 45° for "Oval Sueco" and a taper of
// 15 % for the two box types, else 0.
double angulo_flanco_caixa(const Projeto& prj, double angulo_lateral, const std::string& tipo) {
  // An angle of 0 counts as not typed, so a box pass cannot ask for vertical flanks: it gets
  // atan(0.15), about 8.53°.
  if (angulo_lateral != 0) return radianos(prj, angulo_lateral);
  if (e_tipo(prj, tipo, TipoCanal::OvalSueco)) return prj.constantes.pi / 4;
  if (e_tipo(prj, tipo, TipoCanal::CaixaHV) || e_tipo(prj, tipo, TipoCanal::CaixaH)) return std::atan(0.15);
  return 0;
}

// The types for which an angle column of 0 still yields a flank angle; the layout uses it to
// decide whether to publish that angle.
bool tipo_caixa_conhecido(const Projeto& prj, const std::string& tipo) {
  return e_tipo(prj, tipo, TipoCanal::OvalSueco) || e_tipo(prj, tipo, TipoCanal::CaixaHV) ||
         e_tipo(prj, tipo, TipoCanal::CaixaH);
}

// Does not raise: a gap that is unreadable or not finite becomes 0, where the other columns keep
// their previous value.
double luz_ou_zero(const Projeto& prj, int passe) {
  const auto v = platform::parse_number_pt(celula(prj, passe, 1));
  return v && std::isfinite(*v) ? *v : 0.0;
}

}  // namespace

// Lays out the groove from the calculated size W × H (points 21 to 28, and 11 to 21 when crowned),
// then the fillet, then the exit bar from the nominal size Wn × Hn (points 1 to 7). The order
// matters: the fillet needs points 25 to 27, and the bar needs the flat and chord widths computed
// just before it.
void calcula_contorno_caix(Projeto& prj, ContextoContorno& c, const std::string& tipo_canal, int passe) {
  auto& x = c.tabela.contorno_x;
  auto& y = c.tabela.contorno_y;
  auto& r = c.tabela.contorno_r;
  PasseEmCalculo& pc = prj.passe_em_calculo;
  const std::string tipo = tipo_do_passe(prj, passe);

  double g = 0, G = 0, Wn = 0, Hn = 0, R = 0, p6 = 0, rf = 0, m = 0;
  double W = 0, H = 0, Bf = 0, b = 0, rl = 0;
  // The gap and the nominal groove, read for the outline and again for the exit bar; a column that
  // is not a number keeps what it had.
  auto le_canal = [&] {
    g = luz_ou_zero(prj, passe);
    tenta([&] { G = coluna(prj, passe, 2); });
    tenta([&] { Wn = coluna(prj, passe, 3); });
    tenta([&] { Hn = coluna(prj, passe, 4); });
    tenta([&] { R = coluna(prj, passe, 5); });
    tenta([&] { p6 = coluna(prj, passe, 6); });
  };
  le_canal();
  tenta([&] { rf = coluna(prj, passe, 7); });
  tenta([&] { m = coluna(prj, passe, 20); });
  // One statement for five results: the first that fails leaves itself and those after it at 0.
  tenta([&] {
    W = resultado(prj, passe, 16);
    H = resultado(prj, passe, 17);
    Bf = resultado(prj, passe, 4);
    b = resultado(prj, passe, 20);
    rl = resultado(prj, passe, 22);
  });
  c.angulo_rotacao_desenho = 0;
  pc.luz = g;
  pc.largura_alargamento_livre = Bf;
  pc.largura_saida = b;
  pc.raio_luz = rl;

  const double a = angulo_flanco_caixa(prj, p6, tipo);
  // Published from the horizontal, the complement of a: the 15 % taper gives about 81.47°. With no
  // typed angle and another type, the working value stays untouched.
  if (p6 != 0 || tipo_caixa_conhecido(prj, tipo)) pc.angulo_flanco_canal = prj.constantes.pi / 2 - a;
  const double s = std::sin(a), co = std::cos(a), t = std::tan(a);

  // Flat bottom.
  tenta([&] { x[21] = -1; y[21] = H / 2; });
  // The flank is the line x = W/2 - y·t. The corner arc touches it at y = H/2 - R(1 - s), and its
  // centre lies R·co further in. With W = 100, H = 40, R = 10 and the 15 % taper, the arc meets
  // the flank at x = 48.28 and the centre is at 38.39.
  tenta([&] { x[22] = W / 2 - (H / 2 - R * (1 - s)) * t - R * co; y[22] = H / 2; });
  tenta([&] { x[23] = x[22]; y[23] = H / 2 - R; r[23] = R; });
  tenta([&] { x[24] = x[23] + R * co; y[24] = y[23] + R * s; });
  // Same tangency as at the bottom corner, but the fillet's centre lies outside the flank, so
  // rf·co is added to reach it.
  tenta([&] { x[25] = W / 2 - (g / 2 + rf * (1 - s)) * t; y[25] = g / 2 + rf * (1 - s); });
  tenta([&] { x[26] = x[25] + rf * co; y[26] = g / 2 + rf; r[26] = rf; });
  tenta([&] { x[27] = x[26]; y[27] = g / 2; });
  tenta([&] { x[28] = fim_superficie(c, x[27]); y[28] = g / 2; });

  // Crowned bottom: an arc of radius Rb between the two corner arcs, its sagitta f.
  if (c.opcoes.fundo_abaulado) {
    // Xc is the x of the corner arc's centre, the same as point 22. While neither radius nor
    // sagitta has been confirmed, Rb, f and teta stay 0 and point 11 stays at the flat bottom's
    // height.
    OpcoesContorno& o = c.opcoes;
    double Xc = 0, Rb = 0, f = 0, teta = 0;
    tenta([&] { Xc = (W - H * t) / 2 + R * t * (1 - s) - R * co; });
    if (o.ultimo_dado_abaulado == "raio") {
      Rb = o.raio_abaulado;
      tenta([&] { teta = arco_seno(divide(Xc, Rb + R)); });
      f = Rb * (1 - std::cos(teta));
      o.txt_flecha_caixa = platform::format_mask(f, "###.00");
    } else if (o.ultimo_dado_abaulado == "flecha") {
      f = o.flecha_abaulado;
      // Makes the distance between the crown's and the corner's centres equal Rb + R, so the arcs
      // touch. Xc = 30, R = 10, f = 2 gives (900 - 100 + 64) / 4 = 216, and indeed 30² + 224² =
      // 226².
      tenta([&] { Rb = divide(Xc * Xc - R * R + (R - f) * (R - f), 2 * f); });
      tenta([&] { teta = arco_seno(divide(Xc, Rb + R)); });
      o.txt_raio_caixa = platform::format_mask(Rb, "###.00");
    }
    tenta([&] { x[11] = -1; y[11] = H / 2 - f; });
    tenta([&] { x[12] = -1; y[12] = H / 2 - f + Rb; r[12] = Rb; });
    tenta([&] { y[14] = H / 2 - R; r[14] = R; });
    tenta([&] { y[15] = y[14] + R * s; x[15] = W / 2 - y[15] * t; });
    tenta([&] { x[14] = x[15] - R * co; });
    // The joint of the two arcs lies on the line between their centres, which it divides in the
    // ratio Rb to R.
    tenta([&] { x[13] = divide(x[14] * Rb, Rb + R); y[13] = y[14] + R * std::cos(teta); });
    tenta([&] { y[16] = g / 2 + rf * (1 - s); x[16] = W / 2 - y[16] * t; });
    tenta([&] { x[17] = x[16] + rf * co; y[17] = g / 2 + rf; r[17] = rf; });
    tenta([&] { x[18] = x[17]; });
    tenta([&] { x[20] = x[14]; y[20] = H / 2; });
    // Reuses point 21: in a crowned layout it is a point at the roll surface's height and no
    // longer the start of the flat bottom. Points 22 to 28 keep their values, which the fillet
    // below still needs.
    tenta([&] { x[21] = 1.2 * x[18]; y[21] = g / 2; });
  }

  // Fillet at the roll gap.
  define_caso(c, caso_concordancia_de(Bf, W, x[27], g));
  tenta([&] {
    calcula_raio_na_luz(prj, c, c.tabela.caso_concordancia, 25, 26, 27, passe, celula(prj, passe, 7), tipo_canal);
  });

  // The exit bar, from the nominal groove.
  le_canal();
  const double a2 = angulo_flanco_caixa(prj, p6, tipo);
  const double s2 = std::sin(a2), c2 = std::cos(a2), t2 = std::tan(a2);
  tenta([&] { m = coluna(prj, passe, 20); });
  pc.largura_saida = b;
  pc.raio_luz = rl;
  pc.largura_alargamento_livre = Bf;

  double xb = 0, yb = 0, L = 0, h = 0;
  tenta([&] {
    // Twice the x of the corner arc's centre: 76.78 for Wn = 100, Hn = 40, R = 10 and the 15 %
    // taper.
    pc.largura_fundo_plano = 2 * (Wn / 2 - t2 * (R * s2 + Hn / 2 - R) - R * c2);
    xb = pc.largura_fundo_plano / 2;
  });
  // Width between the points where the corner arcs meet the flanks, so the flat width plus 2·R·c2:
  // 96.56 in the same example.
  tenta([&] { pc.corda_fundo = Wn - Hn * t2 + 2 * R * t2 * (1 - s2); });
  // The bottom moves by half the difference between column 2 and the gap: Hn = 40, G = 10, g = 8
  // gives 19.
  tenta([&] { yb = Hn / 2 - (G - g) / 2; });
  tenta([&] { L = b - 2 * m; });
  // Height of the edge arc at a depth m inside the bar's widest point: rl = 20, m = 2 gives √(400
  // - 324) = 8.72. A negative root leaves h at 0.
  tenta([&] { h = raiz(rl * rl - (rl - m) * (rl - m)); });

  x[1] = 0;
  y[1] = yb;
  // L decides how far the bar fills the groove, and the meaning of points 2 to 7 changes with it.
  // With a flat width of 76.78, a chord of 96.56 and m = 2, b = 80 (L = 76) ends on the flat, b =
  // 90 (L = 86) on the corner arc and b = 102 (L = 98) on the flank.
  if (L <= pc.largura_fundo_plano) {
    x[2] = b / 2 - m; y[2] = yb;
    x[3] = b / 2; y[3] = 0;
    x[4] = b / 2 - rl; y[4] = 0; r[4] = rl;
  } else if (L <= pc.corda_fundo) {
    x[2] = xb; y[2] = yb;
    x[3] = xb; y[3] = yb - R; r[3] = R;
    x[4] = b / 2 - m; y[4] = h;
    x[5] = b / 2; y[5] = 0;
    x[6] = b / 2 - rl; y[6] = 0; r[6] = rl;
  } else {
    x[2] = xb; y[2] = yb;
    x[3] = xb; y[3] = yb - R; r[3] = R;
    x[4] = xb + R * c2; y[4] = yb - R + R * s2;
    x[5] = b / 2 - m; y[5] = h;
    x[6] = b / 2; y[6] = 0;
    x[7] = b / 2 - rl; y[7] = 0; r[7] = rl;
  }
}

// Computes the flat and chord widths again with the layout's formulas, because the branch taken
// here must match the one that numbered points 2 to 7; change both together. Unlike in the layout,
// a column that cannot be read ends the drawing, before the first segment.
void desenha_barra_saida_caix(Projeto& prj, ContextoContorno& c, int passe) {
  PasseEmCalculo& pc = prj.passe_em_calculo;
  const auto& x = c.tabela.contorno_x;
  const std::string tipo = tipo_do_passe(prj, passe);
  pc.luz = coluna(prj, passe, 1);
  const double G = coluna(prj, passe, 2);
  const double Wn = coluna(prj, passe, 3);
  const double Hn = coluna(prj, passe, 4);
  const double R = coluna(prj, passe, 5);
  const double a = angulo_flanco_caixa(prj, coluna(prj, passe, 6), tipo);
  const double s = std::sin(a), co = std::cos(a), t = std::tan(a);
  const double m = coluna(prj, passe, 20);
  const double b = resultado(prj, passe, 20);
  pc.largura_saida = b;
  pc.raio_luz = resultado(prj, passe, 22);
  pc.largura_fundo_plano = 2 * (Wn / 2 - t * (R * s + Hn / 2 - R) - R * co);
  pc.corda_fundo = Wn - Hn * t + 2 * R * t * (1 - s);
  (void)G;
  const double Bf = resultado(prj, passe, 4);
  pc.largura_alargamento_livre = Bf;
  const std::string& rf = celula(prj, passe, 7);
  // Read only for its failure: a fillet column that is not a number stops here, before anything is
  // drawn.
  coluna(prj, passe, 7);
  // Takes the fillet's end from point 27, so the layout of this same pass must still be in the
  // table.
  decide_caso_de_novo(c, Bf, resultado(prj, passe, 16), x[27], pc.luz);

  const double L = b - 2 * m;
  const bool fillet = c.tabela.concordancia_ativa;
  auto canto = [&] { desenha_cantos_barra(prj, c, c.tabela.caso_concordancia, 25, 26, 27, passe, rf, ""); };
  if (L <= pc.largura_fundo_plano) {
    canal(c, 1, 2, 0, 2);
    if (!fillet) {
      canal(c, 3, 2, 4, 5);
    } else {
      canal(c, 25, 4, 0, 3);
      canto();
    }
  } else if (L <= pc.corda_fundo) {
    canal(c, 1, 2, 0, 2);
    canal(c, 4, 2, 3, 4);
    if (!fillet) {
      canal(c, 5, 4, 6, 4);
    } else {
      canal(c, 25, 4, 0, 3);
      canto();
    }
  } else {
    canal(c, 2, 1, 0, 2);
    canal(c, 4, 2, 3, 4);
    if (!fillet) {
      canal(c, 5, 4, 0, 3);
      canal(c, 6, 5, 7, 4);
    } else {
      // Straight part along the flank, from the end of the bottom corner arc to the start of the
      // fillet; the corner drawing continues from there.
      canal(c, 25, 4, 0, 3);
      canto();
    }
  }
}
