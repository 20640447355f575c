// The project data editor window "Dados de Projeto": the project's tree on the left, the page of
// the selected node in a four-column grid on the right, an in-cell text box and an in-cell list
// over the grid, OK, Cancel, Help and Notes, and a status bar.
//
// The window only shows what the controller (controlador_editor.h) decides and passes the user's
// actions to it; the pages are plain functions over the project (paginas.h).
#pragma once

#include <QDialog>
#include <functional>
#include <memory>
#include <set>

#include "editor/controlador_editor.h"
#include "model/gravacao.h"
#include "platform/qt/regra_de_saida.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSplitter;
class QStatusBar;
class QTreeWidget;
class QTreeWidgetItem;
struct Projeto;
class InteracaoUsuario;
namespace platform {
class GridControl;
}

class entrada_de_dados : public QDialog, public SaidaDaJanela {
  Q_OBJECT
 public:
  // What the editor asks of the main window.
  struct Ganchos {
    // Whether a project view is shown (Cancel puts the project back then, else closes its file).
    std::function<bool()> vista_projeto_visivel;
    // OK's steps in the main window once the project is saved, loaded and calculated: back to the
    // technical mode with the project's menus, train diagrams and panels.
    std::function<void()> volta_modo_tecnico;
    // Where OK's failed save is said (the main window); OK needs it.
    RelatoGravacao* relato = nullptr;
    std::function<void()> abre_notas;                                   // "Notas"
    InteracaoUsuario* interacao = nullptr;  // the desktop, for "Ajuda"'s page in the browser
    std::function<void(std::function<void()> ao_fechar)> abre_lista_acos;  // "Modificar lista"
    // A question with Yes and No over `pai` (a change that deletes passes); true for Yes. None: every
    // such change is made without a question.
    std::function<bool(QWidget* pai, const std::string& texto)> pergunta;
  };

  entrada_de_dados(Projeto& prj, Ganchos ganchos, QWidget* pai = nullptr);
  ~entrada_de_dados() override;

  ControladorEditor& controlador() { return *controlador_; }

  // The window's buttons.
  void botao_ok_Click();        // OK (Command1_Click)
  void botao_cancelar_Click();  // Cancel (Command2_Click)
  void botao_ajuda_Click();     // Help (Command3_Click)
  void botao_notas_Click();     // Notes (Command4_Click)

  // The way-out rule's answers: edits taken or typed since the window opened are asked about
  // before its close drops them; Sim is OK, Não is Cancelar. Esc only ends an in-cell editor.
  bool edicoes_pendentes() const override;
  bool grava_edicoes() override;
  bool fecha_com_esc() const override { return false; }

  // Shows the controller's state: tree, page, marks, the open editor, the status bar.
  void mostra();

  // Controls.
  QSplitter* divisor = nullptr;  // xSplit1
  QTreeWidget* arvore = nullptr;  // tv1
  platform::GridControl* grade = nullptr;  // fg1: the page; row 0 the heading, columns marker, caption, value, unit
  QLineEdit* caixa_texto = nullptr;  // Text1: the in-cell text box
  QComboBox* lista = nullptr;  // the in-cell list of every list row
  QPushButton* botao_ok = nullptr;        // Command1
  QPushButton* botao_cancelar = nullptr;  // Command2
  QPushButton* botao_ajuda = nullptr;     // Command3
  QPushButton* botao_notas = nullptr;     // Command4
  QStatusBar* barra_estado = nullptr;  // StatusBar1
  QLabel* texto_estado = nullptr;      // painel1: the status bar's text

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  void closeEvent(QCloseEvent* evento) override;
  void keyPressEvent(QKeyEvent* evento) override;
  void reject() override;

 private:
  void monta_janela();
  // The node chosen in the tree (a click or a key): its page, and with `entra` the page's first box.
  void escolhe_no(QTreeWidgetItem* item, bool entra);
  void monta_arvore();
  void seleciona_no_atual();
  void mostra_grade();
  void ajusta_colunas();
  void mostra_editor();
  void posiciona_editor();
  void marca_caixa_texto();
  bool tecla_do_editor(QKeyEvent* e);
  bool tecla_da_grade(QKeyEvent* e);
  static bool para_tras(const QKeyEvent* e);
  void foco_saiu();
  void trata_lista_acos();
  void arvore_MouseUp(const QPoint& ponto);  // tv1_MouseUp

  Projeto& prj_;
  Ganchos ganchos_;
  // The project as the editor found it: what Cancelar goes back to.
  RetratoProjeto aberto_;
  std::unique_ptr<ControladorEditor> controlador_;
  int revisao_arvore_mostrada_ = -1;
  bool atualizando_ = false;
  bool encerrado_ = false;
  bool aco_alterado_ = false;  // the steel window was opened from the editor
};

// Shows the editor modally over `pai` for the open project; returns when OK or Cancel closed it.
// QDialog::Accepted after OK.
int abre_entrada_de_dados(Projeto& prj, entrada_de_dados::Ganchos ganchos, QWidget* pai = nullptr);
