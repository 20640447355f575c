// Edging pass geometry of the dimension lines: the worked values of the drawings, the side-angle
// defaults, the crowns and the template sizes.
#include "calc/cotas/canteador.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "calc/desenho/abaulado.h"
#include "model/projeto.h"
#include "platform/vbnum.h"

namespace {

using cotas::geometria_canteador;

// Pass 2 of a fresh project with the eight groove columns and the exit height.
std::unique_ptr<Projeto> passe(const std::vector<std::string>& colunas, double altura_saida, double slot4 = 0) {
  auto prj = std::make_unique<Projeto>();
  for (int c = 1; c <= 8; ++c) prj->dados_passe[2][c] = colunas[c - 1];
  prj->resultados_passe[2][17] = altura_saida;
  prj->resultados_passe[2][4] = slot4;
  return prj;
}

constexpr double kTol = 5e-4;

TEST(CotasCanteador, ValoresTrabalhados) {
  // g, gp, w, h, r, a_g, a_b, rc | exit height
  auto prj = passe({"10", "10", "40", "80", "4", "5", "10", "3"}, 80, 51.5);
  const auto g = geometria_canteador(*prj, 2);
  ASSERT_TRUE(g);
  struct Caso {
    const char* nome;
    double valor, esperado;
  };
  const std::vector<Caso> casos = {
      {"nivel_fundo", g->nivel_fundo, 40},
      {"nivel_meio_flanco", g->nivel_meio_flanco, 22.5},
      {"meia_largura_meio_flanco", g->meia_largura_meio_flanco, 23.0857},
      {"nivel_inicio_concordancia", g->nivel_inicio_concordancia, 7.7385},
      {"meia_largura_inicio_concordancia", g->meia_largura_inicio_concordancia, 24.3772},
      {"meia_largura_eixo", g->meia_largura_eixo, 25.0542},
      {"meia_largura_luz", g->meia_largura_luz, 24.6168},
      {"P1 x", g->ponto_raio_concordancia.x, 26.3397},
      {"P1 y", g->ponto_raio_concordancia.y, 5.1809},
      {"P2 x", g->ponto_raio_fundo.x, 18.0117},
      {"P2 y", g->ponto_raio_fundo.y, 39.7588},
      {"largura_alargamento_livre", g->largura_alargamento_livre, 51.5},
  };
  for (const auto& c : casos) EXPECT_NEAR(c.valor, c.esperado, kTol) << c.nome;
  // The widths as the drawing writes them.
  EXPECT_EQ(platform::format_mask(2 * g->meia_largura_eixo, "###.00"), "50,11");
  EXPECT_EQ(platform::format_mask(2 * g->meia_largura_luz, "###.00"), "49,23");
  EXPECT_EQ(platform::format_mask(2 * g->meia_largura_meio_flanco, "###.00"), "46,17");
  EXPECT_EQ(platform::format_mask(2 * g->meia_largura_fundo, "###.00"), "40,00");
}

TEST(CotasCanteador, PontosComAlturaDeSaidaDiferente) {
  // w = 60, r = 8, a_b = 10°, a_g = 20°, rc = 5, gp = 10, g = 12, h = 48, exit height 50: the
  // call-out points take the exit height, the flank the groove height.
  auto prj = passe({"12", "10", "60", "48", "8", "20", "10", "5"}, 50);
  const auto g = geometria_canteador(*prj, 2);
  ASSERT_TRUE(g);
  EXPECT_NEAR(g->centro_raio_fundo.x, 23.2872, kTol);
  EXPECT_NEAR(g->ponto_raio_fundo.x, 26.0234, kTol);
  EXPECT_NEAR(g->ponto_raio_fundo.y, 24.5175, kTol);
  EXPECT_NEAR(g->meia_largura_meio_flanco_saida, 31.7633, kTol);
  EXPECT_NEAR(g->meia_largura_meio_flanco, 31.6751, kTol);
  EXPECT_NEAR(g->centro_concordancia.x, 38.9040, kTol);
  EXPECT_NEAR(g->centro_concordancia.y, 11, kTol);
  EXPECT_NEAR(g->ponto_raio_concordancia.x, 37.1939, kTol);
  EXPECT_NEAR(g->ponto_raio_concordancia.y, 6.3015, kTol);
}

TEST(CotasCanteador, AlturasDoCanalImpresso) {
  // h = 60, gp = 10, a gap stored as "12", exit height 62.
  auto prj = passe({"12", "10", "40", "60", "4", "5", "10", "3"}, 62);
  const auto g = geometria_canteador(*prj, 2);
  ASSERT_TRUE(g);
  EXPECT_EQ(g->luz_texto, "12");
  EXPECT_EQ(platform::format_mask(g->meia_altura_saida - g->meia_luz, "###.00"), "25,00");
  EXPECT_EQ(platform::format_mask(g->nivel_meio_flanco - g->meia_luz, "###.00"), "12,50");
  EXPECT_EQ(platform::format_mask(2 * g->meia_altura_saida, "###.00"), "62,00");
}

TEST(CotasCanteador, AngulosPadrao) {
  const double taper = std::atan(0.15);
  const double dez = 10 * M_PI / 180;
  struct Caso {
    const char* a_g;
    const char* a_b;
    double luz, fundo;
  };
  const std::vector<Caso> casos = {
      {"0", "0", taper, taper},
      {"0", "10", dez, dez},
      {"10", "0", dez, dez},
  };
  for (const auto& c : casos) {
    auto prj = passe({"10", "10", "40", "80", "4", c.a_g, c.a_b, "3"}, 80);
    const auto g = geometria_canteador(*prj, 2);
    ASSERT_TRUE(g);
    EXPECT_NEAR(g->angulo_luz, c.luz, 1e-12) << c.a_g << "/" << c.a_b;
    EXPECT_NEAR(g->angulo_fundo, c.fundo, 1e-12) << c.a_g << "/" << c.a_b;
  }
  EXPECT_NEAR(taper, 0.14888994760949725, 1e-15);
}

TEST(CotasCanteador, ColunaQueNaoENumero) {
  for (int coluna = 1; coluna <= 8; ++coluna) {
    for (const char* texto : {"", "abc"}) {
      std::vector<std::string> c = {"10", "10", "40", "80", "4", "5", "10", "3"};
      c[coluna - 1] = texto;
      auto prj = passe(c, 80);
      EXPECT_FALSE(geometria_canteador(*prj, 2)) << "coluna " << coluna << " '" << texto << "'";
    }
  }
}

TEST(CotasCanteador, PasseSemResultadosEAngulo90) {
  // No results: the bottom level falls on the pass line, the flank stays.
  auto prj = passe({"10", "10", "40", "80", "4", "5", "10", "3"}, 0);
  auto g = geometria_canteador(*prj, 2);
  ASSERT_TRUE(g);
  EXPECT_EQ(g->meia_altura_saida, 0);
  EXPECT_NEAR(g->nivel_fundo, 40, 1e-12);
  // A side angle of 90°: a huge but finite width, never NaN.
  prj = passe({"10", "10", "40", "80", "4", "90", "90", "3"}, 80);
  g = geometria_canteador(*prj, 2);
  ASSERT_TRUE(g);
  EXPECT_TRUE(std::isfinite(g->meia_largura_luz));
}

TEST(CotasCanteador, MeiaCordaDaCoroaEValoresTrabalhados) {
  // The crown's half chord is the corner centre of the pass (bottom angle after its default);
  // the crowned-bottom calculation gives the other two values from the one confirmed last.
  struct Caso {
    const char* largura;
    const char* raio_fundo;
    const char* ultimo;
    double dado, c, raio, flecha, angulo;
  };
  const std::vector<Caso> casos = {
      {"40", "5", "raio", 50, 15.80450, 50, 2.10879, 0.291464},
      {"40", "5", "flecha", 2.10879, 15.80450, 55.2786, 2.10879, NAN},
      {"40", "5", "flecha", 2, 15.80450, 58.4456, 2, NAN},
      {"60", "8", "raio", 100, 23.2872, 100, 2.3523, 12.452 * M_PI / 180},
      {"60", "8", "flecha", 5, 23.2872, 48.7294, 5, 24.236 * M_PI / 180},
  };
  for (const auto& k : casos) {
    auto prj = passe({"10", "10", k.largura, "80", k.raio_fundo, "0", "10", "3"}, 80);
    const auto g = geometria_canteador(*prj, 2);
    ASSERT_TRUE(g);
    EXPECT_NEAR(g->centro_raio_fundo.x, k.c, 5e-5) << k.largura;
    const auto m = calcula_abaulado_concavo(g->centro_raio_fundo.x, g->raio_fundo, k.ultimo, k.dado, k.dado);
    ASSERT_TRUE(m.raio && m.flecha && m.angulo);
    EXPECT_NEAR(*m.raio, k.raio, 5e-4) << k.ultimo << " " << k.dado;
    EXPECT_NEAR(*m.flecha, k.flecha, 5e-5) << k.ultimo << " " << k.dado;
    if (!std::isnan(k.angulo)) EXPECT_NEAR(*m.angulo, k.angulo, 5e-5) << k.ultimo << " " << k.dado;
  }
}

TEST(CotasCanteador, CoroaConcava) {
  auto prj = passe({"10", "10", "40", "80", "4", "5", "10", "3"}, 80);
  const auto g = geometria_canteador(*prj, 2);
  ASSERT_TRUE(g);
  // Radius 200 typed: alpha and the sagitta as the crowned-bottom calculation gives them.
  const double R = 200;
  const double alpha = std::asin(g->centro_raio_fundo.x / (R + g->raio_fundo));
  const double f = R * (1 - std::cos(alpha));
  EXPECT_NEAR(alpha, 0.081677, 1e-6);
  EXPECT_NEAR(f, 0.66674, 1e-5);
  const auto k = cotas::coroa_concava(*g, R, f, alpha);
  EXPECT_NEAR(k.nivel_fundo_abaulado, 39.3333, kTol);
  ASSERT_TRUE(k.ponto_tangencia);
  EXPECT_NEAR(k.ponto_tangencia->x, -16.3173, kTol);
  EXPECT_NEAR(k.ponto_tangencia->y, 39.9867, kTol);
  // No crown: the point lies on the centre line at the bottom level.
  const auto zero = cotas::coroa_concava(*g, 0, 0, 0);
  ASSERT_TRUE(zero.ponto_tangencia);
  EXPECT_EQ(zero.ponto_tangencia->x, 0);
  EXPECT_NEAR(zero.ponto_tangencia->y, 40, 1e-12);
  // No crown and no corner radius: the point has no position.
  auto sem_raio = passe({"10", "10", "40", "80", "0", "5", "10", "3"}, 80);
  const auto g0 = geometria_canteador(*sem_raio, 2);
  ASSERT_TRUE(g0);
  EXPECT_FALSE(cotas::coroa_concava(*g0, 0, 0, 0).ponto_tangencia);
}

TEST(CotasCanteador, CoroaConvexa) {
  auto prj = passe({"10", "10", "40", "80", "5", "5", "10", "3"}, 80);
  const auto g = geometria_canteador(*prj, 2);
  ASSERT_TRUE(g);
  const auto k = cotas::coroa_convexa(*g, 100, 1.1393);
  EXPECT_NEAR(k.nivel_canto_fundo, 38.8607, kTol);
  EXPECT_NEAR(k.meia_largura_canto_fundo, 20.2009, kTol);
  EXPECT_NEAR(k.ponto_raio_abaulamento.x, 8.7156, kTol);
  EXPECT_NEAR(k.ponto_raio_abaulamento.y, 39.6195, kTol);
  // No crown: the point is the apex of a flat bottom.
  const auto zero = cotas::coroa_convexa(*g, 0, 0);
  EXPECT_EQ(zero.ponto_raio_abaulamento.x, 0);
  EXPECT_NEAR(zero.ponto_raio_abaulamento.y, 40, 1e-12);
  EXPECT_NEAR(zero.meia_largura_canto_fundo, 20, 1e-12);
}

TEST(CotasCanteador, MedidasDaChapelona) {
  // With gap and design gap equal and no fillet the groove edge at the roll face is w/2.
  struct Caso {
    const char* largura_fundo;
    double x28, margem, largura;
  };
  const std::vector<Caso> casos = {
      {"199,98", 110, 20, 240},  // edge at 99.99 mm
      {"200", 110, 40, 260},     // edge at exactly 100 mm
      {"60", 45, 20, 110},
  };
  for (const auto& c : casos) {
    auto prj = passe({"10", "10", c.largura_fundo, "10", "0", "5", "10", "0"}, 50);
    const auto g = geometria_canteador(*prj, 2);
    ASSERT_TRUE(g);
    const auto m = cotas::medidas_chapelona_canteador(*g, c.x28);
    EXPECT_EQ(m.margem, c.margem) << c.largura_fundo;
    EXPECT_NEAR(m.largura_requerida, c.largura, 1e-9) << c.largura_fundo;
    EXPECT_NEAR(m.altura_requerida, 40, 1e-12);  // 25 - 5 + 20
  }
}

}  // namespace
