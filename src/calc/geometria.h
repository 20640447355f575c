// Angle and circular-segment helpers shared by the groove filling, the calculation, the outlines
// and the dimension lines. Angles in radians. Failures raise ErroCalculo.
#pragma once

#include "calc/erro_calculo.h"
#include "model/passe_em_calculo.h"

// atan(x / sqrt(|1 - x^2|)); |x| == 1 fails.
double arco_seno(double x);
// arccos by atan; 1 gives 0, x > 1 gives 0 (empty), x == -1 and x < -1 fail.
double arco_cosseno(double x);
// Area of the circular segment of radius r given by its sagitta h, or by its chord c when h == 0.
double area_segmento_circular(double r, double h, double c);
// Bulge of the free side of a bar tangent to a groove flank: sets `flecha` and pc.raio_luz.
void relacao_raio_angulo(PasseEmCalculo& pc, double largura_maior, double largura_menor, double angulo,
                         double& flecha);
// Sagitta of each free side after a flat or box pass, from the relative height reduction x.
double limita_acrescimo_por_faixa(const PasseEmCalculo& pc, double x);

// Area of a rhombic bar (a diamond or a square on its corner) within the width w about its axis.
// The bar is b0 wide, H0 high, of area A0; its top and bottom are arcs of radius rv whose chord
// is cv, lying fv below the bar's height; its sides are arcs of radius rh of sagitta fh; its flanks
// run from the chord's ends to the width W at the height of the chord's sagitta with the slope
// tan_flanco (horizontal over vertical: a change of width per unit of height).
double area_barra_losango(double w, double b0, double H0, double A0, double rv, double cv, double fv, double rh,
                          double fh, double W, double tan_flanco);

// A crossing of two circles, given by their centres and radii: of the two points where they cross,
// the higher one (the larger y; at equal heights the one with the larger x). False when the circles
// do not cross (apart, one inside the other, or concentric). Solved from the line joining the
// centres, so it holds for any position of the centres.
bool cruzamento_circulos(double x1, double y1, double r1, double x2, double y2, double r2, double& x, double& y);
