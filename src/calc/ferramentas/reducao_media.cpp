/*
 * Computes mean elongation and reduction from the areas in the result rows, for each train, for
 * the whole mill and for a typed range of passes. All three go through reducao_media. The trains
 * and the user's range share one list of texts, in which the train text of row 0 tells whether a
 * user row exists. calcula_reducao_entre_passes checks the range, grava_linha_usuario puts it in
 * row 0, and dados_relatorio_reducoes fills in the trains, formats the report and resets the list.
 */
#include "calc/ferramentas/reducao_media.h"

#include <cmath>
#include <optional>

#include "calc/ferramentas/caixas_janelas.h"
#include "model/campos.h"
#include "model/consultas.h"
#include "model/conversao.h"
#include "model/projeto.h"
#include "model/resultado_calculado.h"
#include "platform/strings.h"
#include "platform/vbnum.h"

namespace {

std::string apara(const std::string& s) {
  const auto i = s.find_first_not_of(' ');
  if (i == std::string::npos) return {};
  return s.substr(i, s.find_last_not_of(' ') - i + 1);
}

// Exit area of a result row; 0 for a row outside the table or a pass without results.
double area_da_linha(const Projeto& prj, int linha) {
  const ResultadoPasse* r = resultado_calculado(prj, linha);
  return r ? (*r)[slot::area_saida] : 0;
}

// Passes of the rolling stands of a train.
int passes_laminados_do_trem(const Projeto& prj, int trem) {
  const RegistroTrem& t = prj.trens_laminador[static_cast<std::size_t>(trem)];
  int n = 0;
  // Inactive stands add no passes, because they have no result row to step over. trem is used as
  // an index, so callers keep it within 1..kMaxTrens.
  for (int g = 1; g <= t.numero_de_gaiolas && g <= kMaxGaiolas; ++g)
    if (!gaiola_inativa(prj, trem, g)) n += static_cast<int>(numero_passes_da_gaiola(prj, trem, g));
  return n;
}

// A caption without the colon that ends it on the window.
std::string sem_dois_pontos(std::string t) {
  while (!t.empty() && (t.back() == ':' || t.back() == ' ')) t.pop_back();
  return t;
}

}  // namespace

bool tem_linha_usuario(const std::vector<RegistroReducaoMedia>& lista) {
  if (lista.empty()) return false;
  // Without a user row the first train is written to row 0, and its name would pass this test on
  // the next run. The list therefore has to be reset between calculations.
  const std::string t = apara(lista[0].trem);
  return !t.empty() && t != "nao";
}

// The n-th root gives the equal elongation per pass that leads from a_in to a_out. From 1600 to
// 900 in 2 passes: the root of 1.778 is 1.333, and 100 * 0.333 / 1.333 = 25 %. If the area grows,
// the elongation is below 1 and the reduction negative.
std::optional<ReducaoMedia> reducao_media(double a_in, double a_out, int n) {
  if (n < 1 || !(a_in > 0) || !(a_out > 0)) return std::nullopt;
  const double l = std::pow(a_in / a_out, 1.0 / n);
  // A quotient that overflows gives infinity and one that underflows gives 0, which would then be
  // the divisor of the reduction.
  if (!std::isfinite(l) || l == 0) return std::nullopt;
  return ReducaoMedia{l, 100.0 * (l - 1.0) / l};
}

void calcula_reducoes_medias(const Projeto& prj, std::vector<RegistroReducaoMedia>& lista) {
  const bool usuario = tem_linha_usuario(lista);
  const int d = prj.deslocamento_idioma;
  int fim = 0;
  for (int t = 1; t <= prj.total_trens && t <= kMaxTrens; ++t) {
    // Row 1 is the initial section, so the first train enters at 1 and each later one at the exit
    // row of the train before. Trains of 4 and 6 passes cover rows 1 to 5 and 5 to 11.
    const int entrada = t == 1 ? fim + 1 : fim;
    const int n = passes_laminados_do_trem(prj, t);
    const std::size_t alvo = static_cast<std::size_t>(usuario ? t : t - 1);
    // Besides making room, this cuts rows left from a longer list. The reference to the row is
    // taken afterwards, since resizing can move the elements.
    lista.resize(alvo + 1);
    RegistroReducaoMedia& r = lista[alvo];
    r.numero_passes = texto_numero(n, d);
    fim = entrada + n;
    r.trem = prj.trens_laminador[static_cast<std::size_t>(t)].nome_do_trem;
    // A pass without results gives its area to no train, and a mean that cannot be taken is no
    // figure: the texts stay empty.
    const double a_in = area_da_linha(prj, entrada);
    const double a_out = area_da_linha(prj, fim);
    const std::optional<ReducaoMedia> m = reducao_media(a_in, a_out, n);
    r.alongamento_medio = m ? texto_numero(m->alongamento, d) : std::string();
    // Tested on the pass and not on the area, so a missing result is not written as a 0. A train
    // with no rolled pass has the same entry and exit row, and so the same area twice, but no
    // mean.
    r.area_final = passe_calculado(prj, fim) ? texto_numero(a_out, d) : std::string();
    r.area_inicial = passe_calculado(prj, entrada) ? texto_numero(a_in, d) : std::string();
    r.reducao_media = m ? texto_numero(m->reducao, d) : std::string();
    r.passe_inicial = texto_numero(entrada, d);
  }
}

