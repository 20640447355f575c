/*
 * Checks the pass calculation: areas, speeds, angles, times and temperatures for one pass, then
 * the run over the whole mill. Tests build a small project, write inputs as text into
 * dados_gerais, dados_equip and dados_passe, call calcula_passe or calcula_laminador, and read the
 * numeric row in resultados_passe. The calculation also writes back into the input tables and
 * keeps working values in the project, so repeated calls and the order of passes affect results. A
 * pass that cannot be calculated clears its flag in situacao_calculo_passe.
 */
#include "calc/calculo.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine_projeto_teste.h"
#include "platform/vbnum.h"

namespace {

using engine_teste::monta_passe_sem_canal;
using engine_teste::monta_trem;
using engine_teste::novo_projeto;

const double kPi = 4 * std::atan(1.0);

// Unreadable text becomes -999, which no test here expects, so a bad cell fails the comparison.
double numero(const std::string& texto) { return platform::parse_number_pt(texto).value_or(-999); }

// Passes 2 and 3 of one-pass stands, neither filled by a groove routine (see monta_passe_sem_canal).
std::unique_ptr<Projeto> projeto_dois_passes() {
  // Row 1 is the initial section, so the two passes are rows 2 and 3. Tests override single cells
  // of this base, whose rows carry a roll speed of 100 and a stored exit area that the calculation
  // uses as it stands.
  auto prj = novo_projeto();
  monta_trem(*prj, 2);
  prj->primeiro_passe_laminador = 1;
  monta_passe_sem_canal(*prj, 3);
  monta_passe_sem_canal(*prj, 2);
  prj->dados_gerais[17] = "2000";
  prj->dados_gerais[5] = "1";
  return prj;
}

TEST(EngineCalculoPasse, PasseCompletoComRotacaoDada) {
  auto prj = projeto_dois_passes();
  calcula_passe(*prj, 2);
  // Stops here if the pass was not calculated, since the row would then hold old values and the
  // checks below would mean nothing.
  ASSERT_TRUE(prj->situacao_calculo_passe[2]);
  const ResultadoPasse& r = prj->resultados_passe[2];
  EXPECT_DOUBLE_EQ(r[3], 7500);                  // exit area from the stored row
  EXPECT_DOUBLE_EQ(r[19], 25);                   // 100 · (10000 − 7500) / 10000
  EXPECT_DOUBLE_EQ(r[24], 10000.0 / 7500);
  EXPECT_DOUBLE_EQ(r[13], 335);
  EXPECT_DOUBLE_EQ(r[27], 335);
  EXPECT_DOUBLE_EQ(r[26], 335);
  EXPECT_DOUBLE_EQ(r[29], 100);
  // Roll surface speed in m/s from rpm and a diameter in mm: 100 * 335 * pi / 60000 is about
  // 1.754.
  EXPECT_NEAR(r[30], 100 * 335 * kPi / 60000, 1e-12);
  // Bar length is weight over weight per metre: 7500 * 0.00748 = 56.1 kg/m, so 2000 kg gives about
  // 35.65 m.
  EXPECT_NEAR(r[23], 2000 / (7500 * 0.00748), 1e-9);  // shown pass 1
  // Bite angle from the height reduction 100 - 70 = 30 and the roll diameter 335, about 0.426 rad.
  EXPECT_NEAR(r[47], std::acos(1 - 30.0 / 335), 1e-12);
  EXPECT_NEAR(r[48], std::acos(1 - 30.0 / 335), 1e-12);  // entry height 100, exit height 70
  EXPECT_NEAR(r[43], std::log(100.0 / 70), 1e-12);
  // Strain rate is strain times roll speed over the contact length sqrt(30 * 167.5), about 70.9
  // mm. The 1000 turns m/s into mm/s, giving about 8.83 per second.
  EXPECT_NEAR(r[44], 1000 * r[43] * r[30] / std::sqrt(30 * 335 / 2.0), 1e-9);
  EXPECT_GT(r[31], r[30]);  // forward slip
  // Tonnes per hour: strands times exit speed times 56.1 kg/m, where 3.6 turns kg/s into t/h.
  EXPECT_NEAR(r[46], 1 * r[31] * 3.6 * 0.00748 * 7500, 1e-9);
  EXPECT_NEAR(r[33], r[23] / r[31], 1e-9);
  EXPECT_GT(r[34], 0);
  EXPECT_DOUBLE_EQ(r[2], 100);  // width handed on from the stored row
  EXPECT_EQ(r[64], 0);
  EXPECT_EQ(prj->dados_equip[2][11], "100");
  EXPECT_EQ(numero(prj->dados_gerais[24]), 2000);
}

// The stand's motor name is matched without regard to outer spaces or letter case, so " M1 " fits
// both records. The last one decides: 1500 / 10 = 150, which replaces the 77 typed in the row.
TEST(EngineCalculoPasse, MotorCaSemInversorImpoeARotacao) {
  auto prj = projeto_dois_passes();
  prj->quantidade_motores = 2;
  prj->motores_laminador[1] = {"M1", "CC", "", "", "", "", "900", ""};
  prj->motores_laminador[2] = {"m1", "CA sem inversor", "", "", "", "", "1500", ""};
  prj->trens_laminador[1].gaiolas.motor_de_acionamento[1] = " M1 ";
  prj->dados_equip[2][15] = "10";
  prj->dados_equip[2][11] = "77";
  EXPECT_EQ(motor_do_passe(*prj, 2), 150);  // the last motor of that name wins
  calcula_passe(*prj, 2);
  EXPECT_EQ(prj->resultados_passe[2][29], 150);
  EXPECT_EQ(prj->dados_equip[2][11], "150");

  // A zero gear ratio gives 0, meaning that no speed is imposed, instead of a division by zero.
  prj->dados_equip[2][15] = "0";
  EXPECT_EQ(motor_do_passe(*prj, 2), 0);
  prj->dados_equip[2][15] = "10";
  // The first record is still a match, but only the type of the last one counts.
  prj->motores_laminador[2].tipo_do_motor = "CA com inversor";
  EXPECT_EQ(motor_do_passe(*prj, 2), 0);
  prj->trens_laminador[1].gaiolas.motor_de_acionamento[1] = "";
  EXPECT_EQ(motor_do_passe(*prj, 2), 0);
}

// With a production given, the calculation runs backwards: the exit speed follows from the tonnage
// and the roll speed from the exit speed, so the row's own speed is replaced.
TEST(EngineCalculoPasse, RotacaoCalculadaDaProducao) {
  // 100 t/h, 1 strand, 2 kg/m: the exit speed is 100 / 7.2 m/s.
  auto prj = projeto_dois_passes();
  // The shown number is the row plus this value minus 2: row 2 is shown as pass 3 here and as pass
  // 1 in the base project.
  prj->primeiro_passe_laminador = 3;  // shown pass 3: density 0.00756
  prj->resultados_passe[2][3] = 2 / 0.00756;
  prj->dados_gerais[18] = "100";
  calcula_passe(*prj, 2);
  ASSERT_TRUE(prj->situacao_calculo_passe[2]);
  const ResultadoPasse& r = prj->resultados_passe[2];
  EXPECT_NEAR(r[31], 100 / 7.2, 1e-9);
  EXPECT_GT(r[31], r[30]);
  EXPECT_NEAR(r[29], 60000 * r[30] / (335 * kPi), 1e-9);
  EXPECT_NEAR(numero(prj->dados_equip[2][11]), r[29], 1e-9);
  EXPECT_EQ(r[46], 100);
}

// A blank strand count is stored back as "0" and the pass is refused. The flag is cleared, but the
// earlier results stay in the row, so readers must check the flag before using them.
TEST(EngineCalculoPasse, ProducaoSemVeiosNaoECalculada) {
  auto prj = projeto_dois_passes();
  prj->dados_gerais[18] = "100";
  prj->dados_equip[2][2] = "";
  prj->resultados_passe[2][40] = 123;
  prj->situacao_calculo_passe[2] = true;
  calcula_passe(*prj, 2);
  EXPECT_FALSE(prj->situacao_calculo_passe[2]);
  EXPECT_EQ(prj->resultados_passe[2][40], 123);
  EXPECT_EQ(prj->dados_equip[2][2], "0");
}

// The speed used is written back to the row and read again by the next call, so 100 becomes 110
// and then 121. A call without the mode leaves 121 as it is.
TEST(EngineCalculoPasse, ModoVelocidadeMultiplicaARotacaoDada) {
  auto prj = projeto_dois_passes();
  prj->dados_gerais[35] = "1,1";
  const OpcoesCalculo modo_velocidade{.modo_velocidade = true};
  calcula_passe(*prj, 2, modo_velocidade);
  EXPECT_NEAR(prj->resultados_passe[2][29], 110, 1e-9);
  calcula_passe(*prj, 2, modo_velocidade);  // each recalculation applies the factor again
  EXPECT_NEAR(prj->resultados_passe[2][29], 121, 1e-9);
  calcula_passe(*prj, 2);
  EXPECT_NEAR(prj->resultados_passe[2][29], 121, 1e-9);
}

// After a slit pass each strand carries half the section, so row 3 starts from 10000 / 2 = 5000.
// Both the full name and the short form must be recognised.
TEST(EngineCalculoPasse, AreaDeEntradaMetadeDepoisDeSlit) {
  for (const char* slit : {"Slit", "SLIT"}) {
    auto prj = projeto_dois_passes();
    prj->dados_equip[2][1] = slit;
    prj->resultados_passe[2][3] = 10000;
    prj->resultados_passe[2][2] = 100;
    prj->resultados_passe[2][50] = 100;
    prj->resultados_passe[3][3] = 4000;
    calcula_passe(*prj, 3);
    ASSERT_TRUE(prj->situacao_calculo_passe[3]) << slit;
    EXPECT_DOUBLE_EQ(prj->resultados_passe[3][19], 20) << slit;  // 5000 → 4000
    EXPECT_DOUBLE_EQ(prj->resultados_passe[3][24], 1.25) << slit;
  }
}

TEST(EngineCalculoPasse, ParadasAntecipadasMarcamOPasse) {
  // No production and no roll speed: the row is not stored and it stays from before.
  auto prj = projeto_dois_passes();
  prj->dados_equip[2][11] = "0";
  prj->resultados_passe[2][29] = 55;
  prj->situacao_calculo_passe[2] = true;
  calcula_passe(*prj, 2);
  EXPECT_FALSE(prj->situacao_calculo_passe[2]);
  EXPECT_EQ(prj->resultados_passe[2][29], 55);
}

TEST(EngineCalculoPasse, SemSecaoDeSaidaNaoECalculado) {
  auto prj = projeto_dois_passes();
  prj->resultados_passe[2][3] = 0;  // no exit area from the filling nor from an earlier calculation
  prj->resultados_passe[2][46] = 321;
  calcula_passe(*prj, 2);
  EXPECT_FALSE(prj->situacao_calculo_passe[2]);
  EXPECT_EQ(prj->resultados_passe[2][46], 321);
}

// Text that is not a number stops only its own pass: the flag is cleared, the old row stays, and
// the next pass is calculated from it.
TEST(EngineCalculoPasse, ErroNumPasseNaoImpedeOsSeguintes) {
  auto prj = projeto_dois_passes();
  prj->dados_equip[2][2] = "dois";
  prj->resultados_passe[2][46] = 321;
  calcula_passe(*prj, 2);
  calcula_passe(*prj, 3);
  EXPECT_FALSE(prj->situacao_calculo_passe[2]);
  EXPECT_EQ(prj->resultados_passe[2][46], 321);
  EXPECT_TRUE(prj->situacao_calculo_passe[3]);
}

TEST(EngineCalculoPasse, AlargamentoSemSolucaoNaoECalculado) {
  auto prj = projeto_dois_passes();
  prj->dados_equip[2][7] = "0";  // no friction: the Ekelund factor is negative
  const double ld = std::sqrt(30 * 335 / 2.0);
  // About 71.94 for a contact length of 70.9; together with zero friction it leaves the spread
  // equation without a solution.
  prj->resultados_passe[1][2] = std::sqrt(2.4 * 30 * ld) + 0.5;  // entry width at the minimum of F
  prj->passe_em_calculo.fator_alargamento_canal = 1;
  prj->resultados_passe[2][46] = 321;
  calcula_passe(*prj, 2);
  EXPECT_FALSE(prj->situacao_calculo_passe[2]);
  EXPECT_EQ(prj->resultados_passe[2][46], 321);
  calcula_passe(*prj, 3);  // the flag does not leak into the next pass
  EXPECT_TRUE(prj->situacao_calculo_passe[3]);
}

// The working values belong to the project and not to one call, so whatever a pass does not set is
// carried into its results: 42 reaches column 51 and 66 reaches column 50.
TEST(EngineCalculoPasse, ValoresNaoRedefinidosPassamAoPasseSeguinte) {
  auto prj = projeto_dois_passes();
  PasseEmCalculo& pc = prj->passe_em_calculo;
  pc.largura_centro = 42;  // set by no routine on this path
  pc.altura_entrada_seguinte = 66;
  pc.largura_com_friso = 5;  // reset at the start of every pass
  calcula_passe(*prj, 2);
  EXPECT_EQ(prj->resultados_passe[2][51], 42);
  EXPECT_EQ(prj->resultados_passe[2][50], 66);
  EXPECT_EQ(prj->resultados_passe[2][1], 0);
}

TEST(EngineCalculoPasse, TemperaturaInicialCopiadaParaOPrimeiroPasse) {
  auto prj = projeto_dois_passes();
  prj->dados_gerais[16] = "1150";
  prj->dados_equip[2][13] = "1";
  prj->passes_analisados = 3;
  calcula_passe(*prj, 2);
  ASSERT_TRUE(prj->situacao_calculo_passe[2]);
  EXPECT_EQ(prj->dados_equip[2][12], "1150");
  const double queda = prj->resultados_passe[2][38];
  EXPECT_GT(queda, 0);
  // The comparison is exact, so the temperature written as text must keep enough digits to give
  // back the same double.
  EXPECT_EQ(numero(prj->dados_equip[3][12]), 1150 - queda);
}

TEST(EngineCalculoPasse, UltimaLinhaDaTabelaTerminaCalculada) {
  // Row 50 has no next row to receive its temperature: the pass still ends as calculated.
  auto prj = novo_projeto();
  monta_trem(*prj, 49, "Contínuo");
  prj->primeiro_passe_laminador = 1;
  prj->dados_gerais[16] = "1100";
  prj->dados_gerais[17] = "2000";
  monta_passe_sem_canal(*prj, 50);
  prj->dados_equip[50][13] = "2";
  prj->passes_analisados = 50;
  calcula_passe(*prj, 50);
  EXPECT_TRUE(prj->situacao_calculo_passe[50]);
  EXPECT_GT(prj->resultados_passe[50][38], 0);
}

// The flags and a result of row 1 are set beforehand, so the test shows that a bad initial section
// clears them. The passes are still counted as 3.
TEST(EngineCalculoLaminador, SecaoInicialInvalidaNaoCalculaOsPasses) {
  auto prj = projeto_dois_passes();
  prj->dados_equip[1][1] = "Retângulo";
  prj->dados_passe[1][3] = "150";
  prj->dados_passe[1][4] = "40";
  prj->dados_passe[1][5] = "10";
  prj->dados_equip[2][1] = "Mesa Lisa H";
  prj->dados_equip[3][1] = "Mesa Lisa H";
  for (int p = 1; p <= 3; ++p) prj->situacao_calculo_passe[p] = true;
  prj->resultados_passe[1][23] = 8;
  calcula_laminador(*prj);
  EXPECT_EQ(prj->passes_analisados, 3);
  for (int p = 1; p <= 3; ++p) EXPECT_FALSE(prj->situacao_calculo_passe[p]) << p;
  for (double v : prj->resultados_passe[1]) EXPECT_EQ(v, 0);
}

// Puts each bad text into one column number of several tables at a time and requires finite
// results. 1e308 is itself a valid double, but doubling it already overflows.
TEST(EngineCalculoLaminador, NadaEscapaComEntradasRuins) {
  const char* ruins[] = {"", "abc", "-1", "0", "1e308", "nan", "1,5,5", "-1e308", "inf"};
  auto prj = projeto_dois_passes();
  prj->dados_equip[1][1] = "Quadrado";
  prj->dados_passe[1][3] = "100";
  prj->dados_passe[1][4] = "5";
  prj->dados_equip[2][1] = "Mesa Lisa H";
  prj->dados_equip[3][1] = "Oval";
  prj->dados_passe[3][3] = "120";
  prj->dados_passe[3][4] = "40";
  prj->dados_passe[3][6] = "1";
  prj->dados_gerais[16] = "1100";
  const auto equip = prj->dados_equip;
  const auto passe = prj->dados_passe;
  const auto gerais = prj->dados_gerais;
  for (const char* v : ruins) {
    for (int c : {1, 2, 3, 4, 6, 7, 9, 10, 11, 12, 13, 14, 15, 19}) {
      // The inputs are restored for each case because the calculation writes into them. The
      // results and working values are not, so leftovers of one case feed the next.
      prj->dados_equip = equip;
      prj->dados_passe = passe;
      prj->dados_gerais = gerais;
      prj->dados_equip[3][c] = v;
      prj->dados_passe[3][c] = v;
      prj->dados_passe[1][c] = v;
      prj->dados_gerais[c + 4] = v;
      calcula_laminador(*prj);
      // The second run takes as input what the first one wrote back.
      calcula_laminador(*prj);
      for (int p = 1; p <= 3; ++p)
        for (double x : prj->resultados_passe[p]) ASSERT_TRUE(std::isfinite(x)) << v << " coluna " << c << " passe " << p;
    }
  }
}

}  // namespace
