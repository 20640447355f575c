/*
 * Lays out grid pages from the cells of dados_gerais, with captions fetched by text number through
 * tx and many values passed through convertido. A page is created with its full row count, header
 * at row 0 included, and its rows are then assigned by index, so count and indices must change
 * together. Three of the builders take the project as const. The initial-section builder writes to
 * it first and reads the same cells back while filling the page, so its order of steps matters.
 */
#include "editor/paginas_dados.h"

#include <algorithm>
#include <cmath>

#include "calc/numeros.h"
#include "editor/editor_comum.h"
#include "editor/paginas_comum.h"
#include "model/edicao_dados_projeto.h"
#include "model/consultas.h"
#include "model/projeto.h"
#include "model/tipo_canal.h"
#include "platform/strings.h"
#include "platform/vbnum.h"

// -------------------------------------------------------------------------------------------------
// Raw material.

Pagina abre_materiaprima(const Projeto& prj) {
  const auto& g = prj.dados_gerais;
  const TipoMateriaPrima tipo = tipo_materia_prima(prj);
  const std::string mm = tx(prj, 507);

  // linha_lista preselects on exact equality with an item, so its choice is replaced below by one
  // based on the recognised kind; -1 leaves no item selected.
  LinhaPagina especie = linha_lista(tx(prj, 551), g[27], {tx(prj, 488), tx(prj, 489), tx(prj, 490)});
  // A kind stored under another name of its item (an abbreviation) shows that item.
  especie.preselecao = tipo == TipoMateriaPrima::quadrado ? 0
                       : tipo == TipoMateriaPrima::redondo ? 1
                       : tipo == TipoMateriaPrima::slab    ? 2
                                                           : -1;

  // An unrecognised kind gets two rows, the header and the kind list, so the user can still pick
  // another kind.
  if (tipo == TipoMateriaPrima::outro) {
    Pagina p = pagina_vazia(prj, "materiaprima", 2, false);
    p.linha(1) = especie;
    return p;
  }
  // A slab has one dimension more than the other kinds. Its second dimension comes from g[3],
  // outside the run g[28] to g[31]; abre_secao_inicial copies the same three cells in the same
  // order.
  if (tipo == TipoMateriaPrima::slab) {
    Pagina p = pagina_vazia(prj, "materiaprima", 7, false);
    p.linha(1) = especie;
    p.linha(2) = linha_texto(tx(prj, 246), g[28], mm);
    p.linha(3) = linha_texto(tx(prj, 247), g[3], mm);
    p.linha(4) = linha_texto(tx(prj, 407), g[29], mm);
    p.linha(5) = linha_texto(tx(prj, 552), g[30], tx(prj, 534));
    p.linha(6) = linha_texto(tx(prj, 553), g[31], tx(prj, 513));
    return p;
  }
  Pagina p = pagina_vazia(prj, "materiaprima", 6, false);
  p.linha(1) = especie;
  // With no kind chosen, row 2 stays as a read-only row without caption, so the rows after it keep
  // the same indices as for a square or round section.
  if (tipo == TipoMateriaPrima::nenhum) p.linha(2) = linha_leitura({}, convertido(prj, g[28]));
  else p.linha(2) = linha_texto(tx(prj, tipo == TipoMateriaPrima::quadrado ? 243 : 416), convertido(prj, g[28]), mm);
  p.linha(3) = linha_texto(tx(prj, 407), convertido(prj, g[29]), mm);
  p.linha(4) = linha_texto(tx(prj, 552), convertido(prj, g[30]), tx(prj, 534));
  p.linha(5) = linha_texto(tx(prj, 553), convertido(prj, g[31]), tx(prj, 513));
  return p;
}

// -------------------------------------------------------------------------------------------------
// Initial section.

