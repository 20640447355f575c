#include <gtest/gtest.h>

#include <cmath>

#include "calc/calculo.h"
#include "engine_projeto_teste.h"
#include "platform/vbnum.h"

namespace {

using engine_teste::monta_trem;
using engine_teste::novo_projeto;

constexpr double kPeso = 1000;
constexpr double kMassaMetro = 50;
constexpr double kPerimetro = 400;

// Pass 2 of a mill of three one-pass stands; the model is on (start temperature 1100), the bar is
// at 1000 °C and leaves at 1 m/s. No contact time, so only radiation and the water box act.
void prepara(Projeto& prj, const std::string& tipo_trem = "Aberto Duo") {
  monta_trem(prj, 3, tipo_trem);
  prj.passes_analisados = 4;
  PasseEmCalculo& pc = prj.passe_em_calculo;
  pc.temperatura_passe = 1000;
  pc.temperatura_inicial = 1100;
  pc.tempo_laminacao = 0;
  pc.velocidade_saida = 1;
  pc.perimetro = kPerimetro;
  pc.potencia_laminacao = 0;
  prj.dados_equip[2][12] = "1000";
}

double irradiado(double theta, int passos) {
  for (int i = 0; i < passos; ++i) theta = passo_radiacao(theta, kPerimetro, kMassaMetro);
  return theta;
}

double queda(double theta_final) { return std::floor(1000 - theta_final + 0.5); }

TEST(EngineTemperatura, PassoDeRadiacaoDoExemplo) {
  EXPECT_NEAR(1000 - passo_radiacao(1000, 400, 78.5), 0.0893, 1e-4);
  EXPECT_EQ(passo_radiacao(1000, 400, 0), 1000);  // no mass: no step
}

TEST(EngineTemperatura, ContagemDePassosArredondaMetadesParaOPar) {
  struct Caso {
    double segundos;
    int passos;
  };
  for (const Caso& c : {Caso{2.25, 22}, Caso{2.75, 28}, Caso{2.35, 24}, Caso{0, 0}, Caso{-1, -10},
                        Caso{3276.7, 32767}}) {
    EXPECT_EQ(passos_radiacao(c.segundos), c.passos) << c.segundos;
  }
  EXPECT_THROW(passos_radiacao(3276.8), ErroCalculo);
}

TEST(EngineTemperatura, TempoDaColunaNoTremAberto) {
  for (const char* tempo : {"2,25", "2,75"}) {
    auto prj = novo_projeto();
    prepara(*prj);
    prj->trens_laminador[1].gaiolas.numero_passes[1] = "2";  // not a one-pass stand: the time counts
    prj->dados_equip[2][13] = tempo;
    calcula_temperatura(*prj, 2, kPeso, 1, kMassaMetro, 0);
    const int passos = std::string(tempo) == "2,25" ? 22 : 28;
    const double q = queda(irradiado(1000, passos));
    EXPECT_EQ(prj->passe_em_calculo.queda_temperatura, q) << tempo;
    EXPECT_EQ(platform::parse_number_pt(prj->dados_equip[3][12]), 1000 - q) << tempo;
  }
}

TEST(EngineTemperatura, GaiolaDeUmPassoUsaSuaDistancia) {
  for (const char* trem : {"Contínuo", "Aberto Duo"}) {
    auto prj = novo_projeto();
    prepara(*prj, trem);
    prj->trens_laminador[1].gaiolas.distancia_gaiola_seguinte[1] = "4,5";
    prj->passe_em_calculo.velocidade_saida = 2;
    calcula_temperatura(*prj, 2, kPeso, 1, kMassaMetro, 0);
    EXPECT_EQ(prj->passe_em_calculo.queda_temperatura, queda(irradiado(1000, 22))) << trem;  // 2,25 s
  }
}

TEST(EngineTemperatura, GaiolasParadasEntreOsPassesSomamSuasDistancias) {
  // Continuous train G1, G2, G3; G2 does not roll: its pass (key 102) is parked, and the next
  // rolled pass after G1's is G3's (key 103) in row 3.
  for (const char* distancia_g2 : {"4", ""}) {
    auto prj = novo_projeto();
    prepara(*prj, "Contínuo");
    auto& g = prj->trens_laminador[1].gaiolas;
    g.laminagaiola[2] = "Não";
    g.distancia_gaiola_seguinte[1] = "3";
    g.distancia_gaiola_seguinte[2] = distancia_g2;
    g.distancia_gaiola_seguinte[3] = "5";
    prj->dados_equip1[3] = prj->dados_equip[3];
    prj->dados_equip1[3][19] = "6";
    prj->dados_equip[3] = prj->dados_equip[4];
    calcula_temperatura(*prj, 2, kPeso, 1, kMassaMetro, 0);
    const int passos = std::string(distancia_g2) == "4" ? 70 : 90;  // 3 + 4, or 3 + column 19 of G2
    EXPECT_EQ(prj->passe_em_calculo.queda_temperatura, queda(irradiado(1000, passos))) << distancia_g2;
  }
}

TEST(EngineTemperatura, QuedaArredondadaMetadesParaCima) {
  // The water box alone takes `perda` degrees: no distance before it, none after it.
  struct Caso {
    const char* perda;
    double queda;
  };
  for (const Caso& c : {Caso{"12,5", 13}, Caso{"-0,5", 0}, Caso{"7,4", 7}}) {
    auto prj = novo_projeto();
    prepara(*prj);
    auto& g = prj->trens_laminador[1].gaiolas;
    g.numero_passes[1] = "2";
    g.caixadagua[1] = "Sim";
    g.distanciaateagua[1] = "0";
    g.comprimentocaixa[1] = "2";  // the time came from column 13: the distance after the box is negative
    g.perdacaixa[1] = c.perda;
    prj->dados_equip[2][13] = "5";
    calcula_temperatura(*prj, 2, kPeso, 1, kMassaMetro, 0);
    EXPECT_EQ(prj->passe_em_calculo.queda_temperatura, c.queda) << c.perda;
    EXPECT_EQ(platform::parse_number_pt(prj->dados_equip[3][12]), 1000 - c.queda) << c.perda;
  }
}

TEST(EngineTemperatura, CaixaDaguaNaoEIgnorada) {
  auto prj = novo_projeto();
  prepara(*prj);
  auto& g = prj->trens_laminador[1].gaiolas;
  g.numero_passes[1] = "2";
  g.caixadagua[1] = " Não ";
  g.perdacaixa[1] = "50";
  prj->dados_equip[2][13] = "1";
  calcula_temperatura(*prj, 2, kPeso, 1, kMassaMetro, 0);
  EXPECT_EQ(prj->passe_em_calculo.queda_temperatura, queda(irradiado(1000, 10)));
}

TEST(EngineTemperatura, ContatoECalorDeDeformacao) {
  auto prj = novo_projeto();
  prepara(*prj);
  prj->trens_laminador[1].gaiolas.numero_passes[1] = "2";
  prj->dados_equip[2][13] = "0";
  prj->dados_equip[2][19] = "0";  // no time to the next pass: no radiation
  PasseEmCalculo& pc = prj->passe_em_calculo;
  pc.tempo_laminacao = 10;
  pc.potencia_laminacao = 500;
  calcula_temperatura(*prj, 2, 1000, 2, kMassaMetro, 20000);
  // Contact: 950 · 10 · 20000 / (1000 · 29880) = 6.359 °C; deformation: 0.72 · 250 · 10 / 1000 = 1.8 °C.
  EXPECT_EQ(pc.queda_temperatura, std::floor(950.0 * 10 * 20000 / (1000 * 29880) - 1.8 + 0.5));
  EXPECT_EQ(pc.queda_temperatura, 5);
}

TEST(EngineTemperatura, SemModeloADiferencaDasTemperaturas) {
  auto prj = novo_projeto();
  prepara(*prj);
  prj->passe_em_calculo.temperatura_inicial = 0;
  prj->dados_equip[3][12] = "987,5";
  calcula_temperatura(*prj, 2, kPeso, 1, kMassaMetro, 0);
  EXPECT_EQ(prj->passe_em_calculo.queda_temperatura, 12.5);

  // The last pass analysed gets no drop; the row after it receives its own temperature.
  prj->dados_equip[4][12] = "950";
  prj->dados_equip[5][12] = "900";
  prj->passe_em_calculo.temperatura_passe = 950;
  calcula_temperatura(*prj, 4, kPeso, 1, kMassaMetro, 0);
  EXPECT_EQ(prj->passe_em_calculo.queda_temperatura, 0);
  EXPECT_EQ(prj->dados_equip[5][12], "950");
}

TEST(EngineTemperatura, UltimaLinhaDaTabelaNaoTemPassoSeguinte) {
  auto prj = novo_projeto();
  prepara(*prj);
  prj->passes_analisados = 50;
  prj->dados_equip[50] = prj->dados_equip[2];
  prj->dados_equip[50][13] = "1";
  EXPECT_NO_THROW(calcula_temperatura(*prj, 50, kPeso, 1, kMassaMetro, 0));
  EXPECT_GT(prj->passe_em_calculo.queda_temperatura, 0);
}

TEST(EngineTemperatura, DivisoesPorZeroFalham) {
  {
    auto prj = novo_projeto();
    prepara(*prj);
    EXPECT_THROW(calcula_temperatura(*prj, 2, 0, 1, kMassaMetro, 100), ErroCalculo);  // no weight
  }
  {
    auto prj = novo_projeto();
    prepara(*prj);
    EXPECT_THROW(calcula_temperatura(*prj, 2, kPeso, 0, kMassaMetro, 100), ErroCalculo);  // no strands
  }
  {
    auto prj = novo_projeto();
    prepara(*prj);
    prj->trens_laminador[1].gaiolas.distancia_gaiola_seguinte[1] = "3";
    prj->passe_em_calculo.velocidade_saida = 0;
    EXPECT_THROW(calcula_temperatura(*prj, 2, kPeso, 1, kMassaMetro, 100), ErroCalculo);  // open train, v = 0
  }
}

}  // namespace
