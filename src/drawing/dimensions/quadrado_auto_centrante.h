// Dimension lines of the self-centring square groove ("Quadrado Auto-Centrante"): the groove view
// ("Canal"), the roll profile ("Perfil Canal") and the template ("Chapelona"), each on the drawing
// window's picture and on the printed sheet.
#pragma once

#include "drawing/dimensions/cotas_api.h"

void desenha_chamadas_quac(ContextoCotas& c);
void desenha_cotas_canal_quac(ContextoCotas& c);
void desenha_chamadas_perfil_quac(ContextoCotas& c);
void desenha_cotas_perfil_quac(ContextoCotas& c);
void desenha_chamadas_chapelona_quac(ContextoCotas& c);
void desenha_cotas_chapelona_quac(ContextoCotas& c);

// The x and y of a length r along the angle a (radians), in single precision.
float calcula_projecao_x(float r, float a);
float calcula_projecao_y(float r, float a);
