// Square and self-centring square groove filling.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <optional>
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
const double kR2 = std::sqrt(2.0);

// The bar leaving the pass before, as its result row and groove columns hold it.
struct Barra {
  std::string tipo;
  double largura = 0;
  double altura = 0;
  double area = 0;
  double raio_luz = 0;
  double raio_fundo = 0;
  std::string flecha = "0";
  std::string p3 = "0";
  std::string p4 = "0";
};

// A project whose pass p receives `entrada` from pass p-1 and has the groove `tipo` with the
// given columns. No temperature is set, so the spread step computes no spread and the exit width
// is the `largura_saida` given here.
std::unique_ptr<Projeto> projeto(const Barra& entrada, const std::string& tipo,
                                 const std::map<int, std::string>& colunas, double largura_saida, int p = 2) {
  auto prj = std::make_unique<Projeto>();
  poe_barra_anterior(*prj, p,
                     {.tipo = entrada.tipo, .largura = entrada.largura, .altura = entrada.altura, .area = entrada.area,
                      .raio_luz = entrada.raio_luz, .raio_fundo = entrada.raio_fundo, .flecha = entrada.flecha});
  prj->dados_passe[p - 1][3] = entrada.p3;
  prj->dados_passe[p - 1][4] = entrada.p4;
  prj->dados_equip[p][1] = tipo;
  for (const auto& [c, v] : colunas) prj->dados_passe[p][c] = v;
  prj->passe_em_calculo.largura_saida = largura_saida;
  return prj;
}

double p20(const Projeto& prj, int p = 2) { return platform::to_number_pt(prj.dados_passe[p][20]); }

// Circular segment of radius r and sagitta h.
double segmento(double r, double h) {
  const double t = std::acos((r - h) / r);
  return r * r * t - (r - h) * std::sqrt(2 * r * h - h * h);
}

// ---- Square groove ----

// Columns of a square groove: gap, design gap, side, bottom radius, spread factor.
std::map<int, std::string> quadrado(const std::string& g, const std::string& gd, const std::string& lado,
                                    const std::string& r, const std::string& k = "") {
  return {{1, g}, {2, gd}, {3, lado}, {4, r}, {6, k}};
}

const Barra kOvalSueco{"SUEC", 30, 60, 2500, 10, 20, "2,5"};

TEST(CanalQuadrado, GeometriaDoCanalPelaLuzDeProjeto) {
  struct Caso {
    double lado, r, gd, g;
  };
  for (const Caso& c : std::vector<Caso>{{40, 6, 4, 4}, {40, 6, 4, 7}, {25, 3, 2, 1.5}, {60, 0, 5, 5}}) {
    SCOPED_TRACE(testing::Message() << "lado " << c.lado << " luz " << c.g);
    // At the design gap the groove is the rounded square of the given side; a wider gap adds
    // its excess to the height and moves the flanks apart.
    const double lado = c.lado + (c.g - c.gd) / kR2;
    auto prj = projeto(kOvalSueco, "QUAD",
                       quadrado(platform::plain_number(c.g), platform::plain_number(c.gd),
                                platform::plain_number(c.lado), platform::plain_number(c.r)),
                       lado * kR2 - 1);
    calcula_canal_quadrado(*prj, 2);
    const auto& pc = prj->passe_em_calculo;
    EXPECT_NEAR(pc.altura_saida, c.lado * kR2 - 2 * c.r * (kR2 - 1) + (c.g - c.gd), 1e-9);
    EXPECT_NEAR(pc.lado, lado, 1e-9);
    EXPECT_NEAR(pc.largura_canal_teorico, lado * kR2, 1e-9);
    EXPECT_NEAR(pc.largura_canal, lado * kR2 - c.g, 1e-9);
    EXPECT_NEAR(pc.corda_fundo, c.r * kR2, 1e-9);
    EXPECT_DOUBLE_EQ(pc.luz, c.g);
    EXPECT_DOUBLE_EQ(pc.raio_fundo, c.r);
  }
}

