// The bar entering the current pass, drawn inside its groove: the bar as the pass before (the
// bar's pass) delivered it, chosen by the groove type of that pass, in magenta and filled.
#pragma once

#include <cstdint>
#include <string>

#include "model/projeto.h"
#include "views/plotagem.h"

// Draws the entry bar of pass `passe` + 1: `tipo` is the groove type of the bar's pass `passe`.
void desenha_barra_entrada(Projeto& prj, ContextoDesenho& ctx, const std::string& tipo, std::int16_t passe);

// Bars from box-type grooves ("Oval Sueco", "Caixa HV", "Caixa H") and edging passes.
void desenha_barra_entrada_caixa(Projeto& prj, ContextoDesenho& ctx, const std::string& tipo, std::int16_t passe);
void desenha_barra_entrada_caixa_diamante(Projeto& prj, ContextoDesenho& ctx, const std::string& tipo,
                                          std::int16_t passe);
void desenha_barra_entrada_caixa_h(Projeto& prj, ContextoDesenho& ctx, const std::string& tipo, std::int16_t passe);
void desenha_barra_entrada_canteador(Projeto& prj, ContextoDesenho& ctx, const std::string& tipo, std::int16_t passe);
void desenha_barra_entrada_canteador_diamante(Projeto& prj, ContextoDesenho& ctx, const std::string& tipo,
                                              std::int16_t passe);

// Corners of an entry bar at the roll-gap fillet, by the contact state, each with its plotter:
// groove plotter, 45° bar plotter, turned bar plotter. The three point numbers and the column
// text are accepted and not used.
void desenha_cantos_barra_entrada_canal(Projeto& prj, ContextoDesenho& ctx, int estado, int ponto1, int ponto2,
                                        int ponto3, std::int16_t passe, const std::string& coluna,
                                        const std::string& tipo);
void desenha_cantos_barra_entrada2(Projeto& prj, ContextoDesenho& ctx, int estado, int ponto1, int ponto2, int ponto3,
                                   std::int16_t passe, const std::string& coluna, const std::string& tipo);
void desenha_cantos_barra_entrada(Projeto& prj, ContextoDesenho& ctx, int estado, int ponto1, int ponto2, int ponto3,
                                  std::int16_t passe, const std::string& coluna, const std::string& tipo);
