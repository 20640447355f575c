// The revision notes windows: frm_notas lists the notes of the project, newest first, shows the
// selected one and changes, deletes or adds notes; frm_add_notas takes a new note.
#pragma once

#include <QDialog>
#include <functional>

class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class InteracaoUsuario;
struct Projeto;

class frm_notas : public QDialog {
  Q_OBJECT
 public:
  frm_notas(Projeto& prj, InteracaoUsuario& interacao, QWidget* pai = nullptr);

  // Fills the window from the table and selects the newest note.
  void carrega_notas();
  void apaga_itens();
  void modifica_notas();

  void List1_Click();
  void Command1_Click();  // Nova
  void Command2_Click();  // Fechar
  void Command3_Click();  // Atualizar
  void Command4_Click();  // Apagar

  QLabel* lbl_nome_arquivo = nullptr;
  QLabel* lbl_revisao = nullptr;
  QLabel* lbl_nome_autor = nullptr;
  QListWidget* List1 = nullptr;
  QListWidget* List2 = nullptr;  // hidden: the key of each note beside List1
  QPlainTextEdit* txt_texto = nullptr;
  QPushButton* Command1 = nullptr;
  QPushButton* Command2 = nullptr;
  QPushButton* Command3 = nullptr;
  QPushButton* Command4 = nullptr;

 private:
  // Reports a failing read or write of the table.
  void falha(const std::exception& e);

  Projeto& prj_;
  InteracaoUsuario& interacao_;
  QGroupBox* Frame1 = nullptr;
  QLabel* rotulos_[3] = {};
};

class frm_add_notas : public QDialog {
  Q_OBJECT
 public:
  // `notas` is the list window refilled after the note is added.
  frm_add_notas(Projeto& prj, InteracaoUsuario& interacao, frm_notas* notas, QWidget* pai = nullptr);

  void modifica_add_notas();
  void OK_Click();
  void Command2_Click();  // Fechar

  QDateEdit* txt_data = nullptr;
  QLineEdit* txt_autor = nullptr;
  QLineEdit* txt_revisao = nullptr;
  QPlainTextEdit* txt_texto = nullptr;
  QPushButton* OK = nullptr;
  QPushButton* Command2 = nullptr;

 private:
  Projeto& prj_;
  InteracaoUsuario& interacao_;
  frm_notas* notas_;
  QGroupBox* Frame1 = nullptr;
  QLabel* rotulos_[4] = {};
};
