// Groove types: one registry of every type the program knows, with its code, the text number of
// its display name, the layout of its groove columns and its family.
//
// A stored groove type is a text: the 4-letter code (16 types have one) or the display name in the
// interface language (texts 353 to 372, plus the language offset). It is compared whole and
// exactly, letter case and blanks included. Some routines accept either the code or the name,
// some only the name: the registry answers each question separately.
#pragma once

#include <array>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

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

// Types with the same layout keep the same dimension in the same groove column of a pass, so a
// change between them keeps the columns.
enum class LeiauteColunas {
  Diamante,
  Oval,
  OvalCaixa,
  Quadrado,
  Redondo,
  Caixa,
  Canteador,
  AutoCentrante,
  Dogbone,
  Slit,
  Plano,
  OvalRaioDuplo,
};

// The broad shape of a groove. The flat-roll family (plain rolls and rectangles) is the one the
// calculation and the grid single out: its spread is never limited by a groove.
enum class FamiliaCanal { Oval, Diamante, Caixa, MesaLisa, Redondo, Quadrado, Canteador, Dogbone, Slit };

struct RegistroTipoCanal {
  TipoCanal tipo;
  const char* codigo;  // "" for the types without one
  LeiauteColunas leiaute;
  FamiliaCanal familia;
  int abreviatura;  // text number of the two-letter abbreviation the reports print; 0 for none
};

inline constexpr int kPrimeiroTextoTipoCanal = 353;
inline constexpr int kUltimoTextoTipoCanal = 372;

inline constexpr std::array<RegistroTipoCanal, 20> kTiposCanal = {{
    {TipoCanal::Oval, "OVAL", LeiauteColunas::Oval, FamiliaCanal::Oval, 686},
    {TipoCanal::OvalSueco, "SUEC", LeiauteColunas::Caixa, FamiliaCanal::Caixa, 692},
    {TipoCanal::OvalCaixaHV, "OVCA", LeiauteColunas::OvalCaixa, FamiliaCanal::Oval, 0},
    {TipoCanal::OvalRaioDuplo, "OVRD", LeiauteColunas::OvalRaioDuplo, FamiliaCanal::Oval, 0},
    {TipoCanal::OvalHorizontal, "", LeiauteColunas::Oval, FamiliaCanal::Oval, 0},
    {TipoCanal::DiamanteTorce, "DIAM", LeiauteColunas::Diamante, FamiliaCanal::Diamante, 688},
    {TipoCanal::DiamanteHorizontal, "DIAH", LeiauteColunas::Diamante, FamiliaCanal::Diamante, 689},
    {TipoCanal::CaixaHV, "CAIX", LeiauteColunas::Caixa, FamiliaCanal::Caixa, 690},
    {TipoCanal::CaixaH, "CAIH", LeiauteColunas::Caixa, FamiliaCanal::Caixa, 691},
    {TipoCanal::MesaLisaHV, "LISO", LeiauteColunas::Plano, FamiliaCanal::MesaLisa, 693},
    {TipoCanal::MesaLisaH, "LISH", LeiauteColunas::Plano, FamiliaCanal::MesaLisa, 694},
    {TipoCanal::Redondo, "REDO", LeiauteColunas::Redondo, FamiliaCanal::Redondo, 687},
    {TipoCanal::RedondoTorce, "", LeiauteColunas::Redondo, FamiliaCanal::Redondo, 687},
    {TipoCanal::Retangulo, "", LeiauteColunas::Plano, FamiliaCanal::MesaLisa, 693},
    {TipoCanal::RetanguloHorizontal, "", LeiauteColunas::Plano, FamiliaCanal::MesaLisa, 694},
    {TipoCanal::QuadradoAutoCentrante, "QUAC", LeiauteColunas::AutoCentrante, FamiliaCanal::Quadrado, 696},
    {TipoCanal::PasseCanteador, "CAPE", LeiauteColunas::Canteador, FamiliaCanal::Canteador, 695},
    {TipoCanal::Dogbone, "DOGB", LeiauteColunas::Dogbone, FamiliaCanal::Dogbone, 697},
    {TipoCanal::Slit, "SLIT", LeiauteColunas::Slit, FamiliaCanal::Slit, 698},
    {TipoCanal::Quadrado, "QUAD", LeiauteColunas::Quadrado, FamiliaCanal::Quadrado, 685},
}};

// The table is in text-number order, so a type's entry sits at its text number less the first.
constexpr const RegistroTipoCanal& registro_tipo_canal(TipoCanal t) {
  return kTiposCanal[static_cast<int>(t) - kPrimeiroTextoTipoCanal];
}

// Text number of the display name.
constexpr int texto_tipo_canal(TipoCanal t) { return static_cast<int>(t); }

// The 4-letter code of a type, "" for the four types without one.
constexpr const char* codigo_tipo_canal(TipoCanal t) { return registro_tipo_canal(t).codigo; }

constexpr LeiauteColunas leiaute_tipo_canal(TipoCanal t) { return registro_tipo_canal(t).leiaute; }
constexpr FamiliaCanal familia_tipo_canal(TipoCanal t) { return registro_tipo_canal(t).familia; }

// Text number of the two-letter abbreviation the reports print; 0 for the types without one.
constexpr int abreviatura_tipo_canal(TipoCanal t) { return registro_tipo_canal(t).abreviatura; }

// Names of the older list of groove names (texts 226 to 233), which some routines still compare a
// stored type with, beside or instead of the display names.
inline constexpr int kTextoAntigoOval = 229;
inline constexpr int kTextoAntigoOvalSueco = 230;
inline constexpr int kTextoAntigoQuadrado = 231;
inline constexpr int kTextoAntigoRedondo = 232;

// The display name in a language (0, 1000, 2000, 3000); "" where the language has no text.
const std::string& nome_tipo_canal(TipoCanal t, int deslocamento_idioma);

// The type whose code is the text; nullopt for any other text.
std::optional<TipoCanal> tipo_pelo_codigo(std::string_view tipo);

// The type that older project files name by the text (a Portuguese or Spanish name of an older
// version); nullopt for any other text.
std::optional<TipoCanal> tipo_pelo_nome_antigo(std::string_view tipo);

// The type whose display name (in the language) is the text; nullopt for any other text.
std::optional<TipoCanal> tipo_pelo_nome(const std::string& tipo, int deslocamento_idioma);

// The type whose code or display name is the text; nullopt for any other text, the empty one included.
std::optional<TipoCanal> identifica_tipo_canal(const std::string& tipo, int deslocamento_idioma);

// True when the text is the code or the display name of the type.
bool e_tipo_canal(const std::string& tipo, TipoCanal t, int deslocamento_idioma);

// True when the text is the code or the display name of one of the types.
bool e_tipo_canal(const std::string& tipo, std::initializer_list<TipoCanal> tipos, int deslocamento_idioma);

// True when the text is the code or the display name of a type of the family.
bool e_familia_canal(const std::string& tipo, FamiliaCanal f, int deslocamento_idioma);

// True when the text is the display name of the type (its code does not count).
bool e_nome_tipo_canal(const std::string& tipo, TipoCanal t, int deslocamento_idioma);

// True when the text is the display name of one of the types (codes do not count).
bool e_nome_tipo_canal(const std::string& tipo, std::initializer_list<TipoCanal> tipos, int deslocamento_idioma);
