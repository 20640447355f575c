// Groove types: each has a display name in the string table (texts 353 to 372, plus the language
// offset) and, for 16 of them, a 4-letter code. A stored groove type is compared whole and
// exactly, letter case included, with the display name of the interface language and the code.
#pragma once

#include <optional>
#include <string>

enum class TipoCanal {
  Oval = 353,
  OvalSueco = 354,
  OvalCaixaHV = 355,
  OvalRaioDuplo = 356,
  OvalHorizontal = 357,
  DiamanteTorce = 358,
  DiamanteHorizontal = 359,
  CaixaHV = 360,
  CaixaH = 361,
  MesaLisaHV = 362,
  MesaLisaH = 363,
  Redondo = 364,
  RedondoTorce = 365,
  Retangulo = 366,
  RetanguloHorizontal = 367,
  QuadradoAutoCentrante = 368,
  PasseCanteador = 369,
  Dogbone = 370,
  Slit = 371,
  Quadrado = 372,
};

// Text number of the display name.
constexpr int texto_tipo_canal(TipoCanal t) { return static_cast<int>(t); }

// The 4-letter code of a type, "" for the four types without one (357, 365, 366, 367).
const char* codigo_tipo_canal(TipoCanal t);

// The display name in the interface language.
const std::string& nome_tipo_canal(TipoCanal t, int deslocamento_idioma);

// The type whose display name (interface language) or code equals the text exactly; nullopt for
// any other text, the empty text included.
std::optional<TipoCanal> identifica_tipo_canal(const std::string& tipo, int deslocamento_idioma);

// True when the text is the display name (interface language) or the code of the type.
bool e_tipo_canal(const std::string& tipo, TipoCanal t, int deslocamento_idioma);
