// Geometry of the dimension lines of round grooves with a side angle ("Redondo", "Redondo Torce
// na Saída" with column 5 not 0): a bottom arc, two straight flanks at the side angle and the
// fillets to the roll surface. Reads the same inputs as the round groove without a side angle.
#pragma once

#include "calc/cotas/redondo.h"

namespace cotas {

struct GeometriaRedondoAngulo {
  Valor a;    // side angle, radians
  Valor R;    // `raio_canal`, D/2
  Valor c;    // `altura_centro_fundo`
  Valor h;    // `meia_altura_passe`: height of the groove bottom
  Valor w;    // `meia_largura_superficie`: flank produced meets the roll surface
  Valor wc;   // `meia_largura_eixo`: flanks produced cross the gap centre line
  PontoOpcional P;   // `ponto_raio_fundo`
  PontoOpcional C;   // `centro_concordancia`
  PontoOpcional Q;   // `ponto_raio_concordancia`
  Valor y_texto_angulo;  // g/2 + (h − g/2)·cos a
  Valor profundidade;    // h − y27
  // The screen groove view works with D/2 rounded to two decimals for w, wc and P.
  Valor R_tela, w_tela, wc_tela;
  PontoOpcional P_tela;
  // Template plate.
  Valor W;    // `largura_chapelona` from 2·x26
  Valor Ht;   // `altura_chapelona`
  Valor yb;   // `base_chapelona`
};

GeometriaRedondoAngulo geometria_redondo_angulo(const EntradaRedondo& e);

}  // namespace cotas
