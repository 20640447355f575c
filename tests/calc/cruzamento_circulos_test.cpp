// The crossing of two circles that the groove fillings use where a crossing's quadratic breaks down.
#include <gtest/gtest.h>

#include <cmath>

#include "calc/geometria.h"

namespace {

struct Caso {
  const char* nome;
  double x1, y1, r1, x2, y2, r2;
  bool cruza;
  double x, y;  // expected crossing when they cross
};

}  // namespace

TEST(CruzamentoCirculos, PontoMaisAltoOuNenhum) {
  const double r3 = std::sqrt(3.0);
  const Caso casos[] = {
      // Radius 2 about the origin and radius 2 about (2, 0) cross at (1, ±√3).
      {"centros lado a lado", 0, 0, 2, 2, 0, 2, true, 1, r3},
      {"ordem trocada", 2, 0, 2, 0, 0, 2, true, 1, r3},
      // One centre straight above the other: the crossings are level, the right one is taken.
      {"centros na mesma vertical", 0, -3, 5, 0, 0, 4, true, 4, 0},
      // A groove arc (centre well below the pass line) and a side face centred on the pass line
      // through (30, 20); their other crossing lies lower, at about (-42.8, 13.9).
      {"arco de canal e face lateral", 0, -60, std::hypot(30.0, 80.0), -5, 0, std::hypot(35.0, 20.0), true, 30, 20},
      {"tangentes por fora", 0, 0, 1, 2, 0, 1, true, 1, 0},
      {"afastados", 0, 0, 1, 3, 0, 1, false, 0, 0},
      {"um dentro do outro", 0, 0, 5, 1, 0, 1, false, 0, 0},
      {"concêntricos", 1, 1, 2, 1, 1, 3, false, 0, 0},
  };
  for (const Caso& c : casos) {
    double x = -99, y = -99;
    ASSERT_EQ(cruzamento_circulos(c.x1, c.y1, c.r1, c.x2, c.y2, c.r2, x, y), c.cruza) << c.nome;
    if (!c.cruza) continue;
    EXPECT_NEAR(x, c.x, 1e-9) << c.nome;
    EXPECT_NEAR(y, c.y, 1e-9) << c.nome;
  }
}
