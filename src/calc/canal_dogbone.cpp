// Groove filling: dog-bone groove ("Dogbone"). The groove rolls a section with two thick edges
// joined by a thinner middle, ready for slitting. From the axis outward one roll has: the collar
// arc (R), the collar face at angle theta to the vertical, the inner arc (Ri), the lobe bottom, the
// outer arc (Re) and the flank at angle alpha. The bar is handed on unturned.
//
// The routine has no failure handling of its own: a run-time failure ends the pass calculation,
// which marks the pass not calculated. A groove whose collars meet or cross is refused, with the
// web it leaves.
#include <cmath>
#include <string>

#include "calc/tipos_do_texto.h"
#include "calc/alargamento.h"
#include "calc/canal.h"
#include "calc/canal_comum.h"
#include "calc/etapa_sem_resultado.h"
#include "calc/geometria.h"
#include "calc/numeros.h"
#include "model/campos.h"
#include "model/tipo_canal.h"
#include "model/projeto.h"
#include "platform/vbnum.h"

namespace {

// An angle column in degrees; blank or 0 takes the default (radians).
double angulo(const std::string& s, double padrao) {
  if (apara(s).empty()) return padrao;
  const double v = numero_estrito(s);
  return v == 0 ? padrao : v * kPi / 180;
}

}  // namespace

