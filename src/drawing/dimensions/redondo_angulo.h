// Dimension lines of round grooves with a side angle ("Redondo", "Redondo Torce na Saída" with
// column 5 not 0): the groove, profile and template views on the picture and on the sheet.
#pragma once

#include "drawing/dimensions/registro_cotas.h"

void desenha_chamadas_redo_angulo(ContextoCotas& c);
void desenha_cotas_canal_redo_angulo(ContextoCotas& c);
void desenha_chamadas_perfil_redo_angulo(ContextoCotas& c);
void desenha_cotas_perfil_redo_angulo(ContextoCotas& c);
void desenha_chamadas_chapelona_redo_angulo(ContextoCotas& c);
void desenha_cotas_chapelona_redo_angulo(ContextoCotas& c);
