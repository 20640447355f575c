/*
 * Links passes to stand positions in both directions by comparing pass keys. localiza_passe
 * searches the stands for the key of a row, while linha_do_passe searches the rows for the key of
 * a position; linha_laminada adds the condition that the stand rolls. The lists and the first and
 * last pass of a train are built on linha_laminada. Train, stand and position counts are clamped
 * before they bound a loop or an index, so the functions share the same limits.
 */
#include "model/navegacao/local_passe.h"

#include <algorithm>

#include "model/chaves_passe.h"
#include "model/disposicao_passes.h"
#include "model/projeto.h"
#include "platform/strings.h"
#include "platform/vbnum.h"

namespace {

// Trains are numbered from 1; index 0 is never a valid train.
bool trem_valido(const Projeto& prj, int trem) { return trem >= 1 && trem <= trens_do_laminador(prj); }

}  // namespace

TipoTrem tipo_do_trem(const Projeto& prj, int trem) {
  if (!trem_valido(prj, trem)) return TipoTrem::Outro;
  const std::string& tipo = prj.trens_laminador[trem].tipo_do_trem;
  const int d = prj.deslocamento_idioma;
  // The stored type is compared as text in the project's language, so it must match the wording
  // that deslocamento_idioma selects; otherwise the train counts as Outro and gets no strip.
  if (tipo == texto(398, d)) return TipoTrem::Continuo;
  if (tipo == texto(399, d)) return TipoTrem::AbertoDuo;
  if (tipo == texto(400, d)) return TipoTrem::AbertoTrio;
  return TipoTrem::Outro;
}

int trens_do_laminador(const Projeto& prj) { return std::clamp<int>(prj.total_trens, 0, kMaxTrens); }

int gaiolas_do_trem(const Projeto& prj, int trem) {
  if (!trem_valido(prj, trem)) return 0;
  return std::clamp<int>(prj.trens_laminador[trem].numero_de_gaiolas, 0, kMaxGaiolas);
}

int posicoes_da_gaiola(const Projeto& prj, int trem, int gaiola) {
  // Also rejects an invalid train, for which gaiolas_do_trem returns 0 and no stand number passes.
  if (gaiola < 1 || gaiola > gaiolas_do_trem(prj, trem)) return 0;
  return std::min(passes_da_gaiola(prj, trem, gaiola), kMaxPasses);
}

bool gaiola_lamina(const Projeto& prj, int trem, int gaiola) {
  if (gaiola < 1 || gaiola > gaiolas_do_trem(prj, trem)) return false;
  // Only the exact "no" text stops a stand; any other content counts as rolling.
  return prj.trens_laminador[trem].gaiolas.laminagaiola[gaiola].to_text() != texto(809, prj.deslocamento_idioma);
}

std::optional<LocalPasse> localiza_passe(const Projeto& prj, int passe) {
  if (passe < 1 || passe > kMaxPasses) return std::nullopt;
  const auto chave = chave_numerica_inteira(prj.dados_equip[passe][20]);
  if (!chave) return std::nullopt;
  for (int t = 1; t <= trens_do_laminador(prj); ++t)
    for (int g = 1; g <= gaiolas_do_trem(prj, t); ++g) {
      const auto& ids = prj.trens_laminador[t].gaiolas.id_passes[g];
      for (int k = 1; k <= posicoes_da_gaiola(prj, t, g); ++k) {
        const auto guardada = chave_numerica_inicial(ids[k]);
        // The first match ends the search, so if a key is held twice, the position in the lower
        // train or stand wins.
        if (guardada && *guardada == *chave) return LocalPasse{t, g, k};
      }
    }
  return std::nullopt;
}

std::optional<int> linha_do_passe(const Projeto& prj, int trem, int gaiola, int posicao) {
  if (posicao < 1 || posicao > posicoes_da_gaiola(prj, trem, gaiola)) return std::nullopt;
  const auto chave = chave_numerica_inicial(prj.trens_laminador[trem].gaiolas.id_passes[gaiola][posicao]);
  // The cleared key (zeros) names no pass.
  if (!chave || *chave == 0) return std::nullopt;
  // The search starts at row 2, so row 1 is never returned, although localiza_passe accepts it as
  // input.
  for (int r = 2; r <= kMaxPasses; ++r) {
    const auto k = chave_numerica_inteira(prj.dados_equip[r][20]);
    if (k && *k == *chave) return r;
  }
  return std::nullopt;
}

std::optional<int> linha_laminada(const Projeto& prj, int trem, int gaiola, int posicao) {
  if (!gaiola_lamina(prj, trem, gaiola)) return std::nullopt;
  return linha_do_passe(prj, trem, gaiola, posicao);
}

std::vector<PasseLaminado> passes_laminados(const Projeto& prj) {
  std::vector<PasseLaminado> v;
  for (int t = 1; t <= trens_do_laminador(prj); ++t)
    for (int g = 1; g <= gaiolas_do_trem(prj, t); ++g)
      for (int k = 1; k <= posicoes_da_gaiola(prj, t, g); ++k)
        if (const auto r = linha_laminada(prj, t, g, k)) v.push_back({{t, g, k}, *r});
  // The order is that of the layout, not of the rows: rows 5 and 3 come out as 5, 3 when their
  // stands lie that way. passe_vizinho steps along this order.
  return v;
}

std::optional<PasseLaminado> primeiro_passe_laminado_do_trem(const Projeto& prj, int trem) {
  for (int g = 1; g <= gaiolas_do_trem(prj, trem); ++g)
    for (int k = 1; k <= posicoes_da_gaiola(prj, trem, g); ++k)
      if (const auto r = linha_laminada(prj, trem, g, k)) return PasseLaminado{{trem, g, k}, *r};
  return std::nullopt;
}

std::optional<PasseLaminado> ultimo_passe_laminado_do_trem(const Projeto& prj, int trem) {
  // Walks stands and positions backwards, so the first hit is the last rolled pass and stands that
  // do not roll at the end are skipped.
  for (int g = gaiolas_do_trem(prj, trem); g >= 1; --g)
    for (int k = posicoes_da_gaiola(prj, trem, g); k >= 1; --k)
      if (const auto r = linha_laminada(prj, trem, g, k)) return PasseLaminado{{trem, g, k}, *r};
  return std::nullopt;
}

std::string nome_gaiola_do_passe_atual(const Projeto& prj) {
  const auto l = localiza_passe(prj, prj.passe_atual);
  if (!l) return {};
  return prj.trens_laminador[l->trem].gaiolas.nome_da_gaiola[l->gaiola];
}

int conta_passes_laminador(const Projeto& prj) {
  int n = 0;
  for (int t = 1; t <= trens_do_laminador(prj); ++t) {
    const bool continuo = tipo_do_trem(prj, t) == TipoTrem::Continuo;
    for (int g = 1; g <= gaiolas_do_trem(prj, t); ++g) {
      // Open stands of 3 and 2 passes add 5 even if one of them does not roll; a continuous train
      // of three stands with one not rolling adds 2.
      if (!continuo) n += passes_da_gaiola(prj, t, g);
      else if (gaiola_lamina(prj, t, g)) ++n;
    }
  }
  return n;
}