TEST(CanalQuadrado, OvalSuecoComArcoLivreTangenteAosFlancos) {
  auto prj = projeto(kOvalSueco, "QUAD", quadrado("4", "4", "40", "6"), 46);
  calcula_canal_quadrado(*prj, 2);
  const auto& pc = prj->passe_em_calculo;
  const double r = 6;
  const double B = 40 * kR2;
  const double h = B - 2 * r * (kR2 - 1);
  const double canto = 2 * r * r * (1 - kPi / 4);

  EXPECT_DOUBLE_EQ(pc.fator_alargamento_canal, 1.0);  // blank factor, incoming Swedish oval
  EXPECT_DOUBLE_EQ(pc.largura_comum, 30);
  EXPECT_DOUBLE_EQ(pc.area_comum_barra, 2500);
  // The rotated square within the common width, less its two rounded corners.
  EXPECT_NEAR(pc.area_comum_canal, 30 * B - 30 * 30 / 2.0 - canto, 1e-9);

  // The free side is an arc tangent to both flanks with its apex at the exit edge.
  const double f = (B - 46) / 2 * std::cos(kPi / 4);
  const double R = f / (1 - std::cos(kPi / 4));
  const double c = 46 - 2 * f;
  EXPECT_NEAR(p20(*prj), f, 1e-9);
  EXPECT_NEAR(pc.raio_luz, R, 1e-9);
  EXPECT_NEAR(pc.corda_luz, B - c, 1e-9);
  EXPECT_NEAR(pc.area_saida, B * c - c * c / 2 - canto + 2 * segmento(R, f), 1e-6);
  const double flanco = (h / 2 - (B - c) / 2 - r * (1 - std::cos(kPi / 4))) * kR2;
  EXPECT_NEAR(pc.perimetro, kPi * r + kPi * R + 4 * flanco, 1e-6);
  EXPECT_DOUBLE_EQ(pc.largura_entrada_seguinte, pc.lado);
  EXPECT_DOUBLE_EQ(pc.altura_entrada_seguinte, pc.lado);
}

TEST(CanalQuadrado, OvalEntraPeloArcoDoFlanco) {
  Barra oval{"OVAL", 30, 60, 2000, 8, 40, "3"};
  auto prj = projeto(oval, "QUAD", quadrado("4", "4", "40", "6", "0,8"), 46);
  calcula_canal_quadrado(*prj, 2);
  const auto& pc = prj->passe_em_calculo;
  const double B = 40 * kR2;
  // The oval's flank arc (radius 40, through the bar's edge) meets the groove flank at height y.
  const double q = 40 - 15 + B / 2;
  const double y = (2 * q - std::sqrt(4 * q * q - 8 * (q * q - 1600))) / 4;
  const double e = 40 - std::sqrt(1600 - y * y);
  EXPECT_DOUBLE_EQ(pc.fator_alargamento_canal, 0.8);
  EXPECT_NEAR(pc.largura_comum, B - 2 * y, 1e-9);
  EXPECT_NEAR(pc.largura_comum, 30 - 2 * e, 1e-9);
  EXPECT_NEAR(pc.area_comum_barra, 2000 - 2 * segmento(40, e), 1e-6);
}

TEST(CanalQuadrado, OvalQueNaoAlcancaOFlancoEncerraOCalculo) {
  Barra oval{"Oval", 30, 60, 2000, 8, 25, "3"};
  auto prj = projeto(oval, "QUAD", quadrado("4", "4", "40", "6"), 46);
  calcula_canal_quadrado(*prj, 2);
  const auto& pc = prj->passe_em_calculo;
  EXPECT_GT(pc.altura_saida, 0);
  EXPECT_DOUBLE_EQ(pc.largura_comum, 0);
  EXPECT_DOUBLE_EQ(pc.area_saida, 0);
  EXPECT_EQ(prj->dados_passe[2][20], "0");
}