ReducaoLaminador reducao_media_laminador(const Projeto& prj) {
  ReducaoLaminador r;
  // The trains are chained, so the sum of their passes leads straight to the last exit row: 4 + 6
  // passes end in row 11.
  for (int t = 1; t <= prj.total_trens && t <= kMaxTrens; ++t) r.numero_passes += passes_laminados_do_trem(prj, t);
  r.area_inicial = area_da_linha(prj, 1);
  r.area_final = area_da_linha(prj, r.numero_passes + 1);
  r.area_inicial_calculada = passe_calculado(prj, 1);
  r.area_final_calculada = passe_calculado(prj, r.numero_passes + 1);
  if (const auto m = reducao_media(r.area_inicial, r.area_final, r.numero_passes)) {
    r.alongamento = m->alongamento;
    r.reducao = m->reducao;
    r.media_calculada = true;
  }
  return r;
}

void reinicia_reducoes_medias(std::vector<RegistroReducaoMedia>& lista) { lista.assign(1, RegistroReducaoMedia{}); }

namespace {

std::string mascara(double v, const char* m) { return platform::format_mask(v, m); }

LinhaRelatorioReducao linha_resumo(const RegistroReducaoMedia& r, int d) {
  // A text that does not read as a number goes through unchanged, so an empty mean stays empty in
  // the report.
  auto formata = [d](const std::string& t, const char* m) {
    const auto v = numero_de(t, d);
    return v ? mascara(*v, m) : t;
  };
  LinhaRelatorioReducao l;
  l.trem = r.trem;
  l.area_inicial = formata(r.area_inicial, "###.0");
  l.area_final = formata(r.area_final, "###.0");
  l.numero_passes = r.numero_passes;
  l.alongamento_medio = formata(r.alongamento_medio, "###.00");
  l.reducao_media = formata(r.reducao_media, "###.0");
  l.passe_inicial = r.passe_inicial;
  return l;
}

}  // namespace

std::vector<LinhaRelatorioReducao> dados_relatorio_reducoes(const Projeto& prj, std::vector<RegistroReducaoMedia>& lista) {
  const int d = prj.deslocamento_idioma;
  if (lista.empty()) reinicia_reducoes_medias(lista);
  // Runs before any row is read: it replaces the train rows and leaves the user row, if there is
  // one, in front.
  calcula_reducoes_medias(prj, lista);
  const int primeiro = static_cast<int>(numero_de(prj.dados_gerais[campo_geral::primeiro_passe_projeto], d).value_or(0));
  std::vector<LinhaRelatorioReducao> linhas;
  const LinhaRelatorioReducao branco;
  for (const RegistroReducaoMedia& r : lista) {
    linhas.push_back(linha_resumo(r, d));
    linhas.push_back(branco);
    const int n = static_cast<int>(numero_de(r.numero_passes, d).value_or(0));
    const int inicio = static_cast<int>(numero_de(r.passe_inicial, d).value_or(0));
    for (int k = 1; k <= n; ++k) {
      // The k-th pass of a range leaves its section in row inicio + k. Its label takes off the
      // initial section and counts from the project's first pass: inicio = 1, k = 1 is row 2,
      // labelled 1 when primeiro is 1 and 5 when it is 5.
      const int linha = inicio + k;
      LinhaRelatorioReducao p;
      p.trem = texto(265, d) + texto_numero(linha - 2 + primeiro, d);
      // A pass without results has no figures to list.
      if (const ResultadoPasse* calculado = resultado_calculado(prj, linha)) {
        const ResultadoPasse& res = *calculado;
        p.area_final = mascara(res[slot::area_saida], "##.0");
        p.reducao_passe = mascara(res[slot::reducao_area], "##.0");
        p.along_passe = mascara(res[slot::alongamento], "###,##0.00");
      }
      linhas.push_back(p);
      // Closes the block of passes; a row without passes has only the blank line after its
      // summary.
      if (k == n) linhas.push_back(branco);
    }
  }
  linhas.push_back(branco);
  // The mill over the train rows (the user row not counted).
  const ReducaoLaminador m = reducao_media_laminador(prj);
  LinhaRelatorioReducao l;
  l.trem = texto(24, d);
  if (m.area_inicial_calculada) l.area_inicial = mascara(m.area_inicial, "###.0");
  if (m.area_final_calculada) l.area_final = mascara(m.area_final, "###.0");
  l.numero_passes = texto_numero(m.numero_passes, d);
  if (m.media_calculada) {
    l.alongamento_medio = mascara(m.alongamento, "###.00");
    l.reducao_media = mascara(m.reducao, "###.0");
  }
  l.passe_inicial = "1";
  linhas.push_back(l);
  // Uses up the user row and clears the train names, so that the next report starts with no user
  // row.
  reinicia_reducoes_medias(lista);
  return linhas;
}

