// Box groove filling (box HV, box H, Swedish oval).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "calc/calculo.h"
#include "calc/canal.h"
#include "model/banco_projeto.h"
#include "model/projeto.h"
#include "platform/vbnum.h"
#include "support/arquivo_projeto.h"
#include "support/canal_teste.h"
#include "support/fixture_projeto.h"
#include "support/laminador_teste.h"

namespace {

const double kPi = 4.0 * std::atan(1.0);

struct Barra {
  std::string tipo;
  double largura = 0;
  double altura = 0;
  double area = 0;
  double raio_luz = 0;
  double raio_fundo = 0;
  std::string flecha = "0";
  double corda_luz = 0;
};

// Columns of a box groove: gap, design gap, width, height, bottom radius, flank angle (degrees),
// fillet, spread factor.
struct Caixa {
  std::string g = "6";
  std::string gp = "6";
  std::string largura = "60";
  std::string altura = "40";
  std::string raio = "8";
  std::string angulo = "10";
  std::string fator = "";
};

// Pass 2 of type `tipo` receives `entrada` from pass 1. No temperature is set, so the spread step
// computes no spread and the exit width is the `largura_saida` given here.
std::unique_ptr<Projeto> projeto(const Barra& entrada, const std::string& tipo, const Caixa& c,
                                 double largura_saida) {
  auto prj = std::make_unique<Projeto>();
  poe_barra_anterior(*prj, 2,
                     {.tipo = entrada.tipo, .largura = entrada.largura, .altura = entrada.altura, .area = entrada.area,
                      .raio_luz = entrada.raio_luz, .raio_fundo = entrada.raio_fundo, .corda_luz = entrada.corda_luz,
                      .flecha = entrada.flecha});
  prj->dados_equip[2][1] = tipo;
  auto& col = prj->dados_passe[2];
  col[1] = c.g;
  col[2] = c.gp;
  col[3] = c.largura;
  col[4] = c.altura;
  col[5] = c.raio;
  col[6] = c.angulo;
  col[7] = "2";
  col[8] = c.fator;
  prj->passe_em_calculo.largura_saida = largura_saida;
  return prj;
}

double p20(const Projeto& prj) { return platform::to_number_pt(prj.dados_passe[2][20]); }

double segmento(double r, double h) {
  const double t = std::acos((r - h) / r);
  return r * r * t - (r - h) * std::sqrt(2 * r * h - h * h);
}

const Barra kChata{"LISH", 45, 50, 3000, 0, 0};

TEST(CanalCaixa, GeometriaDoCanal) {
  struct Caso {
    std::string g;
    double luz;
  };
  for (const Caso& c : std::vector<Caso>{{"6", 6}, {"9,5", 9.5}}) {
    SCOPED_TRACE(c.g);
    Caixa cx;
    cx.g = c.g;
    auto prj = projeto(kChata, "CAIX", cx, 50);
    calcula_canal_caixa(*prj, 2);
    const auto& pc = prj->passe_em_calculo;
    const double a = 10 * kPi / 180;
    const double ta = std::tan(a);
    // At the design gap the groove is p3 wide between the flank lines at mid-height and p4
    // high; another gap moves the rolls apart.
    EXPECT_NEAR(pc.angulo_flanco_canal, a, 1e-15);
    EXPECT_NEAR(pc.altura_saida, 40 + (c.luz - 6), 1e-12);
    EXPECT_NEAR(pc.largura_canal_teorico, 60 + (c.luz - 6) * ta, 1e-12);
    EXPECT_NEAR(pc.largura_canal, 60 - 6 * ta, 1e-12);
    // The bottom radii span r·cos(a) each, between the flat bottom and the flanks.
    EXPECT_NEAR(pc.corda_fundo - pc.largura_fundo_plano, 2 * 8 * std::cos(a), 1e-12);
    const double largura_fundo = pc.largura_canal_teorico - pc.altura_saida * ta;
    EXPECT_NEAR(pc.largura_fundo_plano, largura_fundo - 2 * 8 * std::tan(kPi / 4 - a / 2), 1e-9);
  }
}

TEST(CanalCaixa, AnguloDoFlancoPadrao) {
  struct Caso {
    std::string tipo;
    std::string angulo;
    double esperado;
  };
  const double a10 = 10 * kPi / 180;
  const std::vector<Caso> casos = {
      {"CAIX", "", std::atan(0.15)},   {"CAIH", "0", std::atan(0.15)},
      {"Caixa HV", "", std::atan(0.15)}, {"Caixa H", "x", std::atan(0.15)},
      {"SUEC", "", kPi / 4},           {"Oval Sueco", "0", kPi / 4},
      {"CAIX", "10", a10},             {"SUEC", "10", a10},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.tipo + " " + c.angulo);
    Caixa cx;
    cx.angulo = c.angulo;
    auto prj = projeto(kChata, c.tipo, cx, 50);
    calcula_canal_caixa(*prj, 2);
    EXPECT_NEAR(prj->passe_em_calculo.angulo_flanco_canal, c.esperado, 1e-15);
  }
}

