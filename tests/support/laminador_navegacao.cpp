/*
 * Turns a short description of trains and stands into a project with just the fields navigation
 * needs: names, pass counts, keys and row positions, with no grooves and no calculation. One
 * running count of layout passes gives both the keys and the parked rows, while a second counter
 * packs the rolled passes without gaps. laminador_trio_50_passes only composes such a description
 * and passes it on.
 */
#include "support/laminador_navegacao.h"

#include "model/projeto.h"

std::string chave_navegacao(int n) { return std::to_string(1000 + n); }

std::unique_ptr<Projeto> monta_laminador_navegacao(const std::vector<TremTeste>& trens, int primeiro_passe) {
  auto prj = std::make_unique<Projeto>();
  limpa_projeto(*prj);
  prj->primeiro_passe_laminador = static_cast<std::int16_t>(primeiro_passe);
  prj->dados_gerais[19] = std::to_string(primeiro_passe);
  prj->total_trens = static_cast<std::int16_t>(trens.size());
  // The billet row gets a key of its own, which no pass can share, since theirs start at 1001.
  prj->dados_equip[1][20] = "1";
  int n = 0;      // passes of the layout so far
  int linha = 1;  // last rolled row used
  for (std::size_t t = 0; t < trens.size(); ++t) {
    RegistroTrem& r = prj->trens_laminador[t + 1];
    r.nome_do_trem = trens[t].nome;
    r.tipo_do_trem = trens[t].tipo;
    r.primeiro_passe = trens[t].primeiro_passe;
    r.numero_de_gaiolas = static_cast<std::int16_t>(trens[t].gaiolas.size());
    for (std::size_t g = 0; g < trens[t].gaiolas.size(); ++g) {
      const GaiolaTeste& gt = trens[t].gaiolas[g];
      const std::size_t s = g + 1;
      r.gaiolas.nome_da_gaiola[s] = gt.nome;
      r.gaiolas.numero_passes[s] = std::to_string(gt.passes);
      // Read before the stand's passes are counted: with a first pass number of 1 and three passes
      // so far, the next stand starts at "4".
      r.gaiolas.numero_primeiro_passe[s] = std::to_string(primeiro_passe + n);
      r.gaiolas.laminagaiola[s] = gt.lamina ? "Sim" : "Não";
      for (int k = 1; k <= gt.passes; ++k) {
        ++n;
        r.gaiolas.id_passes[s][k] = chave_navegacao(n);
        if (gt.lamina) {
          ++linha;
          prj->dados_equip[linha][20] = chave_navegacao(n);
          prj->dados_equip[linha][4] = gt.posicao_cilindros;
          prj->dados_equip[linha][1] = "Oval";
        } else {
          prj->dados_equip1[n + 1][20] = chave_navegacao(n);
          prj->dados_equip1[n + 1][4] = gt.posicao_cilindros;
        }
      }
    }
  }
  // The layout passes, parked ones included, plus the billet row.
  prj->total_passes = static_cast<std::int16_t>(n + 1);
  prj->passe_atual = 2;
  return prj;
}

std::unique_ptr<Projeto> laminador_trio_50_passes() {
  std::vector<TremTeste> trens;
  int numero = 0;
  // Four trains of stands of 3, 4 and 2 passes; stands 2 of train 2 and 1 and 3 of train 4 do not roll.
  const int passes[] = {3, 4, 2, 3};
  int total = 0;
  for (int t = 1; t <= 4; ++t) {
    TremTeste tt{"T" + std::to_string(t), "Aberto Trio", {}, t % 2 ? "Em Cima" : "Em Baixo"};
    for (int g = 0; g < 4 && total < 49; ++g) {
      // The shifted index gives each train the same four counts in another order, 12 passes a
      // train and 48 after four, so the limit of 49 does not cut a stand here.
      const int p = std::min(passes[(g + t) % 4], 49 - total);
      total += p;
      const bool lamina = !((t == 2 && g == 1) || (t == 4 && (g == 0 || g == 2)));
      tt.gaiolas.push_back({"G" + std::to_string(++numero), p, lamina});
    }
    trens.push_back(tt);
  }
  // The rest of the 49 passes in a last train.
  TremTeste ultimo{"T5", "Aberto Trio", {}, "Em Cima"};
  // With 48 passes placed, this adds one stand, G17, with a single pass; it rolls, as 17 is not a
  // multiple of 5.
  while (total < 49) {
    const int p = std::min(3, 49 - total);
    total += p;
    ultimo.gaiolas.push_back({"G" + std::to_string(++numero), p, numero % 5 != 0});
  }
  if (!ultimo.gaiolas.empty()) trens.push_back(ultimo);
  return monta_laminador_navegacao(trens);
}
