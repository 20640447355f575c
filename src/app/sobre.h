// The About window: the version and the two configured texts of the installation.
#pragma once

#include <QDialog>

#include "model/cliente.h"

class QLabel;
class QPushButton;

class sobre : public QDialog {
  Q_OBJECT
 public:
  explicit sobre(const Cliente& cliente, QWidget* pai = nullptr);

  // The installation's configuration: section Cliente, keys empresa and local, of the file
  // instalacao.ini in the program folder; texts missing there are empty.
  static Cliente carrega_cliente();

  QLabel* figura_faixa = nullptr;          // Image1
  QLabel* rotulo_versao = nullptr;         // Label1
  QLabel* rotulo_licenca = nullptr;        // Label2
  QLabel* rotulo_numero_versao = nullptr;  // Label3
  QLabel* rotulo_empresa = nullptr;        // Label4
  QLabel* rotulo_local = nullptr;          // Label5
  QPushButton* botao_ok = nullptr;         // Command1
};
