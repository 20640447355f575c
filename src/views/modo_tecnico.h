// The technical mode in the main window: the technical grid in the grid area of the technical
// panel, the technical picture in its picture area, and the routines the main window runs for
// them (the technical refresh of the view refresh, the whole-grid fill, the section resets).
//
// The mode command itself (ticks, panels, caption) is the main window's; the train and stand of
// the current pass are selected by the navigation, whose selection runs the technical refresh.
#pragma once

#include <QObject>

#include "views/plotagem.h"

class novo_calibra;
class PainelGradeTecnica;
namespace platform {
class PictureBox;
}

class ModoTecnico : public QObject {
  Q_OBJECT
 public:
  // Puts the grid into `janela.fg1` and a picture box into `janela.picture55`, and plugs the
  // routines into the window. The object belongs to the window.
  explicit ModoTecnico(novo_calibra& janela);

  PainelGradeTecnica& painel() { return *painel_; }
  platform::PictureBox& picture55() { return *picture55_; }
  // The drawing context of the technical picture.
  ContextoDesenho& contexto() { return ctx_; }

  // The technical refresh, with the display switches and mode ticks of the window.
  void atualiza_modo_tecnico(bool apenas_grade);

 private:
  void sincroniza_contexto();

  novo_calibra& janela_;
  PainelGradeTecnica* painel_ = nullptr;
  platform::PictureBox* picture55_ = nullptr;
  ContextoDesenho ctx_;
  bool larguras_aplicadas_ = false;
  bool aplicando_larguras_ = false;
};

// Creates the technical mode of the window (once) and returns it.
ModoTecnico& liga_modo_tecnico(novo_calibra& janela);
