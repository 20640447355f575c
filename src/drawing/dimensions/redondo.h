// Dimension lines of round grooves without a side angle ("Redondo", "Redondo Torce na Saída" with
// column 5 at 0): the groove, profile and template views on the picture and on the sheet.
#pragma once

#include "drawing/dimensions/registro_cotas.h"

void desenha_chamadas_redo(ContextoCotas& c);
void desenha_cotas_canal_redo(ContextoCotas& c);
void desenha_chamadas_perfil_redo(ContextoCotas& c);
void desenha_cotas_perfil_redo(ContextoCotas& c);
void desenha_chamadas_chapelona_redo(ContextoCotas& c);
void desenha_cotas_chapelona_redo(ContextoCotas& c);
