// The slitting mill's edger inside the whole calculation: the flat bar it takes narrows a little
// as the mill runs faster or hotter, and its faces then pass over the groove's corner radii; the
// edger and every pass after it still calculate.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "calc/calculo.h"
#include "calc/ferramentas/modo_velocidade.h"
#include "model/campos.h"
#include "model/projeto.h"
#include "support/exemplos_anteriores.h"

namespace {

constexpr int kCanteador = 13, kUltimo = 17;

TEST(CanteadorNoLaminador, CalculaEmQualquerVelocidadeETemperatura) {
  struct Caso {
    double velocidade;  // m/s of the finishing pass, 0: the mill's production
    const char* temperatura;
  };
  const Caso casos[] = {{9.6, "1100"}, {9.7, "1100"}, {10.5, "1100"}, {0, "1250"}, {0, "1270"}, {0, "1300"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.velocidade) + " m/s, " + c.temperatura + " °C");
    auto prj = std::make_unique<Projeto>();
    laminador_vergalhao_corte_antigo(*prj);
    prj->dados_gerais[campo_geral::temperatura_inicial_projeto] = c.temperatura;
    calcula_laminador(*prj);
    if (c.velocidade > 0) {
      ASSERT_EQ(passo_velocidade(*prj, c.velocidade), PassoVelocidade::SoModo);
      ASSERT_EQ(passo_velocidade(*prj, c.velocidade), PassoVelocidade::Recalculado);
      EXPECT_NEAR(prj->resultados_passe[kUltimo][slot::velocidade_saida], c.velocidade, 0.05);
    }
    ASSERT_EQ(prj->passes_analisados, kUltimo);
    for (int p = 2; p <= kUltimo; ++p) EXPECT_TRUE(prj->situacao_calculo_passe[p]) << p << " " << prj->motivo_nao_calculado[p];
    EXPECT_GT(prj->resultados_passe[kCanteador][slot::area_saida], 0);
  }
}

}  // namespace
