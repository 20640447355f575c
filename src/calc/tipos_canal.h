// Groove type tests: the stored type text is compared whole and exactly (letter case included)
// with the four-letter codes and with the display names of the interface language.
#pragma once

#include <initializer_list>
#include <string>

#include "model/projeto.h"
#include "platform/strings.h"

// True when `tipo` equals one of the codes or one of the display texts (string-table numbers).
inline bool tipo_canal_e(const Projeto& prj, const std::string& tipo, std::initializer_list<const char*> codigos,
                         std::initializer_list<int> textos) {
  for (const char* c : codigos)
    if (tipo == c) return true;
  for (int n : textos) {
    const std::string& nome = texto(n, prj.deslocamento_idioma);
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
