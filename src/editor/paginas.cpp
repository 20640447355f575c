/*
 * Routes the editor's work between tree nodes, pages and the project. A node's key is decoded by
 * le_chave: preenche_pagina uses it to pick the fill function and then marks impossible pairs,
 * while confirma_celula and escolhe_item turn a page row back into a CampoEditado and leave the
 * storing to the model. The context, with the steels and the stand names, is read separately by
 * contexto_do_editor and passed in, so it is as current as its last reading.
 */
#include "editor/paginas.h"

#include <algorithm>

#include "editor/pagina_gaiola.h"
#include "editor/editor_comum.h"
#include "editor/paginas_comum.h"
#include "editor/paginas_dados.h"
#include "editor/paginas_equipamento.h"
#include "editor/paginas_laminador.h"
#include "model/edicao_campos.h"
#include "model/projeto.h"
#include "model/regras_campos.h"
#include "platform/database.h"

Pagina pagina_vazia(const Projeto& prj, const std::string& chave, int n, bool cabecalho_padrao) {
  Pagina p;
  p.chave = chave;
  // n counts the heading row, so 23 gives rows 1 to 22; at least one row is made, so row 0 always
  // exists.
  p.linhas.resize(static_cast<std::size_t>(std::max(n, 1)));
  if (cabecalho_padrao) p.cabecalho = {"", tx(prj, 474), tx(prj, 475), tx(prj, 476)};
  return p;
}

// The list is declared outside the try, so steels read before an exception are kept.
std::vector<ItemAco> carrega_combo_acos(const Projeto& prj) {
  std::vector<ItemAco> acos;
  if (!prj.caminho_projeto.empty()) {
    try {
      platform::DbConnection db;
      db.open(prj.caminho_projeto, platform::DbOpenMode::Existing);
      platform::DbRowSet rs = db.open_rowset("select * from acolaminados where estalistado=1");
      for (rs.move_first(); !rs.eof(); rs.move_next()) {
        ItemAco a;
        a.id = static_cast<int>(rs.field("IDacolaminados").to_int());
        a.fator = rs.field("fat_acolaminado").to_text();
        const std::string descricao = rs.field("dsc_acolaminado").to_text();
        // The description "tov" marks a steel whose name is a program text, looked up by the
        // number in IDRestring; any other description is the name itself.
        a.nome = descricao == "tov" ? tx(prj, static_cast<int>(rs.field("IDRestring").to_int())) : descricao;
        acos.push_back(a);
      }
    } catch (const std::exception&) {
      // A file that cannot be read offers no steel; the entry that opens the steel list remains.
    }
  }
  // Added after the file's steels whether or not the file was read, with id 0 and no factor.
  acos.push_back({tx(prj, 819), 0, {}});
  return acos;
}

std::vector<std::string> nomes_das_gaiolas(const Projeto& prj) {
  std::vector<std::string> nomes;
  // Both counts are clamped, so a count outside the limits cannot lead the loops past the last
  // train or stand. Names come out train by train, in stand order.
  for (int t = 1; t <= std::clamp<int>(prj.total_trens, 0, kMaxTrens); ++t)
    for (int s = 1; s <= std::clamp<int>(prj.trens_laminador[t].numero_de_gaiolas, 0, kMaxGaiolas); ++s)
      nomes.push_back(prj.trens_laminador[t].gaiolas.nome_da_gaiola[s]);
  return nomes;
}

ContextoEditor contexto_do_editor(const Projeto& prj) { return {carrega_combo_acos(prj), nomes_das_gaiolas(prj)}; }

// These kinds are the ones pagina_do_no handles; keep both switches in step, since a kind listed
// only here would open an empty page.
bool tem_pagina(const std::string& chave) {
  switch (le_chave(chave).tipo) {
    case TipoNo::laminador:
    case TipoNo::materiaprima:
    case TipoNo::secaoinicial:
    case TipoNo::processo:
    case TipoNo::perdas:
    case TipoNo::trem:
    case TipoNo::gaiola:
    case TipoNo::gmotores:
    case TipoNo::motor:
    case TipoNo::blocos:
    case TipoNo::bloco:
      return true;
    default:
      return false;
  }
}

