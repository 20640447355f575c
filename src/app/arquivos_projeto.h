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

#include "platform/database.h"

struct Projeto;

// The path with ".TOV" appended when its file name (not the folders) has no extension.
std::string nome_com_extensao(const std::string& caminho);

// --- Open ----------------------------------------------------------------------------------------

struct EtapasAbrir {
  int largura_tela_pixels = 0;
  int altura_tela_pixels = 0;
  std::function<void()> mostra_janela_principal;
  std::function<void(Projeto&)> calcula_laminador;
};

enum class ResultadoAbertura {
  FormatoInvalido,  // not a project file ("Formato de arquivo inválido")
  SemDados,         // table geral has no row ("Arquivo não possui dados"); the file stays open
  Aberto,           // upgraded, loaded, keyed and calculated
};

struct Abertura {
  ResultadoAbertura resultado = ResultadoAbertura::FormatoInvalido;
  bool esquema_lido = true;  // false: a schema query could not read the file ("Nenhum projeto encontrado")
};

// Opens `caminho` into `prj` (a project that is not on screen): opens the file, adds the tables
// it lacks, then, for a file with data, adds the columns it lacks, loads and calculates it, gives
// keys to the passes when table idpasse is empty (and saves), and loads and calculates it once
// more. A failing load or statement raises (ErroProjeto, platform::DbError); the upgrade, the loads
// and the saves of the open are one transaction, so the file is then left exactly as it was.
Abertura abre_arquivo_projeto(Projeto& prj, const std::string& caminho, const EtapasAbrir& etapas);

// Opens again the file that `aberta` holds open (as the sole program) for the project on screen,
// into `prj`, as abre_arquivo_projeto does, without letting go of the file: the connection and its
// lock pass to `prj`. A file or folder that can no longer be written is refused first (motivo_recusa
// says so) and `aberta` is left as it was; when the open raises, the connection is given back to
// `aberta`, the file as it was (the open's transaction rolled back).
Abertura reabre_arquivo_projeto(Projeto& prj, const std::string& caminho, const EtapasAbrir& etapas,
                                std::unique_ptr<platform::DbConnection>& aberta);

// --- New -------------------------------------------------------------------------------------------

// Makes a new project file at `caminho` (an existing file of that name is deleted first), opens it
// on the project's connection and creates every table with the 16 built-in steels; clears the
// project, fills the constant tables and sets fields 1 and 32 of the general data to 0,5.
// Raises std::runtime_error (with a Portuguese reason) when the file cannot be made.
void cria_arquivo_projeto_novo(Projeto& prj, const std::string& caminho);

// --- Duplicate -------------------------------------------------------------------------------------

// Copies the project file to `destino`, replacing a file of that name: the copy is written beside
// the target under a unique name and then renamed over it, so the target is always whole. Copying a
// file onto itself does nothing. The file is read through `aberta`, the connection holding `origem`
// open, if any (also when the file was moved or deleted while open), else through a
// connection of its own. A file another TOV holds open is neither replaced nor touched: refused
// with "O projeto "X.tov" já está aberto em outro programa TOV."; nor is the open project's own file
// under the name it was moved to (refused saying so). Raises std::runtime_error, with the reason in
// Portuguese ("Não foi possível duplicar o projeto em "X.tov": o disco está cheio."), when the copy
// cannot be made.
void duplica_arquivo_projeto(const std::string& origem, const std::string& destino,
                             platform::DbConnection* aberta = nullptr);

// Writes the project as it is in memory into the project file `copia` (a duplicate of its file), so
// that a copy made after a failed save holds what is on screen. The project's own file and
// connection stay as they were. Raises std::runtime_error when it cannot.
void grava_projeto_na_copia(Projeto& prj, const std::string& copia);

// --- Example projects -------------------------------------------------------------------------------

// Copies into `destino` (created when missing) every project file (*.tov) of `origem` that
// `destino` does not hold yet; a file of that name already there is never touched, whatever it
// holds. Each copy appears whole or not at all. Returns the names copied, sorted. A missing
// `origem` copies nothing; a file that cannot be copied is skipped. Never raises. The files are
// copied as bytes, so this runs at start-up only, before any project file is open.
std::vector<std::string> copia_exemplos(const std::string& origem, const std::string& destino);
