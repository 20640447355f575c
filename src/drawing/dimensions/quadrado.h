// Dimension lines of square grooves ("Quadrado"): the groove, profile and template views on the
// picture and on the sheet.
#pragma once

#include "drawing/dimensions/registro_cotas.h"

void desenha_chamadas_quad(ContextoCotas& c);
void desenha_cotas_canal_quad(ContextoCotas& c);
void desenha_chamadas_perfil_quad(ContextoCotas& c);
void desenha_cotas_perfil_quad(ContextoCotas& c);
void desenha_chamadas_chapelona_quad(ContextoCotas& c);
void desenha_cotas_chapelona_quad(ContextoCotas& c);
