// Writing into the open project's file. Every writer of the model takes the place where its failure
// is said (RelatoGravacao): the main window, through the modes kit, which says a failed write in a
// box, in the status bar and by the title's mark, and asks before the program ends. A writer that
// fails returns false and never raises for a failed write, so no window can go on as if it had
// written. The project is marked as holding what its file lacks (gravacao_falhou) only while it
// does: a failed save of the whole project marks it, a save that is undone or a write of the
// project's own tables (notes, steels, title blocks), which leaves memory as the file holds it,
// does not. The save that raises is private to the model (gravacao_interno.h).
#pragma once

#include <exception>
#include <functional>
#include <string>

#include "model/projeto.h"

namespace platform {
class DbConnection;
}

// Where a failed write into the open project is said.
class RelatoGravacao {
 public:
  // A write into the open project failed; `mensagem` says what and why, in Portuguese.
  virtual void falha_gravacao(const std::string& mensagem) = 0;
  // A write into the open project went in: a failure said before may no longer be so.
  virtual void gravacao_feita() {}

 protected:
  ~RelatoGravacao() = default;
};

class RetratoProjeto;

// The whole project saved into its file. False after a failed save, said to `relato` with
// mensagem_falha_gravacao; the project on screen stays as it is, marked (gravacao_falhou).
bool grava_projeto(Projeto& prj, RelatoGravacao& relato);
// The same, the failure said with `mensagem(falha)`.
bool grava_projeto(Projeto& prj, RelatoGravacao& relato, const std::function<std::string(const std::exception&)>& mensagem);
// The save of an edit that a failed save undoes: the project goes back to `antes` (taken before the
// edit) and keeps the mark it had then, for memory holds again what it held then; `relato` is told
// `mensagem(falha)`, said over the project put back.
bool grava_ou_repoe(Projeto& prj, RelatoGravacao& relato, const RetratoProjeto& antes,
                    const std::function<std::string(const std::exception&)>& mensagem);

// Runs `escrita` on the project's open connection (a write of its own tables: notes, steels, title
// blocks). When it raises, or no file is open, `relato` is told `mensagem(falha)` and false is
// returned; the project's mark stays as it was (its data in memory are not what was written).
bool escreve_no_projeto(Projeto& prj, RelatoGravacao& relato, const std::function<void(platform::DbConnection&)>& escrita,
                        const std::function<std::string(const std::exception&)>& mensagem);

// Loads the project again from its open file, leaving the file exactly as it was: the save a load
// ends with is undone. A failing load raises, as carrega_projeto does.
void recarrega_projeto(Projeto& prj);

// Why a write into the project at `caminho` failed, as one Portuguese sentence: the causes of
// motivo_falha_gravacao, and a typed value that its column does not take.
std::string motivo_falha_escrita(const std::string& caminho, const std::exception& falha);
// Whether `falha` is another program's read holding the write off (it lets go after a while).
bool falha_por_leitura(const std::exception& falha);

// What the file holds of a project: the data a save writes and an open reads back (header, general
// data, the four per-pass tables, trains, motors, blocks, first pass numbers, the current pass).
// A window that edits the project in place keeps one from when it opened: its Cancelar puts it back
// when the file does not hold what the screen showed.
class RetratoProjeto {
 public:
  explicit RetratoProjeto(const Projeto& prj);
  // Puts the data back into `prj`; results, the connection, the path and the flags stay.
  void repoe(Projeto& prj) const;

 private:
  Projeto dados_;
};
