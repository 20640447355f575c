// Box dimension geometry: the side-angle defaults by type, the widths and the call-out points, and
// the values a side angle of 90° or a text that is no number leaves without a value.
#include "calc/cotas/caixa.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "calc/desenho/abaulado.h"
#include "model/campos.h"
#include "model/projeto.h"
#include "platform/vbnum.h"

namespace {

constexpr int kP = 3;
const double kGrau = 4 * std::atan(1.0) / 180;

// Gap 4, design gap 4, bottom radius 6, side angle as given, fillet 3; W 80, H 40.
std::unique_ptr<Projeto> projeto(const std::string& angulo, const std::string& gp = "4", const std::string& R = "6",
                                 const std::string& rf = "3") {
  auto prj = std::make_unique<Projeto>();
  auto& p = prj->dados_passe[kP];
  p[col_passe::luz] = "4";
  p[col_passe::luz_de_projeto] = gp;
  p[col_passe::caixa::raio_fundo] = R;
  p[col_passe::caixa::angulo_lateral] = angulo;
  p[col_passe::caixa::raio_concordancia] = rf;
  prj->resultados_passe[kP][slot::largura_canal_teorico] = 80;
  prj->resultados_passe[kP][slot::altura_saida] = 40;
  return prj;
}

TEST(GeometriaCaixa, AnguloLateralPorTipo) {
  struct Caso {
    const char* tipo;
    const char* angulo;
    double s_graus, flanco_graus;
  };
  const double padrao = std::atan(0.15) / kGrau;  // 8.5308°
  const Caso casos[] = {
      {"Caixa HV", "0", padrao, 90 - padrao}, {"Caixa H", "0", padrao, 90 - padrao}, {"CAIX", "0", padrao, 90 - padrao},
      {"Oval Sueco", "0", 45, 45},            {"SUEC", "0", 45, 45},               {"Caixa HV", "10", 10, 80},
      {"Oval Sueco", "10", 10, 80},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.tipo) + " " + c.angulo);
    auto prj = projeto(c.angulo);
    const auto g = geometria_caixa(*prj, kP, c.tipo);
    EXPECT_NEAR(*g.angulo_lateral / kGrau, c.s_graus, 1e-9);
    EXPECT_NEAR(*g.angulo_flanco / kGrau, c.flanco_graus, 1e-9);
  }
  EXPECT_NEAR(padrao, 8.5308, 1e-4);
}

TEST(GeometriaCaixa, LargurasEPontosDeChamada) {
  auto prj = projeto("10", "6");
  const auto g = geometria_caixa(*prj, kP, "Caixa HV");
  const double s = 10 * kGrau, t = std::tan(s), v = 20 * kGrau;
  EXPECT_NEAR(*g.x_fundo, 40 - 20 * t, 1e-12);
  EXPECT_NEAR(*g.x_luz, 40 - 2 * t, 1e-12);
  const double xf = 40 - t * (3 + 3 - 3 * std::sin(s)) + 3 * std::cos(s);  // at the design gap 6
  EXPECT_NEAR(*g.x_centro_concordancia, xf, 1e-12);
  EXPECT_NEAR(*g.x_chamada_concordancia, xf - 3 * std::sin(v), 1e-12);
  EXPECT_NEAR(*g.y_chamada_concordancia, 2 + 3 - 3 * std::cos(v), 1e-12);  // at the gap 4
  const double xc = 40 - t * (20 - 6 + 6 * std::sin(s)) - 6 * std::cos(s);
  EXPECT_NEAR(*g.x_centro_canto, xc, 1e-12);
  EXPECT_NEAR(*g.x_chamada_canto, xc + 6 * std::sin(v), 1e-12);
  EXPECT_NEAR(*g.y_chamada_canto, 20 - 6 + 6 * std::cos(v), 1e-12);
  // The crowned view follows the flank from the design gap: (gp − g)·tan s / 2 nearer the axis.
  EXPECT_NEAR(*g.x_centro_canto_abaulado, xc - t, 1e-12);
  EXPECT_EQ(g.texto_luz, "4");
  EXPECT_EQ(g.texto_raio_concordancia, "3");
}

