// The main window's command table: one row per menu, menu item, separator and toolbar button, in
// the order of the menus. The window builds its menu bar, the stand pop-up menu and the toolbar
// from it, writes the captions and tooltips from it, and sends each click to the row's handler.
//
// A row names what its item runs in one of two ways: `acao`, a handler of the window itself (New,
// Open, the technical mode, the View switches, ...), or `comando`, a command the registered modes
// answer (reports, tools, analysis modes, navigation). A command item stays disabled until a mode
// answers it; an item with neither stays disabled for good. A menu item and a toolbar button share
// a row when both run the same thing; where they run different steps (the data editor's Edit item
// and its button, the View items and the buttons that hide the same parts) they are rows of their
// own.
#pragma once

#include <QKeyCombination>
#include <optional>
#include <span>
#include <string_view>

#include "modos/modo.h"

class novo_calibra;

enum class TipoLinha {
  Menu,       // a menu: in the menu bar, or a submenu of `menu`
  Popup,      // a menu of its own that the window opens itself (the stand menu)
  Item,       // an item of `menu`, with its toolbar button when `botao` is set
  Separador,  // a separator line of `menu`
  Botao,      // a toolbar button without a menu item
};

// When an entry of the menus is shown.
enum class Exibicao {
  Sempre,
  ComProjeto,         // only while a project is on screen (hidden at start-up and by New)
  InicioEComProjeto,  // at start-up, then like ComProjeto
  Nunca,              // kept hidden (the online exchange)
};

enum class Marca {
  Nenhuma,
  Marcavel,  // ticked and unticked by the program
  Marcada,   // the same, ticked at start-up
};

struct LinhaComando {
  TipoLinha tipo = TipoLinha::Item;
  // Object name of the item (of a menu: of the menu and of its entry in the menu above).
  const char* nome = "";
  // Object name of the menu that holds the entry; none: the menu bar.
  const char* menu = nullptr;
  // The caption: text number `texto` followed by `fixo`; with no text number, `fixo` alone.
  int texto = 0;
  const char* fixo = "";
  QKeyCombination atalho = Qt::Key(0);
  // The toolbar button: position 1..31 (the positions no row takes are separators) and key (icon,
  // object name "tb_" + key). Its tooltip, and its text, is text number `dica`; none without one.
  int botao = 0;
  const char* chave = "";
  int dica = 0;
  // The tooltip of a button whose text has no number (`dica` 0).
  const char* dica_fixa = "";
  // The tick of the menu item; of the button in a row without a menu item.
  Marca marca = Marca::Nenhuma;
  Exibicao exibicao = Exibicao::Sempre;
  // One of the mode items of the window, of which only the mode in force is ticked.
  bool modo = false;
  // The button works with no project on screen.
  bool sem_projeto = false;
  // The command the registered modes answer.
  std::optional<Comando> comando = std::nullopt;
  // The window's own handler; it takes the place of the command for the item and the button.
  void (novo_calibra::*acao)() = nullptr;
  // The window's step before the command runs; false: the command does not run.
  bool (novo_calibra::*antes)() = nullptr;
};

std::span<const LinhaComando> tabela_comandos();

// The row of a toolbar key; nullptr for an unknown key.
const LinhaComando* linha_do_botao(std::string_view chave);
