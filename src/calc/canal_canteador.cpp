// Groove filling: edging pass ("Passe Canteador"). The bar stands on its edge: its former width is
// pressed between the bottoms of two deep grooves while its thickness spreads between the flanks.
// The exit bar fills the pass up to a contact width and bulges freely beyond it; it is handed on
// turned by 90 degrees.
//
// The routine has no failure handling of its own: a run-time failure ends the pass calculation,
// which marks the pass not calculated.
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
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

// The edging groove at the actual gap, with the areas of its width bands.
struct Canal {
  double g = 0;    // gap
  double d = 0;    // depth of the groove in one roll
  double h = 0;    // height of the pass
  double wb = 0;   // bottom width between the flank lines
  double r = 0;    // bottom corner radius
  double af = 0;   // flank angle near the bottom
  double al = 0;   // flank angle near the gap
  double Wm = 0;   // width at half the depth
  double W = 0;    // width at the roll surface
  double Wf = 0;   // flat part of the bottom
  double Wt = 0;   // between the points where the corner radii meet the flanks
  double B = 0;    // theoretical width at the centre plane
  double k = 0;    // height of a corner radius above the bottom
  double Z0 = 0, Z1 = 0, Z2 = 0, Z3 = 0;
};

// Horizontal distance, beyond the centre of a bottom corner radius, at which a face arc of radius
// rho pressed by v meets that corner radius; delta is the distance between their centre lines.
// Empty when the two circles do not meet.
std::optional<double> encontro_arco_raio(double rho, double delta, double v, double r) {
  const double e = std::fabs(rho - v - r);
  const double K = rho * rho - delta * delta - r * r - e * e;
  const double a2 = 4 * delta * delta + 4 * e * e;
  const double a1 = -4 * K * delta;
  const double a0 = K * K - 4 * e * e * r * r;
  const double D = a1 * a1 - 4 * a2 * a0;
  if (D < 0) return std::nullopt;
  double x1 = divide(-a1 + std::sqrt(D), 2 * a2);
  double x2 = divide(-a1 - std::sqrt(D), 2 * a2);
  if (x1 < 0) x1 = x2;
  if (x2 < 0) x2 = x1;
  if (x1 < 0) return std::nullopt;
  return x1 <= x2 ? x1 : x2;
}

// Whether the bottom corner radius (radius r, its centre delta from the centre line) lies wholly
// inside the circle of a face arc of radius rho pressed by v into the groove bottom.
bool dentro_do_arco(double rho, double delta, double v, double r) {
  const double e = rho - v - r;  // the centres' distance across the centre line
  return std::hypot(delta, e) + r < rho;
}

// Distance from the centre line at which a face arc of radius rho, its apex at H/2, comes down
// onto the lower flank of the groove, for a flank that starts below the face; infinite when the
// flank stays below the face.
double encontro_arco_flanco(double rho, double H, const Canal& c) {
  // The flank: x = a - t*y, through the sharp bottom corner (wb/2, h/2); the face: centre (0, yc).
  // Going out along the flank from below the face, the flank leaves the face's circle at the
  // lower of the two crossings; through the circle's lower half it stays below the face.
  const double t = std::tan(c.af);
  const double a = c.wb / 2 + t * c.h / 2;
  const double yc = H / 2 - rho;
  const double A = 1 + t * t, Bm = a * t + yc, C = a * a + yc * yc - rho * rho;
  const double D = Bm * Bm - A * C;
  if (D < 0) return std::numeric_limits<double>::infinity();
  const double y = (Bm - std::sqrt(D)) / A;
  if (y < yc) return std::numeric_limits<double>::infinity();
  return a - t * y;
}

// The area of the pass section between the verticals at +-w/2.
double area_comum_do_canal(const Canal& c, double w) {
  const double tf = std::tan(c.af), tl = std::tan(c.al);
  if (w <= c.Wf) return w * c.h;
  if (w <= c.Wt) {
    const double u = (w - c.Wf) / 2;
    const double cc = raiz(c.r * c.r - u * u);
    const double phi = arco_cosseno(divide(cc, c.r));
    return w * c.h - 4 * (u * (c.r - cc) + u * cc / 2 - ((phi * kPi * c.r * c.r) / 4) / (kPi / 2));
  }
  if (w <= c.Wm) {
    const double u = (w - c.Wt) / 2;
    const double z = divide(w - c.Wt, 2 * tf);
    return c.Z0 + c.Z1 + 2 * u * ((c.h - 2 * c.k) - 2 * z) + 4 * u * z / 2;
  }
  const double u = (w - c.Wm) / 2;
  const double z = divide(w - c.Wm, 2 * tl);
  return c.Z0 + c.Z1 + c.Z2 + 2 * u * ((c.h - c.d) - 2 * z) + 4 * u * z / 2;
}

