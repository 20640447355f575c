// The way-out rule, one for every window (installed on the application, so that a window made
// later passes it too): every way a window or one of its boxes is left either takes what was typed
// or asks before dropping it.
//  - A box left while it holds typed text (a click on another box, table or tree, Tab, a menu, a
//    mode key, the focus going elsewhere in its window) keeps its text, or, in a window that
//    declares how its boxes commit (SaidaDaJanela), is taken as Tab would take it.
//  - A window closed by a way that drops its edits (its title bar, Alt+F4, Esc, Cancelar, Fechar)
//    while it holds typed text or edits not yet saved asks first: Sim keeps them as OK does, Não
//    drops them as Cancelar does, Cancelar leaves the window open. Its OK (or Confirmar) first takes
//    what a declared box holds; a value refused keeps the window open.
// A window with no declaration is judged by its boxes: a text box the user edited, a spin or date
// box whose value is not the one it showed when it opened, a text area the user edited.
#pragma once

#include "platform/qt/interacao.h"

class QWidget;

// How a window takes and drops what is edited in it. Every member has the plain dialog's meaning
// by default, so a window declares only what differs.
class SaidaDaJanela {
 public:
  // Takes the text typed into `caixa` (a box of this window being left) as Tab would. False when it
  // is refused, said in words; the box keeps its text.
  virtual bool toma_caixa(QWidget& caixa);
  // Takes every edit still open in the window, as its ways out that keep edits do (its close by
  // the title bar included). False when a value is refused: the window stays.
  virtual bool toma_digitado();
  // Edits the window holds that its close would drop (typed text included). None by default:
  // the rule judges the window by its boxes.
  virtual bool edicoes_pendentes() const;
  // Keeps the edits as OK does; false when they are refused (the window stays open).
  virtual bool grava_edicoes();
  // Whether Esc closes the window (a window whose Esc only ends an editor is not left by it).
  virtual bool fecha_com_esc() const { return true; }

 protected:
  ~SaidaDaJanela() = default;
};

// Installs the rule on the application (once; a second call changes nothing).
void instala_regra_de_saida();

// Who answers the rule's questions (the main window's user; tests answer for it). None: the desktop.
void define_interacao_da_saida(InteracaoUsuario* interacao);

// Whether `janela` holds typed text or edits its close would drop, as the rule judges it.
bool janela_com_edicoes(QWidget& janela);

// The typed text of the box that holds the keyboard in `janela` taken, as a way out that keeps it
// does (a mode key, a menu). False when it is refused.
bool toma_caixa_em_foco(QWidget& janela);
