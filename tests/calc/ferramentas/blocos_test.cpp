#include "calc/ferramentas/blocos.h"

#include <gtest/gtest.h>

#include <memory>

#include "model/campos.h"
#include "model/projeto.h"
#include "support/fixture_projeto.h"

namespace {

// The example mill with one block: train 2 is C1, C2 (does not roll), C3, C4, C5, C6 at rows 7..11.
std::unique_ptr<Projeto> com_bloco(const char* primeira, int gaiolas) {
  auto p = exemplo_calculado(2);
  p->quantidade_blocos = 1;
  p->blocos_laminador[1] = RegistroBloco{"B1", static_cast<std::int16_t>(gaiolas), primeira};
  return p;
}

TEST(Blocos, PassesDoBlocoGaiolaAGaiola) {
  struct {
    const char* primeira;
    int gaiolas;
    const char* rpm;
    RecusaBloco recusa;
    std::vector<int> linhas;
  } casos[] = {
      {"C3", 3, "1200", RecusaBloco::Nenhuma, {8, 9, 10}},
      // D1 rolls three passes: the next stand's pass is found by its key, not by counting one pass a stand.
      {"D1", 2, "1200", RecusaBloco::Nenhuma, {2, 5}},
      {"C1", 3, "1200", RecusaBloco::GaiolaSemPasse, {}},  // C2 does not roll
      {"C2", 2, "1200", RecusaBloco::PrimeiraGaiola, {}},  // a stand that does not roll is no first stand
      {"c3", 2, "1200", RecusaBloco::PrimeiraGaiola, {}},  // names are compared exactly
      {"C5", 3, "1200", RecusaBloco::GaiolaSemPasse, {}},  // past the last stand
      {"C3", 2, "abc", RecusaBloco::Velocidade, {}},
      {"C3", 2, "-5", RecusaBloco::Velocidade, {}},
      {"C3", 2, "0", RecusaBloco::Velocidade, {}},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(std::string(k.primeira) + " " + k.rpm);
    auto p = com_bloco(k.primeira, k.gaiolas);
    const PlanoBloco b = plano_bloco(*p, 1, k.rpm);
    EXPECT_EQ(b.recusa, k.recusa);
    EXPECT_EQ(b.linhas, k.linhas);
  }
  auto p = com_bloco("C3", 2);
  EXPECT_EQ(plano_bloco(*p, 2, "1200").recusa, RecusaBloco::SemBloco);
  p->quantidade_blocos = 0;
  EXPECT_EQ(plano_bloco(*p, 1, "1200").recusa, RecusaBloco::SemBloco);
}

TEST(Blocos, GraficoDoMotorDoBloco) {
  auto p = exemplo_calculado(2);
  platform::ChartDescription g = grafico_motor_bloco(*p, 10, 1234.5, 56.7, 89.1);
  ASSERT_FALSE(g.insufficient_data);
  ASSERT_EQ(g.series.size(), 3u);
  EXPECT_NE(g.title.find("1234,50 kW a"), std::string::npos);
  EXPECT_NE(g.title.find("Torque Total 56,70 kNm"), std::string::npos);
  EXPECT_EQ(*g.series[2].points[0].y, 1234.5);
  for (int k = 1; k <= p->quantidade_motores; ++k) p->motores_laminador[k].rotacao_base_nominal = "0";
  EXPECT_TRUE(grafico_motor_bloco(*p, 10, 1234.5, 56.7, 89.1).insufficient_data);
}

// The block's totals are of calculated passes only: with a pass of the block not calculated (its row
// still holding figures) the chart has the motor, no operating point and no totals, and names the
// pass and its reason; with every pass calculated it sums them as the chart of given totals does.
TEST(Blocos, PasseSemResultadoNoBloco) {
  auto p = exemplo_calculado(2);
  const std::vector<int> linhas = {9, 10, 11};
  for (int l : linhas) ASSERT_TRUE(p->situacao_calculo_passe[l]) << l;
  const TotaisBloco t = totais_bloco(*p, linhas);
  EXPECT_EQ(t.sem_resultado, 0);
  EXPECT_DOUBLE_EQ(t.potencia, p->resultados_passe[9][slot::potencia_total] + p->resultados_passe[10][slot::potencia_total] +
                                   p->resultados_passe[11][slot::potencia_total]);
  const platform::ChartDescription todos = grafico_motor_bloco(*p, linhas);
  EXPECT_EQ(todos.title, grafico_motor_bloco(*p, 11, t.potencia, t.torque, t.producao).title);
  ASSERT_FALSE(todos.series[2].points.empty());

  p->situacao_calculo_passe[10] = false;
  p->motivo_nao_calculado[10] = "a barra não é reduzida";
  p->resultados_passe[10].fill(777.25);
  EXPECT_EQ(totais_bloco(*p, linhas).sem_resultado, 10);
  const platform::ChartDescription g = grafico_motor_bloco(*p, linhas);
  ASSERT_FALSE(g.insufficient_data);
  ASSERT_EQ(g.series.size(), 3u);
  EXPECT_FALSE(g.series[0].points.empty());  // the motor's envelope
  for (const auto& ponto : g.series[2].points) EXPECT_FALSE(ponto.x.has_value());
  EXPECT_EQ(g.title.find("kW a"), std::string::npos) << g.title;
  EXPECT_EQ(g.title.find("kNm"), std::string::npos) << g.title;
  EXPECT_NE(g.title.find("não calculado: a barra não é reduzida"), std::string::npos) << g.title;
}

}  // namespace
