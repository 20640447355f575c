// The revision notes windows: frm_notas lists the notes of the project, newest first, shows the
// selected one and changes, deletes or adds notes; frm_add_notas takes a new note.
#pragma once

#include <QDialog>
#include <QString>
#include <functional>
#include <map>

#include "platform/qt/regra_de_saida.h"

class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class InteracaoUsuario;
class RelatoGravacao;
struct Projeto;

class frm_add_notas;

// The window keeps the text of a note whose write failed, as its box promised, until it is written
// or the user drops it: while it holds such a text, it asks before it closes (keep it open, or drop
// the text), and the main window shows its mark and asks before the program ends.
class frm_notas : public QDialog, public SaidaDaJanela {
  Q_OBJECT
 public:
  // `relato` says a note that could not be written (the main window); the window keeps what was typed.
  frm_notas(Projeto& prj, InteracaoUsuario& interacao, RelatoGravacao& relato, QWidget* pai = nullptr);

  // Whether a text typed here (or in the new note's window open over it) is not in the file: a
  // write of it failed and it was neither written since nor dropped.
  bool guarda_texto_nao_gravado() const;
  // Every way out passes done(), which asks itself before it drops what was typed: the way-out
  // rule has nothing to add.
  bool edicoes_pendentes() const override { return false; }
  // Closing asks first while a text is not in the file, or while the box holds a text typed since
  // its note was shown; kept open, the window stays as it is.
  void done(int resultado) override;
  // Whether the text box holds a text typed since its note was shown (or since a failed write kept it).
  bool texto_alterado() const;
  // Told when a text kept here may have been written since (the main window's mark follows it).
  std::function<void()> guarda_mudou;

  // Fills the window from the table and selects the newest note.
  void carrega_notas();
  void apaga_itens();
  void modifica_notas();

  void lista_datas_Click();
  void botao_nova_Click();
  void botao_fechar_Click();
  void botao_atualizar_Click();
  void botao_apagar_Click();

  QLabel* lbl_nome_arquivo = nullptr;
  QLabel* lbl_revisao = nullptr;
  QLabel* lbl_nome_autor = nullptr;
  QListWidget* lista_datas = nullptr;   // List1: the date of each note
  QListWidget* lista_chaves = nullptr;  // List2, hidden: the key of each note beside its date
  QPlainTextEdit* txt_texto = nullptr;
  QPushButton* botao_nova = nullptr;       // Command1
  QPushButton* botao_fechar = nullptr;     // Command2
  QPushButton* botao_atualizar = nullptr;  // Command3
  QPushButton* botao_apagar = nullptr;     // Command4

 private:
  // Reports a failing read of the table.
  void falha(const std::exception& e);
  // The text box shows this text as the note's: what a typed text is judged against.
  void mostra_texto(const QString& texto);
  // Before anything replaces a typed text (another note shown, a new note, the window closed): true
  // when there is none, or the user drops it (the box then shows the note's text again); false keeps
  // it. Every path that would replace the box's text asks through here.
  bool descarta_texto_digitado();

  Projeto& prj_;
  InteracaoUsuario& interacao_;
  RelatoGravacao& relato_;
  // The texts typed for notes (by key) whose write failed, while the window is open.
  std::map<long long, QString> nao_gravados_;
  frm_add_notas* nova_ = nullptr;  // the new note's window, while it is open
  QString texto_mostrado_;         // the text the box showed for its note
  int linha_mostrada_ = -1;        // the list row of the note the box shows
  QGroupBox* quadro_notas = nullptr;  // Frame1
  QLabel* rotulos_[3] = {};
};

class frm_add_notas : public QDialog, public SaidaDaJanela {
  Q_OBJECT
 public:
  // `notas` is the list window refilled after the note is added.
  frm_add_notas(Projeto& prj, InteracaoUsuario& interacao, RelatoGravacao& relato, frm_notas* notas,
                QWidget* pai = nullptr);

  void modifica_add_notas();
  void botao_ok_Click();
  void botao_fechar_Click();

  // Whether OK's write of the typed note failed and the note is still typed in the window.
  bool guarda_texto_nao_gravado() const;
  // Every way out passes done(), which asks itself before it drops what was typed: the way-out
  // rule has nothing to add.
  bool edicoes_pendentes() const override { return false; }
  // Closing without OK asks first while a typed note is not in the file (typed and not added, or
  // its write failed).
  void done(int resultado) override;

  QDateEdit* txt_data = nullptr;
  QLineEdit* txt_autor = nullptr;
  QLineEdit* txt_revisao = nullptr;
  QPlainTextEdit* txt_texto = nullptr;
  QPushButton* botao_ok = nullptr;      // OK
  QPushButton* botao_fechar = nullptr;  // Command2
  QLabel* rotulo_aviso = nullptr;       // what the window refused or cut

 private:
  void diz(const QString& texto);
  // Whether the window holds a note typed by the user (an author, a revision or a text).
  bool nota_digitada() const;
  Projeto& prj_;
  InteracaoUsuario& interacao_;
  RelatoGravacao& relato_;
  frm_notas* notas_;
  bool nao_gravada_ = false;  // OK's write failed since the window opened
  QGroupBox* quadro_nota = nullptr;  // Frame1
  QLabel* rotulos_[4] = {};
};

