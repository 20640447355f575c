// Flat rolls have no groove: a flat pass stores no groove width, so that neither the bar/groove
// ratio of the technical grid nor the fill of the gap-adjustment grid sets it against the groove
// of an earlier pass.
#include <gtest/gtest.h>

#include <memory>

#include "calc/calculo.h"
#include "calc/simulador/grade_luz.h"
#include "model/campos.h"
#include "model/projeto.h"
#include "support/plano_apos_canteador.h"

namespace {

TEST(MesaLisaSemLarguraCanal, PassePlanoNaoGuardaLarguraDeCanal) {
  auto prj = std::make_unique<Projeto>();
  monta_plano_apos_canteador(*prj);
  calcula_laminador(*prj);
  // The pass before each flat pass has a groove; the flat pass keeps none of it.
  for (int p : {kPlanoAposCaixa, kPlanoAposCanteador}) {
    SCOPED_TRACE(p);
    ASSERT_TRUE(prj->situacao_calculo_passe[p]);
    ASSERT_GT(prj->resultados_passe[p - 1][slot::largura_canal], 0);
    EXPECT_EQ(prj->resultados_passe[p][slot::largura_canal], 0);
  }

  // The gap-adjustment grid from the first pass on: a flat pass has no fill and no alarm; the
  // edger between them keeps its own.
  prj->passe_atual = 2;
  const GradeAjusteLuz g = conf_grid_ajusteluz(*prj, 95);
  auto linha = [&](int p) { return g.linhas.at(static_cast<std::size_t>(p - prj->passe_atual - 1)); };
  for (int p : {kPlanoAposCaixa, kPlanoAposCanteador}) {
    SCOPED_TRACE(p);
    EXPECT_EQ(linha(p).textos[3], "");
    EXPECT_EQ(linha(p).cor, CorLinhaLuz{});
  }
  EXPECT_NE(linha(kCanteadorAntesDoPlano).textos[3], "");
}

}  // namespace