TEST(CanalQuadrado, DiamanteChegaGirado) {
  // A diamond that twists on exit: its free-arc radius and bottom radius exchange places.
  Barra diamante{"DIAM", 35, 60, 1800, 12, 5, "1,5", "60", "35"};
  auto prj = projeto(diamante, "QUAD", quadrado("4", "4", "40", "6"), 46);
  calcula_canal_quadrado(*prj, 2);
  const auto& pc = prj->passe_em_calculo;
  EXPECT_DOUBLE_EQ(pc.fator_alargamento_canal, 1.0);
  EXPECT_DOUBLE_EQ(pc.raio_barra_entrada, 5);
  EXPECT_DOUBLE_EQ(pc.angulo_flanco_canal, kPi / 4);
  EXPECT_GT(pc.largura_comum, 0);
  EXPECT_LT(pc.largura_comum, pc.largura_canal_teorico);
  EXPECT_GT(pc.area_comum_barra, 0);
}

TEST(CanalQuadrado, FormaDaBarraDeEntrada) {
  struct Caso {
    std::string tipo;
    std::string fator;
    double fator_esperado;
    bool comum;
  };
  const std::vector<Caso> casos = {
      {"SUEC", "", 1.0, true},
      {"Oval Sueco", "0", 1.0, true},
      {"DIAH", "", 1.0, false},  // no common values, yet the factor defaults
      {"Quadrado", "abc", 1.0, false},
      {"CAIX", "0,9", 0.9, false},
      {"Oval Horizontal", "", 0.0, false},  // not treated as an oval
      {"Quadrado Auto-Centrante", "", 0.0, false},
      {"quadrado", "", 0.0, false},  // letter case matters
      {"", "", 0.0, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.tipo);
    Barra e = kOvalSueco;
    e.tipo = c.tipo;
    auto prj = projeto(e, "QUAD", quadrado("4", "4", "40", "6", c.fator), 46);
    calcula_canal_quadrado(*prj, 2);
    EXPECT_DOUBLE_EQ(prj->passe_em_calculo.fator_alargamento_canal, c.fator_esperado);
    EXPECT_EQ(prj->passe_em_calculo.largura_comum != 0, c.comum);
  }
}

TEST(CanalQuadrado, AreaDeSaidaNaoPassaDaAreaDeEntrada) {
  Barra e = kOvalSueco;
  e.area = 1000;
  auto prj = projeto(e, "QUAD", quadrado("4", "4", "40", "6"), 46);
  calcula_canal_quadrado(*prj, 2);
  EXPECT_DOUBLE_EQ(prj->passe_em_calculo.area_saida, 1000);
}

TEST(CanalQuadrado, BarraEntregueConformeOPasseSeguinte) {
  struct Caso {
    std::string seguinte;
    bool diamante;
  };
  for (const Caso& c : std::vector<Caso>{{"DIAM", true},
                                          {"DIAH", true},
                                          {"Diamante Torce na Saída", true},
                                          {"Diamante Horizontal", true},
                                          {"OVAL", false},
                                          {"", false}}) {
    SCOPED_TRACE(c.seguinte);
    auto prj = projeto(kOvalSueco, "QUAD", quadrado("4", "4", "40", "6"), 46);
    prj->dados_equip[3][1] = c.seguinte;
    calcula_canal_quadrado(*prj, 2);
    const auto& pc = prj->passe_em_calculo;
    EXPECT_DOUBLE_EQ(pc.largura_entrada_seguinte, c.diamante ? 46 : pc.lado);
    EXPECT_DOUBLE_EQ(pc.altura_entrada_seguinte, c.diamante ? pc.altura_saida : pc.lado);
  }
}

TEST(CanalQuadrado, UltimaLinhaNaoLePasseSeguinte) {
  auto prj = projeto(kOvalSueco, "QUAD", quadrado("4", "4", "40", "6"), 46, kMaxPasses);
  calcula_canal_quadrado(*prj, kMaxPasses);
  const auto& pc = prj->passe_em_calculo;
  EXPECT_DOUBLE_EQ(pc.largura_entrada_seguinte, pc.lado);
  EXPECT_DOUBLE_EQ(pc.altura_entrada_seguinte, pc.lado);
}

