/*
 * Checks calcula_cargas on pass 2 alone, from working values set by hand instead of a full mill
 * calculation. Each case takes a new project, lets prepara fill the inputs, overrides what it is
 * about, and reads the results back from passe_em_calculo. Overrides must come after prepara,
 * which would otherwise overwrite them.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "calc/calculo.h"
#include "engine_projeto_teste.h"

namespace {

using engine_teste::novo_projeto;

// Pass 2: strain 0.2, strain rate 10 1/s, 1000 °C, contact length 50, neck 300, 100 rpm.
void prepara(Projeto& prj) {
  // The resistance is not set here, so a test that zeroes the strain must supply one itself.
  PasseEmCalculo& pc = prj.passe_em_calculo;
  pc.deformacao = 0.2;
  pc.velocidade_deformacao = 10;
  pc.temperatura_passe = 1000;
  pc.comprimento_contato = 50;
  pc.diametro_pescoco = 300;
  pc.rotacao_cilindro = 100;
  // A steel factor of 1 leaves the force unscaled.
  prj.dados_gerais[5] = "1";
  auto& e = prj.dados_equip[2];
  e[9] = "1";
  e[10] = "4";
  // With this cell at 0, the torque test expects the factor 0.455 on the contact length.
  e[14] = "0";
}

TEST(EngineCargas, ResistenciaADeformacaoDoExemplo) {
  auto prj = novo_projeto();
  prepara(*prj);
  calcula_cargas(*prj, 2, 1000, 1, 1.1);
  EXPECT_NEAR(prj->passe_em_calculo.resistencia_deformacao, 10.007, 1e-3);
}

TEST(EngineCargas, ForcaTorquesEPotencias) {
  auto prj = novo_projeto();
  prepara(*prj);
  prj->passe_em_calculo.deformacao = 0;  // keep a given resistance of 10 kgf/mm²
  prj->passe_em_calculo.resistencia_deformacao = 10;
  calcula_cargas(*prj, 2, 1000, 1, 1.1);
  const PasseEmCalculo& pc = prj->passe_em_calculo;
  // Area 1000 over 1000 gives 1 and the steel factor is 1, so 9.80665 · 10 · 1.1 ≈ 107.87 kN; the
  // rolling torque is then about 4.91 and the friction torque about 0.65.
  const double forca = 9.80665 * 10 * 1.1;  // kN: g · s_f · R · (1 + m) · Ac / 1000
  EXPECT_NEAR(pc.forca_laminacao, forca, 1e-9);
  EXPECT_NEAR(pc.torque_laminacao, 2 * forca * 0.455 * 50 / 1000, 1e-9);
  EXPECT_NEAR(pc.torque_atrito, forca * 300 * 0.02 / 1000, 1e-9);  // fibre bearings
  EXPECT_NEAR(pc.torque_vazio, 4, 1e-12);
  EXPECT_NEAR(pc.torque_total, 4 + pc.torque_atrito + pc.torque_laminacao, 1e-12);
  EXPECT_NEAR(pc.potencia_laminacao, 100 * pc.torque_laminacao / 9.5516771, 1e-9);
  EXPECT_NEAR(pc.potencia_carga, (pc.potencia_atrito + pc.potencia_laminacao) / 0.945, 1e-9);
  EXPECT_NEAR(pc.potencia_vazio, 100 * 4 / (0.945 * 9.5516771), 1e-9);
  EXPECT_NEAR(pc.potencia_total, 100 * pc.torque_total / (0.945 * 9.5516771), 1e-9);
}

TEST(EngineCargas, CoeficienteDoMancal) {
  struct Caso {
    const char* codigo;
    double mu;
  };
  // Code "4" and an empty code both mean no bearing friction. The strain stays at 0.2, so the
  // expected torque uses the calculated force.
  for (const Caso& c : {Caso{"1", 0.02}, Caso{"2", 0.005}, Caso{"3", 0.005}, Caso{"4", 0}, Caso{"", 0}}) {
    auto prj = novo_projeto();
    prepara(*prj);
    prj->dados_equip[2][9] = c.codigo;
    calcula_cargas(*prj, 2, 1000, 1, 1.1);
    const PasseEmCalculo& pc = prj->passe_em_calculo;
    EXPECT_NEAR(pc.torque_atrito, pc.forca_laminacao * 300 * c.mu / 1000, 1e-12) << c.codigo;
    if (c.mu == 0) {
      EXPECT_EQ(pc.potencia_atrito, 0) << c.codigo;
    }
  }
}

TEST(EngineCargas, TorqueEmVazioVazioContaZero) {
  auto prj = novo_projeto();
  prepara(*prj);
  // A blank idle torque reads as zero and does not throw, unlike a torque factor that is no
  // number.
  prj->dados_equip[2][10] = "  ";
  calcula_cargas(*prj, 2, 1000, 1, 1.1);
  EXPECT_EQ(prj->passe_em_calculo.torque_vazio, 0);
  EXPECT_EQ(prj->passe_em_calculo.potencia_vazio, 0);
}

TEST(EngineCargas, SemVeiosSoFicaOVazio) {
  auto prj = novo_projeto();
  prepara(*prj);
  calcula_cargas(*prj, 2, 1000, 0, 1.1);
  const PasseEmCalculo& pc = prj->passe_em_calculo;
  EXPECT_EQ(pc.forca_laminacao, 0);
  EXPECT_EQ(pc.torque_laminacao, 0);
  EXPECT_EQ(pc.potencia_total, pc.potencia_vazio);
  // Without this, the equality above would also hold if both powers were zero.
  EXPECT_GT(pc.potencia_vazio, 0);
}

TEST(EngineCargas, SemDeformacaoGuardaAResistenciaAnterior) {
  // Zero and negative strain both skip the resistance formula, so the preset 7.5 must survive and
  // feed the force.
  for (double eps : {0.0, -0.1}) {
    auto prj = novo_projeto();
    prepara(*prj);
    prj->passe_em_calculo.deformacao = eps;
    prj->passe_em_calculo.resistencia_deformacao = 7.5;
    calcula_cargas(*prj, 2, 1000, 1, 1);
    EXPECT_EQ(prj->passe_em_calculo.resistencia_deformacao, 7.5);
    EXPECT_NEAR(prj->passe_em_calculo.forca_laminacao, 9.80665 * 7.5, 1e-9);
  }
}

TEST(EngineCargas, FatorDeAcoNaoNumericoUsaONumeroInicial) {
  auto prj = novo_projeto();
  prepara(*prj);
  prj->passe_em_calculo.deformacao = 0;
  prj->passe_em_calculo.resistencia_deformacao = 10;
  // Reading stops after "1,2", with the comma as decimal sign, so the force grows by 1.2 to about
  // 117.68 kN.
  prj->dados_gerais[5] = "1,2 (aço duro)";
  calcula_cargas(*prj, 2, 1000, 1, 1);
  EXPECT_NEAR(prj->passe_em_calculo.forca_laminacao, 9.80665 * 10 * 1.2, 1e-9);
}

TEST(EngineCargas, FatorDeTorqueNaoNumericoFalha) {
  auto prj = novo_projeto();
  prepara(*prj);
  prj->dados_equip[2][14] = "abc";
  EXPECT_THROW(calcula_cargas(*prj, 2, 1000, 1, 1.1), ErroCalculo);
}

}  // namespace
