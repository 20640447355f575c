// The folder picker of the preferences: a folder list with OK and Cancelar.
#pragma once

#include <QDialog>

class QFileSystemModel;
class QPushButton;
class QTreeView;

class frm_diretorio : public QDialog {
  Q_OBJECT
 public:
  // Shows `pasta_escolhida`; a folder that does not exist shows the user's home folder.
  explicit frm_diretorio(const QString& pasta_escolhida, QWidget* pai = nullptr);

  // The folder of the list.
  QString pasta() const;
  void seleciona(const QString& pasta);

  QTreeView* arvore_pastas = nullptr;     // Dir1
  QPushButton* botao_ok = nullptr;        // Command1
  QPushButton* botao_cancelar = nullptr;  // Command2

 private:
  QFileSystemModel* modelo_ = nullptr;
  QString atual_;
};
