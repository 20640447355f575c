/*
 * Works out the slitting groove in one function, from the pockets outwards to the flanks and
 * fillets. Defaults are settled before any geometry, since the angles and the rib size enter
 * nearly every later formula. The arithmetic runs in plain doubles, and values turn into optionals
 * only when stored through opcional. The widths are found at the design gap, and heights are then
 * shifted by half the difference to the actual gap.
 */
#include "calc/cotas/slit.h"

#include <cmath>

#include "calc/cotas/medida.h"
#include "calc/numeros.h"
#include "model/campos.h"

using medida::opcional;

GeometriaSlit geometria_slit(const Projeto& prj, int passe) {
  namespace c = col_passe::slit;
  auto num = [&](int coluna) { return medida::numero(prj, passe, coluna); };
  auto vazio = [&](int coluna) { return apara(medida::texto(prj, passe, coluna)).empty(); };
  const double pi = 4 * std::atan(1.0);

  const double g = num(col_passe::luz), g0 = num(col_passe::luz_de_projeto), D = num(c::diametro);
  const double r = num(c::raio_concordancia);
  const double Hs = medida::resultado(prj, passe, slot::altura_saida);
  // Defaults in the order of the drawing: half centre angle, side angle, rib width, rib distance.
  const double meio_angulo = num(c::angulo_centro) / 2;
  // The limit of 8 applies to the half angle here but to the whole typed angle for the side. A
  // typed 16 gives a half of 8 and so becomes 30°, while 18 is kept as 9°.
  const double a = vazio(c::angulo_centro) || meio_angulo <= 8 ? pi / 6 : meio_angulo * pi / 180;
  const double lateral = num(c::angulo_lateral);
  const double b = vazio(c::angulo_lateral) || lateral <= 8 ? pi / 6 : lateral * pi / 180;
  const double w0 = num(c::largura_centro);
  const double w = vazio(c::largura_centro) || w0 == 0 ? 0.8 : w0;
  const double h0 = num(c::altura_centro);
  const double h = vazio(c::altura_centro) || h0 == 0 ? 0.5 : h0;

  GeometriaSlit s;
  s.g = opcional(g), s.g0 = opcional(g0), s.D = opcional(D), s.w = opcional(w), s.a = opcional(a);
  s.b = opcional(b), s.h = opcional(h), s.r = opcional(r), s.Hs = opcional(Hs);
  s.texto_luz = medida::texto(prj, passe, col_passe::luz);
  s.texto_raio_concordancia = medida::texto(prj, passe, c::raio_concordancia);

  const double tan_a = medida::tangente(a), tan_b = medida::tangente(b);
  const double R = D / 2;
  // Half the distance is half the rib tip, the pocket's tangent point and the run of the rib flank
  // down to h/2. With w = 0.8, D = 20, a = 30° and h = 0.5 it comes to 0.8 + 2·(8.66 + 2.74) =
  // 23.6.
  const double dc = w + 2 * (R * std::cos(a) + tan_a * (R * std::sin(a) - h / 2));
  const double wL = dc + D * std::cos(b) + tan_b * (D * std::sin(b) - g0);
  const double yP = (D + g - g0) / 2;
  const double yT = g / 2 + r * (1 - std::sin(b));
  // The fillet meets the flank r·(1 − sin b) above the roll surface, where the flank has moved
  // inwards by that height times tan b.
  const double xCf = wL / 2 + r * std::cos(b) - r * tan_b * (1 - std::sin(b));
  const double yCf = g / 2 + r;
  const double xTf = xCf - r * std::cos(b);
  const double xg = xTf + yT * tan_b;
  const double vinte = medida::vinte_graus();

  s.R = opcional(R);
  s.dc = opcional(dc);
  s.wL = opcional(wL);
  s.yP = opcional(yP);
  s.yT = opcional(yT);
  s.xCf = opcional(xCf);
  s.yCf = opcional(yCf);
  s.xTf = opcional(xTf);
  s.xg = opcional(xg);
  s.xe = opcional(xg - g / 2 * tan_b);
  // At the design gap the tip is h/2 from the centre line; with h = 0.5, g0 = 2 and g = 3 it rises
  // to 0.75.
  s.yR = opcional(h / 2 - (g0 - g) / 2);
  s.xAf = opcional(xCf - r * std::sin(vinte));
  s.yAf = opcional(yCf - r * std::cos(vinte));
  s.xAp = opcional(-dc / 2 + Hs / 2 * std::sin(vinte));
  s.yAp = opcional(yP * std::cos(vinte));
  return s;
}
