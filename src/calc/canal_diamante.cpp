// Groove filling: diamond grooves ("Diamante Torce na Saída" and "Diamante Horizontal").
// The groove is a rhombus with its major diagonal along the roll axis, its upper and lower
// corners rounded with the bottom radius; the exit bar bulges into the roll gap on each side.
// Any failure inside ends the filling silently, keeping what was set so far.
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

namespace {

struct Diamante {
  // Incoming bar (row p-1) and groove columns of pass p.
  double b0 = 0, H0 = 0, k0 = 0, rho0 = 0, r0 = 0, A0 = 0;
  double s = 0, s0 = 0, D = 0, d = 0, R = 0;
  std::string T0;
  // Groove at the set gap.
  double alfa = 0, t = 0, s63 = 0, cR = 0, fR = 0, H1 = 0, Bt = 0, ht = 0;
};

// Where the groove's bottom arc crosses the side cap of an incoming oval; none when the two circles
// do not meet.
std::optional<double> intersecao_fundo_lateral_ou_nada(const Diamante& dm, double b0, double rh) {
  const double R = dm.R, H1 = dm.H1;
  const double k = 2 * rh - b0;
  const double m = 2 * R - H1;
  const double q = R * H1 - H1 * H1 / 4 - b0 * rh + b0 * b0 / 4;
  const double k2 = k * k;
  const double qa = 1 + divide(m * m, k2);
  const double qb = m - divide(2 * q * m, k2);
  const double qc = divide(q * q, k2) - R * H1 + H1 * H1 / 4;
  const double delta = qb * qb - 4 * qa * qc;
  if (delta < 0) return std::nullopt;
  const double y = divide(-qb + raiz(delta), 2 * qa);
  const double v = R - H1 / 2 + y;
  return 2 * raiz(R * R - v * v);
}

double intersecao_fundo_lateral(const Diamante& dm, double b0, double rh) {
  const auto lc = intersecao_fundo_lateral_ou_nada(dm, b0, rh);
  if (!lc) throw ErroCalculo("sem interseção");
  return *lc;
}

// Where the groove's bottom arc crosses the upper arc of an incoming oval. None when the two
// circles do not meet: both are centred on the centre line, the groove is no higher than the bar
// and its bottom radius is not the smaller, so the bottom arc then runs below the bar's upper arc
// at every width and meets the bar, if at all, beyond it.
std::optional<double> intersecao_fundo_topo(const Diamante& dm, double H0, double rv) {
  const double R = dm.R, H1 = dm.H1;
  const double yb = H0 / 2 - rv;
  const double e = divide(R * H1 - 2 * R * yb + H1 * yb - H1 * H1 / 4 - yb * yb - rv * rv, (2 * R - H1) + 2 * yb);
  const double d = rv * rv - e * e;
  if (d < 0) return std::nullopt;
  return 2 * raiz(d);
}

// Where the groove's flank crosses the side cap of an incoming oval.
double intersecao_flanco_lateral(const Diamante& dm, double b0, double rh) {
  const double ta = std::tan(dm.alfa);
  const double u = rh - b0 / 2 + dm.Bt / 2;
  const double qa = ta * ta + 1;
  const double qb = -2 * u * ta;
  const double qc = u * u - rh * rh;
  const double delta = qb * qb - 4 * qa * qc;
  if (delta < 0) throw ErroCalculo("sem interseção");
  const double y = divide(-qb - raiz(delta), 2 * qa);
  return b0 - 2 * (rh - raiz(rh * rh - y * y));
}

// The incoming bar in the diamond groove, by the groove type of the previous pass: the common
// width, the bar's area within it and the spread factor default.
void calcula_barra_entrada_diamante(Projeto& prj, int p, Diamante& dm) {
  PasseEmCalculo& pc = prj.passe_em_calculo;
  const double pi = pi_();
  const std::string& T0 = dm.T0;
  auto fator_padrao = [&pc] {
    if (pc.fator_alargamento_canal == 0) pc.fator_alargamento_canal = 1.0;
  };

  double b0 = dm.b0, H0 = dm.H0;
  const double A0 = dm.A0, rho0 = dm.rho0, r0 = dm.r0, k0 = dm.k0;
  double rv = 0, rh = 0, teta = 0, cv = 0, fv = 0, fh = 0, W = 0;
  bool caixa = false;
  double a = 0;
  // A square bar standing on its corner: its bottom radius at top and bottom, its free arc at the
  // sides, flanks at 45 degrees.
  auto quadrado_no_canto = [&] {
    rv = r0;
    rh = rho0;
    teta = pi / 4;
    cv = 2 * rv * std::sin(pi / 4);
    fv = rv * (1 - std::sin(pi / 4));
    fh = k0;
  };

  if (e_tipo(T0, TipoCanal::DiamanteTorce, prj.deslocamento_idioma)) {
    // The bar was turned by 90 degrees: its former bulges are now its upper and lower corners.
    fator_padrao();
    const double a0 = std::atan(divide(numero_ou_zero(prj.dados_passe[p - 1][col_passe::diamante::diagonal_maior]), numero_ou_zero(prj.dados_passe[p - 1][col_passe::diamante::diagonal_menor])));
    rv = rho0;
    rh = r0;
    pc.raio_barra_entrada = r0;
    teta = pi / 2 - a0;
    fv = k0;
    cv = 2 * raiz(rv * rv - (rv - fv) * (rv - fv));
    fh = r0 * (1 - std::sin(a0));
    W = cv + (H0 - 2 * fv) * std::tan(teta);
    pc.auxiliar_canal_1 = 2 * r0 * std::cos(a0);
  } else if (e_tipo(T0, TipoCanal::DiamanteHorizontal, prj.deslocamento_idioma)) {
    fator_padrao();
    const double a0 = std::atan(divide(numero_ou_zero(prj.dados_passe[p - 1][col_passe::diamante::diagonal_maior]), numero_ou_zero(prj.dados_passe[p - 1][col_passe::diamante::diagonal_menor])));
    rv = r0;
    rh = rho0;
    teta = a0;
    cv = 2 * rv * std::cos(a0);
    fv = rv * (1 - std::sin(a0));
    fh = k0;
    W = cv + (H0 - 2 * fv) * std::tan(teta);
    pc.auxiliar_canal_1 = 2 * raiz(rho0 * rho0 - (rho0 - k0) * (rho0 - k0));
  } else if (e_tipo(T0, {TipoCanal::Oval, TipoCanal::OvalHorizontal}, prj.deslocamento_idioma)) {
    fator_padrao();
    if (e_tipo(T0, TipoCanal::Oval, prj.deslocamento_idioma)) {
      // Turned oval: the former free sides are now its upper and lower faces.
      rh = r0;
      pc.raio_barra_entrada = r0;
      rv = rho0;
      const double e54 = prj.resultados_passe[p - 1][slot::geometria_canal_54];
      pc.auxiliar_canal_1 = e54;
      fh = (b0 - e54) / 2;
    } else {
      rh = rho0;
      rv = r0;
      fh = k0;
    }
    cv = b0 - 2 * fh;

    double lc = 0;
    if (dm.H1 > H0) {
      lc = intersecao_flanco_lateral(dm, b0, rh);
      pc.largura_comum = lc;
      if (lc < dm.cR) lc = intersecao_fundo_lateral(dm, b0, rh);
    } else if (cv > dm.cR) {
      lc = intersecao_flanco_lateral(dm, b0, rh);
    } else if (rv <= dm.R) {
      const auto topo = intersecao_fundo_topo(dm, H0, rv);
      if (topo) {
        lc = *topo;
        pc.largura_comum = lc;
      }
      // A bottom arc that passes below the bar's upper arc and meets no side cap either lies
      // inside the bar: the groove meets the bar on its flanks.
      bool no_flanco = false;
      if (!topo || lc > cv) {
        const auto lateral = intersecao_fundo_lateral_ou_nada(dm, b0, rh);
        if (lateral) {
          lc = *lateral;
          pc.largura_comum = lc;
        } else if (!topo) {
          no_flanco = true;
        } else {
          throw ErroCalculo("sem interseção");
        }
      }
      if (no_flanco || lc > dm.cR) lc = intersecao_flanco_lateral(dm, b0, rh);
    } else {
      lc = intersecao_fundo_lateral(dm, b0, rh);
      pc.largura_comum = lc;
      if (lc > dm.cR) lc = intersecao_flanco_lateral(dm, b0, rh);
    }
    pc.largura_comum = lc;

    double Ab;
    if (lc <= cv)
      Ab = lc * (H0 - 2 * rv + 2 * raiz(rv * rv - (lc / 2) * (lc / 2))) + 2 * segmento_corda(rv, lc);
    else if (lc <= b0)
      Ab = A0 - 2 * segmento_flecha(rh, (b0 - lc) / 2);
    else
      Ab = A0;
    pc.area_comum_barra = Ab;
    return;
  } else if (e_tipo(T0, TipoCanal::Quadrado, prj.deslocamento_idioma)) {
    // A square standing on its corner.
    fator_padrao();
    quadrado_no_canto();
    a = (H0 + 2 * (rv * std::sqrt(2.0) - rv)) / std::sqrt(2.0);
    pc.lado = a;
    W = a * std::sqrt(2.0);
  } else if (e_tipo(T0, TipoCanal::Redondo, prj.deslocamento_idioma)) {
    // A round taken as a square of equal area with fully rounded corners.
    fator_padrao();
    a = raiz(4 * A0 / pi);
    pc.lado = a;
    rv = a / 2;
    rh = rho0;
    teta = pi / 4;
    cv = 2 * rv * std::sin(pi / 4);
    fv = rv * (1 - std::sin(pi / 4));
    fh = k0;
    W = a * std::sqrt(2.0);
  } else if (e_tipo(T0, TipoCanal::OvalSueco, prj.deslocamento_idioma)) {
    fator_padrao();
    return;
  } else if (e_tipo(T0, {TipoCanal::CaixaHV, TipoCanal::CaixaH, TipoCanal::PasseCanteador}, prj.deslocamento_idioma)) {
    // A box bar taken as the square of equal area standing on its corner.
    fator_padrao();
    quadrado_no_canto();
    a = raiz(A0 + (4 - pi) * rv * rv);
    pc.lado = a;
    W = a * std::sqrt(2.0);
    caixa = true;
  } else if (e_tipo(T0, {TipoCanal::MesaLisaHV, TipoCanal::Retangulo, TipoCanal::MesaLisaH,
                         TipoCanal::RetanguloHorizontal}, prj.deslocamento_idioma) ||
             e_tipo(T0, {TipoCanal::OvalCaixaHV, TipoCanal::OvalRaioDuplo}, prj.deslocamento_idioma)) {
    fator_padrao();
    return;
  } else {
    return;
  }

  // Rhombus family: the common width where the flanks of the incoming rhombus and of the groove
  // at the set gap cross.
  const double razao = divide(std::tan(teta), std::tan(dm.alfa));
  double lc = divide(2 * (W / 2 - (dm.Bt / 2) * razao), 1 - razao);
  if (caixa) {
    b0 = a * std::sqrt(2.0) - 2 * rv * (std::sqrt(2.0) - 1);
    H0 = b0;
    pc.largura_entrada = b0;
    prj.resultados_passe[p - 1][slot::altura_entrada_seguinte] = b0;
    dm.b0 = b0;
    dm.H0 = H0;
  }
  if (lc > b0) lc = b0;
  pc.largura_comum = lc;

  pc.area_comum_barra = area_barra_losango(lc, b0, H0, A0, rv, cv, fv, rh, fh, W, std::tan(teta));
}

// Radius of the arc of chord c and sagitta f.
double raio_corda_flecha(double c, double f) { return divide(c * c + (2 * f) * (2 * f), 8 * f); }

void preenche_diamante(Projeto& prj, int p) {
  PasseEmCalculo& pc = prj.passe_em_calculo;
  const double pi = pi_();
  const auto& anterior = prj.resultados_passe[p - 1];
  const auto& col = prj.dados_passe[p];
  Diamante dm;

  pc.fator_alargamento_canal = fator_ou(col[col_passe::diamante::fator_alargamento], 0);

  dm.b0 = anterior[slot::largura_entrada_seguinte];
  pc.largura_entrada = dm.b0;
  dm.H0 = anterior[slot::altura_entrada_seguinte];
  dm.k0 = numero_ou_zero(prj.dados_passe[p - 1][col_passe::medida_auxiliar_barra]);
  dm.rho0 = anterior[slot::raio_luz];
  pc.raio_barra_entrada = dm.rho0;
  dm.r0 = anterior[slot::copia_raio_fundo];
  dm.A0 = anterior[slot::area_saida];
  pc.area_entrada = dm.A0;
  dm.s = numero_ou_zero(col[col_passe::luz]);
  pc.luz = dm.s;
  dm.s0 = numero_ou_zero(col[col_passe::luz_de_projeto]);
  dm.D = numero_ou_zero(col[col_passe::diamante::diagonal_maior]);
  dm.d = numero_ou_zero(col[col_passe::diamante::diagonal_menor]);
  dm.R = numero_ou_zero(col[col_passe::diamante::raio_fundo]);
  if (dm.R == 0) dm.R = 0.001;
  pc.raio_fundo = dm.R;
  if (dm.D == 0 || dm.d == 0) return;

  // The groove at the design gap, then at the set gap.
  const double R = dm.R, s = dm.s, s0 = dm.s0;
  dm.alfa = std::atan(divide(dm.D, dm.d));
  const double alfa = dm.alfa;
  pc.angulo_flanco_canal = alfa;
  const double hr = dm.d - 2 * R * (divide(1, std::sin(alfa)) - 1);
  dm.t = (hr - s0) / 2;
  dm.s63 = (dm.d / 2 - s0 / 2) * 2 * std::tan(alfa);
  pc.largura_canal = dm.s63;
  dm.cR = 2 * R * std::cos(alfa);
  pc.corda_fundo = dm.cR;
  dm.fR = R * (1 - std::sin(alfa));
  dm.H1 = s + 2 * dm.t;
  pc.altura_saida = dm.H1;
  dm.Bt = dm.s63 + 2 * std::tan(alfa) * (s / 2);
  pc.largura_canal_teorico = dm.Bt;
  dm.ht = dm.d + (s - s0);
  const double t = dm.t, s63 = dm.s63, cR = dm.cR, fR = dm.fR, H1 = dm.H1, Bt = dm.Bt;

  // A groove taller than the incoming bar is filled only after a horizontal oval or a round
  // whose bottom radius is not smaller than this one.
  dm.T0 = prj.dados_equip[p - 1][col_equip::tipo_canal];
  if (H1 > dm.H0) {
    const bool oval_ou_redondo = e_tipo(dm.T0, TipoCanal::OvalHorizontal, prj.deslocamento_idioma) || e_tipo(dm.T0, TipoCanal::Redondo, prj.deslocamento_idioma);
    if (!(oval_ou_redondo && R <= dm.r0)) {
      anota_altura_do_canal(H1, dm.H0);
      return;
    }
  }

  calcula_barra_entrada_diamante(prj, p, dm);
  const double b0 = dm.b0;

  // Groove area within the common width.
  const double lc = pc.largura_comum;
  double Ag;
  if (lc < cR) {
    Ag = lc * (H1 - 2 * R + 2 * raiz(R * R - (lc / 2) * (lc / 2))) + 2 * segmento_corda(R, lc);
  } else if (lc <= Bt) {
    const double hg = divide(Bt - lc, std::tan(alfa));
    Ag = cR * (H1 - 2 * fR) + 2 * segmento_corda(R, cR) + (lc - cR) * hg + (lc - cR) * ((H1 - 2 * fR) - hg) / 2;
  } else {
    Ag = Bt * dm.ht / 2;
  }
  pc.area_comum_canal = Ag;

  calcula_alargamento(prj, p);
  const double b1 = pc.largura_saida;

  // Bulge of the free sides.
  double f = 0, g = 0, rho = 0;
  bool com_flecha = true;
  if (b1 <= cR) {
    f = (b1 - b0) / 2;
    g = R - raiz(R * R - (b0 / 2) * (b0 / 2));
    pc.corda_luz = H1 - 2 * g;
    rho = raio_corda_flecha(pc.corda_luz, f);
    pc.raio_luz = rho;
  } else if (b1 <= Bt) {
    relacao_raio_angulo(pc, Bt, b1, alfa, f);
    rho = pc.raio_luz;
    if (f > (b1 - lc) / 2) {
      f = (b1 - lc) / 2;
      pc.corda_luz = divide(Bt - lc, std::tan(alfa));
      rho = raio_corda_flecha(pc.corda_luz, f);
      pc.raio_luz = rho;
    }
    if (b1 - 2 * f > s63) {
      f = (b1 - s63) / 2;
      rho = raio_corda_flecha(s, f);
      pc.raio_luz = rho;
    }
    if (b1 - 2 * f < cR) {
      g = R - raiz(R * R - (b1 / 2 - f) * (b1 / 2 - f));
      pc.corda_luz = H1 - 2 * g;
      rho = raio_corda_flecha(pc.corda_luz, f);
      pc.raio_luz = rho;
    }
  } else {
    // An exit width beyond the theoretical groove width (the spread left an earlier value): no
    // bulge is defined; the exit area and perimeter are left to the pass's stored values.
    com_flecha = false;
    pc.corda_luz = 0;
  }
  prj.dados_passe[p][col_passe::medida_auxiliar_barra] = texto_do_numero(f);

  if (com_flecha) {
    const double c54 = 2 * raiz(rho * rho - (rho - f) * (rho - f));
    pc.corda_luz = c54;
    const double fi = arco_cosseno(divide(rho - f, rho));
    const double w = b1 - 2 * f;

    // Exit area and perimeter: bottom segments, body, side segments and flank trapezoids.
    bool calculada = true;
    double A1 = 0, P = 0;
    if (w < cR) {
      A1 = 2 * segmento_flecha(rho, f) + 2 * segmento_flecha(R, g) + w * c54;
      const double beta = arco_seno(divide(b1 / 2 - f, R));
      P = 4 * beta * R + 4 * fi * rho;
    } else if (w <= s63) {
      A1 = 2 * segmento_flecha(R, fR) + cR * (H1 - 2 * fR) + 2 * segmento_flecha(rho, f) + (w - cR) * c54 +
           (w - cR) * ((H1 - 2 * fR) - c54) / 2;
      P = 4 * (pi / 2 - alfa) * R + 4 * fi * rho + 4 * divide(H1 / 2 - c54 / 2 - fR, std::cos(alfa));
    } else if (w <= Bt - 2 * f) {
      A1 = 2 * segmento_flecha(R, fR) + cR * (H1 - 2 * fR) + 2 * segmento_flecha(rho, f) + (s63 - cR) * s +
           (s63 - cR) * (t - fR);
      P = 4 * (pi / 2 - alfa) * R + 4 * fi * rho + 4 * divide(t - fR, std::cos(alfa));
    } else {
      calculada = false;
    }
    if (calculada) {
      if (A1 > dm.A0) A1 = dm.A0;
      pc.area_saida = A1;
      pc.perimetro = P;
    }
  }

  pc.lado = std::sqrt((H1 / 2) * (H1 / 2) + (b1 / 2) * (b1 / 2));

  // The bar for the next pass: a horizontal diamond goes on as it lies, the other is turned.
  entrega_barra(pc, b1, H1, !e_tipo(prj.dados_equip[p][col_equip::tipo_canal], TipoCanal::DiamanteHorizontal, prj.deslocamento_idioma));
}

}  // namespace

void calcula_canal_diamante(Projeto& prj, int p) {
  try {
    preenche_diamante(prj, p);
  } catch (const std::exception&) {
    // A failure ends the filling; the pass goes on with the values as they stand.
  }
}
