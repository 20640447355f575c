// Dimension lines of the dog-bone groove ("Dogbone"): the groove, profile and template views, each
// on the drawing window's picture and on the printed sheet.
#pragma once

struct ContextoCotas;

void desenha_chamadas_dogb(ContextoCotas& c);            // groove view, screen
void desenha_cotas_canal_dogb(ContextoCotas& c);         // groove view, paper
void desenha_chamadas_perfil_dogb(ContextoCotas& c);     // profile, screen
void desenha_cotas_perfil_dogb(ContextoCotas& c);        // profile, paper
void desenha_chamadas_chapelona_dogb(ContextoCotas& c);  // template, screen
void desenha_cotas_chapelona_dogb(ContextoCotas& c);     // template, paper
