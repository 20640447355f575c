// Constant tables of the opening sequence.
#include "model/constantes.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(TabelasConstantes, PiEFatoresDeAngulo) {
  TabelasConstantes c;
  inicializa_tabelas_constantes(c);
  EXPECT_DOUBLE_EQ(c.pi, 4 * std::atan(1.0));
  EXPECT_NEAR(c.radianos_por_grau * 180, c.pi, 1e-15);
  EXPECT_NEAR(c.graus_por_radiano * c.pi, 180, 1e-12);
  // The copy is compared exactly, without a tolerance, since repeating the same calculation must
  // give the same bits.
  const TabelasConstantes primeira = c;
  inicializa_tabelas_constantes(c);  // a second run writes the same values
  EXPECT_EQ(c.pi, primeira.pi);
  EXPECT_EQ(c.tabela_faixas_acrescimo[4].fator, primeira.tabela_faixas_acrescimo[4].fator);
}

TEST(TabelasConstantes, FaixaDeAcrescimo) {
  TabelasConstantes c;
  inicializa_tabelas_constantes(c);
  const struct {
    double v;
    int linha;
    double fator;
  } casos[] = {
      {0.5, 3, 0.1}, {0.51, 4, 0.125}, {0.01, 0, 0.025}, {0.15, 1, 0.05}, {0.3000001, 3, 0.1}, {5.0, 4, 0.125},
  };
  for (const auto& k : casos) {
    const int l = linha_faixa_acrescimo(c, k.v);
    EXPECT_EQ(l, k.linha) << k.v;
    EXPECT_DOUBLE_EQ(c.tabela_faixas_acrescimo[l].fator, k.fator) << k.v;
  }
  // Zero and negative values have no row. The result is then -1, which must not be used as an
  // index.
  EXPECT_EQ(linha_faixa_acrescimo(c, 0.0), -1);
  EXPECT_EQ(linha_faixa_acrescimo(c, -1.0), -1);
  for (int i = 5; i <= 10; ++i) EXPECT_EQ(c.tabela_faixas_acrescimo[i].fator, 0.0);
}

}  // namespace
