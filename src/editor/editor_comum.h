// Helpers shared by the pages of the project data editor: texts, tree keys, number readings and
// the checks of counts and lengths.
#pragma once

#include <optional>
#include <string>

#include "platform/database.h"

struct Projeto;

// Back colour of a read-only value cell and the fore colours of the editor (VB colour values).
constexpr unsigned kCorSomenteLeitura = 13160664;  // &H00C8D0D8&
constexpr unsigned kCorConflito = 255;              // red
constexpr unsigned kCorLinhaEditada = 0xFF0000;     // blue caption of the row being edited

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
