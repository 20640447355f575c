// Groove filling: the box-oval groove ("Oval Caixa HV"), and the spread-factor check of the
// double-radius oval ("Oval de Raio Duplo"), which has no filling geometry.
// The box-oval groove in each roll is, from the centre line outwards, a bottom arc, a side arc
// tangent to it, a straight flank and a fillet to the roll surface. One quadrant is computed
// (x across from the centre line, y from the pass line towards the groove bottom) and taken four
// times. A failure inside the box-oval filling is a failure of the pass.
#include <cmath>
#include <exception>
#include <string>

#include "calc/tipos_do_texto.h"
#include "calc/alargamento.h"
#include "calc/canal.h"
#include "calc/canal_oval_comum.h"
#include "calc/geometria.h"
#include "model/campos.h"
#include "model/projeto.h"

void calcula_canal_oval_caixa(Projeto& prj, int p) {
  PasseEmCalculo& pc = prj.passe_em_calculo;
  const double pi = pi_();
  const auto& anterior = prj.resultados_passe[p - 1];
  const auto& col = prj.dados_passe[p];

  double fator = fator_ou(col[col_passe::oval_caixa::fator_alargamento], 1.0);
  pc.fator_alargamento_canal = fator;

  const double b0 = anterior[slot::largura_entrada_seguinte];
  pc.largura_entrada = b0;
  pc.raio_barra_entrada = anterior[slot::raio_luz];
  const double A0 = anterior[slot::area_saida];
  pc.area_entrada = A0;
  const double g = numero_ou_zero(col[col_passe::luz]);
  pc.luz = g;
  numero_ou_zero(col[col_passe::luz_de_projeto]);  // the design gap must read as a number, though the groove height is computed

  const double D = numero_ou_zero(col[col_passe::oval_caixa::profundidade_canal]);
  const double H = g + 2 * D;
  pc.altura_oval_caixa = H;
  pc.altura_saida = H;

  const Celula& T0 = prj.dados_equip[p - 1][col_equip::tipo_canal];
  if (e_tipo(T0, {TipoCanal::DiamanteTorce, TipoCanal::DiamanteHorizontal}, prj.deslocamento_idioma)) {
    if (fator == 0) fator = 1.0;
  } else if (e_tipo(T0, {TipoCanal::Oval, TipoCanal::OvalHorizontal}, prj.deslocamento_idioma)) {
    if (fator == 0) fator = 1.0;
    if (e_tipo(T0, TipoCanal::Oval, prj.deslocamento_idioma)) {
      // A turned oval: its sides are the former grooved faces.
      pc.raio_barra_entrada = anterior[slot::copia_raio_fundo];
      pc.auxiliar_canal_1 = anterior[slot::geometria_canal_54];
    }
  }
  pc.fator_alargamento_canal = fator;

  pc.largura_comum = b0;
  pc.area_comum_barra = A0;

  // The groove.
  const double Bc = numero_ou_zero(col[col_passe::oval_caixa::largura_canal]);
  const double Bf = numero_ou_zero(col[col_passe::oval_caixa::largura_fundo]);
  const double Br = numero_ou_zero(col[col_passe::oval_caixa::largura_centros_raios_laterais]);
  const double Dw = numero_ou_zero(col[col_passe::oval_caixa::profundidade_parede]);
  const double Rb = numero_ou_zero(col[col_passe::oval_caixa::raio_fundo]);
  const double Rl = numero_ou_zero(col[col_passe::oval_caixa::raio_lateral]);
  const double rf = numero_ou_zero(col[col_passe::oval_caixa::raio_concordancia]);
  const double alfa = arco_seno(divide(Br / 2, Rb - Rl));
  const double beta = std::atan(divide(Bc / 2 - Bf / 2, Dw));
  const double gama = pi / 2 - alfa - beta;
  const double x1 = Rb * std::sin(alfa);
  const double y1 = H / 2 - Rb * (1 - std::cos(alfa));
  const double yc = y1 - Rl * std::cos(alfa);
  const double x2 = Br / 2 + Rl * std::cos(beta);
  const double y2 = yc + Rl * std::sin(beta);
  const double x3 = Bc / 2 - rf * (1 - std::sin(beta)) * std::tan(beta);
  const double y3 = g / 2 + rf * (1 - std::sin(beta));
  const double ta = std::tan(alfa);
  const double A1 = y1 * y1 * ta / 2 + alfa * Rb * Rb / 2 - (Rb - H / 2) * (Rb - H / 2) * ta / 2;
  const double A2 = yc * Rl * std::cos(beta) + (Rl * std::sin(beta) * Rl * std::cos(beta)) / 2 + gama * Rl * Rl / 2 -
                    (Rl * std::cos(alfa) * Rl * std::sin(alfa)) / 2 - yc * Rl * std::sin(alfa);
  const double A3 = (x3 - x2) * y3 + (x3 - x2) * (y2 - y3) / 2;
  const double Lf = std::sqrt((x3 - x2) * (x3 - x2) + (y2 - y3) * (y2 - y3));
  // The overfill limit of the spread: the flank lines carried to the pass line at the set gap.
  pc.largura_canal_teorico = Bc + g * std::tan(beta);

  // Groove area within the incoming bar's width.
  const double w = b0 / 2;
  if (w <= x1) {
    const double q = raiz(Rb * Rb - w * w);
    const double sw = Rb - q;
    const double dw = arco_seno(divide(w, Rb));
    pc.area_comum_canal = 4 * (w * (H / 2 - sw) + dw * Rb * Rb / 2 - w * q / 2);
  } else if (w <= x2) {
    const double yw = yc + raiz(Rl * Rl - (w - Br / 2) * (w - Br / 2));
    pc.area_comum_canal = 4 * A1 + 4 * (w - x1) * (yw + y1) / 2;
  } else if (w <= x3) {
    const double yw = y2 - divide(w - x2, std::tan(beta));
    pc.area_comum_canal = 4 * A1 + 4 * A2 + 4 * (w - x2) * (yw + y2) / 2;
  } else if (w > x3) {
    const double v = rf * std::cos(beta) - (w - x3);
    const double yw = (g / 2 + rf) - raiz(rf * rf - v * v);
    pc.area_comum_canal = 4 * A1 + 4 * A2 + 4 * A3 + 4 * (w - x3) * (yw + y3) / 2;
  }

  calcula_alargamento(prj, p);
  const double b1 = pc.largura_saida;

  // The exit bar: each free side an arc of radius rho bulging by s beyond where the bar leaves
  // the groove, by the zone of the groove where that happens.
  enum class Zona { fundo, lateral, flanco, concordancia, nenhuma };
  Zona zona = Zona::nenhuma;
  double s = 0, rho = 0, delta = 0, teta_p = 0;
  if (b1 <= 2 * x1) {
    zona = Zona::fundo;
    rho = divide((b1 * b1 + H * H) / 4 - H * Rb, b1 - 2 * Rb);
    const double teta = arco_seno(divide(b1 / 2 - rho, Rb - rho));
    s = rho * (1 - std::sin(teta));
    delta = teta;
    teta_p = teta;
    if (s > (b1 - b0) / 2) {
      s = (b1 - b0) / 2;
      const double yw = H / 2 - Rb + raiz(Rb * Rb - w * w);
      rho = divide(s * s + yw * yw, 2 * s);
      teta_p = arco_cosseno(divide(yw, rho));
      delta = arco_seno(divide(w, Rb));
    }
  } else if (b1 <= 2 * x2) {
    zona = Zona::lateral;
    s = b1 / 2 - x1;
    rho = divide((2 * s) * (2 * s) + (2 * y1) * (2 * y1), 8 * s);
    delta = arco_seno(divide(x1, Rb));
    teta_p = arco_cosseno(divide(y1 / 2, rho));
    if (s > (b1 - b0) / 2) {
      s = (b1 - b0) / 2;
      const double yw = yc + raiz(Rl * Rl - (w - Br / 2) * (w - Br / 2));
      rho = divide((2 * s) * (2 * s) + (2 * yw) * (2 * yw), 8 * s);
    }
  } else if (b1 <= 2 * x3) {
    zona = Zona::flanco;
    s = b1 / 2 - x2;
    rho = divide((2 * s) * (2 * s) + (2 * y2) * (2 * y2), 8 * s);
  } else if (b1 > 2 * x3) {
    zona = Zona::concordancia;
    s = b1 / 2 - x3;
    rho = divide((2 * s) * (2 * s) + (2 * y3) * (2 * y3), 8 * s);
  }
  if (zona == Zona::nenhuma) return;
  pc.raio_luz = rho;

  const double S = segmento_flecha(rho, s);
  double area = 0, perimetro = 0;
  switch (zona) {
    case Zona::fundo:
      area = 2 * S + 2 * segmento_corda(Rb, 2 * Rb * std::sin(delta)) +
             4 * Rb * std::sin(delta) * (Rb * std::cos(delta) + H / 2 - Rb);
      perimetro = 4 * Rb * delta + 4 * rho * (pi / 2 - teta_p);
      break;
    case Zona::lateral:
      area = 2 * S + pc.area_comum_canal;
      perimetro = 4 * Rb * alfa + 4 * rho * (pi / 2 - teta_p);
      break;
    case Zona::flanco:
      area = 2 * S + 4 * A2 + 4 * A1;
      perimetro = 4 * Rb * alfa + 4 * Rl * gama + 4 * rho * (pi / 2 - arco_cosseno(divide(y2 / 2, rho)));
      break;
    case Zona::concordancia:
      area = 2 * S + 4 * A3 + 4 * A2 + 4 * A1;
      perimetro = 4 * Rb * alfa + 4 * Rl * gama + Lf + 4 * rho * (pi / 2 - arco_cosseno(divide(y3 / 2, rho)));
      break;
    case Zona::nenhuma:
      break;
  }
  // The exit section never exceeds the section that entered.
  if (area > A0) area = A0;
  pc.area_saida = area;
  pc.perimetro = perimetro;

  // The bar is turned by 90 degrees for the next pass.
  pc.altura_entrada_seguinte = pc.largura_saida;
  pc.largura_entrada_seguinte = pc.altura_saida;
}

void verifica_fator_alargamento(Projeto& prj, int p) {
  PasseEmCalculo& pc = prj.passe_em_calculo;
  const Celula& T0 = prj.dados_equip[p - 1][col_equip::tipo_canal];
  const bool conhecido =
      e_tipo(T0, {TipoCanal::DiamanteTorce, TipoCanal::DiamanteHorizontal, TipoCanal::Oval, TipoCanal::Quadrado,
                  TipoCanal::Redondo, TipoCanal::OvalSueco, TipoCanal::CaixaHV, TipoCanal::CaixaH,
                  TipoCanal::PasseCanteador, TipoCanal::MesaLisaHV, TipoCanal::MesaLisaH, TipoCanal::Retangulo,
                  TipoCanal::RetanguloHorizontal, TipoCanal::OvalCaixaHV, TipoCanal::OvalRaioDuplo},
                   prj.deslocamento_idioma);
  if (conhecido && pc.fator_alargamento_canal == 0) pc.fator_alargamento_canal = 1.0;
}
