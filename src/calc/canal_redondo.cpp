// Groove filling: round grooves ("Redondo" and "Redondo Torce na Saída"). The groove is an arc of
// the groove diameter in each roll, with straight flanks at a side angle when one is given (or when
// the groove has a height of its own); the exit bar's free sides bulge out across the roll gap.
// Any failure inside ends the filling silently, keeping what was set so far.
#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "calc/etapa_sem_resultado.h"
#include "calc/tipos_do_texto.h"
#include "calc/alargamento.h"
#include "calc/canal.h"
#include "calc/canal_oval_comum.h"
#include "calc/geometria.h"
#include "model/campos.h"
#include "model/projeto.h"

namespace {

void preenche_redondo(Projeto& prj, int p) {
  PasseEmCalculo& pc = prj.passe_em_calculo;
  const double pi = pi_();
  const auto& anterior = prj.resultados_passe[p - 1];
  auto& col = prj.dados_passe[p];

  pc.fator_alargamento_canal = fator_ou(col[col_passe::redondo::fator_alargamento], 0);

  const double b0 = anterior[slot::largura_entrada_seguinte];
  pc.largura_entrada = b0;
  const double A0 = anterior[slot::area_saida];
  pc.area_entrada = A0;
  const double rho0 = anterior[slot::raio_luz];
  pc.raio_barra_entrada = rho0;
  const double h0 = anterior[slot::altura_entrada_seguinte];
  const double r0 = anterior[slot::copia_raio_fundo];
  const double k0 = numero_inicial(prj.dados_passe[p - 1][col_passe::medida_auxiliar_barra]);
  const double s = numero_ou_zero(col[col_passe::luz]);
  pc.luz = s;
  const Celula& texto_D = col[col_passe::redondo::diametro];
  const double D = numero_ou_zero(texto_D);
  pc.diametro_redondo = D;
  Celula texto_h = col[col_passe::redondo::altura];
  double h = numero_ou_zero(texto_h);
  pc.altura_saida = h;

  double alfa = angulo_lateral_redondo(texto_D, texto_h, col[col_passe::redondo::angulo_lateral]);
  if (D == 0) return;

  // A height written equal to the diameter is no height of its own: the column is cleared, and
  // the side angle above took no 30 degree default for it, so the first calculation already gives
  // what every later one gives.
  const bool h_escrita_como_D = texto_h == texto_D;
  if (h_escrita_como_D) col[col_passe::redondo::altura] = "0";
  const double s0 = numero_ou_zero(col[col_passe::luz_de_projeto]);
  const double V = s - s0;
  if (h == 0) {
    h = D;
    texto_h = texto_D;
  }
  const double t = (h - s0) / 2;
  const double R = D / 2;
  pc.raio_fundo = R;
  // Column 4 as it stands now: non-zero for a groove with a height of its own.
  const bool altura_propria = !h_escrita_como_D && numero_ou_zero(col[col_passe::redondo::altura]) != 0;

  // The groove at the gap.
  double Wk, Ws, Wt;
  const double H1 = s + 2 * t;
  // Height of the centre of the upper roll's groove arc above the pass axis; for a groove whose
  // height is its diameter it is half the opening of the gap beyond the design gap.
  const double yc = H1 / 2 - R;
  if (texto_h == texto_D && alfa == 0) {
    Ws = 2 * raiz(R * R - (s0 / 2) * (s0 / 2));
    Wk = Ws;
    Wt = D;
  } else if (texto_h == texto_D) {
    Wk = 2 * R * std::cos(alfa);
    Ws = Wk + 2 * std::tan(alfa) * (R * std::sin(alfa) - s0 / 2);
    Wt = Ws + s * std::tan(alfa);
  } else {
    Wk = 2 * R * std::cos(alfa);
    Ws = Wk + 2 * std::tan(alfa) * (R * std::sin(alfa) + h / 2 - R - s0 / 2);
    Wt = Ws + s * std::tan(alfa);
  }
  pc.angulo_flanco_canal = alfa;
  pc.corda_fundo = Wk;
  pc.largura_canal = Ws;
  pc.altura_saida = H1;
  pc.largura_canal_teorico = Wt;

  if (H1 > h0) {
    anota_altura_do_canal(H1, h0);
    return;
  }

  // The incoming bar by the groove type of the previous pass.
  const Celula& T0 = prj.dados_equip[p - 1][col_equip::tipo_canal];
  const TiposDoTexto tipos_T0(T0, prj.deslocamento_idioma);
  auto fator_padrao = [&pc](double valor) {
    if (pc.fator_alargamento_canal == 0) pc.fator_alargamento_canal = valor;
  };
  auto barra_inteira = [&] {
    pc.largura_comum = b0;
    pc.area_comum_barra = A0;
  };
  if (tipos_T0.e(TipoCanal::DiamanteHorizontal)) {
    fator_padrao(1.0);
  } else if (tipos_T0.e(TipoCanal::DiamanteTorce)) {
    // A diamond turned by 90 degrees: its former gap corners at top and bottom, its former
    // groove-bottom corners at the sides. The groove is taken as the square at 45 degrees
    // through its theoretical width.
    fator_padrao(1.0);
    pc.raio_barra_entrada = r0;
    const double beta = std::atan(divide(numero_ou_zero(prj.dados_passe[p - 1][col_passe::diamante::diagonal_maior]), numero_ou_zero(prj.dados_passe[p - 1][col_passe::diamante::diagonal_menor])));
    const double ct = 2 * raiz(rho0 * rho0 - (rho0 - k0) * (rho0 - k0));
    const double ks = r0 * (1 - std::sin(beta));
    pc.auxiliar_canal_1 = 2 * r0 * std::cos(beta);
    const double gama = pi / 2 - beta;
    const double Wd = ct + (h0 - 2 * k0) * std::tan(gama);
    pc.auxiliar_canal_2 = Wd;
    alfa = pi / 4;
    pc.angulo_flanco_canal = alfa;
    const double q = divide(std::tan(gama), std::tan(alfa));
    const double Bc = divide(2 * (Wd / 2 - (Wt / 2) * q), 1 - q);
    pc.largura_comum = Bc;
    pc.area_comum_barra = area_barra_losango(Bc, b0, h0, A0, rho0, ct, k0, r0, ks, Wd, std::tan(gama));
  } else if (tipos_T0.e(TipoCanal::Oval)) {
    // An oval standing on its long axis; the groove arc is taken at the position of a round
    // whose height equals its diameter.
    fator_padrao(0.85);
    const double a = b0 / 2 - r0;
    const double e = V / 2;
    const double L = r0 * r0 - R * R - a * a - e * e;
    const double K2 = -(a * a + e * e);
    const double K1 = -2 * a * L;
    const double K0 = 4 * e * e * R * R - L * L;
    double delta = K1 * K1 - 4 * K2 * K0;
    if (-1 < delta && delta < 0) delta = 0;
    double Bc = 0, u = 0;
    if (delta >= 0) {
      Bc = V >= 0 ? divide(-K1 + raiz(delta), 2 * K2) : divide(-K1 - raiz(delta), 2 * K2);
      u = (b0 - Bc) / 2;
      pc.largura_comum = Bc;
    }
    if (delta < 0 || Bc > Wk) {
      // The oval meets the flank, not the arc.
      const double m = r0 - b0 / 2 + Wt / 2;
      const double ta = std::tan(alfa);
      const double qa = 1 + ta * ta;
      const double disc = (2 * m * ta) * (2 * m * ta) - 4 * qa * (m * m - r0 * r0);
      if (disc < 0) return;
      const double y = divide(2 * m * ta - raiz(disc), 2 * qa);
      u = r0 - raiz(r0 * r0 - y * y);
      Bc = b0 - 2 * u;
      pc.largura_comum = Bc;
    }
    pc.area_comum_barra = A0 - 2 * segmento_flecha(r0, u);
  } else if (tipos_T0.e(TipoCanal::Quadrado) || tipos_T0.e(TipoCanal::Redondo)) {
    fator_padrao(1.0);
  } else if (tipos_T0.e(TipoCanal::OvalSueco) || tipos_T0.e(TipoCanal::CaixaHV)) {
    fator_padrao(1.0);
    barra_inteira();
  } else if (tipos_T0.e(TipoCanal::CaixaH)) {
    fator_padrao(1.0);
  } else if (tipos_T0.e(TipoCanal::PasseCanteador)) {
    fator_padrao(1.0);
    barra_inteira();
  } else if (tipos_T0.e({TipoCanal::MesaLisaH, TipoCanal::RetanguloHorizontal})) {
    fator_padrao(1.0);
  } else if (tipos_T0.e({TipoCanal::MesaLisaHV, TipoCanal::Retangulo}) || tipos_T0.e(TipoCanal::OvalCaixaHV)) {
    fator_padrao(1.0);
    barra_inteira();
  } else if (tipos_T0.e(TipoCanal::OvalRaioDuplo)) {
    fator_padrao(1.0);
  }

  // Groove area within the common width: the arcs, and beyond the arcs' chord the flanks. The
  // flanked groove is measured with its arcs where the gap puts them, whether its height is its
  // own or its diameter, so that the area follows the gap and runs on from the arcs' formula.
  const double Bc = pc.largura_comum;
  double Ag;
  if (!altura_propria && (alfa == 0 || Bc <= Wk)) {
    Ag = Bc * raiz(R * R - (Bc / 2) * (Bc / 2)) + 2 * R * R * arco_seno(divide(Bc, 2 * R)) + Bc * V;
  } else if (Bc <= Wk) {
    Ag = 2 * (raiz(R * R - (Bc / 2) * (Bc / 2)) + yc) * Bc + 2 * segmento_corda(R, Bc);
  } else {
    const double topo = R * std::sin(alfa) + yc;
    Ag = 2 * topo * Wk + 2 * segmento_corda(R, Wk) + (Bc - Wk) * divide(Wt - Bc, std::tan(alfa)) +
         (Bc - Wk) * (topo - divide(Wt - Bc, 2 * std::tan(alfa)));
  }
  pc.area_comum_canal = Ag;

  calcula_alargamento(prj, p);
  const double b1 = pc.largura_saida;

  // The free side: its bulge f beyond the edge of contact and its chord Hf there.
  double f = 0, Hf = 0;
  if (b1 <= Wk) {
    f = (b1 - Bc) / 2;
    Hf = altura_propria ? 2 * (R * std::cos(arco_seno(divide(Bc, 2 * R))) + yc)
                        : 2 * raiz(R * R - (Bc / 2) * (Bc / 2)) + V;
    pc.corda_luz = Hf;
  } else if (b1 <= Ws) {
    bool no_flanco = true;
    if (!altura_propria) {
      f = (b1 - Bc) / 2;
      const double xe = b1 / 2 - f;
      if (V < 0) {
        const double fi = arco_cosseno(divide(xe, R));
        const double g = divide(V, 2 * std::tan(fi));
        const double n = raiz((V / 2) * (V / 2) + g * g);
        Hf = 2 * raiz((R - n) * (R - n) - (xe + g) * (xe + g));
      } else {
        Hf = 2 * raiz(R * R - xe * xe) + V;
      }
      pc.corda_luz = Hf;
      pc.raio_luz = divide(Hf * Hf + (2 * f) * (2 * f), 8 * f);
      no_flanco = xe > Wk;
    }
    if (no_flanco) {
      relacao_raio_angulo(pc, Wt, b1, alfa, f);
      const double rho = pc.raio_luz;
      Hf = 2 * raiz(rho * rho - (rho - f) * (rho - f));
      pc.corda_luz = Hf;
      if (b1 - 2 * f < Wk) {
        f = std::min(f, (b1 - Bc) / 2);
        Hf = 2 * (R * std::cos(arco_seno(divide(b1 / 2 - f, R))) + yc);
        pc.corda_luz = Hf;
      }
      if (f > (b1 - Bc) / 2) {
        f = (b1 - Bc) / 2;
        Hf = divide(Wt - Bc, std::tan(alfa));
        pc.corda_luz = Hf;
      }
    }
  } else if (b1 <= Wt) {
    f = (b1 - Ws) / 2;
    Hf = s;
    pc.corda_luz = Hf;
  } else {
    // An exit width beyond the theoretical groove width (the spread left an earlier value): no
    // free side is defined and the exit section is left to the pass's stored values.
    prj.dados_passe[p][col_passe::medida_auxiliar_barra] = texto_do_numero(0);
    return;
  }

  // Exit section.
  const double rho = divide(Hf * Hf + (2 * f) * (2 * f), 8 * f);
  pc.raio_luz = rho;
  escreve_numero(prj.dados_passe[p][col_passe::medida_auxiliar_barra], f);
  const double c = b1 - 2 * f;
  auto arco_livre = [&] { return 4 * rho * arco_cosseno(divide(rho - f, rho)); };
  bool calculada = true;
  double A1 = 0, P = 0;
  if (c <= Wk) {
    A1 = c * Hf + 2 * segmento_corda(R, c) + 2 * segmento_flecha(rho, f);
    P = 4 * R * arco_seno(divide(c, 2 * R)) + arco_livre();
  } else if (c <= Ws) {
    const double yt = R * std::sin(alfa) + yc;
    const double ye = divide(Wt / 2 - b1 / 2 + f, std::tan(alfa));
    A1 = 2 * Wk * yt + 2 * segmento_corda(R, Wk) + (c - Wk) * 2 * ye + (c - Wk) * (yt - ye) + 2 * segmento_flecha(rho, f);
    const double dy = R * std::sin(alfa) + yc - ye;
    const double dx = b1 / 2 - Wk / 2 - f;
    P = 4 * R * arco_seno(divide(Wk, 2 * R)) + arco_livre() + 4 * std::sqrt(dy * dy + dx * dx);
  } else if (c <= Wt - 2 * f) {
    const double yt = R * std::sin(alfa) + yc;
    A1 = 2 * Wk * yt + 2 * segmento_corda(R, Wk) + (Ws - Wk) * s + (Ws - Wk) * (yt - s / 2) + 2 * segmento_flecha(rho, f);
    P = 4 * R * arco_seno(divide(Wk, 2 * R)) + arco_livre() + 4 * divide((Ws - Wk) / 2, std::sin(alfa));
  } else {
    calculada = false;
  }
  if (calculada) {
    if (A1 > A0) A1 = A0;
    pc.area_saida = A1;
    pc.perimetro = P;
  }

  // The bar for the next pass: turned after "Redondo Torce na Saída".
  entrega_barra(pc, b1, H1, e_tipo(prj.dados_equip[p][col_equip::tipo_canal], TipoCanal::RedondoTorce, prj.deslocamento_idioma));
}

}  // namespace

void calcula_canal_redondo(Projeto& prj, int p) {
  try {
    preenche_redondo(prj, p);
  } catch (const std::exception&) {
    // A failure ends the filling; the pass goes on with the values as they stand.
  }
}
