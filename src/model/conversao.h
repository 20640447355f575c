// Number conversion and text normalisation of project values.
//
// Project values are held and stored as text. `converte_numero` reads such a text as a number in
// the interface language: it first puts the language's decimal separator into the text (every "."
// becomes "," for Portuguese and Spanish, every "," becomes "." for English and the Spanish
// variant), then returns a double when the text reads as a number, else the text after that step.
// The result is a `Valor` (platform::DbValue): `is_real()` tells a number, `to_text()` gives the
// text. Most callers want `numero_de` (the number or nothing) or `texto_convertido` (what the
// loader stores back: a number as its plain text, any other text unchanged).
//
// A text reads as a number when it is, with blanks around it allowed: an optional sign, one or
// more digits, optionally the decimal separator followed by one or more digits, optionally an
// exponent (E or e, optional sign, digits). The empty text, a leading separator (",5"), digit
// grouping and two separators do not read as numbers.
#pragma once

#include <optional>
#include <string>

#include "platform/database.h"

using Valor = platform::DbValue;

// Language offsets of the string table.
constexpr int kIdiomaPortugues = 0;
constexpr int kIdiomaEspanhol = 1000;
constexpr int kIdiomaIngles = 2000;
constexpr int kIdiomaEspanhol2 = 3000;

// ',' for offsets 0 and 1000, '.' for 2000 and 3000 (',' for any other offset).
char separador_decimal(int deslocamento_idioma);

// The text with the separator of the language put in (step 1 of converte_numero). Any other
// offset leaves the text unchanged.
std::string ajusta_separador(const std::string& texto, int deslocamento_idioma);

// A double when the text, after the separator step, reads as a number; else that text.
Valor converte_numero(const std::string& texto, int deslocamento_idioma);

// The number converte_numero finds, or nullopt when the text does not read as one.
std::optional<double> numero_de(const std::string& texto, int deslocamento_idioma);


// What the loader stores back: a number as its plain text in the language, else the text after
// the separator step.
std::string texto_convertido(const std::string& texto, int deslocamento_idioma);

// The plain text of a number: at most 15 significant digits, no grouping, the decimal separator
// of the language.
std::string texto_numero(double valor, int deslocamento_idioma);

// A value as text for a text column: a number as its plain text in the language, a text as it
// is, Null as "".
std::string texto_do_valor(const Valor& v, int deslocamento_idioma);

// The display name, in the interface language, of a 4-letter groove code or an older groove name
// found in older files; any other text (the code "OVRD" included) comes back unchanged.
std::string nome_do_canal(const std::string& texto, int deslocamento_idioma);

// The translation family: a text of the Portuguese or Spanish block of its range becomes the text
// of the interface language (Portuguese or Spanish); any other text, and every text under the
// English interfaces, comes back unchanged.
std::string traduz_nome_canal(const std::string& texto, int deslocamento_idioma);              // 353-372
std::string traduz_sim_nao(const std::string& texto, int deslocamento_idioma);                 // 808-809
std::string traduz_tipo_gaiola(const std::string& texto, int deslocamento_idioma);             // 477-480
std::string traduz_tipo_trem(const std::string& texto, int deslocamento_idioma);               // 398-400
std::string traduz_posicao_primeiro_passe(const std::string& texto, int deslocamento_idioma);  // 401-402
std::string traduz_tipo_materia_prima(const std::string& texto, int deslocamento_idioma);      // 488-490

// The routine behind the family, over the Portuguese ids [primeiro, ultimo] and the Spanish ids
// 1000 above them, with the text lookup given (the family uses the string table). Table texts
// that are empty never match.
using BuscaTexto = const std::string& (*)(int numero);
std::string traduz_faixa(const std::string& texto, int primeiro, int ultimo, int deslocamento_idioma,
                         BuscaTexto busca);
