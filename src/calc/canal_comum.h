// Small services shared by the flat-roll, edging, dog-bone and slitting groove fillings.
#pragma once

#include <cmath>
#include <string>

#include "calc/geometria.h"
#include "calc/numeros.h"

namespace {

const double kPi = 4.0 * std::atan(1.0);

// The spread factor column: its number when it reads as one, else 0.
inline double fator_alargamento(const std::string& s) { return e_numero(s) ? numero_estrito(s) : 0.0; }

// Circular segment of radius r cut off by a chord c, and the one of sagitta s.
inline double segc(double r, double c) { return area_segmento_circular(r, 0.0, c); }
inline double segs(double r, double s) { return area_segmento_circular(r, s, 0.0); }

}  // namespace
