// Dimension lines of oval grooves ("Oval", "Oval Horizontal"): the groove, profile and template
// views on the drawing window's picture and on the printed sheet.
#pragma once

#include "drawing/dimensions/registro_cotas.h"

void desenha_chamadas_oval(ContextoCotas& c);
void desenha_cotas_canal_oval(ContextoCotas& c);
void desenha_chamadas_perfil_oval(ContextoCotas& c);
void desenha_cotas_perfil_oval(ContextoCotas& c);
void desenha_chamadas_chapelona_oval(ContextoCotas& c);
void desenha_cotas_chapelona_oval(ContextoCotas& c);
