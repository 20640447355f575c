// Dimension lines of flat rolls ("Mesa Lisa HV", "Mesa Lisa H"): the roll gap in the groove view and
// the roll-surface call-out in the profile and template views, on the picture and on the sheet.
#pragma once

#include "drawing/dimensions/registro_cotas.h"

void desenha_chamadas_liso(ContextoCotas& c);
void desenha_cotas_canal_liso(ContextoCotas& c);
void desenha_chamadas_perfil_liso(ContextoCotas& c);
void desenha_cotas_perfil_liso(ContextoCotas& c);
void desenha_chamadas_chapelona_liso(ContextoCotas& c);
void desenha_cotas_chapelona_liso(ContextoCotas& c);
