// Dimension geometry of the dog-bone groove ("Dogbone"): a centre ridge ending in an arc, a flat
// bottom on each side between two arcs, outer flanks with fillets at the roll surface. The same
// values serve the groove, profile and template views on screen and on paper. Plain C++ without Qt.
//
// Drawing millimetres: origin at the centre of the pass, x to the right, y up towards the upper
// roll; roll surfaces at y = ±g/2, groove bottoms at y = ±H/2. A value that cannot be worked out is
// left empty, with everything computed from it.
#pragma once

#include <optional>
#include <string>

struct Projeto;

struct GeometriaDogbone {
  // Inputs: gap (column 1), theoretical width W (slot 16), exit height H (slot 17), ridge-tip,
  // inner and outer bottom radii R, Ri, Re (columns 7 to 9), centre height Hc (column 10, optional),
  // bottom lengths Lc (slot 51, or derived from Hc) and Lm (slot 52), fillet radius r (slot 53).
  std::optional<double> luz, W, H, R, Ri, Re, Hc, Lc, Lm, r;
  std::string texto_raio_fundo, texto_raio_interno, texto_raio_externo, texto_altura_centro;

  // Centre angle (ridge flank from the vertical): column 5, 45° when blank or 0; replaced by
  // arco_seno((Ri + R − Hc)/(Ri + R)) when Hc is a number above 0. Side angle F (flank from the
  // vertical): column 6, 25° when blank or 0.
  std::optional<double> angulo_centro, angulo_flanco;
  bool altura_centro_dada = false;  // Hc replaced the centre angle and Lc

  std::optional<double> x_flanco_luz;          // (g/2)·tan F − W/2, left flank at the roll surface
  std::optional<double> largura_na_luz;        // W − g·tan F
  std::optional<double> centro_raio_fundo_y;   // H/2 − Lc/tan α + R/sin α
  std::optional<double> altura_ponta_centro;   // centro_raio_fundo_y − R, tip of the upper ridge
  std::optional<double> x_chamada_raio_interno, y_chamada_raio_interno;
  std::optional<double> centro_raio_externo_x;
  std::optional<double> x_chamada_raio_externo, y_chamada_raio_externo;
  std::optional<double> x_centro_concordancia, y_centro_concordancia;
  std::optional<double> x_chamada_concordancia, y_chamada_concordancia;
  std::optional<double> x_chamada_raio_fundo, y_chamada_raio_fundo;
};

GeometriaDogbone geometria_dogbone(const Projeto& prj, int passe);
