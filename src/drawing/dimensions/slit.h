// Dimension lines of the slitting groove ("Slit"): the groove, profile and template views, each on
// the drawing window's picture and on the printed sheet.
#pragma once

struct ContextoCotas;

void desenha_chamadas_slit(ContextoCotas& c);            // groove view, screen
void desenha_cotas_canal_slit(ContextoCotas& c);         // groove view, paper
void desenha_chamadas_perfil_slit(ContextoCotas& c);     // profile, screen
void desenha_cotas_perfil_slit(ContextoCotas& c);        // profile, paper
void desenha_chamadas_chapelona_slit(ContextoCotas& c);  // template, screen
void desenha_cotas_chapelona_slit(ContextoCotas& c);     // template, paper
