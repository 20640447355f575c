/*
 * Reads columns, result slots and contour points for the dimension geometry, checking indexes
 * before access and turning non-finite numbers into empty values.
 */
#include "calc/cotas/valor_cota.h"

#include "calc/contorno/contorno_tabela.h"
#include "calc/numeros.h"
#include "model/projeto.h"

namespace cotas {

namespace {
// kMaxPasses itself is a valid index, as is kColunasPasse for the columns; the result slots stop
// one short of kSlotsResultado.
bool passe_valido(int passe) { return passe >= 0 && passe <= kMaxPasses; }
bool finito_ou_nada(double x, Valor& out) {
  // On failure the output is left untouched, so callers return nothing themselves.
  if (!std::isfinite(x)) return false;
  out = x;
  return true;
}
}  // namespace

std::string texto_coluna(const Projeto& prj, int passe, int coluna) {
  if (!passe_valido(passe) || coluna < 0 || coluna > kColunasPasse) return {};
  return prj.dados_passe[passe][coluna];
}

Valor numero_coluna(const Projeto& prj, int passe, int coluna) {
  Valor r;
  const auto n = numero_opcional(texto_coluna(prj, passe, coluna));
  if (n && finito_ou_nada(*n, r)) return r;
  return std::nullopt;
}

Valor numero_coluna_ou_zero(const Projeto& prj, int passe, int coluna) {
  const std::string t = texto_coluna(prj, passe, coluna);
  // An index outside the table also reads 0, because texto_coluna gives an empty text for it. Text
  // that is no number still gives nothing.
  if (apara(t).empty()) return 0.0;
  return numero_coluna(prj, passe, coluna);
}

Valor resultado_passe(const Projeto& prj, int passe, int slot) {
  if (!passe_valido(passe) || slot < 0 || slot >= kSlotsResultado) return std::nullopt;
  Valor r;
  if (finito_ou_nada(prj.resultados_passe[passe][slot], r)) return r;
  return std::nullopt;
}

Valor contorno_x(const TabelaContorno& t, int ponto) {
  Valor r;
  if (TabelaContorno::ponto_valido(ponto) && finito_ou_nada(t.contorno_x[ponto], r)) return r;
  return std::nullopt;
}

Valor contorno_y(const TabelaContorno& t, int ponto) {
  Valor r;
  if (TabelaContorno::ponto_valido(ponto) && finito_ou_nada(t.contorno_y[ponto], r)) return r;
  return std::nullopt;
}

}  // namespace cotas
