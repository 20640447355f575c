// Groove filling: flat rolls and rectangles ("Mesa Lisa HV", "Mesa Lisa H", "Retângulo",
// "Retângulo Horizontal"). The bar is pressed between two plain barrels set at the gap; its top and
// bottom flatten over the width in contact and its two free sides bulge outwards.
//
// Any run-time failure ends the routine silently, keeping what it set so far; the pass
// calculation then goes on with its fall-backs.
#include <cmath>
#include <exception>
#include <string>

#include "calc/etapa_sem_resultado.h"
#include "calc/tipos_do_texto.h"
#include "calc/alargamento.h"
#include "calc/canal.h"
#include "calc/canal_comum.h"
#include "calc/geometria.h"
#include "calc/numeros.h"
#include "model/campos.h"
#include "model/tipo_canal.h"
#include "model/projeto.h"

namespace {

// The incoming bar as the routine reads it from the pass before.
struct BarraEntrada {
  double b0 = 0;  // width
  double H0 = 0;  // height
  double f0 = 0;  // sagitta of its free arcs
  double R0 = 0;  // radius of its free arcs
  double r0 = 0;  // bottom radius of the previous groove
  double A0 = 0;  // area
};

struct SecaoComum {
  double w = 0;   // common width
  double Ab = 0;  // bar area within it
};

// An oval arriving from an oval pass.
SecaoComum oval(Projeto& prj, int p, bool torce, const BarraEntrada& e, double g) {
  PasseEmCalculo& pc = prj.passe_em_calculo;
  double rho_s, rho_t, q;
  if (torce) {  // turned by 90 degrees on exit
    rho_s = e.r0;
    rho_t = e.R0;
    pc.raio_barra_entrada = e.r0;
    q = e.H0 - 2 * e.f0;
  } else {
    rho_s = e.R0;
    rho_t = e.r0;
    q = prj.resultados_passe[p - 1][slot::geometria_canal_54];
  }
  SecaoComum s;
  if (g < q) {  // the rolls meet the side arcs
    s.w = e.b0 - 2 * rho_s + 2 * raiz(rho_s * rho_s - (g / 2) * (g / 2));
    s.Ab = e.A0 - 2 * segc(rho_s, g);
  } else {  // the rolls meet the top and bottom arcs
    const double d = rho_t - (e.H0 - g) / 2;
    s.w = 2 * raiz(rho_t * rho_t - d * d);
    s.Ab = s.w * g + 2 * segc(rho_t, s.w);
  }
  return s;
}

// A square lying on a face, two corners rounded with r0 and two with R0.
SecaoComum quadrado(const BarraEntrada& e, double g) {
  const double d = (e.H0 - g) / 2;  // depth pressed into each face
  double recuo[2], fora[2];
  const double raios[2] = {e.r0, e.R0};
  for (int i = 0; i < 2; ++i) {
    const double rho = raios[i];
    const double beta = arco_seno(divide(rho - d, rho));
    if (e.H0 - 2 * rho < g) {  // the rolls meet the corner arcs
      const double ins = rho - raiz(rho * rho - (rho - d) * (rho - d));
      recuo[i] = ins;
      fora[i] = (e.H0 - 2 * rho) * ins + 2 * (rho * rho * beta / 2 - (rho - d) * (rho - ins) / 2);
    } else {
      recuo[i] = 0;
      fora[i] = 0;
    }
  }
  return {e.b0 - recuo[0] - recuo[1], e.A0 - fora[0] - fora[1]};
}

// A round of diameter H0.
SecaoComum redondo(const BarraEntrada& e, double g) {
  SecaoComum s;
  s.w = 2 * raiz((e.H0 / 2) * (e.H0 / 2) - (g / 2) * (g / 2));
  if (s.w > e.b0) s.w = e.b0;
  const double alfa = arco_seno(divide(g, e.H0));
  s.Ab = (e.H0 * e.H0 / 2) * alfa + g * s.w / 2;
  return s;
}

// A flat bar handed on turned: its free arcs are now on top and bottom.
SecaoComum plano_virado(const BarraEntrada& e, double g) {
  if (g <= e.H0 - 2 * e.f0) return {e.b0, e.A0};  // the rolls reach below the arcs
  const double d = (e.H0 - g) / 2;
  SecaoComum s;
  s.w = 2 * raiz(e.R0 * e.R0 - (e.R0 - d) * (e.R0 - d));
  s.Ab = g * s.w + 2 * segc(e.R0, s.w);
  return s;
}

// A flat bar handed on as it left the rolls: its free arcs are its sides.
SecaoComum plano(const BarraEntrada& e, double g) {
  if (e.f0 == 0) return {e.b0, e.A0};  // straight sides: no arc to cut
  const double ins = e.R0 - raiz(e.R0 * e.R0 - (g / 2) * (g / 2));
  return {e.b0 - 2 * ins, e.A0 - 2 * segc(e.R0, g)};
}

// A bar from an edging pass: at each end the edging groove's section laid on its side.
SecaoComum barra_canteador(const Projeto& prj, int p, const BarraEntrada& e, double g) {
  const auto& col = prj.dados_passe[p - 1];
  const double gc = numero_estrito(col[col_passe::luz]);
  const double gdc = numero_estrito(col[col_passe::luz_de_projeto]);
  const double wb = numero_estrito(col[col_passe::canteador::largura_fundo]);
  double tb = numero_estrito(col[col_passe::canteador::angulo_lateral_fundo]) * kPi / 180;  // flank angle near the bottom
  double tg = numero_estrito(col[col_passe::canteador::angulo_lateral_luz]) * kPi / 180;  // flank angle near the gap
  if (tg == 0) tg = tb;
  if (tb == 0) tb = tg;

  const double b0 = e.b0, H0 = e.H0, A0 = e.A0, r0 = e.r0, R0 = e.R0;
  const double D = (b0 - gdc) / 2;
  const double t1 = r0 * (1 - std::sin(tb)) * std::tan(tb);
  const double t2 = r0 * std::cos(tb) - t1;
  const double L1 = wb - 2 * t2;
  const double L2 = wb + 2 * t1;
  const double L3 = wb + 2 * std::tan(tb) * (D / 2);
  const double Wt = L3 + 2 * std::tan(tg) * (D / 2);
  const double Wg = Wt + 2 * (gc / 2) * std::tan(tg);
  const double Hb = H0 - 2 * e.f0;
  const double X1 = b0 - 2 * r0 * (1 - std::sin(tb));

  auto cheio = [&]() -> SecaoComum { return {b0, A0}; };
  auto arco = [&]() -> SecaoComum {
    const double a = (g - L1) / 2;
    const double i = r0 - raiz(r0 * r0 - a * a);
    const double w = b0 - 2 * i;
    return {w, A0 - L1 * (b0 - w) - 2 * area_segmento_circular(r0, i, 0.0)};
  };
  auto flanco_inferior = [&]() -> SecaoComum {
    const double a = (g - L2) / 2;
    const double w = X1 - 2 * divide(a, std::tan(tb));
    return {w, A0 - L1 * (b0 - w) - 2 * segc(r0, L2 - L1) - 2 * divide((L2 - L1) * a, std::tan(tb)) -
                   2 * divide(a * a, std::tan(tb))};
  };
  auto flanco_superior = [&]() -> SecaoComum {
    const double a2 = (L3 - L2) / 2;
    const double X2 = X1 - 2 * divide(a2, std::tan(tb));
    const double a = (g - L3) / 2;
    const double w = X2 - 2 * divide(a, std::tan(tg));
    return {w, A0 - L1 * (b0 - w) - 2 * segc(r0, L2 - L1) - (L2 - L1) * (X1 - w) -
                   2 * divide(a2 * a2, std::tan(tb)) - (L3 - L2) * (X2 - w) - 2 * divide(a * a, std::tan(tg))};
  };
  auto bojo = [&]() -> SecaoComum {
    const double d = (H0 - g) / 2;
    const double w = 2 * raiz(R0 * R0 - (R0 - d) * (R0 - d));
    return {w, w * g + 2 * segc(R0, w)};
  };

  if (H0 <= L1) return cheio();
  if (H0 <= L2) {
    if (Hb <= L1) return g <= Hb ? cheio() : bojo();
    if (g <= L1) return cheio();
    return g <= Hb ? arco() : bojo();
  }
  if (H0 <= L3) {
    if (g <= L1) return cheio();
    if (Hb <= L2) return g <= Hb ? arco() : bojo();
    if (g <= L2) return arco();
    return g <= Hb ? flanco_inferior() : bojo();
  }
  if (H0 <= Wg) {
    if (g <= L1) return cheio();
    if (g <= L2) return arco();
    if (Hb <= L3) return g <= Hb ? flanco_inferior() : bojo();
    if (g <= L3) return flanco_inferior();
    return g <= Hb ? flanco_superior() : bojo();
  }
  return bojo();
}

void mesa_lisa(Projeto& prj, int p) {
  PasseEmCalculo& pc = prj.passe_em_calculo;
  const auto& res_ant = prj.resultados_passe[p - 1];
  const auto& col = prj.dados_passe[p];

  // Plain barrels have no groove width: none is kept from the groove of an earlier pass.
  pc.largura_canal = 0;

  // The spread factor: for flat rolls column p2 holds it.
  pc.fator_alargamento_canal = fator_alargamento(col[col_passe::mesa_lisa::fator_alargamento]);

  BarraEntrada e;
  e.b0 = pc.largura_entrada = res_ant[slot::largura_entrada_seguinte];
  e.H0 = res_ant[slot::altura_entrada_seguinte];
  e.f0 = numero_estrito(prj.dados_passe[p - 1][col_passe::medida_auxiliar_barra]);
  e.R0 = pc.raio_barra_entrada = res_ant[slot::raio_luz];
  e.r0 = res_ant[slot::copia_raio_fundo];
  e.A0 = pc.area_entrada = res_ant[slot::area_saida];

  const double g = numero_estrito(col[col_passe::luz]);
  pc.luz = g;
  pc.altura_saida = g;
  // Rolls no closer than the bar is high do not reduce it.
  if (g != 0 && g >= e.H0) anota_altura_do_canal(g, e.H0);
  if (g == 0 || g > e.H0) return;  // the rolls do not touch the bar

  // Common width and bar area by the shape of the incoming bar.
  const Celula& tipo_ant = prj.dados_equip[p - 1][col_equip::tipo_canal];
  auto fator_padrao = [&] {
    if (pc.fator_alargamento_canal == 0) pc.fator_alargamento_canal = 1.0;
  };
  auto comum = [&](const SecaoComum& s) {
    pc.largura_comum = s.w;
    pc.area_comum_barra = s.Ab;
  };
  if (e_tipo(tipo_ant, {TipoCanal::DiamanteTorce, TipoCanal::DiamanteHorizontal}, prj.deslocamento_idioma)) {
    fator_padrao();
  } else if (e_tipo(tipo_ant, {TipoCanal::Oval, TipoCanal::OvalHorizontal}, prj.deslocamento_idioma)) {
    fator_padrao();
    comum(oval(prj, p, e_tipo(tipo_ant, TipoCanal::Oval, prj.deslocamento_idioma), e, g));
  } else if (e_tipo(tipo_ant, TipoCanal::Quadrado, prj.deslocamento_idioma)) {
    fator_padrao();
    comum(quadrado(e, g));
  } else if (e_tipo(tipo_ant, TipoCanal::Redondo,
                    prj.deslocamento_idioma) || e_tipo(tipo_ant, {TipoCanal::Slit, TipoCanal::RedondoTorce},
                    prj.deslocamento_idioma)) {
    fator_padrao();
    comum(redondo(e, g));
  } else if (e_tipo(tipo_ant, {TipoCanal::OvalSueco, TipoCanal::CaixaHV, TipoCanal::CaixaH}, prj.deslocamento_idioma)) {
    fator_padrao();
    comum({e.b0, e.A0});
  } else if (e_tipo(tipo_ant, TipoCanal::PasseCanteador, prj.deslocamento_idioma)) {
    fator_padrao();
    comum(barra_canteador(prj, p, e, g));
  } else if (e_tipo(tipo_ant, {TipoCanal::MesaLisaHV, TipoCanal::Retangulo}, prj.deslocamento_idioma)) {
    fator_padrao();
    comum(plano_virado(e, g));
  } else if (e_tipo(tipo_ant, {TipoCanal::MesaLisaH, TipoCanal::RetanguloHorizontal}, prj.deslocamento_idioma)) {
    fator_padrao();
    comum(plano(e, g));
  } else if (e_tipo(tipo_ant, {TipoCanal::OvalCaixaHV, TipoCanal::OvalRaioDuplo}, prj.deslocamento_idioma)) {
    fator_padrao();
  }
  pc.area_comum_canal = g * pc.largura_comum;

  // Spread: nothing bounds it between flat rolls but the spread factor.
  calcula_alargamento(prj, p);
  const double b1 = pc.largura_saida;

  // Bulge of the free sides by the band of the relative height reduction.
  const double x = divide(e.H0 - g, e.H0);
  const double f = limita_acrescimo_por_faixa(pc, x);
  prj.dados_passe[p][col_passe::medida_auxiliar_barra] = texto_do_numero(f);

  if (f == 0) {
    // No free spread: the sides stay straight.
    pc.raio_luz = 0;
    pc.area_saida = g * b1;
    if (pc.area_saida > e.A0) pc.area_saida = e.A0;
    pc.perimetro = 2 * b1 + 2 * g;
  } else {
    const double R = divide(g * g + (2 * f) * (2 * f), 8 * f);
    pc.raio_luz = R;
    pc.area_saida = g * (b1 - 2 * f) + 2 * segc(R, g);
    if (pc.area_saida > e.A0) pc.area_saida = e.A0;
    pc.perimetro = 2 * (b1 - 2 * f) + 2 * R * arco_seno(divide(g, R));
  }

  // The bar handed on: turned by the "HV" types.
  if (e_tipo(prj.dados_equip[p][col_equip::tipo_canal], {TipoCanal::MesaLisaHV, TipoCanal::Retangulo}, prj.deslocamento_idioma)) {
    pc.largura_entrada_seguinte = g;
    pc.altura_entrada_seguinte = b1;
  } else {
    pc.largura_entrada_seguinte = b1;
    pc.altura_entrada_seguinte = g;
  }
}

}  // namespace

void calcula_canal_mesa_lisa(Projeto& prj, int p) {
  try {
    mesa_lisa(prj, p);
  } catch (const std::exception&) {
    // A failure ends the routine; what it set stays.
  }
}
