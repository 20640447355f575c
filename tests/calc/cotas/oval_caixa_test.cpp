// Oval-box dimension geometry: the derived points on worked columns, the edge cases of the flank
// and fillet, and the inputs that leave values without one (each failing alone).
#include "calc/cotas/oval_caixa.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "model/projeto.h"

namespace {

constexpr int kP = 4;
const double kGrau = 4 * std::atan(1.0) / 180;

// p1..p11: gap 5, design gap 5, width 60, bottom width 50, lateral centres 20, height (unused) 99,
// depth 20, wall 10, bottom radius 40, lateral radius 10, fillet 4.
std::unique_ptr<Projeto> projeto(std::vector<std::string> col = {"", "5", "5", "60", "50", "20", "99", "20", "10",
                                                                    "40", "10", "4"}) {
  auto prj = std::make_unique<Projeto>();
  for (int i = 1; i < static_cast<int>(col.size()); ++i) prj->dados_passe[kP][i] = col[i];
  return prj;
}

TEST(GeometriaOvalCaixa, PontosDoCanalTrabalhado) {
  auto prj = projeto();
  const auto g = geometria_oval_caixa(*prj, kP, 40.0, 2.5);
  const double alfa = std::asin(10.0 / 30);
  const double beta = std::atan(5.0 / 10);
  ASSERT_TRUE(g.altura_total && g.angulo_raio_lateral && g.angulo_parede && g.x_centro_concordancia);
  EXPECT_DOUBLE_EQ(*g.altura_total, 45);  // p1 + 2·p7, column 6 ignored
  EXPECT_DOUBLE_EQ(*g.meia_altura, 22.5);
  EXPECT_NEAR(*g.angulo_raio_lateral, alfa, 1e-12);
  EXPECT_NEAR(*g.x_tangencia_fundo, 40 * std::sin(alfa), 1e-12);
  EXPECT_NEAR(*g.y_tangencia_fundo, 22.5 - 40 * (1 - std::cos(alfa)), 1e-12);
  EXPECT_NEAR(*g.y_centro_raio_lateral, *g.y_tangencia_fundo - 10 * std::cos(alfa), 1e-12);
  EXPECT_NEAR(*g.angulo_parede, beta, 1e-12);
  EXPECT_NEAR(*g.meia_largura_fundo, 25, 1e-12);  // p4/2 up to rounding
  EXPECT_DOUBLE_EQ(*g.altura_parede, 12.5);
  EXPECT_DOUBLE_EQ(*g.x_referencia_topo, 22.5 - 30);
  EXPECT_NEAR(*g.x_centro_concordancia, 30 + 4 * (1 - std::sin(beta)) / std::cos(beta), 1e-12);
  EXPECT_NEAR(*g.x_tangencia_parede, 30 - 4 * std::tan(beta) * (1 - std::sin(beta)), 1e-12);
  EXPECT_NEAR(*g.y_tangencia_parede, 2.5 + 4 * (1 - std::sin(beta)), 1e-12);
  EXPECT_NEAR(*g.x_chamada_concordancia, 30 - 2.5 + 4 - 4 * std::sin(20 * kGrau), 1e-12);
  EXPECT_NEAR(*g.y_chamada_concordancia, 2.5 + 4 - 4 * std::cos(20 * kGrau), 1e-12);
  EXPECT_NEAR(*g.x_chamada_lateral, 10 + 10 * std::cos(beta), 1e-12);
  EXPECT_NEAR(*g.y_chamada_lateral, *g.y_centro_raio_lateral + 10 * std::sin(beta), 1e-12);
  EXPECT_EQ(g.texto_p1, "5");
  EXPECT_EQ(g.x_ponto_luz, 40.0);
}

TEST(GeometriaOvalCaixa, CasosDeBorda) {
  // p5 = 0: the arcs meet on the axis.
  auto prj = projeto({"", "5", "5", "60", "50", "0", "", "20", "10", "40", "10", "4"});
  auto g = geometria_oval_caixa(*prj, kP, 40, 2.5);
  EXPECT_EQ(*g.angulo_raio_lateral, 0);
  EXPECT_EQ(*g.x_tangencia_fundo, 0);
  EXPECT_EQ(*g.y_tangencia_fundo, *g.meia_altura);
  // p4 = p3: a vertical wall.
  prj = projeto({"", "5", "5", "60", "60", "20", "", "20", "10", "40", "10", "4"});
  g = geometria_oval_caixa(*prj, kP, 40, 2.5);
  EXPECT_EQ(*g.angulo_parede, 0);
  EXPECT_EQ(*g.meia_largura_fundo, 30);
  EXPECT_EQ(*g.recuo_concordancia, 0);
  EXPECT_EQ(*g.x_centro_concordancia, 34);
  EXPECT_EQ(*g.y_tangencia_parede, 6.5);
  // p11 = 0: every fillet point on the groove edge.
  prj = projeto({"", "5", "5", "60", "50", "20", "", "20", "10", "40", "10", "0"});
  g = geometria_oval_caixa(*prj, kP, 40, 2.5);
  EXPECT_EQ(*g.x_centro_concordancia, 30);
  EXPECT_EQ(*g.x_tangencia_parede, 30);
  EXPECT_EQ(*g.y_tangencia_parede, 2.5);
  // An argument beyond 1 keeps the outline's angle: atan(x / sqrt(x² − 1)).
  prj = projeto({"", "5", "5", "60", "50", "50", "", "20", "10", "40", "20", "4"});
  g = geometria_oval_caixa(*prj, kP, 40, 2.5);
  ASSERT_TRUE(g.angulo_raio_lateral);
  EXPECT_NEAR(*g.angulo_raio_lateral, std::atan(1.25 / std::sqrt(1.25 * 1.25 - 1)), 1e-12);
  // Decimal comma, and the margin of the template at p3/2 = 100.
  prj = projeto({"", "4,5", "5", "200", "50", "20", "", "12,35", "10", "40", "10", "4"});
  g = geometria_oval_caixa(*prj, kP, 40, 2.5);
  EXPECT_NEAR(*g.altura_total, 29.2, 1e-12);
  EXPECT_EQ(*g.margem_chapelona, 40);
  prj = projeto({"", "5", "5", "199,98", "50", "20", "", "20", "10", "40", "10", "4"});
  EXPECT_EQ(*geometria_oval_caixa(*prj, kP, 40, 2.5).margem_chapelona, 20);
}

// Inputs for which a formula has no value: the values that hang on it are empty, the rest stand.
TEST(GeometriaOvalCaixa, EntradasDegeneradasDeixamSoOsValoresAfetadosVazios) {
  struct Caso {
    const char* nome;
    std::vector<std::string> col;
    bool alfa, beta, H;
  };
  const std::vector<Caso> casos = {
      {"raios iguais", {"", "5", "5", "60", "50", "20", "", "20", "10", "40", "40", "4"}, false, true, true},
      {"argumento 1", {"", "5", "5", "60", "50", "60", "", "20", "10", "40", "10", "4"}, false, true, true},
      {"argumento -1", {"", "5", "5", "60", "50", "60", "", "20", "10", "10", "40", "4"}, false, true, true},
      {"parede nula", {"", "5", "5", "60", "50", "20", "", "20", "0", "40", "10", "4"}, true, false, true},
      {"parede nula e vertical", {"", "5", "5", "60", "60", "20", "", "20", "0", "40", "10", "4"}, true, false, true},
      {"profundidade não numérica", {"", "5", "5", "60", "50", "20", "", "abc", "10", "40", "10", "4"}, false, true,
       false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    auto prj = projeto(c.col);
    const auto g = geometria_oval_caixa(*prj, kP, 40, 2.5);
    EXPECT_EQ(g.angulo_raio_lateral.has_value() && g.y_centro_raio_lateral.has_value(), c.alfa);
    EXPECT_EQ(g.angulo_parede.has_value() && g.meia_largura_fundo.has_value() && g.x_centro_concordancia.has_value(),
              c.beta);
    EXPECT_EQ(g.altura_total.has_value(), c.H);
    EXPECT_TRUE(g.meia_largura_canal && g.altura_parede && g.x_centro_raio_lateral);
  }
  // An empty column reads 0 (as the saved project holds it).
  auto prj = projeto({"", "5", "5", "60", "50", "20", "", "", "10", "40", "10", "4"});
  EXPECT_EQ(*geometria_oval_caixa(*prj, kP, 40, 2.5).altura_total, 5);
}

}  // namespace
