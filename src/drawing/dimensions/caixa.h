// Dimension lines of the box grooves ("Caixa HV", "Caixa H", "Oval Sueco"), flat and crowned
// bottom: the groove, profile and template views, each on the drawing window's picture and on the
// printed sheet.
#pragma once

struct ContextoCotas;

// Flat bottom.
void desenha_chamadas_caix(ContextoCotas& c);            // groove view, screen
void desenha_cotas_canal_caix(ContextoCotas& c);         // groove view, paper
void desenha_chamadas_perfil_caix(ContextoCotas& c);     // profile, screen
void desenha_cotas_perfil_caix(ContextoCotas& c);        // profile, paper
void desenha_chamadas_chapelona_caix(ContextoCotas& c);  // template, screen
void desenha_cotas_chapelona_caix(ContextoCotas& c);     // template, paper
// Crowned bottom.
void desenha_chamadas_caix_abaulado(ContextoCotas& c);
void desenha_cotas_canal_caix_abaulado(ContextoCotas& c);
void desenha_chamadas_perfil_caix_abaulado(ContextoCotas& c);
void desenha_cotas_perfil_caix_abaulado(ContextoCotas& c);
void desenha_chamadas_chapelona_caix_abaulado(ContextoCotas& c);
void desenha_cotas_chapelona_caix_abaulado(ContextoCotas& c);
