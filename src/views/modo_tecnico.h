// The technical mode in the main window: the technical grid in the grid area of the technical
// panel, the technical picture in its picture area, and the steps the main window runs for them
// (the technical refresh of the view refresh, the whole-grid fill, the section resets).
//
// The mode command itself (ticks, panels, caption) is the main window's; the train and stand of
// the current pass are selected by the navigation, whose selection runs the technical refresh.
#pragma once

#include <QObject>

#include "modos/modo.h"
#include "views/plotagem.h"

class QPixmap;
class PainelGradeTecnica;
struct DesenhoModoTecnico;
namespace platform {
class PictureBox;
}

// The sample of a colour scheme (0..8) as the technical picture shows a pass, for the preferences
// window; the main window hands it over.
QPixmap amostra_esquema(int esquema);

class ModoTecnico : public QObject, public Modo {
  Q_OBJECT
 public:
  // Puts the grid into the window's technical grid area and a picture box into its technical
  // picture area.
  explicit ModoTecnico(JanelaModos& janela);

  PainelGradeTecnica& painel() { return *painel_; }
  platform::PictureBox& figura() { return *figura_; }
  // The drawing context of the technical picture.
  ContextoDesenho& contexto() { return ctx_; }

  // The technical refresh, with the display switches and mode ticks of the window.
  void atualiza_modo_tecnico(bool apenas_grade);

  // --- Steps of the main window ---
  VistaAtualizada vista() const override { return VistaAtualizada::Tecnica; }
  void atualiza_vista() override { atualiza_modo_tecnico(false); }
  // A new project: the grid's sections to their initial state; a project loaded: the loads section
  // to its initial state; the window resized, or the grid fallen behind: the whole grid refilled.
  void notifica(const Evento& evento) override;

 private:
  void sincroniza_contexto();
  // The drawing steps and display switches of the technical picture for the grid's refresh.
  DesenhoModoTecnico desenho();

  JanelaModos& janela_;
  PainelGradeTecnica* painel_ = nullptr;
  platform::PictureBox* figura_ = nullptr;  // picture55
  ContextoDesenho ctx_;
  bool larguras_aplicadas_ = false;
  bool aplicando_larguras_ = false;
};