// A free side of the exit bar: chord c, sagitta s, radius rho. A sagitta of 0 is a straight side.
struct LadoLivre {
  double c = 0, s = 0, rho = 0;
  bool reto() const { return s == 0; }
  void raio() { rho = reto() ? 0 : divide(c * c + (2 * s) * (2 * s), 8 * s); }
  // Area of the two side segments.
  double segmentos() const { return reto() ? 0 : 2 * segs(rho, s); }
  // Length of the two sides.
  double arcos() const { return reto() ? 2 * c : 2 * (2 * arco_seno(divide(c / 2, rho)) * rho); }
};

}  // namespace

void calcula_canal_canteador(Projeto& prj, int p) {
  PasseEmCalculo& pc = prj.passe_em_calculo;
  const auto& res_ant = prj.resultados_passe[p - 1];
  const auto& col = prj.dados_passe[p];

  // Inputs, in the order the routine reads them.
  pc.fator_alargamento_canal = fator_alargamento(col[col_passe::canteador::fator_alargamento]);
  const double be = pc.largura_entrada = res_ant[slot::largura_entrada_seguinte];
  const double H = res_ant[slot::altura_entrada_seguinte];
  const double A0 = pc.area_entrada = res_ant[slot::area_saida];
  const double rho_l = pc.raio_barra_entrada = res_ant[slot::raio_luz];
  const double s_ant = numero_estrito(prj.dados_passe[p - 1][col_passe::medida_auxiliar_barra]);
  Canal c;
  c.g = pc.luz = numero_estrito(col[col_passe::luz]);
  const double gp = numero_estrito(col[col_passe::luz_de_projeto]);
  const double p4 = pc.altura_saida = numero_estrito(col[col_passe::canteador::altura]);
  c.wb = numero_estrito(col[col_passe::canteador::largura_fundo]);
  c.r = pc.raio_fundo = numero_estrito(col[col_passe::canteador::raio_fundo]);
  c.af = numero_estrito(col[col_passe::canteador::angulo_lateral_fundo]) * kPi / 180;
  c.al = numero_estrito(col[col_passe::canteador::angulo_lateral_luz]) * kPi / 180;
  const Celula& tipo_ant = prj.dados_equip[p - 1][col_equip::tipo_canal];

  // The groove at the actual gap.
  const double g = c.g, r = c.r;
  c.d = (p4 - gp) / 2;
  c.h = pc.altura_saida = g + 2 * c.d;
  c.Wm = pc.medida_contorno_52 = c.wb + 2 * std::tan(c.af) * (c.d / 2);
  c.W = pc.largura_canal = c.Wm + 2 * std::tan(c.al) * (c.d / 2);
  const double ef = r * (1 - std::sin(c.af)) * std::tan(c.af);
  const double eb = r * std::cos(c.af) - ef;
  c.Wf = pc.largura_fundo_plano = c.wb - 2 * eb;
  c.Wt = pc.corda_fundo = c.wb + 2 * ef;
  c.B = pc.largura_canal_teorico = c.W + g * std::tan(c.al);
  c.k = r - r * std::sin(c.af);

  const double h = c.h, d = c.d, k = c.k;
  c.Z0 = h * c.Wf;
  const double sigma = ((kPi / 2 - c.af) * kPi * r * r / 4) / (kPi / 2);
  const double tau = ((c.Wt - c.Wf) / 2) * (r * std::sin(c.af)) / 2;
  c.Z1 = 2 * (r * std::cos(c.af)) * (h - 2 * k) + 4 * (sigma - tau);
  const double u2 = (c.Wm - c.Wt) / 2;
  c.Z2 = 2 * u2 * ((h - 2 * k) - 2 * (d / 2 - k)) + 4 * u2 * (d / 2 - k) / 2;
  const double u3 = (c.W - c.Wm) / 2;
  c.Z3 = 2 * u3 * g + 4 * u3 * (d / 2) / 2;

  if (h > H) {  // the pass is higher than the incoming bar
    anota_altura_do_canal(h, H);
    return;
  }

  // The incoming bar: only a bar from flat rolls handed on turned is cut here.
  auto fator_padrao = [&] {
    if (pc.fator_alargamento_canal == 0) pc.fator_alargamento_canal = 1.0;
  };
  if (e_tipo(tipo_ant, {TipoCanal::DiamanteTorce, TipoCanal::DiamanteHorizontal, TipoCanal::Oval,
                        TipoCanal::Quadrado, TipoCanal::Redondo, TipoCanal::OvalSueco, TipoCanal::CaixaHV,
                        TipoCanal::CaixaH, TipoCanal::PasseCanteador}, prj.deslocamento_idioma)) {
    fator_padrao();
  } else if (e_tipo(tipo_ant, {TipoCanal::MesaLisaHV, TipoCanal::Retangulo}, prj.deslocamento_idioma)) {
    fator_padrao();
    // Its top and bottom faces are arcs of radius rho_l rising s_ant above its core.
    const double ce = H - 2 * s_ant;
    double wc;
    if (h <= ce) {
      wc = be;  // the groove bottoms press through the bulges into the core
    } else {
      const double v = (H - h) / 2;
      if (be <= c.Wf) {
        const double m = (h - ce) / 2;
        const double a = rho_l - (s_ant - m);
        wc = raiz(4 * (rho_l * rho_l - a * a));
      } else if (be <= c.Wm) {
        const double j = raiz(rho_l * rho_l - (rho_l - v) * (rho_l - v));
        const double q = rho_l - raiz(rho_l * rho_l - c.Wf * c.Wf / 4);
        if (q >= v) {
          wc = 2 * j;
        } else if (const auto X = encontro_arco_raio(rho_l, c.Wf / 2, v, r)) {
          wc = c.Wf + 2 * *X;
        } else if (dentro_do_arco(rho_l, c.Wf / 2, v, r)) {
          // The face passes over the whole corner radii: the groove takes the bar out to where
          // the face meets the lower flank, or to the bar's edge when that comes first.
          wc = be <= c.Wt ? be : std::min(be, 2 * encontro_arco_flanco(rho_l, H, c));
        } else {
          return;  // the face does not meet the corner radii
        }
      } else {
        wc = be;
      }
    }
    pc.largura_comum = wc;
    if (s_ant == 0) {
      pc.area_comum_barra = wc * H;  // straight faces
    } else {
      pc.area_comum_barra = wc * (H - 2 * (rho_l - raiz(rho_l * rho_l - (wc / 2) * (wc / 2)))) + 2 * segc(rho_l, wc);
    }
  } else if (e_tipo(tipo_ant, {TipoCanal::MesaLisaH, TipoCanal::RetanguloHorizontal, TipoCanal::OvalCaixaHV,
                               TipoCanal::OvalRaioDuplo}, prj.deslocamento_idioma)) {
    fator_padrao();
  }
  pc.area_comum_canal = area_comum_do_canal(c, pc.largura_comum);

  // Spread.
  calcula_alargamento(prj, p);
  const double b1 = pc.largura_saida;

  // Exit section by where the exit width falls in the groove.
  const double Wf = c.Wf, Wt = c.Wt, Wm = c.Wm, W = c.W, B = c.B, af = c.af, al = c.al;
  const double F = 2 * Wf + 4 * (kPi / 2 - af) * r;
  const double Lf = std::sqrt(((Wm - Wt) / 2) * ((Wm - Wt) / 2) + (d / 2 - k) * (d / 2 - k));
  const double Lu = std::sqrt((d / 2) * (d / 2) + ((W - Wm) / 2) * ((W - Wm) / 2));
  LadoLivre lado;
  double A1 = 0, P = 0;
  bool calculado = true;
  double s0 = 0;

  // An arc whose half angle exceeds the flank angle would cut into the flank: take the arc that
  // touches the flank line instead.
  auto limite_flanco = [&](double largura_limite, double angulo_limite) {
    if (lado.reto()) return;
    const double theta = arco_cosseno(divide(lado.rho - lado.s, lado.rho));
    if (theta > angulo_limite) {
      relacao_raio_angulo(pc, largura_limite, b1, angulo_limite, lado.s);
      lado.rho = pc.raio_luz;
    }
  };

  if (b1 <= Wf) {
    lado.s = (b1 - be) / 2;
    lado.c = h;
    lado.raio();
    s0 = lado.s;
    A1 = h * (b1 - 2 * lado.s) + (lado.reto() ? 0 : 2 * segc(lado.rho, h));
    P = 2 * (b1 - 2 * lado.s) + lado.arcos();
  } else if (b1 <= Wt) {
    lado.s = (b1 - be) / 2;
    s0 = lado.s;
    if (be > Wf) {
      const double a = (be - Wf) / 2;
      const double v = r - raiz(r * r - a * a);  // height of the corner radius at the bar's edge
      lado.c = h - 2 * v;
      lado.raio();
      A1 = h * Wf + lado.segmentos() + (be - Wf) * lado.c + 2 * segs(r, v);
      P = 2 * Wf + 4 * arco_cosseno(divide(r - v, r)) * r + lado.arcos();
    } else {
      lado.c = h;
      lado.raio();
      A1 = h * (b1 - 2 * lado.s) + (lado.reto() ? 0 : 2 * segc(lado.rho, h));
      P = 2 * be + lado.arcos();
    }
  } else if (b1 <= Wm) {
    const double Bf = c.wb + 2 * std::tan(af) * (d + g / 2);  // lower flank at the centre plane
    if (be <= Wt) {
      lado.s = (b1 - Wt) / 2;
      lado.c = h - 2 * k;
      lado.raio();
      s0 = lado.s;
      limite_flanco(Bf, af);
      A1 = c.Z0 + c.Z1 + lado.segmentos();
      P = F + lado.arcos();
    } else {
      lado.s = (b1 - be) / 2;
      const double a = (be - Wt) / 2;
      const double z = divide(a, std::tan(af));
      lado.c = h - 2 * k - 2 * z;
      lado.raio();
      s0 = lado.s;
      limite_flanco(Bf, af);
      A1 = c.Z0 + c.Z1 + (be - Wt) * lado.c + 4 * (a * z) / 2 + lado.segmentos();
      P = F + 4 * std::sqrt(z * z + a * a) + lado.arcos();
    }
  } else if (b1 <= W) {
    if (be <= Wm) {
      lado.s = (b1 - Wm) / 2;
      lado.c = h - d;
      lado.raio();
      s0 = lado.s;
      limite_flanco(B, al);
      A1 = c.Z0 + c.Z1 + c.Z2 + lado.segmentos();
      P = F + 4 * Lf + lado.arcos();
    } else {
      lado.s = (b1 - be) / 2;
      const double a = (be - Wm) / 2;
      const double z = divide(a, std::tan(al));
      lado.c = h - d - 2 * z;
      lado.raio();
      s0 = lado.s;
      limite_flanco(B, al);
      A1 = c.Z0 + c.Z1 + c.Z2 + (be - Wm) * lado.c + 4 * (a * z) / 2 + lado.segmentos();
      P = F + 4 * Lf + 4 * std::sqrt(z * z + a * a) + lado.arcos();
    }
  } else if (b1 <= B && be <= W) {
    lado.s = (b1 - W) / 2;
    lado.c = g;
    lado.raio();
    s0 = lado.s;
    A1 = c.Z0 + c.Z1 + c.Z2 + c.Z3 + lado.segmentos();
    P = F + 4 * Lf + 4 * Lu + lado.arcos();
  } else {
    // The exit width lies beyond the groove (or the incoming bar is wider than it): no exit
    // section; the pass calculation falls back on the stored exit values, and the bar counts as
    // having straight sides.
    calculado = false;
  }

  if (calculado) {
    pc.alargamento_por_lado = s0;
    pc.raio_luz = lado.rho;
    pc.perimetro = P;
  }
  prj.dados_passe[p][col_passe::medida_auxiliar_barra] = texto_do_numero(lado.s);
  if (A1 > A0) A1 = A0;
  pc.area_saida = A1;

  // The bar is handed on turned by 90 degrees.
  pc.largura_entrada_seguinte = h;
  pc.altura_entrada_seguinte = b1;
}
