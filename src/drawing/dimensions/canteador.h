// Dimension lines of the edging pass ("Passe Canteador") with a flat, a concave and a convex
// crowned bottom: the groove view ("Canal"), the roll profile ("Perfil Canal") and the template
// ("Chapelona"), each on the drawing window's picture and on the printed sheet.
#pragma once

#include "drawing/dimensions/cotas_api.h"

// Groove view.
void desenha_chamadas_cape(ContextoCotas& c);
void desenha_chamadas_cape_concavo(ContextoCotas& c);
void desenha_chamadas_cape_convexo(ContextoCotas& c);
void desenha_cotas_canal_cape(ContextoCotas& c);
void desenha_cotas_canal_cape_concavo(ContextoCotas& c);
void desenha_cotas_canal_cape_convexo(ContextoCotas& c);
// Roll profile.
void desenha_chamadas_perfil_cape(ContextoCotas& c);
void desenha_chamadas_perfil_cape_concavo(ContextoCotas& c);
void desenha_chamadas_perfil_cape_convexo(ContextoCotas& c);
void desenha_cotas_perfil_cape(ContextoCotas& c);
void desenha_cotas_perfil_cape_concavo(ContextoCotas& c);
void desenha_cotas_perfil_cape_convexo(ContextoCotas& c);
// Template.
void desenha_chamadas_chapelona_cape(ContextoCotas& c);
void desenha_chamadas_chapelona_cape_concavo(ContextoCotas& c);
void desenha_chamadas_chapelona_cape_convexo(ContextoCotas& c);
void desenha_cotas_chapelona_cape(ContextoCotas& c);
void desenha_cotas_chapelona_cape_concavo(ContextoCotas& c);
void desenha_cotas_chapelona_cape_convexo(ContextoCotas& c);
