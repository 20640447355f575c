/*
 * Checks the text rows printed on the motor page for the current pass, and the helpers that find a
 * stand's position, abbreviate a groove type and format numbers. Tests change a calculated sample
 * project, rebuild the rows with linhas_pagina_motor and look them up by their y position.
 */
#include <gtest/gtest.h>

#include <memory>

#include "calc/desenho/pagina_motor.h"
#include "model/campos.h"
#include "model/projeto.h"
#include "support/fixture_projeto.h"

namespace {

// Returns the first row at exactly that y. The "?" keeps a missing row distinct from a row whose
// value is empty.
std::string valor(const std::vector<LinhaPaginaMotor>& l, float y) {
  for (const auto& r : l)
    if (r.y == y) return r.valor;
  return "?";
}

TEST(PaginaMotor, RowsOfTheCurrentPass) {
  auto prj = exemplo_calculado(7);  // stand C1 of train 2, motor M2
  Projeto& p = *prj;
  p.resultados_passe[7][slot::reducao_area] = 5.5;
  p.resultados_passe[7][slot::potencia_total] = 1234.5;
  p.resultados_passe[7][slot::largura_alargamento_livre] = 1234.5;
  p.resultados_passe[7][slot::rotacao_cilindro] = 118.75;
  struct Caso { const char* relacao; const char* rotacao; };
  // The printed speed is the roll speed times the gear ratio: 118.75 * 2 = 237.5. A ratio that is
  // not a number prints 0.
  for (const Caso& c : {Caso{"2", " 237,5 "}, Caso{"4", " 475 "}, Caso{"x", " 0 "}}) {
    p.dados_equip[7][col_equip::relacao_transmissao] = c.relacao;
    const auto l = linhas_pagina_motor(p, "D-7");
    ASSERT_EQ(l.size(), 23u);
    EXPECT_EQ(valor(l, 165), c.rotacao) << c.relacao;
    EXPECT_EQ(valor(l, 35), "C1");
    EXPECT_EQ(valor(l, 85), " 3 ");  // C1 is the third rolling stand
    EXPECT_EQ(valor(l, 90), "D-7");
    EXPECT_EQ(valor(l, 95), "QD");
    EXPECT_EQ(valor(l, 120), "05,50");
    // Both 1234.5 results are printed with two decimals, but only one of the two rows groups the
    // thousands.
    EXPECT_EQ(valor(l, 160), "1234,50");
    EXPECT_EQ(valor(l, 110), "1.234,50");
    EXPECT_EQ(l[0].tamanho, 9);
    EXPECT_TRUE(l[0].negrito);
    EXPECT_TRUE(l[1].negrito);   // section heading
    EXPECT_FALSE(l[2].negrito);
  }
}

TEST(PaginaMotor, MotorNotFoundGivesEmptyValuesAndTheLastMatchCounts) {
  auto prj = exemplo_calculado(7);
  Projeto& p = *prj;
  const int t = 2, g = 1;
  // A second record of the same name in other letter case: the later one is printed.
  p.quantidade_motores = 3;
  // The copy differs from record 2 only in letter case and motor type, so the type printed tells
  // which record was matched.
  p.motores_laminador[3] = p.motores_laminador[2];
  for (char& ch : p.motores_laminador[3].nome_do_motor) ch = static_cast<char>(std::tolower(ch));
  p.motores_laminador[3].tipo_do_motor = "Último";
  auto l = linhas_pagina_motor(p, "");
  EXPECT_EQ(valor(l, 50), "Último");
  // No record has this name, so the motor rows must stay on the page with empty values.
  p.trens_laminador[t].gaiolas.motor_de_acionamento[g] = std::string("Nenhum");
  l = linhas_pagina_motor(p, "");
  EXPECT_EQ(valor(l, 50), "");
  EXPECT_EQ(valor(l, 55), "");
  EXPECT_EQ(valor(l, 85), " 3 ");  // the column goes on
}

TEST(PaginaMotor, StandPositionAmongRollingStandsAndAbbreviations) {
  auto prj = exemplo_calculado(7);
  EXPECT_EQ(peganpasse(*prj, "D1"), 2);
  EXPECT_EQ(peganpasse(*prj, "C3"), 5);
  EXPECT_EQ(peganpasse(*prj, "C2"), 1);   // does not roll
  EXPECT_EQ(peganpasse(*prj, "c1"), 1);   // names compared exactly
  struct Caso { const char* tipo; const char* abrev; };
  for (const Caso& c : {Caso{"Quadrado", "QD"}, Caso{"REDO", "RD"}, Caso{"Redondo Torce na Saída", "RD"},
                        Caso{"Retângulo", "LT"}, Caso{"Oval Caixa HV", ""}, Caso{"Oval Horizontal", ""},
                        Caso{"Oval de Raio Duplo", ""}, Caso{"", ""}})
    EXPECT_EQ(abreviatura_tipo_canal(c.tipo, 0), c.abrev) << c.tipo;
  // The minus sign takes the place of the leading space that positive numbers carry, as in " 3 ".
  EXPECT_EQ(numero_impresso(-2.5), "-2,5 ");
}

}  // namespace
