// The crowned bottom of box grooves and of the edging pass: the crown radius, its sagitta and its
// half angle, the one that was confirmed last giving the other two.
//
// Concave crown (box grooves, "Oval Sueco", the edging pass with a concave bottom): the crown arc
// has its centre on the groove's centre line and touches the two bottom-corner arcs (radius r,
// centres at x = ±c) from outside.
//  - from the radius R: t = arcsin(c / (R + r)), f = R · (1 − cos t) (the rise of the crown arc
//    itself);
//  - from the sagitta f: R = (c² − r² + (r − f)²) / (2 f), t = arcsin(c / (R + r)).
// The two are not inverse to each other when r is not 0.
//
// Convex crown (the edging pass with a convex bottom): B is the chord of the crown arc.
//  - from the radius R: t = arcsin((B / 2) / R), f = R − (B / 2) / tan t;
//  - from the sagitta f: R = (B² + 4 f²) / (8 f) (no angle).
//
// Where a step would divide by zero or take the arcsine of ±1 the value is left empty (nullopt)
// and the values after it too; no exception comes out.
#pragma once

#include <optional>
#include <string>

struct MedidasAbaulado {
  std::optional<double> raio;     // R
  std::optional<double> flecha;   // f
  std::optional<double> angulo;   // t, radians
};

// `ultimo` is "raio" or "flecha" (ultimo_dado_abaulado); any other text gives no value at all.
MedidasAbaulado calcula_abaulado_concavo(double c, double r, const std::string& ultimo, double raio_abaulado,
                                         double flecha_abaulado);
MedidasAbaulado calcula_abaulado_convexo(double corda, const std::string& ultimo, double raio_abaulado,
                                         double flecha_abaulado);

// Whether a crown fits its groove: radius and sagitta both worked out, the radius at least half
// the bottom width `meia_largura` (a smaller crown arc cannot span the bottom and the outline
// loops), a concave crown's angle worked out, and the sagitta above 0 and not deeper than the
// groove (`profundidade`, bottom to roll surface).
bool abaulado_cabe(const MedidasAbaulado& m, bool concavo, double meia_largura, double profundidade);

// A value typed into a crowned-bottom box, read as every entry box reads its number: the comma and
// the point are both the decimal separator ("0,5" and "0.5" are one half, "300.5" is not 3005);
// nullopt when the text is no number. `deslocamento_idioma` is the interface language.
std::optional<double> le_valor_abaulado(const std::string& texto, int deslocamento_idioma = 0);
