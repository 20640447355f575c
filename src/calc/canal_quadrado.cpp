// Groove filling: square and self-centring square grooves.
//
// Both grooves are squares standing on a corner (diagonal vertical), closed at top and bottom by
// the bottom radius and open at the roll gap. Neither routine handles failures itself: a division
// by zero, the square root of a negative number or a groove column that does not read as a number
// raises ErroCalculo and the pass is then marked not calculated.
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "calc/etapa_sem_resultado.h"
#include "calc/tipos_do_texto.h"
#include "calc/alargamento.h"
#include "calc/arco_lado_quac.h"
#include "calc/canal.h"
#include "calc/erro_calculo.h"
#include "calc/geometria.h"
#include "calc/numeros.h"
#include "model/campos.h"
#include "model/tipo_canal.h"
#include "model/projeto.h"
#include "platform/vbnum.h"

namespace {

const double kPi = 4.0 * std::atan(1.0);
const double kRaiz2 = std::sqrt(2.0);

// Circular segment of radius r by its sagitta h, and by its chord c.
double seg(double r, double h) { return area_segmento_circular(r, h, 0); }
double segc(double r, double c) { return area_segmento_circular(r, 0, c); }

// A spread factor column: its number when it reads as one, else 0.
double fator_ou_zero(const std::string& texto) { return platform::parse_number_pt(texto).value_or(0.0); }

void grava_flecha(Projeto& prj, int p, double f) { prj.dados_passe[p][col_passe::medida_auxiliar_barra] = texto_do_numero(finito(f)); }

void confere_passe(int p) {
  if (p < 2 || p > kMaxPasses) throw ErroCalculo("passe fora da tabela");
}

// The incoming bar as the pass before left it: width, height, sagitta at its gap, area, the
// radius of its free arc at that gap (R0) and its bottom radius (r0).
struct BarraEntrada {
  double b0, H0, f0, A0;
  double R0, r0;
};

BarraEntrada le_barra_entrada(Projeto& prj, int p) {
  PasseEmCalculo& pc = prj.passe_em_calculo;
  const ResultadoPasse& anterior = prj.resultados_passe[p - 1];
  BarraEntrada e{};
  e.b0 = anterior[slot::largura_entrada_seguinte];
  pc.largura_entrada = e.b0;
  e.H0 = anterior[slot::altura_entrada_seguinte];
  e.f0 = le_flecha(prj.dados_passe[p - 1][col_passe::medida_auxiliar_barra]);
  e.R0 = anterior[slot::raio_luz];
  pc.raio_barra_entrada = e.R0;
  e.r0 = anterior[slot::copia_raio_fundo];
  e.A0 = anterior[slot::area_saida];
  pc.area_entrada = e.A0;
  return e;
}

// Common width w and common bar area Ab of a turned bar meeting the 45 degree flanks of a groove
// of theoretical width B: a diamond (or self-centring square) that leaves its groove and enters
// this one turned by 90 degrees, so that its bottom radius now stands at the side corners and its
// free arc at top and bottom. The two diagonals of the groove before give the turn's angle.
void barra_girada(Projeto& prj, int p, BarraEntrada e, double B, double& w, double& Ab) {
  PasseEmCalculo& pc = prj.passe_em_calculo;
  std::swap(e.R0, e.r0);
  pc.raio_barra_entrada = e.R0;
  const double Dmaj = numero_estrito(prj.dados_passe[p - 1][3]);
  const double Dmin = numero_estrito(prj.dados_passe[p - 1][4]);
  double theta = std::atan(divide(Dmaj, Dmin));
  const double c0 = 2 * raiz(e.r0 * e.r0 - (e.r0 - e.f0) * (e.r0 - e.f0));
  const double e0 = e.R0 * (1 - std::sin(theta));
  theta = kPi / 2 - theta;
  const double tt = std::tan(theta);
  const double t45 = std::tan(kPi / 4);
  const double W = e.b0 + 2 * ((c0 / 2 - e.b0 / 2) + (e.H0 / 2 - e.f0) * tt);
  pc.angulo_flanco_canal = kPi / 4;
  w = divide(2 * (W / 2 - divide((B / 2) * tt, t45)), 1 - divide(tt, t45));
  Ab = area_barra_losango(w, e.b0, e.H0, e.A0, e.r0, c0, e.f0, e.R0, e0, W, tt);
}

}  // namespace

