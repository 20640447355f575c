// Dimension lines of the oval-box groove ("Oval Caixa HV"): the groove, profile and template views,
// each on the drawing window's picture and on the printed sheet.
#pragma once

struct ContextoCotas;

void desenha_chamadas_ovca(ContextoCotas& c);             // groove view, screen
void desenha_cotas_canal_ovca(ContextoCotas& c);          // groove view, paper
void desenha_chamadas_perfil_ovca(ContextoCotas& c);      // profile, screen
void desenha_cotas_perfil_ovca(ContextoCotas& c);         // profile, paper
void desenha_chamadas_chapelona_ovca(ContextoCotas& c);   // template, screen
void desenha_cotas_chapelona_ovca(ContextoCotas& c);      // template, paper
