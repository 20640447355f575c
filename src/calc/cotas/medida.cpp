/*
 * Reads a pass's columns and result slots with the indexes checked first.
 */
#include "calc/cotas/medida.h"

#include "calc/numeros.h"
#include "model/projeto.h"

namespace medida {

std::string texto(const Projeto& prj, int passe, int coluna) {
  if (passe < 0 || passe > kMaxPasses || coluna < 0 || coluna > kColunasPasse) return {};
  return prj.dados_passe[passe][coluna];
}

double numero(const Projeto& prj, int passe, int coluna) {
  const std::string t = texto(prj, passe, coluna);
  if (apara(t).empty()) {
    // texto returns an empty string for a blank column and for a bad index alike; this check tells
    // 0 from no value.
    const bool na_tabela = passe >= 0 && passe <= kMaxPasses && coluna >= 0 && coluna <= kColunasPasse;
    return na_tabela ? 0.0 : kSemValor;
  }
  const auto n = numero_opcional(t);
  return n && std::isfinite(*n) ? *n : kSemValor;
}

double resultado(const Projeto& prj, int passe, int slot) {
  // kSlotsResultado itself is excluded, while kMaxPasses is a valid index.
  if (passe < 0 || passe > kMaxPasses || slot < 0 || slot >= kSlotsResultado) return kSemValor;
  return prj.resultados_passe[passe][slot];
}

}  // namespace medida