TEST(CanalCaixa, RaioDoFundoZeroOuEmBranco) {
  for (const char* raio : {"", "0"}) {
    Caixa cx;
    cx.raio = raio;
    auto prj = projeto(kChata, "CAIX", cx, 50);
    calcula_canal_caixa(*prj, 2);
    const auto& pc = prj->passe_em_calculo;
    EXPECT_DOUBLE_EQ(pc.raio_fundo, 0.001);
    EXPECT_GT(pc.corda_fundo - pc.largura_fundo_plano, 0);
    EXPECT_LT(pc.corda_fundo - pc.largura_fundo_plano, 0.002);
  }
}

TEST(CanalCaixa, FimAntecipado) {
  {
    Caixa cx;
    cx.altura = "0";
    auto prj = projeto(kChata, "CAIX", cx, 50);
    prj->dados_passe[2][20] = "7";
    calcula_canal_caixa(*prj, 2);
    EXPECT_DOUBLE_EQ(prj->passe_em_calculo.largura_canal, 0);
    EXPECT_GT(prj->passe_em_calculo.angulo_flanco_canal, 0);
    EXPECT_EQ(prj->dados_passe[2][20], "7");
  }
  {
    // A groove higher than the incoming bar: geometry only.
    Barra baixa = kChata;
    baixa.altura = 39;
    auto prj = projeto(baixa, "CAIX", Caixa{}, 50);
    prj->dados_passe[2][20] = "7";
    calcula_canal_caixa(*prj, 2);
    const auto& pc = prj->passe_em_calculo;
    EXPECT_GT(pc.largura_fundo_plano, 0);
    EXPECT_DOUBLE_EQ(pc.largura_comum, 0);
    EXPECT_DOUBLE_EQ(pc.area_saida, 0);
    EXPECT_EQ(prj->dados_passe[2][20], "7");
    EXPECT_DOUBLE_EQ(prj->resultados_passe[2][3], 0);
  }
}

// ---- The incoming bar ----

TEST(CanalCaixa, RedondoCortadoPelasDuasLinhas) {
  // A round bar of diameter 2 in a groove 1 high and wider than the bar: the common width is
  // the chord at the cut, the common area the circle between the two cut lines.
  Caixa cx;
  cx.g = "0,2";
  cx.gp = "0,2";
  cx.largura = "10";
  cx.altura = "1";
  cx.raio = "0,1";
  Barra redondo{"REDO", 2, 2, kPi, 1, 1};
  auto prj = projeto(redondo, "CAIX", cx, 2.2);
  calcula_canal_caixa(*prj, 2);
  const auto& pc = prj->passe_em_calculo;
  EXPECT_NEAR(pc.largura_comum, std::sqrt(3.0), 1e-12);
  EXPECT_NEAR(pc.area_comum_barra, kPi / 3 + std::sqrt(3.0) / 2, 1e-12);
  EXPECT_NEAR(pc.area_comum_barra, 1.913, 5e-4);
  EXPECT_NEAR(pc.area_comum_canal, std::sqrt(3.0) * 1, 1e-12);
  EXPECT_DOUBLE_EQ(pc.fator_alargamento_canal, 1.0);

  // One strand of a slit bar is the same round bar, from half the slit pass's area.
  Barra fio{"SLIT", 2, 2, 2 * kPi, 7, 7};
  auto slit = projeto(fio, "CAIX", cx, 2.2);
  calcula_canal_caixa(*slit, 2);
  EXPECT_DOUBLE_EQ(slit->passe_em_calculo.area_entrada, kPi);
  EXPECT_DOUBLE_EQ(slit->passe_em_calculo.raio_barra_entrada, 1);
  EXPECT_NEAR(slit->passe_em_calculo.area_comum_barra, pc.area_comum_barra, 1e-12);
  EXPECT_LE(slit->passe_em_calculo.area_saida, kPi);
}