TEST(CanalQuadrado, LarguraAlemDoCanalGravaFlechaZero) {
  // Without a spread the exit width may be an older, wider value: no free arc is formed.
  auto prj = projeto(kOvalSueco, "QUAD", quadrado("4", "4", "40", "6"), 80);
  prj->passe_em_calculo.raio_luz = 9;
  calcula_canal_quadrado(*prj, 2);
  EXPECT_EQ(prj->dados_passe[2][20], "0");
  EXPECT_DOUBLE_EQ(prj->passe_em_calculo.area_saida, 0);
}

TEST(CanalQuadrado, FimAntecipado) {
  {
    auto prj = projeto(kOvalSueco, "QUAD", quadrado("4", "4", "0", "6"), 46);
    prj->dados_passe[2][20] = "7";
    calcula_canal_quadrado(*prj, 2);
    EXPECT_DOUBLE_EQ(prj->passe_em_calculo.altura_saida, 0);
    EXPECT_EQ(prj->dados_passe[2][20], "7");
  }
  {
    // A groove higher than the incoming bar: the groove is set, nothing after it.
    Barra baixa = kOvalSueco;
    baixa.altura = 40;
    auto prj = projeto(baixa, "QUAD", quadrado("4", "4", "40", "6"), 46);
    calcula_canal_quadrado(*prj, 2);
    const auto& pc = prj->passe_em_calculo;
    EXPECT_GT(pc.largura_canal_teorico, 0);
    EXPECT_GT(pc.largura_canal, 0);
    EXPECT_GT(pc.corda_fundo, 0);
    EXPECT_DOUBLE_EQ(pc.largura_comum, 0);
    EXPECT_DOUBLE_EQ(pc.area_comum_canal, 0);
  }
}

