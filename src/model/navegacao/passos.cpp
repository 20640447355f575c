/*
 * Works out which pass and page a user action leads to. The functions that take a panel state
 * update its train, page and picked stand, and return the row to make current, or nothing when the
 * current pass stays; they do not write passe_atual themselves, so applying the row is left to the
 * caller. Rows start at 2 for the first pass, which is where the repeated offsets of 2 come from.
 * The captions and the pass counter convert rows to the pass numbers shown to the user.
 */
#include "model/navegacao/passos.h"

#include <algorithm>
#include <string>

#include "model/consultas.h"
#include "model/listas_canal.h"
#include "model/navegacao/faixas.h"
#include "model/projeto.h"
#include "model/tipo_canal.h"
#include "platform/strings.h"
#include "platform/vbnum.h"

std::optional<PasseLaminado> passe_vizinho(const Projeto& prj, int passe, Sentido sentido) {
  const auto v = passes_laminados(prj);
  const auto it = std::find_if(v.begin(), v.end(), [&](const PasseLaminado& p) { return p.linha == passe; });
  if (it != v.end()) {
    // Neighbours follow the layout order, so the next pass may have a lower row number. Both ends
    // stop without wrapping round.
    if (sentido == Sentido::Proximo) return it + 1 == v.end() ? std::nullopt : std::optional(*(it + 1));
    return it == v.begin() ? std::nullopt : std::optional(*(it - 1));
  }
  // The given pass is not rolled by any stand, so its row number is the only guide: forward takes
  // the first listed pass with a higher row, backward the last listed one with a lower row.
  if (sentido == Sentido::Proximo) {
    for (const auto& p : v)
      if (p.linha > passe) return p;
  } else {
    for (auto r = v.rbegin(); r != v.rend(); ++r)
      if (r->linha < passe) return *r;
  }
  return std::nullopt;
}

void acompanha_passe(const Projeto& prj, EstadoFaixaGaiolas& estado, int largura, int passe) {
  const auto l = localiza_passe(prj, passe);
  // When no stand holds the pass, the panel keeps its train, page and picked stand.
  if (!l) return;
  estado.trem = l->trem;
  estado.pagina = pagina_da_posicao(prj, l->trem, largura, l->gaiola, l->posicao);
  estado.gaiola_nao_laminada.reset();
}

std::optional<int> passo_faixa(const Projeto& prj, EstadoFaixaGaiolas& estado, int largura, int passe_atual,
                               Sentido sentido, bool repetindo) {
  // During a repeat, the panel is only brought back to the current pass; no step is made and no
  // new row is returned.
  if (repetindo) {
    acompanha_passe(prj, estado, largura, passe_atual);
    return std::nullopt;
  }
  const auto v = passe_vizinho(prj, passe_atual, sentido);
  if (!v) return std::nullopt;
  acompanha_passe(prj, estado, largura, v->linha);
  return v->linha;
}

std::optional<int> passo_vista_analise(const Projeto& prj, int passe_atual, Sentido sentido) {
  const int n = ultimo_passe_gaiolas_ativas2(prj);
  if (sentido == Sentido::Proximo) {
    // Rows run from 2 to n + 1. With n = 10, row 10 steps to 11 and row 11 stops. The lower limit
    // below brings a row under 2 to the first pass.
    if (passe_atual - 1 >= n) return std::nullopt;
    return std::max(2, passe_atual + 1);
  }
  if (passe_atual <= 2) return std::nullopt;
  // From a row past the end it returns to the last one: with n = 10, row 15 goes to 11, not 14.
  return std::min(passe_atual - 1, n + 1);
}

std::optional<int> seleciona_trem(const Projeto& prj, EstadoFaixaGaiolas& estado, int largura, int trem, int origem) {
  estado.trem = trem;
  estado.gaiola_nao_laminada.reset();
  // An origin of 2 enters the train at its last rolled pass, any other origin at its first.
  const auto p = origem == 2 ? ultimo_passe_laminado_do_trem(prj, trem) : primeiro_passe_laminado_do_trem(prj, trem);
  if (!p) {
    // With nothing rolled, the panel still changes train and shows the page at the end it was
    // entered from, while the current pass stays.
    estado.pagina = origem == 2 ? paginas_da_faixa(prj, trem, largura) : 1;
    return std::nullopt;
  }
  estado.pagina = pagina_da_posicao(prj, trem, largura, p->local.gaiola, p->local.posicao);
  return p->linha;
}

std::optional<int> mostra_pagina(const Projeto& prj, EstadoFaixaGaiolas& estado, int largura, int pagina) {
  estado.pagina = std::clamp(pagina, 1, paginas_da_faixa(prj, estado.trem, largura));
  estado.gaiola_nao_laminada.reset();
  // Pass 0 matches no rolled row, so nothing is marked; only the rows of the icons are wanted. The
  // state is updated first because the strip is built from it.
  const FaixaGaiolas f = monta_faixa(prj, estado, largura, 0);
  for (const IconeFaixa& i : f.icones)
    if (i.linha) return *i.linha;
  return std::nullopt;
}

std::optional<int> clica_icone(const Projeto& prj, EstadoFaixaGaiolas& estado, int largura, int passe_atual,
                               int icone) {
  const FaixaGaiolas f = monta_faixa(prj, estado, largura, passe_atual);
  if (icone < 1 || icone > static_cast<int>(f.icones.size())) return std::nullopt;
  const IconeFaixa& i = f.icones[icone - 1];
  if (i.tipo != TipoIcone::Gaiola && i.tipo != TipoIcone::Passe) return std::nullopt;
  if (i.linha) {
    estado.gaiola_nao_laminada.reset();
    return *i.linha;
  }
  // The pick is kept in the state and no row is returned, so the current pass stays. A rolling
  // stand whose pass has no row changes nothing.
  if (!i.lamina) estado.gaiola_nao_laminada = i.gaiola;
  return std::nullopt;
}

