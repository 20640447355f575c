// The opening sequence: turns an open, up-to-date project file into an open project on screen.
#pragma once

#include <functional>

struct Projeto;

struct EtapasAbertura {
  int largura_tela_pixels = 0;
  int altura_tela_pixels = 0;
  std::function<void()> mostra_janela_principal;  // load and show the main window
  std::function<void()> calcula_laminador;        // calculate every calculable pass
};

// Fills the constant tables, stores the screen size, shows the main window, loads the project
// (carrega_projeto, in memory only: nothing is saved) and calculates it. Errors of the load or the calculation reach the caller.
void inicializa_projeto_aberto(Projeto& prj, const EtapasAbertura& etapas);
