// The motor and finishing-block pages.
#include <gtest/gtest.h>

#include "editor/paginas.h"
#include "editor/paginas_equipamento.h"
#include "model/edicao_equipamento.h"
#include "model/projeto.h"
#include "paginas_teste.h"
#include "support/fixture_projeto.h"

namespace {

TEST(PaginasEquipamento, ANameCommitStoresThatNameOnlyAsTyped) {
  Projeto prj;
  monta_projeto_exemplo(prj);
  const ContextoEditor ctx;
  prj.motores_laminador[3].nome_do_motor = "M3";  // a motor beyond the count keeps its record
  // Raising the count from 2 to 3 brings back the record already stored at that position, so the
  // page lists "M3" without its name being typed again.
  ASSERT_TRUE(confirma_celula(prj, ctx, abre_motor(prj), 1, "3").aceito);
  const Pagina p = abre_motor(prj);
  EXPECT_EQ(valores(p), (std::vector<std::string>{"3", "M1", "M2", "M3"}));
  const Resultado r = confirma_celula(prj, ctx, p, 3, "2.5");
  // A changed name must also be reported through arvore, and "2.5" keeps its point because a name
  // is not converted as a number.
  EXPECT_TRUE(r.arvore);
  EXPECT_EQ(prj.motores_laminador[2].nome_do_motor, "2.5");
  EXPECT_EQ(prj.motores_laminador[1].nome_do_motor, "M1");
}

TEST(PaginasEquipamento, MotorWithoutInverterGreysItsValuesAtMaximumSpeed) {
  Projeto prj;
  monta_projeto_exemplo(prj);
  Pagina p = abre_motores(prj, 1);
  EXPECT_EQ(p.cabecalho[1], "M1");
  EXPECT_TRUE(linhas_cinzas(p).empty());
  ASSERT_TRUE(cmb_tipo_motor_Click(prj, 1, "CA sem inversor").aceito);
  p = abre_motores(prj, 1);
  // Rows 4 and 5 are greyed for as long as the type has no inverter; choosing "CC" frees them
  // again.
  EXPECT_EQ(linhas_cinzas(p), (std::vector<int>{4, 5}));
  ASSERT_TRUE(cmb_tipo_motor_Click(prj, 1, "CC").aceito);
  EXPECT_TRUE(linhas_cinzas(abre_motores(prj, 1)).empty());
}

TEST(PaginasEquipamento, BlockPage) {
  Projeto prj;
  monta_projeto_exemplo(prj);
  prj.quantidade_blocos = 1;
  prj.blocos_laminador[1] = {"B1", 4, "C3"};
  ContextoEditor ctx;
  // The stand names must be in the context before the page is opened, since row 2 takes its items
  // from there.
  ctx.gaiolas_ibloc = nomes_das_gaiolas(prj);
  const Pagina p = abre_bloco(prj, ctx, 1);
  EXPECT_EQ(p.cabecalho[1], "Nome");
  EXPECT_EQ(valores(p), (std::vector<std::string>{" 4", "C3"}));
  EXPECT_EQ(p.linha(2).editor, Editor::lista_texto);
  EXPECT_EQ(p.linha(2).itens, (std::vector<std::string>{"D1", "D2", "C1", "C2", "C3", "C4", "C5", "C6"}));
  // The page's rows reach the block's commits: row 1 its stands, row 2 its first stand.
  ASSERT_TRUE(confirma_celula(prj, ctx, p, 1, "6").aceito);
  EXPECT_EQ(prj.blocos_laminador[1].ngaiolas, 6);
  // "X9" is not among the items: this list also accepts a typed name, and it is stored unchanged.
  ASSERT_TRUE(escolhe_item(prj, ctx, p, 2, "X9").aceito);
  EXPECT_EQ(prj.blocos_laminador[1].primeiragaiola, "X9");
}

}  // namespace