// Faults the routine does not handle itself: they leave it as an error, which the pass
// calculation turns into a pass not calculated.
TEST(CanalQuadrado, EntradasDegeneradas) {
  struct Caso {
    std::string nome;
    Barra entrada;
    std::map<int, std::string> colunas;
    double largura_saida;
    bool falha;
  };
  Barra larga = kOvalSueco;
  larga.largura = 6;  // inside the bottom arc
  Barra sem_flecha = kOvalSueco;
  sem_flecha.flecha = "";
  Barra flecha_ponto = kOvalSueco;
  flecha_ponto.flecha = " 2.5";
  Barra flecha_texto = kOvalSueco;
  flecha_texto.flecha = "abc";
  const std::vector<Caso> casos = {
      {"luz em branco", kOvalSueco, quadrado("", "4", "40", "6"), 46, true},
      {"lado não numérico", kOvalSueco, quadrado("4", "4", "x", "6"), 46, true},
      {"sem expansão dentro do arco do fundo", larga, quadrado("4", "4", "40", "6"), 6, true},
      {"flecha anterior não numérica", flecha_texto, quadrado("4", "4", "40", "6"), 46, true},
      {"flecha anterior em branco", sem_flecha, quadrado("4", "4", "40", "6"), 46, false},
      {"flecha anterior com ponto", flecha_ponto, quadrado("4", "4", "40", "6"), 46, false},
      {"raio do fundo zero", kOvalSueco, quadrado("4", "4", "40", "0"), 46, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    auto prj = projeto(c.entrada, "QUAD", c.colunas, c.largura_saida);
    if (c.falha) {
      EXPECT_THROW(calcula_canal_quadrado(*prj, 2), std::exception);
    } else {
      EXPECT_NO_THROW(calcula_canal_quadrado(*prj, 2));
      EXPECT_TRUE(platform::parse_number_pt(prj->dados_passe[2][20]).has_value());
    }
  }
}

// ---- Self-centring square groove ----

// Columns: gap, design gap, side, bottom radius, side radius, concavity, fillet, spread factor.
std::map<int, std::string> autocentrante(const std::string& raio_lado, const std::string& concavidade,
                                         const std::string& g = "4", const std::string& k = "") {
  return {{1, g}, {2, "4"}, {3, "40"}, {4, "6"}, {5, raio_lado}, {6, concavidade}, {7, "3"}, {8, k}};
}

const Barra kOvalEntrada{"OVAL", 30, 60, 2500, 8, 200, "3"};

TEST(CanalQuadradoAutocentrante, RaioDoLadoOuConcavidadeDaoOMesmoCanal) {
  auto pelo_raio = projeto(kOvalEntrada, "QUAC", autocentrante("150", ""), 44);
  calcula_canal_quadrado_autocentrante(*pelo_raio, 2);
  // The concavity that the side radius gives, typed instead of the radius.
  const double r = 6;
  const double Rl = 150;
  const double c = Rl - (std::sqrt((r + Rl) * (r + Rl) - (20 - r) * (20 - r)) - r);
  auto pela_concavidade = projeto(kOvalEntrada, "QUAC", autocentrante("0", platform::plain_number(c)), 44);
  calcula_canal_quadrado_autocentrante(*pela_concavidade, 2);

  const auto& a = pelo_raio->passe_em_calculo;
  const auto& b = pela_concavidade->passe_em_calculo;
  EXPECT_NEAR(b.raio_lado, 150, 1e-9);
  EXPECT_NEAR(a.angulo_arco_fundo, b.angulo_arco_fundo, 1e-12);
  for (auto campo : {&PasseEmCalculo::medida_contorno_57, &PasseEmCalculo::medida_contorno_58,
                     &PasseEmCalculo::medida_contorno_59, &PasseEmCalculo::medida_contorno_60,
                     &PasseEmCalculo::medida_contorno_61, &PasseEmCalculo::area_comum_canal,
                     &PasseEmCalculo::area_saida, &PasseEmCalculo::perimetro})
    EXPECT_NEAR(a.*campo, b.*campo, 1e-7);
  EXPECT_GT(a.area_saida, 0);
  EXPECT_EQ(pelo_raio->dados_passe[2][20], pela_concavidade->dados_passe[2][20]);
}

// A side radius past any the arithmetic holds is a straight side: the groove and the exit are the
// flat side's, the limit the radius approaches (at a million sides the arc departs from the straight
// side by a²/2Rl = 5·10⁻⁶), by the side radius typed or by a concavity as small.
TEST(CanalQuadradoAutocentrante, RaioDoLadoSemFimEOLadoReto) {
  auto plano = projeto(kOvalEntrada, "QUAC", autocentrante("40000000", ""), 44);
  calcula_canal_quadrado_autocentrante(*plano, 2);
  const auto& a = plano->passe_em_calculo;
  ASSERT_GT(a.area_saida, 0);
  for (const auto& [raio, concavidade] : std::vector<std::pair<std::string, std::string>>{
           {"1E+15", ""}, {"1E+17", ""}, {"1E+20", ""}, {"1E+155", ""}, {"1E+308", ""}, {"0", "1E-20"}, {"", "1E-300"}}) {
    SCOPED_TRACE(raio + " " + concavidade);
    auto prj = projeto(kOvalEntrada, "QUAC", autocentrante(raio, concavidade), 44);
    calcula_canal_quadrado_autocentrante(*prj, 2);
    const auto& b = prj->passe_em_calculo;
    EXPECT_NEAR(b.angulo_arco_fundo, a.angulo_arco_fundo, 1e-6);
    // (Every measure but the arc centre's width, which grows with the radius.)
    for (auto campo : {&PasseEmCalculo::medida_contorno_58, &PasseEmCalculo::medida_contorno_60,
                       &PasseEmCalculo::medida_contorno_61, &PasseEmCalculo::area_comum_canal,
                       &PasseEmCalculo::area_saida, &PasseEmCalculo::perimetro})
      EXPECT_NEAR(b.*campo, a.*campo, 1e-3 * std::max(1.0, std::abs(a.*campo)));
  }
}

TEST(CanalQuadradoAutocentrante, GeometriaNaLuzDeProjeto) {
  auto prj = projeto(kOvalEntrada, "QUAC", autocentrante("150", "", "4"), 44);
  calcula_canal_quadrado_autocentrante(*prj, 2);
  const auto& pc = prj->passe_em_calculo;
  EXPECT_NEAR(pc.lado, 40, 1e-9);
  EXPECT_NEAR(pc.largura_canal_teorico, 40 * kR2, 1e-9);
  EXPECT_NEAR(pc.altura_saida, 40 * kR2 - 12 * (kR2 - 1), 1e-9);
  EXPECT_DOUBLE_EQ(pc.raio_concordancia, 3);
  // The outline widths run outwards from the bottom arc to the corner arc.
  EXPECT_LT(0, pc.medida_contorno_58);
  EXPECT_LT(pc.medida_contorno_58, pc.medida_contorno_59);
  EXPECT_LT(pc.medida_contorno_60, pc.medida_contorno_61);
  EXPECT_LT(pc.medida_contorno_61, pc.largura_canal_teorico);
}

TEST(CanalQuadradoAutocentrante, OvalSemDiscriminantePositivoDaLarguraInteira) {
  Barra oval = kOvalEntrada;
  oval.raio_fundo = 20;
  auto prj = projeto(oval, "QUAC", autocentrante("150", ""), 44);
  calcula_canal_quadrado_autocentrante(*prj, 2);
  EXPECT_DOUBLE_EQ(prj->passe_em_calculo.largura_comum, 30);
  EXPECT_DOUBLE_EQ(prj->passe_em_calculo.area_comum_barra, 2500);
  EXPECT_DOUBLE_EQ(prj->passe_em_calculo.fator_alargamento_canal, 1.0);
}

TEST(CanalQuadradoAutocentrante, OutraBarraDeixaOsValoresComunsEmZero) {
  Barra e = kOvalEntrada;
  e.tipo = "SUEC";
  auto prj = projeto(e, "QUAC", autocentrante("150", ""), 44);
  calcula_canal_quadrado_autocentrante(*prj, 2);
  EXPECT_DOUBLE_EQ(prj->passe_em_calculo.largura_comum, 0);
  EXPECT_DOUBLE_EQ(prj->passe_em_calculo.area_comum_barra, 0);
  EXPECT_DOUBLE_EQ(prj->passe_em_calculo.fator_alargamento_canal, 0);
}

TEST(CanalQuadradoAutocentrante, BarraEntregueEQuadradoDeMesmaArea) {
  for (const char* seguinte : {"DIAM", "OVAL", ""}) {
    SCOPED_TRACE(seguinte);
    auto prj = projeto(kOvalEntrada, "QUAC", autocentrante("150", ""), 44);
    prj->dados_equip[3][1] = seguinte;
    calcula_canal_quadrado_autocentrante(*prj, 2);
    const auto& pc = prj->passe_em_calculo;
    EXPECT_NEAR(pc.largura_entrada_seguinte, std::sqrt(pc.area_saida + 36 * (4 - kPi)), 1e-9);
    EXPECT_DOUBLE_EQ(pc.altura_entrada_seguinte, pc.lado);
  }
}

TEST(CanalQuadradoAutocentrante, AreaDeSaidaNaoPassaDaAreaDeEntrada) {
  Barra e = kOvalEntrada;
  e.area = 900;
  auto prj = projeto(e, "QUAC", autocentrante("150", ""), 44);
  calcula_canal_quadrado_autocentrante(*prj, 2);
  EXPECT_DOUBLE_EQ(prj->passe_em_calculo.area_saida, 900);
}

TEST(CanalQuadradoAutocentrante, SemExpansaoOsLadosLivresSaoRetos) {
  // The exit width equals the incoming width: no bulge, no division by zero.
  auto prj = projeto(kOvalEntrada, "QUAC", autocentrante("150", ""), 30);
  ASSERT_NO_THROW(calcula_canal_quadrado_autocentrante(*prj, 2));
  const auto& pc = prj->passe_em_calculo;
  EXPECT_EQ(prj->dados_passe[2][20], "0");
  EXPECT_DOUBLE_EQ(pc.raio_luz, 0);
  EXPECT_GT(pc.area_saida, 0);
  EXPECT_TRUE(std::isfinite(pc.perimetro));
  EXPECT_GT(pc.perimetro, 2 * pc.corda_luz);
  // With a small bulge the section is only a little larger.
  auto quase = projeto(kOvalEntrada, "QUAC", autocentrante("150", ""), 30.02);
  calcula_canal_quadrado_autocentrante(*quase, 2);
  EXPECT_NEAR(quase->passe_em_calculo.area_saida, pc.area_saida, 1.0);
  EXPECT_NEAR(quase->passe_em_calculo.perimetro, pc.perimetro, 0.1);
}

TEST(CanalQuadradoAutocentrante, EntradasDegeneradas) {
  struct Caso {
    std::string nome;
    std::map<int, std::string> colunas;
    double largura_saida;
    bool falha;
  };
  const std::vector<Caso> casos = {
      {"sem raio do lado nem concavidade", autocentrante("0", "0"), 44, false},
      {"lado não numérico", {{1, "4"}, {2, "4"}, {3, "x"}, {4, "6"}, {5, "150"}, {6, ""}, {7, "3"}}, 44, true},
      {"luz em branco", autocentrante("150", "", ""), 44, true},
      {"largura além do canal", autocentrante("150", ""), 90, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    auto prj = projeto(kOvalEntrada, "QUAC", c.colunas, c.largura_saida);
    if (c.falha) {
      EXPECT_THROW(calcula_canal_quadrado_autocentrante(*prj, 2), std::exception);
    } else {
      EXPECT_NO_THROW(calcula_canal_quadrado_autocentrante(*prj, 2));
      EXPECT_TRUE(platform::parse_number_pt(prj->dados_passe[2][20]).has_value());
    }
  }
}

// ---- In the whole mill ----

constexpr int kQuadrado = 7;
constexpr int kAutocentrante = 9;
constexpr int kAutocentranteFinal = 11;
constexpr int kUltimo = 1 + kPassesRoladosExemplo;

// The example mill with a Swedish oval before the square and a self-centring square after the
// oval: 2 box HV, 3 box H, 4 flat, 5 edging, 6 Swedish oval, 7 square, 8 oval, 9 self-centring
// square, 10 Swedish oval, 11 self-centring square. The edging groove is made 130 high so that
// it bites.
void monta_laminador(Projeto& prj) {
  monta_projeto_exemplo(prj);
  prj.dados_passe[5][4] = "130";
  auto linha = [&](int p, const char* tipo, std::vector<const char*> colunas) {
    prj.dados_equip[p][1] = tipo;
    for (size_t i = 0; i < colunas.size(); ++i) prj.dados_passe[p][i + 1] = colunas[i];
  };
  linha(6, "Oval Sueco", {"10", "10", "150", "70", "20", "30", "5", "1"});
  linha(kAutocentrante, "Quadrado Auto-Centrante", {"5", "5", "52", "5", "150", "1", "3", "1"});
}

std::unique_ptr<Projeto> laminador() { return novo_laminador(monta_laminador); }

TEST(QuadradoNoLaminador, PassesDoExemplo) {
  auto prj = laminador();
  calcula_laminador(*prj);
  ASSERT_EQ(prj->passes_analisados, kUltimo);
  for (int p = 2; p <= kUltimo; ++p) EXPECT_TRUE(prj->situacao_calculo_passe[p]) << p;
  const auto& r = prj->resultados_passe;
  for (int p : {kQuadrado, kAutocentrante, kAutocentranteFinal}) {
    SCOPED_TRACE(p);
    EXPECT_GT(r[p][3], 0);
    EXPECT_LE(r[p][3], r[p - 1][3]);      // exit area within the entry area
    EXPECT_LE(r[p][10], r[p][16]);        // exit width within the groove
    EXPECT_TRUE(platform::parse_number_pt(prj->dados_passe[p][20]).has_value());
  }
  // The square hands the oval pass a square of its side; the self-centring square the side of
  // the sharp square of its exit area, and its groove side.
  EXPECT_DOUBLE_EQ(r[kQuadrado][2], r[kQuadrado][9]);
  EXPECT_DOUBLE_EQ(r[kQuadrado][50], r[kQuadrado][9]);
  // p20 holds the sagitta of the stored free arc (radius slot 22, chord slot 54).
  const double f = p20(*prj, kQuadrado);
  const double R = r[kQuadrado][22];
  EXPECT_GT(f, 0);
  EXPECT_NEAR(r[kQuadrado][54], 2 * std::sqrt(R * R - (R - f) * (R - f)), 1e-9);
  for (int p : {kAutocentrante, kAutocentranteFinal}) {
    EXPECT_NEAR(r[p][2], std::sqrt(r[p][3] + r[p][18] * r[p][18] * (4 - kPi)), 1e-9);
    EXPECT_DOUBLE_EQ(r[p][50], r[p][9]);
  }
  // The oval before the self-centring square gives it a common section.
  EXPECT_GT(r[kAutocentrante][6], 0);
  EXPECT_GT(r[kAutocentrante][8], 0);
}

TEST(QuadradoNoLaminador, FlechaSobreviveAoSalvarEReabrir) {
  const auto salvo = salva_e_reabre(monta_laminador, "quadrado.tov");
  const auto& antes = salvo->antes;
  const auto& colunas_antes = salvo->colunas_antes;
  const auto& reaberto = salvo->reaberto;
  ASSERT_FALSE(reaberto->erro_abertura_projeto);
  for (int p : {kQuadrado, kAutocentrante, kAutocentranteFinal})
    EXPECT_EQ(reaberto->dados_passe[p][20], colunas_antes[p][20]) << p;
  calcula_laminador(*reaberto);
  for (int p = kQuadrado; p <= kUltimo; ++p) {
    EXPECT_TRUE(reaberto->situacao_calculo_passe[p]) << p;
    for (int s : {2, 3, 10, 15, 22, 50})
      EXPECT_DOUBLE_EQ(reaberto->resultados_passe[p][s], antes[p][s]) << p << " " << s;
  }
  fecha_projeto(*reaberto);
}

// Degenerate inputs in the whole mill: a pass of the square family that fails is marked not
// calculated and stores no row; the passes after it, which get no bar, are not calculated either,
// as a fresh open of the file gives.
TEST(QuadradoNoLaminador, EntradasDegeneradas) {
  struct Caso {
    const char* nome;
    int passe, coluna;
    const char* valor;
    int falho;  // the first pass marked not calculated, or 0
  };
  const Caso casos[] = {
      // The Swedish oval stops at a groove higher than the bar, leaving no exit section (and a
      // sagitta that is no number for the square).
      {"flecha anterior não numérica", 6, 4, "90", 6},
      {"quadrado sem fator de alargamento", kQuadrado, 6, "", 0},
      {"quadrado sem raio na concordância", kQuadrado, 5, "", 0},
      {"concavidade não numérica", kAutocentrante, 6, "abc", kAutocentrante},
      {"concavidade em branco", kAutocentrante, 6, "", 0},
      {"autocentrante sem fator de alargamento", kAutocentrante, 8, "x", 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    auto prj = laminador();
    calcula_laminador(*prj);
    prj->dados_passe[c.passe][c.coluna] = c.valor;
    if (c.passe == 6) prj->dados_passe[6][20] = "abc";
    ASSERT_NO_THROW(calcula_laminador(*prj));
    EXPECT_EQ(prj->passes_analisados, kUltimo);
    for (int p = 2; p <= kUltimo; ++p) EXPECT_EQ(prj->situacao_calculo_passe[p], c.falho == 0 || p < c.falho) << p;
    if (c.falho)
      for (int s : {2, 3, 10, 50}) EXPECT_EQ(prj->resultados_passe[c.falho][s], 0) << s;
    for (int p = 2; p <= kUltimo; ++p) {
      if (c.passe == 6 && p == 6) continue;  // the planted text
      EXPECT_TRUE(platform::parse_number_pt(prj->dados_passe[p][20])) << p;
    }
  }
}

}  // namespace

