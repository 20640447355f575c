/*
 * Tests the charts that set each pass against its motor or the furnace: power, torque, speed and
 * production. Every test on the mill starts from a copy of the example with loads, production and
 * rolling time zeroed, then fills in the few cells it needs, mostly for pass 2. Motor data reach a
 * pass through the stand's motor name, so changing a motor record or that name changes the next
 * chart built. Bars at position 0 belong to pass 2.
 */
#include "calc/graficos/graficos_motores.h"

#include <gtest/gtest.h>

#include "model/campos.h"
#include "model/projeto.h"
#include "support/fixture_projeto.h"

namespace {

// The example mill: train 1 (passes 2..6) on motor M1, train 2 (passes 7..11) on motor M2.
std::unique_ptr<Projeto> exemplo() {
  // Clearing these slots leaves the test's own numbers to decide the bars and the axis range.
  auto p = exemplo_calculado(2);
  for (int i = 2; i <= 11; ++i)
    for (int s : {slot::potencia_vazio, slot::potencia_laminacao, slot::potencia_total, slot::torque_vazio,
                  slot::torque_laminacao, slot::torque_total, slot::producao, slot::tempo_laminacao})
      p->resultados_passe[i][s] = 0;
  return p;
}

// Motors are numbered from 1. The reference points into the project, so writes through it show up
// in the next chart, and it must not outlive the project. An unknown name throws instead of
// returning some other motor.
RegistroMotor& motor(Projeto& p, const char* nome) {
  for (int k = 1; k <= p.quantidade_motores; ++k)
    if (p.motores_laminador[k].nome_do_motor == nome) return p.motores_laminador[k];
  throw std::runtime_error("motor");
}

TEST(GraficosMotores, PotenciaEmpilhadaAoLadoDoMotor) {
  auto p = exemplo();
  // Blank ratings on the other motors leave the 250.5 of M1 as the largest value, which sets the
  // axis.
  for (int k = 1; k <= p->quantidade_motores; ++k) p->motores_laminador[k].potencia_nominal = "";
  motor(*p, "M1").potencia_nominal = "250,5";
  p->resultados_passe[2][slot::potencia_vazio] = 10;
  p->resultados_passe[2][slot::potencia_laminacao] = 60;
  p->resultados_passe[2][slot::potencia_total] = 100;
  const platform::ChartDescription g = grafico_potencia_total(*p);
  ASSERT_EQ(g.series.size(), 4u);
  EXPECT_EQ(g.title, "Potência Total x Potência do Motor (kW)");
  EXPECT_EQ(*g.series[0].values[0], 10);  // idle
  EXPECT_EQ(*g.series[1].values[0], 30);  // friction = total - rolling - idle
  EXPECT_EQ(*g.series[2].values[0], 60);
  EXPECT_EQ(*g.series[3].values[0], 250.5);
  EXPECT_TRUE(g.series[3].secondary_axis);
  EXPECT_EQ(g.series[0].stack_group, g.series[1].stack_group);
  EXPECT_NE(g.series[0].stack_group, g.series[3].stack_group);
  // Both axes must end at the same value, or the stacked load and the motor bar could not be
  // compared by height. The end is the next multiple of 5 above 250.5.
  EXPECT_EQ(*g.y_axis.max, 255);
  EXPECT_EQ(*g.y2_axis.max, 255);
}

TEST(GraficosMotores, TorqueDoMotorNosCilindros) {
  auto p = exemplo();
  RegistroMotor& m = motor(*p, "M1");
  m.potencia_nominal = "800";
  m.rotacao_base_nominal = "400";
  p->dados_equip[2][col_equip::relacao_transmissao] = "2";
  p->dados_equip[3][col_equip::relacao_transmissao] = "";
  const platform::ChartDescription g = grafico_torque_total(*p);
  // The motor torque at the rolls is 9.55 · 800 / 400 · 2 = 38.2; the tolerance is tight enough to
  // reject the unrounded factor 9.5493, which gives 38.197.
  EXPECT_NEAR(*g.series[3].values[0], 38.2, 1e-4);
  EXPECT_EQ(*g.series[3].values[1], 0);  // no gear ratio
  m.rotacao_base_nominal = "0";
  EXPECT_EQ(*grafico_torque_total(*p).series[3].values[0], 0);  // base speed 0: no value, no division
}

TEST(GraficosMotores, SemCargasEixosDeZeroACinco) {
  auto p = exemplo();
  for (int k = 1; k <= p->quantidade_motores; ++k) p->motores_laminador[k].potencia_nominal = "";
  const platform::ChartDescription g = grafico_potencia_total(*p);
  EXPECT_EQ(*g.y_axis.min, 0);
  EXPECT_EQ(*g.y_axis.max, 5);
  platform::ChartDescription d;
  // The end lies strictly above the value, so 100 itself moves on to 105. The second call replaces
  // the range set by the first.
  escala_a_partir_de_zero(d, 100);
  EXPECT_EQ(*d.y_axis.max, 105);
  escala_a_partir_de_zero(d, 101.7);
  EXPECT_EQ(*d.y_axis.max, 105);
}

TEST(GraficosMotores, RotacaoDoMotor) {
  auto p = exemplo();
  RegistroMotor& m = motor(*p, "M1");
  m.rotacao_maxima = "1500";
  m.tipo_do_motor = "CC";
  p->dados_equip[2][col_equip::relacao_transmissao] = "3";
  p->resultados_passe[2][slot::rotacao_cilindro] = 100.04;
  platform::ChartDescription g = grafico_rotacao_motor(*p);
  // Roll speed times gear ratio, 100.04 · 3 = 300.12, shown to one decimal.
  EXPECT_DOUBLE_EQ(*g.series[0].values[0], 300.1);
  EXPECT_EQ(*g.series[1].values[0], 1500);
  // With this motor type the pass bar takes the motor's own 1500 instead of the speed computed
  // from the rolls.
  m.tipo_do_motor = "CA sem inversor";
  g = grafico_rotacao_motor(*p);
  EXPECT_EQ(*g.series[0].values[0], 1500);
  // A stand without a motor: motor bar 0, the pass still shows its computed speed.
  p->trens_laminador[1].gaiolas.motor_de_acionamento[1] = "";
  g = grafico_rotacao_motor(*p);
  EXPECT_EQ(*g.series[1].values[0], 0);
  EXPECT_DOUBLE_EQ(*g.series[0].values[0], 300.1);
}

TEST(GraficosMotores, ProducaoContraOForno) {
  auto p = exemplo();
  p->dados_gerais[campo_geral::capacidade_forno] = "57,9";
  p->dados_gerais[campo_geral::gap_entre_tarugos] = "10";
  p->resultados_passe[2][slot::producao] = 40;
  p->resultados_passe[2][slot::tempo_laminacao] = 30;
  platform::ChartDescription g = grafico_producao_forno(*p);
  EXPECT_EQ(g.title, "Produção x Capacidade do Forno (t/h)");
  // The gap between billets lowers the rate: 40 · 30 / (30 + 10) = 30.
  EXPECT_DOUBLE_EQ(*g.series[0].values[0], 30);
  EXPECT_DOUBLE_EQ(*g.series[1].values[0], 57.9);
  EXPECT_EQ(*g.y_axis.max, 60);
  p->dados_gerais[campo_geral::capacidade_forno] = "60";
  // A capacity already on a multiple of 5 still gets room above it, so 60 ends at 65.
  EXPECT_EQ(*grafico_producao_forno(*p).y_axis.max, 65);
  // An empty capacity counts as 0, and with no production either the axis falls back to 0..5.
  p->dados_gerais[campo_geral::capacidade_forno] = "";
  p->resultados_passe[2][slot::producao] = 0;
  EXPECT_EQ(*grafico_producao_forno(*p).y_axis.max, 5);
}

}  // namespace
