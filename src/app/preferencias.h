// The preferences window: start action, default project folder, paper of the printed reports and
// colour scheme of the drawings, stored in TOV.ini by its OK.
#pragma once

#include <QDialog>
#include <functional>

#include "model/configuracao.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class InteracaoUsuario;

class preferencias : public QDialog {
  Q_OBJECT
 public:
  // `esquema_cores` is the program's colour scheme: set from the file when the window loads and
  // from the list by OK. `redesenha` redraws the main window with the new scheme.
  preferencias(InteracaoUsuario& interacao, int& esquema_cores, std::function<void()> redesenha,
               QWidget* pai = nullptr);

  // The sample picture of a scheme (the outline plotting provides it); none: no sample is shown.
  static std::function<QPixmap(int esquema)> desenha_amostra;

  void modifica_preferencias();
  void cmb_amostra_Click();
  void botao_procurar_Click();
  void botao_ok_Click();
  void botao_cancelar_Click();

  QComboBox* cmb_preferencias = nullptr;
  QLineEdit* txt_pastapadrao = nullptr;
  QPushButton* botao_procurar = nullptr;  // Command1
  QComboBox* cmb_folha = nullptr;
  QComboBox* cmb_amostra = nullptr;
  QLabel* rotulo_amostra = nullptr;  // Label1
  QLabel* pic_amostra = nullptr;
  QPushButton* botao_ok = nullptr;        // Command2
  QPushButton* botao_cancelar = nullptr;  // Command3
  QPushButton* botao_ajuda = nullptr;     // Command4

 private:
  InteracaoUsuario& interacao_;
  int& esquema_cores_;
  std::function<void()> redesenha_;
  QGroupBox* frames_[4] = {};
};
