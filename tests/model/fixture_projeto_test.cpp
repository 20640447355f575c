// The example project that later tests reuse: its ten rolled passes are calculable and calculate.
#include "support/fixture_projeto.h"

#include <gtest/gtest.h>

#include <memory>

#include "calc/calculo.h"
#include "model/chaves_passe.h"
#include "model/consultas.h"
#include "model/projeto.h"

namespace {

TEST(ProjetoExemplo, DezPassesCalculaveis) {
  auto prj = std::make_unique<Projeto>();
  monta_projeto_exemplo(*prj);
  EXPECT_EQ(ultimo_passe_laminador(*prj), 11);
  EXPECT_EQ(ultimo_passe_gaiolas_ativas(*prj), 10);
  EXPECT_EQ(conta_passes_calculaveis(*prj), 1 + kPassesRoladosExemplo);
  EXPECT_EQ(conta_passes_com_copia(*prj, 50, 1), 1);

  calcula_laminador(*prj);
  EXPECT_EQ(prj->passes_analisados, 11);
  for (int p = 2; p <= 11; ++p) {
    EXPECT_TRUE(prj->situacao_calculo_passe[p]) << "pass " << p << " " << prj->dados_equip[p][1];
    // Every pass reduces the bar.
    EXPECT_GT(prj->resultados_passe[p][3], 0.0) << "pass " << p;
    EXPECT_LT(prj->resultados_passe[p][3], prj->resultados_passe[p - 1][3]) << "pass " << p;
  }
}

}  // namespace