std::optional<LocalPasse> gaiola_do_icone(const Projeto& prj, const EstadoFaixaGaiolas& estado, int largura,
                                          int icone) {
  const FaixaGaiolas f = monta_faixa(prj, estado, largura, 0);
  if (icone < 1 || icone > static_cast<int>(f.icones.size())) return std::nullopt;
  const IconeFaixa& i = f.icones[icone - 1];
  // Entry, link and exit icons carry stand 0 and give no position. The opening and closing icons
  // of a three-high block do name a stand but have position 0, which becomes 1 below.
  if (i.gaiola < 1) return std::nullopt;
  return LocalPasse{estado.trem, i.gaiola, std::max(1, i.posicao)};
}

ContadorPasses contador_passes(const Projeto& prj) {
  const int n = ultimo_passe_gaiolas_ativas2(prj);
  if (n < 1) return {};
  const int primeiro = prj.primeiro_passe_laminador;
  ContadorPasses c{primeiro, primeiro + n - 1, 0};
  // With a first number of 5 and n = 10 the counter runs from 5 to 14, and row 4 shows 5 + 4 - 2 =
  // 7. A row outside the active passes shows the nearest limit.
  c.valor = std::clamp(primeiro + prj.passe_atual - 2, c.minimo, c.maximo);
  return c;
}

std::optional<int> passe_do_contador(const Projeto& prj, int numero) {
  const ContadorPasses c = contador_passes(prj);
  if (c.maximo < 1 || numero < c.minimo || numero > c.maximo) return std::nullopt;
  // Reverses the counter's formula: number 7 with a first number of 5 gives row 4.
  return numero - prj.primeiro_passe_laminador + 2;
}

std::string legenda_passe(const Projeto& prj, int passe) {
  const int d = prj.deslocamento_idioma;
  return texto(15, d) + std::to_string(passe + prj.primeiro_passe_laminador - 2) + texto(466, d) +
         std::to_string(ultimo_passe_gaiolas_ativas(prj));
}

std::string legenda_dados_passe(Projeto& prj, FiguraLegenda figura, const std::string& numero_desenho) {
  const int p = prj.passe_atual;
  if (p < 1 || p > kMaxPasses) return {};
  const int d = prj.deslocamento_idioma;
  const Celula& tipo = prj.dados_equip[p][1];
  // Comes before the section text, which reads prj.dimensoes_canal for this pass.
  lista_dimensoes_canal(prj, tipo, p);
  const auto mm = [&](double v) { return platform::format_mask(v, "###,##0.00") + " " + texto(507, d); };
  std::string secao;
  // A square shows a single dimension, except in the train figure, where it falls through to the
  // two-dimension form. A round takes both values from the pass results instead of the groove
  // dimensions.
  if (figura != FiguraLegenda::Trem && e_tipo_canal(tipo, TipoCanal::Quadrado, d))
    secao = mm(prj.dimensoes_canal.valor[1]);
  else if (e_tipo_canal(tipo, TipoCanal::Redondo, d))
    secao = mm(prj.resultados_passe[p][4]) + " x " + mm(prj.resultados_passe[p][17]);
  else
    secao = mm(prj.dimensoes_canal.valor[1]) + " x " + mm(prj.dimensoes_canal.valor[2]);

  std::string s;
  if (figura == FiguraLegenda::Contato || figura == FiguraLegenda::AjusteLuz || figura == FiguraLegenda::UmPasse) {
    // The stand that rolls the pass, through its key; by counting passes only when no stand holds it.
    std::string nome = nome_gaiola_do_passe_atual(prj);
    // A blank name is treated like a missing one, so a stand holding the pass but named only with
    // spaces also uses the count.
    if (nome.find_first_not_of(' ') == std::string::npos) nome = nome_gaiola_do_numero_passe(prj, p);
    const auto a = nome.find_first_not_of(' ');
    nome = a == std::string::npos ? std::string() : nome.substr(a, nome.find_last_not_of(' ') - a + 1);
    s = texto(569, d) + " " + nome + "/ ";
  }
  const std::string& primeiro = prj.dados_gerais[19];
  // The first number is read from the text in dados_gerais here, not from
  // primeiro_passe_laminador; "5" and row 4 give 7.
  s += texto(15, d) + platform::format_mask(platform::leading_number(primeiro) + p - 2, "0") + "/ ";
  bool com_desenho = numero_desenho.find_first_not_of(' ') != std::string::npos;
  // The simulator shows the drawing number only if the first pass number is also numeric text.
  if (figura == FiguraLegenda::Simulador) com_desenho = com_desenho && platform::is_numeric_pt(primeiro);
  if (com_desenho) s += texto(65, d) + " " + numero_desenho + "/ ";
  // A pass the calculation did not calculate has no section or reduction to show: the caption says
  // why instead of showing zeros.
  if (p >= 2 && !prj.situacao_calculo_passe[static_cast<std::size_t>(p)]) {
    const std::string& motivo = prj.motivo_nao_calculado[static_cast<std::size_t>(p)];
    return s + "Passe não calculado" + (motivo.empty() ? std::string() : ": " + motivo);
  }
  s += texto(554, d) + " " + secao + "/ " + texto(283, d) + ": " +
       platform::format_mask(prj.resultados_passe[p][19], "00.00") + texto(518, d);
  return s;
}