void calcula_canal_dogbone(Projeto& prj, int p) {
  PasseEmCalculo& pc = prj.passe_em_calculo;
  const auto& col = prj.dados_passe[p];

  // Spread factor and incoming bar.
  le_barra_entrada(prj, p, col_passe::dogbone::fator_alargamento);
  const double b0 = pc.largura_entrada;
  const double A0 = pc.area_entrada;
  pc.raio_fundo = prj.resultados_passe[p - 1][slot::copia_raio_fundo];

  // Groove inputs.
  const double g = pc.luz = numero_estrito(col[col_passe::luz]);
  const double gd = numero_estrito(col[col_passe::luz_de_projeto]);
  const double Bt = numero_estrito(col[col_passe::dogbone::largura_teorica]);
  const double Hd = numero_estrito(col[col_passe::dogbone::altura]);
  double th = angulo(col[col_passe::dogbone::angulo_centro], kPi / 4);
  const double al = pc.angulo_flanco_canal = angulo(col[col_passe::dogbone::angulo_lateral], kPi / 7.2);
  const double R = numero_estrito(col[col_passe::dogbone::raio_fundo]);
  const double Ri = numero_estrito(col[col_passe::dogbone::raio_fundo_interno]);
  const double Re = numero_estrito(col[col_passe::dogbone::raio_fundo_externo]);
  const double Hc = numero_ou_zero(col[col_passe::dogbone::altura_centro]);
  double Bc = numero_ou_zero(col[col_passe::dogbone::largura_centro]);
  double Bm = numero_ou_zero(col[col_passe::dogbone::largura_meio]);
  pc.raio_concordancia = numero_ou_zero(col[col_passe::dogbone::raio_concordancia]);

  // The groove as cut, at the design gap; the alternative inputs resolved.
  const double Bs = pc.largura_canal = Bt - gd * std::tan(al);
  const double t = (Hd - gd) / 2;
  const double tf = t * std::tan(al);
  const double Wb = Bs / 2 - tf;
  if (Hc > 0) {
    // The collar arc and the inner arc meet directly.
    th = arco_seno(divide((R + Ri) - Hc, R + Ri));
    Bc = Ri * (1 - std::sin(th)) * std::tan(th) + R * std::cos(th);
  }
  if (Bc != 0) {
    Bm = Wb - Bc;
  } else if (Bm != 0) {
    Bc = Wb - Bm;
  } else {
    Bc = 0.4 * Wb;
    Bm = 0.6 * Wb;
  }
  pc.largura_centro = Bc;
  pc.medida_contorno_52 = Bm;

  // The groove at the actual gap.
  const double h = pc.altura_saida = g + 2 * t;
  const double B = pc.largura_canal_teorico = Bs + g * std::tan(al);
  const double sen = std::sin(th), tg = std::tan(th);
  const double y0 = h / 2 - divide(Bc, tg) + divide(R, sen) - R;
  const double y1 = h / 2 - divide(Bc, tg) + divide(R, sen) - R * sen;
  const double y2 = h / 2 - Ri * (1 - sen);
  const double y3 = h / 2;
  const double y4 = h / 2 - Re * (1 - std::sin(al));
  // The collar arc is the groove's nearest point to the pass line: a web at the axis of 0 or less
  // puts the collars of the two rolls on or across each other, which no groove can be.
  if (!(y0 > 0)) {
    // The collar as given: its height, its width as typed, or the width the other inputs leave.
    std::string colar = "largura no centro " + platform::format_mask(Bc, "0.00");
    if (Hc > 0)
      colar = "altura no centro " + apara(col[col_passe::dogbone::altura_centro]);
    else if (numero_ou_zero(col[col_passe::dogbone::largura_centro]) != 0)
      colar = "largura no centro " + apara(col[col_passe::dogbone::largura_centro]);
    throw ValorEmFalta("os colares dos dois cilindros se cruzam: alma de " + platform::format_mask(2 * y0, "0.00") +
                       " no centro do dogbone com luz " + apara(col[col_passe::luz]) + " (altura " +
                       apara(col[col_passe::dogbone::altura]) + ", " + colar + " e raio do fundo " +
                       apara(col[col_passe::dogbone::raio_fundo]) + ")");
  }
  // The collars are what meets the bar first: a web at the axis not lower than the bar does not
  // reduce it (the bulbs may stand higher than the bar they shape).
  const double H0 = prj.resultados_passe[p - 1][slot::altura_entrada_seguinte];
  if (2 * y0 > H0) {
    anota_etapa_sem_resultado(ModoSemResultado::nao_reduzida, {"altura da alma", 2 * y0}, {"altura", H0});
    throw ErroCalculo("alma do dogbone acima da barra");
  }
  const double W1 = pc.medida_contorno_58 = 2 * R * std::cos(th);
  const double W2 = pc.medida_contorno_59 = 2 * (Bc - Ri * tg * (1 - sen));
  const double W3 = pc.medida_contorno_60 = 2 * (Bc + Ri * std::cos(th) - Ri * tg * (1 - sen));
  const double W5 = 2 * (Bc + Bm + Re * std::tan(al) * (1 - std::sin(al)));
  const double W4 = pc.medida_contorno_61 = W5 - 2 * Re * std::cos(al);
  pc.medida_contorno_62 = W5;

  // Zone areas, both sides and both rolls.
  const double phi1 = arco_seno(divide(W1 / 2, R));
  const double e1 = R - R * std::cos(phi1);
  const double Z1 = 2 * W1 * y0 + 2 * (W1 * e1 - segs(R, e1));
  const double Z2 = (W2 - W1) * (y1 + y2);
  const double Z3 = (W3 - W2) * 2 * y2 + 2 * segs(Ri, y3 - y2);
  const double Z4 = (W4 - W3) * h;
  const double Z5 = (W5 - W4) * 2 * y4 + 2 * segs(Re, y3 - y4);

  // After a square bar an unset spread factor means free spread.
  if (e_tipo(prj.dados_equip[p - 1][col_equip::tipo_canal], {TipoCanal::QuadradoAutoCentrante, TipoCanal::Quadrado},
                   prj.deslocamento_idioma) && pc.fator_alargamento_canal == 0)
    pc.fator_alargamento_canal = 1.0;

  // Common values: the whole incoming bar against the groove within its width.
  const double w = pc.largura_comum = b0;
  pc.area_comum_barra = A0;
  if (w <= W1) {
    const double phi = arco_seno(divide(w / 2, R));
    const double e = R - R * std::cos(phi);
    pc.area_comum_canal = 2 * w * y0 + 2 * (w * e - segs(R, e));
  } else if (w <= W2) {
    pc.area_comum_canal = Z1 + (w - W1) * 2 * y1 + divide((w - W1) * (w - W1), 2 * tg);
  } else if (w <= W3) {
    const double u = w / 2 - W2 / 2;
    const double v = raiz(Ri * Ri - (W3 / 2 - w / 2) * (W3 / 2 - w / 2)) - (y2 - y3 + Ri);
    pc.area_comum_canal = Z1 + Z2 + (w - W2) * 2 * y2 + 2 * u * v + 4 * segc(Ri, std::sqrt(u * u + v * v));
  } else if (w <= W4) {
    pc.area_comum_canal = Z1 + Z2 + Z3 + (w - W3) * h;
  } else if (w <= W5) {
    const double a = w / 2 - W4 / 2;
    pc.area_comum_canal = Z1 + Z2 + Z3 + Z4 + 2 * (w - W4) * (y3 - Re + raiz(Re * Re - a * a)) + 2 * segc(Re, w - W4);
  } else if (w <= B) {
    const double q = divide(w / 2 - W5 / 2, std::tan(al));
    pc.area_comum_canal = Z1 + Z2 + Z3 + Z4 + Z5 + (w - W5) * (2 * y4 - 2 * q) + (w - W5) * q;
  } else {
    // A bar wider than the groove: what it was held against.
    anota_etapa_sem_resultado(ModoSemResultado::nao_cabe, {"largura teórica", B}, {"largura", w});
  }

  // Spread, limited to the theoretical width.
  calcula_alargamento(prj, p);
  const double b1 = pc.largura_saida;

  // The free side of the exit bar: sagitta f, chord c (the bar's height where it leaves the
  // groove) and radius; by the zone in which b1 falls. Up to the flank the sagitta is half the
  // zone's width and at most half the spread.
  const double meia_expansao = (b1 - b0) / 2;
  auto limita = [&](double f) { return f > meia_expansao ? meia_expansao : f; };
  double f = 0, c = 0;
  bool lado_calculado = true;
  if (b1 <= W1) {
    f = limita(0.5 * b1 / 2);
    const double xe = b1 / 2 - f;
    c = 2 * (y0 + R - raiz(R * R - xe * xe));
  } else if (b1 <= W2) {
    f = limita(0.5 * (b1 / 2 - W1 / 2));
    const double xe = b1 / 2 - f;
    c = 2 * y1 + divide(2 * (xe - W1 / 2), tg);
  } else if (b1 <= W3) {
    f = limita(0.5 * (b1 / 2 - W2 / 2));
    const double xe = b1 / 2 - f;
    c = 2 * (y3 - Ri + raiz(Ri * Ri - (W3 / 2 - xe) * (W3 / 2 - xe)));
  } else if (b1 <= W4) {
    f = limita(0.5 * (b1 / 2 - W3 / 2));
    c = h;
  } else if (b1 <= W5) {
    f = limita(0.5 * (b1 / 2 - W4 / 2));
    const double xe = b1 / 2 - f;
    const double disc = Re * Re - (xe - W4 / 2) * (xe - W4 / 2);
    c = disc > 0 ? 2 * (y3 - Re + std::sqrt(disc)) : 0;
  } else if (b1 <= Bs) {
    // The arc tangent to both flank lines, with its apex at b1/2.
    relacao_raio_angulo(pc, B, b1, al, f);
    const double rho = pc.raio_luz;
    c = 2 * raiz(rho * rho - (rho - f) * (rho - f));
    if (b1 - 2 * f < W5) {  // the arc would leave the flank
      f = limita((b1 - W5) / 2);
      const double xe = b1 / 2 - f;
      c = 2 * y4 - divide(2 * (xe - W5 / 2), std::tan(al));
    }
  } else if (b1 <= B) {
    // Past the roll surface, into the gap.
    f = (b1 - Bs) / 2;
    c = g;
  } else {
    lado_calculado = false;
  }
  if (!lado_calculado) {
    // No width computed and the one left over lies beyond the groove: no free side and no exit
    // section; the pass calculation falls back on the stored exit values.
    prj.dados_passe[p][col_passe::medida_auxiliar_barra] = texto_do_numero(0);
    pc.largura_entrada_seguinte = b1;
    pc.altura_entrada_seguinte = h;
    return;
  }
  const auto [xe, cl, S, meio_arco] = grava_lado_livre(prj, p, b1, f, c);

  // Exit area and perimeter, by the zone of the contact width.
  // Contact from the axis along the collar arc, the collar face and the inner arc (one quarter).
  auto colar = [&] { return R * (kPi / 2 - th) + divide(y2 - y1, std::cos(th)) + Ri * (kPi / 2 - th); };
  bool saida_calculada = true;
  double A1 = 0, P = 0;
  if (cl <= W1) {
    const double phi = arco_seno(divide(xe, R));
    const double e = R - R * std::cos(phi);
    A1 = 2 * cl * y0 + 2 * (cl * e - segs(R, e)) + S;
    P = 4 * (R * phi + meio_arco);
  } else if (cl <= W2) {
    A1 = Z1 + (cl - W1) * 2 * y1 + 2 * (xe - W1 / 2) * (c / 2 - y1) + S;
    P = 4 * (R * (kPi / 2 - th) + divide(c / 2 - y1, std::cos(th)) + meio_arco);
  } else if (cl <= W3) {
    const double u = xe - W2 / 2, v = c / 2 - y2;
    A1 = Z1 + Z2 + (cl - W2) * 2 * y2 + 2 * u * v + 4 * segc(Ri, std::sqrt(u * u + v * v)) + S;
    P = 4 * (R * (kPi / 2 - th) + divide(y2 - y1, std::cos(th)) +
             Ri * (arco_cosseno(divide(W3 / 2 - xe, Ri)) - th) + meio_arco);
  } else if (cl <= W4) {
    A1 = Z1 + Z2 + Z3 + (cl - W3) * h + S;
    P = 4 * (colar() + (xe - W3 / 2) + meio_arco);
  } else if (cl <= W5) {
    A1 = Z1 + Z2 + Z3 + Z4 + (cl - W4) * c + 2 * segc(Re, cl - W4) + S;
    P = 4 * (colar() + (W4 / 2 - W3 / 2) + Re * arco_seno(divide(xe - W4 / 2, Re)) + meio_arco);
  } else if (cl <= B - 2 * f) {
    const double q = divide(xe - W5 / 2, std::tan(al));
    A1 = Z1 + Z2 + Z3 + Z4 + Z5 + (cl - W5) * (2 * y4 - 2 * q) + (cl - W5) * q + S;
    P = 4 * (colar() + (W4 / 2 - W3 / 2) + Re * (kPi / 2 - al) + divide(xe - W5 / 2, std::sin(al)) + meio_arco);
  } else {
    saida_calculada = false;
  }
  if (saida_calculada) {
    pc.area_saida = A1 > A0 ? A0 : A1;
    pc.perimetro = P;
  }

  // The bar is handed on unturned.
  pc.largura_entrada_seguinte = b1;
  pc.altura_entrada_seguinte = h;
}
