/*
 * Checks the colour-scheme lookups at two levels. cor_do_esquema takes a scheme from 1 to 9 and a
 * slot from 1 to 6 and answers in decimal text, empty for no colour; cor_do_esquema_em_uso takes a
 * zero-based index, which esquema_em_uso turns into a scheme, and answers with an optional colour.
 */
#include "views/cores.h"

#include <gtest/gtest.h>

#include "platform/strings.h"

TEST(CoresEsquema, TableOfTheNineSchemes) {
  struct {
    int esquema;
    const char* fundo;
    const char* entrada;
    const char* saida;
  } casos[] = {
      {1, "9470112", "15786232", "13152472"}, {2, "8952008", "14739704", "11581688"},
      {3, "15261936", "7377144", "7913712"},  {4, "15790304", "16304280", "15784104"},
      {5, "12632256", "10000536", "11053224"}, {6, "6336640", "14745568", "12642488"},
      {7, "6332600", "14743807", "12114152"},  {8, "16777215", "255", "192"},
      {9, "10518656", "16312544", "14729408"},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(cor_do_esquema(c.esquema, 1), c.fundo) << c.esquema;
    EXPECT_EQ(cor_do_esquema(c.esquema, 2), c.entrada) << c.esquema;
    EXPECT_EQ(cor_do_esquema(c.esquema, 3), c.saida) << c.esquema;
    EXPECT_EQ(cor_do_esquema(c.esquema, 4), "") << c.esquema;
    EXPECT_EQ(cor_do_esquema(c.esquema, 5), "4210752") << c.esquema;
    EXPECT_EQ(cor_do_esquema(c.esquema, 6), "0") << c.esquema;
  }
  // Red is the lowest byte: 184 + 160*256 + 96*65536 = 6332600, the table's text for scheme 7.
  EXPECT_EQ(cor_do_esquema(7, 1), std::to_string(platform::rgb(184, 160, 96)));
}

TEST(CoresEsquema, OutsideTheTableNoColour) {
  EXPECT_EQ(cor_do_esquema(10, 1), "");
  EXPECT_EQ(cor_do_esquema(0, 2), "");
  EXPECT_EQ(cor_do_esquema(0, 5), "");
  EXPECT_EQ(cor_do_esquema(3, 7), "");
  EXPECT_EQ(cor_do_esquema(3, 0), "");
  // A fractional scheme is neither rounded nor truncated, since 2 and 3 both have a colour here.
  EXPECT_EQ(cor_do_esquema(2.5, 1), "");
}

TEST(CoresEsquema, SchemeInUseFallsBackToOcre) {
  EXPECT_EQ(esquema_em_uso(0), 1);
  EXPECT_EQ(esquema_em_uso(8), 9);
  EXPECT_EQ(esquema_em_uso(6), 7);
  EXPECT_EQ(esquema_em_uso(9), 7);
  EXPECT_EQ(esquema_em_uso(-1), 7);
  // Index 42 falls back to scheme 7, whose slot 2 is 14743807.
  EXPECT_EQ(cor_do_esquema_em_uso(42, 2), platform::rgb(255, 248, 224));
  // Slot 4's empty text becomes no value, distinct from black, which is "0".
  EXPECT_FALSE(cor_do_esquema_em_uso(1, 4).has_value());
}

TEST(CoresEsquema, NamesInListOrder) {
  const char* nomes[] = {"Vinho", "Goiaba", "TOV 1", "TOV 2", "Mono", "Musgo", "Ocre", "Tradicional", "Ardósia"};
  for (int i = 0; i < 9; ++i) EXPECT_EQ(texto(kTextosEsquemas[i]), nomes[i]) << i;
}