namespace {

// Row count of the initial-section page: header, question and shape make 3, plus one per
// dimension. A rectangle has three dimensions, hence 6. It must agree with legendas_da_forma, or
// the fill would reach past the last row.
int linhas_da_forma(FormaSecao f) {
  switch (f) {
    case FormaSecao::quadrado: return 5;
    case FormaSecao::redondo: return 4;
    case FormaSecao::retangulo: return 6;
    case FormaSecao::nenhuma: return 3;
  }
  return 3;
}

// An answer counts in the interface language or as the text at offset 1000, so one stored in that
// other language is still recognised. resposta_nao works the same way, and a text matching neither
// is neither yes nor no.
bool resposta_sim(const Projeto& prj, const std::string& r) { return r == tx(prj, 808) || r == texto(808, 1000); }
bool resposta_nao(const Projeto& prj, const std::string& r) { return r == tx(prj, 809) || r == texto(809, 1000); }

// The list offers three shapes, but the project may hold one of two channel-type names for a
// rectangle. Neither has to equal the item's text, so both are mapped by hand to item 2.
LinhaPagina linha_forma(const Projeto& prj, const std::string& valor) {
  LinhaPagina l = linha_lista(tx(prj, 506), valor, {tx(prj, 372), tx(prj, 364), tx(prj, 464)});
  const int d = prj.deslocamento_idioma;
  if (valor == nome_tipo_canal(TipoCanal::Retangulo, d) || valor == nome_tipo_canal(TipoCanal::RetanguloHorizontal, d))
    l.preselecao = 2;
  return l;
}

// The dimension captions of a shape, rows 3 onwards.
std::vector<int> legendas_da_forma(FormaSecao f) {
  switch (f) {
    case FormaSecao::quadrado: return {243, 465};
    case FormaSecao::redondo: return {416};
    case FormaSecao::retangulo: return {246, 247, 465};
    case FormaSecao::nenhuma: return {};
  }
  return {};
}

}  // namespace

