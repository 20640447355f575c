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
  QPushButton* botao_fechar = nullptr;  // Command1

 private:
  const Projeto& prj_;
  QGroupBox* quadro_grafico = nullptr;  // Frame2
  // The legend beside its three squares.
  QLabel* rotulo_tracao = nullptr;         // Label1
  QLabel* rotulo_laco = nullptr;           // Label2
  QLabel* rotulo_fora_da_faixa = nullptr;  // Label3
};

class ModoTensoes : public Modo {
 public:
  explicit ModoTensoes(JanelaModos& janela) : janela_(janela) {}
  std::vector<Comando> comandos() const override { return {Comando::ModoTensoes}; }
  void executa(Comando c) override;

 private:
  JanelaModos& janela_;
};
