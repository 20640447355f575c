// The view refresh: redraws the view of the mode ticked in the main window's mode menu. The main
// window passes which items are ticked and the refresh routine of each mode that exists; a mode
// whose routine is not given yet redraws nothing.
#pragma once

#include <functional>

// Check marks of the main window's mode menu items.
struct ModosVista {
  bool modo_tecnico = false;
  bool modo_simulador = false;
  bool modo_ajuste_luz = false;
  bool modo_contato = false;
  bool desenho = false;
};

// Refresh routines of the modes.
struct RotinasVista {
  std::function<void(bool)> atualiza_modo_tecnico;  // called with false
  std::function<void()> atualiza_modo_simulador;
  std::function<void()> atualiza_modo_ajuste_luz;
  std::function<void()> atualiza_modo_contato;
  std::function<void()> atualiza_modo_desenho;
};

enum class VistaAtualizada { Nenhuma, Tecnica, Simulador, AjusteLuz, Contato, Desenho };

// The first ticked item in the order technical, simulator, gap adjustment, contact, groove drawing
// decides; its refresh runs and the routine returns. Nothing ticked (one-pass, all-passes and motor
// views): nothing is redrawn. Returns the mode that decided.
VistaAtualizada atualiza_vista_atual(const ModosVista& modos, const RotinasVista& rotinas);
