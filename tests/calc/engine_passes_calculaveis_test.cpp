/*
 * Builds small mills by hand, or takes the example mills, and checks where the calculation stops,
 * what it clears after the stop and which reason it gives. The counting tests fill pass rows
 * through laminador and read conta_passes_calculaveis. The reason tests run calcula_laminador on a
 * mill with a spoiled value and then compare status flags and texts, so the calculation comes
 * before the question why. The last two tests call the clearing and the storing of a result row
 * directly. Where clearing or storing is checked, the slots first get a marker that tells a
 * written 0 from an untouched slot.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "calc/calculo.h"
#include "engine_projeto_teste.h"
#include "model/projeto.h"
#include "support/fixture_projeto.h"
#include "support/projeto_todos_canais.h"

namespace {

using engine_teste::monta_trem;
using engine_teste::novo_projeto;

struct PasseTeste {
  const char* tipo;
  // Index 0 goes to column 1, the gap, so a case that edits colunas[3] changes column 4. Columns
  // beyond the end of the list are not written.
  std::vector<const char*> colunas;  // p1, p2, ...
  const char* diametro;              // e6
};

// A mill of one-pass stands, one per pass given (rows 2, 3, ...), first pass number 1.
std::unique_ptr<Projeto> laminador(const std::vector<PasseTeste>& passes) {
  auto prj = novo_projeto();
  monta_trem(*prj, static_cast<int>(passes.size()));
  // The first pass number takes part in the upper limit of the count: three stands and first
  // number 1 allow a count up to 4.
  prj->primeiro_passe_laminador = 1;
  for (std::size_t i = 0; i < passes.size(); ++i) {
    // Row 1 belongs to the initial section, so pass i goes to row i + 2. These are the rows in
    // which monta_trem has put the stand keys.
    const int p = static_cast<int>(i) + 2;
    prj->dados_equip[p][1] = passes[i].tipo;
    prj->dados_equip[p][6] = passes[i].diametro;
    for (std::size_t c = 0; c < passes[i].colunas.size(); ++c) prj->dados_passe[p][c + 1] = passes[i].colunas[c];
  }
  // The marker 9 differs from the 0 that clearing writes, so the tests can see exactly which slots
  // were touched.
  for (auto& linha : prj->resultados_passe) linha.fill(9);
  return prj;
}

// The three constants are complete passes. The cases copy them and spoil a single value, so that a
// stop can be put down to that value.
const PasseTeste kCaixa{"Caixa HV", {"10", "10", "120", "100"}, "500"};
const PasseTeste kOval{"Oval", {"8", "8", "110", "45"}, "450"};
// A round counts without a roll diameter, so the empty text here is still a complete pass; the
// same lack stops a box.
const PasseTeste kRedondo{"Redondo", {"5", "5", "60"}, ""};

// The count starts at 1 and grows by one for an accepted pass. An unknown type is stepped over
// without being counted: box, unknown, oval gives 1 + 2 = 3, although the oval sits in row 4. An
// empty or blank type ends the count and clears nothing, while a known type with a bad value ends
// it and clears from its own row on.
TEST(EnginePassesCalculaveis, ContaAteOPrimeiroQueFalta) {
  struct Caso {
    const char* nome;
    std::vector<PasseTeste> passes;
    int contagem;
    int limpa_desde;  // 0: nothing cleared
  };
  PasseTeste caixa_sem_altura = kCaixa;
  caixa_sem_altura.colunas[3] = "0";
  PasseTeste caixa_sem_diametro = kCaixa;
  caixa_sem_diametro.diametro = "0";
  // For a diamond the diameter may be 0 but must be a number: "0" is accepted here, whereas the
  // "x" of the next case stops the count. A box with diameter 0 stops it too.
  PasseTeste diamante_sem_diametro{"Diamante Horizontal", {"8", "8", "100", "70", "5"}, "0"};
  PasseTeste diamante_diametro_texto{"DIAM", {"8", "8", "100", "70", "5"}, "x"};
  PasseTeste caixa_coluna_vazia = kCaixa;
  caixa_coluna_vazia.colunas[2] = "";
  PasseTeste caixa_coluna_texto = kCaixa;
  caixa_coluna_texto.colunas[1] = "dez";
  // Column 5 is 0 and column 6 is 3. One of the two being filled is enough for the self-centring
  // square; with both at 0 the pass stops the count.
  PasseTeste quac_5{"Quadrado Auto-Centrante", {"5", "5", "60", "4", "0", "3"}, ""};
  PasseTeste quac_nenhum{"QUAC", {"5", "5", "60", "4", "0", "0"}, ""};
  PasseTeste oval_com_brancos = kOval;
  oval_com_brancos.tipo = " Oval  ";
  PasseTeste caixa_com_branco_final = kCaixa;
  caixa_com_branco_final.tipo = "Caixa HV ";
  PasseTeste caixa_luz_zero = kCaixa;
  caixa_luz_zero.colunas[0] = "0";
  PasseTeste redondo_luz_zero = kRedondo;
  redondo_luz_zero.colunas[0] = "0";
  PasseTeste caixa_luz_negativa = kCaixa;
  caixa_luz_negativa.colunas[0] = "-1";
  // Flat rolls and the rectangle have just two columns filled, with a gap of 0, and the count
  // still stops at them.
  const PasseTeste mesa_lisa_luz_zero{"Mesa Lisa HV", {"0", "1"}, "500"};
  const PasseTeste retangulo_luz_zero{"Retângulo", {"0", "1"}, "500"};
  const std::vector<Caso> casos = {
      {"tudo completo", {kCaixa, kOval, kRedondo}, 4, 0},
      {"caixa com coluna 4 = 0", {kCaixa, kOval, caixa_sem_altura, kOval}, 3, 4},
      {"primeiro sem tipo", {{"", {}, ""}, kOval}, 1, 0},
      {"tipo só de brancos", {kCaixa, {"   ", {}, ""}, kOval}, 2, 0},
      {"diamante com diâmetro 0", {diamante_sem_diametro, kOval}, 3, 0},
      {"diamante com diâmetro não numérico", {kCaixa, diamante_diametro_texto}, 2, 3},
      {"caixa com diâmetro 0", {kCaixa, caixa_sem_diametro, kOval}, 2, 3},
      {"redondo sem diâmetro", {kRedondo, kRedondo}, 3, 0},
      {"tipo desconhecido é saltado", {kCaixa, {"Oval de Raio Duplo", {}, ""}, kOval}, 3, 0},
      {"código desconhecido é saltado", {kCaixa, {"OVRD", {}, ""}, kOval, {"", {}, ""}}, 3, 0},
      {"coluna vazia", {kCaixa, caixa_coluna_vazia, kOval}, 2, 3},
      {"coluna não numérica", {kCaixa, kOval, caixa_coluna_texto}, 3, 4},
      {"auto-centrante com coluna 6", {quac_5, kOval}, 3, 0},
      {"auto-centrante sem 5 nem 6", {quac_nenhum, kOval}, 1, 2},
      {"tipos com brancos em volta", {caixa_com_branco_final, oval_com_brancos, kRedondo}, 4, 0},
      {"caixa com luz 0", {caixa_luz_zero, kOval, kRedondo}, 1, 2},
      {"redondo com luz 0", {kCaixa, redondo_luz_zero}, 2, 3},
      {"caixa com luz negativa", {kCaixa, caixa_luz_negativa, kOval}, 2, 3},
      {"cilindros lisos com luz 0", {kCaixa, mesa_lisa_luz_zero, kOval}, 2, 3},
      {"retângulo com luz 0", {retangulo_luz_zero, kOval}, 1, 2},
  };
  for (const Caso& c : casos) {
    auto prj = laminador(c.passes);
    EXPECT_EQ(conta_passes_calculaveis(*prj), c.contagem) << c.nome;
    for (int p = 2; p <= kMaxPasses; ++p) {
      const bool limpa = c.limpa_desde != 0 && p >= c.limpa_desde;
      // Clearing reaches row 30 at most, so the rows above it keep the marker even when they lie
      // after the stop.
      EXPECT_EQ(prj->resultados_passe[p][3], limpa && p <= 30 ? 0 : 9) << c.nome << " passe " << p;
      // In the row of the stop itself the clearing runs through slot 70 and leaves slot 71 alone.
      // With limpa_desde 0 this branch is not entered, as p starts at 2.
      if (p == c.limpa_desde) {
        EXPECT_EQ(prj->resultados_passe[p][70], 0) << c.nome;
        EXPECT_EQ(prj->resultados_passe[p][71], 9) << c.nome;
      }
    }
  }
}

// A gap of 0 in the pinned mills, on every kind of pass: the pass is not calculated, nor is any
// pass after it, and each says that the gap is missing.
TEST(EnginePassesCalculaveis, LuzZeroNaoECalculadaEDizPorQue) {
  struct Caso {
    const char* laminador;
    void (*monta)(Projeto&);
    // This is the row in the tables, not the pass number shown to the user.
    int passe;
  };
  const Caso casos[] = {
      {"exemplo", monta_projeto_exemplo, 2},        // box
      {"exemplo", monta_projeto_exemplo, 6},        // diamond
      {"exemplo", monta_projeto_exemplo, 8},        // oval
      {"exemplo", monta_projeto_exemplo, 9},        // round
      {"chatos", monta_chatos_e_quadrados, 6},      // self-centring square
      {"redondos", monta_redondos, 6},              // oval box
      {"vergalhão", monta_vergalhao_com_corte, 6},  // dog-bone
      {"vergalhão", monta_vergalhao_com_corte, 7},  // slit
      {"chatos", monta_chatos_e_quadrados, 2},      // flat rolls
      {"vergalhão", monta_vergalhao_com_corte, 4},  // rectangle
      {"redondos", monta_redondos, 10},             // square
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.laminador) + " passe " + std::to_string(c.passe));
    Projeto prj;
    c.monta(prj);
    calcula_laminador(prj);
    // The pass must be calculated with its own gap first. Otherwise the failure after the change
    // could have another cause.
    ASSERT_TRUE(prj.situacao_calculo_passe[c.passe]);
    ASSERT_GT(std::stod(prj.dados_passe[c.passe][1]), 0);
    prj.dados_passe[c.passe][1] = "0";
    // The second run works on a project that still holds the results of the first, so it also
    // proves that the old status and exit area do not survive the stop.
    calcula_laminador(prj);
    EXPECT_EQ(prj.passes_analisados, c.passe - 1);
    EXPECT_FALSE(prj.situacao_calculo_passe[c.passe]);
    EXPECT_FALSE(prj.situacao_calculo_passe[c.passe + 1]);
    EXPECT_EQ(prj.resultados_passe[c.passe][3], 0);
    // A gap of 0 is said as it stands, not as a value not given.
    EXPECT_EQ(motivo_passe_nao_calculado(prj, c.passe), "Passe não calculado: luz 0");
    // The text carries the shown number, which is row + first number - 2. With first number 1, a
    // stop in row 6 is reported as pass 5.
    EXPECT_EQ(motivo_passe_nao_calculado(prj, c.passe + 1),
              "Passe não calculado: o cálculo parou no passe " + std::to_string(c.passe + prj.primeiro_passe_laminador - 2) + ": luz 0");
  }
}

// Where a pass is not calculated, the reason names the value that is missing or out of range and
// where the user gives it; the passes after one that stops the calculation name that pass.
TEST(EnginePassesCalculaveis, MotivoNomeiaOValorQueFaltaEOndeEsta) {
  struct Caso {
    const char* nome;
    // The change is made before the single calculation of the case, so no earlier result stands in
    // the project.
    void (*muda)(Projeto&);
    int passe;  // the first pass not calculated
    std::string motivo;
    // When false, the later passes are left unchecked; the stop is not claimed to reach them.
    bool seguintes;  // the passes after it are not reached and name it
  };
  const Caso casos[] = {
      {"peso inicial vazio", [](Projeto& p) { p.dados_gerais[17] = ""; }, 2,
       "Peso Inicial vazio (Dados de Projeto > Processo)", false},
      {"peso inicial 0", [](Projeto& p) { p.dados_gerais[17] = "0"; }, 2,
       "Peso Inicial 0 (Dados de Projeto > Processo)", false},
      {"peso inicial não numérico", [](Projeto& p) { p.dados_gerais[17] = "dois mil"; }, 2,
       "Peso Inicial não numérico (Dados de Projeto > Processo)", false},
      {"carepa não numérica", [](Projeto& p) { p.dados_gerais[14] = "x"; }, 2,
       "Carepa não numérica (Dados de Projeto > Perdas)", false},
      {"sem produção nem rotação", [](Projeto& p) { p.dados_equip[3][11] = "0"; }, 3,
       "Produção Contínua 0 (Dados de Projeto > Processo) e Rotação do Motor vazia (gaiola D1)", false},
      {"número de veios não numérico", [](Projeto& p) { p.dados_equip[4][2] = "um"; }, 4,
       "Número de Veios não numérico (gaiola D1)", false},
      {"número de veios 0", [](Projeto& p) { p.dados_equip[5][2] = "0"; }, 5, "Número de Veios 0 (gaiola D2)", false},
      {"diâmetro dos cilindros vazio", [](Projeto& p) { p.dados_equip[3][6] = ""; }, 3,
       "Diâmetro dos Cilindros vazio (gaiola D1)", true},
      // A typed 0 where a dimension must be above 0 is named as 0: the columns are cleared when
      // a type is chosen, so only an empty one is missing.
      {"altura do canal 0", [](Projeto& p) { p.dados_passe[2][4] = "0"; }, 2, "Altura 0", true},
      {"altura do canal vazia", [](Projeto& p) { p.dados_passe[2][4] = ""; }, 2, "Altura vazia", true},
      {"largura do oval vazia", [](Projeto& p) { p.dados_passe[8][3] = ""; }, 8, "Largura vazia", true},
      {"tipo de canal vazio", [](Projeto& p) { p.dados_equip[7][1] = ""; }, 7, "tipo de canal vazio", true},
      // The edger's two flank angles: every one lacking is named, with the bound.
      {"canteador sem flanco no fundo", [](Projeto& p) { p.dados_passe[5][7] = "0"; }, 5,
       "Ângulo Lateral no Fundo 0 (um flanco fica acima de 0°)", true},
      {"canteador sem flancos",
       [](Projeto& p) {
         // Column 6 is the flank angle at the gap and column 7 the one at the bottom. With both at
         // 0 the reason joins the two names with "e", in column order.
         p.dados_passe[5][6] = "0";
         p.dados_passe[5][7] = "0";
       },
       5, "Ângulo Lateral na Luz 0 e Ângulo Lateral no Fundo 0 (um flanco fica acima de 0°)", true},
      {"luz 0", [](Projeto& p) { p.dados_passe[6][1] = "0"; }, 6, "luz 0", true},
      {"seção inicial sem lado", [](Projeto& p) { p.dados_passe[1][3] = ""; }, 2,
       "Seção Inicial incompleta (Dados de Projeto > Seção Inicial)", false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Projeto prj;
    monta_projeto_exemplo(prj);
    c.muda(prj);
    calcula_laminador(prj);
    // The rows before the spoiled one must still be calculated, which shows that the fault is
    // found at its own pass and not earlier.
    for (int p = 2; p < c.passe; ++p) EXPECT_TRUE(prj.situacao_calculo_passe[p]) << p;
    EXPECT_FALSE(prj.situacao_calculo_passe[c.passe]);
    EXPECT_EQ(motivo_passe_nao_calculado(prj, c.passe), "Passe não calculado: " + c.motivo);
    if (c.seguintes)
      for (int p = c.passe + 1; p <= 11; ++p)
        EXPECT_EQ(motivo_passe_nao_calculado(prj, p),
                  "Passe não calculado: o cálculo parou no passe " + std::to_string(c.passe - 1) + ": " + c.motivo)
            << p;
  }
}

// The trailing oval makes the three outcomes distinct: 3 when the type is known and accepted, 2
// when it is unknown and stepped over, 1 when it is known but its values are refused.
TEST(EnginePassesCalculaveis, CodigosContamComoOsNomes) {
  const std::vector<std::pair<const char*, const char*>> pares = {
      {"Caixa HV", "CAIX"}, {"Caixa H", "CAIH"}, {"Oval Sueco", "SUEC"}, {"Oval", "OVAL"},
      {"Oval Caixa HV", "OVCA"}, {"Mesa Lisa HV", "LISO"}, {"Mesa Lisa H", "LISH"}, {"Quadrado", "QUAD"}};
  for (const auto& [nome, codigo] : pares) {
    // One set of values serves the whole list, as it satisfies the column and diameter rules of
    // these eight types.
    PasseTeste por_nome{nome, {"10", "10", "120", "100"}, "500"};
    PasseTeste por_codigo{codigo, {"10", "10", "120", "100"}, "500"};
    EXPECT_EQ(conta_passes_calculaveis(*laminador({por_nome, kOval})), 3) << nome;
    EXPECT_EQ(conta_passes_calculaveis(*laminador({por_codigo, kOval})), 3) << codigo;
  }
}

TEST(EnginePassesCalculaveis, NaoPassaDoUltimoPasseDoLaminador) {
  auto prj = laminador({kCaixa, kOval, kRedondo});
  // Three complete passes are in the rows, but the limit is the number of passes plus the first
  // number: 2 + 1 = 3, so the round in row 4 is not counted.
  prj->trens_laminador[1].numero_de_gaiolas = 2;  // the layout holds two passes
  EXPECT_EQ(conta_passes_calculaveis(*prj), 3);
  // The limit becomes 2 + 2 = 4 and the round in row 4 is counted.
  prj->primeiro_passe_laminador = 2;  // the shown number of the last pass grows with the first
  EXPECT_EQ(conta_passes_calculaveis(*prj), 4);
}

TEST(EngineResultados, LimpaResultados) {
  auto prj = novo_projeto();
  for (auto& linha : prj->resultados_passe) linha.fill(9);
  // Row 5 is cleared in slots 0 to 70. The rows after it, up to 30, lose their slot 3, the exit
  // area, while slot 4 of row 6 is shown to keep its value.
  limpa_resultados(*prj, 5);
  for (int i = 0; i <= 70; ++i) EXPECT_EQ(prj->resultados_passe[5][i], 0) << i;
  EXPECT_EQ(prj->resultados_passe[5][71], 9);
  for (int p = 5; p <= 30; ++p) EXPECT_EQ(prj->resultados_passe[p][3], 0) << p;
  for (int p = 31; p <= 50; ++p) EXPECT_EQ(prj->resultados_passe[p][3], 9) << p;
  EXPECT_EQ(prj->resultados_passe[4][3], 9);
  EXPECT_EQ(prj->resultados_passe[6][4], 9);
  // Row numbers outside the table raise ErroCalculo instead of writing past its ends.
  EXPECT_THROW(limpa_resultados(*prj, 51), ErroCalculo);
  EXPECT_THROW(limpa_resultados(*prj, -1), ErroCalculo);
}

TEST(EngineResultados, GravaResultadoPasse) {
  auto prj = novo_projeto();
  prj->resultados_passe[3].fill(-1);
  PasseEmCalculo& pc = prj->passe_em_calculo;
  // Most values equal the number of a slot they are stored in, so a value that lands in the wrong
  // slot shows at once.
  pc.largura_saida = 10;
  pc.altura_saida = 17;
  pc.diametro_trabalho = 13;
  pc.raio_fundo = 18;
  pc.largura_canal_teorico = 16;
  pc.fator_alargamento_canal = 0.8;
  pc.largura_centro = 51;
  pc.corda_fundo = 71;
  pc.coeficiente_atrito = 0.4;
  grava_resultado_passe(*prj, 3);
  const ResultadoPasse& r = prj->resultados_passe[3];
  // These slots are not written by the storing and keep the marker -1, so what another step has
  // put there survives.
  for (int s : {0, 32, 66, 72, 75, 80}) EXPECT_EQ(r[s], -1) << s;
  // Slot 64 is written with 0, unlike the slots above.
  EXPECT_EQ(r[64], 0);
  EXPECT_EQ(r[10], 10);
  // Some values are stored twice: the exit width goes to slots 10 and 20, the exit height to 17
  // and 21. A change to one of the pair must keep the other in step.
  EXPECT_EQ(r[20], 10);
  EXPECT_EQ(r[17], 17);
  EXPECT_EQ(r[21], 17);
  EXPECT_EQ(r[13], 13);
  EXPECT_EQ(r[27], 13);
  EXPECT_EQ(r[18], 18);
  EXPECT_EQ(r[49], 18);
  EXPECT_EQ(r[16], 16);
  EXPECT_EQ(r[56], 16);
  EXPECT_EQ(r[14], 0.8);
  EXPECT_EQ(r[51], 51);
  EXPECT_EQ(r[71], 71);
  EXPECT_EQ(r[69], 0.4);
  EXPECT_EQ(r[1], 0);  // never given: 0
  EXPECT_THROW(grava_resultado_passe(*prj, 51), ErroCalculo);
}

}  // namespace
