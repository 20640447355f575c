#include <gtest/gtest.h>

#include <memory>

#include "calc/desenho/painel_canal.h"
#include "model/projeto.h"
#include "support/fixture_projeto.h"

namespace {

std::unique_ptr<Projeto> exemplo(int passe) {
  auto prj = std::make_unique<Projeto>();
  monta_projeto_exemplo(*prj);
  prj->passe_atual = static_cast<std::int16_t>(passe);
  return prj;
}

TEST(PainelCanal, GrooveTypeStandAndDimensionsOfTheCurrentPass) {
  auto prj = exemplo(7);  // "Quadrado" in stand C1
  PainelCanal p;
  preenche_painel_canal(p, *prj, "32,50", "16,00", "4,0", "3,5", 12.5);
  EXPECT_EQ(p.tipo_canal, "Quadrado");
  EXPECT_EQ(p.gaiola, "Gaiola C1");
  EXPECT_EQ(p.largura, "32,50");
  EXPECT_EQ(p.raio_do_fundo, "4,0");
  EXPECT_EQ(p.luz, "3,5");
  EXPECT_EQ(p.lado, "12,50");
  EXPECT_TRUE(p.mostra_lado_visivel());
  EXPECT_FALSE(p.laminador_plano);
  // Without a side the row is hidden again.
  preenche_painel_canal(p, *prj, "32,50", "16,00", "4,0", "3,5");
  EXPECT_FALSE(p.mostra_lado_visivel());
  EXPECT_EQ(p.lado, "");
}

TEST(PainelCanal, AFlatRollShowsOnlyTheGapInTheWidthRow) {
  for (const char* zero : {"0", ",00", "0,00"}) {
    auto prj = exemplo(4);
    PainelCanal p;
    preenche_painel_canal(p, *prj, zero, "0", "0", "12", 3.0);
    EXPECT_TRUE(p.laminador_plano) << zero;
    EXPECT_FALSE(p.mostra_largura());
    EXPECT_FALSE(p.mostra_lado_visivel());
    EXPECT_EQ(p.luz, "12");
  }
  auto prj = exemplo(4);
  PainelCanal p;
  preenche_painel_canal(p, *prj, 0.0, 0.0, 0.0, 12.5);
  EXPECT_TRUE(p.laminador_plano);
  EXPECT_EQ(p.luz, "12,5");
}

TEST(PainelCanal, StandFoundByCountingWhenTheKeyIsInNoStand) {
  auto prj = exemplo(7);
  prj->dados_equip[7][20] = "999999";
  PainelCanal p;
  preenche_painel_canal(p, *prj, "1", "1", "1", "1");
  EXPECT_EQ(p.gaiola, "Gaiola C1");
  // Beyond every stand's passes the count gives "-".
  prj->passe_atual = 40;
  prj->dados_equip[40][20] = "999999";
  preenche_painel_canal(p, *prj, "1", "1", "1", "1");
  EXPECT_EQ(p.gaiola, "Gaiola -");
}

// The window names the pass before every view: a row with a groove type is named with its stand;
// a row that names none (a new project's rows read "0", or blank) shows neither.
TEST(PainelCanal, TheWindowNamesNoGrooveAndNoStandWhereThereIsNoPass) {
  struct Caso {
    const char* tipo;
    const char* nome;
    const char* gaiola;
  };
  const Caso casos[] = {{nullptr, "Quadrado", "Gaiola C1"}, {"QUAD", "QUAD", "Gaiola C1"}, {"0", "", ""}, {"", "", ""}};
  for (const Caso& c : casos) {
    auto prj = exemplo(7);
    if (c.tipo) prj->dados_equip[7][1] = c.tipo;
    PainelCanal p;
    p.tipo_canal = "x", p.gaiola = "y";
    identifica_passe_painel(p, *prj);
    EXPECT_EQ(p.tipo_canal, c.nome) << (c.tipo ? c.tipo : "stored");
    EXPECT_EQ(p.gaiola, c.gaiola) << (c.tipo ? c.tipo : "stored");
  }
}

}  // namespace
