/*
 * Checks three parts of the dimension drawings: the crown measures, the choice of a dimension
 * family for a groove type, and the guard around single drawing items. The crown functions take
 * the value confirmed last and derive the others from it, leaving a result empty where the formula
 * has no value. The dispatch maps a display name and its conditions to a family, or to none, and
 * each family, view and output then gets a slot index of its own. The guard turns an exception
 * into a false result, so a failing item does not stop its caller.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "calc/desenho/abaulado.h"
#include "calc/desenho/despacho_cotas.h"
#include "calc/desenho/guarda_cotas.h"

namespace {

// Worked values of the box grooves and the edging pass: the half chord c, the corner radius r, the
// value confirmed last, and what the other two come to.
TEST(Abaulado, ConcaveCrownFromRadiusOrSagitta) {
  // dado is the number given for whichever measure ultimo names; NAN in angulo means that the
  // angle must exist but its value is not compared.
  struct Caso { double c, r; const char* ultimo; double dado, raio, flecha, angulo; };
  // The two directions are not inverses of each other. From a radius, the angle is asin(c / (R +
  // r)) and the sagitta R·(1 − cos angle); from a sagitta f, R = (c² + f²) / (2f) − r. So with c =
  // 10 and r = 2, a sagitta of 1 gives 101/2 − 2 = 48.5, but a radius of 48.5 gives 0.9604, not 1.
  const Caso casos[] = {
      {10, 2, "raio", 50, 50, 0.9333, NAN},
      {10, 2, "flecha", 0.9333, 52.04, 0.9333, NAN},
      {15, 5, "flecha", 2, 52.25, 2, NAN},
      {15, 5, "raio", 50, 50, 1.8954, 0.27623},
      {10, 2, "flecha", 1, 48.5, 1, 0.19934},
      {10, 2, "raio", 48.5, 48.5, 0.9604, NAN},
      {23.2872, 8, "raio", 100, 100, 2.3523, 12.452 * M_PI / 180},
      {23.2872, 8, "flecha", 5, 48.7294, 5, 24.236 * M_PI / 180},
  };
  for (const Caso& k : casos) {
    // The same number goes in as radius and as sagitta, so a function that read the one not named
    // by ultimo would miss the expected values.
    const MedidasAbaulado m = calcula_abaulado_concavo(k.c, k.r, k.ultimo, k.dado, k.dado);
    ASSERT_TRUE(m.raio && m.flecha && m.angulo) << k.ultimo << " " << k.dado;
    EXPECT_NEAR(*m.raio, k.raio, 0.005) << k.ultimo << " " << k.dado;
    EXPECT_NEAR(*m.flecha, k.flecha, 0.0005) << k.ultimo << " " << k.dado;
    if (!std::isnan(k.angulo)) EXPECT_NEAR(*m.angulo, k.angulo, 5e-5) << k.ultimo << " " << k.dado;
  }
}

TEST(Abaulado, NoValueInsteadOfADivisionByZero) {
  // A sagitta of 0 (R = .../0), R + r = 0 (c / 0), and c / (R + r) = 1 (arcsine of 1).
  const MedidasAbaulado zero = calcula_abaulado_concavo(10, 2, "flecha", 0, 0);
  EXPECT_FALSE(zero.raio);
  EXPECT_FALSE(zero.angulo);
  const MedidasAbaulado soma = calcula_abaulado_concavo(10, 2, "raio", -2, 0);
  EXPECT_FALSE(soma.angulo);
  EXPECT_FALSE(soma.flecha);
  const MedidasAbaulado um = calcula_abaulado_concavo(10, 2, "raio", 8, 0);
  EXPECT_FALSE(um.angulo);
  EXPECT_FALSE(um.flecha);
  EXPECT_FALSE(calcula_abaulado_convexo(40, "flecha", 0, 0).raio);
  EXPECT_FALSE(calcula_abaulado_convexo(40, "raio", 0, 0).flecha);
  // With no value confirmed last there is nothing to start from, so all three stay empty even
  // though a usable radius and sagitta are passed.
  const MedidasAbaulado nada = calcula_abaulado_concavo(10, 2, "", 50, 1);
  EXPECT_FALSE(nada.raio || nada.flecha || nada.angulo);
}

// The convex functions take the whole chord, not half of it, and have no corner radius. Here the
// two directions do agree: 52 − √(52² − 20²) = 52 − 48 = 4.
TEST(Abaulado, ConvexCrownOverItsChord) {
  // Chord 40: a sagitta of 4 gives R = (1600 + 64) / 32 = 52; that radius gives back 4.
  const MedidasAbaulado a = calcula_abaulado_convexo(40, "flecha", 0, 4);
  ASSERT_TRUE(a.raio);
  EXPECT_NEAR(*a.raio, 52, 1e-12);
  const MedidasAbaulado b = calcula_abaulado_convexo(40, "raio", 52, 0);
  ASSERT_TRUE(b.flecha);
  EXPECT_NEAR(*b.flecha, 4, 1e-9);
}

// The comma and the point are both the decimal separator, as in every other entry box: "300.5" is
// not read as 3005 with the point taken for digit grouping.
TEST(Abaulado, TypedValuesReadEitherDecimalSeparator) {
  struct Caso {
    const char* texto;
    std::optional<double> valor;
  };
  // A text with more than one separator is refused rather than read in part, and surrounding
  // blanks are ignored.
  const Caso casos[] = {{"0,5", 0.5},          {"0.5", 0.5},         {"300.5", 300.5},     {"300,5", 300.5},
                        {"12", 12.0},          {" 7 ", 7.0},         {"abc", std::nullopt}, {"", std::nullopt},
                        {"1.000,5", std::nullopt}, {"3,5,1", std::nullopt}};
  for (const Caso& c : casos) EXPECT_EQ(le_valor_abaulado(c.texto), c.valor) << c.texto;
}

struct CasoDespacho {
  const char* tipo;
  CondicaoCotas cond;
  std::optional<FamiliaCotas> familia;
};

TEST(DespachoCotas, EveryGrooveTypeAndItsConditions) {
  using F = FamiliaCotas;
  // The fields are filled by position: side angle text, crown switch, concave, convex, then the
  // diameter and height texts. With the switch off, the concave and convex options have no effect.
  const CondicaoCotas plano{};
  const CondicaoCotas abaulado{"0", true, true, false};
  const CondicaoCotas convexo{"0", true, false, true};
  const CondicaoCotas nenhuma_opcao{"0", true, false, false};
  // Names are matched whole: "Oval de Raio Duplo" has no family although it begins like "Oval".
  // For the round grooves a side angle other than zero selects RedondoAngulo, even 0,001. A blank
  // or zero angle does so only when diameter and height are both numbers and differ, as 40 and 36
  // do; an angle that is no number stays with Redondo whatever the height.
  const CasoDespacho casos[] = {
      {"Oval", plano, F::Oval},
      {"Oval Sueco", plano, F::Caixa},
      {"Oval Sueco", abaulado, F::CaixaAbaulado},
      {"Oval Caixa HV", plano, F::OvalCaixa},
      {"Oval de Raio Duplo", plano, std::nullopt},
      {"Oval Horizontal", plano, F::Oval},
      {"Diamante Torce na Saída", plano, F::Diamante},
      {"Diamante Horizontal", plano, F::Diamante},
      {"Caixa HV", plano, F::Caixa},
      {"Caixa H", abaulado, F::CaixaAbaulado},
      {"Mesa Lisa HV", plano, F::MesaLisa},
      {"Mesa Lisa H", plano, F::MesaLisa},
      {"Redondo", {"0", false, true, false}, F::Redondo},
      {"Redondo Torce na Saída", {"0", false, true, false}, F::Redondo},
      {"Redondo", {"0,001", false, true, false}, F::RedondoAngulo},
      {"Redondo Torce na Saída", {"30", false, true, false}, F::RedondoAngulo},
      {"Redondo", {"", false, true, false}, F::Redondo},         // not a number: counts as 0
      {"Redondo", {"abc", false, true, false}, F::Redondo},
      // A height of its own and no side angle: the 30 degree flanks the groove is calculated with.
      {"Redondo", {"", false, true, false, "40", "36"}, F::RedondoAngulo},
      {"Redondo Torce na Saída", {"0", false, true, false, "40", "36"}, F::RedondoAngulo},
      {"Redondo", {"", false, true, false, "40", "40"}, F::Redondo},
      {"Redondo", {"", false, true, false, "40", ""}, F::Redondo},
      {"Redondo", {"abc", false, true, false, "40", "36"}, F::Redondo},
      {"Redondo", {"", false, true, false, "40", "abc"}, F::Redondo},
      {"Retângulo", plano, std::nullopt},
      {"Retângulo Horizontal", plano, std::nullopt},
      {"Quadrado Auto-Centrante", plano, F::QuadradoAutoCentrante},
      {"Passe Canteador", plano, F::Canteador},
      {"Passe Canteador", {"0", false, false, true}, F::Canteador},  // options not looked at
      {"Passe Canteador", abaulado, F::CanteadorConcavo},
      {"Passe Canteador", convexo, F::CanteadorConvexo},
      {"Passe Canteador", nenhuma_opcao, std::nullopt},
      {"Dogbone", plano, F::Dogbone},
      {"Slit", plano, F::Slit},
      {"Quadrado", plano, F::Quadrado},
      {"QUAD", plano, std::nullopt},      // a code is no display name
      {"quadrado", plano, std::nullopt},  // compared case-sensitively
      {"", plano, std::nullopt},
  };
  for (const CasoDespacho& c : casos)
    EXPECT_EQ(familia_cotas(c.tipo, 0, c.cond), c.familia) << c.tipo << " / " << c.cond.angulo_lateral;
}

TEST(DespachoCotas, NinetySlotsOneForEachFamilyViewAndOutput) {
  std::vector<bool> visto(kSlotsCotas, false);
  for (int f = 0; f < kFamiliasCotas; ++f)
    for (int v = 0; v < 3; ++v)
      for (int s = 0; s < 2; ++s) {
        // The casts rely on the enumerators of all three enums running from 0 without gaps.
        const std::size_t k = slot_cotas(static_cast<FamiliaCotas>(f), static_cast<VistaCotas>(v), static_cast<SaidaCotas>(s));
        // This has to be an ASSERT: an index past the end would otherwise be used on visto in the
        // next lines.
        ASSERT_LT(k, visto.size());
        EXPECT_FALSE(visto[k]);
        visto[k] = true;
      }
  // 15 families × 3 views × 2 outputs. A new family adds 6 slots, and this number has to follow.
  EXPECT_EQ(kSlotsCotas, 90);
}

// protege_item returns true when the callable finishes and false when it throws. exige_coordenadas
// throws on NaN and infinity but sets no limit on size, so −1e30 passes.
TEST(GuardaCotas, AFailingItemIsSkipped) {
  EXPECT_TRUE(protege_item([] {}));
  EXPECT_FALSE(protege_item([] { throw std::runtime_error("x"); }));
  EXPECT_FALSE(protege_item([] { exige_coordenadas({1.0, NAN}); }));
  EXPECT_FALSE(protege_item([] { exige_coordenadas({INFINITY}); }));
  EXPECT_TRUE(protege_item([] { exige_coordenadas({0.0, -1e30}); }));
}

}  // namespace
