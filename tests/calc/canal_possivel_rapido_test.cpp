// The judge of a groove answers a groove that can exist by a quick test of its type and works its
// rules out whole, with the reason and the ranges, only where that test cannot say so. Whatever
// the values, the verdict must be the one the rules alone give: a quick test that lets through a
// groove one of the rules refuses changes what the calculation and the grid do.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "calc/calculo.h"
#include "calc/canal_possivel.h"
#include "calc/indice_passes.h"
#include "calc/numeros.h"
#include "calc/tipos_do_texto.h"
#include "model/campos.h"
#include "model/projeto.h"
#include "support/canal_teste.h"
#include "support/exemplos_laminadores.h"
#include "support/projeto_50_passes.h"

namespace {

bool mesmos_bits(const std::optional<double>& a, const std::optional<double>& b) {
  if (a.has_value() != b.has_value()) return false;
  return !a || std::memcmp(&*a, &*b, sizeof(double)) == 0;
}

// The verdict as text: the reason and each range, bit for bit.
std::string descreve(const std::optional<CanalImpossivel>& j) {
  if (!j) return "possível";
  std::string r = j->motivo;
  for (const FaixaDoCanal& f : j->faixas) {
    char b[128];
    std::snprintf(b, sizeof b, " [%d %a %a]", f.coluna, f.acima_de.value_or(-0.0), f.abaixo_de.value_or(-0.0));
    r += b;
    r += f.acima_de ? "+" : "-";
    r += f.abaixo_de ? "+" : "-";
  }
  return r;
}

// A number as a cell holds it, with every digit of the double (the grid keeps 15).
std::string texto_exato(double v) {
  char b[64];
  std::snprintf(b, sizeof b, "%.17g", v);
  std::string t = b;
  for (char& c : t)
    if (c == '.') c = ',';
  return t;
}

struct Contagem {
  long juizos = 0, impossiveis = 0;
};

// Both ways the judge is asked (by the calculation, with its index and the type it read, and by the
// grid) against the rules alone.
void confere(Projeto& prj, int p, const std::string& onde, Contagem& n) {
  const auto extenso = canal_impossivel_por_extenso(prj, p);
  const TiposDoTexto tipo(prj.dados_equip[p][col_equip::tipo_canal], prj.deslocamento_idioma);
  const auto calculo = canal_impossivel(prj, p, indice_do_laminador(prj), tipo);
  const auto grade = canal_impossivel(prj, p);
  ++n.juizos;
  if (extenso) ++n.impossiveis;
  ASSERT_EQ(descreve(calculo), descreve(extenso)) << onde;
  ASSERT_EQ(descreve(grade), descreve(extenso)) << onde;
}

// The texts tried in a column holding v (none where it holds no number): scaled, signed, the
// round values the rules compare with (0, 45°, 90°, 180°), emptied, no number, blanks around.
std::vector<std::string> tentativas(std::optional<double> v) {
  std::vector<std::string> t = {"", "x", "0", "1", "45", "89,99", "90", "179,9", "180", "1000", "-5"};
  const double base = v && *v != 0 ? *v : 10.0;
  for (double f : {-1.0, 0.001, 0.3, 0.7, 0.95, 0.999, 1.0, 1.001, 1.05, 1.5, 3.0, 30.0})
    t.push_back(texto_do_numero(base * f));
  t.push_back(" " + texto_do_numero(base) + " ");
  return t;
}

// Every bound a refusal names, at it and on either side of it by a few units in the last place
// up to a thousandth.
std::vector<std::string> nas_faixas(double b) {
  std::vector<std::string> t;
  for (double e : {0.0, 1e-15, -1e-15, 1e-12, -1e-12, 1e-9, -1e-9, 1e-6, -1e-6, 1e-3, -1e-3}) t.push_back(texto_exato(b * (1 + e)));
  t.push_back(texto_exato(std::nextafter(b, std::numeric_limits<double>::infinity())));
  t.push_back(texto_exato(std::nextafter(b, -std::numeric_limits<double>::infinity())));
  return t;
}

// The pass as it stands, then each range its refusal gives probed at its bounds, the other values
// kept.
void confere_e_sonda(Projeto& prj, int p, const std::string& onde, Contagem& n) {
  confere(prj, p, onde, n);
  if (::testing::Test::HasFatalFailure()) return;
  const auto extenso = canal_impossivel_por_extenso(prj, p);
  if (!extenso) return;
  const auto alterado = prj.dados_passe[p];
  for (const FaixaDoCanal& f : extenso->faixas)
    for (const auto& limite : {f.acima_de, f.abaixo_de}) {
      if (!limite) continue;
      for (const std::string& x : nas_faixas(*limite)) {
        prj.dados_passe[p] = alterado;
        prj.dados_passe[p][f.coluna] = x;
        confere(prj, p, onde + ", coluna " + std::to_string(f.coluna) + " = \"" + x + "\"", n);
        if (::testing::Test::HasFatalFailure()) return;
      }
    }
  prj.dados_passe[p] = alterado;
}

void percorre(Projeto& prj, const std::string& nome, Contagem& n) {
  const auto colunas = prj.dados_passe;
  // The same draws on every run.
  std::mt19937 sorteio(78);
  std::uniform_real_distribution<double> uniforme(0.0, 1.0);
  for (int p = 2; p <= prj.passes_analisados; ++p) {
    const std::string passe = nome + ", passe " + std::to_string(p) + " (" + std::string(prj.dados_equip[p][col_equip::tipo_canal]) + ")";
    // One value at a time.
    for (int c = col_passe::luz_de_projeto; c <= 14; ++c) {
      for (const std::string& valor : tentativas(numero_opcional(colunas[p][c]))) {
        prj.dados_passe[p] = colunas[p];
        prj.dados_passe[p][c] = valor;
        confere_e_sonda(prj, p, passe + ", coluna " + std::to_string(c) + " = \"" + valor + "\"", n);
        if (::testing::Test::HasFatalFailure()) return;
      }
    }
    // Several at once: each value kept, emptied (where a rule takes a default), 0, or scaled by
    // 1/20 to 20.
    for (int vez = 0; vez < 100; ++vez) {
      prj.dados_passe[p] = colunas[p];
      std::string onde = passe;
      for (int c = col_passe::luz_de_projeto; c <= 14; ++c) {
        const double u = uniforme(sorteio), f = std::exp(6 * uniforme(sorteio) - 3);
        const auto v = numero_opcional(colunas[p][c]);
        std::string valor;
        if (u < 0.2) valor = "";
        else if (u < 0.3) valor = "0";
        else if (u < 0.6 && v) valor = texto_do_numero(*v * f);
        else continue;
        prj.dados_passe[p][c] = valor;
        onde += ", coluna " + std::to_string(c) + " = \"" + valor + "\"";
      }
      confere_e_sonda(prj, p, onde, n);
      if (::testing::Test::HasFatalFailure()) return;
    }
    prj.dados_passe[p] = colunas[p];
  }
}

TEST(CanalPossivelRapido, OVereditoEODasRegrasPorExtenso) {
  std::vector<std::pair<std::string, void (*)(Projeto&)>> laminadores(laminadores_dos_canais().begin(),
                                                                       laminadores_dos_canais().end());
  laminadores.emplace_back("50 passes", monta_laminador_50_passes);
  laminadores.emplace_back("49 passes", monta_exemplo_49_passes);
  Contagem n;
  for (const auto& [nome, monta] : laminadores) {
    auto prj = projeto_calculado(monta);
    percorre(*prj, nome, n);
    if (HasFatalFailure()) return;
    // On narrow barrels, where the width rule refuses and its bound is probed.
    for (int t = 1; t <= prj->total_trens; ++t)
      for (int s = 1; s <= prj->trens_laminador[t].numero_de_gaiolas; ++s)
        prj->trens_laminador[t].gaiolas.largura_mesa_cilindros[s] = Valor("60");
    percorre(*prj, nome + " (mesa 60)", n);
    if (HasFatalFailure()) return;
  }
  // The verdicts were of both kinds, and many of each.
  EXPECT_GT(n.impossiveis, 1000);
  EXPECT_GT(n.juizos - n.impossiveis, 1000);
}

}  // namespace
