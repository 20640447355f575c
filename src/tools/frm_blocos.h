// "Velocidade do Motor de Blocos": the motor speed of a finishing block typed once becomes the roll
// speed of each of its stands through the stand's gear ratio; the block's load is then set against
// the motor's power limits in a chart.
#pragma once

#include <QDialog>
#include <functional>

#include "modos/modo.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
namespace platform {
class ChartView;
}

class frm_blocos : public QDialog {
  Q_OBJECT
 public:
  // `confirma_passe(p)` commits motor speed `rpm` for pass row p (recalculate and save); false when
  // the pass takes no roll speed from it.
  using ConfirmaPasse = std::function<bool(const std::string& rpm, int passe)>;
  frm_blocos(Projeto& prj, ConfirmaPasse confirma_passe, QWidget* pai = nullptr);
  void modifica_blocos();
  // "Confirmar": false, with nothing changed, when the speed or the block is refused.
  bool botao_confirmar_Click();

  QComboBox* cmb_blocos = nullptr;
  QLineEdit* txt_rpm = nullptr;
  QLabel* lbl_status = nullptr;  // why a speed or a block was refused
  platform::ChartView* graf_motorMT = nullptr;
  QPushButton* botao_confirmar = nullptr;  // Command1
  QPushButton* botao_fechar = nullptr;     // Command2

 private:
  Projeto& prj_;
  ConfirmaPasse confirma_passe_;
  QGroupBox* quadro_grafico = nullptr;     // Frame1
  QGroupBox* quadro_velocidade = nullptr;  // Frame2: the block and its motor speed
  QLabel* rotulo_blocos_ = nullptr;
  QLabel* rotulo_velocidade_ = nullptr;
};

class ModoBlocos : public Modo {
 public:
  explicit ModoBlocos(JanelaModos& janela) : janela_(janela) {}
  std::vector<Comando> comandos() const override { return {Comando::ModoBlocos}; }
  void executa(Comando c) override;

 private:
  JanelaModos& janela_;
};
