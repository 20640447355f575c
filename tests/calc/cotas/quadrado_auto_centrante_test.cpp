// Self-centring square geometry of the dimension lines: the worked groove, its inverse, the side
// radius deciding over a disagreeing concavity, and the inputs that admit no groove.
#include "calc/cotas/quadrado_auto_centrante.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <memory>
#include <string>
#include <vector>

#include "model/projeto.h"

namespace {

using cotas::geometria_quadrado_auto_centrante;
using cotas::PontoMm;

std::unique_ptr<Projeto> passe(const std::vector<std::string>& colunas) {
  auto prj = std::make_unique<Projeto>();
  for (int c = 1; c <= 7; ++c) prj->dados_passe[2][c] = colunas[c - 1];
  return prj;
}

void espera_ponto(const PontoMm& p, double x, double y, double tol, const char* nome) {
  EXPECT_NEAR(p.x, x, tol) << nome;
  EXPECT_NEAR(p.y, y, tol) << nome;
}

void espera_grupo_exemplo(const cotas::GeometriaQuadradoAutoCentrante& q, double tol) {
  espera_ponto(q.B, 0, 66.569, tol, "B");
  espera_ponto(q.T1, 8.288, 62.163, tol, "T1");
  espera_ponto(q.Cs, 174.058, 174.058, tol * 10, "Cs");
  espera_ponto(q.M, 32.637, 32.637, tol, "M");
  espera_ponto(q.N, 35.355, 35.355, tol, "N");
  espera_ponto(q.T2, 62.163, 8.288, tol, "T2");
  espera_ponto(q.Cc, 56.569, 0, tol, "Cc");
  espera_ponto(q.T3, 63.640, 7.071, tol, "T3");
  EXPECT_NEAR(q.yb - q.luz / 2, 61.569, tol);
  EXPECT_NEAR(2 * q.e, 131.421, tol);
}

TEST(CotasQuadradoAutoCentrante, ExemploComRaioDoLado) {
  // L = 100, Rb = 10, Rs = 200, no concavity, s = s0 = 10.
  const auto q = geometria_quadrado_auto_centrante(*passe({"10", "10", "100", "10", "200", "0", "6"}), 2);
  ASSERT_TRUE(q);
  EXPECT_NEAR(q->concavidade, 3.8447, 5e-5);
  EXPECT_NEAR(q->alfa * 180 / M_PI, 55.98, 5e-3);
  espera_grupo_exemplo(*q, 1.5e-3);
}

TEST(CotasQuadradoAutoCentrante, ExemploInversoComConcavidade) {
  // The same groove given by its concavity (an empty side radius is none).
  for (const char* raio_lado : {"0", ""}) {
    const auto q = geometria_quadrado_auto_centrante(*passe({"10", "10", "100", "10", raio_lado, "3,8447", "6"}), 2);
    ASSERT_TRUE(q) << "'" << raio_lado << "'";
    EXPECT_NEAR(q->raio_lado, 200.0, 0.01);
    espera_grupo_exemplo(*q, 2e-3);
  }
}

TEST(CotasQuadradoAutoCentrante, RaioDoLadoDecideSobreConcavidadeDiferente) {
  // The outline takes the side radius when it is typed; the dimensions describe the same groove.
  const auto q = geometria_quadrado_auto_centrante(*passe({"10", "10", "100", "10", "200", "5", "6"}), 2);
  ASSERT_TRUE(q);
  EXPECT_NEAR(q->concavidade, 3.8447, 5e-5);
  EXPECT_NEAR(q->raio_lado, 200, 0);
}

TEST(CotasQuadradoAutoCentrante, LadoRetoPorRaioSemFim) {
  // A side radius past any the arithmetic holds, or a concavity as small, is a straight side: it
  // leaves the bottom rounding at 45° and does not bulge.
  for (const auto& [raio, concavidade] :
       std::vector<std::pair<std::string, std::string>>{{"1E+17", "0"}, {"1E+308", "0"}, {"", "1E-300"}}) {
    SCOPED_TRACE(raio + " " + concavidade);
    const auto q = geometria_quadrado_auto_centrante(*passe({"10", "10", "100", "10", raio, concavidade, "6"}), 2);
    ASSERT_TRUE(q);
    EXPECT_NEAR(q->alfa, std::atan(1.0), 1e-6);
    EXPECT_NEAR(q->concavidade, 0, 1e-6);
    espera_ponto(q->T1, 10 * std::sqrt(0.5), q->Cb.y + 10 * std::sqrt(0.5), 1e-5, "T1");
  }
}

TEST(CotasQuadradoAutoCentrante, AberturaDaLuz) {
  // Opening the gap by 4: the groove moves up by 2, the side corner out by 2.
  const auto q = geometria_quadrado_auto_centrante(*passe({"14", "10", "100", "10", "200", "0", "6"}), 2);
  ASSERT_TRUE(q);
  EXPECT_NEAR(q->B.y, 68.569, 1.5e-3);
  EXPECT_NEAR(q->W.x, 100 / std::sqrt(2.0) + 2, 1e-9);
  EXPECT_NEAR(q->E.x, 100 / std::sqrt(2.0) - 5, 1e-9);
}

TEST(CotasQuadradoAutoCentrante, Concordancia) {
  auto q = geometria_quadrado_auto_centrante(*passe({"10", "10", "100", "10", "200", "0", "0"}), 2);
  ASSERT_TRUE(q);
  ASSERT_TRUE(q->Pf);
  // No fillet: its points coincide with the sharp edge E.
  espera_ponto(*q->Pf, q->E.x, q->E.y, 1e-12, "Pf");
  espera_ponto(*q->F1, q->E.x, q->E.y, 1e-12, "F1");
  // A fillet that is not a number leaves only the fillet out.
  q = geometria_quadrado_auto_centrante(*passe({"10", "10", "100", "10", "200", "0", "x"}), 2);
  ASSERT_TRUE(q);
  EXPECT_FALSE(q->Pf);
  EXPECT_FALSE(q->raio_concordancia);
}

TEST(CotasQuadradoAutoCentrante, EntradasSemCanal) {
  const std::vector<std::pair<const char*, std::vector<std::string>>> casos = {
      {"nem raio do lado nem concavidade", {"10", "10", "100", "10", "0", "0", "6"}},
      {"raio do lado pequeno demais", {"10", "10", "100", "10", "5", "0", "6"}},
      {"Rb + Rs nulo", {"10", "10", "20", "10", "-10", "0", "6"}},
      {"luz vazia", {"", "10", "100", "10", "200", "0", "6"}},
      {"lado não numérico", {"10", "10", "cem", "10", "200", "0", "6"}},
      {"raio do lado não numérico", {"10", "10", "100", "10", "abc", "0", "6"}},
      {"concavidade vazia", {"10", "10", "100", "10", "200", "", "6"}},
  };
  for (const auto& [nome, colunas] : casos) {
    EXPECT_FALSE(geometria_quadrado_auto_centrante(*passe(colunas), 2)) << nome;
  }
}

}  // namespace