TEST(CanalCaixa, RedondoDaMesmaAlturaTerminaSemSecao) {
  Caixa cx;
  cx.g = "0,2";
  cx.gp = "0,2";
  cx.largura = "10";
  cx.altura = "2";
  cx.raio = "0,1";
  Barra redondo{"Redondo", 2, 2, kPi, 1, 1};
  auto prj = projeto(redondo, "CAIX", cx, 2.2);
  prj->dados_passe[2][20] = "7";
  ASSERT_NO_THROW(calcula_canal_caixa(*prj, 2));
  EXPECT_DOUBLE_EQ(prj->passe_em_calculo.area_comum_barra, 0);
  EXPECT_EQ(prj->dados_passe[2][20], "7");
}

TEST(CanalCaixa, RedondoMaisLargoQueOFundo) {
  // Wider than the flat bottom: the whole bar counts when the groove over its width holds no
  // more than the bar.
  struct Caso {
    double diametro;
    bool inteiro;
  };
  for (const Caso& c : std::vector<Caso>{{52, true}, {50, false}}) {
    SCOPED_TRACE(c.diametro);
    const double area = kPi * c.diametro * c.diametro / 4;
    Barra redondo{"REDO", c.diametro, c.diametro, area, c.diametro / 2, c.diametro / 2};
    auto prj = projeto(redondo, "CAIX", Caixa{}, 56);
    calcula_canal_caixa(*prj, 2);
    const auto& pc = prj->passe_em_calculo;
    if (c.inteiro) {
      EXPECT_DOUBLE_EQ(pc.largura_comum, c.diametro);
      EXPECT_DOUBLE_EQ(pc.area_comum_barra, area);
      EXPECT_LE(pc.area_comum_canal, area);
    } else {
      EXPECT_NEAR(pc.largura_comum, 2 * std::sqrt(25 * 25 - 20 * 20), 1e-9);
    }
  }
}

TEST(CanalCaixa, FormaDaBarraDeEntrada) {
  struct Caso {
    std::string tipo;
    double fator;
    bool largura_inteira;
  };
  const std::vector<Caso> casos = {
      {"LISH", 1.0, true},          {"Mesa Lisa H", 1.0, true},   {"Retângulo", 1.0, true},
      {"CAPE", 1.0, true},          {"SUEC", 1.0, true},          {"Caixa HV", 1.0, true},
      {"DIAM", 1.0, false},         {"Diamante Horizontal", 1.0, false},
      {"OVCA", 1.0, false},         {"Oval de Raio Duplo", 1.0, false},
      {"DOGB", 0.0, false},         {"Quadrado Auto-Centrante", 0.0, false},
      {"mesa lisa h", 0.0, false},  {"", 0.0, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.tipo);
    Barra e = kChata;
    e.tipo = c.tipo;
    auto prj = projeto(e, "CAIX", Caixa{}, 50);
    calcula_canal_caixa(*prj, 2);
    const auto& pc = prj->passe_em_calculo;
    EXPECT_DOUBLE_EQ(pc.fator_alargamento_canal, c.fator);
    EXPECT_DOUBLE_EQ(pc.largura_comum, c.largura_inteira ? 45 : 0);
    EXPECT_DOUBLE_EQ(pc.area_comum_barra, c.largura_inteira ? 3000 : 0);
  }
}

