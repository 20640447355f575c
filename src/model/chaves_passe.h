// Pass keys and parked passes.
//
// Every pass carries a key (IDpasse, a decimal text) in column 20 of its equipment row, with a copy
// in column 30 of its groove row, and in the key list `id_passes` of its stand. A stand that does
// not roll has its (first) pass parked in dados_equip1/dados_passe1 at its layout row: all passes of
// all stands of all trains counted in order, the n-th pass at row n + 1.
//
// Searches scan rows 1..50 in ascending order, the first match wins, and report a failed search by
// a result (0, false), never by an error.
#pragma once

#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

struct Projeto;

// --- Keys in memory -------------------------------------------------------------------------

// True when column 20 of a row 1..50 of dados_equip equals the key (the parked table is not searched).
bool existe_id_passe(const Projeto& prj, const std::string& chave);
// First row 1..50 of dados_equip whose column 20 equals the key; 0 when none.
int indice_do_id_passe(const Projeto& prj, const std::string& chave);
// The same search under the name the park and unpark paths use.
int indice_do_id_passe_copia(const Projeto& prj, const std::string& chave);
// The same search over dados_equip1.
int indice_do_id_passe1(const Projeto& prj, const std::string& chave);
// Column 19 (distance to the next pass, m) of the row holding the key (blanks around both sides
// ignored), searched in dados_equip and then in dados_equip1; 0 when no row holds it. A column 19
// that does not read as a number raises ErroValorChave.
double valor_por_id_passe(const Projeto& prj, const std::string& chave);

struct ErroValorChave : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// --- Moving rows (the key argument of the last three is not used) -----------------------------

// Copies rolling row r to the parked tables at the layout row of the stand whose first-pass key is
// `chave` (kept in indice_passe_auxiliar); copies nothing when the key is no stand's first-pass key
// or r is not a row 1..50.
void copia_passe_para_secundario(Projeto& prj, const std::string& chave, int r);
// Deletes rolling row r: rows r+1..50 move up one, and row 50 is cleared to "0".
void remove_passe(Projeto& prj, const std::string& chave, int r);
// Puts parked row r (a layout row) back into the rolling tables: at rolling row r less the number
// of parked rows in use above it (so at row r when no other pass is parked before it), the rolling
// rows from there on moving down one. Refused (returns false, nothing changed) when r is not a row
// 1..50 or when row 50 of the rolling tables is in use, since it would be pushed out.
bool insere_passe(Projeto& prj, const std::string& chave, int r);
// Sets parked row r to "0" in every column.
void limpa_passe_secundario(Projeto& prj, const std::string& chave, int r);

// True when rolling row r holds a pass: its key (column 20) has more than one character or its
// groove type (column 1) is set.
bool linha_passe_em_uso(const Projeto& prj, int r);

// --- New keys ---------------------------------------------------------------------------------

// A new pass key: the decimal text of a random whole number from 100 to 999999 (so never "0", the
// cleared key), drawn again while it equals column 20 of a row 1..50 of dados_equip or dados_equip1.
std::string pegachave(const Projeto& prj, std::mt19937& gerador);
std::string pegachave(const Projeto& prj);

// True when a stand's key list entry counts as a set key: once the blanks around it are removed, it
// is neither empty nor the cleared key (zeros only). Short keys of older files ("42") are keys.
bool chave_definida(const std::string& chave);

// --- Table idpasse ----------------------------------------------------------------------------

// One row of table idpasse.
struct LinhaIdPasse {
  int numerotrem = 0;
  int numerogaiola = 0;
  int numeropasse = 0;
  std::string IDpasse;
};

// The rows of table idpasse as the saver writes them from the stands' key lists: train by train,
// stand by stand, position 1..numero_passes, one row per set key. Every load ends with a save, so
// these are the stored rows in stored order; the lookups below read them from here.
std::vector<LinhaIdPasse> linhas_idpasse(const Projeto& prj);

// Fills the key list of a stand from table idpasse of the open file (rows of the train and stand,
// by numeropasse). No rows: nothing changes. More than 50 rows raises an error.
void carrega_ids_da_gaiola(Projeto& prj, int trem, int gaiola);

// Number of stored rows from key 1 to key 2 (position of key 2 minus position of key 1, a key
// not found counting 0); 1 when key 2 is the number 0 (or empty).
int posicao_do_id_passe(const Projeto& prj, const std::string& chave1, const std::string& chave2);
// numerotrem / numerogaiola of the row after the key's row (of the key's own row when it is the
// last); 0 when the key is absent.
int numero_trem_do_id_passe(const Projeto& prj, const std::string& chave);
int numero_gaiola_do_id_passe(const Projeto& prj, const std::string& chave);
// The same three lookups over rows read once with linhas_idpasse (the calculation reads them once
// per run instead of once per pass).
int posicao_do_id_passe(const std::vector<LinhaIdPasse>& linhas, const std::string& chave1, const std::string& chave2);
int numero_trem_do_id_passe(const std::vector<LinhaIdPasse>& linhas, const std::string& chave);
int numero_gaiola_do_id_passe(const std::vector<LinhaIdPasse>& linhas, const std::string& chave);

// --- Counters over the layout -----------------------------------------------------------------

// 1 when the running pass count reaches n on a one-pass stand that does not roll, else 0.
int passe_em_gaiola_inativa(const Projeto& prj, int n);
// The same question, a stand with no pass count adding nothing.
int passe_unico_em_gaiola_inativa(const Projeto& prj, int n);
// Number of parked rows in use (column 20 of dados_equip1 longer than one character), rows
// inicio + 1 down to fim.
int conta_passes_com_copia(const Projeto& prj, int inicio, int fim);

// A stand's key read as a whole number from its leading digits (blanks before it ignored); none
// without digits.
std::optional<long long> chave_numerica_inicial(const std::string& chave);
// A pass row's key read wholly as a whole number (blanks around it allowed).
std::optional<long long> chave_numerica_inteira(const std::string& chave);
