#include "calc/alargamento.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>

#include "engine_projeto_teste.h"

namespace {

using engine_teste::monta_passe_sem_canal;
using engine_teste::novo_projeto;

// Pass 2 with the working values a groove routine would leave: common width 100, bar area 10000
// (mean entry height 100), groove area 7000 (mean exit height 70), exit height 70, entry width 100.
void prepara(Projeto& prj) {
  monta_passe_sem_canal(prj, 2);
  PasseEmCalculo& pc = prj.passe_em_calculo;
  pc.largura_comum = 100;
  pc.area_comum_barra = 10000;
  pc.area_comum_canal = 7000;
  pc.altura_saida = 70;
  pc.largura_entrada = 100;
  pc.fator_alargamento_canal = 1.0;
  pc.largura_canal_teorico = 1000;
  prj.dados_equip[2][1] = "Oval";
}

TEST(AlargamentoEkelund, LarguraResolvidaSatisfazAEquacao) {
  struct Caso {
    double b0, k, q;
  };
  // (b0, m, H + h, ld, dh) turned into K and Q as the spread step does.
  auto caso = [](double b0, double m, double soma, double ld, double dh) {
    const double k = 4 * m * soma * ld;
    return Caso{b0, k, -b0 * b0 - 8 * m * ld * dh - k * std::log(b0)};
  };
  for (const Caso& c : {caso(100, 0.155, 170, 70.9, 30), caso(150, 0.3, 250, 90, 45), caso(20, 0.05, 30, 12, 4),
                        caso(100, -0.05, 170, 70.9, 30)}) {
    double b1 = 0;
    ASSERT_TRUE(resolve_ekelund(c.b0, c.k, c.q, b1)) << c.b0;
    // b1² = b0² + 8·m·ld·dh − K·ln(b1/b0), written back through K and Q.
    EXPECT_NEAR(b1 * b1 + c.k * std::log(b1) + c.q, 0, 1e-6);
    EXPECT_GT(b1, 0);
  }
}

TEST(AlargamentoEkelund, SemSolucaoTerminaDentroDoLimite) {
  // b² − 2·ln b + 5 has its minimum (6 at b = 1) above zero: Newton's method can only wander.
  double b1 = -1;
  const auto inicio = std::chrono::steady_clock::now();
  EXPECT_FALSE(resolve_ekelund(3, -2, 5, b1));
  EXPECT_LT(std::chrono::steady_clock::now() - inicio, std::chrono::seconds(1));
  EXPECT_EQ(b1, -1);
  // The derivative 2b + K/b vanishes at the start.
  EXPECT_FALSE(resolve_ekelund(10, -200, 0, b1));
}

TEST(AlargamentoEkelund, FatorZeroDaALarguraDeEntrada) {
  auto prj = novo_projeto();
  prepara(*prj);
  prj->passe_em_calculo.fator_alargamento_canal = 0;
  calcula_alargamento(*prj, 2);
  EXPECT_EQ(prj->passe_em_calculo.largura_saida, 100);
  EXPECT_GT(prj->passe_em_calculo.fator_ekelund, 0);
}

TEST(AlargamentoEkelund, GeometriaDoContatoEAlargamento) {
  auto prj = novo_projeto();
  prepara(*prj);
  calcula_alargamento(*prj, 2);
  const PasseEmCalculo& pc = prj->passe_em_calculo;
  EXPECT_DOUBLE_EQ(pc.altura_media_entrada, 100);
  EXPECT_DOUBLE_EQ(pc.altura_media_saida, 70);
  EXPECT_DOUBLE_EQ(prj->resultados_passe[2][66], 30);
  EXPECT_DOUBLE_EQ(prj->resultados_passe[2][32], 30);  // entry height 100 at the centre
  EXPECT_DOUBLE_EQ(pc.diametro_fundo_canal, 335);
  EXPECT_DOUBLE_EQ(pc.diametro_trabalho, 335);
  EXPECT_DOUBLE_EQ(pc.diametro_pescoco, 250);
  EXPECT_NEAR(pc.comprimento_contato, std::sqrt(30 * 335 / 2.0), 1e-12);
  EXPECT_NEAR(pc.coeficiente_atrito, 0.55, 1e-12);
  EXPECT_NEAR(pc.fator_ekelund, (1.6 * 0.55 * pc.comprimento_contato - 36) / 170, 1e-12);
  EXPECT_EQ(pc.metodo_alargamento, "Ekelund");
  // The exit width solves Ekelund's equation for this pass.
  const double b1 = pc.largura_saida, m = pc.fator_ekelund, ld = pc.comprimento_contato;
  EXPECT_NEAR(b1 * b1, 100 * 100 + 8 * m * ld * 30 - 4 * m * 170 * ld * std::log(b1 / 100), 1e-5);
  EXPECT_GT(b1, 100);
  EXPECT_EQ(pc.largura_alargamento_livre, b1);
  EXPECT_EQ(pc.largura_com_friso, 0);
}

TEST(AlargamentoEkelund, SemTemperaturaNaoHaAlargamento) {
  auto prj = novo_projeto();
  prepara(*prj);
  prj->dados_equip[2][12] = "";
  prj->passe_em_calculo.largura_saida = 77;
  prj->passe_em_calculo.coeficiente_atrito = 0.3;
  calcula_alargamento(*prj, 2);
  const PasseEmCalculo& pc = prj->passe_em_calculo;
  EXPECT_DOUBLE_EQ(prj->resultados_passe[2][66], 30);
  EXPECT_DOUBLE_EQ(prj->resultados_passe[2][32], 30);
  EXPECT_DOUBLE_EQ(pc.diametro_trabalho, 335);
  EXPECT_GT(pc.comprimento_contato, 0);
  EXPECT_EQ(pc.largura_saida, 77);
  EXPECT_EQ(pc.coeficiente_atrito, 0.3);
}

TEST(AlargamentoEkelund, AlturaMediaSaidaMaiorTerminaNoComprimentoDeContato) {
  auto prj = novo_projeto();
  prepara(*prj);
  PasseEmCalculo& pc = prj->passe_em_calculo;
  pc.area_comum_canal = 12000;  // mean exit height 120 above the entry's 100
  pc.coeficiente_atrito = 0.3;
  pc.fator_ekelund = 0.2;
  pc.largura_saida = 77;
  calcula_alargamento(*prj, 2);
  EXPECT_DOUBLE_EQ(prj->resultados_passe[2][66], -20);
  EXPECT_DOUBLE_EQ(prj->resultados_passe[2][32], 30);
  EXPECT_EQ(pc.coeficiente_atrito, 0.3);
  EXPECT_EQ(pc.fator_ekelund, 0.2);
  EXPECT_EQ(pc.largura_saida, 77);
  EXPECT_FALSE(pc.alargamento_sem_solucao);
}

TEST(AlargamentoEkelund, TranspasseLimitaALarguraExcetoEmMesaLisa) {
  for (const char* tipo : {"Oval", "Mesa Lisa H", "LISO"}) {
    auto prj = novo_projeto();
    prepara(*prj);
    prj->dados_equip[2][1] = tipo;
    calcula_alargamento(*prj, 2);
    const double livre = prj->passe_em_calculo.largura_saida;
    // The same pass against a groove exactly as wide as the free spread.
    auto prj2 = novo_projeto();
    prepara(*prj2);
    prj2->dados_equip[2][1] = tipo;
    prj2->passe_em_calculo.largura_canal_teorico = livre;
    prj2->passe_em_calculo.fator_alargamento_canal = 1.0;
    calcula_alargamento(*prj2, 2);
    const PasseEmCalculo& pc = prj2->passe_em_calculo;
    EXPECT_EQ(pc.largura_alargamento_livre, livre) << tipo;
    if (std::string(tipo) == "Oval") {
      EXPECT_EQ(pc.largura_com_friso, livre);
      EXPECT_EQ(pc.largura_saida, livre);
    } else {
      EXPECT_EQ(pc.largura_com_friso, 0) << tipo;
    }
    // A narrower groove limits the width (except on flat rolls).
    auto prj3 = novo_projeto();
    prepara(*prj3);
    prj3->dados_equip[2][1] = tipo;
    prj3->passe_em_calculo.largura_canal_teorico = 101;
    calcula_alargamento(*prj3, 2);
    EXPECT_EQ(prj3->passe_em_calculo.largura_saida, std::string(tipo) == "Oval" ? 101 : livre) << tipo;
  }
}

TEST(AlargamentoEkelund, MaterialDesconhecidoDaAlargamentoNegativo) {
  auto prj = novo_projeto();
  prepara(*prj);
  prj->dados_equip[2][7] = "6";
  calcula_alargamento(*prj, 2);
  const PasseEmCalculo& pc = prj->passe_em_calculo;
  EXPECT_EQ(pc.coeficiente_atrito, 0);
  EXPECT_NEAR(pc.fator_ekelund, -1.2 * 30 / 170, 1e-12);
  EXPECT_LT(pc.largura_saida, 100);
}

TEST(AlargamentoEkelund, ValoresZeradosVemDaLinhaGuardada) {
  auto prj = novo_projeto();
  prepara(*prj);
  PasseEmCalculo& pc = prj->passe_em_calculo;
  pc.largura_comum = pc.area_comum_barra = pc.area_comum_canal = pc.altura_saida = pc.largura_entrada = 0;
  calcula_alargamento(*prj, 2);
  EXPECT_EQ(pc.largura_comum, 100);
  EXPECT_EQ(pc.area_comum_canal, 7000);
  EXPECT_EQ(pc.area_comum_barra, 10000);
  EXPECT_EQ(pc.altura_saida, 70);  // gap 5 + roll 400 − stored groove-bottom diameter 335
  EXPECT_EQ(pc.largura_entrada, 100);
}

TEST(AlargamentoEkelund, FolgaNaoNumericaParaNoPasso) {
  auto prj = novo_projeto();
  prepara(*prj);
  prj->dados_passe[2][1] = "x";
  prj->passe_em_calculo.diametro_trabalho = 11;
  calcula_alargamento(*prj, 2);
  EXPECT_DOUBLE_EQ(prj->resultados_passe[2][66], 30);  // steps before the gap is used still ran
  EXPECT_EQ(prj->passe_em_calculo.diametro_trabalho, 11);
}

TEST(AlargamentoEkelund, EquacaoSemSolucaoMarcaOPasse) {
  // Unknown roll material (no friction): m < 0 and, with the entry width at the minimum of F,
  // F stays positive: no width solves the equation.
  auto prj = novo_projeto();
  prepara(*prj);
  prj->dados_equip[2][7] = "0";
  PasseEmCalculo& pc = prj->passe_em_calculo;
  const double ld = std::sqrt(30 * 335 / 2.0);
  pc.largura_entrada = std::sqrt(2.4 * 30 * ld) + 0.5;
  pc.largura_saida = 55;
  calcula_alargamento(*prj, 2);
  EXPECT_TRUE(pc.alargamento_sem_solucao);
  EXPECT_EQ(pc.largura_saida, 55);
}

}  // namespace
