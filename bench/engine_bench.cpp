// Time of a whole-mill calculation on a 50-row project (the initial section and 49 passes).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "calc/calculo.h"
#include "model/projeto.h"

namespace {

// A continuous mill of 49 one-pass stands: box, oval and round grooves in turn after a square billet,
// with the temperature model on and the roll speeds given.
std::unique_ptr<Projeto> laminador_50_passes() {
  auto prj = std::make_unique<Projeto>();
  auto& g = prj->dados_gerais;
  g[5] = "1,2";
  g[14] = "1";
  g[16] = "1150";
  g[17] = "2000";
  g[18] = "0";
  g[19] = "1";
  prj->primeiro_passe_laminador = 1;
  prj->dados_equip[1][1] = "Quadrado";
  prj->dados_passe[1][3] = "160";
  prj->dados_passe[1][4] = "8";
  prj->total_trens = 1;
  RegistroTrem& trem = prj->trens_laminador[1];
  trem.tipo_do_trem = "Contínuo";
  trem.numero_de_gaiolas = 49;
  const char* tipos[] = {"Caixa HV", "Oval", "Redondo"};
  double tamanho = 150;
  for (int s = 1; s <= 49; ++s) {
    const int p = s + 1;
    const std::string chave = std::to_string(1000 + s);
    auto& gs = trem.gaiolas;
    gs.nome_da_gaiola[s] = "G" + std::to_string(s);
    gs.numero_passes[s] = "1";
    gs.laminagaiola[s] = "Sim";
    gs.caixadagua[s] = "Não";
    gs.distancia_gaiola_seguinte[s] = "4";
    gs.id_passes[s][1] = chave;
    auto& e = prj->dados_equip[p];
    auto& c = prj->dados_passe[p];
    const std::string tam = std::to_string(static_cast<int>(tamanho));
    const std::string tipo = tipos[(s - 1) % 3];
    e[1] = tipo;
    e[2] = "1";
    e[6] = "500";
    e[7] = "1";
    e[8] = "300";
    e[9] = "2";
    e[10] = "5";
    e[11] = std::to_string(static_cast<int>(30 + 8 * s));
    e[12] = "1100";
    e[14] = "10";
    e[20] = chave;
    c[1] = "5";
    c[2] = "5";
    if (tipo == "Caixa HV") {
      c[3] = tam;
      c[4] = std::to_string(static_cast<int>(tamanho * 0.8));
      c[5] = "10";
      c[6] = "8";
      c[7] = "12";
      c[8] = "1";
    } else if (tipo == "Oval") {
      c[3] = std::to_string(static_cast<int>(tamanho * 1.4));
      c[4] = std::to_string(static_cast<int>(tamanho * 0.55));
      c[5] = "5";
      c[6] = "1";
    } else {
      c[3] = tam;
      c[4] = std::to_string(static_cast<int>(tamanho * 0.98));
      c[5] = "30";
      c[6] = "4";
      c[7] = "1";
    }
    tamanho *= 0.93;
  }
  return prj;
}

void BM_CalculaLaminador50Passes(benchmark::State& state) {
  auto prj = laminador_50_passes();
  calcula_laminador(*prj);
  for (auto _ : state) {
    calcula_laminador(*prj);
    benchmark::DoNotOptimize(prj->resultados_passe[50][3]);
  }
  state.counters["passes_analisados"] = prj->passes_analisados;
}
BENCHMARK(BM_CalculaLaminador50Passes)->Unit(benchmark::kMicrosecond);

}  // namespace
