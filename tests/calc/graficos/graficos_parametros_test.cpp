/*
 * Covers the scales and values of the charts of rolling parameters. Two table tests fix the scale
 * functions for whole numbers and for ratios, and the rest edit cells of the example mill and read
 * the resulting values. The recurring rule is how a missing or unusable input shows: an unreadable
 * temperature leaves a gap, whereas a zero divisor or a groove pair without a ratio gives 0.
 * Position i again stands for pass i + 2.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "calc/graficos/eixo_gaiolas.h"
#include "calc/graficos/graficos_passe.h"
#include "model/campos.h"
#include "model/projeto.h"
#include "support/fixture_projeto.h"

namespace {

TEST(GraficosParametros, FaixaDeNumerosInteiros) {
  // The minimum lies strictly below the smallest value (850 gives 840) unless no_ou_abaixo lets it
  // stay on a multiple (5 stays 5). The zero flag stops it at 0, where {0, 45} would otherwise
  // start at −10. The maximum moves in fives whatever the step, strictly above the largest value:
  // 950 gives 955.
  struct {
    std::vector<double> v;
    int passo;
    bool no_ou_abaixo, zero;
    double minimo, maximo;
  } casos[] = {{{952.6, 818.4}, 10, false, false, 810, 955}, {{853.7, 947.2}, 10, false, false, 850, 950},
               {{850, 950}, 10, false, false, 840, 955},     {{12.3, 27.8}, 10, false, false, 10, 30},
               {{0, 0}, 10, false, false, -10, 5},           {{23.4, 61.9}, 10, false, true, 20, 65},
               {{20, 45}, 10, false, true, 10, 50},          {{0, 45}, 10, false, true, 0, 50},
               {{0.8, 12.3}, 5, true, false, 0, 15},         {{5, 10}, 5, true, false, 5, 15},
               {{}, 10, false, false, 0, 5}};
  for (const auto& k : casos) {
    const EscalaValores e = escala_numeros_inteiros(k.v, k.passo, k.no_ou_abaixo, k.zero);
    EXPECT_EQ(e.minimo, k.minimo) << k.v.size();
    EXPECT_EQ(e.maximo, k.maximo) << k.v.size();
    EXPECT_EQ(e.divisao, 5);
  }
}

TEST(GraficosParametros, FaixaDeRazao) {
  // The maxima fit round(largest) + step + offset, cut at 5: 0.93 gives 1 + 0.2 + 0.4 = 1.6, and
  // 4.8 gives 5.6, cut to 5. The divisions are maximum / step, 1.6 / 0.2 = 8.
  struct {
    double maior, passo, deslocamento, maximo, divisoes;
  } casos[] = {{0.4, 0.2, 0.4, 0.6, 3}, {0.93, 0.2, 0.4, 1.6, 8}, {1.2, 0.2, 0.4, 1.6, 8}, {4.2, 0.2, 0.4, 4.6, 23},
               {4.8, 0.2, 0.4, 5, 25},  {1.8, 0.5, 0.5, 3, 6},    {4.6, 0.5, 0.5, 5, 10},
               // An outlier above 5 leaves the range at 0 to 5: its bar is drawn cut.
               {5.0, 0.2, 0.4, 5, 25},  {5.2, 0.5, 0.5, 5, 10},   {7.3, 0.2, 0.4, 5, 25},  {162.9, 0.5, 0.5, 5, 10}};
  for (const auto& k : casos) {
    const EscalaValores e = escala_razao({0.1, k.maior}, k.passo, k.deslocamento);
    EXPECT_EQ(e.minimo, 0);
    EXPECT_NEAR(e.maximo, k.maximo, 1e-12) << k.maior;
    // Compared exactly, so the quotient must come out as a whole number despite steps such as 0.2
    // having no exact binary form.
    EXPECT_EQ(e.divisao, k.divisoes) << k.maior;
  }
}

TEST(GraficosParametros, RaioDaBarraSobreRaioDoFundo) {
  auto p = exemplo_calculado(2);
  // The bar radius comes from the previous pass and is divided by the groove bottom radius of this
  // one. After an oval it is raio_luz, 12 / 10 = 1.2; after a horizontal diamond it is raio_fundo,
  // 8 / 10 = 0.8. A flat roll, a bottom radius of 0 and the other pairs listed give 0.
  struct {
    const char *antes, *agora;
    double raio_luz, raio_fundo_antes, raio_fundo, esperado;
  } casos[] = {{"Oval", "Mesa Lisa H", 12, 5, 10, 0},      {"Oval", "Redondo", 12, 5, 10, 1.2},
               {"Oval", "Redondo", 12, 5, 0, 0},           {"Oval Caixa HV", "Redondo", 12, 5, 10, 0},
               {"Oval de Raio Duplo", "Oval", 12, 5, 10, 0}, {"Diamante Horizontal", "Quadrado", 12, 8, 10, 0.8},
               {"Slit", "Slit", 12, 8, 10, 0}};
  for (const auto& k : casos) {
    p->dados_equip[4][col_equip::tipo_canal] = k.antes;
    p->dados_equip[5][col_equip::tipo_canal] = k.agora;
    p->resultados_passe[4][slot::raio_luz] = k.raio_luz;
    p->resultados_passe[4][slot::raio_fundo] = k.raio_fundo_antes;
    p->resultados_passe[5][slot::raio_fundo] = k.raio_fundo;
    EXPECT_DOUBLE_EQ(pega_raiobarra(*p, 5), k.esperado) << k.antes << " -> " << k.agora;
  }
}

// A pass whose bar temperature is not a number gets no value; the others stand.
TEST(GraficosParametros, TemperaturaVaziaNaoTemValor) {
  auto p = exemplo_calculado(2);
  p->dados_equip[3][col_equip::temperatura_barra] = "";
  const platform::ChartDescription t = grafico_temperatura(*p);
  EXPECT_EQ(t.title, "Temperatura (°C)");
  // The pass without a value keeps its place, so later bars stay under their own stands.
  ASSERT_EQ(t.series[0].values.size(), 10u);
  EXPECT_FALSE(t.series[0].values[1]);
  EXPECT_TRUE(t.series[0].values[0]);
  EXPECT_EQ(*t.y_axis.min, -10);
}

TEST(GraficosParametros, ProducaoComIntervaloEntreTarugos) {
  auto p = exemplo_calculado(2);
  p->dados_gerais[campo_geral::gap_entre_tarugos] = "10";
  p->resultados_passe[2][slot::producao] = 100;
  p->resultados_passe[2][slot::tempo_laminacao] = 30;
  p->resultados_passe[3][slot::producao] = 0;
  const platform::ChartDescription g = grafico_producao(*p);
  // Production is scaled by rolling time over rolling time plus gap: 100 · 30 / (30 + 10) = 75.
  EXPECT_DOUBLE_EQ(*g.series[0].values[0], 75);
  EXPECT_DOUBLE_EQ(*g.series[0].values[1], 0);
  EXPECT_EQ(*g.y_axis.min, 0);
  // A gap that is not a number counts as 0, so the full 100 comes back.
  p->dados_gerais[campo_geral::gap_entre_tarugos] = "x";
  EXPECT_DOUBLE_EQ(*grafico_producao(*p).series[0].values[0], 100);
}

TEST(GraficosParametros, RazaoDeAngulos) {
  auto p = exemplo_calculado(2);
  p->resultados_passe[2][slot::coeficiente_atrito] = 0.3;
  // The bar is the contact angle over the friction angle atan(0.3), so half that angle must give
  // 0.5.
  p->resultados_passe[2][slot::angulo_contato] = std::atan(0.3) / 2;
  // Zero friction makes the friction angle 0; the bar is then 0 instead of the result of a
  // division by zero.
  p->resultados_passe[3][slot::coeficiente_atrito] = 0;
  const platform::ChartDescription g = grafico_angulo_contato(*p);
  EXPECT_NEAR(*g.series[0].values[0], 0.5, 1e-6);
  EXPECT_EQ(*g.series[0].values[1], 0);
}

}  // namespace
