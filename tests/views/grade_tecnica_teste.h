// Helpers of the technical grid tests: the example project, calculated, and row lookups.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "calc/calculo.h"
#include "model/constantes.h"
#include "model/projeto.h"
#include "support/fixture_projeto.h"
#include "views/grade_tecnica.h"

namespace grade_teste {

inline std::unique_ptr<Projeto> exemplo(int passe = 2) { return exemplo_calculado(passe); }

inline EstadoGradeTecnica tudo_aberto() {
  EstadoGradeTecnica e;
  e.aberta.fill(true);
  return e;
}

inline EstadoGradeTecnica so_aberta(SecaoGrade s) {
  EstadoGradeTecnica e;
  e.aberta[static_cast<int>(s)] = true;
  return e;
}

// The row with this label in the section; nullptr when none.
inline const LinhaGrade* linha(const ConteudoGrade& g, SecaoGrade s, const std::string& rotulo) {
  for (const LinhaGrade& l : g.linhas)
    if (l.secao == s && !l.cabecalho && l.rotulo == rotulo) return &l;
  return nullptr;
}

// The value shown in that row ("<sem linha>" when there is none).
inline std::string valor(const ConteudoGrade& g, SecaoGrade s, const std::string& rotulo) {
  const LinhaGrade* l = linha(g, s, rotulo);
  return l ? l->valor : "<sem linha>";
}

inline int linhas_da_secao(const ConteudoGrade& g, SecaoGrade s) {
  int n = 0;
  for (const LinhaGrade& l : g.linhas)
    if (l.secao == s) ++n;
  return n;
}

}  // namespace grade_teste
