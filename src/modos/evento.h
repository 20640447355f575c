// What the modes hear of one another through the main window: something happened to the project,
// the current pass or the panels. A mode raises an event with JanelaModos::notifica; the main
// window hands it to every registered mode, in the order of registration, and each mode's
// Modo::notifica reacts to the events it takes part in and lets the others pass.
//
// Events are named for what happened, not for what a mode does about it.
#pragma once

#include <variant>

#include "calc/edicao_grade.h"
#include "model/online.h"

// The working pane is about to change (a grid view, the technical mode, a stand's rolling
// switched): the pictures and chart copies kept for the grid views are let go.
struct PainelTrocado {};

// The technical grid no longer shows the project as it stands (a grid view moved the current pass
// or took the right-hand pane beside the grid).
struct GradeTecnicaDesatualizada {};

// The data of the current pass changed (grid filled, value committed).
struct DadosPasseAlterados {};

// The technical picture and the one-pass views show pass `passe` (technical refresh, pass step,
// train diagram, the pass stepper).
struct PasseMostrado {
  int passe = 0;
};

// A stand was picked in the simulator's stand strip: train number in the mill, stand number in the
// train; `lamina` false for a stand that does not roll.
struct GaiolaEscolhida {
  int trem = 0;
  int gaiola = 0;
  bool lamina = false;
};

// The simulator was entered on a pass of a continuous train.
struct SimuladorEmTremContinuo {};

// The data editor was confirmed and the window went back to the technical mode.
struct DadosProjetoConfirmados {};

// An edit (the technical grid, a tool window) was saved and the project recalculated
// (grava_e_recalcula, which said a failed save to the main window). The main window first
// refreshes the view of the ticked mode when the cycle asks it; then the modes hear of it: the
// one-pass view is redrawn while ticked, when `um_passe`.
struct ProjetoRecalculado {
  ResultadoCiclo ciclo;
  bool um_passe = true;
};

// Start-up, New or Open: the window goes back to a new project, and the displays with it.
struct ProjetoReiniciado {};

// A file with data was opened and loaded, before its panels are laid out and drawn.
struct ProjetoCarregado {};

// The window was resized and no train diagram redrew the view: the views are refilled as a whole.
struct JanelaRedimensionada {};

// The program is about to end (exit): the printer orientation goes back to portrait.
struct ProgramaEncerrando {};

// A tick of the online exchange read valid values.
struct ValoresOnlineLidos {
  ValoresOnline valores;
};

// The data editor opened from the menu was closed, confirmed or not: the technical train tabs
// show the first train again.
struct EditorDadosFechado {};

// The technical mode was ticked, before its panel is shown: the technical strip selects the train
// tab and stand of the current pass.
struct ModoTecnicoMarcado {};

// The keyboard leaves the panels (JanelaModos::encerra_edicao): a mode is switched, a pass or stand
// is chosen, a window opens or closes. An editor still open in a panel ends as its focus loss
// does: the technical grid's edit box drops what was typed (only Enter and Tab commit).
struct FocoDeixado {};

// The view of the ticked mode was redrawn (every edit, step and command ends so): what shows the
// results of the current pass beside it, the caption over the trains, writes them again.
struct VistaRedesenhada {};

using Evento = std::variant<PainelTrocado, GradeTecnicaDesatualizada, DadosPasseAlterados, PasseMostrado,
                            GaiolaEscolhida, SimuladorEmTremContinuo, DadosProjetoConfirmados,
                            ProjetoRecalculado, ProjetoReiniciado, ProjetoCarregado, JanelaRedimensionada,
                            ProgramaEncerrando, ValoresOnlineLidos, EditorDadosFechado, ModoTecnicoMarcado,
                            FocoDeixado, VistaRedesenhada>;
