// The steel list windows: frm_aco moves the project's steels between "Meus aços" and "Aços
// disponíveis", deletes them and adds new ones through frm_addaco.
#pragma once

#include <QDialog>
#include <functional>

#include "platform/qt/regra_de_saida.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class InteracaoUsuario;
class RelatoGravacao;
struct Projeto;

class frm_aco : public QDialog {
  Q_OBJECT
 public:
  // `relato` says a change that could not be written (the main window); `mostra_status` shows a
  // line in the main window's status bar (the help command uses it). The lists that offer the
  // project's steels are refilled by the caller once the window has closed.
  frm_aco(Projeto& prj, InteracaoUsuario& interacao, RelatoGravacao& relato,
          std::function<void(const QString&)> mostra_status, QWidget* pai = nullptr);

  void carrega_lista_1();
  void carrega_lista_2();
  // False when the change could not be written (said through `relato`).
  bool joga_para_lista2(int id);
  bool joga_para_lista1(int id);
  bool apaga_item_lista(int id);
  void modifica_labels();

  void botao_novo_aco_Click();
  void botao_para_disponiveis_Click();  // >>
  void botao_para_meus_Click();         // <<
  void botao_fechar_Click();
  void botao_excluir_Click();  // from both lists
  void botao_ajuda_Click();

  QListWidget* lista_meus_acos = nullptr;         // List1
  QListWidget* lista_acos_disponiveis = nullptr;  // List2
  QLabel* rotulo_meus_acos = nullptr;             // Label1
  QLabel* rotulo_acos_disponiveis = nullptr;      // Label2
  QPushButton* botao_novo_aco = nullptr;          // Command1
  QPushButton* botao_para_disponiveis = nullptr;  // Command2
  QPushButton* botao_para_meus = nullptr;         // Command3
  QPushButton* botao_fechar = nullptr;            // Command4
  QPushButton* botao_excluir = nullptr;           // Command5
  QPushButton* botao_ajuda = nullptr;             // Command6

 private:
  void carrega_lista(QListWidget* lista, int estalistado);
  void falha(const std::exception& e);

  Projeto& prj_;
  InteracaoUsuario& interacao_;
  RelatoGravacao& relato_;
  std::function<void(const QString&)> mostra_status_;
  QGroupBox* quadro_listas = nullptr;  // Frame1
};

class frm_addaco : public QDialog, public SaidaDaJanela {
  Q_OBJECT
 public:
  frm_addaco(Projeto& prj, InteracaoUsuario& interacao, RelatoGravacao& relato, frm_aco* lista,
             QWidget* pai = nullptr);

  void botao_ok_Click();
  void botao_fechar_Click();
  // Closing without OK asks first while a steel is typed in the boxes.
  // Every way out passes done(), which asks itself before it drops what was typed: the way-out
  // rule has nothing to add.
  bool edicoes_pendentes() const override { return false; }
  void done(int resultado) override;

  QLineEdit* caixa_descricao = nullptr;  // Text1
  QLineEdit* caixa_fator = nullptr;      // Text2: the hardening factor
  QLabel* rotulo_motivo = nullptr;       // why the factor typed was refused, with its range
  QPushButton* botao_ok = nullptr;       // Command1
  QPushButton* botao_fechar = nullptr;   // Command2

 private:
  bool aco_digitado() const;
  Projeto& prj_;
  InteracaoUsuario& interacao_;
  RelatoGravacao& relato_;
  frm_aco* lista_;
};

