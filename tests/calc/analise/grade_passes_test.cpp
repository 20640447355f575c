#include "calc/analise/grade_passes.h"

#include <gtest/gtest.h>

#include "model/campos.h"
#include "model/projeto.h"
#include "support/arquivo_projeto.h"
#include "support/fixture_projeto.h"

namespace {

TEST(GradePasses, RowsAndColumnsByTheNumberOfPasses) {
  struct Caso {
    int de, ate;
    std::optional<int> linhas, colunas;
  };
  const Caso casos[] = {
      {1, 1, 1, 1},   {2, 2, 2, 1},   {3, 4, 2, 2},   {5, 6, 3, 2},
      {7, 9, 3, 3},   {10, 12, 4, 3}, {13, 16, 4, 4}, {17, 20, 5, 4},
      {0, 0, std::nullopt, std::nullopt}, {21, 21, std::nullopt, std::nullopt},
      {-1, -1, std::nullopt, std::nullopt},
  };
  for (const auto& c : casos)
    for (int n = c.de; n <= c.ate; ++n) {
      EXPECT_EQ(Pega_Linhas(n), c.linhas) << n;
      EXPECT_EQ(Pega_Colunas(n), c.colunas) << n;
    }
}

TEST(GradePasses, PicturesFillTheFrameRowByRowWithFiveTwipGaps) {
  const auto um = disposicao_grade(1, 1, 6000, 4000);
  ASSERT_EQ(um.size(), 1u);
  EXPECT_EQ(um[0], (RetanguloTwips{5, 5, 5995, 3995}));
  const auto g = disposicao_grade(2, 2, 6000, 4000);
  ASSERT_EQ(g.size(), 4u);
  EXPECT_EQ(g[1], (RetanguloTwips{5 + 2995 + 5, 5, 2995, 1995}));
  EXPECT_EQ(g[2], (RetanguloTwips{5, 5 + 1995 + 5, 2995, 1995}));
  EXPECT_TRUE(disposicao_grade(0, 3, 6000, 4000).empty());
}

TEST(GradePasses, PassRangeOfEachKindOfTrain) {
  auto prj = exemplo_calculado(2);
  // Open train: D1 (3 passes) and D2 (2), from pass row 2.
  auto f = faixa_passes_trem(*prj, 1);
  EXPECT_EQ(f.quantidade, 5);
  EXPECT_EQ(f.primeiro, 2);
  EXPECT_EQ(f.passe_atual, 2);  // its own first pass, not the initial section
  // Continuous train: C1 (row 7) to C6 (row 11); the parked C2 does not cut it.
  f = faixa_passes_trem(*prj, 2);
  EXPECT_EQ(f.quantidade, 5);
  EXPECT_EQ(f.primeiro, 7);
  EXPECT_EQ(f.passe_atual, 7);
  EXPECT_EQ(f.deslocamento(), 6);

  // Its first and last stands' first passes not rolled: from C3 to C5.
  prj->dados_equip[7][col_equip::chave_passe] = "999";
  prj->dados_equip[11][col_equip::chave_passe] = "998";
  f = faixa_passes_trem(*prj, 2);
  EXPECT_EQ(f.primeiro, 8);
  EXPECT_EQ(f.quantidade, 3);
  // No stand rolled: nothing, and the current pass stays.
  for (int r = 7; r <= 11; ++r) prj->dados_equip[r][col_equip::chave_passe] = "9" + std::to_string(r);
  f = faixa_passes_trem(*prj, 2);
  EXPECT_EQ(f.quantidade, 0);
  EXPECT_FALSE(f.passe_atual);

  // An open train that is not the mill's first: from the pass numbered by its stand 1.
  prj->trens_laminador[2].tipo_do_trem = "Aberto Trio";
  prj->trens_laminador[2].gaiolas.numero_primeiro_passe[1] = std::string("6");
  f = faixa_passes_trem(*prj, 2);
  EXPECT_EQ(f.primeiro, 7);
  EXPECT_EQ(f.quantidade, 6);  // one pass for each of the six stands, the parked one too
  prj->trens_laminador[2].tipo_do_trem = "Outro";
  EXPECT_EQ(faixa_passes_trem(*prj, 2).quantidade, 0);
  EXPECT_EQ(faixa_passes_trem(*prj, 0).quantidade, 0);
  EXPECT_EQ(faixa_passes_trem(*prj, 51).quantidade, 0);
}

TEST(GradePasses, ThumbnailCaptionAndDrawingNumberFromTheFile) {
  auto prj = exemplo_calculado(2);
  PastaTemporaria pasta;
  grava_exemplo_em_arquivo(*prj, pasta.arquivo("desenhos.tov"));
  EXPECT_EQ(pega_numero_desenho(*prj, 3), "");
  prj->conexao_projeto->execute("insert into dados_impressao(idpasse, numero_desenho) values (?, ?)",
                                {platform::DbValue(chave_exemplo(1, 1, 2)), platform::DbValue(std::string("D-7"))});
  EXPECT_EQ(pega_numero_desenho(*prj, 3), "D-7");
  EXPECT_EQ(pega_numero_desenho(*prj, 2), "");

  prj->dados_passe[3][col_passe::luz] = "12,5";
  const auto l = legenda_miniatura_passe(*prj, 3, "D-7");
  ASSERT_EQ(l.size(), 4u);
  EXPECT_EQ(l[0], "Gaiola D1/ Passe   2/ Canal  D-7");
  EXPECT_EQ(l[3], "Luz: 12,50");
}

}  // namespace
