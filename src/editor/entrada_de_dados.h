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

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSplitter;
class QStatusBar;
class QTreeWidget;
class QTreeWidgetItem;
struct Projeto;
namespace platform {
class GridControl;
}

class entrada_de_dados : public QDialog {
  Q_OBJECT
 public:
  // What the editor asks of the main window.
  struct Ganchos {
    // Whether a project view is shown (Cancel reloads the project then, else closes its file).
    std::function<bool()> vista_projeto_visivel;
    // OK's steps in the main window once the project is saved, loaded and calculated: back to the
    // technical mode with the project's menus, train diagrams and panels.
    std::function<void()> volta_modo_tecnico;
    std::function<void()> abre_notas;                                   // "Notas"
    std::function<void(std::function<void()> ao_fechar)> abre_lista_acos;  // "Modificar lista"
  };

  entrada_de_dados(Projeto& prj, Ganchos ganchos, QWidget* pai = nullptr);
  ~entrada_de_dados() override;

  ControladorEditor& controlador() { return *controlador_; }

  // The window's buttons.
  void Command1_Click();  // OK
  void Command2_Click();  // Cancel
  void Command3_Click();  // Help
  void Command4_Click();  // Notes

  // Shows the controller's state: tree, page, marks, the open editor, the status bar.
  void mostra();

  // Controls.
  QSplitter* xSplit1 = nullptr;
  QTreeWidget* tv1 = nullptr;
  platform::GridControl* fg1 = nullptr;  // the page: row 0 the heading, columns marker, caption, value, unit
  QLineEdit* Text1 = nullptr;
  QComboBox* lista = nullptr;  // the in-cell list of every list row
  QPushButton* Command1 = nullptr;
  QPushButton* Command2 = nullptr;
  QPushButton* Command3 = nullptr;
  QPushButton* Command4 = nullptr;
  QStatusBar* StatusBar1 = nullptr;
  QLabel* painel1 = nullptr;

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  void closeEvent(QCloseEvent* evento) override;
  void keyPressEvent(QKeyEvent* evento) override;
  void reject() override;

 private:
  void monta_janela();
  void monta_arvore();
  void seleciona_no_atual();
  void mostra_grade();
  void ajusta_colunas();
  void mostra_editor();
  void posiciona_editor();
  bool tecla_do_editor(QKeyEvent* e);
  void foco_saiu();
  void trata_lista_acos();
  void tv1_MouseUp(const QPoint& ponto);

  Projeto& prj_;
  Ganchos ganchos_;
  std::unique_ptr<ControladorEditor> controlador_;
  int revisao_arvore_mostrada_ = -1;
  bool atualizando_ = false;
  bool encerrado_ = false;
};

// Shows the editor modally over `pai` for the open project; returns when OK or Cancel closed it.
// QDialog::Accepted after OK.
int abre_entrada_de_dados(Projeto& prj, entrada_de_dados::Ganchos ganchos, QWidget* pai = nullptr);
