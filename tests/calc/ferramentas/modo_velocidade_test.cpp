/*
 * Checks the speed-change calculations: motor rpm, the stepwise speed change and its undoing, the
 * finishing pass's production and speed texts, chart scales and the alarm board. Each test builds
 * its own project, so no state passes between them. Most start from a calculated example,
 * overwrite settings or result rows and read the functions' answers straight from those figures.
 * Two tests run the calculation again themselves, because they need results that follow from a
 * changed setting.
 */
#include "calc/ferramentas/modo_velocidade.h"

#include <gtest/gtest.h>

#include <memory>

#include "calc/calculo.h"
#include "model/campos.h"
#include "model/projeto.h"
#include "support/fixture_projeto.h"

namespace {

// Returns a reference into the project, so a change to the record is seen by the next call under
// test. Records count from 1; an unknown name throws, which fails the test rather than altering
// another motor.
RegistroMotor& motor(Projeto& p, const char* nome) {
  for (int k = 1; k <= p.quantidade_motores; ++k)
    if (p.motores_laminador[k].nome_do_motor == nome) return p.motores_laminador[k];
  throw std::runtime_error("motor");
}

TEST(ModoVelocidade, RotacaoDoMotor) {
  auto p = exemplo_calculado(2);
  p->dados_equip[7][col_equip::rotacao_passe] = "100";
  p->dados_equip[7][col_equip::relacao_transmissao] = "7,5";
  motor(*p, "M2").tipo_do_motor = "CC";
  // The pass's rotation times the gear ratio, both read from text with a decimal comma: 100 × 7,5
  // = 750.
  EXPECT_DOUBLE_EQ(retorna_rpm(*p, 2, 1, 7), 750);
  motor(*p, "M2").tipo_do_motor = "CA sem inversor";
  motor(*p, "M2").rotacao_maxima = "1200";
  // For this motor type the answer is 0: neither the 750 of rotation times ratio nor the 1200 of
  // the motor's record.
  EXPECT_DOUBLE_EQ(retorna_rpm(*p, 2, 1, 7), 0);
  p->trens_laminador[2].gaiolas.motor_de_acionamento[1] = "";
  p->dados_equip[7][col_equip::relacao_transmissao] = "";
  // With no motor named and an empty ratio the answer is still 0, not an exception.
  EXPECT_DOUBLE_EQ(retorna_rpm(*p, 2, 1, 7), 0);
}

// A continuous production: the first step only switches to rpm-driven speeds; the second applies
// the speed. Cancelar puts back what the window found and recalculates once.
TEST(ModoVelocidade, PassosECancelamento) {
  auto p = exemplo_calculado(2);
  p->dados_gerais[campo_geral::producao_continua] = "100";
  // The speeds must belong to the continuous production just set, since v0 and the saved results
  // are read from them.
  calcula_laminador(*p);
  const int f = passe_acabador(*p);
  const double v0 = p->resultados_passe[f][slot::velocidade_saida];
  ASSERT_GT(v0, 0);
  const auto antes = p->resultados_passe;
  // Must be taken before the first step, which overwrites the continuous production with "0".
  const EstadoVelocidade estado = guarda_estado_velocidade(*p);

  EXPECT_EQ(passo_velocidade(*p, v0 * 1.2), PassoVelocidade::SoModo);
  EXPECT_EQ(p->dados_gerais[campo_geral::producao_continua], "0");
  EXPECT_EQ(passo_velocidade(*p, v0 * 1.2), PassoVelocidade::Recalculado);
  EXPECT_NE(p->resultados_passe[f][slot::velocidade_saida], v0);
  // No speed given means no step, even with the mode already switched.
  EXPECT_EQ(passo_velocidade(*p, std::nullopt), PassoVelocidade::Nenhum);

  restaura_estado_velocidade(*p, estado);
  EXPECT_EQ(p->dados_gerais[campo_geral::producao_continua], "100");
  // Exact equality over the whole table: undoing must bring back every figure, not just the
  // finishing speed.
  EXPECT_EQ(p->resultados_passe, antes);
}

TEST(ModoVelocidade, ProducaoComGap) {
  auto p = exemplo_calculado(2);
  const int f = passe_acabador(*p);
  p->resultados_passe[f][slot::producao] = 100;
  p->resultados_passe[f][slot::tempo_laminacao] = 8;
  p->dados_gerais[campo_geral::gap_entre_tarugos] = "2";
  // The gap lengthens the cycle: 100 × 8 / (8 + 2) = 80.
  EXPECT_EQ(valores_abertura(*p).producao_com_gap, "80,0");
  EXPECT_EQ(valores_nova_velocidade(*p).producao_com_gap, "80,0");
  p->dados_gerais[campo_geral::gap_entre_tarugos] = "0";
  // A gap of 0 tells the two functions apart: the opening values show "0,0", the new-speed values
  // the full 100 × 8 / 8 = 100.
  EXPECT_EQ(valores_abertura(*p).producao_com_gap, "0,0");
  EXPECT_EQ(valores_nova_velocidade(*p).producao_com_gap, "100,0");
  p->dados_gerais[campo_geral::gap_entre_tarugos] = "";
  // The returned gap stays blank while the call itself writes "0" into the project, so this
  // function is not a pure read.
  EXPECT_EQ(valores_nova_velocidade(*p).gap, "");
  EXPECT_EQ(p->dados_gerais[campo_geral::gap_entre_tarugos], "0");
}

// A finishing pass not calculated (its row holding figures of an earlier calculation) shows no
// production, speed or production with gap, and gives no speed factor.
TEST(ModoVelocidade, AcabadorSemResultado) {
  auto p = exemplo_calculado(2);
  const int f = passe_acabador(*p);
  p->dados_gerais[campo_geral::gap_entre_tarugos] = "2";
  p->situacao_calculo_passe[f] = false;
  p->resultados_passe[f].fill(777.25);
  for (const ValoresAcabador& v : {valores_abertura(*p), valores_nova_velocidade(*p)}) {
    EXPECT_EQ(v.producao, "");
    EXPECT_EQ(v.velocidade, "");
    EXPECT_EQ(v.producao_com_gap, "");
    // The gap is a setting, not a result, so it is still shown.
    EXPECT_EQ(v.gap, "2");
  }
  const std::string fator = p->dados_gerais[campo_geral::fator_velocidade];
  EXPECT_EQ(passo_velocidade(*p, 5.0), PassoVelocidade::Nenhum);
  EXPECT_EQ(p->dados_gerais[campo_geral::fator_velocidade], fator);
}

TEST(ModoVelocidade, EscalasDosGraficos) {
  auto p = exemplo_calculado(2);
  // Levels the ten passes, rows 2 to 11, so that rows 2 and 3 alone set the extremes.
  for (int i = 2; i <= 11; ++i) p->resultados_passe[i][slot::potencia_total] = 500;
  p->resultados_passe[2][slot::potencia_total] = 312.4;
  p->resultados_passe[3][slot::potencia_total] = 987.6;
  platform::ChartDescription g = grafico_potencia_velocidade(*p);
  // The scale moves in steps of 5: the bottom is the multiple at or below the smallest value
  // (312,4 gives 310), the top the next one strictly above the largest (987,6 gives 990, and 1500
  // gives 1505).
  EXPECT_EQ(*g.y_axis.min, 310);
  EXPECT_EQ(*g.y_axis.max, 990);
  p->resultados_passe[3][slot::potencia_total] = 1500;
  p->resultados_passe[2][slot::potencia_total] = 300;
  g = grafico_potencia_velocidade(*p);
  EXPECT_EQ(*g.y_axis.min, 300);
  EXPECT_EQ(*g.y_axis.max, 1505);
  auto vazio = std::make_unique<Projeto>();
  g = grafico_rotacao_velocidade(*vazio);
  EXPECT_EQ(*g.y_axis.min, 0);
  EXPECT_EQ(*g.y_axis.max, 25);
}

TEST(ModoVelocidade, QuadroDeAlarmes) {
  auto p = exemplo_calculado(2);
  RegistroMotor& m = motor(*p, "M2");
  m.tipo_do_motor = "CC";
  m.rotacao_maxima = "1500";
  m.fatorregulagem = "10";
  m.potencia_nominal = "800";
  // Nominal torque is 9550 × 800 / 1000 = 7640 Nm, the 7,64 kNm used below. The speed limit is the
  // maximum less the 10 % regulation: 1500 × 0,9 = 1350.
  m.rotacao_base_nominal = "1000";
  // Pass 7, first stand of train 2: 135 rpm × 10 = 1350 rpm, exactly the limit.
  p->dados_equip[7][col_equip::rotacao_passe] = "135";
  p->dados_equip[7][col_equip::relacao_transmissao] = "10";
  p->resultados_passe[7][slot::potencia_total] = 800;
  p->resultados_passe[7][slot::torque_total] = 76;  // limit 10 × 7,64 = 76,4 → "76"
  std::vector<PosicaoQuadro> q = quadro_alarmes(*p);
  ASSERT_EQ(q.size(), 10u);
  // The board starts at row 2, so index 5 is row 7.
  EXPECT_EQ(q[5].gaiola, "C1");
  EXPECT_EQ(q[5].rpm, Alarme::Dentro);
  EXPECT_EQ(q[5].kw, Alarme::Dentro);
  EXPECT_EQ(q[5].nm, Alarme::Dentro);
  p->dados_equip[7][col_equip::rotacao_passe] = "135,1";
  p->resultados_passe[7][slot::potencia_total] = 800.1;
  // Above the rounded limit of 76 though below the unrounded 76,4: the comparison uses the rounded
  // figure.
  p->resultados_passe[7][slot::torque_total] = 76.01;
  q = quadro_alarmes(*p);
  EXPECT_EQ(q[5].rpm, Alarme::Acima);
  EXPECT_EQ(q[5].kw, Alarme::Acima);
  EXPECT_EQ(q[5].nm, Alarme::Acima);
  // A stand whose motor is not found is judged against no motor.
  p->trens_laminador[2].gaiolas.motor_de_acionamento[1] = "M9";
  q = quadro_alarmes(*p);
  EXPECT_EQ(q[5].rpm, Alarme::SemValor);
  EXPECT_EQ(q[5].kw, Alarme::SemValor);
  EXPECT_EQ(q[5].nm, Alarme::SemValor);
}

// A pass the last calculation did not reach (a groove value of pass 9 that is no number stops it
// there) shows no bar in either chart and a blank board column; the passes calculated before it keep
// theirs.
TEST(ModoVelocidade, PasseNaoCalculadoNaoEDesenhado) {
  auto p = exemplo_calculado(2);
  p->dados_passe[9][3] = "x";
  calcula_laminador(*p);
  ASSERT_FALSE(p->situacao_calculo_passe[9]);
  ASSERT_TRUE(p->situacao_calculo_passe[8]);
  const platform::ChartDescription rotacao = grafico_rotacao_velocidade(*p);
  const platform::ChartDescription potencia = grafico_potencia_velocidade(*p);
  const std::vector<PosicaoQuadro> quadro = quadro_alarmes(*p);
  // Passes without a result keep their position as an empty value, so index and row stay aligned.
  ASSERT_EQ(rotacao.series.front().values.size(), 10u);
  ASSERT_EQ(quadro.size(), 10u);
  for (int i = 2; i <= 11; ++i) {
    SCOPED_TRACE(i);
    const std::size_t k = static_cast<std::size_t>(i - 2);
    // The expectation follows the calculation's own flag, so the rows after 9 are checked too
    // without assuming their state.
    const bool calculado = p->situacao_calculo_passe[i];
    EXPECT_EQ(rotacao.series.front().values[k].has_value(), calculado);
    EXPECT_EQ(potencia.series.front().values[k].has_value(), calculado);
    if (calculado) {
      EXPECT_GT(*rotacao.series.front().values[k], 0);
    } else {
      EXPECT_EQ(quadro[k].rpm, Alarme::SemValor);
      EXPECT_EQ(quadro[k].kw, Alarme::SemValor);
      EXPECT_EQ(quadro[k].nm, Alarme::SemValor);
    }
  }
}

}  // namespace
