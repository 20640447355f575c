// The main window's mode table: one row per mode that has a working panel of its own or a pane of
// the technical splitter. Showing a mode (novo_calibra::mostra_modo) reads its row: which menu item
// is ticked and the window caption, which splitter is shown and which right-hand pane the technical
// splitter gets, which pass and train counters are shown or hidden, and the panel's own layout step.
#pragma once

#include <optional>
#include <span>

#include "modos/modo.h"

class novo_calibra;

// The working panels (splitters) of the main window; one is shown at a time.
enum class PainelModo {
  Tecnico,    // divisor_tecnico (xs3)
  Simulador,  // divisor_simulador (xSplit1)
  AjusteLuz,  // divisor_ajuste_luz (xluz)
  Contato,    // divisor_contato (xangulo)
};

// The right-hand pane of the technical splitter divisor_tecnico (xs3).
enum class DireitaTecnico {
  Mantem,       // left as it is (the panel's layout step sets it)
  TodosPasses,  // area_todos_passes (tab_todos)
  ModoMotor,    // area_modo_motor (tab_motor)
  UmPasse,      // figura_um_passe (Picture11)
};

// What a mode does to a counter or label of the status strip.
enum class Exibe : char { Mantem, Mostra, Esconde };

struct LinhaModo {
  // The command that shows the mode; none: the technical mode, the window's own item.
  std::optional<Comando> comando = std::nullopt;
  // Object name of the mode's menu item, ticked while the mode is in force.
  const char* item = "";
  // The groove drawing item keeps its tick (the all-passes view is drawn over it).
  bool mantem_desenho = false;
  // The window caption "Sistema TOV - " + text + " - " + file; 0: the mode writes its own.
  int titulo = 0;
  // The groove drawing commands enabled as the mode comes in (its view disables them again for a
  // stand that does not roll).
  bool habilita_desenho = false;
  PainelModo painel = PainelModo::Tecnico;
  DireitaTecnico direita = DireitaTecnico::Mantem;
  // The pass label rotulo_passe (sspasses1) and stepper seletor_passe (ud1), the technical train
  // stepper and label seletor_trem (udtrens) and rotulo_trem (sstrens), the simulator's train label
  // rotulo_trem_simulador (sstrens_s) and stepper seletor_trem_simulador (udtrens_s).
  Exibe rotulo_passe = Exibe::Mantem;
  Exibe contador_passe = Exibe::Mantem;
  Exibe trens_tecnico = Exibe::Mantem;
  Exibe rotulo_trens_simulador = Exibe::Mantem;
  Exibe contador_trens_simulador = Exibe::Mantem;
  // The panel's layout step, run once the panel is shown.
  void (novo_calibra::*ajusta)() = nullptr;
};

std::span<const LinhaModo> tabela_modos();

// The row of a command; nullptr when no row shows it.
const LinhaModo* linha_do_modo(Comando c);
// The row of the technical mode.
const LinhaModo& linha_modo_tecnico();
