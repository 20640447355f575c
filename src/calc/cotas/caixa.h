// Dimension geometry of the box grooves with a flat or a crowned bottom ("Caixa HV", "Caixa H",
// "Oval Sueco"): the side angle, the widths at the bottom, the roll surface and the pass line, and
// the points the radius call-outs aim at. Plain C++ without Qt. The crown itself (radius, sagitta,
// their angle) comes from the one crowned-bottom calculation of the drawing.
//
// Drawing millimetres: x from the groove's vertical centre line (right positive), y from the pass
// line towards the bottom of the upper roll's groove; roll surface at y = g/2, flat bottom at
// y = H/2. A value that cannot be worked out is left empty, with everything computed from it.
#pragma once

#include <optional>
#include <string>

struct Projeto;

struct GeometriaCaixa {
  // Inputs: gap, design gap, bottom radius, side angle (degrees, 0 the default), fillet radius from
  // the pass columns; theoretical width W and exit height H from the results.
  std::optional<double> g, gp, R, a, rf, W, H;
  std::string texto_luz, texto_raio_concordancia;  // as stored, printed so

  // Side angle s of the flanks from the vertical (radians): a° when given, else 45° for "Oval
  // Sueco" ("SUEC") and atan(0.15) for the other box types; the flank angle 90° − s from the
  // horizontal is what the working value `angulo_flanco_canal` takes.
  std::optional<double> angulo_lateral, angulo_flanco;

  std::optional<double> x_fundo;  // xb = W/2 − (H/2)·tan s, theoretical bottom corner
  std::optional<double> x_luz;    // xg = W/2 − (g/2)·tan s, flank at the roll surface

  // Fillet at the roll surface: centre x taken at the design-gap level, centre y = g/2 + rf; the
  // call-out point 20° from its lowest point towards the groove.
  std::optional<double> x_centro_concordancia;
  std::optional<double> x_chamada_concordancia, y_chamada_concordancia;
  // Bottom corner arc of the flat bottom: centre (xc, H/2 − R); the call-out point 20° from its top
  // towards the flank.
  std::optional<double> x_centro_canto;
  std::optional<double> x_chamada_canto, y_chamada_canto;
  // The corner arc as the crowned groove view places it: its centre follows the flank from the
  // fillet at the design gap, so it lies (gp − g)·tan s / 2 nearer the axis than xc.
  std::optional<double> x_centro_canto_abaulado;
  // Half chord c of a crowned bottom: (W − H·tan s)/2 + R·tan s·(1 − sin s) − R·cos s, the x of the
  // corner arc's centre of a flat bottom, from which the crown's radius and sagitta follow.
  std::optional<double> meia_corda_abaulado;
  std::optional<double> x_chamada_canto_abaulado;
};

// True for the types that default to a 45° side angle ("Oval Sueco" and its code "SUEC").
bool caixa_e_oval_sueco(const std::string& tipo_canal);

// The geometry of pass `passe` of groove type `tipo_canal` (the text of its equipment column 1).
GeometriaCaixa geometria_caixa(const Projeto& prj, int passe, const std::string& tipo_canal);

// Margin of the box template plate over the opening 2·x27 (x27 the end of the fillet on the roll
// surface): 40 when the opening is 100 or more, else 20.
double margem_chapelona_caixa(double x27);