namespace {

Pagina pagina_do_no(Projeto& prj, const ContextoEditor& ctx, const std::string& chave) {
  const No no = le_chave(chave);
  switch (no.tipo) {
    case TipoNo::laminador: return abre_laminador(prj);
    case TipoNo::materiaprima: return abre_materiaprima(prj);
    case TipoNo::secaoinicial: return abre_secao_inicial(prj);
    case TipoNo::processo: return abre_processo(prj, ctx);
    case TipoNo::perdas: return abre_perdas(prj);
    case TipoNo::trem: return abre_trem(prj, no.trem);
    case TipoNo::gaiola: return abre_gaiola(prj, no.trem, no.gaiola);
    case TipoNo::gmotores: return abre_motor(prj);
    case TipoNo::motor: return abre_motores(prj, no.numero);
    case TipoNo::blocos: return abre_blocos(prj);
    case TipoNo::bloco: return abre_bloco(prj, ctx, no.numero);
    default: return pagina_vazia(prj, {}, 1);
  }
}

}  // namespace

// The pairs are checked after the fill because a fill can change the project, as abre_gaiola does.
// Marks are only added, so a conflict set by the page itself stays.
Pagina preenche_pagina(Projeto& prj, const ContextoEditor& ctx, const std::string& chave) {
  Pagina p = pagina_do_no(prj, ctx, chave);
  // Both values of a pair that no mill can have are shown red.
  for (const ParImpossivel& par : pares_impossiveis(prj)) {
    if (par.chave != p.chave) continue;
    for (int r = 1; r < p.total_linhas(); ++r)
      if (p.linha(r).legenda == tx(prj, par.legenda) || p.linha(r).legenda == tx(prj, par.legenda_par))
        p.linha(r).conflito = true;
  }
  return p;
}

// Returns the first row with exactly this caption, or 0, the heading row, when there is none.
int linha_da_legenda(const Pagina& pagina, const std::string& legenda) {
  for (int r = 1; r < pagina.total_linhas(); ++r)
    if (pagina.linha(r).legenda == legenda) return r;
  return 0;
}

std::array<int, 4> larguras_das_colunas(const Projeto& prj, const Pagina& pagina,
                                        const std::function<int(const std::string&)>& largura) {
  // The fixed widths are minimums: a column of 80 with texts measuring 60 and 95 becomes 95.
  // Column 0 never grows.
  std::array<int, 4> l = kLargurasColunas;
  const auto cabe = [&](int c, const std::string& t) {
    if (!t.empty()) l[static_cast<std::size_t>(c)] = std::max(l[static_cast<std::size_t>(c)], largura(t));
  };
  for (int r = 1; r < pagina.total_linhas(); ++r) {
    const LinhaPagina& linha = pagina.linha(r);
    cabe(1, linha.legenda);
    cabe(3, linha.unidade);
    // Only numbers widen the value column; a long name leaves it as it is.
    if (e_numero(prj, linha.valor)) cabe(2, linha.valor);
  }
  return l;
}

CampoEditado campo_da_linha(const Projeto& prj, const Pagina& pagina, int linha) {
  CampoEditado campo;
  campo.pagina = le_chave(pagina.chave);
  campo.linha = linha;
  if (!pagina.tem_linha(linha)) return campo;
  const LinhaPagina& l = pagina.linha(linha);
  campo.legenda = l.legenda;
  // True only for plain text box rows; rows with either kind of list give false.
  campo.editavel = l.editor == Editor::texto && !l.somente_leitura;
  if (campo.pagina.tipo == TipoNo::trem) {
    // A train's stand rows follow its count row (row 2 of a continuous train, 3 of an open one).
    int primeira = 0;
    for (int r = 1; r < pagina.total_linhas(); ++r)
      if (pagina.linha(r).legenda == tx(prj, 524)) primeira = r + 1;
    // With the count in row 3, primeira is 4, so row 4 is stand 1 and row 6 is stand 3. Rows above
    // the stands get 0 or less.
    if (primeira != 0) campo.indice = linha - primeira + 1;
  }
  return campo;
}

Resultado confirma_celula(Projeto& prj, const ContextoEditor&, const Pagina& pagina, int linha,
                          const std::string& texto, RetratoPasses* fora) {
  // A row outside the page is accepted with nothing stored.
  if (!pagina.tem_linha(linha)) return aceita();
  return confirma_campo(prj, campo_da_linha(prj, pagina, linha), texto, fora);
}

Resultado escolhe_item(Projeto& prj, const ContextoEditor& ctx, const Pagina& pagina, int linha,
                       const std::string& item, RetratoPasses* fora) {
  if (!pagina.tem_linha(linha)) return aceita();
  // Unlike a typed value, a choice also needs the steels from the context.
  return escolhe_campo(prj, ctx.acos, campo_da_linha(prj, pagina, linha), item, fora);
}
