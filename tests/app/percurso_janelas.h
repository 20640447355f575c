// The walk of the class tests of the input rules: every widget of every window the program shows,
// found by findChildren in each mode of the main window and in each window the program opens (so
// that one added later is walked too), the grids' editors opened over their cells, and every page
// of the data editor with each editable row's box or list opened over its cell. A test says what it
// does to each widget it takes; the walk checks that the project in memory and its file stay as
// they were.
#pragma once

#include <QPointF>

#include <map>
#include <optional>
#include <string>

#include "platform/qt/tecla_teste.h"
#include "views/janela_teste.h"

class QDialog;
class QWidget;
class entrada_de_dados;
struct Projeto;

// What the project holds in memory: every table, the stands, the steel, the current pass and every
// result with the passes calculated.
std::string retrato(const Projeto& p);
// The kind of a widget that holds a value ("lista", "caixa numérica", "slider", "caixa de texto");
// "" for the rest. The box inside a spin box or an editable list is part of it.
std::string tipo(const QWidget* w);
// What a value widget shows.
std::string valor(const QWidget* w);
// A point of `w` where the pointer is over it (nothing else on top): its middle, or another point
// along its width; none when the widget is covered or out of view.
std::optional<QPointF> ponto_visivel(QWidget* w);

class PercursoJanelas : public JanelaTeste {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Whether the walk hands `w` to experimenta: by default every value widget (tipo not empty).
  virtual bool interessa(QWidget* w) const;
  // The gestures on one widget. `aberto`: an editor laid over a cell, which lives only with the
  // focus (without it, it has ended).
  virtual void experimenta(QWidget* w, const std::string& onde, bool aberto) = 0;

  // The whole walk: the technical grid's box and groove-type list open over their cells (every
  // section of the grid open, so that it has rows to scroll), every mode of the main window, every
  // window the program opens (each checked to have been opened).
  void percorre_janelas();
  // Every widget of interest shown in `raiz`, the grids' own editors aside (they are tried open).
  void experimenta_janela(QWidget* raiz, const std::string& onde);
  // The data editor: every page of its tree, each editable row's box or list opened over its cell.
  void experimenta_editor(entrada_de_dados& e);

  // Nothing changed: memory, file, the widget's value (when `w` is given and shown). A change is
  // said once, where it happened: what it left is the next gesture's start.
  void confere(QWidget* w, const std::string& antes, const std::string& onde);

  std::string arquivo_;
  std::string memoria_;
  // How many widgets of each kind took each gesture, printed at the end.
  std::map<std::string, std::map<std::string, int>> tabela_;

 private:
  void experimenta_dialogo(QDialog& d);
};
