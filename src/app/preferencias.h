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
  void Command1_Click();  // Procurar
  void Command2_Click();  // OK
  void Command3_Click();  // Cancelar

  QComboBox* cmb_preferencias = nullptr;
  QLineEdit* txt_pastapadrao = nullptr;
  QPushButton* Command1 = nullptr;
  QComboBox* cmb_folha = nullptr;
  QComboBox* cmb_amostra = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* pic_amostra = nullptr;
  QPushButton* Command2 = nullptr;
  QPushButton* Command3 = nullptr;
  QPushButton* Command4 = nullptr;

 private:
  InteracaoUsuario& interacao_;
  int& esquema_cores_;
  std::function<void()> redesenha_;
  QGroupBox* frames_[4] = {};
};
