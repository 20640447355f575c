// What the project data editor's commits share without any window: texts, tree keys, number
// readings, the checks of counts and lengths, and the outcome of a commit.
#pragma once

#include <optional>
#include <string>

#include "platform/database.h"

struct Projeto;

// The interface text `numero` in the project's language.
const std::string& tx(const Projeto& prj, int numero);

// --- Texts ---------------------------------------------------------------------------------------

std::string sem_brancos(const std::string& s);             // blanks and tabs trimmed at both ends
std::size_t conta_caracteres(const std::string& utf8);     // characters, as the file's widths count
std::string primeiros_caracteres(const std::string& utf8, std::size_t n);

// --- Numbers -------------------------------------------------------------------------------------

// Whether the text reads as a number in the interface language (the regional numeric test).
bool e_numero(const Projeto& prj, const std::string& texto);
// The number a text reads as in the interface language, or nullopt.
std::optional<double> numero(const Projeto& prj, const std::string& texto);
// The text a value is shown and stored as after the number conversion: a number as its plain text
// in the interface language, any other text with the language's decimal separator put in.
std::string convertido(const Projeto& prj, const std::string& texto);
// The leading number of a text; 0 when it begins with none or is beyond a double.
double numero_lido(const std::string& texto);
// A stand or header value as text ("" for Null).
std::string texto_de(const Projeto& prj, const platform::DbValue& v);
// A number as the decimal text the pages show ("" never: 0 gives "0").
std::string inteiro_texto(long long n);

// --- Checks -------------------------------------------------------------------------------------

// A count typed on a page: the text must read as a whole number from `minimo` to `maximo`.
std::optional<int> le_contagem(const Projeto& prj, const std::string& texto, int minimo, int maximo);
// The status-bar reason of a refused count or of a text too long for its column.
std::string mensagem_contagem(const Projeto& prj, int minimo, int maximo);
std::string mensagem_numero(const Projeto& prj);
std::string mensagem_comprimento(const Projeto& prj, std::size_t maximo);
// The status-bar word on a text taken cut to its column's width: `digitados` characters typed.
std::string mensagem_cortado(const Projeto& prj, std::size_t digitados, std::size_t maximo);
// The reason of a layout that would not fit the 50 rows of the pass tables.
std::string mensagem_passes(const Projeto& prj);

// --- Tree keys -----------------------------------------------------------------------------------

// Keys of the numbered tree nodes.
std::string chave_trem(int t);                 // "trem 12"
std::string chave_pasta_gaiolas(int t);        // "foldergaiola 12"
std::string chave_gaiola(int t, int s);        // "gaiola 12 3"
std::string chave_motor(int m);                // "motor  7"
std::string chave_bloco(int b);                // "ibloc  7"

// What a key names: its kind and the numbers it carries (0 when none).
enum class TipoNo {
  nenhum, projeto, lamina, laminador, materiaprima, secaoinicial, processo, perdas,
  trens, trem, pasta_gaiolas, gaiola, gmotores, motor, blocos, bloco,
};
struct No {
  TipoNo tipo = TipoNo::nenhum;
  int trem = 0;    // train number (trains, stand folders, stands)
  int gaiola = 0;  // stand number within the train
  int numero = 0;  // motor or block number
};
// Reads a key. A numbered key whose numbers are not whole numbers from 1 to 50 names nothing.
No le_chave(const std::string& chave);

// --- The edited field --------------------------------------------------------------------------

// The field a typed value or a chosen item goes into, as the commits know it without the page's
// display rows: the page (the tree node it shows) and the field's row on it, with its caption.
struct CampoEditado {
  No pagina;            // kind and numbers of the page's tree node
  int linha = 0;        // the field's row on the page, from 1
  std::string legenda;  // the row's caption
  bool editavel = false;  // the field takes typed text (a text box that is not read-only)
  int indice = 0;       // the record a row of a list names (the stand of a train's stand rows); 0 otherwise
};

// --- Outcome of a commit -------------------------------------------------------------------------

// The outcome of a commit or of a list choice.
struct Resultado {
  bool aceito = true;       // false: refused, nothing stored
  std::string mensagem;     // status bar text (a refusal's reason, or a check's finding)
  bool arvore = false;      // the tree's trains, stands, motors or blocks changed
  bool abre_lista_acos = false;  // the steel list window is asked for ("Modificar lista")
};

inline Resultado recusa(std::string mensagem) {
  Resultado r;
  r.aceito = false;
  r.mensagem = std::move(mensagem);
  return r;
}

inline Resultado aceita(bool arvore = false) {
  Resultado r;
  r.arvore = arvore;
  return r;
}
