// The commits of the motor and finishing-block pages.
#include "model/edicao_equipamento.h"

#include <gtest/gtest.h>

#include <vector>

#include "model/projeto.h"
#include "support/fixture_projeto.h"

namespace {

// Addresses a cell as the page would: kind of page, number of the motor or block (0 on the pages
// that hold the counts) and row.
CampoEditado campo(TipoNo pagina, int numero, int linha) {
  CampoEditado c;
  c.pagina.tipo = pagina;
  c.pagina.numero = numero;
  c.linha = linha;
  return c;
}

TEST(EdicaoEquipamento, CountsOfMotorsAndBlocksAreWholeNumbersFrom1To50) {
  struct Caso {
    const char* texto;
    bool aceito;
    int quantidade;
  };
  // The third value is the count expected afterwards. Both counts start at 2, so a refused text
  // such as "51" or "3,5" must leave 2, neither clamped nor rounded.
  for (const Caso& c : std::vector<Caso>{{"3", true, 3}, {"50", true, 50}, {"0", false, 2}, {"-1", false, 2},
                                         {"3,5", false, 2}, {"51", false, 2}, {"três", false, 2}}) {
    Projeto prj;
    monta_projeto_exemplo(prj);
    prj.quantidade_blocos = 2;
    const Resultado m = EditaCelulaMotor(prj, campo(TipoNo::gmotores, 0, 1), c.texto);
    const Resultado b = EditaCelulaBlocos(prj, campo(TipoNo::blocos, 0, 1), c.texto);
    EXPECT_EQ(m.aceito, c.aceito) << c.texto;
    EXPECT_EQ(b.aceito, c.aceito) << c.texto;
    EXPECT_EQ(prj.quantidade_motores, c.quantidade) << c.texto;
    EXPECT_EQ(prj.quantidade_blocos, c.quantidade) << c.texto;
  }
}

// Without an inverter the maximum speed and its power mirror the nominal pair, both when the kind
// is chosen and after each later edit: row 3 set to 1000 moves both speeds, row 2 set to 250 moves
// both powers.
TEST(EdicaoEquipamento, MotorWithoutInverterFollowsItsNominalValues) {
  Projeto prj;
  monta_projeto_exemplo(prj);
  RegistroMotor& m = prj.motores_laminador[1];
  ASSERT_TRUE(cmb_tipo_motor_Click(prj, 1, "CA sem inversor").aceito);
  EXPECT_EQ(m.rotacao_maxima, m.rotacao_base_nominal);
  EXPECT_EQ(m.potencia_rotacao_maxima, m.potencia_nominal);
  ASSERT_TRUE(EditaCelulaMotores(prj, campo(TipoNo::motor, 1, 3), "1000").aceito);
  EXPECT_EQ(m.rotacao_base_nominal, "1000");
  EXPECT_EQ(m.rotacao_maxima, "1000");
  ASSERT_TRUE(EditaCelulaMotores(prj, campo(TipoNo::motor, 1, 2), "250").aceito);
  EXPECT_EQ(m.potencia_rotacao_maxima, "250");
  // The result is not checked, only that 3000 does not reach the stored speed.
  EditaCelulaMotores(prj, campo(TipoNo::motor, 1, 4), "3000");  // read-only while the motor has no inverter
  EXPECT_EQ(m.rotacao_maxima, "1000");
  EXPECT_FALSE(EditaCelulaMotores(prj, campo(TipoNo::motor, 1, 6), "abc").aceito);
  // Empty text is a valid entry that clears the value, unlike "abc", which is refused.
  EXPECT_TRUE(EditaCelulaMotores(prj, campo(TipoNo::motor, 1, 6), "").aceito);
  EXPECT_EQ(m.tensao_nominal, "");
}

TEST(EdicaoEquipamento, BlockStandsAndFirstStand) {
  Projeto prj;
  monta_projeto_exemplo(prj);
  prj.quantidade_blocos = 1;
  prj.blocos_laminador[1] = {"B1", 4, "C3"};
  struct Caso {
    const char* texto;
    bool aceito;
    int gaiolas;
  };
  // Empty text counts as zero stands, whereas a fraction, a word or 51 is refused.
  for (const Caso& c : std::vector<Caso>{{"6", true, 6}, {"", true, 0}, {"2,5", false, 4}, {"x", false, 4}, {"51", false, 4}}) {
    // Set back to 4 for each case, so a refused text is seen to keep 4 rather than the result of
    // the case before.
    prj.blocos_laminador[1].ngaiolas = 4;
    EXPECT_EQ(EditaCelulaiBloc(prj, campo(TipoNo::bloco, 1, 1), c.texto).aceito, c.aceito) << c.texto;
    EXPECT_EQ(prj.blocos_laminador[1].ngaiolas, c.gaiolas) << c.texto;
  }
  ASSERT_TRUE(cmb_ibloc_Click(prj, 1, "X9").aceito);  // a typed name is stored as typed
  EXPECT_EQ(prj.blocos_laminador[1].primeiragaiola, "X9");
}

}  // namespace
