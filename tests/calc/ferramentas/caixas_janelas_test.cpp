// The entry boxes of the tool windows name the range their value has, never a number's machine
// limit: a number beyond any value is told the box's real bounds.
#include "calc/ferramentas/caixas_janelas.h"

#include <gtest/gtest.h>

#include "model/projeto.h"
#include "platform/vbnum.h"

TEST(CaixasJanelasFaixa, RecusaDeUmNumeroSemFimDizOLimiteDaCaixa) {
  Projeto prj;
  for (const CaixaJanela& c : caixas_janelas()) {
    SCOPED_TRACE(std::string(c.janela) + " " + c.caixa);
    EXPECT_LT(c.regra.maximo, 1e6);
    const auto motivo = recusa_caixa(prj, c, "1e308");
    ASSERT_TRUE(motivo);
    EXPECT_NE(motivo->find(platform::plain_number(c.regra.maximo, ',')), std::string::npos) << *motivo;
  }
  EXPECT_EQ(recusa_caixa(prj, "frm_blocos", "txt_rpm", "1e308"),
            "Velocidade do motor: Valor inválido: informe um número maior que 0 e até 10000");
}
