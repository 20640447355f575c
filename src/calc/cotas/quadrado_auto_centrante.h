// Geometry of the self-centring square groove ("Quadrado Auto-Centrante") as its dimension lines
// use it: a square of side L on its corner, the bottom corner rounded, each side an arc of the
// side radius bulging into the groove by the concavity, tangent to the bottom rounding, running
// into a corner rounding and the straight side, which meets the roll face through a fillet.
//
// Drawing millimetres, origin on the pass centre, y towards the upper roll; the points are those
// of the upper groove's right half. No Qt, no surface.
#pragma once

#include <optional>

#include "calc/cotas/canteador.h"  // PontoMm

struct Projeto;

namespace cotas {

struct GeometriaQuadradoAutoCentrante {
  // Inputs.
  double luz = 0;            // s, column 1
  double luz_de_projeto = 0; // s0, column 2
  double lado = 0;           // L, column 3
  double raio_fundo = 0;     // Rb, column 4
  double raio_lado = 0;      // Rs, column 5, or computed from the concavity
  double concavidade = 0;    // c, column 6, or computed from the side radius
  // Column 7; nothing when it does not read as a number (the fillet items are left out).
  std::optional<double> raio_concordancia;

  // Derived values.
  double d = 0;     // (s - s0)/2
  double h = 0;     // L/sqrt(2)
  double e = 0;     // half width at the roll face between the sharp edges
  double w = 0;     // half width between the side corners, in the pass line
  double yb = 0;    // groove bottom
  double alfa = 0;  // side-arc angle, from the vertical (single precision)

  PontoMm V, B, Cb, T1, Cs, M, N, T2, Cc, T3, E, W, Pb;
  // The fillet points; present with the fillet radius.
  std::optional<PontoMm> Cf, F1, F2, Pf;
};

// Reads pass `passe` (columns 1 to 7). The side radius decides when it is typed (the concavity is
// computed from it, as the outline does); without it the side radius is computed from the
// concavity. Nothing when the inputs admit no groove: a column 1 to 4 or 6 (or a typed column 5)
// that is not a number, neither side radius nor concavity, a side radius too small for the square
// (a negative root), Rb + Rs of 0, an arcsine of ±1, a quantity that is not finite.
std::optional<GeometriaQuadradoAutoCentrante> geometria_quadrado_auto_centrante(const Projeto& prj, int passe);

}  // namespace cotas
