// The one-pass view: the current pass alone, large, beside the technical grid (entry bar, groove
// and exit bar as the display switches allow, the centre axes and a caption line). Its command is
// also its refresh.
#pragma once

#include <QObject>

#include "modos/modo.h"
#include "views/plotagem.h"

namespace platform {
class PictureBox;
}

class VistaUmPasse : public QObject, public Modo {
  Q_OBJECT
 public:
  explicit VistaUmPasse(JanelaModos& janela);

  std::vector<Comando> comandos() const override { return {Comando::UmPasse}; }
  void executa(Comando c) override;

  void mnu_umpasse_Click();
  void redesenha_um_passe();

  platform::PictureBox& figura() { return *figura_; }
  ContextoDesenho& contexto() { return ctx_; }
  // Whether the last drawing showed the exit bar.
  bool barra_saida_desenhada() const { return barra_saida_desenhada_; }

  // --- Steps of the main window ---
  bool passe_alterado(int p) override;
  // An edit saved and recalculated: the view redrawn while it is ticked.
  void notifica(const Evento& evento) override;

 private:
  void escreve_dados_passe_um_passe();

  JanelaModos& janela_;
  platform::PictureBox* figura_ = nullptr;  // Picture11
  ContextoDesenho ctx_;
  bool barra_saida_desenhada_ = false;
};