Pagina abre_secao_inicial(Projeto& prj) {
  // A reference, so the assignment below changes the project itself. Blank text, a one-character
  // number and any zero become "no": "5" and "00" are replaced, while "12" is kept and later ends
  // in the page with only the question and the shape caption.
  Celula& resposta = prj.dados_equip[1][17];
  {
    const std::string limpa = sem_brancos(resposta);
    const auto n = numero(prj, resposta);
    if (limpa.empty() || (n && (conta_caracteres(limpa) < 2 || *n == 0))) resposta = tx(prj, 809);
  }
  // Built after the replacement above, so the list shows the answer now stored.
  LinhaPagina pergunta = linha_lista(tx(prj, 825), resposta, {tx(prj, 808), tx(prj, 809)});

  // Builds the question and dimension rows and leaves row 2, the shape, to the caller. The row
  // number is also the column in dados_passe[1]: the third dimension of a rectangle has i = 2, so
  // it sits in row 5 and is read from column 5.
  const auto pagina_de = [&](FormaSecao f, bool da_materia_prima) {
    Pagina p = pagina_vazia(prj, "secaoinicial", linhas_da_forma(f), false);
    p.linha(1) = pergunta;
    const std::vector<int> legendas = legendas_da_forma(f);
    for (std::size_t i = 0; i < legendas.size(); ++i) {
      const int r = 3 + static_cast<int>(i);
      p.linha(r) = linha_texto(tx(prj, legendas[i]), convertido(prj, prj.dados_passe[1][r]), tx(prj, 507));
      if (da_materia_prima) {
        p.linha(r).somente_leitura = true;
        p.linha(r).editor = Editor::nenhum;
      }
    }
    return p;
  };

  // With "no" the section is the user's own: shape and dimensions stay editable and nothing is
  // copied from the raw material.
  if (resposta_nao(prj, resposta)) {
    // A new project holds "0" as its shape: no shape yet.
    const std::string forma = prj.dados_equip[1][1] == "0" ? std::string() : prj.dados_equip[1][1].texto();
    Pagina p = pagina_de(forma_do_texto(prj, forma), false);
    p.linha(2) = linha_forma(prj, convertido(prj, forma));
    return p;
  }

  FormaSecao f = FormaSecao::nenhuma;
  // Only a "yes" looks at the raw material. A missing or unrecognised kind leaves f at nenhuma,
  // which the next test handles together with unclear answers.
  if (resposta_sim(prj, resposta)) {
    switch (tipo_materia_prima(prj)) {
      case TipoMateriaPrima::quadrado: f = FormaSecao::quadrado; break;
      case TipoMateriaPrima::redondo: f = FormaSecao::redondo; break;
      case TipoMateriaPrima::slab: f = FormaSecao::retangulo; break;
      default: break;
    }
  }
  if (f == FormaSecao::nenhuma) {
    // An answer that is neither yes nor no, or a raw material of no known kind: the question and
    // the shape caption only.
    Pagina p = pagina_vazia(prj, "secaoinicial", 3, false);
    p.linha(1) = pergunta;
    p.linha(2) = linha_leitura(tx(prj, 506), {});
    return p;
  }

  // The raw material is the initial section: copy it, converted, and show it read-only.
  const auto& g = prj.dados_gerais;
  auto& e = prj.dados_equip[1];
  auto& d = prj.dados_passe[1];
  // Columns 3 onwards of d take the dimensions in the order of legendas_da_forma. A square or
  // round section leaves the later columns as they were.
  if (f == FormaSecao::quadrado) {
    e[1] = tx(prj, 372);
    d[3] = convertido(prj, g[28]);
    d[4] = convertido(prj, g[29]);
  } else if (f == FormaSecao::redondo) {
    e[1] = tx(prj, 364);
    d[3] = convertido(prj, g[28]);
  } else {
    e[1] = tx(prj, 464);
    d[3] = convertido(prj, g[28]);
    d[4] = convertido(prj, g[3]);
    d[5] = convertido(prj, g[29]);
  }
  // Must follow the copy, because pagina_de reads the dimensions back from dados_passe[1].
  Pagina p = pagina_de(f, true);
  p.linha(2) = linha_leitura(tx(prj, 506), e[1]);
  return p;
}

// -------------------------------------------------------------------------------------------------
// Process.

namespace {

// The free steel is recognised by its name in the current interface language; the answer decides
// the row count and two rows of the process page.
bool aco_livre(const Projeto& prj) { return texto_de(prj, prj.aco_laminado_projeto) == tx(prj, 390); }

LinhaPagina linha_base_diametro(const Projeto& prj) {
  const std::vector<std::string> itens = {tx(prj, 484), tx(prj, 485), tx(prj, 486), tx(prj, 487)};
  const double base = numero_inicial(prj.dados_gerais[26]);
  std::string valor;
  // The stored base is an index from 0 to 3. Any other number, such as 4 or 1.5, matches nothing
  // and leaves the value empty with no item selected.
  for (int i = 0; i < 4; ++i)
    if (base == i) valor = itens[static_cast<std::size_t>(i)];
  return linha_lista(tx(prj, 473), valor, itens);
}

}  // namespace

