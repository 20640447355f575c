// The rule of every numeric field of the editor's pages: the field a caption names on its page,
// and the reason a refused value gives.
#include "model/regras_campos.h"

#include <gtest/gtest.h>

#include "model/projeto.h"
#include "platform/strings.h"
#include "support/fixture_projeto.h"

namespace {

TEST(RegrasCampos, MotivoDizAFaixa) {
  Projeto prj;
  monta_exemplo_todo_editavel(prj);
  const auto motivo = [&](TipoNo no, int legenda, const char* t) {
    const RegraCampo* r = regra_do_campo(prj, no, texto(legenda, prj.deslocamento_idioma));
    EXPECT_NE(r, nullptr) << legenda;
    return r ? recusa_do_campo(prj, *r, t).value_or("aceito") : "";
  };
  EXPECT_EQ(motivo(TipoNo::gaiola, 322, "abc"), "Valor inválido: informe um número inteiro de 1 a 10");
  EXPECT_EQ(motivo(TipoNo::gaiola, 339, "0"), "Valor inválido: informe um número maior que 0");
  EXPECT_EQ(motivo(TipoNo::gaiola, 531, "-1,5"), "Valor inválido: informe um número maior ou igual a 0");
  EXPECT_EQ(motivo(TipoNo::processo, 80, "abc"), "Valor inválido: informe um número de 0 a 2000");
  EXPECT_EQ(motivo(TipoNo::perdas, 74, "100"), "aceito");
  // Texts and the motor's name follow no number rule.
  EXPECT_EQ(regra_do_campo(prj, TipoNo::gaiola, texto(530, prj.deslocamento_idioma)), nullptr);
  EXPECT_EQ(regra_do_campo(prj, TipoNo::processo, texto(509, prj.deslocamento_idioma)), nullptr);
  // A caption is read on its own page only.
  EXPECT_EQ(regra_do_campo(prj, TipoNo::motor, texto(322, prj.deslocamento_idioma)), nullptr);
}

}  // namespace
