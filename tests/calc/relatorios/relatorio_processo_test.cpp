/*
 * Builds the rows of the process report and of the steel report from a mill and compares single
 * cells as text. Most tests write into the project's results after the calculation and before the
 * rows are built, so the reports must take the stored values as they stand. Row 1 is the initial
 * section and row r shows pass index r, so one number serves for both.
 */
#include "calc/relatorios/relatorio_processo.h"

#include <gtest/gtest.h>

#include "calc/relatorios/campos_passe.h"
#include "model/campos.h"
#include "model/projeto.h"
#include "support/fixture_projeto.h"
#include "support/laminador_relatorios.h"
#include "support/projeto_50_passes.h"
#include "platform/vbnum.h"

namespace {

// Rows count from 1 here and from 0 in the table. A cell without a value comes back as "<nulo>",
// which keeps it apart from a cell holding an empty text.
std::string campo(const DadosRelatorioProjeto& d, int linha, const char* nome) {
  return d.dados->value(static_cast<std::size_t>(linha - 1), nome).value_or("<nulo>");
}

}  // namespace

TEST(RelatorioProcessoDados, RowsStandsAndColumnsOfTheExampleMills) {
  // The unary plus turns each lambda into a plain function pointer; two closures have different
  // types and could not share one list.
  for (auto* monta : {+[] { return exemplo_calculado(2); }, +[] { return laminador_com_gaiolas_paradas(); }}) {
    auto prj = monta();
    const auto d = monta_dados_processo(*prj, {});
    ASSERT_EQ(d.dados->row_count(), 11u);
    ASSERT_EQ(d.dados->fields().size(), 54u);
    const char* gaiolas[] = {"<nulo>", "D1", "D1", "D1", "D2", "D2", "C1", "C3", "C4", "C5", "C6"};
    for (int r = 1; r <= 11; ++r) EXPECT_EQ(campo(d, r, "passes_gaiola"), gaiolas[r - 1]) << r;
    // Row 1: the billet's side as both dimensions; no pass column.
    EXPECT_EQ(campo(d, 1, "altura"), "150,0");
    EXPECT_EQ(campo(d, 1, "largura"), "150,0");
    EXPECT_EQ(campo(d, 1, "passes_forma"), "QD");
    EXPECT_EQ(campo(d, 1, "temperatura"), "<nulo>");
    // Pass rows: the exit width under "altura", the height under "largura", each from its own pass.
    const auto& r8 = prj->resultados_passe[8];
    EXPECT_EQ(campo(d, 8, "altura"), platform::format_mask(r8[slot::largura_saida], "0.0"));
    EXPECT_EQ(campo(d, 8, "largura"), platform::format_mask(r8[slot::altura_saida], "0.0"));
    EXPECT_EQ(campo(d, 8, "reducao"), platform::format_mask(r8[slot::reducao_area], "00.00"));
    EXPECT_EQ(campo(d, 8, "velsaida"), platform::format_mask(r8[slot::velocidade_saida], "###,##0.0000"));
    EXPECT_EQ(campo(d, 8, "diametro_nominal"), platform::format_mask(r8[slot::diametro_nominal], "0"));
    EXPECT_EQ(campo(d, 8, "temperatura"), platform::format_mask(platform::leading_number(prj->dados_equip[8][12]), "0"));
    EXPECT_NE(campo(d, 8, "diametroefetivo"), "<nulo>");
    EXPECT_EQ(d.legenda_canais.substr(0, 14), "QD = Quadrado ");
  }
}

TEST(RelatorioProcessoDados, EffectiveDiameterAndItsDifference) {
  // 5 × 60000 / (3.14 × 100) = 955.414, and the result comes back already rounded to two decimals;
  // the full value of pi would give 954.93.
  EXPECT_DOUBLE_EQ(*diametro_efetivo(100, 5), 955.41);
  EXPECT_FALSE(diametro_efetivo(0, 5).has_value());  // a roll speed of 0 gives no value, never a division by zero
  EXPECT_FALSE(diametro_efetivo(0.000001, 5).has_value());
  auto prj = exemplo_calculado(2);
  auto& r = prj->resultados_passe[3];
  r[slot::rotacao_cilindro] = 100;
  r[slot::velocidade_saida] = 5;
  r[slot::velocidade_ponto_neutro] = 0;
  // 960 less the effective 955,41 is the 4,59 expected in "fdiametroefetivo".
  prj->dados_equip[3][col_equip::diametro_cilindros] = "960";
  prj->resultados_passe[4][slot::rotacao_cilindro] = 0;
  const auto d = monta_dados_processo(*prj, {});
  EXPECT_EQ(campo(d, 3, "diametroefetivo"), "955,41");
  EXPECT_EQ(campo(d, 3, "fdiametroefetivo"), "4,59");
  EXPECT_EQ(campo(d, 3, "processo_avanco"), "0,00");
  // The pass with a roll speed of 0 leaves its diameters empty and the report goes on.
  EXPECT_EQ(campo(d, 4, "diametroefetivo"), "<nulo>");
  EXPECT_NE(campo(d, 5, "diametroefetivo"), "<nulo>");
  EXPECT_EQ(d.dados->row_count(), 11u);
}

