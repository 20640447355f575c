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

  QLabel* Image1 = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Label3 = nullptr;
  QLabel* Label4 = nullptr;
  QLabel* Label5 = nullptr;
  QPushButton* Command1 = nullptr;
};
