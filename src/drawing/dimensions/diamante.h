// Dimension lines of diamond grooves ("Diamante Torce na Saída", "Diamante Horizontal"): the
// groove, profile and template views on the drawing window's picture and on the printed sheet.
#pragma once

#include "drawing/dimensions/registro_cotas.h"

void desenha_chamadas_diam(ContextoCotas& c);             // groove view, picture
void desenha_cotas_canal_diam(ContextoCotas& c);          // groove view, sheet
void desenha_chamadas_perfil_diam(ContextoCotas& c);      // profile view, picture
void desenha_cotas_perfil_diam(ContextoCotas& c);         // profile view, sheet
void desenha_chamadas_chapelona_diam(ContextoCotas& c);   // template view, picture
void desenha_cotas_chapelona_diam(ContextoCotas& c);      // template view, sheet
