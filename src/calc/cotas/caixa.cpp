/*
 * Works out where the flanks, fillet and corner arcs of a box groove lie, from one pass's columns
 * and results. The side angle is settled first, because every position after it depends on its
 * tangent. The formulas run on plain doubles, and each value is wrapped as optional only when
 * stored.
 */
#include "calc/cotas/caixa.h"

#include <cmath>

#include "calc/cotas/medida.h"
#include "model/campos.h"

using medida::opcional;

// The match is exact; any other spelling gets the atan(0.15) default.
bool caixa_e_oval_sueco(const std::string& tipo_canal) { return tipo_canal == "Oval Sueco" || tipo_canal == "SUEC"; }

GeometriaCaixa geometria_caixa(const Projeto& prj, int passe, const std::string& tipo_canal) {
  namespace c = col_passe::caixa;
  auto num = [&](int coluna) { return medida::numero(prj, passe, coluna); };
  const double g = num(col_passe::luz), gp = num(col_passe::luz_de_projeto), R = num(c::raio_fundo),
               a = num(c::angulo_lateral), rf = num(c::raio_concordancia);
  const double W = medida::resultado(prj, passe, slot::largura_canal_teorico);
  const double H = medida::resultado(prj, passe, slot::altura_saida);

  GeometriaCaixa r;
  r.g = opcional(g), r.gp = opcional(gp), r.R = opcional(R), r.a = opcional(a), r.rf = opcional(rf);
  r.W = opcional(W), r.H = opcional(H);
  r.texto_luz = medida::texto(prj, passe, col_passe::luz);
  r.texto_raio_concordancia = medida::texto(prj, passe, c::raio_concordancia);

  const double pi = 4 * std::atan(1.0);
  const double grau = pi / 180;
  double s, flanco;
  if (a == 0 && caixa_e_oval_sueco(tipo_canal)) {
    s = 45 * grau;
    flanco = 45 * grau;
  } else if (a == 0) {
    // A slope of 15 in 100, about 8.5° from the vertical.
    s = std::atan(15.0 / 100);
    flanco = pi / 2 - std::atan(15.0 / 100);
  } else {
    s = a * grau;
    flanco = (90 - a) * grau;
  }
  r.angulo_lateral = opcional(s);
  r.angulo_flanco = opcional(flanco);

  const double t = medida::tangente(s);
  // W is the width at y = 0 and narrows with height: W = 100, H = 40 and a slope of 0.15 give 47
  // here.
  r.x_fundo = opcional(W / 2 - H / 2 * t);
  r.x_luz = opcional(W / 2 - g / 2 * t);

  const double vinte = medida::vinte_graus();
  // Takes the flank's x at the height of the tangent point, then steps rf * cos(s) outwards to the
  // centre.
  const double xf = W / 2 - t * (gp / 2 + rf - rf * std::sin(s)) + rf * std::cos(s);
  r.x_centro_concordancia = opcional(xf);
  r.x_chamada_concordancia = opcional(xf - rf * std::sin(vinte));
  r.y_chamada_concordancia = opcional(g / 2 + rf - rf * std::cos(vinte));

  // The same construction inside the groove, so the step of R * cos(s) goes towards the axis.
  const double xc = W / 2 - t * (H / 2 - R + R * std::sin(s)) - R * std::cos(s);
  r.x_centro_canto = opcional(xc);
  r.x_chamada_canto = opcional(xc + R * std::sin(vinte));
  r.y_chamada_canto = opcional(H / 2 - R + R * std::cos(vinte));

  r.meia_corda_abaulado = opcional((W - H * t) / 2 + R * t * (1 - std::sin(s)) - R * std::cos(s));

  // With gp = 12, g = 10 and a slope of 0.15 the shift is 0.15.
  const double xk = xc - (gp - g) * t / 2;
  r.x_centro_canto_abaulado = opcional(xk);
  r.x_chamada_canto_abaulado = opcional(xk + R * std::sin(vinte));
  return r;
}

double margem_chapelona_caixa(double x27) { return 2 * x27 >= 100 ? 40 : 20; }
