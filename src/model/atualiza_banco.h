// Bringing a project file up to date and giving every pass a key.
//
// Files of earlier releases lack some tables (idpasse, blocos, acolaminados, notas,
// dados_impressao) and some columns; the Open command adds them before the project is read. The
// schema carries no version mark: what a file has tells its generation, and a second open of an
// upgraded file finds nothing more to add.
#pragma once

#include <optional>
#include <random>
#include <string>

#include "platform/database.h"

struct Projeto;

// --- Schema queries ---------------------------------------------------------------------------

// Whether the project file holds a table of exactly this name (letter case included), asked
// through a short-lived connection of its own. nullopt when the file cannot be read.
std::optional<bool> existetable(const std::string& caminho, const std::string& nometabela);

// Adds the text column `nomecampo` of width `dimensao` (5 when empty) to a table that has no
// column of exactly that name, then loads the project once (a load ends with a full save). Returns
// true when the column was added; false when the table has it already or the statement failed (the
// file is then unchanged). A failing load after the addition is raised (ErroProjeto) and takes the
// addition back.
bool existecampo(Projeto& prj, const std::string& nometabela, const std::string& nomecampo,
                 const std::string& dimensao = "");

// 1 when "select IDpasse from <tabela>" gives no row, else 0.
int tabelavazia(platform::DbConnection& db, const std::string& tabela);

// The table of the drawing sheet's title block as older files created it (numero_desenho 5 wide).
void cria_tabela_dados_desenho_canal(platform::DbConnection& db);
// Widens dados_impressao.numero_desenho to 10 characters (run at every open).
void modifica_tabela_dados_projeto(platform::DbConnection& db);

// --- The two upgrade steps of the Open command -------------------------------------------------

// Creates the tables the open file lacks: idpasse, blocos, acolaminados (with the 16 built-in
// steels; an existing table keeps its rows, even none), notas, dados_impressao; then widens
// numero_desenho. One transaction: a failing statement raises and leaves the file as it was.
// Returns false when a schema query could not read the file (the window says "Nenhum projeto
// encontrado"); the tables it could not check are left alone.
bool atualiza_tabelas_projeto(Projeto& prj);

// The two halves of atualiza_tabelas_projeto, for a caller that runs the creation inside a
// transaction of its own: the schema queries go through connections of their own, so they are
// asked before the project's connection starts writing. (A file the project's connection holds in
// write-ahead-log mode, under its exclusive lock, is asked through that connection instead.)
struct TabelasEmFalta {
  bool idpasse = false, blocos = false, acolaminados = false, notas = false, dados_impressao = false;
  bool esquema_lido = true;  // false: a schema query could not read the file
};
TabelasEmFalta tabelas_em_falta(Projeto& prj);
void cria_tabelas_em_falta(Projeto& prj, const TabelasEmFalta& faltam);

// Adds the columns older files lack: motores.fatorregulagem and geral.numeroblocos (width 5),
// gaiolas.caixadagua (5), distanciaateagua (10), comprimentocaixa (5), perdacaixa (10). When any
// was added the project is loaded (and so saved) once, after the last one. Returns the number of
// columns added. The additions and the load are one transaction: a failing load is raised and
// leaves the file's layout as it was.
int atualiza_campos_projeto(Projeto& prj);

// --- Pass keys ----------------------------------------------------------------------------------

// Renumbers the first pass of every stand: the first stand of the first train gets `primeiro`,
// every other stand the last pass of the stand before it plus 1.
void atualiza_posicao_passes(Projeto& prj, int primeiro);

// Gives a key to every pass of every stand that lacks one, in memory; the caller saves. A pass lacks
// one when its stand's key list entry has fewer than two characters (blanks around it ignored) or is
// the cleared key; in an open train also when column 20 of its row has fewer than two characters.
// Continuous trains look at the stand's first pass only. The passes lie in layout order: rolled
// passes from row 2 of dados_equip / dados_passe on, the first pass of a stand that does not roll
// parked in dados_equip1 / dados_passe1 at its layout row.
// A pass that lacks a key takes the one its rows carry when that key is sound: a key of two to six
// digits, the same in column 20 of its equipment row and column 30 of its groove row, kept by no
// other pass and on no other row but those of passes in the same case (of these the first in layout
// order takes it). Nothing is written then. Any other pass gets a new key in column 20, and in
// column 30 too in continuous trains or where column 30 held the key column 20 carried.
// Rows outside 1..50 are passed over, and so are stands without passes (a pass count of 0, blank or
// not a number): they get no key.
void adiciona_idpasses(Projeto& prj, std::mt19937& gerador);
void adiciona_idpasses(Projeto& prj);
