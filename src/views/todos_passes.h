// The all-passes view: a tab per train over a grid of thumbnails, one per pass of the selected
// train (entry bar, groove, exit bar, axes, the filled section and a four-line caption), beside the
// technical grid. A click on a thumbnail makes its pass current.
#pragma once

#include <QObject>
#include <vector>

#include "modos/modo.h"
#include "views/plotagem.h"

class QTabBar;
class QWidget;
namespace platform {
class PictureBox;
}

class VistaTodosPasses : public QObject, public Modo {
  Q_OBJECT
 public:
  explicit VistaTodosPasses(JanelaModos& janela);

  std::vector<Comando> comandos() const override { return {Comando::TodosPasses}; }
  void executa(Comando c) override;

  void mnu_todospasses_Click();
  void Monta_Trens_Modo_Visualizacao();
  void tab_todos_Click();
  // Draws every thumbnail of the selected train (false when there is none to draw).
  bool desenha_todos_passes_vista();
  // A click on thumbnail `indice` (1..): its pass becomes current.
  void pic_todos_Click(int indice);

  QTabBar& abas() { return *tab_todos_; }
  const std::vector<platform::PictureBox*>& miniaturas() const { return pic_todos_; }
  int passes_trem_visualizacao() const { return passes_trem_; }
  ContextoDesenho& contexto() { return ctx_; }

  // --- Steps of the main window ---
  bool desenha_todos_passes() override;
  // The thumbnails go with the pane.
  void notifica(const Evento& evento) override;
  void descarrega_imagens();

 protected:
  bool eventFilter(QObject* objeto, QEvent* e) override;

 private:
  void legenda_miniatura_passe(int p, int k);
  // The status text for a train of `passes` passes that gets no thumbnails (none, or more than the
  // grid holds); cleared again for a train that gets them.
  void avisa_trem_sem_miniaturas(int trem, int passes);

  JanelaModos& janela_;
  QTabBar* tab_todos_ = nullptr;
  QWidget* frame_ = nullptr;
  std::vector<platform::PictureBox*> pic_todos_;  // copy k at index k - 1
  ContextoDesenho ctx_;
  int passes_trem_ = 0;
  int deslocamento_ = 0;
  bool montando_ = false;
  bool avisou_ = false;
};
