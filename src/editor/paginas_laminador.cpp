/*
 * Builds the mill page and the page of one train from the project without changing it. Both page
 * heights depend on stored counts, which are clamped to the array limits before they size the page
 * or drive a loop.
 */
#include "editor/paginas_laminador.h"

#include <algorithm>

#include "editor/editor_comum.h"
#include "editor/paginas_comum.h"
#include "model/consultas.h"
#include "model/projeto.h"

namespace {

std::string vazio_se_zero(int n) { return n == 0 ? std::string() : inteiro_texto(n); }

// The clamp keeps the loop over trens_laminador inside the array even when the stored total is out
// of range.
int trens(const Projeto& prj) { return std::clamp<int>(prj.total_trens, 0, kMaxTrens); }

// Types are compared as text in the interface language; two of the three offered types count as
// open.
bool trem_aberto(const Projeto& prj, const RegistroTrem& t) {
  return t.tipo_do_trem == tx(prj, 399) || t.tipo_do_trem == tx(prj, 400);
}

}  // namespace

// -------------------------------------------------------------------------------------------------
// Mill page.

Pagina abre_laminador(const Projeto& prj) {
  const int n = trens(prj);
  // Header, five fixed rows and one per train: three trains give 9 rows, with their names in rows
  // 6 to 8.
  Pagina p = pagina_vazia(prj, "laminador", n + 6);
  p.linha(1) = linha_texto(tx(prj, 491), prj.nome_laminador);
  p.linha(2) = linha_texto(tx(prj, 877), texto_de(prj, prj.descricao_projeto));
  p.linha(3) = linha_leitura(tx(prj, 502), "1");
  p.linha(4) = linha_leitura(tx(prj, 503), vazio_se_zero(ultimo_passe_gaiolas_ativas2(prj)));
  p.linha(5) = linha_texto(tx(prj, 504), vazio_se_zero(n));
  for (int k = 1; k <= n; ++k)
    p.linha(5 + k) = linha_texto(tx(prj, 505) + inteiro_texto(k), prj.trens_laminador[k].nome_do_trem);
  return p;
}

// -------------------------------------------------------------------------------------------------
// Train page.

Pagina abre_trem(const Projeto& prj, int trem) {
  if (trem < 1 || trem > kMaxTrens) return pagina_vazia(prj, {}, 1, false);
  const RegistroTrem& t = prj.trens_laminador[trem];
  const int n = std::clamp<int>(t.numero_de_gaiolas, 0, kMaxGaiolas);
  const bool continuo = t.tipo_do_trem == tx(prj, 398);
  const bool aberto = trem_aberto(prj, t);
  const std::vector<std::string> tipos = {tx(prj, 398), tx(prj, 400), tx(prj, 399)};

  // An open train has one row more than a continuous one, for the first-pass position: four stands
  // give 8 rows against 7. Without a known type only the header and the type list remain.
  const int linhas = continuo ? n + 3 : aberto ? n + 4 : 2;
  Pagina p = pagina_vazia(prj, chave_trem(trem), linhas, false);
  p.linha(1) = linha_lista(tx(prj, 523), t.tipo_do_trem, tipos);
  if (!continuo && !aberto) return p;

  int r = 2;
  if (aberto) {
    // A stored position shorter than two characters counts as not chosen and is shown empty.
    const std::string posicao = conta_caracteres(t.primeiro_passe) < 2 ? std::string() : t.primeiro_passe;
    p.linha(r++) = linha_lista(tx(prj, 468), posicao, {tx(prj, 402), tx(prj, 401)});
  }
  p.linha(r++) = linha_texto(tx(prj, 524), vazio_se_zero(n));
  for (int i = 1; i <= n; ++i) p.linha(r++) = linha_texto(tx(prj, 52), t.gaiolas.nome_da_gaiola[i]);
  return p;
}

