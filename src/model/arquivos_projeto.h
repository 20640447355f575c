// What the project file commands do to files and to the project, without a window.
//
// Open works on a project object of its own: the project that was open before stays open,
// unchanged and saveable until the new file has been opened, upgraded, loaded and calculated; only
// then does the window put the new project in its place.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/banco_projeto.h"
#include "platform/database.h"

struct Projeto;

// --- Open ----------------------------------------------------------------------------------------

struct EtapasAbrir {
  int largura_tela_pixels = 0;
  int altura_tela_pixels = 0;
  std::function<void()> mostra_janela_principal;
  std::function<void(Projeto&)> calcula_laminador;
};

enum class ResultadoAbertura {
  Recusado,  // refused: `recusa` says why, under its heading; the file is as it was
  SemDados,  // table geral has no row ("Arquivo não possui dados"); the file stays open
  Aberto,    // upgraded, loaded, keyed and calculated
};

struct Abertura {
  ResultadoAbertura resultado = ResultadoAbertura::Recusado;
  bool esquema_lido = true;  // false: a schema query could not read the file ("Nenhum projeto encontrado")
  RecusaAbertura recusa;     // when refused
};

// The one open of a project file, whichever way the file becomes the project (the first open, the
// file on screen opened again, a file put under the open project's name): opens `caminho` into
// `prj` (a project that is not on screen) on a connection of its own that knows nothing from
// before, adds the tables the file lacks, then, for a file with data, adds the columns it lacks,
// loads and calculates it (in memory only: a file that needs no upgrade is not written), gives keys
// to the passes when none holds a key of table idpasse (and saves), and loads and calculates it once
// more. The upgrade, the loads and the saves are one transaction.
// `na_tela`, the connection of the project on screen: when it holds this very file, the lock on the
// file is shared with it (so the file stays locked until the project on screen closes, and after);
// nothing else of it is used, and nothing of it changes. Never raises: a refusal of any kind (the
// file, its format, another program on it, a failing load or calculation) is returned, the file
// left exactly as it was and `prj`'s connection closed.
Abertura abre_arquivo_projeto(Projeto& prj, const std::string& caminho, const EtapasAbrir& etapas,
                              const platform::DbConnection* na_tela = nullptr);

// --- New -------------------------------------------------------------------------------------------

// Makes a new project file at `caminho` with every table and the 16 built-in steels, replacing a
// file of that name, opens it on the project's connection; clears the project, fills the constant
// tables and sets fields 1 and 32 of the general data to 0,5. The file is made whole beside its name
// and then put in its place (platform::replace_database_file): a file another program has open
// (`na_tela`, the connection of the project on screen, excepted) is not replaced, and no side file
// of the earlier file stays beside the new one. Raises std::runtime_error (with a Portuguese
// reason) when the file cannot be made; the file at `caminho` is then as it was.
void cria_arquivo_projeto_novo(Projeto& prj, const std::string& caminho,
                               const platform::DbConnection* na_tela = nullptr);

// --- Duplicate -------------------------------------------------------------------------------------

// Copies the project file to `destino`, replacing a file of that name: the copy is written beside
// the target under a unique name and then renamed over it, so the target is always whole, and the
// side files an earlier file left beside it (log, journal, log index) are removed first, so that the
// next open gives exactly the copy. Copying a file onto itself does nothing (a name whose file is no
// longer the one `aberta` holds is not itself: it takes the copy). The file is read
// through `aberta`, the connection holding `origem` open, if any (also when the file was moved or
// deleted while open), else through a connection of its own. A file another program has open is
// neither replaced nor touched, nor what lies beside it: another TOV is refused with "O projeto
// "X.tov" já está aberto em outro programa TOV.", another program's read, write or log mode saying
// so; nor is the open project's own file under the name it was moved to (refused saying so). Raises std::runtime_error, with the reason in
// Portuguese ("Não foi possível duplicar o projeto em "X.tov": o disco está cheio."), when the copy
// cannot be made.
void duplica_arquivo_projeto(const std::string& origem, const std::string& destino,
                             platform::DbConnection* aberta = nullptr);

// What follows Duplicar of the project on screen.
enum class DepoisDeDuplicar {
  FicaNoProjeto,  // the project on screen goes on in its file (or already in the copy, on its own name)
  AbreACopia,     // the rescue of a failed save: the copy is to become the project on screen, opened
                  // as any file is, so that the next edit goes into it and never into the file that
                  // refused the save
};

// Duplicar of the project on screen: copies `prj` to `destino` as the program holds it. Through the
// engine from the project's connection (its log included) while the file holds what the screen
// shows; from memory (the program's own saver into a new file, with the steels, notes and title
// blocks of the file where it can still be read) after a failed save, or when the file on disk is
// not the project any more (damaged or replaced by another program, unreadable). Onto the project's
// own file after a failed save, the copy takes its place and the project's connection is opened on
// it (the project is then saved); so too onto the project's own name after its file was moved,
// replaced or deleted while open: the copy is written there and the project goes on with it. The program's own temporary files left beside `destino` by a
// Duplicar or Novo cut short are removed first. Raises std::runtime_error, with the reason in
// Portuguese, when the copy cannot be made. AbreACopia when the project held what its file lacks (a
// failed save) and the copy is another file: the caller opens it as the project on screen.
DepoisDeDuplicar duplica_arquivo_projeto(Projeto& prj, const std::string& destino);

// --- Example projects -------------------------------------------------------------------------------

// Copies into `destino` (created when missing) every project file (*.tov) of `origem` that
// `destino` does not hold yet; a file of that name already there is never touched, whatever it
// holds. Each copy appears whole or not at all. Returns the names copied, sorted. A missing
// `origem` copies nothing; a file that cannot be copied is skipped, and `erro`, when given, gets
// the system's error of the first that could not (0 when none failed). Never raises. The files are
// copied as bytes, so this runs at start-up only, before any project file is open.
std::vector<std::string> copia_exemplos(const std::string& origem, const std::string& destino, int* erro = nullptr);

// --- The program's own files beside the user's -----------------------------------------------------

// Removes the files the program made beside a user's file (a Duplicar's copy, a Novo's file, an
// example being copied) and left there when it ended before it could remove them (killed, a crash,
// a power cut), with their engine side files: each was noted in the program folder when it was
// made, and only a file so noted, named as the program's own and held open by no program is
// removed. For the start. Never raises.
void remove_temporarios_deixados();
