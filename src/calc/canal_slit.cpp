// Groove filling: slitting groove ("Slit"). The groove splits the bar into two strands: from the
// axis outward one roll has the collar tip (width bc), the collar flank at half the collar angle,
// the lobe (diameter D) and the outer flank at angle alpha. The exit area covers both strands with
// the web; the bar handed on is one strand, a round of half the exit area.
//
// The routine has no failure handling of its own: a run-time failure ends the pass calculation,
// which marks the pass not calculated. A groove whose collars meet or cross is refused, with the
// web it leaves.
#include <cmath>
#include <string>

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

void calcula_canal_slit(Projeto& prj, int p) {
  PasseEmCalculo& pc = prj.passe_em_calculo;
  const auto& col = prj.dados_passe[p];

  // Spread factor and incoming bar.
  le_barra_entrada(prj, p, col_passe::slit::fator_alargamento);
  const double b0 = pc.largura_entrada;
  const double A0 = pc.area_entrada;

  // Groove inputs.
  const double g = pc.luz = numero_estrito(col[col_passe::luz]);
  const double gd = numero_estrito(col[col_passe::luz_de_projeto]);
  const double D = numero_estrito(col[col_passe::slit::diametro]);
  const double bc = numero_estrito(col[col_passe::slit::largura_centro]);
  const double p5 = numero_ou_zero(col[col_passe::slit::angulo_centro]);
  const double p6 = numero_ou_zero(col[col_passe::slit::angulo_lateral]);
  const double hc = numero_estrito(col[col_passe::slit::altura_centro]);
  pc.raio_concordancia = numero_ou_zero(col[col_passe::slit::raio_concordancia]);

  // Angles: theta is half the collar's included angle.
  const double th = p5 == 0 ? kPi / 6 : (p5 * kPi / 180) / 2;
  const double al = pc.angulo_flanco_canal = p6 == 0 ? kPi / 6 : p6 * kPi / 180;
  pc.largura_centro = bc;
  const double sen = std::sin(th), cs = std::cos(th), tg = std::tan(th);

  // The groove as cut, at the design gap.
  const double r = pc.raio_fundo = D / 2;
  const double t = (D - gd) / 2;
  const double Wc = pc.medida_contorno_59 = bc + 2 * (r * cs + (r * sen - hc / 2) * tg);
  const double Bs = pc.largura_canal = Wc + D * std::cos(al) + (D * std::sin(al) - gd) * std::tan(al);

  // The groove at the actual gap.
  const double dg = g - gd;
  pc.altura_saida = 2 * t + g;
  const double B = pc.largura_canal_teorico = Bs + g * std::tan(al);
  const double hw = hc + dg;                          // the web
  // The collar tips stand proud of the roll surface and leave the web between them: a web of 0 or
  // less puts the collars of the two rolls on or across each other, which no groove can be.
  if (!(hw > 0))
    throw ValorEmFalta("os colares dos dois cilindros se cruzam: alma de " + platform::format_mask(hw, "0.00") +
                       " entre os colares do slit com luz " + apara(col[col_passe::luz]) + " (altura no centro " +
                       apara(col[col_passe::slit::altura_centro]) + " na luz de projeto " +
                       apara(col[col_passe::luz_de_projeto]) + ")");
  const double h2 = 2 * r * sen + dg;                 // at the collar flanks' tangent points
  const double h4 = 2 * r * std::sin(al) + dg;        // at the outer flanks' tangent points
  const double W2 = pc.medida_contorno_58 = bc + 2 * (r * sen - hc / 2) * tg;
  const double W4 = Wc + D * std::cos(al);
  const double C1 = bc * hw;
  const double C2 = C1 + (W2 - bc) * hw + (W2 / 2 - bc / 2) * (h2 - hw);
  const double C3 = C2 + (Wc - W2) * h2 + 2 * segc(r, Wc - W2);
  const double C4 = C3 + (W4 - Wc) * h4 + 2 * segc(r, W4 - Wc);

  // Area cut off by the collar flank at the lobe, for a lobe angle phi.
  auto cunha = [&](double phi) { return 4 * segs(r, r * (1 - std::cos(((kPi / 2 - phi) - th) / 2))); };

  // Common values: the whole incoming bar against the groove within its width.
  const double w = pc.largura_comum = b0;
  pc.area_comum_barra = A0;
  bool comum_calculado = true;
  double Ag = 0;
  if (w <= bc) {
    Ag = w * hw;
  } else if (w <= W2) {
    Ag = C1 + (w - bc) * hw + divide(2 * (w / 2 - bc / 2) * (w / 2 - bc / 2), tg);
  } else if (w <= Wc) {
    const double phi = arco_seno(divide(Wc / 2 - w / 2, r));
    Ag = C2 + (w - W2) * h2 + 2 * (w / 2 - W2 / 2) * (r * std::cos(phi) - r * sen) + cunha(phi);
  } else if (w <= W4) {
    const double phi = arco_seno(divide(w / 2 - Wc / 2, r));
    Ag = C3 + (w - Wc) * (2 * r * std::cos(phi) + dg) + 2 * segc(r, w - Wc);
  } else if (w <= B) {
    Ag = C4 + divide(2 * ((B / 2 - W4 / 2) * (B / 2 - W4 / 2) - (B / 2 - w / 2) * (B / 2 - w / 2)), std::tan(al));
  } else {
    // A bar wider than the groove: what it was held against.
    anota_etapa_sem_resultado(ModoSemResultado::nao_cabe, {"largura teórica", B}, {"largura", w});
    comum_calculado = false;
  }
  if (comum_calculado) {
    // A groove that would not reduce the bar still gets 95 % of it.
    pc.area_comum_canal = Ag >= A0 ? 0.95 * A0 : Ag;
  }

  // Spread, limited to the theoretical width.
  calcula_alargamento(prj, p);
  const double b1 = pc.largura_saida;

  // The free side of the exit bar, by the zone in which b1 falls: the sagitta is half the zone's
  // width and at most half the spread.
  const double meia_expansao = (b1 - b0) / 2;
  auto limita = [&](double f) { return f > meia_expansao ? meia_expansao : f; };
  double f = 0, c = 0;
  if (b1 <= bc) {
    f = limita(0.5 * b1 / 2);
    c = hw;
  } else if (b1 <= W2) {
    f = limita(0.5 * (b1 / 2 - bc / 2));
    c = hw + divide(2 * (b1 / 2 - f - bc / 2), tg);
  } else if (b1 <= Wc) {
    f = limita(0.5 * (b1 / 2 - W2 / 2));
    c = 2 * r * std::cos(arco_seno(divide(Wc / 2 - (b1 / 2 - f), r))) + dg;
  } else if (b1 <= W4) {
    f = limita(0.5 * (b1 / 2 - Wc / 2));
    c = 2 * r * std::cos(arco_seno(divide((b1 / 2 - f) - Wc / 2, r))) + dg;
  } else if (b1 <= B) {
    f = limita(0.5 * (b1 / 2 - W4 / 2));
    c = divide(2 * (B / 2 - (b1 / 2 - f)), std::tan(al));
  } else {
    // No width computed and the one left over lies beyond the groove.
    throw ErroCalculo("largura de saída além do canal");
  }
  const auto [xe, cl, S, meio_arco] = grava_lado_livre(prj, p, b1, f, c);

  // Exit area and perimeter of both strands, by the zone of the contact width.
  auto flanco_colar = [&] { return divide(W2 / 2 - bc / 2, sen); };
  bool saida_calculada = true;
  double A1 = 0, P = 0;
  if (cl <= bc) {
    A1 = cl * hw + S;
    P = 2 * cl + 4 * meio_arco;
  } else if (cl <= W2) {
    A1 = C1 + (cl - bc) * hw + divide(2 * (xe - bc / 2) * (xe - bc / 2), tg) + S;
    P = 2 * bc + 4 * (divide(xe - bc / 2, sen) + meio_arco);
  } else if (cl <= Wc) {
    const double phi = arco_seno(divide(Wc / 2 - xe, r));
    A1 = C2 + (cl - W2) * h2 + 2 * (xe - W2 / 2) * (r * std::cos(phi) - r * sen) + cunha(phi) + S;
    P = 2 * bc + 4 * (flanco_colar() + r * ((kPi / 2 - phi) - th) + meio_arco);
  } else if (cl <= W4) {
    const double phi = arco_seno(divide(xe - Wc / 2, r));
    A1 = C3 + (cl - Wc) * (2 * r * std::cos(phi) + dg) + 2 * segc(r, cl - Wc) + S;
    P = 2 * bc + 4 * (flanco_colar() + r * (kPi / 2 - th) + r * phi + meio_arco);
  } else if (cl <= B - 2 * f) {
    A1 = C4 + divide(2 * ((B / 2 - W4 / 2) * (B / 2 - W4 / 2) - (B / 2 - xe) * (B / 2 - xe)), std::tan(al)) + S;
    P = 2 * bc + 4 * (flanco_colar() + r * (kPi / 2 - th) + r * (kPi / 2 - al) + divide(xe - W4 / 2, std::sin(al)) +
                      meio_arco);
  } else {
    saida_calculada = false;
  }
  if (saida_calculada) {
    pc.area_saida = A1 > A0 ? A0 : A1;
    pc.perimetro = P;
  }

  // One strand is handed on, as a round of half the exit area.
  const double d = raiz(2 * pc.area_saida / kPi);
  pc.largura_entrada_seguinte = d;
  pc.altura_entrada_seguinte = d;
}
