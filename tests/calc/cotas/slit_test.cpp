// Slitting-groove dimension geometry: the worked case, the defaults of the angles, the rib width and
// the rib distance, and the side angle of 90° that leaves the flank values without one.
#include "calc/cotas/slit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "model/campos.h"
#include "model/projeto.h"

namespace {

constexpr int kP = 5;
// 4·atan(1) is π, so multiplying by kGrau turns degrees into radians and dividing by it turns
// radians back into degrees.
const double kGrau = 4 * std::atan(1.0) / 180;

// p1..p8: gap 4, design gap 3, diameter 20, rib width 1, centre angle 60, side angle 15, rib
// distance 2, fillet 3; exit height 21.
std::unique_ptr<Projeto> projeto(std::vector<std::string> col = {"", "4", "3", "20", "1", "60", "15", "2", "3"}) {
  auto prj = std::make_unique<Projeto>();
  // col[0] is a filler that keeps the vector index equal to the column number, so the copy starts
  // at 1. Columns are stored as text, which lets a test enter a blank, a decimal comma or a word.
  for (int i = 1; i < static_cast<int>(col.size()); ++i) prj->dados_passe[kP][i] = col[i];
  prj->resultados_passe[kP][slot::altura_saida] = 21;
  return prj;
}

// The expected values can be checked by hand: wL/2 = 22.9393/2 + 10/cos 15° − 1.5·tan 15° =
// 21.4205, yT = 4/2 + 3·(1 − sin 15°) = 4.2235, and xg = xTf + yT·tan 15° = 20.8247 + 1.1317 =
// 21.9564.
TEST(GeometriaSlit, CasoTrabalhado) {
  auto prj = projeto();
  const auto s = geometria_slit(*prj, kP);
  EXPECT_NEAR(*s.dc, 22.9393, 1e-4);
  EXPECT_NEAR(*s.wL, 42.8410, 1e-4);
  EXPECT_DOUBLE_EQ(*s.yP, 10.5);
  EXPECT_NEAR(*s.yT, 4.2235, 1e-4);
  EXPECT_NEAR(*s.xCf, 23.7225, 1e-4);
  EXPECT_DOUBLE_EQ(*s.yCf, 5);
  EXPECT_NEAR(*s.xTf, 20.8247, 1e-4);
  EXPECT_NEAR(*s.xg, 21.9564, 1e-4);
  EXPECT_NEAR(2 * *s.xg, 43.91, 0.005);
  EXPECT_NEAR(*s.xe, *s.wL / 2, 1e-12);
  EXPECT_DOUBLE_EQ(*s.yR, 1.5);
  // This point lies on the fillet circle, radius 3 about (xCf, yCf), at 20° from the vertical; the
  // side angle of 15° plays no part in it.
  EXPECT_NEAR(*s.xAf, *s.xCf - 3 * std::sin(20 * kGrau), 1e-12);
  EXPECT_NEAR(*s.yAf, 5 - 3 * std::cos(20 * kGrau), 1e-12);
  EXPECT_NEAR(*s.xAp, -*s.dc / 2 + 10.5 * std::sin(20 * kGrau), 1e-12);  // Hs/2, not D/2
  EXPECT_NEAR(*s.yAp, 10.5 * std::cos(20 * kGrau), 1e-12);
  EXPECT_EQ(s.texto_luz, "4");
  EXPECT_EQ(s.texto_raio_concordancia, "3");
}

TEST(GeometriaSlit, PadroesDasColunas) {
  struct Caso {
    const char* coluna;
    int indice;
    const char* texto;
    double esperado;  // angles in degrees
  };
  // The centre angle is halved before use and the side angle is not, so both fall back to 30° at
  // the same limit: 16 halves to 8 and is replaced, as is a side angle of 8, while 17 gives 8.5
  // and is kept.
  const Caso casos[] = {
      {"centro 60", col_passe::slit::angulo_centro, "60", 30},  {"centro 16", col_passe::slit::angulo_centro, "16", 30},
      {"centro 17", col_passe::slit::angulo_centro, "17", 8.5}, {"centro vazio", col_passe::slit::angulo_centro, " ", 30},
      {"lateral 8", col_passe::slit::angulo_lateral, "8", 30},  {"lateral 8,5", col_passe::slit::angulo_lateral, "8,5", 8.5},
      {"lateral vazio", col_passe::slit::angulo_lateral, "", 30}, {"largura 0", col_passe::slit::largura_centro, "0", 0.8},
      {"largura vazia", col_passe::slit::largura_centro, "", 0.8}, {"altura 0", col_passe::slit::altura_centro, "0", 0.5},
      {"altura vazia", col_passe::slit::altura_centro, "  ", 0.5},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.coluna);
    // A new project for each case keeps the column changed by one case from reaching the next.
    auto prj = projeto();
    prj->dados_passe[kP][c.indice] = c.texto;
    const auto s = geometria_slit(*prj, kP);
    if (c.indice == col_passe::slit::angulo_centro) { EXPECT_NEAR(*s.a / kGrau, c.esperado, 1e-9); }
    if (c.indice == col_passe::slit::angulo_lateral) { EXPECT_NEAR(*s.b / kGrau, c.esperado, 1e-9); }
    if (c.indice == col_passe::slit::largura_centro) { EXPECT_DOUBLE_EQ(*s.w, c.esperado); }
    if (c.indice == col_passe::slit::altura_centro) { EXPECT_DOUBLE_EQ(*s.h, c.esperado); }
  }
}

TEST(GeometriaSlit, AngulosDe90GrausDeixamOsValoresDoFlancoVazios) {
  auto prj = projeto({"", "4", "3", "20", "1", "60", "90", "2", "3"});
  auto s = geometria_slit(*prj, kP);
  EXPECT_FALSE(s.wL || s.xCf || s.xg || s.xAf);
  EXPECT_TRUE(s.dc && s.yP && s.yR && s.xAp);
  // Without dc, the values measured from it (wL, xAp) go too, while yT, which needs only gap,
  // fillet and side angle, stays.
  prj = projeto({"", "4", "3", "20", "1", "180", "15", "2", "3"});  // half angle 90°
  s = geometria_slit(*prj, kP);
  EXPECT_FALSE(s.dc || s.wL || s.xAp);
  EXPECT_TRUE(s.yP && s.yR && s.yT);
  prj = projeto({"", "4", "3", "vinte", "1", "60", "15", "2", "3"});
  s = geometria_slit(*prj, kP);
  EXPECT_FALSE(s.D || s.dc || s.yP);
  EXPECT_TRUE(s.yR && s.yT);
}

}  // namespace
