// The commits of the raw-material, initial-section, process and losses pages.
#include "model/edicao_dados_projeto.h"

#include <gtest/gtest.h>

#include "model/projeto.h"

namespace {

TEST(EdicaoMateriaPrima, ChoosingAKindCopiesTheRawMaterialWhenItIsTheInitialSection) {
  Projeto prj;
  auto& g = prj.dados_gerais;
  g[28] = "300";
  g[3] = "150";
  g[29] = "10";
  // Column 17 of row 1 says whether the raw material is also the initial section; with "Sim",
  // g[28], g[3] and g[29] go to columns 3, 4 and 5.
  prj.dados_equip[1][17] = "Sim";
  ASSERT_TRUE(cmb_tarugo_Click(prj, "Slab").aceito);
  EXPECT_EQ(g[27], "Slab");
  EXPECT_EQ(prj.dados_equip[1][1], "Retângulo");
  EXPECT_EQ(prj.dados_passe[1][3], "300");
  EXPECT_EQ(prj.dados_passe[1][4], "150");
  EXPECT_EQ(prj.dados_passe[1][5], "10");

  // The kind is still accepted, but row 1 keeps its earlier shape.
  prj.dados_equip[1][17] = "Não";
  ASSERT_TRUE(cmb_tarugo_Click(prj, "Tarugo Redondo").aceito);
  EXPECT_EQ(prj.dados_equip[1][1], "Retângulo");
}

}  // namespace
