// Geometry of the dimension lines of round grooves without a side angle ("Redondo", "Redondo
// Torce na Saída" with column 5 equal to 0) for the groove, profile and template views.
// Millimetres of the groove, origin at the centre of the pass, y up.
#pragma once

#include "calc/cotas/valor_cota.h"

struct Projeto;
struct TabelaContorno;

namespace cotas {

// The inputs both round families read: gap, design gap, diameter, height (empty or 0 takes the
// diameter), fillet radius, and the working values the routines copy.
struct EntradaRedondo {
  std::string texto_luz;    // column 1 as stored
  std::string texto_luz_projeto;  // column 2 as stored
  std::string texto_raio;   // column 6 as stored
  Valor g;                  // gap, column 1
  Valor gp;                 // design gap, column 2
  Valor D;                  // diameter, column 3
  Valor H;                  // height, column 4: empty reads 0, and 0 takes D
  Valor altura_coluna;      // column 4 as read (empty reads 0), for the true-circle test
  Valor angulo;             // side angle, column 5, radians
  Valor rf;                 // fillet radius, column 6 (empty reads 0)
  Valor x25, x26, x27, y27; // contour points
  Valor largura_alargamento_livre, largura_saida, raio_luz, corda_luz;  // slots 4, 20, 22, 54
};

struct GeometriaRedondo {
  Valor r;    // `raio_canal`, D/2
  Valor e;    // `excentricidade_canal`: height of the upper arc's centre
  Valor hh;   // `meia_altura_canal`: height of the groove bottom
  Valor p;    // `profundidade_canal`: hh - y27
  Valor b;    // `largura_na_luz`: width at the roll-surface line
  Valor w0;   // `meia_largura_projeto`: x of the width extension lines
  PontoOpcional C;   // `centro_concordancia`
  PontoOpcional PF;  // `ponto_raio_concordancia`
  PontoOpcional PR;  // `ponto_raio_canal`
  // The groove view dimensions the diameter only for a true circle: column 4 reads 0 and the gap
  // text equals the design-gap text.
  bool circulo_verdadeiro = false;
  // Template plate.
  Valor W;    // `largura_chapelona`
  Valor Ht;   // `altura_chapelona`
  Valor yb;   // `base_chapelona`
  Valor pl;   // groove depth below the gap line, hh - g/2
  Valor LW;   // groove width at the roll surface for that depth
};

EntradaRedondo le_entrada_redondo(const Projeto& prj, int passe, const TabelaContorno& tabela);
GeometriaRedondo geometria_redondo(const EntradaRedondo& e);
// `luz` and the four working values copied from result slots 4, 20, 22 and 54.
void grava_trabalho_redondo(Projeto& prj, const EntradaRedondo& e);

// The chord of a circle of radius r at the depth p below its top: 2·√(r² − (r − p)²) while p < r,
// else 2r.
double corda_na_profundidade(double r, double p);

}  // namespace cotas