TEST(GeometriaCaixa, RaiosNulosPoemOsPontosNosCantos) {
  auto prj = projeto("10", "4", "0", "0");
  const auto g = geometria_caixa(*prj, kP, "Caixa H");
  EXPECT_NEAR(*g.x_chamada_canto, *g.x_fundo, 1e-12);
  EXPECT_NEAR(*g.y_chamada_canto, 20, 1e-12);
  EXPECT_NEAR(*g.x_chamada_concordancia, 40 - 2 * std::tan(10 * kGrau), 1e-12);
  EXPECT_NEAR(*g.y_chamada_concordancia, 2, 1e-12);
}

TEST(GeometriaCaixa, AnguloDe90GrausOuTextoInvalidoDeixamValoresVazios) {
  auto prj = projeto("90");
  auto g = geometria_caixa(*prj, kP, "Caixa HV");
  EXPECT_TRUE(g.angulo_lateral);
  EXPECT_FALSE(g.x_fundo || g.x_luz || g.x_centro_concordancia || g.x_centro_canto);
  EXPECT_TRUE(g.y_chamada_concordancia && g.y_chamada_canto);  // the heights need no tangent
  prj = projeto("x");
  g = geometria_caixa(*prj, kP, "Caixa HV");
  EXPECT_FALSE(g.angulo_lateral || g.angulo_flanco || g.x_fundo);
  prj = projeto("10", "4", "abc");
  g = geometria_caixa(*prj, kP, "Caixa HV");
  EXPECT_FALSE(g.x_centro_canto || g.y_chamada_canto);
  EXPECT_TRUE(g.x_fundo && g.x_centro_concordancia);
}

TEST(GeometriaCaixa, MargemDaChapelona) {
  EXPECT_EQ(margem_chapelona_caixa(50), 40);
  EXPECT_EQ(margem_chapelona_caixa(49.99), 20);
}

}  // namespace

namespace {

// The crowned bottom of the worked box groove (W 60, H 40, gap 10, corner radius 5, no side angle):
// its half chord, and the crown from a radius or a sagitta by the drawing's crowned-bottom rule.
TEST(GeometriaCaixa, CoroaDoFundoAbaulado) {
  auto prj = std::make_unique<Projeto>();
  auto& p = prj->dados_passe[kP];
  p[col_passe::luz] = "10";
  p[col_passe::luz_de_projeto] = "10";
  p[col_passe::caixa::raio_fundo] = "5";
  p[col_passe::caixa::angulo_lateral] = "0";
  p[col_passe::caixa::raio_concordancia] = "3";
  prj->resultados_passe[kP][slot::largura_canal_teorico] = 60;
  prj->resultados_passe[kP][slot::altura_saida] = 40;
  const auto g = geometria_caixa(*prj, kP, "Caixa HV");
  EXPECT_NEAR(2 * *g.x_luz, 58.5, 1e-9);
  EXPECT_NEAR(2 * *g.x_fundo, 54, 1e-9);
  const double c = *g.meia_corda_abaulado;
  EXPECT_NEAR(c, 22.694, 1e-3);
  EXPECT_NEAR(*g.x_centro_canto_abaulado, c, 1e-9);  // the design gap equals the gap
  struct Caso {
    const char* ultimo;
    double raio, flecha;
    double R, f, teta_graus;
    const char* texto;  // the value the other input box shows
  };
  const Caso casos[] = {
      {"raio", 100, 0, 100, 2.3636, 12.48, "2,36"},
      {"flecha", 0, 3, 82.337, 3, -1, "82,34"},
      {"raio", 300, 0, 300, 0.8316, 0.07448 / kGrau, ",83"},
      {"flecha", 0, 2, 124.755, 2, -1, "124,76"},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(std::string(k.ultimo) + " " + k.texto);
    const auto m = calcula_abaulado_concavo(c, 5, k.ultimo, k.raio, k.flecha);
    ASSERT_TRUE(m.raio && m.flecha && m.angulo);
    EXPECT_NEAR(*m.raio, k.R, 1e-3);
    EXPECT_NEAR(*m.flecha, k.f, 1e-4);
    if (k.teta_graus > 0) {
      EXPECT_NEAR(*m.angulo / kGrau, k.teta_graus, 0.005);
    }
    EXPECT_EQ(platform::format_mask(std::string(k.ultimo) == "raio" ? *m.flecha : *m.raio, "###.00"), k.texto);
  }
  // The two ways are no exact inverses: the radius from a sagitta of 3, typed back, gives 2,83.
  const auto ida = calcula_abaulado_concavo(c, 5, "raio", 82.34, 0);
  EXPECT_EQ(platform::format_mask(*ida.flecha, "###.00"), "2,83");
}

}  // namespace
