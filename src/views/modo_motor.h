// The motor mode: a tab per train over a grid of motor charts, one per pass of the selected train,
// beside the technical grid; and the technical view's motor chart of the current pass.
#pragma once

#include <QObject>
#include <vector>

#include "modos/modo.h"

class QTabBar;
class QWidget;
namespace platform {
class ChartView;
}

class ModoMotor : public QObject, public Modo {
  Q_OBJECT
 public:
  explicit ModoMotor(JanelaModos& janela);

  std::vector<Comando> comandos() const override { return {Comando::ModoMotor}; }
  void executa(Comando c) override;

  // The mode's command (mnu_modo_motor).
  void mnu_modo_motor_Click();
  // The train tabs rebuilt from the trains.
  void Monta_Trens_Modo_Motor();
  // The chart grid of the selected tab's train.
  void tab_motor_Click();
  // The charts of the selected train's passes drawn into the copies.
  void desenha_todos_graficos_motor();

  QTabBar& abas() { return *tab_motor_; }
  QWidget& quadro() { return *frame_; }  // Frame1
  // The chart copies of the grid (copy k at index k - 1) and the technical chart.
  const std::vector<platform::ChartView*>& copias() const { return graf_motor_; }
  platform::ChartView& graf_motorMT() { return *graf_motorMT_; }
  int passes_trem_visualizacao() const { return passes_trem_; }

  // The chart copies let go.
  void descarrega_imagens();
  // The technical view's motor chart of pass p.
  void desenha_graf_motor(int p);
  // The first train tab selected (the grid built again).
  void seleciona_primeira_aba_motor();

  // --- Steps of the main window ---
  // The chart copies go with the pane; the technical chart follows the pass shown; the grid is
  // built again from the first train when the data editor is confirmed in this mode.
  void notifica(const Evento& evento) override;

 private:
  JanelaModos& janela_;
  QTabBar* tab_motor_ = nullptr;
  QWidget* frame_ = nullptr;
  platform::ChartView* graf_motorMT_ = nullptr;
  std::vector<platform::ChartView*> graf_motor_;
  bool avisou_ = false;  // the status bar holds this mode's word on an empty grid
  int passes_trem_ = 0;
  int primeiro_passe_ = 0;
  bool montando_ = false;
};