TEST(CanalCaixa, QuadradoCortadoNosCantos) {
  struct Caso {
    std::string nome;
    std::string largura_canal;
    std::string altura_canal;
    double largura_comum;
  };
  // A 50 mm square with 5 mm corners; a 42 mm groove cuts 4 mm off top and bottom, which
  // reaches into the corner arcs: the common width is the bar's width at the cut.
  const double no_corte = 2 * (20 + std::sqrt(25.0 - 1.0));
  const std::vector<Caso> casos = {
      {"só nos lados retos", "80", "40", 50},
      {"nos cantos", "80", "42", no_corte},
      {"mais larga que o canal", "45", "42", 50},
  };
  const double area = 2500 - (4 - kPi) * 25;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Caixa cx;
    cx.largura = c.largura_canal;
    cx.altura = c.altura_canal;
    Barra quadrado{"QUAD", 50, 50, area, 5, 5};
    auto prj = projeto(quadrado, "CAIH", cx, 52);
    calcula_canal_caixa(*prj, 2);
    const auto& pc = prj->passe_em_calculo;
    EXPECT_NEAR(pc.largura_comum, c.largura_comum, 1e-9);
    const double m = (50 - c.largura_comum) / 2;
    const double perda = m == 0 ? 0 : 2 * (m * 40 + segmento(5, m));
    EXPECT_NEAR(pc.area_comum_barra, area - perda, 1e-6);
  }
  // The bar's edge on the bottom radii: the corner arcs meet the groove's radii.
  Caixa cx;
  cx.altura = "42";
  Barra quadrado{"Quadrado", 50, 50, area, 5, 5};
  auto prj = projeto(quadrado, "CAIH", cx, 52);
  ASSERT_NO_THROW(calcula_canal_caixa(*prj, 2));
  EXPECT_GT(prj->passe_em_calculo.largura_comum, 40);
  EXPECT_LE(prj->passe_em_calculo.largura_comum, 50);
}

TEST(CanalCaixa, OvalPeloCodigoOuPeloNome) {
  // The display name "Oval" takes the radii the other way round and the height over which the
  // oval's sides are arcs from the bulge the oval pass left.
  Barra oval{"Oval", 30, 60, 1500, 10, 40, " 2.5", 0};
  auto pelo_nome = projeto(oval, "CAIX", Caixa{}, 38);
  calcula_canal_caixa(*pelo_nome, 2);
  EXPECT_DOUBLE_EQ(pelo_nome->passe_em_calculo.raio_barra_entrada, 40);
  EXPECT_NEAR(pelo_nome->passe_em_calculo.largura_comum, 2 * (std::sqrt(1600.0 - 400) - 25), 1e-9);

  oval.tipo = "OVAL";
  auto pelo_codigo = projeto(oval, "CAIX", Caixa{}, 38);
  calcula_canal_caixa(*pelo_codigo, 2);
  EXPECT_DOUBLE_EQ(pelo_codigo->passe_em_calculo.raio_barra_entrada, 10);
  EXPECT_NEAR(pelo_codigo->passe_em_calculo.largura_comum, 2 * std::sqrt(1600.0 - 30 * 30), 1e-9);
  EXPECT_DOUBLE_EQ(pelo_codigo->passe_em_calculo.area_comum_barra, 1500);
}

// ---- Exit section ----

