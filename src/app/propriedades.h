// The project properties window: the project's description and its additional print data. No
// command of the program opens it (the "Dados de Projeto" item opens the project data editor).
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
struct Projeto;

class propriedades : public QDialog {
  Q_OBJECT
 public:
  explicit propriedades(Projeto& prj, QWidget* pai = nullptr);

  // OK: copies the two texts into the project (the next save writes them). A text longer than its
  // column (250 characters) is refused: the box turns red and takes the focus.
  void botao_ok_Click();

  QLabel* lbl_arquivo = nullptr;
  QLineEdit* txt_descricao = nullptr;
  QPlainTextEdit* txt_dados_adicionais = nullptr;
  QPushButton* botao_ok = nullptr;        // Command1
  QPushButton* botao_cancelar = nullptr;  // Command2
  QPushButton* botao_ajuda = nullptr;     // Command3

 private:
  Projeto& prj_;
};
