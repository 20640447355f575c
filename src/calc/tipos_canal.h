// Groove type tests: the stored type text is compared whole and exactly (letter case included)
// with the four-letter codes and with the display names of the interface language.
#pragma once

#include <array>
#include <initializer_list>
#include <string>

#include "model/projeto.h"
#include "platform/strings.h"

// The display name of a groove type (text 353..372) in a language. The string table does not
// change while the program runs: the names of the four languages are looked up once and kept,
// since the calculation asks for them many times in every pass.
inline const std::string& nome_canal(int numero, int deslocamento) {
  constexpr int kPrimeiro = 353, kUltimo = 372, kIdiomas = 4;
  static const auto nomes = [] {
    std::array<std::array<const std::string*, kUltimo - kPrimeiro + 1>, kIdiomas> a{};
    for (int l = 0; l < kIdiomas; ++l)
      for (int n = kPrimeiro; n <= kUltimo; ++n) a[l][n - kPrimeiro] = &texto(n, 1000 * l);
    return a;
  }();
  if (numero >= kPrimeiro && numero <= kUltimo && deslocamento >= 0 && deslocamento < 1000 * kIdiomas &&
      deslocamento % 1000 == 0)
    return *nomes[deslocamento / 1000][numero - kPrimeiro];
  return texto(numero, deslocamento);
}

// True when `tipo` equals one of the codes or one of the display texts (string-table numbers).
inline bool tipo_canal_e(const Projeto& prj, const std::string& tipo, std::initializer_list<const char*> codigos,
                         std::initializer_list<int> textos) {
  for (const char* c : codigos)
    if (tipo.size() == std::char_traits<char>::length(c) && tipo == c) return true;
  for (int n : textos) {
    const std::string& nome = nome_canal(n, prj.deslocamento_idioma);
    if (!nome.empty() && tipo == nome) return true;  // a missing text matches nothing
  }
  return false;
}

// The flat-roll family: plain rolls and rectangles, whose spread is never limited by the groove.
inline bool tipo_mesa_lisa(const Projeto& prj, const std::string& tipo) {
  return tipo_canal_e(prj, tipo, {"LISO", "LISH"}, {362, 363, 366, 367});
}

// The slitting groove (code or display name).
inline bool tipo_slit(const Projeto& prj, const std::string& tipo) {
  return tipo_canal_e(prj, tipo, {"SLIT"}, {371});
}
