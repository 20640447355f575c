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

namespace {

// The drop as the steps are written, one passo_radiacao after another.
double queda_pelos_passos(double t_barra, double theta, double perimetro, double massa, int n1, bool caixa,
                          double perda, int n2) {
  for (int i = 0; i < n1; ++i) theta = passo_radiacao(theta, perimetro, massa);
  if (caixa) {
    theta -= perda;
    for (int i = 0; i < n2; ++i) theta = passo_radiacao(theta, perimetro, massa);
  }
  return std::floor((t_barra - theta) + 0.5);
}

// The drop is taken from quicker steps whose rounding differs from the written ones: over bars
// from light to heavy, hot to cold, short and long times, with and without a water box, and with
// the bar temperature set so that the drop lies within a few units in the last place of a half
// degree (where only the written steps can decide), it is the drop the written steps give.
TEST(EngineTemperatura, QuedaRapidaIgualAosPassosComoEscritos) {
  struct Barra {
    double perimetro, massa;
  };
  const Barra barras[] = {{40, 0.8}, {120, 7.5}, {400, 50}, {600, 230}, {1200, 2000}};
  const double temperaturas[] = {-40, 15, 20.5, 650, 900.25, 1000, 1180, 1350};
  const int passos[] = {0, 1, 7, 64, 455, 3000};
  for (const Barra& b : barras)
    for (double theta : temperaturas)
      for (int n1 : passos)
        for (int caixa = 0; caixa < 2; ++caixa) {
          const int n2 = caixa ? n1 / 3 + 5 : 0;
          const double perda = caixa ? 37.5 : 0;
          // The temperature the written steps end at, then bar temperatures around each half degree.
          double fim = theta;
          for (int i = 0; i < n1; ++i) fim = passo_radiacao(fim, b.perimetro, b.massa);
          if (caixa) {
            fim -= perda;
            for (int i = 0; i < n2; ++i) fim = passo_radiacao(fim, b.perimetro, b.massa);
          }
          for (double meio : {fim + 2.5, fim + 0.5, std::floor(fim) + 7.5})
            for (int ulps = -4; ulps <= 4; ++ulps) {
              double t_barra = meio;
              for (int i = 0; i < std::abs(ulps); ++i) t_barra = std::nextafter(t_barra, ulps < 0 ? -1e9 : 1e9);
              const double esperada = queda_pelos_passos(t_barra, theta, b.perimetro, b.massa, n1, caixa, perda, n2);
              EXPECT_EQ(queda_por_radiacao(t_barra, theta, fator_radiacao(b.perimetro, b.massa), n1, caixa, perda, n2),
                        esperada)
                  << b.perimetro << " " << b.massa << " " << theta << " " << n1 << " " << caixa << " " << ulps;
            }
        }
}

// Without a mass nothing radiates; a temperature that runs away is a failure, as with the
// written steps.
TEST(EngineTemperatura, QuedaSemRadiacaoEFalhaNaoFinita) {
  EXPECT_EQ(queda_por_radiacao(1000, 990.2, std::nullopt, 500, false, 0, 0), 10);
  EXPECT_EQ(queda_por_radiacao(1000, 990.2, std::nullopt, 500, true, 20, 80), 30);
  EXPECT_THROW(queda_por_radiacao(1000, 1e300, 1.0, 50, false, 0, 0), ErroCalculo);
  EXPECT_THROW(queda_por_radiacao(1000, 1000, 1e30, 5, false, 0, 0), ErroCalculo);
}

}  // namespace
