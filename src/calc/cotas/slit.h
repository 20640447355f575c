// Dimension geometry of the slitting groove ("Slit"): two round pockets side by side, a centre rib
// between them and outer flanks with fillets at the roll surface. The same values serve the groove,
// profile and template views on screen and on paper. Plain C++ without Qt.
//
// Drawing millimetres: origin at the centre of the gap, x to the right, y up towards the upper
// roll. The groove dimensions hold for the design gap g0; the drawing shows the rolls at the gap g.
// A value that cannot be worked out is left empty, with everything computed from it.
#pragma once

#include <optional>
#include <string>

struct Projeto;

struct GeometriaSlit {
  // Inputs after their defaults: gap g, design gap g0, pocket diameter D, rib-tip width w (0.8 when
  // blank or 0), half the centre angle a and side angle b in radians (30° when blank or, in degrees,
  // 8 or less; a is half the typed angle), rib-tip distance h (0.5 when blank or 0), fillet radius r,
  // exit height Hs of the pass (result slot 17).
  std::optional<double> g, g0, D, w, a, b, h, r, Hs;
  std::string texto_luz, texto_raio_concordancia;  // shown as stored

  std::optional<double> R;        // D/2, pocket radius
  std::optional<double> dc;       // distance between the pocket centres (±dc/2, 0)
  std::optional<double> wL;       // width at the roll surface between the sharp collar edges
  std::optional<double> yP;       // (D + g − g0)/2, top of the upper pockets at the gap g
  std::optional<double> yT;       // g/2 + r·(1 − sin b), the fillet meets the outer flank
  std::optional<double> xCf, yCf; // fillet centre, right side
  std::optional<double> xTf;      // x where the fillet meets the outer flank
  std::optional<double> xg;       // outer flank extended across y = 0
  std::optional<double> xe;       // outer flank extended across the roll surface (wL/2)
  std::optional<double> yR;       // h/2 − (g0 − g)/2, tip of the upper rib at the gap g
  std::optional<double> xAf, yAf; // fillet point of the fillet-radius leader, 20° off its lowest point
  std::optional<double> xAp, yAp; // left pocket point of the pocket-radius leader, 20° off its top
};

GeometriaSlit geometria_slit(const Projeto& prj, int passe);
