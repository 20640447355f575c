// Groove filling: the box family (box HV, box H, Swedish oval).
//
// A box groove has a flat bottom, two bottom radii and two straight flanks inclined by the flank
// angle. The routine handles its own failures: a run-time failure, or a geometry without a
// solution, ends it silently and the working values keep what was set up to that point.
#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "calc/etapa_sem_resultado.h"
#include "calc/tipos_do_texto.h"
#include "calc/alargamento.h"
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

// The filling ends here without a common section (a geometry without a solution).
struct FimDoCanal {};

double quad(double x) { return x * x; }

// Segment of radius r by its sagitta s (none when s is 0), and by its chord c.
double seg_s(double r, double s) { return s == 0 ? 0 : area_segmento_circular(r, s, 0); }
double seg_c(double r, double c) { return area_segmento_circular(r, 0, c); }

// The box groove at the actual gap.
struct Caixa {
  double h;      // height
  double r;      // bottom radius
  double alfa;   // flank angle
  double Wf;     // flat part of the bottom
  double Wt;     // between the ends of the bottom radii on the flanks
  double B;      // theoretical width (flanks closed across the gap)
  double W;      // width at the roll surface

  // Height of the groove where the bottom radii meet the flanks.
  double ht() const { return h - 2 * r * (1 - std::sin(alfa)); }

  // Area of the groove section over the central width w. A width beyond the groove takes the
  // whole groove section.
  double area_comum(double w) const {
    if (w <= Wf) return w * h;
    auto zona_raio = [&](double x) {
      return (x - Wf) * (h - 2 * (r - raiz(r * r - quad((x - Wf) / 2)))) + 2 * seg_c(r, x - Wf);
    };
    if (w <= Wt) return Wf * h + zona_raio(w);
    if (w > B) w = B;
    const double ta = std::tan(alfa);
    return Wf * h + zona_raio(Wt) + divide(quad(w - Wt), 2 * ta) + divide((w - Wt) * (B - w), ta);
  }
};

struct Entrada {
  double H;      // incoming height
  double rho_l;  // radius of the incoming bar's free side arc
  double rho_b;  // bottom radius of the previous groove
};

// Meeting point of a corner arc of radius rho with the groove's bottom radius, for a horizontal
// distance delta between their centres and the height v taken off the bar.
double encontro(double rho, double delta, double v, double r) {
  const double e = std::abs(rho - v - r);
  const double K = rho * rho - delta * delta - r * r - e * e;
  const double a2 = 4 * delta * delta + 4 * e * e;
  const double a1 = -4 * K * delta;
  const double a0 = K * K - 4 * e * e * r * r;
  const double D = a1 * a1 - 4 * a2 * a0;
  if (D < 0) throw FimDoCanal{};
  double x1 = divide(-a1 + raiz(D), 2 * a2);
  double x2 = divide(-a1 - raiz(D), 2 * a2);
  if (x1 < 0) x1 = x2;
  if (x2 < 0) x2 = x1;
  if (x1 < 0) throw FimDoCanal{};
  return x1 == x2 ? x1 : std::min(x1, x2);
}

