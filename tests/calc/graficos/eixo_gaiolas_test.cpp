/*
 * Tests the axis that the per-pass bar charts share and some of the charts built on it. The lower
 * bound rules are tried first alone, then inside ajusta_escala_valores, which adds the upper bound
 * and the guard against negative minima. The example mill then shows which passes become points,
 * and the chart test edits single result cells to follow them into bars and titles.
 */
#include "calc/graficos/eixo_gaiolas.h"

#include <gtest/gtest.h>

#include "calc/graficos/graficos_passe.h"
#include "model/campos.h"
#include "model/projeto.h"
#include "support/fixture_projeto.h"

namespace {

using R = RegraLimiteInferior;

TEST(EixoGaiolas, LimitesInferiores) {
  // The "Abaixo" rules step strictly below a multiple (10 gives 5), while "NoOuAbaixo" keeps it
  // (20 stays 20). Negative input rounds away from zero: −1 gives −5 or −10. With the margin the
  // gap is wider, 690 under 830, yet 100 with a maximum of 2100 stays at 100.
  struct {
    R regra;
    int m, M, esperado;
  } casos[] = {{R::CincoAbaixo, 10, 40, 5},         {R::CincoAbaixo, 12, 40, 10},      {R::DezAbaixo, 20, 40, 10},
               {R::DezAbaixo, 23, 40, 20},          {R::DezNoOuAbaixo, 20, 40, 20},    {R::DezNoOuAbaixo, 23, 40, 20},
               {R::DezAbaixoComMargem, 830, 1490, 690}, {R::DezAbaixoComMargem, 100, 2100, 100},
               {R::CincoAbaixo, -1, 3, -5},         {R::DezNoOuAbaixo, -1, 5, -10}};
  for (const auto& k : casos) EXPECT_EQ(limite_inferior(k.regra, k.m, k.M), k.esperado) << k.m << " " << k.M;
}

TEST(EixoGaiolas, EscalaDosValores) {
  // The maximum is the next multiple of 5 strictly above the largest value, so 25 gives 30 and the
  // tallest bar keeps some room. The minimum stops at 0 here, even where the bare rule would go
  // negative.
  struct {
    std::vector<double> v;
    R regra;
    double minimo, maximo;
  } casos[] = {{{12.3, 47.8}, R::CincoAbaixo, 10, 50},
               {{10.0, 25.0}, R::CincoAbaixo, 5, 30},
               {{830, 1490}, R::DezAbaixoComMargem, 690, 1495},
               {{100, 2100}, R::DezAbaixoComMargem, 100, 2105},
               {{1.23, 5.68}, R::DezNoOuAbaixo, 0, 10},
               {{20.0, 31}, R::DezNoOuAbaixo, 20, 35},
               {{-0.5, 3}, R::DezNoOuAbaixo, 0, 5},
               {{0, 0, 0}, R::CincoAbaixo, 0, 5},
               // No pass, and every value below zero: 0..5 instead of a minimum above the maximum.
               {{}, R::DezAbaixo, 0, 5},
               {{-12, -3}, R::DezAbaixo, 0, 5}};
  for (const auto& k : casos) {
    const EscalaValores e = ajusta_escala_valores(k.v, k.regra);
    EXPECT_EQ(e.minimo, k.minimo);
    EXPECT_EQ(e.maximo, k.maximo);
    EXPECT_EQ(e.divisao, 5);
  }
}

// The example mill: an open train whose stands roll three and two passes, then a continuous train
// with one stand that does not roll. One point per rolled pass, each named after its own stand.
TEST(EixoGaiolas, UmPontoPorPasseLaminado) {
  auto p = exemplo_calculado(2);
  const EixoGaiolas e = monta_eixo_gaiolas(*p);
  // Rolled passes start at 2, so bar i belongs to pass i + 2. The labels jump from C1 to C3
  // because the stand that does not roll gets no point.
  EXPECT_EQ(e.passes, (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
  EXPECT_EQ(e.rotulos, (std::vector<std::string>{"D1", "D1", "D1", "D2", "D2", "C1", "C3", "C4", "C5", "C6"}));
}

TEST(EixoGaiolas, GraficosDaJanela) {
  auto p = exemplo_calculado(2);
  // The factor is text with a decimal comma and multiplies the stored resistance: 12.5 · 1.2 = 15.
  // Left empty, it counts as 1.
  p->dados_gerais[campo_geral::fator_endurecimento] = "1,2";
  p->resultados_passe[3][slot::resistencia_deformacao] = 12.5;
  p->resultados_passe[3][slot::largura_saida] = 101.234;
  // The entry width of pass 3 is kept in the row of pass 2, so the spread is 101.234 − 100, shown
  // as 1.23.
  p->resultados_passe[2][slot::largura_entrada_seguinte] = 100;
  const platform::ChartDescription r = grafico_resistencia(*p);
  ASSERT_EQ(r.series.size(), 1u);
  EXPECT_DOUBLE_EQ(*r.series[0].values[1], 15.0);
  EXPECT_EQ(r.title, "Resistência a Deformação (kgf/mm²)");
  EXPECT_EQ(r.x_axis.title, "Gaiola");
  EXPECT_EQ(r.series[0].color, kAzulBarras);
  p->dados_gerais[campo_geral::fator_endurecimento] = "";
  EXPECT_DOUBLE_EQ(*grafico_resistencia(*p).series[0].values[1], 12.5);

  const platform::ChartDescription a = grafico_alargamento(*p);
  EXPECT_DOUBLE_EQ(*a.series[0].values[1], 1.23);
  // The trailing spaces belong to the expected texts, and trimming them would fail the comparison.
  EXPECT_EQ(a.title, "Alargamento (mm)            ");
  EXPECT_EQ(a.series[0].name, "Alargamento ");
  EXPECT_EQ(grafico_tempo_laminacao(*p).title, "Tempo de Laminação (s)      ");
  EXPECT_EQ(grafico_forca(*p).categories.size(), 10u);
}

}  // namespace
