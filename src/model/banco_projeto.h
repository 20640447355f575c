// The project file: creating its tables, opening it, loading it into the in-memory project and
// saving the project back.
//
// The model shows no message. abre_banco_projeto reports through the project's flags
// (erro_abertura_projeto, projeto_sem_dados) and the text number mensagem_abertura, which the
// window layer shows. carrega_projeto and the save (model/gravacao_interno.h) raise ErroProjeto (or the database's
// DbError) for the caller to report:
//  - a save is one transaction: when it fails the file is left exactly as it was;
//  - a load that fails closes the project (cleared, no path, connection closed), so that no half-
//    loaded project can be saved over the file; the file is left as it was.
#pragma once

#include <optional>
#include <string>

#include "model/erro_projeto.h"
#include "platform/database.h"

struct Projeto;

// --- Table layouts: the statements that make a new file ----------------------------------------

// Creates the fifteen tables of a new project file on an open, empty database, with the 16
// built-in steels in acolaminados, in the order of the project format.
void cria_tabelas_projeto(platform::DbConnection& db);

// The single tables, for bringing an older file up to date.
void cria_tabela_geral(platform::DbConnection& db);
void cria_tabela_dadcalc(platform::DbConnection& db);
void cria_tabelas_por_passe(platform::DbConnection& db);  // Equip, Equip1, gerai, passe, passe1
void cria_tabela_trens(platform::DbConnection& db);
void cria_tabela_motores(platform::DbConnection& db);
void cria_tabela_gaiolas(platform::DbConnection& db);
void cria_tabela_dados_impressao(platform::DbConnection& db);
void cria_tabela_acolaminados(platform::DbConnection& db);  // with its 16 rows
void cria_tabela_idpasse(platform::DbConnection& db);
void cria_tabela_notas(platform::DbConnection& db);
void cria_tabela_blocos(platform::DbConnection& db);

// --- Opening, loading, saving ------------------------------------------------------------------

// A load that failed, with the database failure that made it fail when there was one: the cause
// travels as a value, so that a file the load could not get at (another program on it, a full disk)
// is told apart from a file that is wrong.
struct ErroCarga : ErroProjeto {
  ErroCarga(const std::string& texto, std::optional<platform::DbError> causa_)
      : ErroProjeto(texto), causa(std::move(causa_)) {}
  std::optional<platform::DbError> causa;
};

// Why an open was refused, as the window says it: a heading that names the kind of refusal ("O
// projeto não pôde ser aberto" for a file the program could not get at or write, "Formato de
// arquivo inválido" for a file that is not a sound project) and the reason under it (may be empty).
struct RecusaAbertura {
  std::string titulo;
  std::string motivo;
  std::string texto() const { return motivo.empty() ? titulo : titulo + "\n" + motivo; }
};

// The refusal for `falha`, what an open, upgrade or load of the project at `caminho` raised.
RecusaAbertura recusa_abertura(const std::string& caminho, const std::exception& falha, int deslocamento_idioma = 0);

// Opens caminho_projeto on the project's shared connection (closing the one open before). Sets
// erro_abertura_projeto and mensagem_abertura = kTextoFormatoInvalido when the file cannot be opened
// or has no table geral (the connection is then left closed); sets projeto_sem_dados and
// mensagem_abertura = kTextoSemDados when geral has no row (the connection stays open). Never
// clears the flags. An empty path does nothing.
// The connection is the project's sole program (platform::DbSharing::SoleProgram): a file another
// TOV has open, one another program holds in WAL mode, or one that cannot be written, is refused with
// motivo_recusa saying so. A file found in WAL mode is changed (its log read in, turned to the
// rollback journal) only by its first save; one the loader's checks refuse is left byte for byte as
// it was, with motivo_recusa giving the loader's reason.
// `na_tela`: the connection of the project on screen, whose lock on the same file the new connection
// shares (see platform::DbConnection::open); the new connection knows nothing else of it.
// Returns the refusal (heading and reason) when the file is refused; motivo_recusa holds its text.
std::optional<RecusaAbertura> abre_banco_projeto(Projeto& prj, const platform::DbConnection* na_tela = nullptr);

// Clears the project, reads every project table of the open file, converts what it reads to the
// interface language, saves the project back (see `gravacao` below) and sets the counters (passe_atual 2). An empty path
// does nothing. On failure the project is closed (fecha_projeto) and ErroCarga is raised. A file is
// refused (before anything is saved) when a count is out of its range or when it holds a train or
// stand that the save would drop: trains go by their numero_do_trem, 1 to numero_de_trens, each
// once; stands by the train number they carry, numero_de_gaiolas of them, each in the place of its
// numero_da_gaiola (1 to numero_de_gaiolas, each once). A file whose per-pass tables do not line up
// is refused too: each must hold the 50 rows a save writes (or all four none), and a pass key that
// an equipment table (e20) and its groove table (p30) both hold must stand on the same rows in both.
// `SoEmMemoria` (the open): what the load puts in the program's form (a number's text, a pass's
// groove type) stays in memory and nothing is saved, so that opening and closing a file writes
// nothing; the first save writes it. A file holding rows that break their tables' rules is saved
// all the same, which mends them.
enum class GravacaoDaCarga { Grava, SoEmMemoria };
void carrega_projeto(Projeto& prj, GravacaoDaCarga gravacao = GravacaoDaCarga::Grava);

// The message of a failed save of the project at `caminho` (what `falha`, a save's exception,
// says), in Portuguese: why, and that the edit stays on screen and can be kept with Arquivo >
// Duplicar. When another program's read held the save off, that the edit goes in with the next save.
std::string mensagem_falha_gravacao(const std::string& caminho, const std::exception& falha);

// Why a save (or any other write into the project file) failed, as one Portuguese clause starting with a capital: moved,
// cannot be written, disk full, another program reading the file, the file held in WAL mode by
// another program, the database's refusal; the engine's own words follow only after it.
std::string motivo_falha_gravacao(const std::string& caminho, const std::exception& falha);

// The database engine's or the system's own words for a database failure, as " (mensagem do banco de
// dados: …)" to follow the program's own sentence; empty when the failure carries none.
std::string texto_do_banco(const std::exception& falha);

// Why a project file cannot be opened for writing, in Portuguese, for a DbError of kind InUse,
// HeldInLogMode, Busy, ReadOnly, DiskFull or Moved; empty for any other failure.
std::string motivo_recusa_abertura(const std::string& caminho, const std::exception& falha);

// Why the project file at `caminho` is refused, for `falha`, a failure of its open, upgrade or load,
// as one Portuguese clause starting with a capital: what is wrong with the file in the program's words (a table or column
// it lacks, a value a column cannot hold, damage), then, where the engine's own text says more, that
// text for support. The loader's refusals (ErroProjeto) are said as they stand. Empty for a file that
// is no database at all: "Formato de arquivo inválido" says it.
std::string motivo_arquivo_recusado(const std::string& caminho, const std::exception& falha);

// Closes the project: clears it, empties the path and closes the connection.
void fecha_projeto(Projeto& prj);