void calcula_canal_quadrado(Projeto& prj, int p) {
  confere_passe(p);
  PasseEmCalculo& pc = prj.passe_em_calculo;
  const auto& colunas = prj.dados_passe[p];
  const Celula& tipo_anterior = prj.dados_equip[p - 1][col_equip::tipo_canal];

  double k = fator_ou_zero(colunas[col_passe::quadrado::fator_alargamento]);
  pc.fator_alargamento_canal = k;

  // The incoming bar.
  const BarraEntrada ent = le_barra_entrada(prj, p);
  const double b0 = ent.b0, H0 = ent.H0, A0 = ent.A0;
  const double r0 = ent.r0;

  // The groove.
  const double g = numero_estrito(colunas[col_passe::luz]);
  pc.luz = g;
  const double gd = numero_estrito(colunas[col_passe::luz_de_projeto]);
  pc.lado = numero_estrito(colunas[col_passe::quadrado::lado]);
  const double r = numero_estrito(colunas[col_passe::quadrado::raio_fundo]);
  pc.raio_fundo = r;
  if (pc.lado == 0) return;

  const double D = pc.lado * kRaiz2 - 2 * (r * kRaiz2 - r);
  const double t = (D - gd) / 2;
  pc.largura_canal = 2 * (t + (r * kRaiz2 - r)) * std::tan(kPi / 4);
  pc.corda_fundo = 2 * r * std::sin(kPi / 4);
  const double kf = r - raiz(r * r - (pc.corda_fundo / 2) * (pc.corda_fundo / 2));

  const double h = g + 2 * t;
  pc.altura_saida = h;
  pc.lado = (h + 2 * (r * kRaiz2 - r)) / kRaiz2;
  const double B = pc.lado * kRaiz2;
  pc.largura_canal_teorico = B;
  if (h > H0) {  // the groove does not reduce the bar
    anota_altura_do_canal(h, H0);
    return;
  }

  // Common width and common bar area, by the shape of the incoming bar.
  double w = 0;
  double Ab = 0;
  if (e_tipo(tipo_anterior, TipoCanal::Oval, prj.deslocamento_idioma)) {
    if (k == 0) k = 1.0;
    pc.fator_alargamento_canal = k;
    const double q = r0 - b0 / 2 + B / 2;
    const double disc = (2 * q) * (2 * q) - 8 * (q * q - r0 * r0);
    if (disc < 0) return;
    const double y = (2 * q - raiz(disc)) / 4;
    const double e = r0 - raiz(r0 * r0 - y * y);
    w = b0 - 2 * e;
    Ab = A0 - 2 * seg(r0, e);
  } else if (e_tipo(tipo_anterior, TipoCanal::DiamanteTorce, prj.deslocamento_idioma)) {
    if (k == 0) k = 1.0;
    pc.fator_alargamento_canal = k;
    barra_girada(prj, p, ent, B, w, Ab);
  } else if (e_tipo(tipo_anterior, TipoCanal::OvalSueco, prj.deslocamento_idioma)) {
    if (k == 0) k = 1.0;
    pc.fator_alargamento_canal = k;
    w = b0;
    Ab = A0;
  } else if (e_tipo(tipo_anterior, {TipoCanal::DiamanteHorizontal, TipoCanal::Quadrado, TipoCanal::Redondo,
                                    TipoCanal::CaixaHV, TipoCanal::CaixaH, TipoCanal::PasseCanteador,
                                    TipoCanal::MesaLisaHV, TipoCanal::MesaLisaH, TipoCanal::Retangulo,
                                    TipoCanal::RetanguloHorizontal, TipoCanal::OvalCaixaHV,
                                    TipoCanal::OvalRaioDuplo}, prj.deslocamento_idioma)) {
    if (k == 0) k = 1.0;
    pc.fator_alargamento_canal = k;
  }

  // Groove area within the common width.
  double Ag;
  if (w < pc.corda_fundo) {
    const double e = r - raiz(r * r - (w / 2) * (w / 2));
    Ag = w * (h - 2 * e) + 2 * seg(r, e);
  } else if (w <= B) {
    Ag = 2 * (w * (w / 2) / 2 - r * r * (1 - kPi / 4) + w * (B / 2 - w / 2));
  } else {
    Ag = pc.lado * pc.lado - 2 * r * r * (1 - kPi / 4);
  }
  pc.largura_comum = w;
  pc.area_comum_barra = Ab;
  pc.area_comum_canal = Ag;

  calcula_alargamento(prj, p);
  const double b1 = pc.largura_saida;

  // The free arc of the bar at the roll gap: sagitta f, radius raio_luz and chord corda_luz.
  // A width beyond the groove (possible only when no spread was computed) forms no arc.
  double f = 0;
  double e1 = 0;
  auto raio_por_corda = [&](double corda) { pc.raio_luz = divide(corda * corda + (2 * f) * (2 * f), 8 * f); };
  if (b1 <= pc.corda_fundo) {
    f = (b1 - b0) / 2;
    e1 = r - raiz(r * r - (b0 / 2) * (b0 / 2));
    pc.corda_luz = h - 2 * e1;
    raio_por_corda(pc.corda_luz);
  } else if (b1 <= B) {
    relacao_raio_angulo(pc, B, b1, kPi / 4, f);
    if (f > (b1 - w) / 2) {
      f = (b1 - w) / 2;
      pc.corda_luz = B - w;
      raio_por_corda(pc.corda_luz);
    }
    if (b1 - 2 * f > pc.largura_canal) {
      f = (b1 - pc.largura_canal) / 2;
      raio_por_corda(g);
    }
    if (b1 - 2 * f < pc.corda_fundo) {
      e1 = r - raiz(r * r - (b1 / 2 - f) * (b1 / 2 - f));
      pc.corda_luz = h - 2 * e1;
      raio_por_corda(pc.corda_luz);
    }
  }
  grava_flecha(prj, p, f);

  const double R = pc.raio_luz;
  pc.corda_luz = 2 * raiz(R * R - (R - f) * (R - f));
  const double phi = arco_cosseno(divide(R - f, R));
  double psi = kPi / 4;

  // Exit area and perimeter by the width in contact with the groove.
  const double c = b1 - 2 * f;
  const double canto = 2 * r * r * (1 - kPi / 4);
  if (c < pc.corda_fundo) {
    pc.area_saida = 2 * seg(R, f) + 2 * seg(r, e1) + c * pc.corda_luz;
    psi = arco_seno(divide(b1 / 2 - f, r));
    pc.perimetro = 4 * psi * r + 4 * phi * R;
  } else if (c <= pc.largura_canal) {
    const double S = 2 * seg(R, f) + c * pc.corda_luz + c * (B / 2 - pc.corda_luz / 2);
    pc.area_saida = S - canto;
    pc.perimetro = 4 * psi * r + 4 * phi * R + 4 * divide((h / 2 - pc.corda_luz / 2) - kf, std::cos(kPi / 4));
  } else if (c <= B - 2 * f) {
    const double S = 2 * seg(R, f) + pc.largura_canal * g + pc.largura_canal * (B / 2 - g / 2);
    pc.area_saida = S - canto;
    pc.perimetro = 4 * psi * r + 4 * phi * R + 4 * divide((h / 2 - g / 2) - kf, std::cos(kPi / 4));
  }
  if (pc.area_saida > pc.area_entrada) pc.area_saida = pc.area_entrada;

  // The bar handed on: a diamond groove takes the bar as it leaves, any other the square.
  // The last row of the tables has no next pass.
  const bool diamante_seguinte =
      p < kMaxPasses && e_tipo(prj.dados_equip[p + 1][col_equip::tipo_canal],
                               {TipoCanal::DiamanteTorce, TipoCanal::DiamanteHorizontal}, prj.deslocamento_idioma);
  if (diamante_seguinte) {
    pc.largura_entrada_seguinte = pc.largura_saida;
    pc.altura_entrada_seguinte = pc.altura_saida;
  } else {
    pc.largura_entrada_seguinte = pc.lado;
    pc.altura_entrada_seguinte = pc.lado;
  }
}

