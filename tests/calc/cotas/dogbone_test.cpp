// Dog-bone dimension geometry: the angle defaults, the centre-height rule that replaces the centre
// angle and the ridge width, the call-out points, and the centre heights and angles for which the
// ridge has no geometry.
#include "calc/cotas/dogbone.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "model/campos.h"
#include "model/projeto.h"

namespace {

constexpr int kP = 6;
const double kGrau = 4 * std::atan(1.0) / 180;

// Gap 6, centre angle / side angle / R / Ri / Re / Hc as given; W 120, H 50, Lc 20, Lm 25, r 4.
std::unique_ptr<Projeto> projeto(const std::string& centro, const std::string& lateral, const std::string& R,
                                 const std::string& Ri, const std::string& Hc, const std::string& Re = "8") {
  namespace c = col_passe::dogbone;
  auto prj = std::make_unique<Projeto>();
  auto& p = prj->dados_passe[kP];
  p[col_passe::luz] = "6";
  p[c::angulo_centro] = centro;
  p[c::angulo_lateral] = lateral;
  p[c::raio_fundo] = R;
  p[c::raio_fundo_interno] = Ri;
  p[c::raio_fundo_externo] = Re;
  p[c::altura_centro] = Hc;
  auto& r = prj->resultados_passe[kP];
  r[slot::largura_canal_teorico] = 120;
  r[slot::altura_saida] = 50;
  r[slot::geometria_canal_51] = 20;
  r[slot::geometria_canal_52] = 25;
  r[slot::geometria_canal_53] = 4;
  return prj;
}

TEST(GeometriaDogbone, AlturaNoCentroSubstituiAnguloELargura) {
  struct Caso {
    const char *centro, *R, *Ri, *Hc;
    double angulo, Lc;
  };
  const Caso casos[] = {
      {"70", "5", "15", "4", 53.1301, 7.0},
      {"", "10", "10", "10", 30, 11.547},
      {"45", "10", "10", "0", 45, 20},     // no centre height: column 5 and slot 51 stand
      {"45", "10", "10", "-3", 45, 20},
      {"50", "10", "10", "abc", 50, 20},
      {"0", "10", "10", "", 45, 20},       // 0 takes the default 45°
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.centro) + " Hc " + c.Hc);
    auto prj = projeto(c.centro, "", c.R, c.Ri, c.Hc);
    const auto d = geometria_dogbone(*prj, kP);
    ASSERT_TRUE(d.angulo_centro && d.Lc);
    EXPECT_NEAR(*d.angulo_centro / kGrau, c.angulo, 1e-4);
    EXPECT_NEAR(*d.Lc, c.Lc, 1e-3);
    EXPECT_NEAR(*d.angulo_flanco / kGrau, 25, 1e-9);
  }
  // With a centre height the ridge tip lies Hc below the bottom line.
  auto prj = projeto("", "", "5", "15", "4");
  const auto d = geometria_dogbone(*prj, kP);
  EXPECT_NEAR(25 - *d.altura_ponta_centro, 4, 1e-9);
  EXPECT_TRUE(d.altura_centro_dada);
}

TEST(GeometriaDogbone, PontosDeChamada) {
  auto prj = projeto("45", "10", "5", "6", "");
  const auto d = geometria_dogbone(*prj, kP);
  const double F = 10 * kGrau, a = 45 * kGrau, v = 20 * kGrau, tF = std::tan(F);
  EXPECT_NEAR(*d.x_flanco_luz, 3 * tF - 60, 1e-12);
  EXPECT_NEAR(*d.largura_na_luz, 120 - 6 * tF, 1e-12);
  const double cy = 25 - 20 / std::tan(a) + 5 / std::sin(a);
  EXPECT_NEAR(*d.centro_raio_fundo_y, cy, 1e-12);
  EXPECT_NEAR(*d.altura_ponta_centro, cy - 5, 1e-12);
  EXPECT_NEAR(*d.x_chamada_raio_interno, -20, 1e-12);
  EXPECT_NEAR(*d.y_chamada_raio_interno, 25 - 6 + 6 * std::cos(v), 1e-12);
  const double cxe = 45 + tF * 8 * (1 - std::sin(F)) - 8 * std::cos(F);
  EXPECT_NEAR(*d.centro_raio_externo_x, cxe, 1e-12);
  EXPECT_NEAR(*d.x_chamada_raio_externo, cxe + 8 * std::sin(v), 1e-12);
  const double cxf = (120 - 6 * tF) / 2 + 4 * std::cos(F) - tF * 4 * (1 - std::sin(F));
  EXPECT_NEAR(*d.x_centro_concordancia, cxf, 1e-12);
  EXPECT_NEAR(*d.x_chamada_concordancia, cxf - 4 * std::sin(v), 1e-12);
  EXPECT_NEAR(*d.y_chamada_concordancia, 3 + 4 - 4 * std::cos(v), 1e-12);
  EXPECT_NEAR(*d.x_chamada_raio_fundo, -5 * std::sin(v), 1e-12);
  EXPECT_NEAR(*d.y_chamada_raio_fundo, cy - 5 * std::cos(v), 1e-12);
}

// Centre heights and angles for which the ridge has no geometry: the ridge values are empty (with a
// centre height the ridge width too, and the outer bottom arc placed from it), the flank values stand.
TEST(GeometriaDogbone, CentroDegenerado) {
  struct Caso {
    const char *nome, *centro, *R, *Ri, *Hc;
  };
  const Caso casos[] = {
      {"Hc = R + Ri", "45", "10", "10", "20"},
      {"Hc = 2(R + Ri)", "45", "10", "10", "40"},
      {"R + Ri = 0", "45", "0", "0", "5"},
      {"ângulo 180", "180", "10", "10", ""},
      {"raio não numérico", "45", "x", "10", ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    auto prj = projeto(c.centro, "", c.R, c.Ri, c.Hc);
    const auto d = geometria_dogbone(*prj, kP);
    EXPECT_FALSE(d.centro_raio_fundo_y || d.altura_ponta_centro || d.y_chamada_raio_fundo);
    EXPECT_TRUE(d.x_flanco_luz && d.x_chamada_concordancia && d.y_chamada_raio_externo);
  }
  auto prj = projeto("45", "90", "10", "10", "");
  const auto d = geometria_dogbone(*prj, kP);
  EXPECT_FALSE(d.x_flanco_luz || d.centro_raio_externo_x || d.x_centro_concordancia);
  EXPECT_TRUE(d.centro_raio_fundo_y);
}

}  // namespace