TEST(RelatorioAcoDados, StructureTransformationAndChecks) {
  auto prj = exemplo_calculado(2);
  ParametrosRelatorioAco par;
  // With factor 4, an accumulated 1,5 leaves (4 - 1,5) / 4 = 62,5 %, printed as 63 in "fte" with
  // 37 in "fap". At 3,99 the remaining 0,25 % prints as an empty text, while 4,03 is past the
  // factor and prints 0.
  par.fator_transformacao_ebs_el = 4;
  par.fator_aceitavel_produto = 3;
  // Elongations 1,5 / 2 / 1,33 / 1,01: accumulated 1,5 / 3 / 3,99 / 4,03
  const double alongamentos[] = {1.5, 2, 1.33, 1.01};
  for (int j = 0; j < 4; ++j) prj->resultados_passe[2 + j][slot::alongamento] = alongamentos[j];
  // The recommended reduction follows the accumulated elongation: 3 and 3,99 both fall in the band
  // of 25, so 24 is accepted and 25,01 is not.
  prj->resultados_passe[3][slot::reducao_area] = 24;
  prj->resultados_passe[4][slot::reducao_area] = 25.01;
  const auto d = monta_dados_aco(*prj, par, {});
  ASSERT_EQ(d.dados->fields().size(), 59u);
  // Kept in a named string because the table below stores its c_str() pointer.
  const std::string raio_luz = platform::format_mask(prj->resultados_passe[1][slot::raio_luz], "0.0");
  struct Caso {
    int linha;
    const char* campo;
    const char* valor;
  } casos[] = {
      {1, "passes_forma", "<nulo>"}, {1, "dimensoes_rluz", raio_luz.c_str()},
      {1, "deformacoes_area", "<nulo>"},
      {2, "cilrotacao", "1,50"},     {2, "fte", "63"},          {2, "fap", "37"},  {2, "reducao_rec", "22"},
      {2, "fap_ok", "Não"},          {3, "cilrotacao", "3,00"}, {3, "fte", "25"},  {3, "fap", "75"},
      {3, "reducao_rec", "25"},      {3, "reducao_ok", "Sim"},  {3, "fap_ok", "Sim"},
      {4, "fte", ""},                {4, "fap", "100"},         {4, "reducao_ok", "Não"},
      {5, "fte", "0"},               {5, "fap", "100"},         {2, "velsaida", "1,50"},
  };
  for (const auto& c : casos) EXPECT_EQ(campo(d, c.linha, c.campo), c.valor) << c.linha << " " << c.campo;
  // An accumulated elongation below 1 leaves both shares empty.
  prj->resultados_passe[2][slot::alongamento] = 0.8;
  // The share formula alone would give 80 and 20 for 0,8, so the empty cells need a check of their
  // own.
  const auto baixo = monta_dados_aco(*prj, par, {});
  EXPECT_EQ(campo(baixo, 2, "fte"), "<nulo>");
  EXPECT_EQ(campo(baixo, 2, "fap"), "<nulo>");
}

TEST(RelatorioAcoDados, RecommendedReductionBandsAndTheElevenRowCap) {
  struct Caso {
    double a;
    int comum, especial;
  } casos[] = {{0, 20, 18}, {1.49, 20, 18}, {1.5, 22, 20}, {2, 24, 22}, {3, 25, 24}, {5, 26, 25}, {7, 27, 25}, {40, 27, 25}};
  // A band starts at its lower bound: 1,49 still gives 20 and 1,5 gives 22. The second argument 1
  // picks the "comum" figure, 0 and -1 the "especial" one.
  for (const auto& c : casos) {
    EXPECT_EQ(reducao_recomendada(c.a, 1), c.comum) << c.a;
    EXPECT_EQ(reducao_recomendada(c.a, 0), c.especial) << c.a;
    EXPECT_EQ(reducao_recomendada(c.a, -1), c.especial) << c.a;
  }
  Projeto prj;
  monta_laminador_50_passes(prj);
  EXPECT_EQ(monta_dados_aco(prj, {}, {}).dados->row_count(), 11u);
  EXPECT_EQ(monta_dados_aco(*laminador_com_gaiolas_paradas(), {}, {}).dados->row_count(), 11u);
  // A project without passes still gets the row of the initial section.
  Projeto vazio;
  EXPECT_EQ(monta_dados_aco(vazio, {}, {}).dados->row_count(), 1u);
}