TEST(CanalCaixa, FundoPlanoFlechaPelaFaixa) {
  // Incoming height 100, groove 80 high: x = 0.2, a bulge of 0.075 of the height (6 mm), unless
  // half the spread is smaller.
  struct Caso {
    double altura_canal;
    double largura_saida;
    double flecha;
  };
  const std::vector<Caso> casos = {
      {80, 116, 6},
      {80, 108, 4},
      {95, 116, 0.025 * 95},  // x = 0.05 exactly: the lowest band
      {94.99999, 116, 0.05 * 94.99999},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(testing::Message() << c.altura_canal << " " << c.largura_saida);
    Caixa cx;
    cx.largura = "150";
    cx.altura = platform::plain_number(c.altura_canal);
    Barra chata{"LISO", 100, 100, 10000, 0, 0};
    auto prj = projeto(chata, "CAIX", cx, c.largura_saida);
    calcula_canal_caixa(*prj, 2);
    const auto& pc = prj->passe_em_calculo;
    const double h = c.altura_canal;
    const double s = c.flecha;
    const double R = (h * h + 4 * s * s) / (8 * s);
    EXPECT_NEAR(p20(*prj), s, 1e-9);
    EXPECT_NEAR(pc.raio_luz, R, 1e-9);
    EXPECT_NEAR(pc.area_saida, std::min((c.largura_saida - 2 * s) * h + 2 * segmento(R, s), 10000.0), 1e-6);
    EXPECT_NEAR(pc.perimetro, 2 * (c.largura_saida - 2 * s) + 2 * R * std::asin(h / R), 1e-9);
    EXPECT_DOUBLE_EQ(prj->resultados_passe[2][3], pc.area_saida);
  }
}

TEST(CanalCaixa, FundoPlanoSemReducaoOuSemExpansaoTemLadosRetos) {
  struct Caso {
    std::string nome;
    double altura_entrada;
    double largura_saida;
  };
  for (const Caso& c : std::vector<Caso>{{"sem expansão", 100, 100}, {"altura igual à do canal", 80, 110}}) {
    SCOPED_TRACE(c.nome);
    Caixa cx;
    cx.largura = "150";
    cx.altura = "80";
    Barra chata{"LISO", 100, c.altura_entrada, 10000, 0, 0};
    auto prj = projeto(chata, "CAIX", cx, c.largura_saida);
    ASSERT_NO_THROW(calcula_canal_caixa(*prj, 2));
    const auto& pc = prj->passe_em_calculo;
    EXPECT_EQ(prj->dados_passe[2][20], "0");
    EXPECT_DOUBLE_EQ(pc.raio_luz, 0);
    EXPECT_NEAR(pc.area_saida, c.largura_saida * 80, 1e-9);
    EXPECT_NEAR(pc.perimetro, 2 * c.largura_saida + 2 * 80, 1e-9);
    EXPECT_DOUBLE_EQ(pc.largura_entrada_seguinte, 80);
    EXPECT_DOUBLE_EQ(pc.altura_entrada_seguinte, c.largura_saida);
  }
}

TEST(CanalCaixa, RaiosDoFundo) {
  {
    // Narrower than the flat bottom, the exit edge short of the middle of the radius zone: the
    // straight part of the bar is halfway between its width and the flat bottom.
    Barra estreita{"LISH", 36, 50, 3000, 0, 0};
    auto prj = projeto(estreita, "CAIX", Caixa{}, 42);
    calcula_canal_caixa(*prj, 2);
    const auto& pc = prj->passe_em_calculo;
    const double Wf = pc.largura_fundo_plano;
    const double s = (42 - (36 + Wf) / 2) / 2;
    const double R = (40 * 40 + 4 * s * s) / (8 * s);
    EXPECT_NEAR(p20(*prj), s, 1e-9);
    EXPECT_DOUBLE_EQ(pc.corda_luz, 40);
    EXPECT_NEAR(pc.area_saida, (36 + Wf) / 2 * 40 + 2 * segmento(R, s), 1e-6);
  }
  {
    // Wider than the flat bottom: the bar stands on the radii, the bulge is half the spread.
    auto prj = projeto(kChata, "CAIX", Caixa{}, 49);
    calcula_canal_caixa(*prj, 2);
    const auto& pc = prj->passe_em_calculo;
    const double Wf = pc.largura_fundo_plano;
    const double r = 8;
    const double x = (45 - Wf) / 2;
    EXPECT_NEAR(p20(*prj), 2, 1e-12);
    EXPECT_NEAR(pc.corda_luz, 40 - 2 * (r - std::sqrt(r * r - x * x)), 1e-9);
    EXPECT_LT(pc.area_saida, pc.area_comum_canal + 49 * 40);
    EXPECT_GT(pc.area_saida, 0);
  }
}

