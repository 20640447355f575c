/*
 * Checks the tension between consecutive passes, the symmetric chart scale, the row of limits and
 * the finished chart. The first tests write productions and calculated flags straight into a
 * Projeto and ask retorna_tensao about pass 5, while the scale is tested on bare vectors. The last
 * test overwrites three productions of the example mill and reads the same rules back through
 * grafico_tensoes, where position i holds pass i + 2.
 */
#include "calc/ferramentas/tensoes.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "model/campos.h"
#include "model/projeto.h"
#include "support/fixture_projeto.h"

namespace {

TEST(Tensoes, TensaoEntrePassesSeguidos) {
  auto p = std::make_unique<Projeto>();
  // The expected figure is the production change in per cent of the earlier pass, to two decimals:
  // 300 to 301 gives 0.33. An earlier production of zero or below gives 0 instead of a division,
  // and stand 1 of train 1 gives 0 even for 100 to 150.
  struct {
    double q1, q2;
    int trem, gaiola;
    double esperada;
  } casos[] = {{100, 102, 1, 2, 2.0},   {100, 98.5, 1, 2, -1.5}, {100, 100, 2, 1, 0},
               {100, 0, 1, 2, -100},    {0, 50, 1, 2, 0},        {100, 150, 1, 1, 0},
               {-5, 50, 2, 3, 0},       {300, 301, 1, 2, 0.33}};
  // Without both flags the cases past the first stand would return no value.
  p->situacao_calculo_passe[4] = p->situacao_calculo_passe[5] = true;
  for (const auto& k : casos) {
    p->resultados_passe[4][slot::producao] = k.q1;
    p->resultados_passe[5][slot::producao] = k.q2;
    // The fallback -999 keeps an empty result apart from a genuine 0, which several cases expect.
    EXPECT_DOUBLE_EQ(retorna_tensao(*p, k.trem, k.gaiola, 5).value_or(-999), k.esperada) << k.q1 << " -> " << k.q2;
  }
}

// A pass not calculated has no tension, nor has the pass after it (past the first stand): their
// productions are no figures, whatever the result rows still hold.
TEST(Tensoes, PasseSemResultadoNaoTemTensao) {
  auto p = std::make_unique<Projeto>();
  p->resultados_passe[4][slot::producao] = 100;
  p->resultados_passe[5][slot::producao] = 102;
  // Stand 1 of train 1 does not depend on pass 4, so it has a value without it, but it still needs
  // pass 5 itself.
  struct {
    bool calculado4, calculado5;
    int trem, gaiola;
    bool tem;
  } casos[] = {{true, true, 1, 2, true}, {false, true, 1, 2, false}, {true, false, 1, 2, false},
               {false, true, 1, 1, true}, {true, false, 1, 1, false}};
  for (const auto& k : casos) {
    p->situacao_calculo_passe[4] = k.calculado4;
    p->situacao_calculo_passe[5] = k.calculado5;
    EXPECT_EQ(retorna_tensao(*p, k.trem, k.gaiola, 5).has_value(), k.tem) << k.calculado4 << k.calculado5 << k.gaiola;
  }
}

TEST(Tensoes, EscalaSimetrica) {
  // The bound is the next multiple of 3 strictly above the largest magnitude: 7.4 gives 9 and 3
  // gives 6. Empty entries are skipped, and no values at all give 3. The division figure equals
  // the bound up to 42 here, but is 10 for 153.
  struct {
    std::vector<std::optional<double>> t;
    double limite, divisao;
  } casos[] = {{{-1, 2}, 3, 3},   {{-7.4, 0.5}, 9, 9}, {{150, 0}, 153, 10},         {{0, 0}, 3, 3},
               {{}, 3, 3},        {{3}, 6, 6},         {{std::nullopt, -40.0}, 42, 42}, {{std::nullopt}, 3, 3}};
  for (const auto& k : casos) {
    const double b = limite_escala_tensoes(k.t);
    EXPECT_EQ(b, k.limite);
    EXPECT_EQ(divisao_escala_tensoes(b), k.divisao);
  }
}

// Limits 0,5 and 0,5 on a scale of −3..3: the row "Lim" stacks 0,5, 2,5, −0,5 and −2,5; a project
// without rolled passes still gets the −3..3 scale.
TEST(Tensoes, LinhaDosLimitesSemPasses) {
  auto p = std::make_unique<Projeto>();
  p->dados_gerais[campo_geral::tensao_maxima_passes] = "0,5";
  p->dados_gerais[campo_geral::laco_maximo_passes] = "0,5";
  const TensoesPasses t = calcula_tensoes(*p);
  EXPECT_TRUE(t.tensoes.empty());
  EXPECT_EQ(t.limite, 3);
  EXPECT_EQ(t.linha_limite, (std::array<double, 4>{0.5, 2.5, -0.5, -2.5}));
}

}  // namespace

namespace {
TEST(Tensoes, GraficoNoExemplo) {
  auto p = exemplo_calculado(2);
  p->dados_gerais[campo_geral::tensao_maxima_passes] = "1";
  p->dados_gerais[campo_geral::laco_maximo_passes] = "2";
  // Pass 8 gets (102 − 100) / 100 = 2 %, and pass 9 gets (98.5 − 102) / 102 = −3.43 %.
  p->resultados_passe[7][slot::producao] = 100;
  p->resultados_passe[8][slot::producao] = 102;
  p->resultados_passe[9][slot::producao] = 98.5;
  const platform::ChartDescription g = grafico_tensoes(*p);
  // Ten rolled passes plus the limit row; the check is fatal because fixed positions are read
  // next.
  ASSERT_EQ(g.categories.size(), 11u);
  EXPECT_EQ(g.categories.back(), "Lim");
  EXPECT_EQ(g.categories[6], "C3");
  EXPECT_DOUBLE_EQ(*g.series[0].values[6], 2.0);  // pass 8: tension, red
  EXPECT_DOUBLE_EQ(*g.series[2].values[6], 0);
  EXPECT_NEAR(*g.series[2].values[7], -3.43, 1e-9);  // pass 9: loop, blue
  EXPECT_DOUBLE_EQ(*g.series[0].values[10], 1);     // the band: tension limit, B − limit, −loop, −(B − loop)
  EXPECT_DOUBLE_EQ(*g.series[2].values[10], -2);
  EXPECT_DOUBLE_EQ(*g.y_axis.max, -*g.y_axis.min);
}
}  // namespace
