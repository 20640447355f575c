// The motor and finishing-block pages.
#include <gtest/gtest.h>

#include "editor/paginas.h"
#include "editor/paginas_equipamento.h"
#include "model/projeto.h"
#include "paginas_teste.h"
#include "support/fixture_projeto.h"

namespace {

TEST(PaginasEquipamento, CountsOfMotorsAndBlocksAreWholeNumbersFrom1To50) {
  struct Caso {
    const char* texto;
    bool aceito;
    int quantidade;
  };
  for (const Caso& c : std::vector<Caso>{{"3", true, 3}, {"50", true, 50}, {"0", false, 2}, {"-1", false, 2},
                                         {"3,5", false, 2}, {"51", false, 2}, {"três", false, 2}}) {
    Projeto prj;
    monta_projeto_exemplo(prj);
    prj.quantidade_blocos = 2;
    const Resultado m = EditaCelulaMotor(prj, abre_motor(prj), 1, c.texto);
    const Resultado b = EditaCelulaBlocos(prj, abre_blocos(prj), 1, c.texto);
    EXPECT_EQ(m.aceito, c.aceito) << c.texto;
    EXPECT_EQ(b.aceito, c.aceito) << c.texto;
    EXPECT_EQ(prj.quantidade_motores, c.quantidade) << c.texto;
    EXPECT_EQ(prj.quantidade_blocos, c.quantidade) << c.texto;
  }
}

TEST(PaginasEquipamento, ANameCommitStoresThatNameOnlyAsTyped) {
  Projeto prj;
  monta_projeto_exemplo(prj);
  prj.motores_laminador[3].nome_do_motor = "M3";  // a motor beyond the count keeps its record
  ASSERT_TRUE(EditaCelulaMotor(prj, abre_motor(prj), 1, "3").aceito);
  const Pagina p = abre_motor(prj);
  EXPECT_EQ(valores(p), (std::vector<std::string>{"3", "M1", "M2", "M3"}));
  const Resultado r = EditaCelulaMotor(prj, p, 3, "2.5");
  EXPECT_TRUE(r.arvore);
  EXPECT_EQ(prj.motores_laminador[2].nome_do_motor, "2.5");
  EXPECT_EQ(prj.motores_laminador[1].nome_do_motor, "M1");
}

TEST(PaginasEquipamento, MotorWithoutInverterFollowsItsNominalValues) {
  Projeto prj;
  monta_projeto_exemplo(prj);
  RegistroMotor& m = prj.motores_laminador[1];
  Pagina p = abre_motores(prj, 1);
  EXPECT_EQ(p.cabecalho[1], "M1");
  EXPECT_TRUE(linhas_cinzas(p).empty());
  ASSERT_TRUE(cmb_tipo_motor_Click(prj, 1, "CA sem inversor").aceito);
  EXPECT_EQ(m.rotacao_maxima, m.rotacao_base_nominal);
  EXPECT_EQ(m.potencia_rotacao_maxima, m.potencia_nominal);
  p = abre_motores(prj, 1);
  EXPECT_EQ(linhas_cinzas(p), (std::vector<int>{4, 5}));
  ASSERT_TRUE(EditaCelulaMotores(prj, 1, 3, "1000").aceito);
  EXPECT_EQ(m.rotacao_base_nominal, "1000");
  EXPECT_EQ(m.rotacao_maxima, "1000");
  ASSERT_TRUE(EditaCelulaMotores(prj, 1, 2, "250").aceito);
  EXPECT_EQ(m.potencia_rotacao_maxima, "250");
  EditaCelulaMotores(prj, 1, 4, "3000");  // read-only while the motor has no inverter
  EXPECT_EQ(m.rotacao_maxima, "1000");
  EXPECT_FALSE(EditaCelulaMotores(prj, 1, 6, "abc").aceito);
  EXPECT_TRUE(EditaCelulaMotores(prj, 1, 6, "").aceito);
  EXPECT_EQ(m.tensao_nominal, "");
  ASSERT_TRUE(cmb_tipo_motor_Click(prj, 1, "CC").aceito);
  EXPECT_TRUE(linhas_cinzas(abre_motores(prj, 1)).empty());
}

TEST(PaginasEquipamento, BlockPage) {
  Projeto prj;
  monta_projeto_exemplo(prj);
  prj.quantidade_blocos = 1;
  prj.blocos_laminador[1] = {"B1", 4, "C3"};
  ContextoEditor ctx;
  ctx.gaiolas_ibloc = nomes_das_gaiolas(prj);
  const Pagina p = abre_bloco(prj, ctx, 1);
  EXPECT_EQ(p.cabecalho[1], "Nome");
  EXPECT_EQ(valores(p), (std::vector<std::string>{" 4", "C3"}));
  EXPECT_EQ(p.linha(2).editor, Editor::lista_texto);
  EXPECT_EQ(p.linha(2).itens, (std::vector<std::string>{"D1", "D2", "C1", "C2", "C3", "C4", "C5", "C6"}));

  struct Caso {
    const char* texto;
    bool aceito;
    int gaiolas;
  };
  for (const Caso& c : std::vector<Caso>{{"6", true, 6}, {"", true, 0}, {"2,5", false, 4}, {"x", false, 4}, {"51", false, 4}}) {
    prj.blocos_laminador[1].ngaiolas = 4;
    EXPECT_EQ(EditaCelulaiBloc(prj, 1, 1, c.texto).aceito, c.aceito) << c.texto;
    EXPECT_EQ(prj.blocos_laminador[1].ngaiolas, c.gaiolas) << c.texto;
  }
  ASSERT_TRUE(cmb_ibloc_Click(prj, 1, "X9").aceito);  // a typed name is stored as typed
  EXPECT_EQ(prj.blocos_laminador[1].primeiragaiola, "X9");
}

}  // namespace
