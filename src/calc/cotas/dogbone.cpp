/*
 * Reads the pass through medida, computes with plain doubles and converts each result with
 * opcional on the way out. A NaN therefore empties only the quantities that depend on it. The
 * centre angle and Lc must be settled first, because the ridge and the outer bottom arc are both
 * placed from them.
 */
#include "calc/cotas/dogbone.h"

#include <cmath>

#include "calc/cotas/medida.h"
#include "calc/numeros.h"
#include "model/campos.h"


using medida::divisor_angular;
using medida::opcional;

GeometriaDogbone geometria_dogbone(const Projeto& prj, int passe) {
  namespace c = col_passe::dogbone;
  auto num = [&](int coluna) { return medida::numero(prj, passe, coluna); };
  auto vazio = [&](int coluna) { return apara(medida::texto(prj, passe, coluna)).empty(); };
  auto res = [&](int s) { return medida::resultado(prj, passe, s); };
  const double pi = 4 * std::atan(1.0);

  const double luz = num(col_passe::luz);
  const double W = res(slot::largura_canal_teorico), H = res(slot::altura_saida);
  const double centro = num(c::angulo_centro), lateral = num(c::angulo_lateral);
  // A blank or zero angle takes the default, but text that is no number is neither blank nor equal
  // to 0, so it stays NaN and empties what depends on it.
  double alfa = vazio(c::angulo_centro) || centro == 0 ? pi / 4 : centro * pi / 180;
  const double F = vazio(c::angulo_lateral) || lateral == 0 ? pi / 7.2 : lateral * pi / 180;
  const double R = num(c::raio_fundo), Ri = num(c::raio_fundo_interno), Re = num(c::raio_fundo_externo);
  double Lc = res(slot::geometria_canal_51);
  const double Lm = res(slot::geometria_canal_52), r = res(slot::geometria_canal_53);

  GeometriaDogbone d;
  d.texto_raio_fundo = medida::texto(prj, passe, c::raio_fundo);
  d.texto_raio_interno = medida::texto(prj, passe, c::raio_fundo_interno);
  d.texto_raio_externo = medida::texto(prj, passe, c::raio_fundo_externo);
  d.texto_altura_centro = medida::texto(prj, passe, c::altura_centro);

  // A centre height replaces the centre angle and the ridge width, as the calculation does: the
  // ridge-tip arc then touches the inner bottom arc directly. At Hc = R + Ri the angle is 0 and the
  // width divides by tan 0; at 2·(R + Ri) the arcsine has no value: both are left without one.
  const auto Hc = numero_opcional(d.texto_altura_centro);
  if (Hc && *Hc > 0) {
    d.altura_centro_dada = true;
    d.Hc = *Hc;
    // For R = 10, Ri = 30 and Hc = 20 the argument is 20/40, so the angle is 30° and Lc becomes
    // 17.32.
    alfa = medida::arco_seno(medida::divide(Ri + R - *Hc, Ri + R));
    const double t = divisor_angular(medida::tangente(alfa));
    Lc = t * (medida::divide(R * std::cos(alfa), t) + Ri - Ri * std::sin(alfa));
  } else if (Hc) {
    // A height of 0 or less is still reported, but the angle and Lc keep their earlier values.
    d.Hc = *Hc;
  }

  d.luz = opcional(luz), d.W = opcional(W), d.H = opcional(H), d.R = opcional(R), d.Ri = opcional(Ri);
  d.Re = opcional(Re), d.Lc = opcional(Lc), d.Lm = opcional(Lm), d.r = opcional(r);
  d.angulo_centro = opcional(alfa);
  d.angulo_flanco = opcional(F);

  const double tan_F = medida::tangente(F);
  const double tan_a = divisor_angular(medida::tangente(alfa)), sin_a = divisor_angular(std::sin(alfa));
  const double vinte = medida::vinte_graus();
  // The ridge flanks meet on the axis Lc/tan α below the groove bottom, and an arc touching both
  // has its centre R/sin α above that point. In the example above this is H/2 − 30 + 20, so the
  // tip at cy − R lies H/2 − 20, exactly Hc below the bottom.
  const double cy = H / 2 - medida::divide(Lc, tan_a) + medida::divide(R, sin_a);
  d.x_flanco_luz = opcional(luz / 2 * tan_F - W / 2);
  d.largura_na_luz = opcional(W - luz * tan_F);
  d.centro_raio_fundo_y = opcional(cy);
  d.altura_ponta_centro = opcional(cy - R);
  d.x_chamada_raio_interno = opcional(-Lc);
  d.y_chamada_raio_interno = opcional(H / 2 - Ri + Ri * std::cos(vinte));
  // From the corner of bottom and flank, go out to where the arc meets the flank, then back by
  // Re·cos F along the normal. With Re = 10 and F = 25° the centre is 6.37 inside the corner.
  const double cxe = Lc + Lm + tan_F * Re * (1 - std::sin(F)) - Re * std::cos(F);
  d.centro_raio_externo_x = opcional(cxe);
  d.x_chamada_raio_externo = opcional(cxe + Re * std::sin(vinte));
  d.y_chamada_raio_externo = opcional(H / 2 - Re + Re * std::cos(vinte));
  // The same construction with opposite signs, since the fillet curves away from the groove: r =
  // 10 at 25° puts the centre 6.37 outside the flank's edge at the roll surface.
  const double cxf = (W - luz * tan_F) / 2 + r * std::cos(F) - tan_F * r * (1 - std::sin(F));
  d.x_centro_concordancia = opcional(cxf);
  d.y_centro_concordancia = opcional(luz / 2 + r);
  d.x_chamada_concordancia = opcional(cxf - r * std::sin(vinte));
  d.y_chamada_concordancia = opcional(luz / 2 + r - r * std::cos(vinte));
  d.x_chamada_raio_fundo = opcional(-R * std::sin(vinte));
  // The ridge points down from the upper roll, so its call-out is taken below the centre, 20° left
  // of the tip.
  d.y_chamada_raio_fundo = opcional(cy - R * std::cos(vinte));
  return d;
}