void preenche_caixa(Projeto& prj, int p) {
  if (p < 2 || p > kMaxPasses) throw ErroCalculo("passe fora da tabela");
  PasseEmCalculo& pc = prj.passe_em_calculo;
  const auto& colunas = prj.dados_passe[p];
  const ResultadoPasse& anterior = prj.resultados_passe[p - 1];
  const Celula& tipo = prj.dados_equip[p][col_equip::tipo_canal];
  const Celula& tipo_anterior = prj.dados_equip[p - 1][col_equip::tipo_canal];

  // Inputs.
  pc.fator_alargamento_canal = platform::parse_number_pt(colunas[col_passe::caixa::fator_alargamento]).value_or(0.0);
  auto padrao_fator = [&] {
    if (pc.fator_alargamento_canal == 0) pc.fator_alargamento_canal = 1.0;
  };
  pc.largura_entrada = anterior[slot::largura_entrada_seguinte];
  Entrada ent{anterior[slot::altura_entrada_seguinte], anterior[slot::raio_luz], anterior[slot::copia_raio_fundo]};
  pc.raio_barra_entrada = ent.rho_l;
  pc.area_entrada = anterior[slot::area_saida];
  // The gap is kept as read; a gap that is no number fails where it enters the arithmetic.
  const auto luz = platform::parse_number_pt(colunas[col_passe::luz]);
  pc.luz = luz.value_or(0.0);
  auto le_luz = [&] { return luz ? *luz : numero_estrito(colunas[col_passe::luz]); };
  const double gp = numero_estrito(colunas[col_passe::luz_de_projeto]);
  const double p3 = numero_estrito(colunas[col_passe::caixa::largura]);
  pc.largura_canal_teorico = p3;
  const double p4 = numero_estrito(colunas[col_passe::caixa::altura]);
  pc.altura_saida = p4;
  double r = numero_ou_zero(colunas[col_passe::caixa::raio_fundo]);
  if (r == 0) r = 0.001;
  pc.raio_fundo = r;
  double alfa = platform::parse_number_pt(colunas[col_passe::caixa::angulo_lateral]).value_or(0.0) * kPi / 180;
  if (alfa == 0) {
    if (e_tipo(tipo, TipoCanal::OvalSueco, prj.deslocamento_idioma))
      alfa = kPi / 4;
    else if (e_tipo(tipo, {TipoCanal::CaixaHV, TipoCanal::CaixaH}, prj.deslocamento_idioma))
      alfa = std::atan(0.15);
  }
  pc.angulo_flanco_canal = alfa;
  if (p4 == 0 || p3 == 0) return;

  // The groove at the design gap, then at the actual gap.
  const double ta = std::tan(alfa);
  const double d = (p4 - gp) / 2;
  Caixa cx{};
  cx.r = r;
  cx.alfa = alfa;
  cx.W = p3 - gp * ta;
  pc.largura_canal = cx.W;
  const double Wb = cx.W - 2 * d * ta;
  const double ef = r * (1 - std::sin(alfa)) * ta;
  const double eb = r * std::cos(alfa) - ef;
  cx.Wt = Wb + 2 * ef;
  pc.corda_fundo = cx.Wt;
  cx.Wf = Wb - 2 * eb;
  pc.largura_fundo_plano = cx.Wf;
  const double g = le_luz();
  cx.h = g + 2 * d;
  pc.altura_saida = cx.h;
  cx.B = cx.W + g * ta;
  pc.largura_canal_teorico = cx.B;
  const double h = cx.h;
  const double H = ent.H;
  if (h > H) {  // the groove does not reduce the bar
    anota_altura_do_canal(h, H);
    return;
  }

  // Common width and common bar area by the shape of the incoming bar.
  const double be = pc.largura_entrada;
  double wc = 0;
  double Ab = 0;

  auto regra_redondo = [&] {
    padrao_fator();
    const double A0 = pc.area_entrada;
    wc = be;
    Ab = A0;
    if (be >= cx.Wf && cx.area_comum(be) <= A0) return;
    // The round bar cut by the two lines at half the groove height from its centre.
    wc = raiz(4 * (quad(H / 2) - quad(h / 2)));
    const double R = H / 2;
    const double phi = arco_seno(divide(h, H));
    Ab = kPi * H * H / 4 - 4 * (kPi * R * R / 4 - phi * R * R / 2 - (wc / 2) * (h / 2) / 2);
  };

  if (e_tipo(tipo_anterior, TipoCanal::Slit, prj.deslocamento_idioma)) {
    padrao_fator();
    pc.area_entrada = pc.area_entrada / 2;
    pc.raio_barra_entrada = be / 2;
    regra_redondo();
  } else if (e_tipo(tipo_anterior, {TipoCanal::DiamanteTorce, TipoCanal::DiamanteHorizontal},
                    prj.deslocamento_idioma)) {
    padrao_fator();
  } else if (e_tipo(tipo_anterior, {TipoCanal::Oval, TipoCanal::OvalHorizontal}, prj.deslocamento_idioma)) {
    padrao_fator();
    const double A0 = pc.area_entrada;
    double rho_l = ent.rho_l;
    double rho_b = ent.rho_b;
    double G;
    if (e_nome_tipo(tipo_anterior, TipoCanal::Oval, prj.deslocamento_idioma)) {
      rho_l = anterior[slot::copia_raio_fundo];
      pc.raio_barra_entrada = rho_l;
      rho_b = anterior[slot::raio_luz];
      G = H - 2 * le_flecha(prj.dados_passe[p - 1][col_passe::medida_auxiliar_barra]);
    } else {
      G = anterior[slot::geometria_canal_54];
    }
    const double wo = h < G ? 2 * (raiz(rho_l * rho_l - quad(h / 2)) - (rho_l - be / 2))
                            : 2 * raiz(rho_b * rho_b - quad(rho_b + h / 2 - H / 2));
    const double Ao = wo <= be ? A0 - 2 * seg_c(rho_l, h) : A0;
    if (be < cx.Wf) {
      wc = wo;
      Ab = Ao;
    } else {
      wc = be;
      Ab = A0;
      if (cx.area_comum(be) > A0) {
        wc = wo;
        Ab = Ao;
      }
    }
  } else if (e_tipo(tipo_anterior, TipoCanal::Quadrado, prj.deslocamento_idioma)) {
    // A square bar lying flat, its corners rounded with the two radii of the previous pass.
    padrao_fator();
    const double A0 = pc.area_entrada;
    const double rb = ent.rho_b;
    const double rl = ent.rho_l;
    const double cb = H - 2 * rb;
    const double cl = H - 2 * rl;
    const double cm = cb > cl ? cl : cb;
    const double v = (H - h) / 2;
    if (h <= cm) {
      wc = be;
      Ab = A0;
    } else {
      double kb;
      double kl;
      auto meia_corda = [&](double rho) { return raiz(rho * rho - quad(rho - v)); };
      if (be <= cx.Wf) {
        kl = h > cl ? meia_corda(rl) : rl;
        kb = h > cb ? meia_corda(rb) : rb;
      } else if (be <= cx.Wt) {
        const double he = h - 2 * (r - raiz(r * r - quad((be - cx.Wf) / 2)));
        const double jb = meia_corda(rb);
        const double jl = meia_corda(rl);
        auto canto = [&](double rho, double c, double j) {
          if (c >= he) return rho;
          if ((be - 2 * rho) + 2 * j <= cx.Wf) return j;
          if (be - 2 * rho <= cx.Wf) {
            const double delta = (cx.Wf - (be - 2 * rho)) / 2;
            return delta + encontro(rho, delta, v, r);
          }
          const double delta = ((be - 2 * rho) - cx.Wf) / 2;
          return encontro(rho, delta, v, r) - delta;
        };
        kb = canto(rb, cb, jb);
        kl = canto(rl, cl, jl);
      } else if (be <= cx.W) {
        kb = meia_corda(rb);
        if (kb > (cx.Wf - (be - 2 * rb)) / 2) kb = rb;
        kl = meia_corda(rl);
        if (kl > (cx.Wf - (be - 2 * rl)) / 2) kl = rl;
      } else {
        kb = rb;
        kl = rl;
      }
      const double mb = rb - kb;
      const double ml = rl - kl;
      wc = be - mb - ml;
      Ab = A0 - (mb * (H - 2 * rb) + seg_s(rb, mb)) - (ml * (H - 2 * rl) + seg_s(rl, ml));
    }
  } else if (e_tipo(tipo_anterior, {TipoCanal::Redondo, TipoCanal::RedondoTorce}, prj.deslocamento_idioma)) {
    regra_redondo();
  } else if (e_tipo(tipo_anterior, {TipoCanal::OvalSueco, TipoCanal::CaixaHV, TipoCanal::CaixaH,
                                    TipoCanal::PasseCanteador, TipoCanal::MesaLisaHV, TipoCanal::MesaLisaH,
                                    TipoCanal::Retangulo, TipoCanal::RetanguloHorizontal},
                    prj.deslocamento_idioma)) {
    padrao_fator();
    wc = be;
    Ab = pc.area_entrada;
  } else if (e_tipo(tipo_anterior, {TipoCanal::OvalCaixaHV, TipoCanal::OvalRaioDuplo}, prj.deslocamento_idioma)) {
    padrao_fator();
  }

  const double Ac = cx.area_comum(wc);
  pc.largura_comum = wc;
  pc.area_comum_barra = Ab;
  pc.area_comum_canal = Ac;

  // The spread, then the exit section: the bar fills the groove over its middle and bulges
  // freely at its two sides by the sagitta s, over the chord of the free side.
  calcula_alargamento(prj, p);
  const double b = pc.largura_saida;
  const double A0 = pc.area_entrada;
  cx.h = pc.altura_saida;
  const double hs = cx.h;
  const double zf = (cx.Wt - cx.Wf) / 2;
  const double mf = be <= cx.Wf ? (cx.Wf - be) / 2 : 0;
  const double q = (b - cx.Wf) / 2;
  auto grava_flecha = [&](double s) {
    escreve_numero(prj.dados_passe[p][col_passe::medida_auxiliar_barra], finito(s));
  };
  // A zero sagitta leaves straight free sides: no arc, no segment, each side as long as its
  // chord.
  auto raio_por_corda = [&](double corda, double s) { return s == 0 ? 0.0 : divide(corda * corda + 4 * s * s, 8 * s); };
  auto lados_livres = [&](double R, double s, double corda) {
    return s == 0 ? 2 * corda : 4 * R * arco_cosseno(divide(R - s, R));
  };

  double s = 0;
  if (b <= cx.Wf) {
    // The bar stands on the flat bottom, free over the whole height.
    const double x = divide(H - hs, H);
    s = x > 0 ? limita_acrescimo_por_faixa(pc, x) : 0;
    grava_flecha(s);
    const double R = raio_por_corda(hs, s);
    pc.raio_luz = R;
    double segmentos = 0;
    if (s != 0) {
      segmentos = 4 * (kPi * R * R / 4 - R * R * arco_seno(divide(R - s, R)) / 2 - (R - s) * hs / 4);
      if (segmentos < 0) segmentos = 0;
    }
    pc.area_saida = (b - 2 * s) * hs + segmentos;
    pc.perimetro = 2 * (b - 2 * s) + (s == 0 ? 2 * hs : 2 * R * arco_seno(divide(hs, R)));
  } else if (b <= cx.Wt) {
    // The exit edge lies on the bottom radii.
    if (q < zf / 2)
      s = (b - be - mf) / 2;
    else
      s = mf == 0 ? (b - be) / 2 : (b - cx.Wf) / 2;
    const double corda = mf == 0 ? hs - 2 * (r - raiz(r * r - quad((be - cx.Wf) / 2))) : hs;
    pc.corda_luz = corda;
    const double R = raio_por_corda(corda, s);
    pc.raio_luz = R;
    if (mf > 0 && q < zf / 2) {
      pc.area_saida = (be + mf) * hs + 2 * seg_s(R, s);
      pc.perimetro = 2 * (be + mf) + lados_livres(R, s, corda);
    } else if (mf > 0) {
      pc.area_saida = cx.Wf * hs + 2 * seg_s(R, s);
      pc.perimetro = 2 * cx.Wf + lados_livres(R, s, corda);
    } else {
      pc.area_saida = cx.Wf * hs + (be - cx.Wf) * corda + 2 * seg_s(R, s) + 2 * seg_c(r, be - cx.Wf);
      pc.perimetro = 2 * cx.Wf + 4 * r * arco_seno(divide((be - cx.Wf) / 2, r)) + lados_livres(R, s, corda);
    }
  } else {
    // The exit edge lies on the flanks. A width beyond the groove (no spread computed) takes the
    // groove filled up to its theoretical width, with straight sides.
    const double ht = cx.ht();
    double R = 0;
    double corda = 0;
    bool com_corda = false;
    double bs = b;
    if (b <= cx.B) {
      relacao_raio_angulo(pc, cx.B, b, alfa, s);
      R = pc.raio_luz;
      if (b - 2 * s < cx.Wt) {
        s = (b - cx.Wt) / 2;
        corda = ht;
        com_corda = true;
        pc.corda_luz = corda;
        R = raio_por_corda(corda, s);
        pc.raio_luz = R;
      }
      if (s > (b - be) / 2) {
        s = (b - be) / 2;
        corda = divide(cx.B - be, ta);
        com_corda = true;
        pc.corda_luz = corda;
        R = raio_por_corda(corda, s);
        pc.raio_luz = R;
      }
    } else {
      bs = cx.B;
      pc.raio_luz = 0;
    }
    const double u = (bs - 2 * s - cx.Wt) / 2;
    if (!com_corda) corda = ht - divide(2 * u, ta);
    pc.area_saida = cx.Wf * hs + (cx.Wt - cx.Wf) * ht + 2 * seg_c(r, cx.Wt - cx.Wf) + divide(2 * u * u, ta) +
                    2 * u * (ht - divide(2 * u, ta)) + 2 * seg_s(R, s);
    pc.perimetro = 2 * cx.Wf + 4 * r * (kPi / 2 - alfa) + 4 * raiz(u * u + quad(divide(u, ta))) + lados_livres(R, s, corda);
  }
  if (pc.area_saida > A0) pc.area_saida = A0;
  grava_flecha(s);

  // The bar handed on: a box H groove keeps it upright, the others turn it.
  if (e_tipo(tipo, TipoCanal::CaixaH, prj.deslocamento_idioma)) {
    pc.largura_entrada_seguinte = b;
    pc.altura_entrada_seguinte = hs;
  } else if (e_tipo(tipo, {TipoCanal::CaixaHV, TipoCanal::OvalSueco}, prj.deslocamento_idioma)) {
    pc.largura_entrada_seguinte = hs;
    pc.altura_entrada_seguinte = b;
  }
  prj.resultados_passe[p][slot::area_saida] = pc.area_saida;
}

}  // namespace

void calcula_canal_caixa(Projeto& prj, int p) {
  try {
    preenche_caixa(prj, p);
  } catch (const FimDoCanal&) {
  } catch (const std::exception&) {
  }
}
