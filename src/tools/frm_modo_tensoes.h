// The tension mode window ("TOV - Modo Tensões"): the tension or loop between each rolled pass and
// the one before it, with the allowed band in the last column; its own legend of three squares.
#pragma once

#include <QDialog>

#include "modos/modo.h"

class QGroupBox;
class QLabel;
class QPushButton;
namespace platform {
class ChartView;
}

class frm_modo_tensoes : public QDialog {
  Q_OBJECT
 public:
  explicit frm_modo_tensoes(const Projeto& prj, QWidget* pai = nullptr);
  void tensoes_motor();
  void modifica_labels();

  platform::ChartView* graf1 = nullptr;
  QPushButton* Command1 = nullptr;

 private:
  const Projeto& prj_;
  QGroupBox* Frame2 = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Label3 = nullptr;
};

class ModoTensoes : public Modo {
 public:
  explicit ModoTensoes(JanelaModos& janela) : janela_(janela) {}
  std::vector<Comando> comandos() const override { return {Comando::ModoTensoes}; }
  void executa(Comando c) override;

 private:
  JanelaModos& janela_;
};