ReducaoEntrePasses calcula_reducao_entre_passes(const Projeto& prj, const std::string& inicial, const std::string& final_) {
  const int d = prj.deslocamento_idioma;
  ReducaoEntrePasses r;
  if (auto motivo = recusa_caixa(prj, "frm_reducao_media", "txt_passei", inicial)) {
    r.recusa = ReducaoEntrePasses::Recusa::Inicial;
    r.motivo = *motivo;
    return r;
  }
  if (auto motivo = recusa_caixa(prj, "frm_reducao_media", "txt_passef", final_)) {
    r.recusa = ReducaoEntrePasses::Recusa::Final;
    r.motivo = *motivo;
    return r;
  }
  // Both numbers are dereferenced below without a test; this relies on the box checks above having
  // refused a text that is not a number.
  const auto i = numero_de(apara(inicial), d);
  const auto f = numero_de(apara(final_), d);
  if (!(*f > *i)) {
    r.recusa = ReducaoEntrePasses::Recusa::Ordem;
    r.motivo = sem_dois_pontos(texto(801, d)) + ": informe um passe maior que o passe inicial";
    return r;
  }
  r.linha_inicial = static_cast<int>(platform::round_half_even(*i));
  // The final pass leaves its section one row further on: passes 3 to 5 run from row 3 to row 6,
  // three passes.
  r.linha_final = static_cast<int>(platform::round_half_even(*f + 1));
  // The range's passes that have results, from its first: a pass without results ends them, and
  // those after it are named.
  int ultima = r.linha_inicial;
  // Moves on only while the entry and exit rows of a pass are both calculated, and stops at the
  // end of the table.
  while (ultima < r.linha_final && ultima < kMaxPasses && passe_calculado(prj, ultima) && passe_calculado(prj, ultima + 1))
    ++ultima;
  if (ultima > r.linha_inicial && ultima < r.linha_final) {
    // A notice, not a refusal: recusa stays Nenhuma and the figures follow. For passes 3 to 5 with
    // row 6 missing, ultima is 5: pass 5 is named as missing and the mean covers passes 3 to 4.
    r.motivo = "Sem resultados de cálculo para os passes de " + texto_numero(ultima, d) + " a " + texto_numero(*f, d) +
               ": média dos passes de " + texto_numero(*i, d) + " a " + texto_numero(ultima - 1, d);
    r.linha_final = ultima;
  }
  r.numero_passes = r.linha_final - r.linha_inicial;
  r.area_inicial = area_da_linha(prj, r.linha_inicial);
  r.area_final = area_da_linha(prj, r.linha_final);
  // An exit row beyond the table has no area and is refused as a range without results.
  const auto m = r.linha_final <= kMaxPasses ? reducao_media(r.area_inicial, r.area_final, r.numero_passes)
                                             : std::nullopt;
  if (!m) {
    r.recusa = ReducaoEntrePasses::Recusa::SemCalculo;
    r.motivo = "Sem resultados de cálculo para os passes de " + texto_numero(*i, d) + " a " + texto_numero(*f, d);
    return r;
  }
  r.alongamento = mascara(m->alongamento, "###.00");
  r.reducao = mascara(m->reducao, "###.00");
  return r;
}

void grava_linha_usuario(const Projeto& prj, std::vector<RegistroReducaoMedia>& lista, const ReducaoEntrePasses* r) {
  if (lista.empty()) lista.resize(1);
  RegistroReducaoMedia& u = lista[0];
  if (!r || r->recusa != ReducaoEntrePasses::Recusa::Nenhuma) {
    // Only the train text is marked; the other fields keep their old content, because
    // tem_linha_usuario looks at nothing else and the first train later overwrites the row.
    u.trem = "nao";
    return;
  }
  const int d = prj.deslocamento_idioma;
  u.trem = texto(594, d);
  u.area_inicial = texto_numero(r->area_inicial, d);
  u.area_final = texto_numero(r->area_final, d);
  u.numero_passes = texto_numero(r->numero_passes, d);
  // These two are already rounded to two decimals, unlike the areas, so the report formats the
  // rounded values again.
  u.alongamento_medio = r->alongamento;
  u.reducao_media = r->reducao;
  u.passe_inicial = texto_numero(r->linha_inicial, d);
}
