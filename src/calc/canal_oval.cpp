// Groove filling: oval grooves ("Oval" and "Oval Horizontal"). The groove is two circular arcs of
// one radius, one in each roll; the exit bar's free sides bulge out across the roll gap.
// Any failure inside ends the filling silently, keeping what was set so far.
#include <algorithm>
#include <cmath>
#include <exception>
#include <optional>
#include <string>

#include "calc/etapa_sem_resultado.h"
#include "calc/tipos_do_texto.h"
#include "calc/alargamento.h"
#include "calc/canal.h"
#include "calc/canal_oval_comum.h"
#include "calc/geometria.h"
#include "model/campos.h"
#include "model/projeto.h"
#include "platform/vbnum.h"

namespace {

struct Oval {
  int p = 0;
  double b0 = 0, h0 = 0, A0 = 0, rho0 = 0, r0 = 0, k0 = 0;
  std::string T0;
  double R = 0, H1 = 0;
};

// Where the groove arc at the gap crosses the incoming bar's outline: the height y of the crossing
// and the common width Bc there.
struct Cruzamento {
  double y = 0;
  double Bc = 0;
};

// The groove arc meets the bar's upper face (radius r, centre at height e): y from that centre.
// No crossing when the two circles do not meet. Both are centred on the centre line and the groove
// is no higher than the bar, so the groove arc then runs below the circle of the bar's upper face
// at every width: it meets the bar, if at all, beyond that face.
std::optional<Cruzamento> cruzamento_superior_ou_nada(const Oval& ov, double r, double e) {
  const double R = ov.R, H1 = ov.H1;
  Cruzamento c;
  c.y = divide(R * H1 - 2 * R * e + H1 * e - H1 * H1 / 4 - e * e - r * r, 2 * R - H1 + 2 * e);
  const double d = r * r - c.y * c.y;
  if (d < 0) return std::nullopt;
  c.Bc = 2 * raiz(d);
  return c;
}

// Ends the filling where the groove arc does not meet the bar's face of radius `r`, noting the two
// radii it held against each other.
[[noreturn]] void sem_encontro(const Oval& ov, double r, const char* falha) {
  anota_etapa_sem_resultado(ModoSemResultado::sem_encontro, {"raio do arco", ov.R}, {"raio da face", r});
  throw ErroCalculo(falha);
}

// The same where the routine ends when the circles do not meet.
Cruzamento cruzamento_superior(const Oval& ov, double r, double e) {
  const auto c = cruzamento_superior_ou_nada(ov, r, e);
  if (!c) sem_encontro(ov, r, "raiz de número negativo");
  return *c;
}

// Width of the groove at the gap at a height y from the pass axis.
double largura_no_arco(const Oval& ov, double y) {
  const double v = ov.R - ov.H1 / 2 + y;
  return 2 * raiz(ov.R * ov.R - v * v);
}

// The groove arc meets a side face of radius rho through the bar's edges: y from the pass axis.
Cruzamento cruzamento_lateral(const Oval& ov, double b0, double rho) {
  const double R = ov.R, H1 = ov.H1;
  const double K = R * H1 - H1 * H1 / 4 - b0 * rho + b0 * b0 / 4;
  const double D = 2 * rho - b0;
  const double m = 2 * R - H1;
  const double D2 = D * D;
  const double a = 1 + divide(m * m, D2);
  const double bq = m - divide(2 * K * m, D2);
  const double c = divide(K * K, D2) - R * H1 + H1 * H1 / 4;
  const double disc = bq * bq - 4 * a * c;
  if (disc < 0) sem_encontro(ov, rho, "sem interseção");
  Cruzamento r;
  r.y = divide(-bq + raiz(disc), 2 * a);
  r.Bc = largura_no_arco(ov, r.y);
  return r;
}

// The same crossing found from the two circles directly. The quadratic above divides by 2·rho − b0,
// which is 0 (or nearly) when the side faces are one circle about the bar's centre, as on a turned
// round filled to its diameter.
Cruzamento cruzamento_lateral_circulos(const Oval& ov, double b0, double rho) {
  double x, y;
  if (!cruzamento_circulos(0, ov.H1 / 2 - ov.R, ov.R, b0 / 2 - rho, 0, rho, x, y)) sem_encontro(ov, rho, "sem interseção");
  Cruzamento c;
  c.y = y;
  c.Bc = largura_no_arco(ov, y);
  return c;
}

// The groove arc meets a flank, the line through (Wd/2, 0) at the angle alfa to the vertical.
std::optional<Cruzamento> cruzamento_flanco_ou_nada(const Oval& ov, double Wd, double alfa) {
  const double R = ov.R, H1 = ov.H1;
  const double ta = std::tan(alfa);
  const double a = 1 + ta * ta;
  const double bq = (2 * R - H1) - Wd * ta;
  const double c = Wd * Wd / 4 - R * H1 + H1 * H1 / 4;
  const double disc = bq * bq - 4 * a * c;
  if (disc < 0) return std::nullopt;
  Cruzamento r;
  r.y = divide(-bq + raiz(disc), 2 * a);
  r.Bc = largura_no_arco(ov, r.y);
  return r;
}

// Common section of an incoming oval.
void secao_comum_oval(Projeto& prj, const Oval& ov) {
  PasseEmCalculo& pc = prj.passe_em_calculo;
  const double b0 = ov.b0, A0 = ov.A0;
  const bool horizontal = e_tipo(ov.T0, TipoCanal::OvalHorizontal, prj.deslocamento_idioma);
  double rho, r, k;
  if (e_tipo(ov.T0, TipoCanal::Oval, prj.deslocamento_idioma)) {
    // The bar was turned by 90 degrees: its former free sides are its upper and lower faces, its
    // former grooved faces its sides. Sc is the chord of the former free side.
    rho = ov.r0;
    pc.raio_barra_entrada = rho;
    r = ov.rho0;
    const double Sc = prj.resultados_passe[ov.p - 1][slot::geometria_canal_54];
    pc.auxiliar_canal_1 = Sc;
    k = (b0 - Sc) / 2;
  } else {
    rho = ov.rho0;
    r = ov.r0;
    k = ov.k0;
  }
  const double w = b0 - 2 * k;
  const double e = ov.h0 / 2 - r;

  // Where the groove arc passes below the upper face, it meets the bar on its sides.
  const auto topo = cruzamento_superior_ou_nada(ov, r, e);
  Cruzamento c;
  if (topo) {
    c = *topo;
    pc.largura_comum = c.Bc;
  }
  double Ab = 0;
  if (!topo || c.Bc > w) {
    c = cruzamento_lateral(ov, b0, rho);
    pc.largura_comum = c.Bc;
    if (horizontal) {
      Ab = A0;
      c.Bc = b0;
    }
  }
  const double Bc = c.Bc, y = c.y;
  if (Bc <= w)
    Ab = 2 * Bc * (y + e) + 2 * segmento_corda(r, Bc);
  else if (Bc <= b0)
    Ab = A0 - 2 * segmento_corda(rho, 2 * y);
  else
    Ab = A0;
  pc.largura_comum = Bc;
  pc.area_comum_barra = Ab;
  if (horizontal) {
    pc.area_comum_barra = A0;
    pc.largura_comum = b0;
  }
}

// Common section of an incoming round.
void secao_comum_redondo(Projeto& prj, const Oval& ov) {
  PasseEmCalculo& pc = prj.passe_em_calculo;
  const double pi = pi_();
  const double b0 = ov.b0, h0 = ov.h0, A0 = ov.A0, r0 = ov.r0, k0 = ov.k0;
  // The side angle the round filling gave the bar's flanks.
  const auto& anterior = prj.dados_passe[ov.p - 1];
  double alfa = angulo_lateral_redondo(anterior[col_passe::redondo::diametro], anterior[col_passe::redondo::altura], anterior[col_passe::redondo::angulo_lateral]);
  double rho, r, k;
  const bool girada = e_tipo(ov.T0, TipoCanal::RedondoTorce, prj.deslocamento_idioma);
  if (girada) {
    // The bar was turned by 90 degrees: its former free sides are its upper and lower faces, its
    // former grooved faces its sides.
    const double S54 = prj.resultados_passe[ov.p - 1][slot::geometria_canal_54];
    if (alfa == 0) {
      pc.auxiliar_canal_1 = S54;
      k = (b0 - S54) / 2;
    } else {
      if (h0 - 2 * k0 > 2 * r0 * std::cos(alfa)) {
        k = r0 * (1 - std::sin(alfa));
      } else {
        pc.auxiliar_canal_1 = S54;
        k = (b0 - S54) / 2;
      }
      alfa = pi / 2 - alfa;
    }
    rho = r0;
    pc.raio_barra_entrada = rho;
    r = ov.rho0;
  } else {
    rho = ov.rho0;
    r = r0;
    k = k0;
  }

  const auto topo0 = cruzamento_superior_ou_nada(ov, r, 0);
  if (!topo0 && !girada) sem_encontro(ov, r, "raiz de número negativo");
  Cruzamento c;
  if (topo0) {
    c = *topo0;
    pc.largura_comum = c.Bc;
  }
  double Ab;
  if (h0 == 2 * r && alfa == 0) {
    // Full round without flanks.
    if (!topo0) sem_encontro(ov, r, "raiz de número negativo");
    const double w = b0 - 2 * k;
    pc.auxiliar_canal_2 = 2 * r;
    c.Bc = 2 * raiz(r * r - c.y * c.y);
    if (c.Bc > b0) c.Bc = b0;
    pc.largura_comum = c.Bc;
    const double Bc = c.Bc, y = c.y;
    if (Bc <= w)
      Ab = 2 * Bc * y + 2 * segmento_corda(r, Bc);
    else if (Bc <= b0)
      Ab = A0 - 2 * segmento_corda(rho, 2 * y);
    else
      Ab = A0;
  } else {
    // A round with flanks, of full height (e = 0) or of another height.
    const bool cheio = h0 == 2 * r;
    const double e = cheio ? 0 : h0 / 2 - r;
    const double w = std::min(2 * r * std::cos(alfa), b0 - 2 * k);
    const double Wd = 2 * (r * std::cos(alfa) + (r * std::sin(alfa) + e) * std::tan(alfa));
    pc.auxiliar_canal_2 = Wd;
    const auto sup = cheio ? topo0 : cruzamento_superior_ou_nada(ov, r, e);
    if (!sup && !girada) sem_encontro(ov, r, "raiz de número negativo");
    if (sup) {
      c = *sup;
      pc.largura_comum = c.Bc;
    }
    if (!sup) {
      // A turned bar whose upper face (its former free side) the groove arc passes below: the
      // groove meets it on its sides, the former groove faces of radius rho.
      c = cruzamento_lateral_circulos(ov, b0, rho);
      pc.largura_comum = c.Bc;
    } else if (c.Bc > w) {
      const auto flanco = cruzamento_flanco_ou_nada(ov, Wd, alfa);
      if (flanco) {
        c = *flanco;
      } else if (girada) {
        // The flanks of a turned bar, carried on from its upper face, can pass above the groove
        // arc everywhere; the groove then meets the bar on its sides.
        c = cruzamento_lateral_circulos(ov, b0, rho);
      } else {
        anota_etapa_sem_resultado(ModoSemResultado::sem_encontro_flanco, {"raio do arco", ov.R},
                                  {"ângulo do flanco", alfa * 180 / pi});
        throw ErroCalculo("sem interseção");
      }
      pc.largura_comum = c.Bc;
    }
    if (c.Bc > b0) c.Bc = b0;
    pc.largura_comum = c.Bc;
    const double Bc = c.Bc, y = c.y;
    const double topo = r * std::sin(alfa) + e;
    if (Bc <= w) {
      Ab = 2 * Bc * (y + e) + 2 * segmento_corda(r, Bc);
    } else if (Bc <= b0 - 2 * k) {
      const double q = divide((Bc - w) / 2, std::tan(alfa));
      Ab = 2 * w * topo + 2 * segmento_corda(r, w) + 2 * (Bc - w) * (topo - q) + (Bc - w) * q;
    } else if (Bc <= b0) {
      Ab = A0 - 2 * segmento_corda(rho, 2 * y);
    } else {
      Ab = A0;
    }
  }
  pc.area_comum_barra = Ab;
}

// Common section of an incoming slit bar, taken as a round of diameter b0.
void secao_comum_slit(Projeto& prj, const Oval& ov) {
  PasseEmCalculo& pc = prj.passe_em_calculo;
  const double r = ov.b0 / 2;
  pc.raio_barra_entrada = r;
  Cruzamento c = cruzamento_superior(ov, r, 0);
  pc.largura_comum = c.Bc;
  pc.auxiliar_canal_2 = 2 * r;
  if (c.Bc > ov.b0) c.Bc = ov.b0;
  pc.largura_comum = c.Bc;
  pc.area_comum_barra = 2 * c.Bc * c.y + 2 * segmento_corda(r, c.Bc);
}

void preenche_oval(Projeto& prj, int p) {
  PasseEmCalculo& pc = prj.passe_em_calculo;
  const double pi = pi_();
  const auto& anterior = prj.resultados_passe[p - 1];
  const auto& col = prj.dados_passe[p];
  Oval ov;
  ov.p = p;

  pc.fator_alargamento_canal = fator_ou(col[col_passe::oval::fator_alargamento], 0);

  ov.b0 = anterior[slot::largura_entrada_seguinte];
  pc.largura_entrada = ov.b0;
  ov.A0 = anterior[slot::area_saida];
  pc.area_entrada = ov.A0;
  ov.rho0 = anterior[slot::raio_luz];
  pc.raio_barra_entrada = ov.rho0;
  ov.h0 = anterior[slot::altura_entrada_seguinte];
  ov.r0 = anterior[slot::copia_raio_fundo];
  ov.k0 = numero_inicial(prj.dados_passe[p - 1][col_passe::medida_auxiliar_barra]);
  const double s = numero_ou_zero(col[col_passe::luz]);
  pc.luz = s;
  const double B = numero_ou_zero(col[col_passe::oval::largura]);
  pc.largura_canal_teorico = B;
  const double h = numero_ou_zero(col[col_passe::oval::altura]);
  pc.altura_saida = h;

  // The groove at the gap: two arcs that close an oval B wide and h high at the design gap.
  if (h == 0 || B == 0) return;
  const double s0 = numero_ou_zero(col[col_passe::luz_de_projeto]);
  const double R = divide(B * B + h * h, 4 * h);
  pc.raio_fundo = R;
  const double Ws = raiz(4 * R * (h - s0) - (h - s0) * (h - s0));
  pc.largura_canal = Ws;
  const double H1 = s + (h - s0);
  pc.altura_saida = H1;
  const double Wt = raiz(4 * R * H1 - H1 * H1);
  pc.largura_canal_teorico = Wt;
  ov.R = R;
  ov.H1 = H1;

  if (H1 > ov.h0) {
    anota_altura_do_canal(H1, ov.h0);
    return;
  }

  // The incoming bar by the groove type of the previous pass.
  ov.T0 = prj.dados_equip[p - 1][col_equip::tipo_canal];
  const std::string& T0 = ov.T0;
  const TiposDoTexto tipos_T0(T0, prj.deslocamento_idioma);
  auto fator_padrao = [&pc] {
    if (pc.fator_alargamento_canal == 0) pc.fator_alargamento_canal = 1.0;
  };
  if (tipos_T0.e({TipoCanal::DiamanteTorce, TipoCanal::DiamanteHorizontal})) {
    fator_padrao();
  } else if (tipos_T0.e({TipoCanal::Oval, TipoCanal::OvalHorizontal})) {
    fator_padrao();
    secao_comum_oval(prj, ov);
  } else if (tipos_T0.e(TipoCanal::Quadrado)) {
    fator_padrao();
    pc.largura_comum = ov.b0;
    pc.area_comum_barra = ov.A0;
  } else if (tipos_T0.e({TipoCanal::Redondo, TipoCanal::RedondoTorce})) {
    fator_padrao();
    secao_comum_redondo(prj, ov);
  } else if (tipos_T0.e(TipoCanal::Slit)) {
    fator_padrao();
    secao_comum_slit(prj, ov);
  } else if (tipos_T0.e(TipoCanal::OvalSueco)) {
    // A Swedish oval enters turned.
    fator_padrao();
    pc.largura_entrada = ov.h0;
    ov.h0 = ov.b0;
    pc.largura_comum = pc.largura_entrada;
    pc.area_comum_barra = ov.A0;
  } else if (tipos_T0.e({TipoCanal::CaixaHV, TipoCanal::CaixaH, TipoCanal::PasseCanteador}) ||
             tipos_T0.e({TipoCanal::MesaLisaHV, TipoCanal::MesaLisaH, TipoCanal::Retangulo,
                               TipoCanal::RetanguloHorizontal})) {
    fator_padrao();
    pc.largura_comum = ov.b0;
    pc.area_comum_barra = ov.A0;
  } else if (tipos_T0.e({TipoCanal::OvalCaixaHV, TipoCanal::OvalRaioDuplo})) {
    fator_padrao();
  }

  // Groove area within the common width.
  const double Bc = pc.largura_comum;
  double Ag = 0;
  if (Bc != 0) {
    const double fg = R - raiz(R * R - (Bc / 2) * (Bc / 2));
    Ag = 2 * Bc * (H1 / 2 - fg) + 2 * segmento_flecha(R, fg);
  }
  pc.area_comum_canal = Ag;

  calcula_alargamento(prj, p);
  const double b1 = pc.largura_saida;

  if (b1 <= Wt) {
    // Free side surface: an arc centred on the pass axis through the bar's edge, tangent to both
    // groove arcs; held by the common width, or by the roll surfaces, when it reaches them.
    double rho = divide((H1 * H1 + b1 * b1) / 4 - R * H1, b1 - 2 * R);
    double teta = arco_seno(divide(b1 / 2 - rho, R - rho));
    double fi = teta;
    double f = rho * (1 - std::sin(teta));
    if (f > (b1 - Bc) / 2) {
      f = (b1 - Bc) / 2;
      const double y2 = H1 / 2 - R + raiz(R * R - (Bc / 2) * (Bc / 2));
      rho = divide(y2 * y2 + f * f, 2 * f);
      teta = arco_cosseno(divide(y2, rho));
      fi = arco_seno(divide(Bc / 2, R));
    }
    if (b1 - 2 * f > Ws) {
      f = (b1 - Ws) / 2;
      rho = divide(s * s + (2 * f) * (2 * f), 8 * f);
      fi = arco_seno(divide(Ws / 2, R));
      teta = arco_cosseno(divide(s / 2, rho));
    }
    pc.raio_luz = rho;
    escreve_numero(prj.dados_passe[p][col_passe::medida_auxiliar_barra], f);
    // The chord of the free side, which the passes receiving this bar read from slot 54.
    pc.corda_luz = 2 * std::sqrt(std::max(0.0, rho * rho - (rho - f) * (rho - f)));

    // Exit section: the two free side segments, the two groove segments in contact and the body.
    const double c = 2 * R * std::sin(fi);
    double A1 = 2 * segmento_flecha(rho, f) + 2 * segmento_corda(R, c) +
                2 * c * (H1 / 2 - R + raiz(R * R - (R * std::sin(fi)) * (R * std::sin(fi))));
    const double P = 4 * fi * R + 4 * (pi / 2 - teta) * rho;
    if (A1 > pc.area_entrada) A1 = pc.area_entrada;
    pc.area_saida = A1;
    pc.perimetro = P;
  } else {
    // An exit width beyond the theoretical groove width (the spread left an earlier value): no
    // free side is defined; the exit area and perimeter are left to the pass's stored values.
    prj.dados_passe[p][col_passe::medida_auxiliar_barra] = texto_do_numero(0);
  }

  // The bar for the next pass: a horizontal oval goes on as it lies, the other is turned.
  entrega_barra(pc, b1, H1, !e_tipo(prj.dados_equip[p][col_equip::tipo_canal], TipoCanal::OvalHorizontal, prj.deslocamento_idioma));
}

}  // namespace

void calcula_canal_oval(Projeto& prj, int p) {
  try {
    preenche_oval(prj, p);
  } catch (const std::exception&) {
    // A failure ends the filling; the pass goes on with the values as they stand.
  }
}
