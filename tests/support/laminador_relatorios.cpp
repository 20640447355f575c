/*
 * Extends the example mill with stands that do not roll and calculates the result.
 * laminador_com_gaiolas_paradas gives C2 a second pass, adds a parked stand DX to the open train
 * and swaps it into place between D1 and D2. Because parked rows follow the layout, the new passes
 * shift C2's row, and the first pass numbers are counted again at the end.
 */
#include "support/laminador_relatorios.h"

#include <utility>

#include "calc/calculo.h"
#include "model/constantes.h"
#include "model/projeto.h"
#include "support/fixture_projeto.h"

namespace {

// Swaps stands a and b of a train, every field of them.
void troca_gaiolas(RegistroGaiolas& g, int a, int b) {
  // A field added to RegistroGaiolas needs its line here, or a swap would leave it with the wrong
  // stand.
  std::swap(g.nome_da_gaiola[a], g.nome_da_gaiola[b]);
  std::swap(g.numero_da_gaiola[a], g.numero_da_gaiola[b]);
  std::swap(g.tipo_da_gaiola[a], g.tipo_da_gaiola[b]);
  std::swap(g.diametro_max_cilindros[a], g.diametro_max_cilindros[b]);
  std::swap(g.diametro_min_cilindros[a], g.diametro_min_cilindros[b]);
  std::swap(g.largura_mesa_cilindros[a], g.largura_mesa_cilindros[b]);
  std::swap(g.motor_de_acionamento[a], g.motor_de_acionamento[b]);
  std::swap(g.distancia_passe_seguinte[a], g.distancia_passe_seguinte[b]);
  std::swap(g.distancia_gaiola_seguinte[a], g.distancia_gaiola_seguinte[b]);
  std::swap(g.numero_passes[a], g.numero_passes[b]);
  std::swap(g.numero_primeiro_passe[a], g.numero_primeiro_passe[b]);
  std::swap(g.laminagaiola[a], g.laminagaiola[b]);
  std::swap(g.caixadagua[a], g.caixadagua[b]);
  std::swap(g.distanciaateagua[a], g.distanciaateagua[b]);
  std::swap(g.comprimentocaixa[a], g.comprimentocaixa[b]);
  std::swap(g.perdacaixa[a], g.perdacaixa[b]);
  std::swap(g.IDgaiola[a], g.IDgaiola[b]);
  std::swap(g.id_passes[a], g.id_passes[b]);
}

}  // namespace

std::unique_ptr<Projeto> laminador_com_gaiolas_paradas() {
  auto prj = std::make_unique<Projeto>();
  monta_projeto_exemplo(*prj);
  inicializa_tabelas_constantes(prj->constantes);

  // C2's parked pass moves from layout row 8 to 10 (two more passes before it).
  prj->dados_equip1[10] = prj->dados_equip1[8];
  prj->dados_passe1[10] = prj->dados_passe1[8];
  // Cleared only after the copy. Layout row 8 now belongs to D2's second pass, which rolls, so
  // nothing is parked there.
  prj->dados_equip1[8].fill("0");
  prj->dados_passe1[8].fill("0");
  RegistroGaiolas& c = prj->trens_laminador[2].gaiolas;
  c.numero_passes[2] = "2";
  c.id_passes[2][2] = chave_exemplo(2, 2, 2);

  // DX: a two-pass stand of the open train that does not roll, between D1 and D2.
  RegistroTrem& desbaste = prj->trens_laminador[1];
  RegistroGaiolas& g = desbaste.gaiolas;
  // DX is filled in the free slot 3 first, which leaves D2 untouched until the swap.
  desbaste.numero_de_gaiolas = 3;
  g.nome_da_gaiola[3] = "DX";
  g.numero_da_gaiola[3] = 3;
  g.tipo_da_gaiola[3] = "duo biapoiado";
  g.diametro_max_cilindros[3] = "620";
  g.diametro_min_cilindros[3] = "560";
  g.largura_mesa_cilindros[3] = "1150";
  g.motor_de_acionamento[3] = "M1";
  g.distancia_passe_seguinte[3] = "4";
  g.distancia_gaiola_seguinte[3] = "7";
  g.numero_passes[3] = "2";
  g.laminagaiola[3] = "Não";
  g.caixadagua[3] = "Não";
  g.distanciaateagua[3] = "0";
  g.comprimentocaixa[3] = "0";
  g.perdacaixa[3] = "0";
  g.IDgaiola[3] = "13";
  for (int k = 1; k <= 2; ++k) {
    // Stand number 9 in the key, giving 109017 and 109027, keeps DX's passes apart from those of
    // the real stands.
    const std::string chave = chave_exemplo(1, 9, k);
    g.id_passes[3][k] = chave;
    auto& e = prj->dados_equip1[4 + k];
    // Layout rows 5 and 6, right after D1's three passes. They start as copies of D2's rolled
    // rows, so the key in columns 20 and 30 has to be replaced, or two stands would share it.
    e = prj->dados_equip[4 + k];
    e[15] = kRelacaoGaiolaParada;
    e[7] = "3";
    e[9] = "3";
    e[16] = "2,5";
    e[20] = chave;
    prj->dados_passe1[4 + k] = prj->dados_passe[4 + k];
    prj->dados_passe1[4 + k][30] = chave;
  }
  troca_gaiolas(g, 2, 3);
  // The swap carried the stand numbers along, so both are set back to match their slots.
  g.numero_da_gaiola[2] = 2;
  g.numero_da_gaiola[3] = 3;

  // First pass numbers in layout order, every stand counted.
  int n = 1;
  for (int t = 1; t <= prj->total_trens; ++t)
    for (int s = 1; s <= prj->trens_laminador[t].numero_de_gaiolas; ++s) {
      // D1 starts at 1, DX at 4, D2 at 6, C1 at 8, C2 at 9 and C3 at 11. A pass count that is not
      // a number would make std::stoi throw.
      prj->trens_laminador[t].gaiolas.numero_primeiro_passe[s] = std::to_string(n);
      n += std::stoi(prj->trens_laminador[t].gaiolas.numero_passes[s].to_text());
    }
  // Last, so that the results come from the finished layout.
  calcula_laminador(*prj);
  return prj;
}
