// Geometry of the edging pass ("Passe Canteador") as its dimension lines use it, in the three views
// (groove, profile, template) and for the three bottoms (flat, concave and convex crown).
//
// Drawing millimetres: x across the groove from its centre line, y up from the pass line; the
// values describe the right half of the upper roll's groove (a view mirrors them). The flank and
// its widths are built from the groove height (column 4); the bottom level the dimensions show
// and the call-out points are built from the exit height (result slot 17), as the drawings have
// always placed them. No Qt, no surface: the routines of src/drawing/dimensions draw from this.
#pragma once

#include <optional>
#include <string>

struct Projeto;

namespace cotas {

struct PontoMm {
  double x = 0, y = 0;
};

// The inputs of the pass after the side-angle defaults, and everything computed from them.
struct GeometriaCanteador {
  // Inputs (mm; angles in radians after the defaults: an angle of 0 takes the other one, both 0
  // a taper of 15 %).
  double luz = 0;               // column 1
  std::string luz_texto;        // column 1 as stored
  double luz_de_projeto = 0;    // column 2
  double largura_fundo = 0;     // column 3
  double altura_canal = 0;      // column 4
  double raio_fundo = 0;        // column 5
  double angulo_luz = 0;        // column 6
  double angulo_fundo = 0;      // column 7
  double raio_concordancia = 0; // column 8
  double altura_saida = 0;      // result slot 17
  double largura_alargamento_livre = 0;  // result slot 4

  // The flank, from the groove height.
  double meia_profundidade = 0;                 // (h - gp)/4, height of each flank half
  double nivel_fundo = 0;                       // flat bottom line at the actual gap
  double nivel_meio_flanco = 0;                 // flank break level
  double meia_largura_meio_flanco = 0;          // flank break half width
  double nivel_inicio_concordancia = 0;         // where the gap fillet leaves the flank
  double meia_largura_inicio_concordancia = 0;
  double meia_largura_eixo = 0;                 // gap-side flank produced to y = 0
  double meia_largura_luz = 0;                  // the same produced to the roll face y = g/2
  double meia_largura_fundo = 0;                // w/2
  double meia_altura_saida = 0;                 // the bottom level the dimensions use
  double meia_luz = 0;                          // g/2

  // Call-out points, with the exit height in the half depth.
  double meia_profundidade_saida = 0;           // (hs - gp)/4
  double meia_largura_meio_flanco_saida = 0;
  double nivel_meio_flanco_saida = 0;
  PontoMm centro_concordancia;                    // centre of the right gap fillet
  PontoMm ponto_raio_concordancia;                // on that fillet, 20° from its lowest point inwards
  PontoMm centro_raio_fundo;                      // centre of the right bottom-corner arc (x is the crown's c)
  PontoMm ponto_raio_fundo;                       // on that arc, 20° from its top towards the flank
};

// Reads pass `passe` (columns 1 to 8, result slots 4 and 17). Nothing when a column does not read
// as a number or a quantity is not finite.
std::optional<GeometriaCanteador> geometria_canteador(const Projeto& prj, int passe);

// The concave crown of radius R, sagitta f and half angle alpha (from the crowned-bottom
// calculation) over the corner arcs of the pass.
struct CoroaConcava {
  double nivel_fundo_abaulado = 0;  // the crown's middle on the centre line
  // Where the crown meets the left corner arc; nothing when R + r is 0 (no crown and no corner
  // radius: the point has no position).
  std::optional<PontoMm> ponto_tangencia;
};
CoroaConcava coroa_concava(const GeometriaCanteador& g, double R, double f, double alpha);

// The convex crown of radius R and sagitta f: its apex on the flat bottom line `nivel_fundo`.
struct CoroaConvexa {
  double nivel_canto_fundo = 0;        // level of the crown's two ends
  double meia_largura_canto_fundo = 0; // half width of the lower flank there, w/2 + f·tan(a_b)
  double nivel_centro_abaulamento = 0; // centre of the crown arc, on the centre line
  PontoMm ponto_raio_abaulamento;        // on the crown, 5° right of its apex
};
CoroaConvexa coroa_convexa(const GeometriaCanteador& g, double R, double f);

// The template plate's sizes before they are rounded to the standard series: the width the
// fillet ends at ±x28 need with a margin of 20 mm (40 mm once the groove edge at the roll face
// lies 100 mm or more from the axis), and the height from the bottom level to 20 mm below the
// roll face.
struct MedidasChapelona {
  double margem = 0;
  double largura_requerida = 0;
  double altura_requerida = 0;
};
MedidasChapelona medidas_chapelona_canteador(const GeometriaCanteador& g, double x28);

}  // namespace cotas