TEST(CanalCaixa, FlancosArcoTangente) {
  auto prj = projeto(kChata, "CAIX", Caixa{}, 58);
  calcula_canal_caixa(*prj, 2);
  const auto& pc = prj->passe_em_calculo;
  const double a = 10 * kPi / 180;
  const double s = (60 - 58) / 2.0 * std::cos(a);
  EXPECT_NEAR(p20(*prj), s, 1e-9);
  EXPECT_NEAR(pc.raio_luz, s / (1 - std::cos(a)), 1e-9);
  EXPECT_GT(pc.area_saida, 0);
  EXPECT_GT(pc.perimetro, 2 * 58);
}

TEST(CanalCaixa, SobreenchimentoEnchOCanalAteALarguraTeorica) {
  // Exit width = theoretical width: straight free sides, the section is the whole groove.
  Barra e = kChata;
  e.area = 4000;
  auto prj = projeto(e, "CAIX", Caixa{}, 60);
  ASSERT_NO_THROW(calcula_canal_caixa(*prj, 2));
  const auto& pc = prj->passe_em_calculo;
  const double a = 10 * kPi / 180;
  const double r = 8;
  const double h = 40;
  // The hexagon of the flank lines and the bottoms, less four fillets of radius r at the
  // corners of 90 + a degrees.
  const double fundo = 60 - h * std::tan(a);
  const double canto = r * r * (1 / std::tan(kPi / 4 + a / 2) - (kPi / 2 - a) / 2);
  const double secao = (fundo + 60) / 2 * h - 4 * canto;
  EXPECT_EQ(prj->dados_passe[2][20], "0");
  EXPECT_DOUBLE_EQ(pc.raio_luz, 0);
  EXPECT_NEAR(pc.area_saida, secao, 1e-6);
  EXPECT_TRUE(std::isfinite(pc.perimetro));

  // An older width beyond the groove (no spread computed) gives the same filled section.
  auto alem = projeto(e, "CAIX", Caixa{}, 75);
  ASSERT_NO_THROW(calcula_canal_caixa(*alem, 2));
  EXPECT_EQ(alem->dados_passe[2][20], "0");
  EXPECT_NEAR(alem->passe_em_calculo.area_saida, secao, 1e-6);
  EXPECT_NEAR(alem->passe_em_calculo.perimetro, pc.perimetro, 1e-9);
}

TEST(CanalCaixa, AreaDeSaidaNaoPassaDaAreaDeEntrada) {
  Barra e = kChata;
  e.area = 1500;
  auto prj = projeto(e, "CAIX", Caixa{}, 58);
  calcula_canal_caixa(*prj, 2);
  EXPECT_DOUBLE_EQ(prj->passe_em_calculo.area_saida, 1500);
  EXPECT_DOUBLE_EQ(prj->resultados_passe[2][3], 1500);
}

TEST(CanalCaixa, BarraEntregueGiradaOuNao) {
  struct Caso {
    std::string tipo;
    bool girada;
  };
  for (const Caso& c : std::vector<Caso>{{"CAIH", false},
                                          {"Caixa H", false},
                                          {"CAIX", true},
                                          {"Caixa HV", true},
                                          {"SUEC", true},
                                          {"Oval Sueco", true}}) {
    SCOPED_TRACE(c.tipo);
    Caixa cx;
    cx.angulo = "10";
    auto prj = projeto(kChata, c.tipo, cx, 58);
    calcula_canal_caixa(*prj, 2);
    const auto& pc = prj->passe_em_calculo;
    EXPECT_DOUBLE_EQ(pc.largura_entrada_seguinte, c.girada ? 40 : 58);
    EXPECT_DOUBLE_EQ(pc.altura_entrada_seguinte, c.girada ? 58 : 40);
  }
}

