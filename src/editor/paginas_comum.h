// What the page functions share: the editor context, the row builders and the empty page.
#pragma once

#include <string>
#include <vector>

#include "editor/pagina.h"
#include "model/edicao_dados_projeto.h"

// What the editor reads once when it opens: the listed steels of the project file and the stand
// names offered as a block's first stand.
struct ContextoEditor {
  std::vector<ItemAco> acos;
  std::vector<std::string> gaiolas_ibloc;
};

inline LinhaPagina linha_texto(std::string legenda, std::string valor, std::string unidade = {}) {
  LinhaPagina l;
  l.legenda = std::move(legenda);
  l.valor = std::move(valor);
  l.unidade = std::move(unidade);
  l.editor = Editor::texto;
  return l;
}

inline LinhaPagina linha_leitura(std::string legenda, std::string valor, std::string unidade = {}) {
  LinhaPagina l = linha_texto(std::move(legenda), std::move(valor), std::move(unidade));
  l.somente_leitura = true;
  l.editor = Editor::nenhum;
  return l;
}

// A list row whose value is one of the items or empty: the item equal to the value is the one shown
// (none when no item is).
inline LinhaPagina linha_lista(std::string legenda, std::string valor, std::vector<std::string> itens,
                               std::string unidade = {}) {
  LinhaPagina l;
  l.legenda = std::move(legenda);
  l.valor = std::move(valor);
  l.unidade = std::move(unidade);
  l.editor = Editor::lista;
  l.itens = std::move(itens);
  for (std::size_t i = 0; i < l.itens.size(); ++i)
    if (l.itens[i] == l.valor) {
      l.preselecao = static_cast<int>(i);
      break;
    }
  return l;
}

// A page of `n` grid rows (header included) with the standard header texts of the editor.
Pagina pagina_vazia(const Projeto& prj, const std::string& chave, int n, bool cabecalho_padrao = true);

