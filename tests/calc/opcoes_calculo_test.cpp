// The calculation's switches: the speed mode scales the given roll speeds of every pass.
#include <gtest/gtest.h>

#include <memory>

#include "calc/calculo.h"
#include "model/projeto.h"
#include "platform/vbnum.h"
#include "support/fixture_projeto.h"

namespace {

double numero(const std::string& texto) { return platform::parse_number_pt(texto).value_or(-999); }

// The example mill has no production set and no motor that fixes the speed: each pass rolls at the
// roll speed typed for it (e11), which the calculation keeps in slot 29.
TEST(OpcoesCalculo, ModoVelocidadeEscalaAsRotacoesDadasPeloFator) {
  struct Caso {
    bool modo_velocidade;
    double fator_esperado;
  };
  for (const Caso& c : {Caso{false, 1.0}, Caso{true, 1.25}}) {
    auto prj = std::make_unique<Projeto>();
    monta_projeto_exemplo(*prj);
    prj->dados_gerais[35] = "1,25";
    std::array<double, kPassesRoladosExemplo + 2> digitada{};
    for (int p = 2; p <= kPassesRoladosExemplo + 1; ++p) digitada[p] = numero(prj->dados_equip[p][11]);

    calcula_laminador(*prj, {.modo_velocidade = c.modo_velocidade});
    for (int p = 2; p <= kPassesRoladosExemplo + 1; ++p) {
      SCOPED_TRACE(testing::Message() << "modo " << c.modo_velocidade << " passe " << p);
      ASSERT_TRUE(prj->situacao_calculo_passe[p]);
      ASSERT_GT(digitada[p], 0);
      EXPECT_NEAR(prj->resultados_passe[p][29], digitada[p] * c.fator_esperado, 1e-9);
      // The scaled speed is what the pass row now holds.
      EXPECT_NEAR(numero(prj->dados_equip[p][11]), digitada[p] * c.fator_esperado, 1e-6);
    }
  }
}

// Without options the calculation runs with the speed mode off.
TEST(OpcoesCalculo, SemOpcoesOModoVelocidadeEstaDesligado) {
  auto prj = std::make_unique<Projeto>();
  monta_projeto_exemplo(*prj);
  prj->dados_gerais[35] = "2";
  const double digitada = numero(prj->dados_equip[2][11]);
  calcula_laminador(*prj);
  EXPECT_NEAR(prj->resultados_passe[2][29], digitada, 1e-9);
}

}  // namespace
