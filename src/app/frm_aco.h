// The steel list windows: frm_aco moves the project's steels between "Meus aços" and "Aços
// disponíveis", deletes them and adds new ones through frm_addaco.
#pragma once

#include <QDialog>
#include <functional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class InteracaoUsuario;
struct Projeto;

class frm_aco : public QDialog {
  Q_OBJECT
 public:
  // `mostra_status` shows a line in the main window's status bar (the help command uses it);
  // `ao_fechar` refills the steel list of the project data editor.
  frm_aco(const Projeto& prj, InteracaoUsuario& interacao, std::function<void(const QString&)> mostra_status,
          std::function<void()> ao_fechar = {}, QWidget* pai = nullptr);

  void carrega_lista_1();
  void carrega_lista_2();
  void joga_para_lista2(int id);
  void joga_para_lista1(int id);
  void apaga_item_lista(int id);
  void modifica_labels();

  void Command1_Click();  // Novo aço
  void Command2_Click();  // >>
  void Command3_Click();  // <<
  void Command4_Click();  // Fechar
  void Command5_Click();  // Excluir
  void Command6_Click();  // Ajuda para aços

  QListWidget* List1 = nullptr;
  QListWidget* List2 = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QPushButton* Command1 = nullptr;
  QPushButton* Command2 = nullptr;
  QPushButton* Command3 = nullptr;
  QPushButton* Command4 = nullptr;
  QPushButton* Command5 = nullptr;
  QPushButton* Command6 = nullptr;

 private:
  void carrega_lista(QListWidget* lista, int estalistado);
  void falha(const std::exception& e);

  const Projeto& prj_;
  InteracaoUsuario& interacao_;
  std::function<void(const QString&)> mostra_status_;
  std::function<void()> ao_fechar_;
  QGroupBox* Frame1 = nullptr;
};

class frm_addaco : public QDialog {
  Q_OBJECT
 public:
  frm_addaco(const Projeto& prj, InteracaoUsuario& interacao, frm_aco* lista, QWidget* pai = nullptr);

  void Command1_Click();  // OK
  void Command2_Click();  // Fechar

  QLineEdit* Text1 = nullptr;  // description
  QLineEdit* Text2 = nullptr;  // hardening factor
  QPushButton* Command1 = nullptr;
  QPushButton* Command2 = nullptr;

 private:
  const Projeto& prj_;
  InteracaoUsuario& interacao_;
  frm_aco* lista_;
};
