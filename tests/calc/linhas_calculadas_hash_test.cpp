// A fingerprint of every calculated pass row (all result slots, bit for bit) over the shipped
// examples, the all-types mills and every pass of them scaled by 0,3 ... 3,0, one line per pass,
// written to the file named by TOV_HASH_SAIDA (a pass not calculated with its reason). Run by hand with the code before and after a change
// of the calculation and compare the two files: a row that moves is named by its line.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "calc/calculo.h"
#include "calc/numeros.h"
#include "model/campos.h"
#include "model/projeto.h"
#include "support/exemplos_laminadores.h"
#include "support/projeto_todos_canais.h"

namespace {

std::uint64_t fnv(const ResultadoPasse& r) {
  std::uint64_t h = 1469598103934665603ull;
  unsigned char b[sizeof(double)];
  for (double v : r) {
    std::memcpy(b, &v, sizeof v);
    for (unsigned char c : b) h = (h ^ c) * 1099511628211ull;
  }
  return h;
}

void escala_passe(Projeto& prj, int e, double fator) {
  for (int c = 1; c <= kColunasPasse; ++c) {
    if (c == col_passe::medida_auxiliar_barra) continue;
    if (const auto v = numero_opcional(prj.dados_passe[e][c]); v && *v != 0)
      prj.dados_passe[e][c] = texto_do_numero(*v * fator);
  }
}

TEST(LinhasCalculadasHash, DISABLED_GravaAsLinhas) {
  const char* saida = std::getenv("TOV_HASH_SAIDA");
  ASSERT_NE(saida, nullptr);
  std::ofstream f(saida);
  std::vector<std::pair<std::string, void (*)(Projeto&)>> mills = {
      {"Laminador de barras", monta_exemplo_laminador_barras}, {"Vergalhão com corte", monta_exemplo_vergalhao_com_corte},
      {"Redondos", monta_exemplo_redondos},                    {"Chatos", monta_exemplo_chatos},
      {"49 passes", monta_exemplo_49_passes}};
  for (const auto& m : projetos_todos_canais()) mills.emplace_back(m.nome, m.monta);
  long linhas = 0;
  for (const auto& [nome, monta] : mills) {
    auto base = std::make_unique<Projeto>();
    monta(*base);
    calcula_laminador(*base);
    const int passes = base->passes_analisados;
    const auto equip = base->dados_equip;
    const auto colunas = base->dados_passe;
    const auto gerais = base->dados_gerais;
    Projeto* prj = base.get();
    for (int e = 1; e <= passes; ++e) {
      for (int dez = 3; dez <= 30; ++dez) {
        if (e == 1 && dez != 10) continue;  // e 1: the mill as it stands
        if (e > 1 && dez == 10) continue;
        prj->dados_equip = equip;
        prj->dados_passe = colunas;
        prj->dados_gerais = gerais;
        if (e > 1) escala_passe(*prj, e, dez / 10.0);
        calcula_laminador(*prj);
        for (int q = 2; q <= prj->passes_analisados; ++q) {
          f << nome << '|' << e << '|' << dez << '|' << q << '|' << apara(prj->dados_equip[q][col_equip::tipo_canal])
            << '|';
          if (prj->situacao_calculo_passe[q])
            f << std::hex << fnv(prj->resultados_passe[q]) << std::dec;
          else
            f << "-|" << prj->motivo_nao_calculado[q];
          f << '\n';
          ++linhas;
        }
      }
    }
  }
  std::cout << linhas << " pass rows\n";
}

}  // namespace
