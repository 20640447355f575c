// Round dimensioning geometry without a side angle: the worked template cases, the height default,
// the true-circle test and the roots that fail.
#include "calc/cotas/redondo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>

#include "calc/contorno/contorno_tabela.h"
#include "model/projeto.h"

namespace {

using cotas::EntradaRedondo;
using cotas::GeometriaRedondo;

cotas::Valor x(const cotas::PontoOpcional& p) { return p ? cotas::Valor(p->x) : std::nullopt; }
cotas::Valor y(const cotas::PontoOpcional& p) { return p ? cotas::Valor(p->y) : std::nullopt; }

// A pass read from the project, so that the height default and the column texts take part.
struct Passe {
  std::unique_ptr<Projeto> prj = std::make_unique<Projeto>();
  TabelaContorno t;
  static constexpr int p = 4;
  Passe(const char* g, const char* gp, const char* D, const char* H, const char* rf, double x25) {
    auto& c = prj->dados_passe[p];
    c[1] = g, c[2] = gp, c[3] = D, c[4] = H, c[5] = "0", c[6] = rf;
    t.contorno_x[25] = x25;
    t.contorno_y[27] = cotas::numero_coluna(*prj, p, 1).value_or(0) / 2;
    t.contorno_x[27] = 1.2 * x25;
  }
  EntradaRedondo entrada() const { return cotas::le_entrada_redondo(*prj, p, t); }
  GeometriaRedondo geometria() const { return cotas::geometria_redondo(entrada()); }
};

TEST(CotasRedondo, ExemplosDaChapelona) {
  struct Caso {
    const char* nome;
    Passe passe;
    struct {
      const char* nome;
      double esperado;
    } valores[11];
  };
  // Gap 2, design gap 4, diameter 30, empty height, fillet 3 (x25 ≈ 17.292); and gap = design gap
  // = 3, fillet 2 (x25 = √(17² − 3.5²)).
  Caso casos[] = {
      {"luz 2 de 4",
       Passe("2", "4", "30", "", "3", 17.292),
       {{"r", 15}, {"e", -1}, {"hh", 14}, {"W", 63}, {"Ht", 40}, {"yb", -26}, {"pl", 13}, {"w0", 14.866},
        {"LW", 29.732}, {"PF.x", 16.266}, {"PR.y", 13.095}}},
      {"luz 3 de 3",
       Passe("3", "3", "30", "", "2", std::sqrt(17.0 * 17 - 3.5 * 3.5)),
       {{"r", 15}, {"e", 0}, {"hh", 15}, {"W", 63}, {"Ht", 40}, {"yb", -25}, {"pl", 13.5}, {"w0", 14.925},
        {"LW", 29.85}, {"PR.x", 5.130}, {"p", 13.5}}},
  };
  for (const auto& c : casos) {
    const GeometriaRedondo o = c.passe.geometria();
    for (const auto& val : c.valores) {
      const std::string n = val.nome;
      cotas::Valor got = n == "r"      ? o.r
                         : n == "e"    ? o.e
                         : n == "hh"   ? o.hh
                         : n == "W"    ? o.W
                         : n == "Ht"   ? o.Ht
                         : n == "yb"   ? o.yb
                         : n == "pl"   ? o.pl
                         : n == "p"    ? o.p
                         : n == "w0"   ? o.w0
                         : n == "LW"   ? o.LW
                         : n == "PF.x" ? x(o.PF)
                         : n == "PR.x" ? x(o.PR)
                         : n == "PR.y" ? y(o.PR)
                                       : std::nullopt;
      ASSERT_TRUE(got) << c.nome << " " << n;
      EXPECT_NEAR(*got, val.esperado, 2e-3) << c.nome << " " << n;
    }
  }
  // The fillet tip of the first case lies at (16.266, 1.181).
  EXPECT_NEAR(y(casos[0].passe.geometria().PF).value(), 1.181, 2e-3);
}

// The width at the roll surface follows the true chord; from a depth of the radius on it is the
// diameter. A height off the diameter puts the radius tip on the circle of radius H/2.
TEST(CotasRedondo, LarguraNaLuzEPontaDoRaio) {
  struct {
    const char* altura;
    double LW, PRx, PRy;
  } casos[] = {
      {"32", 29.933, 5.472, 14.035},
      {"36", 30.0, 6.156, 15.914},
      {"0", 29.732, 5.130, 13.095},
  };
  for (const auto& c : casos) {
    const GeometriaRedondo o = Passe("2", "4", "30", c.altura, "3", 17.292).geometria();
    ASSERT_TRUE(o.LW && o.PR) << c.altura;
    EXPECT_NEAR(*o.LW, c.LW, 5e-3) << c.altura;
    EXPECT_NEAR(o.PR->x, c.PRx, 2e-3) << c.altura;
    EXPECT_NEAR(o.PR->y, c.PRy, 2e-3) << c.altura;
  }
}

TEST(CotasRedondo, CirculoVerdadeiro) {
  struct {
    const char *g, *gp, *H;
    bool circulo;
  } casos[] = {
      {"10", "10", "", true},   {"10", "10", "0", true},   {"10", "10,0", "", false},
      {"10", "12", "", false},  {"10", "10", "32", false}, {"10", "10", "abc", false},
  };
  for (const auto& c : casos)
    EXPECT_EQ(Passe(c.g, c.gp, "30", c.H, "3", 17).geometria().circulo_verdadeiro, c.circulo)
        << c.g << "/" << c.gp << "/" << c.H;
}

// Roots without a value and columns that are no numbers leave only what depends on them out.
TEST(CotasRedondo, RaizesSemValor) {
  // Design gap above the diameter: no width extension lines, and the plate width (its allowance is
  // chosen from them) goes too.
  GeometriaRedondo o = Passe("2", "40", "30", "", "3", 17).geometria();
  EXPECT_FALSE(o.w0);
  EXPECT_FALSE(o.W);
  EXPECT_TRUE(o.hh);
  // A gap above the diameter: the fillet cannot reach the arc.
  o = Passe("80", "80", "30", "", "3", 17).geometria();
  EXPECT_FALSE(o.C);
  EXPECT_FALSE(o.PF);
  EXPECT_TRUE(o.PR);
  // A groove bottom below the roll surface (negative depth) has no chord.
  o = Passe("2", "4", "30", "1", "3", 17).geometria();
  EXPECT_FALSE(o.LW);
  // A diameter that is no number.
  o = Passe("2", "4", "x", "", "3", 17).geometria();
  EXPECT_FALSE(o.r);
  EXPECT_FALSE(o.hh);
  EXPECT_FALSE(o.PR);
  EXPECT_TRUE(o.pl == std::nullopt);
}

TEST(CotasRedondo, ValoresDeTrabalho) {
  Passe passe("2,5", "4", "30", "", "3", 17);
  auto& r = passe.prj->resultados_passe[Passe::p];
  r[4] = 11, r[20] = 22, r[22] = 33, r[54] = 44;
  cotas::grava_trabalho_redondo(*passe.prj, passe.entrada());
  const auto& pc = passe.prj->passe_em_calculo;
  EXPECT_EQ(pc.luz, 2.5);
  EXPECT_EQ(pc.largura_alargamento_livre, 11);
  EXPECT_EQ(pc.largura_saida, 22);
  EXPECT_EQ(pc.raio_luz, 33);
  EXPECT_EQ(pc.corda_luz, 44);
}

// The side angle the dimension lines take is the one the groove is calculated with: a height of
// its own and a blank or zero angle give 30 degree flanks.
TEST(CotasRedondo, AnguloLateralComoOCalculoOLe) {
  struct Caso {
    const char *D, *H, *angulo;
    std::optional<double> graus;
  } casos[] = {
      {"30", "26", "", 30}, {"30", "26", "0", 30},  {"30", "26", "25", 25}, {"30", "30", "", 0},
      {"30", "", "", 0},    {"30", "26", "abc", {}}, {"30", "abc", "", {}},
  };
  for (const auto& c : casos) {
    Passe passe("2,5", "4", c.D, c.H, "3", 17);
    passe.prj->dados_passe[Passe::p][5] = c.angulo;
    const auto a = passe.entrada().angulo;
    ASSERT_EQ(a.has_value(), c.graus.has_value()) << c.H << " / " << c.angulo;
    if (a) EXPECT_EQ(*a, *c.graus * std::atan(1.0) * 4 / 180) << c.H << " / " << c.angulo;
  }
}

}  // namespace