// The routine handles its own failures: it ends quietly with what it had set, before the exit
// section and the sagitta.
TEST(CanalCaixa, EntradasDegeneradas) {
  struct Caso {
    std::string nome;
    Barra entrada;
    Caixa canal;
    double largura_saida;
    bool termina;
  };
  Caixa luz_branca;
  luz_branca.g = "";
  Caixa projeto_branco;
  projeto_branco.gp = "";
  Caixa largura_texto;
  largura_texto.largura = "x";
  Caixa raio_texto;
  raio_texto.raio = "x";
  Barra oval_flecha{"Oval", 30, 60, 1500, 10, 40, "abc", 0};
  Barra sem_altura = kChata;
  sem_altura.altura = 0;
  Barra sem_largura = kChata;
  sem_largura.largura = 0;
  Barra quadrado_vivo{"QUAD", 50, 50, 2500, 0, 5};
  Caixa corte;
  corte.altura = "42";
  corte.largura = "80";
  const std::vector<Caso> casos = {
      {"luz em branco", kChata, luz_branca, 50, true},
      {"luz de projeto em branco", kChata, projeto_branco, 50, true},
      {"largura não numérica", kChata, largura_texto, 50, true},
      {"raio não numérico", kChata, raio_texto, 50, true},
      {"flecha do oval não numérica", oval_flecha, Caixa{}, 38, true},
      {"barra sem altura", sem_altura, Caixa{}, 50, true},
      {"barra sem largura", sem_largura, Caixa{}, 50, false},
      // A sharp corner loses nothing: no segment of radius 0 is computed.
      {"quadrado com um canto vivo", quadrado_vivo, corte, 52, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    auto prj = projeto(c.entrada, "CAIX", c.canal, c.largura_saida);
    prj->dados_passe[2][20] = "7";
    ASSERT_NO_THROW(calcula_canal_caixa(*prj, 2));
    if (c.termina) {
      EXPECT_EQ(prj->dados_passe[2][20], "7");
      EXPECT_DOUBLE_EQ(prj->resultados_passe[2][3], 0);
    } else {
      EXPECT_NE(prj->dados_passe[2][20], "7");
      EXPECT_TRUE(platform::parse_number_pt(prj->dados_passe[2][20]).has_value());
      EXPECT_GT(prj->passe_em_calculo.area_saida, 0);
    }
  }
}

// ---- In the whole mill ----

constexpr int kCaixaHV = 2;     // after the square billet
constexpr int kCaixaH = 3;      // after the box HV, overfilled
constexpr int kOvalSueco = 6;   // after the edging pass
constexpr int kOvalSueco2 = 10; // after a round
constexpr int kUltimo = 1 + kPassesRoladosExemplo;

// The example mill with a Swedish oval after the edging pass (in place of the diamond). The
// edging groove is made 130 high so that it bites.
void monta_laminador(Projeto& prj) {
  monta_projeto_exemplo(prj);
  prj.dados_passe[5][4] = "130";
  prj.dados_equip[kOvalSueco][1] = "Oval Sueco";
  const char* colunas[] = {"10", "10", "150", "70", "20", "30", "5", "1"};
  for (int i = 0; i < 8; ++i) prj.dados_passe[kOvalSueco][i + 1] = colunas[i];
}

std::unique_ptr<Projeto> laminador() { return novo_laminador(monta_laminador); }

double p20(const Projeto& prj, int p) { return platform::to_number_pt(prj.dados_passe[p][20]); }

TEST(CaixaNoLaminador, PassesDoExemplo) {
  auto prj = laminador();
  calcula_laminador(*prj);
  ASSERT_EQ(prj->passes_analisados, kUltimo);
  for (int p = 2; p <= kUltimo; ++p) EXPECT_TRUE(prj->situacao_calculo_passe[p]) << p;
  const auto& r = prj->resultados_passe;
  for (int p : {kCaixaHV, kCaixaH, kOvalSueco, kOvalSueco2}) {
    SCOPED_TRACE(p);
    EXPECT_GT(r[p][3], 0);
    EXPECT_LE(r[p][3], r[p - 1][3]);  // exit area within the entry area
    EXPECT_LE(r[p][10], r[p][16]);    // exit width within the groove
    EXPECT_GE(p20(*prj, p), 0);
    // Box H hands the bar on upright, the others turned.
    const bool girada = p != kCaixaH;
    EXPECT_DOUBLE_EQ(r[p][2], girada ? r[p][17] : r[p][10]);
    EXPECT_DOUBLE_EQ(r[p][50], girada ? r[p][10] : r[p][17]);
  }
  // The square billet is cut on its straight sides only, and the round before the second Swedish
  // oval fits within the groove: both enter with their whole width.
  EXPECT_DOUBLE_EQ(r[kCaixaHV][6], 150);
  EXPECT_DOUBLE_EQ(r[kCaixaHV][8], r[1][3]);
  EXPECT_DOUBLE_EQ(r[kOvalSueco2][6], r[kOvalSueco2 - 1][2]);
  // The box H is overfilled: its free sides are straight and its section fills the groove.
  EXPECT_GT(r[kCaixaH][1], r[kCaixaH][16]);
  EXPECT_DOUBLE_EQ(r[kCaixaH][10], r[kCaixaH][16]);
  EXPECT_EQ(prj->dados_passe[kCaixaH][20], "0");
  EXPECT_DOUBLE_EQ(r[kCaixaH][22], 0);
  // Elsewhere p20 is the sagitta of the free arc stored in slot 22.
  EXPECT_GT(p20(*prj, kOvalSueco), 0);
  EXPECT_GT(r[kOvalSueco][22], p20(*prj, kOvalSueco));
}

TEST(CaixaNoLaminador, FlechaSobreviveAoSalvarEReabrir) {
  const auto salvo = salva_e_reabre(monta_laminador, "caixa.tov");
  const auto& antes = salvo->antes;
  const auto& colunas_antes = salvo->colunas_antes;
  const auto& reaberto = salvo->reaberto;
  ASSERT_FALSE(reaberto->erro_abertura_projeto);
  for (int p : {kCaixaHV, kCaixaH, kOvalSueco, kOvalSueco2})
    EXPECT_EQ(reaberto->dados_passe[p][20], colunas_antes[p][20]) << p;
  calcula_laminador(*reaberto);
  for (int p = 2; p <= kUltimo; ++p) {
    EXPECT_TRUE(reaberto->situacao_calculo_passe[p]) << p;
    for (int s : {2, 3, 10, 15, 22, 50})
      EXPECT_DOUBLE_EQ(reaberto->resultados_passe[p][s], antes[p][s]) << p << " " << s;
  }
  fecha_projeto(*reaberto);
}

// Degenerate inputs in the whole mill: a box pass ends quietly where it fails and is calculated
// from what it set, or, when that leaves it no exit section, is not calculated, and with no bar
// leaving it neither are the passes after it, as a fresh open of the file gives.
TEST(CaixaNoLaminador, EntradasDegeneradas) {
  struct Caso {
    const char* nome;
    int passe, coluna;
    const char* valor;
    bool calculado;
  };
  const Caso casos[] = {
      {"raio do fundo não numérico", kCaixaHV, 5, "x", false},
      {"raio do fundo em branco", kCaixaHV, 5, "", true},
      {"ângulo não numérico", kCaixaH, 6, "abc", true},
      {"sem fator de alargamento", kCaixaH, 8, "", true},
      {"canal mais alto que a barra", kOvalSueco, 4, "90", false},
      {"raio do fundo zero", kOvalSueco2, 5, "0", true},
      {"sem ângulo do flanco", kOvalSueco2, 6, "", true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    auto prj = laminador();
    calcula_laminador(*prj);
    prj->dados_passe[c.passe][c.coluna] = c.valor;
    ASSERT_NO_THROW(calcula_laminador(*prj));
    EXPECT_EQ(prj->passes_analisados, kUltimo);
    for (int p = 2; p <= kUltimo; ++p) {
      EXPECT_EQ(prj->situacao_calculo_passe[p], p < c.passe || c.calculado) << p;
      EXPECT_TRUE(platform::parse_number_pt(prj->dados_passe[p][20])) << p;
    }
  }
}

}  // namespace

