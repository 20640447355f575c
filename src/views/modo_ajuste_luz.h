// The gap-adjustment mode: the control strip (gap slider between its arrows, gap box, gap without
// mill spring), the picture of the current pass beside the grid of the following passes with its
// fill limit, and the mode's entry and refresh.
//
// The controls hand their events to calc/simulador/ajuste_luz.h with the real steps of the edit
// cycle; the grid shows calc/simulador/grade_luz.h.
#pragma once

#include <QObject>
#include <QString>

#include "modos/modo.h"
#include "calc/simulador/ajuste_luz.h"
#include "views/plotagem.h"

class QLabel;
class QLineEdit;
class QSlider;
class QSpinBox;
class QSplitter;
class SetaClicavel;
namespace platform {
class GridControl;
class PictureBox;
}

class ModoAjusteLuz : public QObject, public Modo {
  Q_OBJECT
 public:
  explicit ModoAjusteLuz(JanelaModos& janela);

  PainelAjusteLuz& painel() { return painel_; }
  platform::PictureBox& figura() { return *figura_; }
  platform::GridControl& fgajusteluz() { return *fgajusteluz_; }
  PassosAjusteLuz& passos() { return passos_; }

  void mnu_modo_ajuste_luz_Click();
  void atualiza_modo_ajuste_luz();
  // Fills the grid for the current pass (its limit brought in line with the pass first).
  void conf_grid_ajusteluz();
  void mostra_painel();

  // --- Modo ---
  std::vector<Comando> comandos() const override { return {Comando::ModoAjusteLuz}; }
  void executa(Comando c) override;
  VistaAtualizada vista() const override { return VistaAtualizada::AjusteLuz; }
  void atualiza_vista() override { atualiza_modo_ajuste_luz(); }
  bool passe_alterado(int p) override;

 protected:
  bool eventFilter(QObject* objeto, QEvent* e) override;

 private:
  template <class F>
  void controle(F&& f);
  // The gap of the slider's place written, as the user left the slider there.
  void solta_slider(int posicao);

  JanelaModos& janela_;
  PainelAjusteLuz painel_;
  PassosAjusteLuz passos_;
  ContextoDesenho ctx_;
  SetaClicavel* seta_esquerda = nullptr;  // Picture9
  SetaClicavel* seta_direita = nullptr;   // Picture10
  QSlider* slider_luz = nullptr;
  QLineEdit* txt_luz = nullptr;
  QLabel* luz_sem_cedagem = nullptr;      // Label15
  QLabel* rotulo_limite = nullptr;        // Label19
  QSpinBox* udluz = nullptr;
  QLabel* lbludluz = nullptr;
  QSplitter* sp_ajusteluz = nullptr;
  QSplitter* spt_gridluz = nullptr;
  platform::PictureBox* figura_ = nullptr;  // pic5_luz
  platform::GridControl* fgajusteluz_ = nullptr;
  bool atualizando_ = false;
  // The saves of the control being run went into the file (none failed); true between controls.
  bool gravado_ = true;
  QString legenda_;  // the legend this mode last wrote into the status bar
  bool recusa_dita_ = false;  // the status bar says why the gap typed into the box was refused
  bool luz_recusada_ = false;  // the box holds a gap Enter refused (the panel holds the one in force)
};
