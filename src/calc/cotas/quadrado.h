// Geometry of the dimension lines of square grooves ("Quadrado") for the groove, profile and
// template views: a square on its corner, 45° flanks, a bottom arc and fillets to the roll surface.
// Millimetres of the groove, origin at the centre of the pass, y up.
#pragma once

#include "calc/cotas/valor_cota.h"

struct Projeto;
struct TabelaContorno;

namespace cotas {

struct EntradaQuadrado {
  std::string texto_luz;   // column 1 as stored
  std::string texto_raio;  // column 5 as stored
  Valor g;                 // gap, column 1
  Valor R;                 // bottom radius, column 4
  Valor r;                 // fillet radius, column 5 (empty reads 0)
  Valor a;                 // side of the square as calculated, slot 9
  Valor F;                 // free-spread width, slot 4 (copied only)
  Valor x26, x27, y27;     // contour points
};

struct GeometriaQuadrado {
  Valor L;   // half diagonal a/√2
  Valor c;   // centre of the bottom arc
  Valor H;   // groove bottom
  PontoOpcional T;   // bottom arc meets the right flank
  Valor t;   // fillet meets the right flank, y
  Valor xt;  // and x
  PontoOpcional C;   // centre of the right fillet
  Valor w;   // half width where the flanks cross the roll-gap line
  Valor s;   // the side midpoints (s, s) and (−s, −s)
  PontoOpcional P;   // tip of the fillet call-out
  PontoOpcional B;   // tip of the bottom-radius call-out
  // Template plate.
  Valor m;   // side allowance
  Valor W;   // plate width
  Valor HT;  // plate height
  Valor YP;  // plate's far edge
};

EntradaQuadrado le_entrada_quadrado(const Projeto& prj, int passe, const TabelaContorno& tabela);
GeometriaQuadrado geometria_quadrado(const EntradaQuadrado& e);
// `luz`, the free-spread width and the side of the pass drawn.
void grava_trabalho_quadrado(Projeto& prj, const EntradaQuadrado& e);

}  // namespace cotas
