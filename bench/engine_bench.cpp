// Time of a whole-mill calculation on a 50-row project (the initial section and 49 passes).
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>

#include "calc/calculo.h"
#include "model/projeto.h"

namespace {

std::string texto(double v) {
  std::string t = std::to_string(std::round(v * 10) / 10);
  t = t.substr(0, t.find('.') + 2);
  t[t.find('.')] = ',';
  return t;
}

// A continuous mill of 49 one-pass stands after a 160 mm square billet: six box passes, then oval
// and round grooves in turn, with the temperature model on and the roll speeds given.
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
  double lado = 160;  // side of the bar entering the box passes, then diameter of the round bar
  double velocidade = 0.3;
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
    e[2] = "1";
    e[6] = s <= 6 ? "600" : s <= 20 ? "450" : "300";
    e[7] = "1";
    e[8] = "300";
    e[9] = "2";
    e[10] = "5";
    e[12] = "1100";
    e[14] = "10";
    e[20] = chave;
    double saida;  // section side (or diameter) after the pass
    if (s <= 6) {
      e[1] = "Caixa HV";
      const double folga = 0.1 * lado;
      c[1] = c[2] = texto(folga);
      c[3] = texto(lado * 1.04);
      c[4] = texto(lado * 0.8);
      c[5] = texto(0.08 * lado);
      c[6] = texto(0.06 * lado);
      c[7] = "12";
      c[8] = "1";
      saida = lado * 0.89;
    } else if (s % 2 == 1) {
      e[1] = "Oval";
      c[1] = c[2] = texto(0.08 * lado);
      c[3] = texto(1.55 * lado);
      c[4] = texto(0.72 * lado);
      c[5] = texto(0.06 * lado);
      c[6] = "1";
      saida = lado;
    } else {
      e[1] = "Redondo";
      const double diametro = 0.9 * lado;
      c[1] = c[2] = texto(0.06 * diametro);
      c[3] = texto(diametro);
      c[4] = texto(0.98 * diametro);
      c[5] = "30";
      c[6] = texto(0.04 * diametro);
      c[7] = "1";
      saida = diametro;
    }
    velocidade *= (lado * lado) / (saida * saida) > 1 ? 1.08 : 1.0;
    e[11] = texto(velocidade * 60000 / (3.14159 * 500));
    lado = saida;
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
  int calculados = 0;
  for (int p = 2; p <= prj->passes_analisados; ++p) calculados += prj->situacao_calculo_passe[p] ? 1 : 0;
  state.counters["passes_analisados"] = prj->passes_analisados;
  state.counters["passes_calculados"] = calculados;
}
BENCHMARK(BM_CalculaLaminador50Passes)->Unit(benchmark::kMicrosecond);

}  // namespace
