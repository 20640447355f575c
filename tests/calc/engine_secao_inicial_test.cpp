/*
 * Checks how the initial section in row 1 becomes a result row, and how the bar weight after
 * losses and the bar length follow from it. The helper secao writes the shape and its dimensions
 * as text, and calcula_secao_inicial turns them into widths, area and radii or refuses them.
 * calcula_peso_apos_perdas is called after it, because the length divides the weight by the area
 * of row 1 and by the hot density.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "calc/calculo.h"
#include "engine_projeto_teste.h"
#include "platform/vbnum.h"

namespace {

using engine_teste::novo_projeto;

const double kPi = 4 * std::atan(1.0);

// Text that is no number gives -999, so an empty cell cannot pass for an expected 0.
double numero(const std::string& texto) { return platform::parse_number_pt(texto).value_or(-999); }

// The type of row 2 is set as well, since the first pass decides whether a square enters flat or
// on its diagonal. Results already in row 1 are left as they are.
void secao(Projeto& prj, const char* forma, const char* c3, const char* c4, const char* c5 = "0",
           const char* primeiro_passe = "Oval") {
  prj.dados_equip[1][1] = forma;
  prj.dados_equip[2][1] = primeiro_passe;
  prj.dados_passe[1][3] = c3;
  prj.dados_passe[1][4] = c4;
  prj.dados_passe[1][5] = c5;
}

TEST(EngineSecaoInicial, QuadradoEntraDeChato) {
  for (const char* forma : {"Quadrado", "QUAD"}) {
    auto prj = novo_projeto();
    secao(*prj, forma, "100", "10");
    ASSERT_TRUE(calcula_secao_inicial(*prj)) << forma;
    const ResultadoPasse& r = prj->resultados_passe[1];
    EXPECT_DOUBLE_EQ(r[2], 100);
    EXPECT_DOUBLE_EQ(r[50], 100);
    // The diagonal over rounded corners is 100·√2 − 2·10·(√2 − 1) = 141.421 − 8.284 = 133.137.
    EXPECT_NEAR(r[17], 133.1371, 1e-4);
    EXPECT_NEAR(r[10], 133.1371, 1e-4);
    EXPECT_NEAR(r[3], 10000 - (2 - kPi / 2) * 200, 1e-9);  // ≈ 9914
    EXPECT_NEAR(r[3], 9914.16, 1e-2);
    EXPECT_DOUBLE_EQ(r[16], 100);
    EXPECT_DOUBLE_EQ(r[9], 100);
    EXPECT_DOUBLE_EQ(r[22], 10);
    EXPECT_DOUBLE_EQ(r[18], 10);
    // Column 20 receives what the corner radius takes off the half diagonal's projection on a
    // side: 10·(1 − 1/√2) = 2.9289.
    EXPECT_NEAR(numero(prj->dados_passe[1][20]), 2.928932, 1e-6);
    EXPECT_TRUE(prj->situacao_calculo_passe[1]);
  }
}

TEST(EngineSecaoInicial, QuadradoAntesDeDiamanteEntraPelaDiagonal) {
  for (const char* diamante : {"Diamante Horizontal", "Diamante Torce na Saída", "DIAM", "DIAH"}) {
    auto prj = novo_projeto();
    secao(*prj, "Quadrado", "100", "10", "0", diamante);
    ASSERT_TRUE(calcula_secao_inicial(*prj));
    const ResultadoPasse& r = prj->resultados_passe[1];
    // Before a diamond, slots 2 and 50 take the diagonal instead of the side; the area stays that
    // of the flat square.
    EXPECT_NEAR(r[2], 133.1371, 1e-4) << diamante;
    EXPECT_NEAR(r[50], 133.1371, 1e-4) << diamante;
    EXPECT_NEAR(r[3], 10000 - (400 - kPi * 100), 1e-9);
    EXPECT_NEAR(numero(prj->dados_passe[1][20]), 2.928932, 1e-6);
  }
}

TEST(EngineSecaoInicial, Redondo) {
  auto prj = novo_projeto();
  secao(*prj, "Redondo", "120", "0");
  ASSERT_TRUE(calcula_secao_inicial(*prj));
  const ResultadoPasse& r = prj->resultados_passe[1];
  EXPECT_NEAR(r[3], kPi * 3600, 1e-9);  // ≈ 1.1310e4
  EXPECT_NEAR(r[3], 11309.7, 0.1);
  EXPECT_DOUBLE_EQ(r[22], 60);
  EXPECT_DOUBLE_EQ(r[18], 60);
  EXPECT_DOUBLE_EQ(r[2], 120);
  EXPECT_DOUBLE_EQ(r[50], 120);
  EXPECT_DOUBLE_EQ(r[16], 120);
  // The height typed as "0" is replaced by the diameter, and column 8 receives the radius.
  EXPECT_EQ(prj->dados_passe[1][4], "120");
  EXPECT_EQ(prj->dados_passe[1][8], "60");
}

TEST(EngineSecaoInicial, RetanguloComLadosEmArco) {
  for (const char* forma : {"Retângulo", "Retângulo Horizontal", "Mesa Lisa HV", "Mesa Lisa H", "LISO", "LISH"}) {
    auto prj = novo_projeto();
    secao(*prj, forma, "150", "40", "30");
    ASSERT_TRUE(calcula_secao_inicial(*prj)) << forma;
    const ResultadoPasse& r = prj->resultados_passe[1];
    // The depth of the side arc is 30 − √(30² − 20²) = 30 − 22.361 = 7.639, with 20 as half the
    // height.
    EXPECT_NEAR(numero(prj->dados_passe[1][20]), 7.639320, 1e-6) << forma;
    // The area is the straight middle, (150 − 2·7.639)·40 = 5388.9, plus two arc segments of
    // 209.5.
    EXPECT_NEAR(r[3], 5807.9, 0.1) << forma;
    EXPECT_DOUBLE_EQ(r[2], 150);
    EXPECT_DOUBLE_EQ(r[50], 40);
    EXPECT_DOUBLE_EQ(r[12], 40);
    EXPECT_DOUBLE_EQ(r[22], 30);
  }
}

TEST(EngineSecaoInicial, RetanguloDeCantoVivo) {
  auto prj = novo_projeto();
  // Radius 0 means straight sides, so it is accepted although it is below half the height, and the
  // area is 150·40.
  secao(*prj, "Retângulo", "150", "40", "0");
  ASSERT_TRUE(calcula_secao_inicial(*prj));
  EXPECT_DOUBLE_EQ(prj->resultados_passe[1][3], 6000);
  EXPECT_EQ(numero(prj->dados_passe[1][20]), 0);
  EXPECT_TRUE(prj->situacao_calculo_passe[1]);
}

TEST(EngineSecaoInicial, SemSecaoValidaNaoDeixaLinhaAntiga) {
  struct Caso {
    const char* forma;
    const char* c3;
    const char* c4;
    const char* c5;
  };
  for (const Caso& c : {Caso{"Retângulo", "150", "40", "20"},   // r = h/2: no arc spans the height
                        Caso{"Retângulo", "150", "40", "12"},   // r < h/2
                        Caso{"Retângulo", "150", "40", "-5"},
                        Caso{"Quadrado", "", "10", "0"},        // side is no number
                        Caso{"Redondo", "abc", "0", "0"},
                        Caso{"Hexágono", "100", "10", "0"},     // no such shape
                        Caso{"", "100", "10", "0"}}) {
    auto prj = novo_projeto();
    // A valid square is calculated first so that row 1 holds values; the refused section must then
    // wipe them and the status.
    secao(*prj, "Quadrado", "100", "10");
    ASSERT_TRUE(calcula_secao_inicial(*prj));
    secao(*prj, c.forma, c.c3, c.c4, c.c5);
    EXPECT_FALSE(calcula_secao_inicial(*prj)) << c.forma << " " << c.c3 << " " << c.c5;
    EXPECT_FALSE(prj->situacao_calculo_passe[1]);
    for (double v : prj->resultados_passe[1]) EXPECT_EQ(v, 0) << c.forma;
  }
}

TEST(EngineSecaoInicial, PesoAposPerdasEComprimentoDaBarra) {
  auto prj = novo_projeto();
  secao(*prj, "Quadrado", "150", "0");
  auto& g = prj->dados_gerais;
  g[17] = "2000";
  g[14] = "1.5";
  g[6] = "0";
  g[10] = "2";
  g[7] = "5";
  g[11] = "1";
  prj->primeiro_passe_laminador = 1;
  ASSERT_TRUE(calcula_secao_inicial(*prj));
  calcula_peso_apos_perdas(*prj);
  // Both losses are taken from the initial weight: 1.5 % is 30 and 2 % is 40. Taking the second
  // from the remaining 1970 would give 1930.6.
  EXPECT_EQ(numero(g[24]), 1930);  // 2000 · 0.985 − 40; the shear at pass 5 is not taken
  // Corner radius 0 gives the area 150² = 22500, and 0.00748 is the density for pass number 1, so
  // the length is about 11.47.
  EXPECT_NEAR(prj->resultados_passe[1][23], 1930 / 22500.0 / 0.00748, 1e-9);
  EXPECT_EQ(prj->dados_equip[2][2], "0");  // an empty strand count of the first pass becomes "0"
}

TEST(EngineSecaoInicial, PesoPorVeioDepoisDeSlit) {
  auto prj = novo_projeto();
  secao(*prj, "Quadrado", "150", "0", "0", "Slit");
  prj->dados_gerais[17] = "2000";
  prj->dados_equip[2][2] = "2";
  prj->primeiro_passe_laminador = 1;
  ASSERT_TRUE(calcula_secao_inicial(*prj));
  calcula_peso_apos_perdas(*prj);
  EXPECT_EQ(numero(prj->dados_gerais[24]), 2000);  // stored before the split
  // Two strands leave 1000 of the 2000 for the length, about 5.94, while the stored weight stays
  // whole.
  EXPECT_NEAR(prj->resultados_passe[1][23], 1000 / 22500.0 / 0.00748, 1e-9);
  // No strands: the division is skipped.
  prj->dados_equip[2][2] = "";
  calcula_peso_apos_perdas(*prj);
  EXPECT_NEAR(prj->resultados_passe[1][23], 2000 / 22500.0 / 0.00748, 1e-9);
}

TEST(EngineSecaoInicial, DensidadeQuentePeloNumeroDoPasse) {
  struct Caso {
    int passe;
    double rho;
  };
  // The density rises by 0.00004 a pass from 0 to 3 and then stays, so pass 17 gives the value of
  // pass 3. A negative number gives 0.
  for (const Caso& c : {Caso{-1, 0}, Caso{0, 0.00744}, Caso{1, 0.00748}, Caso{2, 0.00752}, Caso{3, 0.00756},
                        Caso{17, 0.00756}}) {
    EXPECT_EQ(densidade_quente(c.passe), c.rho) << c.passe;
  }
}

}  // namespace
