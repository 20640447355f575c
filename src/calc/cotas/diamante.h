// Geometry of the dimension lines of diamond grooves ("Diamante Torce na Saída", "Diamante
// Horizontal"), shared by the groove, profile and template views on screen and on paper.
// Millimetres of the groove, origin at the centre of the pass, y upwards; the upper roll is
// dimensioned.
#pragma once

#include "calc/cotas/valor_cota.h"

struct Projeto;
struct TabelaContorno;

namespace cotas {

struct EntradaDiamante {
  std::string texto_luz;  // column 1 as stored (the gap text shown)
  Valor s;                // gap, column 1
  Valor s0;               // design gap, column 2
  Valor D;                // major diagonal, column 3
  Valor d;                // minor diagonal, column 4
  Valor R;                // bottom radius, column 5
  Valor rf;               // fillet radius, column 6 (empty reads 0)
  Valor B;                // theoretical groove width, result slot 16
  Valor x26, x27, y27;    // contour points 26 and 27
};

struct GeometriaDiamante {
  Valor phi;   // angle between a flank and the vertical axis, degrees
  Valor a;     // flank angle against the roll axis, radians
  Valor yc;    // height of the centre of the bottom arc
  Valor yb;    // height of the groove bottom
  Valor t;     // groove depth below the roll surface, yb - y27
  Valor H;     // total height between the two groove bottoms
  Valor bs;    // half the groove width at the roll surface
  Valor bs0;   // the same at the design gap (places the angle label)
  PontoOpcional T1;  // bottom arc meets the right flank
  Valor y24, x24;    // fillet meets the right flank
  PontoOpcional Cf;  // centre of the upper right fillet
  PontoOpcional Pf;  // tip of the fillet leader
  PontoOpcional Pb;  // tip of the bottom-radius leader
  // Template plate.
  Valor m;   // side allowance
  Valor Wt;  // plate width
  Valor Ht;  // plate height, lower edge to groove bottom
  Valor yL;  // height of the plate's lower edge

  // The gate of every diamond routine: the flank angle exists and is greater than 0.
  bool angulo_valido() const { return a && *a > 0; }
};

EntradaDiamante le_entrada_diamante(const Projeto& prj, int passe, const TabelaContorno& tabela);
GeometriaDiamante geometria_diamante(const EntradaDiamante& e);
// The working values of the pass drawn: `luz` always (when it reads as a number), the flank angle
// when it exists and is greater than 0.
void grava_trabalho_diamante(Projeto& prj, const EntradaDiamante& e, const GeometriaDiamante& g);

}  // namespace cotas
