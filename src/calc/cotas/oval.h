// Geometry of the dimension lines of oval grooves ("Oval", "Oval Horizontal") for the groove,
// profile and template views. Millimetres of the groove, origin at the centre of the pass, y up.
#pragma once

#include "calc/cotas/valor_cota.h"

struct Projeto;
struct TabelaContorno;

namespace cotas {

struct EntradaOval {
  std::string texto_luz;  // column 1 as stored
  Valor g;                // gap, column 1
  Valor rc;               // fillet radius, column 5 (empty reads 0)
  Valor w;                // theoretical groove width, slot 16
  Valor h;                // groove height with the gap, slot 21
  Valor Rb;               // bottom radius as calculated, slot 49
  Valor alargamento;      // slot 4, copied into the working values
  Valor diametro_nominal; // slot 25, copied into the working values
  Valor x25;              // groove edge at the roll surface, contour point 25
  Valor x26, y26;         // right end of the drawn roll-surface line, contour point 26
};

struct GeometriaOval {
  Valor b;   // `largura_na_luz`: width at the roll-surface line
  Valor d;   // `profundidade_canal`: h/2 - y26
  Valor R;   // `raio_oval`: (w² + h²) / 4h
  PontoOpcional C;  // `centro_concordancia`
  PontoOpcional P;  // `ponto_raio_oval`
  PontoOpcional F;  // `ponto_raio_concordancia`
  // Template plate.
  Valor yT, yG;  // groove bottom and gap line
  Valor f;       // `folga_chapelona`
  Valor Wt;      // `largura_chapelona`
  Valor Ht;      // `altura_chapelona`
  Valor yB;      // lower plate edge
};

EntradaOval le_entrada_oval(const Projeto& prj, int passe, const TabelaContorno& tabela);
GeometriaOval geometria_oval(const EntradaOval& e);
// `luz` and the free-spread width of the pass drawn (the drawing offset, slot 25, is set by the
// outline of the same pass).
void grava_trabalho_oval(Projeto& prj, const EntradaOval& e);

}  // namespace cotas
