// The speed mode window ("TOV - Modo Velocidade"): a new rolling speed for the finishing pass, by the
// slider (whole m/s, 1 to 140), its arrows or the box; the finishing pass before and after, the
// power and motor-speed charts and the alarm board. "Confirmar" keeps the new speeds and saves them;
// "Cancelar" puts back what the window found.
#pragma once

#include <QDialog>
#include <functional>

#include "modos/modo.h"
#include "platform/qt/regra_de_saida.h"
#include "calc/ferramentas/modo_velocidade.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class QToolButton;
namespace platform {
class ChartView;
}

// The alarm board: one column per rolled pass, rows rpm, kW and Nm, the stand names under them.
class QuadroAlarmes : public QWidget {
 public:
  explicit QuadroAlarmes(QWidget* pai = nullptr);
  void define(std::vector<PosicaoQuadro> posicoes);
  const std::vector<PosicaoQuadro>& posicoes() const { return posicoes_; }
  QSize sizeHint() const override { return {630, 110}; }
  // The place of each column: its left edge, the width between columns and the shape's width.
  double esquerda_coluna(std::size_t k) const;
  double passo_colunas() const;
  double largura_forma() const;
  // Which stand names are written under the columns at the board's width: those that fit side by
  // side, thinned to every k-th when they do not.
  std::vector<bool> nomes_escritos() const;

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  std::vector<PosicaoQuadro> posicoes_;
};

class frm_modo_velocidade : public QDialog, public SaidaDaJanela {
  Q_OBJECT
 public:
  // `ativa_modo` switches the program's speed mode on or off; `grava` saves the project (the main
  // window's save, which says a failure).
  frm_modo_velocidade(Projeto& prj, std::function<void(bool)> ativa_modo, std::function<bool()> grava = {},
                      QWidget* pai = nullptr);

  void modifica_modo_velocidade();
  // The slider released (also what each arrow does twice), and Enter in the box.
  void sl1_MouseUp();
  void seta_luz_direita_Click();
  void seta_luz_esquerda_Click();
  void txt_prod_gap_Enter();
  void botao_confirmar_Click();  // Confirmar
  void botao_cancelar_Click();   // Cancelar
  // The way-out rule's answers: a speed typed and left (Confirmar included) is taken as Enter takes
  // it; a refused one keeps the window open, said. Esc closes nothing here.
  bool toma_caixa(QWidget& caixa) override;
  bool fecha_com_esc() const override { return false; }
  // The charts and the board from the results as they stand.
  void redesenha();

  QSlider* sl1 = nullptr;
  QLineEdit* txt_prod_gap = nullptr;
  QPushButton* botao_confirmar = nullptr;  // Command3
  QPushButton* botao_cancelar = nullptr;   // Command2
  QToolButton* seta_luz_esquerda = nullptr;
  QToolButton* seta_luz_direita = nullptr;
  // The finishing pass at opening and with the new speed: production, speed, gap, production with gap.
  QLabel* lbl_prod_continua = nullptr;
  QLabel* lbl_vel_lamin = nullptr;
  QLabel* lbl_gap_tarugos = nullptr;
  QLabel* lbl_prod_com_gap = nullptr;        // Label11
  QLabel* lbl_prod_continua_nova = nullptr;  // Label3
  QLabel* lbl_vel_lamin_nova = nullptr;      // Label2
  QLabel* lbl_gap_tarugos_nova = nullptr;    // Label1
  QLabel* lbl_prod_com_gap_nova = nullptr;   // Label8
  QLabel* lbl_status = nullptr;  // why a typed speed was refused
  platform::ChartView* graf1 = nullptr;  // total power
  platform::ChartView* graf2 = nullptr;  // motor speed
  QuadroAlarmes* quadro = nullptr;

 protected:
  void keyPressEvent(QKeyEvent* e) override;

 private:
  PassoVelocidade calcula_vel(std::optional<double> nova, bool mostra);
  std::vector<std::pair<QLabel*, int>> legendas_;
  QLabel* lbl_nova_velocidade = nullptr;        // Label14
  QGroupBox* quadro_nova_velocidade = nullptr;  // Frame1
  QGroupBox* quadro_potencia = nullptr;         // Frame2
  QGroupBox* quadro_atual = nullptr;            // Frame3
  QGroupBox* quadro_rotacao = nullptr;          // Frame4
  QGroupBox* quadro_painel_alarmes = nullptr;   // Frame5
  Projeto& prj_;
  std::function<void(bool)> ativa_modo_;
  std::function<bool()> grava_;
  EstadoVelocidade inicial_;
  bool aplicado_ = false;  // a speed step was applied since the window opened
};

class ModoVelocidade : public Modo {
 public:
  explicit ModoVelocidade(JanelaModos& janela) : janela_(janela) {}
  std::vector<Comando> comandos() const override { return {Comando::ModoVelocidade}; }
  void executa(Comando c) override;

 private:
  JanelaModos& janela_;
};