void calcula_canal_quadrado_autocentrante(Projeto& prj, int p) {
  confere_passe(p);
  PasseEmCalculo& pc = prj.passe_em_calculo;
  const auto& colunas = prj.dados_passe[p];
  const Celula& tipo_anterior = prj.dados_equip[p - 1][col_equip::tipo_canal];

  double k = fator_ou_zero(colunas[col_passe::quadrado_auto_centrante::fator_alargamento]);
  pc.fator_alargamento_canal = k;

  const BarraEntrada ent = le_barra_entrada(prj, p);
  const double b0 = ent.b0, A0 = ent.A0;
  const double r0 = ent.r0;

  const double g = numero_estrito(colunas[col_passe::luz]);
  pc.luz = g;
  const double gd = numero_estrito(colunas[col_passe::luz_de_projeto]);
  pc.lado = numero_estrito(colunas[col_passe::quadrado_auto_centrante::lado]);
  const double r = numero_estrito(colunas[col_passe::quadrado_auto_centrante::raio_fundo]);
  pc.raio_fundo = r;
  double Rl = numero_ou_zero(colunas[col_passe::quadrado_auto_centrante::raio_lateral]);
  pc.raio_lado = Rl;
  double c = numero_ou_zero(colunas[col_passe::quadrado_auto_centrante::concavidade]);
  const double rc = numero_estrito(colunas[col_passe::quadrado_auto_centrante::raio_concordancia]);
  pc.raio_concordancia = rc;
  const double delta = g - gd;
  if (c == 0 && Rl == 0) return;

  // Side radius and concavity: either one gives the other, the flank arc being tangent to the
  // bottom arc.
  double s = pc.lado;
  if (Rl != 0) {
    c = Rl - (raiz((r + Rl) * (r + Rl) - (s / 2 - r) * (s / 2 - r)) - r);
  } else {
    Rl = divide((2 * r * c - c * c) - (s / 2 - r) * (s / 2 - r), -2 * c);
    pc.raio_lado = Rl;
  }
  // The typed radius is kept; the formulas take the side arc within the arithmetic.
  limita_arco_do_lado(s, r, Rl, c);
  const double alfa = arco_seno(divide(s * kRaiz2 / 4 + (Rl - c) * std::sin(kPi / 4), r + Rl));
  pc.angulo_arco_fundo = alfa;

  const double D = s * kRaiz2 - 2 * (r * kRaiz2 - r);
  const double t = (D - gd) / 2;
  pc.largura_canal = 2 * (t + (r * kRaiz2 - r)) * std::tan(kPi / 4);
  const double h = 2 * t + g;
  pc.altura_saida = h;
  pc.lado = (h + 2 * (r * kRaiz2 - r)) / kRaiz2;
  const double B = pc.lado * kRaiz2;
  pc.largura_canal_teorico = B;
  s = pc.lado;

  // Outline widths: end of the bottom arc, centre of the flank arc, end of the flank arc, centre
  // of the corner arc, the corner arc at 45 degrees, the fillet at the roll surface.
  const double m58 = 2 * r * std::sin(alfa);
  pc.medida_contorno_58 = m58;
  const double m59 = m58 + 2 * Rl * std::sin(alfa);
  pc.medida_contorno_59 = m59;
  const double e5 = m59 - 2 * Rl * std::sin(kPi / 2 - alfa);
  const double m60 = e5 - 2 * r * std::sin(kPi / 2 - alfa);
  pc.medida_contorno_60 = m60;
  const double m61 = m60 + 2 * r * std::cos(kPi / 4);
  pc.medida_contorno_61 = m61;
  pc.medida_contorno_57 = 2 * ((s * kRaiz2 / 2 - g / 2) + rc * std::tan(kPi / 8)) - 2 * rc * std::sin(kPi / 4);

  // Heights of the groove at those widths.
  const double h8 = 2 * (s * kRaiz2 / 2 - r * (kRaiz2 - 1));
  const double h11 = h8 - 2 * r;
  const double h14 = h11 + 2 * r * std::cos(alfa);
  const double h16 = h14 + 2 * Rl * std::cos(alfa);
  const double h22 = h16 - 2 * Rl * std::cos(kPi / 2 - alfa);
  const double h27 = 2 * r * std::sin(kPi / 4) + delta;

  // Areas of the groove zones between those widths.
  const double Z1 = m58 * h14 + 4 * (alfa * r * r / 2 - (r * std::sin(alfa)) * (r * std::cos(alfa)) / 2);
  const double Z2 = (e5 - m58) * h22 + 4 * ((e5 / 2 - m58 / 2) * (h14 / 2 - h22 / 2) / 2 -
                                            seg(Rl, Rl * (1 - std::cos(alfa - kPi / 4))));
  const double Z3 = (m61 - e5) * h27 + 4 * ((m61 / 2 - e5 / 2) * (h22 / 2 - h27 / 2) / 2 +
                                            seg(r, r * (1 - std::cos(alfa - kPi / 8))));

  double w = 0;
  double Ab = 0;
  if (e_tipo(tipo_anterior, TipoCanal::Oval, prj.deslocamento_idioma)) {
    if (k == 0) k = 1.0;
    pc.fator_alargamento_canal = k;
    const double q = r0 - b0 / 2 + B / 2;
    const double disc = (2 * q) * (2 * q) - 8 * (q * q - r0 * r0);
    const double y = disc > 0 ? (2 * q - raiz(disc)) / 4 : 0;
    const double e = r0 - raiz(r0 * r0 - y * y);
    w = b0 - 2 * e;
    if (r0 > 0) Ab = A0 - 2 * seg(r0, e);
  } else if (e_tipo(tipo_anterior, TipoCanal::QuadradoAutoCentrante, prj.deslocamento_idioma)) {
    if (k == 0) k = 1.0;
    pc.fator_alargamento_canal = k;
    barra_girada(prj, p, ent, B, w, Ab);
  }

  // Groove area within the common width.
  double Ag = 0;
  if (w <= m58) {
    const double psi = arco_seno(divide(w / 2, r));
    Ag = w * (h11 + 2 * r * std::cos(psi)) + 2 * segc(r, w);
  } else if (w <= e5) {
    const double beta = arco_seno(divide(m59 / 2 - w / 2, Rl));
    const double hb = h16 - 2 * Rl * std::cos(beta);
    Ag = Z1 + (w - m58) * hb +
         4 * ((w / 2 - m58 / 2) * (h14 / 2 - hb / 2) / 2 - seg(Rl, Rl * (1 - std::cos((alfa - beta) / 2))));
  } else if (w <= m61) {
    const double gama = arco_cosseno(divide(w / 2 - m60 / 2, r));
    Ag = Z1 + Z2 + (w - e5) * 2 * r * std::sin(gama) +
         4 * ((w / 2 - e5 / 2) * (h22 / 2 - r * std::sin(gama)) / 2 + seg(r, r * (1 - std::cos((alfa - gama) / 2))));
  } else if (w <= B) {
    Ag = Z1 + Z2 + Z3 +
         4 * ((B / 2 - m61 / 2) * (h27 / 2) / 2 - (B / 2 - w / 2) * (B / 2 - w / 2) * std::tan(kPi / 4) / 2);
  }
  pc.largura_comum = w;
  pc.area_comum_barra = Ab;
  pc.area_comum_canal = Ag;

  calcula_alargamento(prj, p);
  const double b1 = pc.largura_saida;

  // The free arc at the gap: half the way from the inner edge of the zone the exit width reaches
  // to the exit edge, never more than half the spread. A width beyond the groove forms no arc.
  double f = 0;
  bool arco = true;
  const double meia_expansao = (b1 - b0) / 2;
  if (b1 <= m58) {
    f = std::min((b1 / 2) * 0.5, meia_expansao);
    const double psi = arco_seno(divide(b1 / 2 - f, r));
    pc.corda_luz = h11 + 2 * r * std::cos(psi);
  } else if (b1 <= e5) {
    f = std::min((b1 / 2 - m58 / 2) * 0.5, meia_expansao);
    const double beta = arco_seno(divide(m59 / 2 - (b1 / 2 - f), Rl));
    pc.corda_luz = h16 - 2 * Rl * std::cos(beta);
  } else if (b1 <= m61) {
    f = std::min((b1 / 2 - e5 / 2) * 0.5, meia_expansao);
    const double gama = arco_cosseno(divide((b1 / 2 - f) - m60 / 2, r));
    pc.corda_luz = 2 * r * std::sin(gama) + delta;
  } else if (b1 <= B) {
    f = std::min((b1 / 2 - m61 / 2) * 0.5, meia_expansao);
    pc.corda_luz = 2 * std::tan(kPi / 4) * (B / 2 - (b1 / 2 - f));
  } else {
    arco = false;
  }
  // A bar that does not spread keeps straight free sides: no arc, no segment, and each free side
  // is as long as its chord.
  const bool reto = (f == 0);
  if (arco) pc.raio_luz = reto ? 0 : divide(pc.corda_luz * pc.corda_luz + (2 * f) * (2 * f), 8 * f);
  grava_flecha(prj, p, f);

  const double R = pc.raio_luz;
  const double lados_livres = reto ? 2 * pc.corda_luz : 4 * R * arco_cosseno(divide(R - f, R));
  const double segmentos = reto ? 0 : 2 * seg(R, f);
  const double xe = b1 / 2 - f;  // half the width in contact with the groove
  const double d = b1 - 2 * f;
  if (d <= m58) {
    const double psi = arco_seno(divide(xe, r));
    pc.area_saida = d * (h11 + 2 * r * std::cos(psi)) + 2 * segc(r, d) + segmentos;
    pc.perimetro = 4 * r * psi + lados_livres;
  } else if (d <= e5) {
    const double beta = arco_seno(divide(m59 / 2 - xe, Rl));
    const double hb = h16 - 2 * Rl * std::cos(beta);
    pc.area_saida = Z1 + (d - m58) * hb +
                    4 * ((xe - m58 / 2) * (h14 / 2 - hb / 2) / 2 - seg(Rl, Rl * (1 - std::cos((alfa - beta) / 2)))) +
                    segmentos;
    pc.perimetro = 4 * (r * alfa + Rl * (alfa - beta)) + lados_livres;
  } else if (d <= m61) {
    const double gama = arco_cosseno(divide(xe - m60 / 2, r));
    pc.area_saida = Z1 + Z2 + (d - e5) * 2 * r * std::sin(gama) +
                    4 * ((xe - e5 / 2) * (h22 / 2 - r * std::sin(gama)) / 2 +
                         seg(r, r * (1 - std::cos((alfa - gama) / 2)))) +
                    segmentos;
    pc.perimetro = 4 * (r * alfa + Rl * (2 * alfa - kPi / 2) + r * (alfa - gama)) + lados_livres;
  } else if (d <= B - 2 * f) {
    pc.area_saida = Z1 + Z2 + Z3 +
                    4 * ((B / 2 - m61 / 2) * (h27 / 2) / 2 - (B / 2 - xe) * (B / 2 - xe) * std::tan(kPi / 4) / 2) +
                    segmentos;
    pc.perimetro = 4 * (r * alfa + Rl * (2 * alfa - kPi / 2) + r * (alfa - kPi / 4) +
                        divide(xe - m61 / 2, std::cos(kPi / 4))) +
                   lados_livres;
  }
  if (pc.area_saida > pc.area_entrada) pc.area_saida = pc.area_entrada;

  // The bar handed on: the side of the sharp square of the exit area, and the groove side.
  pc.largura_entrada_seguinte = raiz(pc.area_saida + r * r * (4 - kPi));
  pc.altura_entrada_seguinte = pc.lado;
}
