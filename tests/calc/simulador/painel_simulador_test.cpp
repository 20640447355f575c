// The simulator panel's ranges from the current stand and its motor, its values from the current
// pass, and the disabling of the rows for a stand that does not roll.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "calc/simulador/painel_simulador.h"
#include "model/projeto.h"
#include "support/fixture_projeto.h"

namespace {

TEST(PainelSimulador, FaixasPelaGaiolaEPeloMotor) {
  struct Caso {
    const char* nome;
    const char* diametro_max;
    const char* diametro_min;
    const char* motor;        // the stand's motor name
    const char* tipo_motor;   // type of motor M1
    const char* rotacao_max;  // maximum speed of motor M1
    int diametro_minimo, diametro_maximo;
    int rotacao_minimo, rotacao_maximo;
    bool rotacao_habilitada, caixa_cinza;
  };
  const Caso casos[] = {
      {"diâmetros 1000/900, CC", "1000", "900", "M1", "CC", "1200", 900, 1000, 20, 1200, true, false},
      {"sem diâmetros", "", "", "M1", "CC", "1200", 100, 1000, 20, 1200, true, false},
      {"máximo não acima do mínimo", "500", "500", "M1", "CC", "1200", 100, 1000, 20, 1200, true, false},
      {"CA sem inversor", "650", "580", "M1", "CA sem inversor", "1500", 580, 650, 20, 1500, false, true},
      {"sem motor", "650", "580", "", "CC", "1200", 580, 650, 20, 2500, true, false},
      {"motor desconhecido", "650", "580", "MX", "CC", "1200", 580, 650, 20, 2500, true, false},
      {"rotação máxima vazia", "650", "580", "M1", "CC", "", 580, 650, 20, 2500, true, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    auto prj = exemplo_calculado(3);  // stand D1 of train 1
    auto& g = prj->trens_laminador[1].gaiolas;
    g.diametro_max_cilindros[1] = c.diametro_max;
    g.diametro_min_cilindros[1] = c.diametro_min;
    g.motor_de_acionamento[1] = c.motor;
    prj->motores_laminador[1].tipo_do_motor = c.tipo_motor;
    prj->motores_laminador[1].rotacao_maxima = c.rotacao_max;
    prj->dados_equip[3][6] = "";  // no per-pass diameter to keep in view
    prj->dados_equip[3][15] = "1";
    prj->resultados_passe[3][29] = 100;  // motor speed 100
    PainelSimulador painel;
    conf_min_max_slider(*prj, painel, 1, 1);
    EXPECT_EQ(painel.diametro.deslizante.minimo, c.diametro_minimo);
    EXPECT_EQ(painel.diametro.deslizante.maximo, c.diametro_maximo);
    EXPECT_EQ(painel.rotacao.deslizante.minimo, c.rotacao_minimo);
    EXPECT_EQ(painel.rotacao.deslizante.maximo, c.rotacao_maximo);
    EXPECT_EQ(painel.rotacao.deslizante.habilitado, c.rotacao_habilitada);
    EXPECT_EQ(painel.rotacao.setas_habilitadas, c.rotacao_habilitada);
    EXPECT_EQ(painel.rotacao.caixa_habilitada, c.rotacao_habilitada);
    EXPECT_EQ(painel.rotacao.caixa_cinza, c.caixa_cinza);
    EXPECT_EQ(painel.temperatura.deslizante.minimo, 700);
    EXPECT_EQ(painel.temperatura.deslizante.maximo, 1300);
    if (c.caixa_cinza) EXPECT_EQ(painel.rotacao.caixa, c.rotacao_max);
  }
}

TEST(PainelSimulador, MaximoDaLuzPeloEspacoDoCanal) {
  auto prj = exemplo_calculado(3);
  prj->dados_passe[3][1] = "2";
  prj->dados_passe[3][2] = "5";
  prj->resultados_passe[2][16] = 40;
  prj->resultados_passe[3][17] = 30;
  PainelSimulador painel;
  conf_min_max_slider(*prj, painel, 1, 1);
  EXPECT_EQ(painel.luz.deslizante.maximo, 75);  // 15 mm
  EXPECT_EQ(painel.luz.deslizante.minimo, 1);

  // No room: the maximum stays.
  prj->resultados_passe[3][17] = 50;
  painel.luz.deslizante.define_maximo(60);
  conf_min_max_slider(*prj, painel, 1, 1);
  EXPECT_EQ(painel.luz.deslizante.maximo, 60);

  // A gap beyond the room stays in view: the range widens to it instead of moving the slider.
  prj->resultados_passe[3][17] = 30;
  prj->dados_passe[3][1] = "20";
  conf_min_max_slider(*prj, painel, 1, 1);
  escreve_valores_simulador(*prj, painel);
  EXPECT_EQ(painel.luz.deslizante.maximo, 100);
  EXPECT_EQ(painel.luz.deslizante.posicao, 100);
}

TEST(PainelSimulador, ValoresDoPasse) {
  auto prj = exemplo_calculado(2);
  PainelSimulador painel;
  conf_min_max_slider(*prj, painel, 1, 1);
  escreve_valores_simulador(*prj, painel);
  // The first rolling pass takes the project's initial temperature, and the box is grey.
  EXPECT_EQ(painel.temperatura.deslizante.posicao, 1100);
  EXPECT_EQ(painel.temperatura.caixa, "1100");
  EXPECT_TRUE(painel.temperatura.caixa_cinza);
  EXPECT_EQ(painel.luz.caixa, "20");
  EXPECT_EQ(painel.luz.deslizante.posicao, 100);
  EXPECT_EQ(painel.diametro.caixa, "650");
  EXPECT_EQ(painel.luz_sem_cedagem, "18,5");
  EXPECT_EQ(painel.fator, "1,3");
  const int rpm = inteiro(12.5 * prj->resultados_passe[2][29]);
  EXPECT_EQ(painel.rotacao.deslizante.posicao, rpm);
  EXPECT_FALSE(painel.preenchendo);

  // A later pass shows its own bar temperature; without an initial temperature the box is white.
  prj->passe_atual = 5;
  prj->dados_gerais[16].clear();
  escreve_valores_simulador(*prj, painel);
  EXPECT_EQ(painel.temperatura.caixa, prj->dados_equip[5][12]);
  EXPECT_EQ(painel.temperatura.deslizante.posicao, std::stoi(prj->dados_equip[5][12]));
  EXPECT_FALSE(painel.temperatura.caixa_cinza);
}

TEST(PainelSimulador, GaiolaQueNaoLaminaEsvaziaAsLinhas) {
  auto prj = exemplo_calculado(3);
  PainelSimulador painel;
  conf_min_max_slider(*prj, painel, 1, 1);
  escreve_valores_simulador(*prj, painel);
  desabilita_controles_simulador(painel);
  for (const LinhaSimulador* l : {&painel.luz, &painel.temperatura, &painel.rotacao, &painel.diametro}) {
    EXPECT_TRUE(l->caixa.empty());
    EXPECT_FALSE(l->caixa_habilitada);
    EXPECT_FALSE(l->deslizante.habilitado);
    EXPECT_EQ(l->deslizante.posicao, l->deslizante.minimo);
    EXPECT_TRUE(l->setas_habilitadas);
  }
  EXPECT_TRUE(painel.fator.empty());
  EXPECT_FALSE(painel.aco_habilitado);
  EXPECT_EQ(painel.luz_sem_cedagem, "-");

  habilita_controles_simulador(painel);
  EXPECT_TRUE(painel.luz.deslizante.habilitado);
  EXPECT_TRUE(painel.temperatura.caixa_habilitada);
  EXPECT_TRUE(painel.aco_habilitado);
  // The motor-speed slider waits for the ranges of the stand.
  EXPECT_FALSE(painel.rotacao.deslizante.habilitado);
}

}  // namespace

// A value outside a slider's own range widens it only while that value is shown: a normal value
// afterwards brings the own range back, so the slider does not stay pinned at one end.
TEST(PainelSimulador, FaixaAlargadaVoltaComOValor) {
  auto prj = exemplo_calculado(5);
  PainelSimulador painel;
  conf_min_max_slider(*prj, painel, 1, 2);
  escreve_valores_simulador(*prj, painel);
  const Deslizante proprio = painel.diametro.deslizante;
  const Deslizante rotacao = painel.rotacao.deslizante;

  prj->dados_equip[5][6] = "99999";
  prj->resultados_passe[5][29] = 99999;
  escreve_valores_simulador(*prj, painel);
  EXPECT_EQ(painel.diametro.deslizante.maximo, 99999);
  EXPECT_GT(painel.rotacao.deslizante.maximo, rotacao.maximo);

  prj->dados_equip[5][6] = "590";
  prj->resultados_passe[5][29] = 75;
  escreve_valores_simulador(*prj, painel);
  EXPECT_EQ(painel.diametro.deslizante.minimo, proprio.minimo);
  EXPECT_EQ(painel.diametro.deslizante.maximo, proprio.maximo);
  EXPECT_EQ(painel.diametro.deslizante.posicao, 590);
  EXPECT_EQ(painel.rotacao.deslizante.maximo, rotacao.maximo);
}

// A pass the calculation left without a roll speed keeps a motor speed in its box (the speed given
// for the pass), instead of an empty box and the slider at 0.
TEST(PainelSimulador, RotacaoSemResultadoMostraAInformada) {
  auto prj = exemplo_calculado(5);
  PainelSimulador painel;
  conf_min_max_slider(*prj, painel, 1, 2);
  prj->dados_equip[5][11] = "75";
  prj->dados_equip[5][15] = "10";
  prj->resultados_passe[5][29] = 0;
  escreve_valores_simulador(*prj, painel);
  EXPECT_EQ(painel.rotacao.caixa, "750");
  EXPECT_EQ(painel.rotacao.deslizante.posicao, 750);
  EXPECT_GE(painel.rotacao.deslizante.minimo, 20);
}

namespace {

// The panel as one pair of the two routines leaves it, for comparison.
struct Mostrado {
  std::string rotacao, luz, diametro, temperatura;
  int rpm, sl1, sl2, sdiam;
  int rpm_max;
  bool operator==(const Mostrado&) const = default;
};

Mostrado mostrado(const PainelSimulador& p) {
  return {p.rotacao.caixa,           p.luz.caixa,
          p.diametro.caixa,          p.temperatura.caixa,
          p.rotacao.deslizante.posicao, p.luz.deslizante.posicao,
          p.temperatura.deslizante.posicao, p.diametro.deslizante.posicao,
          p.rotacao.deslizante.maximo};
}

}  // namespace

// Entering the simulator sets the ranges and then writes the pass's values; a click on the stand
// writes the values and then sets the ranges. Both show the same: the pass's motor speed (even
// above what the motor is rated for) with its slider on it, and every slider on its value.
TEST(PainelSimulador, FaixasEValoresEmQualquerOrdemMostramOMesmo) {
  auto prj = exemplo_calculado(5);  // stand D2 of train 1, motor M1
  prj->motores_laminador[1].rotacao_maxima = "600";
  prj->resultados_passe[5][29] = 80;  // 80 × 9,8 = 784 rpm, above the motor's 600
  prj->dados_passe[5][1] = "90";      // a gap above the room of the groove
  prj->dados_equip[5][12] = "650";    // a temperature below the slider's 700
  prj->dados_gerais[16].clear();
  PainelSimulador entrando, clicando;
  conf_min_max_slider(*prj, entrando, 1, 2);
  escreve_valores_simulador(*prj, entrando);
  escreve_valores_simulador(*prj, clicando);
  conf_min_max_slider(*prj, clicando, 1, 2);
  EXPECT_EQ(mostrado(entrando), mostrado(clicando));
  EXPECT_EQ(clicando.rotacao.caixa, "784");
  EXPECT_EQ(clicando.rotacao.deslizante.posicao, 784);
  EXPECT_EQ(clicando.luz.deslizante.posicao, 450);
  EXPECT_EQ(clicando.temperatura.deslizante.posicao, 650);
}
