// What the windows ask the user through the desktop: message boxes, file dialogs, modal windows
// and the browser. The main window and its dialogs go through this interface, so that tests answer
// for the user without a screen.
#pragma once

#include <QString>

#include <functional>
#include <string>

#include "model/destino_gravacao.h"

class QDialog;
class QMessageBox;
class QWidget;

// Widens a message box, where its text and buttons leave it narrower, so that its window title is
// not cut short by the title bar.
void largura_para_titulo(QMessageBox& caixa);

// What a save dialog writes, for the judgment of its target (model/destino_gravacao.h).
struct DestinoDialogo {
  std::string extensao;         // added to a name without one (".pdf", ".TOV")
  std::string caminho_projeto;  // the open project's file ("" when none is open)
  EscritaDialogo escrita = EscritaDialogo::Documento;
};

// What the user answers when a way out of a window would drop its edits: keep them as OK does
// ("Sim"), drop them as Cancelar does ("Não"), or stay in the window ("Cancelar").
enum class RespostaSaida { Grava, Descarta, Fica };

// The buttons of a question: "Sim" and "Não", and which of them Enter and Esc press (No for both
// when its Yes deletes; otherwise Enter is Yes, Esc No).
void botoes_pergunta(QMessageBox& caixa, bool exclui);

class InteracaoUsuario {
 public:
  enum class Icone { Informacao, Aviso, Pergunta, Critico };

  virtual ~InteracaoUsuario() = default;
  // A message with an OK button. An empty title gives the program's default title.
  virtual void mensagem(QWidget* pai, const QString& texto, const QString& titulo, Icone icone) = 0;
  // A question with Yes and No; true for Yes.
  virtual bool pergunta(QWidget* pai, const QString& texto, const QString& titulo) = 0;
  // A question whose Yes deletes (trains, stands, passes, a typed text): No is its default and its
  // escape, so that neither Enter nor Esc deletes. True for Yes. A user without a screen answers it
  // as any question.
  virtual bool pergunta_exclusao(QWidget* pai, const QString& texto, const QString& titulo) {
    return pergunta(pai, texto, titulo);
  }
  // A window about to drop edits not yet kept: Sim, Não or Cancelar (Sim the default, Esc Cancelar).
  // By default a message box shown through executa; a box closed without a button stays.
  virtual RespostaSaida pergunta_saida(QWidget* pai, const QString& texto, const QString& titulo);
  // The open dialog of project files; an empty result is a cancel.
  virtual QString arquivo_abrir(QWidget* pai, const QString& titulo, const QString& pasta, const QString& filtro) = 0;
  // The save dialog of every file the program writes: the name typed is completed and judged
  // (julga_destino_gravacao) before anything is written. A refused name is said and the dialog shown
  // again; an existing file is asked about once, by its completed name (No shows the dialog again).
  // Returns the completed name, "" for a cancel; `digitado` gets the name as typed.
  QString arquivo_salvar(QWidget* pai, const QString& titulo, const QString& caminho_inicial, const QString& filtro,
                         const DestinoDialogo& destino, QString* digitado = nullptr);
  // Shows a window modally and returns its result (QDialog::Accepted or Rejected).
  virtual int executa(QDialog& janela) = 0;
  // Opens a local file in the desktop's program for it (the browser for a page); false on failure.
  virtual bool abre_arquivo_externo(const QString& caminho) = 0;
  // Opens a local page in the desktop's browser; `sem_navegador` runs when no browser takes it (at
  // once, or as soon as the desktop's opener says so).
  virtual void abre_no_navegador(const QString& caminho, const std::function<void()>& sem_navegador) {
    if (!abre_arquivo_externo(caminho)) sem_navegador();
  }

 protected:
  // The desktop's save dialog itself, which asks nothing about an existing file: the name as typed,
  // "" for a cancel. Only arquivo_salvar shows it.
  virtual QString dialogo_salvar(QWidget* pai, const QString& titulo, const QString& caminho_inicial,
                                 const QString& filtro) = 0;
};

// The real desktop.
class InteracaoTela : public InteracaoUsuario {
 public:
  void mensagem(QWidget* pai, const QString& texto, const QString& titulo, Icone icone) override;
  bool pergunta(QWidget* pai, const QString& texto, const QString& titulo) override;
  bool pergunta_exclusao(QWidget* pai, const QString& texto, const QString& titulo) override;
  QString arquivo_abrir(QWidget* pai, const QString& titulo, const QString& pasta, const QString& filtro) override;
  int executa(QDialog& janela) override;
  bool abre_arquivo_externo(const QString& caminho) override;
  void abre_no_navegador(const QString& caminho, const std::function<void()>& sem_navegador) override;

 protected:
  QString dialogo_salvar(QWidget* pai, const QString& titulo, const QString& caminho_inicial,
                         const QString& filtro) override;
};

// Asked before a window closes while it keeps a typed text its failed write could not store: true to
// close it and drop the text; the question closed otherwise keeps the window open.
bool descarta_texto_nao_gravado(InteracaoUsuario& interacao, QWidget* janela);

// The busy pointer while a command builds its window or works: set for the life of the object (when
// there is a screen). A window that waits for the user (a message, a file dialog, a modal window)
// lifts it with CursorLivre while it is open.
class CursorOcupado {
 public:
  CursorOcupado();
  ~CursorOcupado();
  CursorOcupado(const CursorOcupado&) = delete;
  CursorOcupado& operator=(const CursorOcupado&) = delete;

 private:
  bool posto_ = false;
};

// Lifts every busy pointer set for the life of the object and puts them back afterwards, so that the
// work left after the window has closed shows the busy pointer again.
class CursorLivre {
 public:
  CursorLivre();
  ~CursorLivre();
  CursorLivre(const CursorLivre&) = delete;
  CursorLivre& operator=(const CursorLivre&) = delete;

 private:
  int retirados_ = 0;
};

// The program's default title of message boxes.
inline QString titulo_padrao() { return QStringLiteral("TOV"); }