Pagina abre_processo(const Projeto& prj, const ContextoEditor& ctx) {
  const bool livre = aco_livre(prj);
  const auto& g = prj.dados_gerais;
  // A free steel adds one row, the hardening factor in row 2, and pushes the rest down: the
  // description is in row 3 instead of 2. Fixed row numbers therefore cannot be used for this
  // page.
  Pagina p = pagina_vazia(prj, "processo", livre ? 14 : 13);

  LinhaPagina aco;
  aco.legenda = tx(prj, 508);
  aco.valor = texto_de(prj, prj.aco_laminado_projeto);
  aco.editor = Editor::lista_texto;
  for (const ItemAco& a : ctx.acos) aco.itens.push_back(a.nome);
  aco.nomes_livres = {tx(prj, 390)};  // the free steel, typed by its name
  for (std::size_t i = 0; i < aco.itens.size(); ++i)
    if (aco.itens[i] == aco.valor) aco.preselecao = static_cast<int>(i);

  // A production of zero is shown as an empty cell rather than as "0".
  const double producao = numero_inicial(g[18]);
  int r = 1;
  p.linha(r++) = aco;
  if (livre) p.linha(r++) = linha_texto(tx(prj, 319), g[5]);
  p.linha(r++) = linha_texto(tx(prj, 509), g[2]);
  p.linha(r++) = linha_texto(tx(prj, 80), convertido(prj, g[16]), tx(prj, 510));
  p.linha(r++) = linha_texto(tx(prj, 81), convertido(prj, g[17]), tx(prj, 511));
  p.linha(r++) = linha_texto(tx(prj, 818), producao == 0 ? std::string() : convertido(prj, g[18]), tx(prj, 513));
  p.linha(r++) = linha_leitura(tx(prj, 514), {}, tx(prj, 515));
  p.linha(r++) = linha_texto(tx(prj, 816), convertido(prj, g[21]), tx(prj, 535));
  p.linha(r++) = linha_texto(tx(prj, 516), convertido(prj, g[19]));
  // For a free steel this number is typed by the user; otherwise it is derived from the active
  // stands and read-only, blank when there is no such pass.
  if (livre) {
    p.linha(r++) = linha_texto(tx(prj, 517), convertido(prj, g[20]));
  } else {
    const int ultimo = ultimo_passe_gaiolas_ativas(prj);
    p.linha(r++) = linha_leitura(tx(prj, 517), ultimo == 0 ? std::string() : inteiro_texto(ultimo));
  }
  p.linha(r++) = linha_base_diametro(prj);
  p.linha(r++) = linha_texto(tx(prj, 890), g[1], "%");
  p.linha(r++) = linha_texto(tx(prj, 891), g[32], "%");
  return p;
}

// -------------------------------------------------------------------------------------------------
// Losses.

namespace {

int numero_despontes(const Projeto& prj) {
  const double n = numero_inicial(texto_de(prj, prj.numero_despontes_projeto));
  // The inner clamp comes before the cast, so a huge number cannot overflow int. Halves round to
  // the even neighbour: 2.5 gives 2, and -3 becomes -1 and then 0.
  return std::clamp(static_cast<int>(platform::round_half_even(std::clamp(n, -1.0, 100.0))), 0, kMaxDespontes);
}

}  // namespace

Pagina abre_perdas(const Projeto& prj) {
  const int n = numero_despontes(prj);
  const auto& g = prj.dados_gerais;
  // Header, three fixed rows and two rows per shear: n = 2 gives 8 rows, with the second shear in
  // rows 6 and 7.
  Pagina p = pagina_vazia(prj, "perdas", 2 * n + 4);
  p.linha(1) = linha_texto(tx(prj, 74), convertido(prj, sem_brancos(g[14])), tx(prj, 518));
  p.linha(2) = linha_texto(tx(prj, 519), convertido(prj, sem_brancos(g[15])), tx(prj, 518));
  // Shows the stored text, not the clamped n, so the number displayed can differ from the number
  // of row pairs below it.
  p.linha(3) = linha_texto(tx(prj, 520), sem_brancos(texto_de(prj, prj.numero_despontes_projeto)));
  for (int k = 1; k <= n; ++k) {
    // Shear k keeps its pass in g[5 + k] and its loss in g[9 + k]. The two runs stay apart only up
    // to k = 4; a fifth pass would fall on g[10], the first shear's loss.
    p.linha(2 * k + 2) = linha_texto(tx(prj, 521), convertido(prj, sem_brancos(g[5 + k])));
    p.linha(2 * k + 3) = linha_texto(tx(prj, 522), convertido(prj, sem_brancos(g[9 + k])), tx(prj, 518));
  }
  return p;
}

