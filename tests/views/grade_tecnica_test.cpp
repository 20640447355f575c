// The technical grid's sections: row counts, opening and closing, what each section shows, the
// technical refresh, and that showing never changes the project.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "calc/calculo.h"
#include "grade_tecnica_teste.h"
#include "model/campos.h"
#include "model/consultas.h"
#include "model/conversao.h"
#include "views/grade_tecnica_celula.h"
#include "platform/strings.h"
#include "platform/vbnum.h"
#include "support/plano_apos_canteador.h"
#include "support/projeto_todos_canais.h"
#include "support/exemplos_anteriores.h"
#include "support/exemplos_laminadores.h"
#include "support/fixture_projeto.h"

using namespace grade_teste;

namespace {

// Ordered by section number: entry 0 is the title of section 1 and entry 8 that of section 9. The
// first test compares grid rows with these entries by position, so a change in the order of the
// sections has to be made here too.
const std::string kTitulos[] = {"Canal", "Barra na Entrada", "Barra na Saída", "Deformação", "Parâmetros do Passe",
                                "Resultados Operacionais", "Diâmetro Efetivo Cilindros", "Agarre", "Esforços do Passe"};

// A bare cast with no range check. Section numbers start at 1, so the loops that call it run up to
// kSecoesGrade and leave out 0.
SecaoGrade secao(int n) { return static_cast<SecaoGrade>(n); }

// Grid row of the header of section s.
int linha_cabecalho(const ConteudoGrade& g, SecaoGrade s) {
  // The result is a grid row, one more than the index in g.linhas, because grid row 0 holds the
  // column headings and has no entry there. With all sections closed the header of section n is on
  // row n. Used as an index, the result points just below the header: g.linhas[h] is the section's
  // first data row.
  for (size_t i = 0; i < g.linhas.size(); ++i)
    if (g.linhas[i].cabecalho && g.linhas[i].secao == s) return static_cast<int>(i) + 1;
  // Row 0 is the column heading row, so 0 can't be mistaken for a section's header.
  return 0;
}

}  // namespace

// =================================================================================================
// Sections, counts and toggling

TEST(GradeTecnicaSecoes, TodasFechadasDaoOCabecalhoENoveTitulos) {
  auto prj = exemplo();
  // A state built by default has each section closed, which leaves one heading row and nine
  // titles: 1 + 9 = 10.
  EstadoGradeTecnica e;
  const ConteudoGrade g = preenche_grade_tecnica(*prj, e);
  ASSERT_EQ(g.total_linhas_grade(), 10);
  for (int i = 0; i < 9; ++i) {
    EXPECT_TRUE(g.linhas[i].cabecalho);
    EXPECT_FALSE(g.linhas[i].aberta);
    EXPECT_EQ(g.linhas[i].rotulo, kTitulos[i]);
  }
  const auto cab = cabecalho_grade(0);
  EXPECT_EQ(cab[0], "Variável");
  EXPECT_EQ(cab[1], "Valor");
  EXPECT_EQ(cab[2], "Un.");
}

TEST(GradeTecnicaSecoes, AbrirUmaSecaoAcrescentaSuasLinhas) {
  // Pass 2: a box groove after the square billet, in a stand of an open train with three passes.
  struct Caso {
    SecaoGrade secao;
    int linhas;
  };
  // The counts leave out the section's own title row. They hold for pass 2 of the example project;
  // other passes may have other groove types, tension rows or next-pass rows, so a change to that
  // pass in the example changes this table.
  const Caso casos[] = {
      {SecaoGrade::Canal, 15},        // type, 7 list rows, fillet, spread, 5 process rows
      {SecaoGrade::BarraEntrada, 6},  // "Barra " and the square's 5 rows
      {SecaoGrade::BarraSaida, 4},   {SecaoGrade::Deformacao, 13}, {SecaoGrade::Parametros, 3},
      {SecaoGrade::Resultados, 14},  {SecaoGrade::DiametroEfetivo, 2}, {SecaoGrade::Agarre, 4},
      {SecaoGrade::Esforcos, 16},
  };
  for (const Caso& c : casos) {
    // Project and state are built again for each section, so an open section or a count left by
    // one case can't add to the totals of the next.
    auto prj = exemplo(2);
    EstadoGradeTecnica e;
    // The toggle is asserted, not merely expected: if the title matched no section, nothing would
    // open and the counts below would fail for a misleading reason.
    ASSERT_TRUE(alterna_secao(e, titulo_secao(c.secao, 0), 0));
    const ConteudoGrade aberta = preenche_grade_tecnica(*prj, e);
    EXPECT_EQ(e.linhas_(c.secao), c.linhas) << titulo_secao(c.secao, 0);
    // For the groove section this is 10 + 15 = 25 rows in the whole grid. The helper on the next
    // line also counts the title, so it gives 16 for the same section.
    EXPECT_EQ(aberta.total_linhas_grade(), 10 + c.linhas) << titulo_secao(c.secao, 0);
    EXPECT_EQ(linhas_da_secao(aberta, c.secao), 1 + c.linhas);
    // Every section below moves down by the rows of the open one.
    const int abaixo = static_cast<int>(c.secao) + 1;
    // The last section has no header below it, so the check is skipped there. For the groove
    // section, number 1 with 15 rows, the header of section 2 must move from row 2 to row 17.
    if (abaixo <= kSecoesGrade) {
      EXPECT_EQ(linha_cabecalho(aberta, secao(abaixo)), abaixo + c.linhas);
    }
    ASSERT_TRUE(alterna_secao(e, titulo_secao(c.secao, 0), 0));
    EXPECT_EQ(preenche_grade_tecnica(*prj, e).total_linhas_grade(), 10);
  }
}

TEST(GradeTecnicaSecoes, TotalDeLinhasSegueAsContagensEmTodosOsPasses) {
  // Passes 7 to 11 lie in one-pass stands of the continuous train (one next-pass row less) and
  // get their tension rows.
  const int tensoes[] = {0, 0, 0, 0, 0, 0, 0, 2, 2, 2, 2, 1};
  for (int p = 2; p <= 11; ++p) {
    auto prj = exemplo(p);
    EstadoGradeTecnica e = tudo_aberto();
    const ConteudoGrade g = preenche_grade_tecnica(*prj, e);
    int soma = 0;
    for (int s = 1; s <= kSecoesGrade; ++s) soma += e.linhas[s];
    const int um_passe = p >= 7 ? 1 : 0;
    // The counts kept in the state include neither the tension rows nor the row that a one-pass
    // stand lacks, so both are corrected here. Pass 7 gives 10 + soma + 2 - 1, pass 11 gives 10 +
    // soma + 1 - 1, and pass 2 just 10 + soma.
    EXPECT_EQ(g.total_linhas_grade(), 10 + soma + tensoes[p] - um_passe) << "passe " << p;
    // Starts at 2 because the groove section of a one-pass stand has one row less than its count.
    // The results section is left out below for the opposite reason: its tension rows come on top
    // of the count.
    for (int s = 2; s <= kSecoesGrade; ++s)
      if (s != static_cast<int>(SecaoGrade::Resultados)) {
        EXPECT_EQ(linhas_da_secao(g, secao(s)), 1 + e.linhas[s]) << "passe " << p << " secao " << s;
      }
  }
}

TEST(GradeTecnicaSecoes, CliqueEmLinhaQueNaoEhTituloNaoAlternaNada) {
  EstadoGradeTecnica e;
  // "Luz" is the label of a row inside the groove section. The toggle looks for a section title,
  // finds none, returns false and leaves the open flags as they were.
  EXPECT_FALSE(alterna_secao(e, "Luz", 0));
  EXPECT_FALSE(alterna_secao(e, "canal", 0));  // exact comparison
  EXPECT_EQ(e.aberta, EstadoGradeTecnica{}.aberta);
  // The first row of the open effective-diameter section carries the section's title.
  EXPECT_EQ(secao_do_titulo("Diâmetro Efetivo Cilindros", 0), SecaoGrade::DiametroEfetivo);
}

TEST(GradeTecnicaSecoes, ProjetoNovoFechaSeisSecoesEDepoisOsEsforcosNaContagem) {
  auto prj = exemplo();
  EstadoGradeTecnica e = tudo_aberto();
  e.reinicia_para_projeto_novo();
  e.aberta_(SecaoGrade::Esforcos) = true;  // reopened before the next count: closed again
  // The reset leaves a pending request to close the loads section, and the first fill carries it
  // out: it closes the section even though it was just reopened, sets its count to 0 and clears
  // the request. The flag works once, so the second fill below respects the reopened section.
  preenche_grade_tecnica(*prj, e);
  EXPECT_FALSE(e.aberta_(SecaoGrade::Esforcos));
  EXPECT_FALSE(e.recolher_esforcos_pendente);
  EXPECT_EQ(e.linhas_(SecaoGrade::Esforcos), 0);
  for (SecaoGrade s : {SecaoGrade::Canal, SecaoGrade::BarraEntrada, SecaoGrade::BarraSaida, SecaoGrade::Resultados,
                       SecaoGrade::Agarre})
    EXPECT_FALSE(e.aberta_(s));
  for (SecaoGrade s : {SecaoGrade::Deformacao, SecaoGrade::Parametros, SecaoGrade::DiametroEfetivo})
    EXPECT_TRUE(e.aberta_(s));
  // Opened again by a click, it stays open.
  e.aberta_(SecaoGrade::Esforcos) = true;
  preenche_grade_tecnica(*prj, e);
  EXPECT_TRUE(e.aberta_(SecaoGrade::Esforcos));
}

TEST(GradeTecnicaSecoes, PasseInicialMostraOPrimeiroPasseLaminado) {
  auto prj = exemplo(1);
  EstadoGradeTecnica e = tudo_aberto();
  const ConteudoGrade g = preenche_grade_tecnica(*prj, e);
  // The fill itself moves passe_atual from 1 to 2 in the project, because pass 1 is the initial
  // bar and has no groove to show. Code that needs the old pass number must save it before the
  // fill.
  EXPECT_EQ(prj->passe_atual, 2);
  EXPECT_EQ(g.passe, 2);
  EXPECT_EQ(valor(g, SecaoGrade::Canal, "Tipo de Canal "), "Caixa HV");
  EXPECT_EQ(linhas_da_secao(g, SecaoGrade::Canal), 1 + e.linhas_(SecaoGrade::Canal));
}

// =================================================================================================
// Groove section

TEST(GradeTecnicaCanal, LuzesComMascaraEVaziasAbaixoDeZero) {
  struct Caso {
    const char* luz;
    const char* cedagem;
    const char* mostrada;
    const char* ajuste;
  };
  // The adjusted gap is the gap less the mill spring: 12,5 - 1,5 = 11,00. The format drops the
  // leading zero, hence ",25". A zero, negative or unreadable gap shows nothing in either row. The
  // pair around 10 marks the small differences: 10 - 9,96 = 0,04 is left empty, while 10 - 9,9 =
  // 0,10 is shown.
  const Caso casos[] = {
      {"12,5", "1,5", "12,50", "11,00"}, {"0,25", "0", ",25", ",25"}, {"0", "0", "", ""},
      {"-2", "0", "", ""},               {"abc", "1", "", ""},        {"10", "9,96", "10,00", ""},
      {"10", "9,9", "10,00", ",10"},     {"10", "x", "10,00", ""},
  };
  for (const Caso& c : casos) {
    auto prj = exemplo(2);
    prj->dados_passe[2][1] = c.luz;
    prj->dados_equip[2][16] = c.cedagem;
    EstadoGradeTecnica e = so_aberta(SecaoGrade::Canal);
    const ConteudoGrade g = preenche_grade_tecnica(*prj, e);
    EXPECT_EQ(valor(g, SecaoGrade::Canal, "Luz"), c.mostrada) << c.luz;
    EXPECT_EQ(valor(g, SecaoGrade::Canal, "Luz de Ajuste sem Cedagem"), c.ajuste) << c.luz << " " << c.cedagem;
    // The gap stays editable even when its value is shown as empty, or a wrong entry could not be
    // corrected in the grid. The adjusted gap is derived from two other inputs and is read-only.
    EXPECT_EQ(linha(g, SecaoGrade::Canal, "Luz")->fundo_valor, kCorEditavel);
    EXPECT_EQ(linha(g, SecaoGrade::Canal, "Luz de Ajuste sem Cedagem")->fundo_valor, kCorSomenteLeitura);
  }
}

TEST(GradeTecnicaCanal, LinhasDaCaixaComColunasECores) {
  auto prj = exemplo(2);
  prj->dados_passe[2][3] = "0";    // Largura: a stored 0 is a 0, shown as typed
  prj->dados_passe[2][4] = "-5";   // Altura: any number from the second dimension on
  prj->dados_passe[2][8] = "0";    // spread factor: the calculated one is shown
  prj->resultados_passe[2][14] = 1.12;
  // The factor of 1,12 in the result row is shown only for a pass marked as calculated; without
  // this flag the last expected row would show the stored 0.
  prj->situacao_calculo_passe[2] = true;
  EstadoGradeTecnica e = so_aberta(SecaoGrade::Canal);
  const ConteudoGrade g = preenche_grade_tecnica(*prj, e);
  struct Linha {
    const char* rotulo;
    const char* valor;
    int coluna;
    const char* unidade;
  };
  // A column of 0 marks a row with no groove column of its own behind it: the groove type and the
  // derived adjusted gap. The latter is 20,00 - 1,5 = 18,50. The two gap rows are formatted with
  // two decimals, while the dimensions from column 3 on keep the text as typed, so "0" and "-5"
  // come out unchanged.
  const Linha esperadas[] = {
      {"Tipo de Canal ", "Caixa HV", 0, ""}, {"Luz", "20,00", 1, "mm"},
      {"Luz de Projeto", "20,00", 2, "mm"},   {"Luz de Ajuste sem Cedagem", "18,50", 0, "mm"},
      {"Largura", "0", 3, "mm"},              {"Altura", "-5", 4, "mm"},
      {"Raio do Fundo", "15", 5, "mm"},       {"Ângulo Lateral", "10", 6, "°"},
      {"Raio na Concordância", "12", 7, "mm"}, {"Fator de Alargamento", "1,12", 8, ""},
  };
  // Guards the indexing below, which would otherwise read past the end of the rows if the section
  // came out shorter. The 1 added is the title row at index 0.
  ASSERT_GE(g.linhas.size(), std::size(esperadas) + 1);
  for (size_t i = 0; i < std::size(esperadas); ++i) {
    const LinhaGrade& l = g.linhas[i + 1];
    EXPECT_EQ(l.rotulo, esperadas[i].rotulo);
    EXPECT_EQ(l.valor, esperadas[i].valor) << l.rotulo;
    EXPECT_EQ(l.coluna_passe, esperadas[i].coluna) << l.rotulo;
    EXPECT_EQ(l.unidade, esperadas[i].unidade) << l.rotulo;
  }
  EXPECT_TRUE(g.linhas[1].rotulo_branco);
  EXPECT_TRUE(g.linhas[1].editavel());
  EXPECT_TRUE(g.canal_usinado_habilitado);
}

// "Laminador de barras" calculated, then pass 6 opened to a gap of 200: no bar reaches the rows
// after it, which keep the temperatures the first calculation wrote. The grid shows none of them
// (the pass itself keeps the temperature pass 5 wrote); without a start temperature the
// temperatures are typed pass by pass and each row shows its own.
TEST(GradeTecnicaSemResultado, TemperaturaSoDaBarraQueChegou) {
  auto prj = std::make_unique<Projeto>();
  // The order matters: the first calculation must succeed so that it writes temperatures into the
  // later rows, and only then is the gap opened and the calculation repeated. Without the first
  // run there would be no leftover temperature to hide.
  monta_exemplo_laminador_barras(*prj);
  calcula_laminador(*prj);
  // Row 7 is what the text above calls pass 6, since row 1 of the tables belongs to the initial
  // bar.
  prj->dados_passe[7][col_passe::luz] = "200";
  calcula_laminador(*prj);
  ASSERT_FALSE(prj->situacao_calculo_passe[7]);
  ASSERT_FALSE(prj->situacao_calculo_passe[8]);
  const std::string temperatura_8 = prj->dados_equip[8][col_equip::temperatura_barra];
  // Makes sure row 8 really holds a leftover temperature. An empty text or one of just blanks and
  // zeros would be shown as empty anyway, and the test would pass without proving anything.
  ASSERT_NE(temperatura_8.find_first_not_of(" 0"), std::string::npos);
  // The turn with a start temperature has to come first: the other one erases it from the same
  // project and nothing puts it back.
  for (bool com_inicial : {true, false}) {
    SCOPED_TRACE(com_inicial);
    if (!com_inicial) prj->dados_gerais[campo_geral::temperatura_inicial_projeto] = "";
    for (int p : {7, 8}) {
      SCOPED_TRACE(p);
      prj->passe_atual = static_cast<std::int16_t>(p);
      EstadoGradeTecnica e = tudo_aberto();
      const ConteudoGrade g = preenche_grade_tecnica(*prj, e);
      // Row 7 shows its temperature in both turns, because the bar did reach it. Row 8 shows one
      // only when there is no start temperature, since its value then counts as typed input and
      // not as a result.
      const bool mostra = p == 7 || !com_inicial;
      EXPECT_EQ(valor(g, SecaoGrade::Canal, "Temperatura").empty(), !mostra);
      EXPECT_EQ(valor(g, SecaoGrade::Resultados, "Temperatura").empty(), !mostra);
    }
  }
}

// The calculated spread factor shown where none is typed is a result: a pass not calculated shows
// none, whatever its result row still holds.
TEST(GradeTecnicaCanal, FatorCalculadoSoDePasseCalculado) {
  auto prj = exemplo(2);
  prj->dados_passe[2][8] = "0";
  prj->resultados_passe[2][14] = 1.12;
  for (bool calculado : {true, false}) {
    // The 1.12 in the result row stays the same in both turns and only the flag changes, so the
    // difference in the grid comes from the flag alone.
    prj->situacao_calculo_passe[2] = calculado;
    EstadoGradeTecnica e = so_aberta(SecaoGrade::Canal);
    const ConteudoGrade g = preenche_grade_tecnica(*prj, e);
    // Not calculated, the pass shows the factor it has typed: 0.
    EXPECT_EQ(valor(g, SecaoGrade::Canal, "Fator de Alargamento"), calculado ? "1,12" : "0") << calculado;
  }
}

// A typed 0 is shown as typed: an edger's "Ângulo Lateral na Luz" of 0.
TEST(GradeTecnicaCanal, ZeroDigitadoMostradoComoDigitado) {
  auto prj = std::make_unique<Projeto>();
  monta_projeto_exemplo(*prj);
  // The column written below has this meaning only for an edging pass. If the example gave pass 5
  // another groove type, the 0 would land in some other dimension.
  ASSERT_EQ(prj->dados_equip[5][col_equip::tipo_canal], "Passe Canteador");
  prj->dados_passe[5][col_passe::canteador::angulo_lateral_luz] = "0";
  calcula_laminador(*prj);
  prj->passe_atual = 5;
  EstadoGradeTecnica e = so_aberta(SecaoGrade::Canal);
  const ConteudoGrade g = preenche_grade_tecnica(*prj, e);
  EXPECT_EQ(valor(g, SecaoGrade::Canal, "Ângulo Lateral na Luz"), "0");
}

// No tension is figured with a pass that has no production: the pass before an uncalculated one
// shows no "Tensão com passe posterior", and the uncalculated one no tension with either.
TEST(GradeTecnicaSemResultado, SemTensaoComPasseNaoCalculado) {
  auto prj = std::make_unique<Projeto>();
  monta_exemplo_laminador_barras(*prj);
  calcula_laminador(*prj);
  int continuo = 0;
  // Looks for the first pass that shows a tension with the next one, instead of fixing a pass
  // number that would depend on the layout of the example mill. The loop stops at the first match,
  // and the assert after it catches the case where there is none.
  for (int p = 3; p <= 14 && !continuo; ++p) {
    prj->passe_atual = static_cast<std::int16_t>(p);
    EstadoGradeTecnica e = tudo_aberto();
    const std::string v = valor(preenche_grade_tecnica(*prj, e), SecaoGrade::Resultados, "Tensão com passe posterior");
    // valor gives "<sem linha>" when the section has no such row and an empty text when the row is
    // there without a value. Neither will do here: the pass must start with a tension, so that its
    // disappearance can be seen.
    if (!v.empty() && v != "<sem linha>") continuo = p;
  }
  ASSERT_NE(continuo, 0);
  prj->dados_passe[continuo + 1][col_passe::luz] = "200";
  calcula_laminador(*prj);
  // Both conditions are needed: the pass under test must still be calculated and the next one must
  // not. Otherwise the empty tension could come from the pass's own missing results.
  ASSERT_TRUE(prj->situacao_calculo_passe[continuo]);
  ASSERT_FALSE(prj->situacao_calculo_passe[continuo + 1]);
  prj->passe_atual = static_cast<std::int16_t>(continuo);
  EstadoGradeTecnica e = tudo_aberto();
  const ConteudoGrade g = preenche_grade_tecnica(*prj, e);
  // The expected text is empty, not "<sem linha>": the row stays in the grid and only its value
  // goes, so the row count doesn't depend on whether the next pass could be calculated.
  EXPECT_EQ(valor(g, SecaoGrade::Resultados, "Tensão com passe posterior"), "");
}

TEST(GradeTecnicaCanal, MesaLisaMostraOTextoDaLuzEOFatorNaColuna2) {
  auto prj = exemplo(4);
  // Flat rolls take another path than grooves. The gap is shown as the stored text without a
  // format, so "abc" appears as it is where a box groove shows nothing, and the adjusted gap
  // becomes "0" instead of empty. A readable 80 gives 80 - 1,5 = 78,5, again without fixed
  // decimals.
  prj->dados_passe[4][1] = "abc";
  EstadoGradeTecnica e = so_aberta(SecaoGrade::Canal);
  ConteudoGrade g = preenche_grade_tecnica(*prj, e);
  EXPECT_EQ(e.linhas_(SecaoGrade::Canal), 9);  // Luz, adjusted gap + 7
  EXPECT_EQ(valor(g, SecaoGrade::Canal, "Tipo de Canal "), "Mesa Lisa HV");
  EXPECT_EQ(valor(g, SecaoGrade::Canal, "Luz"), "abc");
  EXPECT_EQ(valor(g, SecaoGrade::Canal, "Luz de Ajuste sem Cedagem"), "0");
  EXPECT_EQ(linha(g, SecaoGrade::Canal, "Raio na Concordância"), nullptr);
  EXPECT_EQ(valor(g, SecaoGrade::Canal, "Fator de Alargamento"), "1");
  // A flat pass keeps its spread factor in column 2, where a box groove keeps the design gap; the
  // box has its factor in column 8. The column number must therefore be read together with the
  // groove type.
  EXPECT_EQ(linha(g, SecaoGrade::Canal, "Fator de Alargamento")->coluna_passe, 2);
  EXPECT_FALSE(g.canal_usinado_habilitado);
  prj->dados_passe[4][1] = "80";
  g = preenche_grade_tecnica(*prj, e);
  EXPECT_EQ(valor(g, SecaoGrade::Canal, "Luz"), "80");
  EXPECT_EQ(valor(g, SecaoGrade::Canal, "Luz de Ajuste sem Cedagem"), "78,5");
}

TEST(GradeTecnicaCanal, OvalCaixaMostraAAlturaCalculadaEmCinza) {
  auto prj = exemplo(2);
  prj->dados_equip[2][1] = "Oval Caixa HV";
  auto& c = prj->dados_passe[2];
  // Clears the box groove's dimensions that came with the example, so the height below can only
  // come from the three values set here.
  c = {};
  c[1] = "10";
  c[6] = "40";
  c[7] = "30";
  EstadoGradeTecnica e = so_aberta(SecaoGrade::Canal);
  const ConteudoGrade g = preenche_grade_tecnica(*prj, e);
  const LinhaGrade* altura = linha(g, SecaoGrade::Canal, "Altura");
  ASSERT_NE(altura, nullptr);
  // The row is tied to column 6, which holds 40, yet it shows the calculated height of 70. That is
  // why it is read-only: an edit would be written over an input that means something else than the
  // number on the screen.
  EXPECT_EQ(altura->valor, "70");
  EXPECT_EQ(altura->fundo_valor, kCorSomenteLeitura);
  EXPECT_EQ(altura->coluna_passe, 6);
  EXPECT_EQ(linha(g, SecaoGrade::Canal, "Raio na Concordância")->coluna_passe, 11);
  EXPECT_EQ(linha(g, SecaoGrade::Canal, "Fator de Alargamento")->coluna_passe, 12);
}

TEST(GradeTecnicaCanal, DogboneAcinzentaAsAlternativasDerivadas) {
  struct Caso {
    const char* c5;
    const char* c10;
    const char* c11;
    const char* c12;
    std::vector<const char*> cinzas;
  };
  // Columns 10, 11 and 12 are alternative ways to give the same shape. Once one is typed, the rows
  // derived from it turn grey. A height in column 10 greys the angle too, although column 5 holds
  // 30; a width in column 11 or 12 leaves the angle editable. With none typed, nothing is grey and
  // the choice stays open.
  const Caso casos[] = {
      {"30", "5", "0", "0", {"Ângulo no Centro", "Largura no Centro", "Largura no Meio"}},
      {"30", "0", "20", "0", {"Altura no Centro", "Largura no Meio"}},
      {"30", "0", "0", "15", {"Altura no Centro", "Largura no Centro"}},
      {"30", "0", "0", "0", {}},
  };
  const char* alternativas[] = {"Ângulo no Centro", "Altura no Centro", "Largura no Centro", "Largura no Meio"};
  for (const Caso& k : casos) {
    auto prj = exemplo(2);
    prj->dados_equip[2][1] = "Dogbone";
    auto& c = prj->dados_passe[2];
    c[5] = k.c5;
    c[10] = k.c10;
    c[11] = k.c11;
    c[12] = k.c12;
    EstadoGradeTecnica e = so_aberta(SecaoGrade::Canal);
    const ConteudoGrade g = preenche_grade_tecnica(*prj, e);
    for (const char* rotulo : alternativas) {
      // One side is made a std::string so that the texts are compared. Two const char* would
      // compare addresses, and equal literals need not share one.
      const bool cinza = std::find_if(k.cinzas.begin(), k.cinzas.end(),
                                      [&](const char* x) { return std::string(x) == rotulo; }) != k.cinzas.end();
      const LinhaGrade* l = linha(g, SecaoGrade::Canal, rotulo);
      ASSERT_NE(l, nullptr) << rotulo;
      EXPECT_EQ(l->fundo_valor, cinza ? kCorSomenteLeitura : kCorEditavel) << k.c10 << k.c11 << k.c12 << " " << rotulo;
    }
    EXPECT_EQ(linha(g, SecaoGrade::Canal, "Altura no Centro")->coluna_passe, 10);
  }
}

TEST(GradeTecnicaCanal, DiametroTemperaturaEMotor) {
  auto prj = exemplo(2);
  // The blanks around the number are there to show that the grid trims the temperature before it
  // displays it.
  prj->dados_equip[2][12] = " 1095 ";
  EstadoGradeTecnica e = so_aberta(SecaoGrade::Canal);
  ConteudoGrade g = preenche_grade_tecnica(*prj, e);
  EXPECT_EQ(valor(g, SecaoGrade::Canal, "Diâmetro dos Cilindros"), "650");
  EXPECT_EQ(valor(g, SecaoGrade::Canal, "Temperatura"), "1095");
  EXPECT_EQ(linha(g, SecaoGrade::Canal, "Temperatura")->fundo_valor, kCorSomenteLeitura);  // computed
  EXPECT_EQ(valor(g, SecaoGrade::Canal, "Rotação do Motor"), "750");                      // 60 rpm × 12,5
  EXPECT_EQ(linha(g, SecaoGrade::Canal, "Rotação do Motor")->fundo_valor, kCorEditavel);

  // A diameter or temperature of 0 counts as not given and is shown empty. Emptying general field
  // 16, the start temperature, also turns the temperature row from computed to typed, which is why
  // its background changes to editable below.
  prj->dados_equip[2][6] = "0";
  prj->dados_equip[2][12] = "0";
  prj->dados_gerais[16] = "";
  g = preenche_grade_tecnica(*prj, e);
  EXPECT_EQ(valor(g, SecaoGrade::Canal, "Diâmetro dos Cilindros"), "");
  EXPECT_EQ(valor(g, SecaoGrade::Canal, "Temperatura"), "");
  EXPECT_EQ(linha(g, SecaoGrade::Canal, "Temperatura")->fundo_valor, kCorEditavel);

  // With no motor assigned to the stand and a speed of 0, there is nothing from which to work out
  // a motor speed, so the row must be empty and not show 0.
  prj->trens_laminador[1].gaiolas.motor_de_acionamento[1] = "";
  prj->dados_equip[2][11] = "0";
  g = preenche_grade_tecnica(*prj, e);
  EXPECT_EQ(valor(g, SecaoGrade::Canal, "Rotação do Motor"), "");
}

TEST(GradeTecnicaCanal, MotorDeRotacaoFixaMostraSuaRotacaoSemGravarNoPasse) {
  auto prj = exemplo(2);
  // A motor without an inverter runs at one speed, so the row shows the motor's own 1480 and can't
  // be edited. With a gear ratio of 2, a value worked out from the roll speed of 60 rpm would be
  // 120, which tells the two sources apart.
  prj->motores_laminador[1].tipo_do_motor = "CA sem inversor";
  prj->motores_laminador[1].rotacao_maxima = "1480";
  prj->trens_laminador[1].gaiolas.motor_de_acionamento[1] = "m1";  // found whatever the case
  prj->dados_equip[2][15] = "2";
  const std::string rotacao = prj->dados_equip[2][11];
  EstadoGradeTecnica e = so_aberta(SecaoGrade::Canal);
  const ConteudoGrade g = preenche_grade_tecnica(*prj, e);
  EXPECT_EQ(valor(g, SecaoGrade::Canal, "Rotação do Motor"), "1480");
  EXPECT_EQ(linha(g, SecaoGrade::Canal, "Rotação do Motor")->fundo_valor, kCorSomenteLeitura);
  // The 1480 is for display only. Were it written to the pass, the stored speed would be lost and
  // would not come back after a change of motor.
  EXPECT_EQ(prj->dados_equip[2][11], rotacao);
}

TEST(GradeTecnicaCanal, DistanciaETempoAtePassoSeguinte) {
  const std::string composta =
      "É necessário o preenchimento de um dos seguintes dados: Distância até o Passe Seguinte e Tempo até o passe "
      "seguinte";
  const std::string libera_tempo =
      "Para liberar Tempo até o Passe Seguinte, entre com o valor zero para Distância até o Passe Seguinte";
  const std::string libera_distancia =
      "Para liberar Distância até o Passe Seguinte, entre com o valor zero para Tempo até o Passe Seguinte";
  struct Caso {
    const char* D;
    const char* T;
    std::optional<std::string> mensagem;
    CorGrade cor_distancia;
    CorGrade cor_tempo;
  };
  // Distance and time exclude each other. With one positive and the other zero or blank, the other
  // is locked and the message tells how to free it. With at least one typed 0 and no positive
  // value, the message asks for one of the two. Two blanks, two positive values or a negative
  // distance give no message and lock nothing.
  const Caso casos[] = {
      {"0", "0", composta, kCorEditavel, kCorEditavel},
      {"150", "0", libera_tempo, kCorEditavel, kCorSomenteLeitura},
      {"0", "12", libera_distancia, kCorSomenteLeitura, kCorEditavel},
      {"150", "", libera_tempo, kCorEditavel, kCorSomenteLeitura},
      {"", "12", libera_distancia, kCorSomenteLeitura, kCorEditavel},
      {"0", "", composta, kCorEditavel, kCorEditavel},
      {"", "0", composta, kCorEditavel, kCorEditavel},
      {"", "", std::nullopt, kCorEditavel, kCorEditavel},
      {"150", "12", std::nullopt, kCorEditavel, kCorEditavel},
      {"-1", "0", std::nullopt, kCorEditavel, kCorEditavel},
  };
  for (const Caso& c : casos) {
    auto prj = exemplo(2);  // open train, stand of three passes
    prj->dados_equip[2][19] = c.D;
    prj->dados_equip[2][13] = c.T;
    EstadoGradeTecnica e = so_aberta(SecaoGrade::Canal);
    const ConteudoGrade g = preenche_grade_tecnica(*prj, e);
    EXPECT_EQ(g.mensagem_status, c.mensagem) << c.D << " / " << c.T;
    EXPECT_EQ(linha(g, SecaoGrade::Canal, "Distância até o Passe Seguinte")->fundo_valor, c.cor_distancia) << c.D;
    EXPECT_EQ(linha(g, SecaoGrade::Canal, "Tempo até o passe seguinte")->fundo_valor, c.cor_tempo) << c.T;
  }
}

TEST(GradeTecnicaCanal, ZeroVazioNoTremAbertoEZeroNoContinuo) {
  auto prj = exemplo(2);
  prj->dados_equip[2][19] = "0";
  prj->dados_equip[2][13] = "0";
  EstadoGradeTecnica e = so_aberta(SecaoGrade::Canal);
  ConteudoGrade g = preenche_grade_tecnica(*prj, e);
  // In an open train a typed 0 is shown as an empty cell in both rows, whereas the continuous
  // train below shows the 0. A reader of the grid can't take an empty distance to mean that the
  // stored text is empty.
  EXPECT_EQ(valor(g, SecaoGrade::Canal, "Distância até o Passe Seguinte"), "");
  EXPECT_EQ(valor(g, SecaoGrade::Canal, "Tempo até o passe seguinte"), "");

  auto cont = exemplo(7);
  cont->trens_laminador[2].gaiolas.numero_passes[1] = "2";  // no longer a one-pass stand
  cont->dados_equip[7][19] = "0";
  g = preenche_grade_tecnica(*cont, e);
  EXPECT_EQ(valor(g, SecaoGrade::Canal, "Distância até o Passe Seguinte"), "0");
}

TEST(GradeTecnicaCanal, GaiolaDeUmPasseMostraSoADistanciaAteAGaiolaSeguinte) {
  auto prj = exemplo(8);
  EstadoGradeTecnica e = so_aberta(SecaoGrade::Canal);
  const ConteudoGrade g = preenche_grade_tecnica(*prj, e);
  // The distance of 3,5 belongs to the stand, not to the pass: in a one-pass stand the next pass
  // is in the next stand.
  EXPECT_EQ(valor(g, SecaoGrade::Canal, "Distância até o Passe Seguinte"), "3,5");
  EXPECT_EQ(linha(g, SecaoGrade::Canal, "Tempo até o passe seguinte"), nullptr);
  EXPECT_EQ(linhas_da_secao(g, SecaoGrade::Canal), e.linhas_(SecaoGrade::Canal));  // one row less
  EXPECT_FALSE(g.mensagem_status.has_value());
}

// =================================================================================================
// Bar sections

TEST(GradeTecnicaBarras, BarraDeEntradaPeloTipoDoPasseAnterior) {
  struct Caso {
    const char* tipo_anterior;
    std::vector<std::pair<const char*, const char*>> linhas;
  };
  // The type of the previous pass decides which rows appear. Most take width 40 and height 30 from
  // results 2 and 50. After "Slit" the width is half of 2000, that is 1.000,00, the height is 50
  // from result 17, and the diameter is twice the radius of 4. The comparison is exact: "SLIT"
  // matches nothing and gives no dimension rows.
  const Caso casos[] = {
      {"Quadrado Auto-Centrante", {{"Largura", "40,00"}, {"Altura", "30,00"}, {"Raio do Fundo", "3,00"},
                                   {"Raio na Luz", "4,00"}, {"Lado", "35,00"}}},
      {"Dogbone", {{"Largura", "40,00"}, {"Altura", "30,00"}, {"Raio na Luz", "4,00"}}},
      {"Oval", {{"Largura", "40,00"}, {"Altura", "30,00"}, {"Raio do Fundo", "3,00"}, {"Raio na Luz", "4,00"}}},
      {"Slit", {{"Largura", "1.000,00"}, {"Altura", "50,00"}, {"Raio do Fundo", "3,00"}, {"Raio na Luz", "4,00"},
                {"Diâmetro na Luz", "8,00"}}},
      {"Mesa Lisa H", {{"Largura", "40,00"}, {"Altura", "30,00"}, {"Raio na Luz", "4,00"}}},
      {"SLIT", {}},
      {"", {}},
  };
  for (const Caso& c : casos) {
    auto prj = exemplo(3);
    prj->dados_equip[2][1] = c.tipo_anterior;
    auto& r = prj->resultados_passe[2];
    r[2] = 40;    // width entering the next pass
    r[50] = 30;   // height entering the next pass
    r[9] = 35;
    r[10] = 2000;
    r[17] = 50;
    r[18] = 3;
    r[22] = 4;
    EstadoGradeTecnica e = so_aberta(SecaoGrade::BarraEntrada);
    const ConteudoGrade g = preenche_grade_tecnica(*prj, e);
    // The 2 stands for the title and the "Barra " row, which is present even when the previous
    // type is unknown or empty.
    ASSERT_EQ(linhas_da_secao(g, SecaoGrade::BarraEntrada), 2 + static_cast<int>(c.linhas.size())) << c.tipo_anterior;
    EXPECT_EQ(valor(g, SecaoGrade::BarraEntrada, "Barra "), c.tipo_anterior);
    const int h = linha_cabecalho(g, SecaoGrade::BarraEntrada);
    for (size_t i = 0; i < c.linhas.size(); ++i) {
      // g.linhas[h] is the "Barra " row, so the dimensions start one further on, at h + 1.
      const LinhaGrade& l = g.linhas[h + 1 + i];
      EXPECT_EQ(l.rotulo, c.linhas[i].first) << c.tipo_anterior;
      EXPECT_EQ(l.valor, c.linhas[i].second) << c.tipo_anterior << " " << l.rotulo;
      EXPECT_EQ(l.unidade, "mm");
      EXPECT_EQ(l.fundo_valor, kCorSomenteLeitura);
    }
  }
}

// The entering bar is shown as the calculation hands it to the pass: its width is the bar width
// the pass takes ("Largura Entrada" of the same grid) and its height the one it takes with it, after
// every groove type the mills roll and after a rectangular initial section. (After a slitting pass
// the rows are one strand's groove section.)
TEST(GradeTecnicaBarras, BarraDeEntradaComoOCalculoAEntrega) {
  // Collects the previous groove types that really went through the comparison. Passes that are
  // not calculated are skipped without a failure, so without the check at the end a type could
  // drop out of the test unnoticed.
  std::set<std::string> vistos;
  auto confere = [&](Projeto& prj) {
    calcula_laminador(prj);
    for (int p = 2; p <= prj.passes_analisados; ++p) {
      if (!prj.situacao_calculo_passe[p]) continue;
      const std::string anterior = prj.dados_equip[p - 1][1];
      if (anterior == "Slit") continue;
      prj.passe_atual = static_cast<std::int16_t>(p);
      EstadoGradeTecnica e = tudo_aberto();
      const ConteudoGrade g = preenche_grade_tecnica(prj, e);
      const ResultadoPasse& ant = prj.resultados_passe[p - 1];
      // The same width is shown by two sections that get it on separate paths. The next
      // comparisons tie both to the stored results of the previous pass, so the two can't agree on
      // a wrong number.
      EXPECT_EQ(valor(g, SecaoGrade::BarraEntrada, "Largura"), valor(g, SecaoGrade::Deformacao, "Largura Entrada"))
          << prj.nome_laminador << " " << p << " " << anterior;
      EXPECT_EQ(valor(g, SecaoGrade::BarraEntrada, "Largura"), platform::format_mask(ant[2], "###,##0.00")) << p;
      EXPECT_EQ(valor(g, SecaoGrade::BarraEntrada, "Altura"), platform::format_mask(ant[50], "###,##0.00"))
          << prj.nome_laminador << " " << p << " " << anterior;
      vistos.insert(anterior);
    }
  };
  // Each entry is a function that fills an empty project. A new example mill is covered by adding
  // its builder here; the list of types below then says what the mills together must reach.
  for (void (*monta)(Projeto&) : {monta_vergalhao_com_corte, monta_redondos, monta_chatos_e_quadrados,
                                  laminador_vergalhao_corte_antigo, monta_projeto_exemplo}) {
    auto prj = std::make_unique<Projeto>();
    monta(*prj);
    confere(*prj);
  }
  for (const char* tipo : {"Dogbone", "Quadrado Auto-Centrante", "Retângulo", "Passe Canteador", "Mesa Lisa HV",
                           "Oval Sueco", "Diamante Horizontal", "Quadrado", "Oval Caixa HV"})
    EXPECT_TRUE(vistos.count(tipo)) << tipo;
}

TEST(GradeTecnicaBarras, ListaDoPasseFicaComABarraDeSaidaMesmoFechada) {
  auto prj = exemplo(2);
  EstadoGradeTecnica e = so_aberta(SecaoGrade::BarraEntrada);
  const ConteudoGrade g = preenche_grade_tecnica(*prj, e);
  // The fill leaves the dimension list of the current pass in the project, even with the exit bar
  // section closed. The entering bar is a "Quadrado" here, but the list left behind is that of
  // "Caixa HV" with 4 rows. Code that reads dimensoes_canal after a fill relies on this.
  EXPECT_EQ(prj->dimensoes_canal.titulo, "Caixa HV");
  EXPECT_EQ(prj->dimensoes_canal.linhas_com_rotulo(), 4);
  EXPECT_EQ(linhas_da_secao(g, SecaoGrade::BarraSaida), 1);
  EXPECT_EQ(valor(g, SecaoGrade::BarraEntrada, "Barra "), "Quadrado");
}

// =================================================================================================
// Deformation, pass parameters, effective diameter, bite

TEST(GradeTecnicaDeformacao, AposSlitAAreaDeEntradaEhAMetade) {
  auto prj = exemplo(3);
  prj->dados_equip[2][1] = "Slit";
  prj->resultados_passe[2][3] = 1000;
  prj->resultados_passe[2][2] = 40;
  auto& r = prj->resultados_passe[3];
  // A result 1 other than zero marks the pass as overfilled, and this width replaces the normal
  // one as the final width.
  r[1] = 99;  // overfilled
  r[10] = 38;
  EstadoGradeTecnica e = so_aberta(SecaoGrade::Deformacao);
  const ConteudoGrade g = preenche_grade_tecnica(*prj, e);
  // The area of 1000 leaving the slitting pass is shared by two strands, so 500 enters this pass.
  // The width in result 2 is already that of the entering bar and stays at 40.
  EXPECT_EQ(valor(g, SecaoGrade::Deformacao, "Area de Entrada"), "500,00");
  EXPECT_EQ(valor(g, SecaoGrade::Deformacao, "Largura Entrada"), "40,00");
  EXPECT_EQ(valor(g, SecaoGrade::Deformacao, "Largura Final"), "99,00");
  // The spread is taken from result 10 and not from the overfilled width: 38 - 40 = -2, where 99
  // would have given 59.
  EXPECT_EQ(valor(g, SecaoGrade::Deformacao, "Alargamento "), "-2,00");
  EXPECT_EQ(linha(g, SecaoGrade::Deformacao, "Alongamento")->unidade, "");
  EXPECT_EQ(linha(g, SecaoGrade::Deformacao, "Comprimento da Barra")->unidade, "m");
  EXPECT_EQ(g.texto_friso, " *** FRISO *** ");
}

// An overfilled pass explains the fin in the heading's tooltip, with the two widths, and says what to
// change; a pass that does not overfill has no such words.
TEST(GradeTecnicaDeformacao, FrisoExplicaComAsLargurasEOQueMudar) {
  auto prj = exemplo(3);
  auto& r = prj->resultados_passe[3];
  r[1] = 52.5;   // the width the bar would spread to
  r[16] = 48.25;  // the groove's width
  EstadoGradeTecnica e = so_aberta(SecaoGrade::Deformacao);
  const ConteudoGrade g = preenche_grade_tecnica(*prj, e);
  EXPECT_NE(g.explica_friso.find("52,50 mm"), std::string::npos) << g.explica_friso;
  EXPECT_NE(g.explica_friso.find("48,25 mm"), std::string::npos) << g.explica_friso;
  EXPECT_NE(g.explica_friso.find("abra a luz"), std::string::npos) << g.explica_friso;
  // Zero means that the pass does not overfill. The explanation must go away with it, although the
  // groove width is still in place.
  r[1] = 0;
  EXPECT_EQ(preenche_grade_tecnica(*prj, e).explica_friso, "");
}

TEST(GradeTecnicaParametros, RaioDaBarraPeloTipoDosDoisPasses) {
  struct Caso {
    const char* tipo;
    const char* anterior;
    const char* razao;
  };
  // After "Oval" the bar radius is result 22 of the previous pass, 20 / 10 = 2,00; after "Oval
  // Horizontal" it is result 18, 30 / 10 = 3,00. The other pairs, flat and slitting passes among
  // them, have no such ratio and show 0,00. Capitals count, so "OVAL" is not recognised.
  const Caso casos[] = {
      {"Redondo", "Oval", "2,00"},           {"Redondo", "Oval Horizontal", "3,00"},
      {"Redondo", "Oval Caixa HV", "0,00"},  {"Slit", "Oval", "0,00"},
      {"Mesa Lisa HV", "Oval", "0,00"},      {"Redondo", "OVAL", "0,00"},
  };
  for (const Caso& c : casos) {
    auto prj = exemplo(3);
    prj->dados_equip[3][1] = c.tipo;
    prj->dados_equip[2][1] = c.anterior;
    prj->resultados_passe[2][22] = 20;
    prj->resultados_passe[2][18] = 30;
    prj->resultados_passe[3][18] = 10;
    prj->resultados_passe[3][63] = 0;
    prj->resultados_passe[3][10] = 30;
    prj->resultados_passe[3][17] = 20;
    EstadoGradeTecnica e = so_aberta(SecaoGrade::Parametros);
    const ConteudoGrade g = preenche_grade_tecnica(*prj, e);
    EXPECT_EQ(valor(g, SecaoGrade::Parametros, "Raio barra / Raio fundo canal"), c.razao) << c.tipo << c.anterior;
    EXPECT_EQ(valor(g, SecaoGrade::Parametros, "Largura barra / Largura canal"), "0,00");
    // The bar's own width over its height is independent of both groove types: 30 / 20 = 1,50 in
    // each case.
    EXPECT_EQ(valor(g, SecaoGrade::Parametros, "Largura barra / Altura barra"), "1,50");
  }
}

// Flat rolls have no groove width: after a box or an edging groove the bar/groove ratio of a flat
// pass is the section's zero, not the bar against the earlier groove.
TEST(GradeTecnicaParametros, PassePlanoNaoTemRazaoDeLarguraDeCanal) {
  auto prj = std::make_unique<Projeto>();
  monta_plano_apos_canteador(*prj);
  calcula_laminador(*prj);
  // The two flat passes follow different groove types, since a leftover groove width could come
  // from either one.
  for (int p : {kPlanoAposCaixa, kPlanoAposCanteador}) {
    prj->passe_atual = static_cast<std::int16_t>(p);
    EstadoGradeTecnica e = so_aberta(SecaoGrade::Parametros);
    const ConteudoGrade g = preenche_grade_tecnica(*prj, e);
    EXPECT_EQ(valor(g, SecaoGrade::Parametros, "Largura barra / Largura canal"), "0,00") << p;
  }
}

TEST(GradeTecnicaDiametroEfetivo, DiametroEFator) {
  struct Caso {
    double rotacao, velocidade;
    const char* diametro;
    const char* efetivo;
    const char* fator;
  };
  // Effective diameter = speed × 60000 / (3.14 × rpm): 3.14 × 60000 / 314 = 600 mm. The
  // calculation uses 3.14 for pi; the full value would show 599,70. The factor is the roll
  // diameter less this, 650 - 600 = 50. Without rotation both rows are empty, which avoids the
  // division by zero; an unreadable diameter empties just the factor.
  const Caso casos[] = {
      {100, 3.14, "650", "600,00", "50,00"},
      {100, 0, "650", "0,00", "650,00"},
      {100, 3.14, "0", "600,00", "-600,00"},
      {0, 3.14, "650", "", ""},
      {100, 3.14, "x", "600,00", ""},
  };
  for (const Caso& c : casos) {
    auto prj = exemplo(2);
    prj->resultados_passe[2][29] = c.rotacao;
    prj->resultados_passe[2][31] = c.velocidade;
    prj->dados_equip[2][6] = c.diametro;
    EstadoGradeTecnica e = so_aberta(SecaoGrade::DiametroEfetivo);
    const ConteudoGrade g = preenche_grade_tecnica(*prj, e);
    ASSERT_EQ(linhas_da_secao(g, SecaoGrade::DiametroEfetivo), 3);
    EXPECT_EQ(valor(g, SecaoGrade::DiametroEfetivo, "Diâmetro Efetivo Cilindros"), c.efetivo);
    EXPECT_EQ(valor(g, SecaoGrade::DiametroEfetivo, "Fator de Diâmetro Efetivo"), c.fator);
  }
}

TEST(GradeTecnicaAgarre, VereditoERazaoDosAngulos) {
  struct Caso {
    double mu, alfa;
    const char* veredito;
    bool vermelho;
    const char* razao;
  };
  // The bite angle is the arc tangent of the friction coefficient, and the pass bites only when
  // the contact angle is strictly smaller. For 0.4 it is 0.3805 rad, and 0.2 / 0.3805 gives 53
  // percent; for 0.3 it is 0.2915, and 0.5 gives 172. At exactly 100 the answer is still "Não".
  // Without friction the ratio is 0 instead of a division by zero.
  const Caso casos[] = {
      {std::tan(0.3), 0.3, "Não", true, "100"},  // at the limit
      {0, 0, "Não", true, "0"},
      {0, 0.2, "Não", true, "0"},
      {0.4, 0.2, "Sim", false, "53"},
      {0.3, 0.5, "Não", true, "172"},
  };
  for (const Caso& c : casos) {
    auto prj = exemplo(2);
    prj->resultados_passe[2][69] = c.mu;
    prj->resultados_passe[2][47] = c.alfa;
    EstadoGradeTecnica e = so_aberta(SecaoGrade::Agarre);
    const ConteudoGrade g = preenche_grade_tecnica(*prj, e);
    const LinhaGrade* v = linha(g, SecaoGrade::Agarre, "Passe agarra ?");
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->valor, c.veredito) << c.mu << " " << c.alfa;
    EXPECT_EQ(v->texto_valor == kCorVermelho, c.vermelho);
    EXPECT_EQ(valor(g, SecaoGrade::Agarre, "Ângulo contato / Ângulo agarre"), c.razao) << c.mu << " " << c.alfa;
  }
  auto prj = exemplo(2);
  prj->resultados_passe[2][47] = 0.5;
  EstadoGradeTecnica e = so_aberta(SecaoGrade::Agarre);
  // The result holds radians and the grid shows degrees: 0.5 × 180 / pi = 28,65.
  EXPECT_EQ(valor(preenche_grade_tecnica(*prj, e), SecaoGrade::Agarre, "Ângulo de Contato"), "28,65");
}

// =================================================================================================
// Operational results

TEST(GradeTecnicaResultados, TensoesComPassesVizinhosDoTremContinuo) {
  struct Caso {
    int passe;
    double anterior, atual, seguinte;
    const char* tensao_maxima;
    std::optional<std::string> t_anterior, t_posterior;
    bool vermelho_anterior, vermelho_posterior;
  };
  // A tension is the change in production in percent of the earlier pass: (100.5 - 100) / 100 =
  // 0,50 backwards and (100 - 100.5) / 100.5 = -0,50 forwards. A production of 0 as the base gives
  // 0,00. A value right at the limit stays black. Passes 7 and 11 show that the first stand still
  // looks back into the train before it, while the last one has no row forwards.
  const Caso casos[] = {
      {8, 100, 100.5, 100, "0,5", "0,50", "-0,50", false, false},  // at both limits: black
      {8, 100, 100.6, 100, "0,5", "0,60", "-0,60", true, true},
      {8, 100, 100.1, 100, "", "0,10", "-0,10", true, false},        // no upper limit: any rise is red
      {8, 100, 0, 100, "0,5", "-100,00", "0,00", true, false},
      {7, 100, 100, 100, "0,5", "0,00", "0,00", false, false},      // first stand of the second train
      {11, 100, 100, 100, "0,5", "0,00", std::nullopt, false, false},  // last stand of the last train
      {2, 100, 100, 100, "0,5", std::nullopt, std::nullopt, false, false},  // open train
  };
  for (const Caso& c : casos) {
    auto prj = exemplo(c.passe);
    prj->resultados_passe[c.passe - 1][46] = c.anterior;
    prj->resultados_passe[c.passe][46] = c.atual;
    prj->resultados_passe[c.passe + 1][46] = c.seguinte;
    prj->dados_gerais[1] = c.tensao_maxima;
    EstadoGradeTecnica e = so_aberta(SecaoGrade::Resultados);
    const ConteudoGrade g = preenche_grade_tecnica(*prj, e);
    const LinhaGrade* a = linha(g, SecaoGrade::Resultados, "Tensão com passe anterior");
    const LinhaGrade* p = linha(g, SecaoGrade::Resultados, "Tensão com passe posterior");
    // An absent row becomes nullopt, so it can't be confused with a row that shows an empty text
    // or 0,00.
    EXPECT_EQ(a ? std::optional(a->valor) : std::nullopt, c.t_anterior) << c.passe << " " << c.atual;
    EXPECT_EQ(p ? std::optional(p->valor) : std::nullopt, c.t_posterior) << c.passe << " " << c.atual;
    if (a) {
      EXPECT_EQ(a->texto_valor, c.vermelho_anterior ? kCorVermelho : kCorPreto) << c.atual;
    }
    if (p) {
      EXPECT_EQ(p->texto_valor, c.vermelho_posterior ? kCorVermelho : kCorPreto) << c.atual;
    }
    // The 15 is the title plus the section's 14 fixed rows; each tension row that appears adds
    // one.
    EXPECT_EQ(linhas_da_secao(g, SecaoGrade::Resultados),
              15 + (c.t_anterior ? 1 : 0) + (c.t_posterior ? 1 : 0));
    // The tension limit is read, never stored.
    EXPECT_EQ(prj->dados_gerais[1], c.tensao_maxima);
  }
}

TEST(GradeTecnicaResultados, UltimaLinhaDasTabelasNaoTemPasseSeguinte) {
  auto prj = exemplo(50);
  // Puts the pass in a stand that does have a neighbour after it, so the fill would want the next
  // pass's production. Pass 50 is the last row of the tables, so that value must not be read; the
  // grid shows 0,00 in black instead.
  prj->dados_equip[50][20] = chave_exemplo(2, 3);  // a middle stand of the continuous train
  prj->resultados_passe[49][46] = 100;
  prj->resultados_passe[50][46] = 100;
  prj->situacao_calculo_passe[50] = true;  // the rows above stand for its results
  EstadoGradeTecnica e = so_aberta(SecaoGrade::Resultados);
  const ConteudoGrade g = preenche_grade_tecnica(*prj, e);
  EXPECT_EQ(valor(g, SecaoGrade::Resultados, "Tensão com passe posterior"), "0,00");
  EXPECT_EQ(linha(g, SecaoGrade::Resultados, "Tensão com passe posterior")->texto_valor, kCorPreto);
}

TEST(GradeTecnicaResultados, ValoresDoPasse) {
  auto prj = exemplo(2);
  prj->resultados_passe[2][47] = 0.5;
  prj->resultados_passe[2][38] = 25;
  prj->dados_equip[2][12] = "1050";
  prj->dados_equip[2][15] = "";
  EstadoGradeTecnica e = so_aberta(SecaoGrade::Resultados);
  ConteudoGrade g = preenche_grade_tecnica(*prj, e);
  EXPECT_EQ(valor(g, SecaoGrade::Resultados, "Ângulo de Contato"), "28,65");
  // The stored drop of 25 is shown with its sign turned, as a change of -25. A stored 0 is shown
  // as an empty cell, as the end of this test checks.
  EXPECT_EQ(valor(g, SecaoGrade::Resultados, "Diferença de Temperatura"), "-25");
  // Here the temperature gets a thousands separator, whereas the groove section shows the same
  // input without one.
  EXPECT_EQ(valor(g, SecaoGrade::Resultados, "Temperatura"), "1.050");
  // The blanks at the end are part of the label and are needed to find the row.
  EXPECT_EQ(valor(g, SecaoGrade::Resultados, "Relação de Transmissão      "), "");
  EXPECT_EQ(linha(g, SecaoGrade::Resultados, "Relação de Transmissão      ")->unidade, "");
  EXPECT_EQ(valor(g, SecaoGrade::Resultados, "Diâmetro de Contato"), "");
  EXPECT_EQ(linha(g, SecaoGrade::Resultados, "Diâmetro de Contato")->unidade, "mm");
  EXPECT_EQ(linha(g, SecaoGrade::Resultados, "Rotação do Cilindro")->unidade, "rpm");
  prj->resultados_passe[2][38] = 0;
  g = preenche_grade_tecnica(*prj, e);
  EXPECT_EQ(valor(g, SecaoGrade::Resultados, "Diferença de Temperatura"), "");
}

// =================================================================================================
// Pass loads

TEST(GradeTecnicaEsforcos, TorqueEPotenciaContraOMotorDaGaiola) {
  // Pass 7: stand C1 of the continuous train, motor M2 of 1500 kW at 1000 rpm, gear ratio 20:
  // the motor's torque at the roll is 20 × 14,325 = 286,5 kNm.
  struct Caso {
    const char* tipo_motor;
    const char* nome_na_gaiola;
    double torque_total, potencia_total;
    bool torque_vermelho, potencia_vermelha;
  };
  // The two rows depend on the motor type. With an inverter both turn red at a torque of 300
  // against 286,5, although 100 kW is far below 1500; without one only the torque does. For "CC" a
  // power of 1600 is red and exactly 1500 is not. A type that is not known is not checked at all,
  // even with both values too high.
  const Caso casos[] = {
      {"CA com inversor", "M2", 300, 100, true, true},
      {"CA sem inversor", "M2", 300, 100, true, false},
      {"CC", "M2", 10, 1600, false, true},
      {"CC", "M2", 10, 1500, false, false},
      {"ca com inversor", "M2", 300, 100, true, true},
      {"CA com inversor", "m2", 300, 1600, true, true},  // the motor is found whatever the capitals
      {"Outro", "M2", 300, 1600, false, false},
  };
  for (const Caso& c : casos) {
    auto prj = exemplo(7);
    prj->motores_laminador[2].tipo_do_motor = c.tipo_motor;
    prj->trens_laminador[2].gaiolas.motor_de_acionamento[1] = c.nome_na_gaiola;
    // The roll speed has to be set, because the check against the motor can't be made with a speed
    // of 0, as the next test shows.
    prj->resultados_passe[7][29] = 1000;
    prj->resultados_passe[7][40] = c.torque_total;
    prj->resultados_passe[7][42] = c.potencia_total;
    EstadoGradeTecnica e = so_aberta(SecaoGrade::Esforcos);
    const ConteudoGrade g = preenche_grade_tecnica(*prj, e);
    ASSERT_EQ(linhas_da_secao(g, SecaoGrade::Esforcos), 17);
    EXPECT_EQ(linha(g, SecaoGrade::Esforcos, "Torque Total")->texto_valor == kCorVermelho, c.torque_vermelho)
        << c.tipo_motor << " " << c.torque_total;
    EXPECT_EQ(linha(g, SecaoGrade::Esforcos, "Potência Total")->texto_valor == kCorVermelho, c.potencia_vermelha)
        << c.tipo_motor << " " << c.potencia_total;
  }
  // Accented names are matched capitals aside as well, as the calculation matches them.
  auto prj = exemplo(7);
  prj->motores_laminador[2].nome_do_motor = "Motor Elétrico";
  prj->trens_laminador[2].gaiolas.motor_de_acionamento[1] = "MOTOR ELÉTRICO";
  prj->resultados_passe[7][29] = 1000;
  prj->resultados_passe[7][40] = 300;
  prj->resultados_passe[7][42] = 100;
  EstadoGradeTecnica e = so_aberta(SecaoGrade::Esforcos);
  const ConteudoGrade g = preenche_grade_tecnica(*prj, e);
  EXPECT_EQ(linha(g, SecaoGrade::Esforcos, "Torque Total")->texto_valor, kCorVermelho);
}

TEST(GradeTecnicaEsforcos, VerificacaoImpossivelDeixaAsLinhasSeguintesVazias) {
  auto prj = exemplo(7);
  prj->resultados_passe[7][29] = 0;  // no roll speed with a motor of type "CA com inversor"
  EstadoGradeTecnica e = so_aberta(SecaoGrade::Esforcos);
  const ConteudoGrade g = preenche_grade_tecnica(*prj, e);
  ASSERT_EQ(linhas_da_secao(g, SecaoGrade::Esforcos), 17);
  const int h = linha_cabecalho(g, SecaoGrade::Esforcos);
  EXPECT_EQ(g.linhas[h + 3].rotulo, "Torque de Laminação");
  // The twelve rows after the rolling torque lose even their labels, but they stay in the grid, so
  // the section still has its 17 rows. Code that looks up a load row by its label must expect not
  // to find it in this state.
  for (int i = h + 4; i <= h + 15; ++i) EXPECT_EQ(g.linhas[i].rotulo, "") << i;
}

TEST(GradeTecnicaEsforcos, FatorDeEndurecimentoEVeios) {
  auto prj = exemplo(2);
  prj->dados_gerais[5] = "1,15";
  prj->resultados_passe[2][45] = 10;
  EstadoGradeTecnica e = so_aberta(SecaoGrade::Esforcos);
  ConteudoGrade g = preenche_grade_tecnica(*prj, e);
  EXPECT_EQ(valor(g, SecaoGrade::Esforcos, "Fator de Endurecimento"), "1,15");
  // The resistance is multiplied by the hardening factor: 10 × 1,15 = 11,50. An unreadable factor
  // is shown empty and counts as 1, which gives the 10,00 at the end of the test.
  EXPECT_EQ(valor(g, SecaoGrade::Esforcos, "Resistência à Deformação"), "11,50");
  EXPECT_EQ(valor(g, SecaoGrade::Esforcos, "Número de Veios"), "1");
  EXPECT_EQ(valor(g, SecaoGrade::Esforcos, "Fator de Torque"), "85,00");
  prj->dados_gerais[5] = "x";
  g = preenche_grade_tecnica(*prj, e);
  EXPECT_EQ(valor(g, SecaoGrade::Esforcos, "Fator de Endurecimento"), "");
  EXPECT_EQ(valor(g, SecaoGrade::Esforcos, "Resistência à Deformação"), "10,00");
}

// =================================================================================================
// Showing never changes the project

TEST(GradeTecnicaSemEscrita, PreencherNaoMudaOsDadosDoProjeto) {
  auto prj = exemplo(2);
  // Values the grid shows in place of a missing input.
  prj->dados_passe[5][9] = "";  // edging pass without a spread factor
  prj->resultados_passe[5][14] = 1.12;
  prj->dados_gerais[1] = "";    // no tension limit
  prj->motores_laminador[1].tipo_do_motor = "CA sem inversor";
  prj->motores_laminador[1].rotacao_maxima = "1480";
  prj->dados_equip[6][1] = "Dogbone";  // blank groove columns
  for (int c = 3; c <= 14; ++c) prj->dados_passe[6][c] = "";
  // The copies are taken after the set-up and before the first fill. They compare the three input
  // tables by value; the current pass is not among them, since the fill may change it.
  const auto equip = prj->dados_equip;
  const auto passe = prj->dados_passe;
  const auto gerais = prj->dados_gerais;
  for (int p = 2; p <= 11; ++p) {
    prj->passe_atual = static_cast<std::int16_t>(p);
    EstadoGradeTecnica e = tudo_aberto();
    const ConteudoGrade g = preenche_grade_tecnica(*prj, e);
    EXPECT_EQ(prj->dados_equip, equip) << p;
    EXPECT_EQ(prj->dados_passe, passe) << p;
    EXPECT_EQ(prj->dados_gerais, gerais) << p;
    if (p == 5) {
      // The grid shows 1,12 while the typed factor is still empty, which the comparison of
      // dados_passe above has just confirmed.
      EXPECT_EQ(valor(g, SecaoGrade::Canal, "Fator de Alargamento"), "1,12");
    }
  }
}

// =================================================================================================
// Technical refresh

namespace {

// Stands in for the screen: each drawing call adds one line of text, so a test can compare the
// calls, their arguments and their order in one step.
struct Registro {
  std::vector<std::string> chamadas;
  // The callbacks hold a pointer to this object. It must outlive the returned drawing set and must
  // not be moved or copied away while the set is in use.
  DesenhoModoTecnico desenho() {
    DesenhoModoTecnico d;
    d.redesenha_vista = [this](int p) { chamadas.push_back("vista " + std::to_string(p)); };
    d.pinta_fundo = [this] { chamadas.push_back("fundo"); };
    d.desenha_passe = [this](const std::string& t, int p, int parte) {
      chamadas.push_back("passe " + t + " " + std::to_string(p) + " " + std::to_string(parte));
    };
    d.desenha_graf_motor = [this](int p) { chamadas.push_back("motor " + std::to_string(p)); };
    d.desenha_eixos_vista = [this] { chamadas.push_back("eixos"); };
    return d;
  }
};

}  // namespace

TEST(GradeTecnicaAtualizacao, DesenhaBarraDeEntradaCanalBarraDeSaidaMotorEEixos) {
  struct Caso {
    int passe;
    bool mostra_canal, mostra_saida;
    std::vector<std::string> esperado;
  };
  // The texts give groove type, pass and part. The entering bar is drawn as part 3 of the pass
  // before, then come the groove as part 1 and the exit bar as part 2 of the pass itself. The
  // order counts, because a later drawing lies over an earlier one. With both switches off, pass 3
  // loses just its part 2.
  const Caso casos[] = {
      {3, true, true,
       {"vista 3", "fundo", "passe Caixa HV 2 3", "passe Caixa H 3 1", "passe Caixa H 3 2", "motor 3", "eixos"}},
      // A calculated pass shows its groove with the groove switch off.
      {3, false, false, {"vista 3", "fundo", "passe Caixa HV 2 3", "passe Caixa H 3 1", "motor 3", "eixos"}},
      // Beyond the analysed passes: no view set-up, no axes, no exit bar.
      {20, true, true, {"fundo", "passe 0 19 3", "passe 0 20 1", "motor 20"}},
      {20, false, true, {"fundo", "passe 0 19 3", "motor 20"}},
  };
  for (const Caso& c : casos) {
    auto prj = exemplo(c.passe);
    Registro r;
    DesenhoModoTecnico d = r.desenho();
    d.mostra_canal = c.mostra_canal;
    d.mostra_barra_saida = c.mostra_saida;
    EstadoGradeTecnica e = tudo_aberto();
    atualiza_modo_tecnico(*prj, e, false, d);
    EXPECT_EQ(r.chamadas, c.esperado) << c.passe;
  }
}

// The grid-only refresh (a stand that does not roll) shows every section closed; the next full
// refresh opens again the sections that were open before, however many grid-only ones came between.
TEST(GradeTecnicaAtualizacao, ApenasGradeFechaTudoSemCalcularNemDesenharEAProximaReabre) {
  auto prj = exemplo(3);
  // The value serves as a marker: it must survive the grid-only refreshes and be gone after the
  // full one, which shows in turn that no calculation ran and that one did.
  prj->resultados_passe[5][46] = -1;  // a calculation would overwrite it
  Registro r;
  EstadoGradeTecnica e = tudo_aberto();
  e.aberta_(SecaoGrade::Parametros) = false;
  const auto escolha = e.aberta;
  // Done twice on purpose. The second grid-only refresh finds the sections closed already and must
  // not keep that state as the user's choice, or the full refresh would have nothing to open
  // again.
  for (int vez = 0; vez < 2; ++vez) {
    const ConteudoGrade g = atualiza_modo_tecnico(*prj, e, true, r.desenho());
    EXPECT_EQ(g.total_linhas_grade(), 10);
    EXPECT_EQ(e.aberta, EstadoGradeTecnica{}.aberta);
  }
  EXPECT_TRUE(r.chamadas.empty());
  EXPECT_EQ(prj->resultados_passe[5][46], -1);
  const ConteudoGrade g = atualiza_modo_tecnico(*prj, e, false, r.desenho());
  EXPECT_NE(prj->resultados_passe[5][46], -1);
  EXPECT_EQ(e.aberta, escolha);
  EXPECT_GT(g.total_linhas_grade(), 60);

  // A new project while the sections are kept: its six sections closed, the others as chosen.
  atualiza_modo_tecnico(*prj, e, true, r.desenho());
  // The reset comes while the sections are set aside, so it has to act on the kept choice and not
  // just on the flags now in use. Otherwise the next full refresh would bring back the sections of
  // the old project. The parameters section is closed below because of the choice made at the
  // start of the test, not because of the reset.
  e.reinicia_para_projeto_novo();
  atualiza_modo_tecnico(*prj, e, false, r.desenho());
  for (SecaoGrade s : {SecaoGrade::Deformacao, SecaoGrade::DiametroEfetivo}) EXPECT_TRUE(e.aberta_(s));
  for (SecaoGrade s : {SecaoGrade::Canal, SecaoGrade::BarraEntrada, SecaoGrade::BarraSaida, SecaoGrade::Parametros,
                       SecaoGrade::Resultados, SecaoGrade::Agarre, SecaoGrade::Esforcos})
    EXPECT_FALSE(e.aberta_(s));
}

TEST(GradeTecnicaAtualizacao, RedesenhoDoRedimensionamentoMantemOPasse) {
  auto prj = exemplo(1);
  EstadoGradeTecnica e;
  // The last argument keeps the current pass. With it, pass 1 stays selected during a redraw;
  // without it, the refresh moves on to pass 2, as the fill alone does. The empty braces pass a
  // drawing set without callbacks, so none of them may be required.
  atualiza_modo_tecnico(*prj, e, false, {}, false, true);
  EXPECT_EQ(prj->passe_atual, 1);
  atualiza_modo_tecnico(*prj, e, false, {}, false, false);
  EXPECT_EQ(prj->passe_atual, 2);
}

// A pass that is not calculated shows its own data as the project holds them (groove type, gap,
// groove values, roll diameter): only its results are empty. Each case leaves passes uncalculated,
// the pass itself at fault or a pass before it.
TEST(GradeTecnicaNaoCalculado, PasseNaoCalculadoMostraOsSeusDados) {
  struct Caso {
    const char* nome;
    int passe;
    int coluna;  // of the groove section; 0: the groove type is emptied
    const char* valor;
  };
  const Caso casos[] = {
      {"luz 0 no passe", 2, 1, "0"},
      {"tipo de canal vazio no passe", 2, 0, ""},
      {"luz 0 no passe seguinte", 3, 1, "0"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    auto prj = exemplo();
    // Column 0 does not stand for a groove column here; it selects the groove type in the
    // equipment table instead.
    if (c.coluna == 0) prj->dados_equip[c.passe][col_equip::tipo_canal] = c.valor;
    else prj->dados_passe[c.passe][c.coluna] = c.valor;
    calcula_laminador(*prj);
    // The two counters guard against a test that checks nothing: the loops skip calculated passes
    // and read-only rows, so they could otherwise end without a single comparison.
    int vistos = 0, valores = 0;
    for (int p = 2; p <= 5; ++p) {
      if (prj->situacao_calculo_passe[p]) continue;
      ++vistos;
      SCOPED_TRACE("passe " + std::to_string(p));
      prj->passe_atual = static_cast<std::int16_t>(p);
      EstadoGradeTecnica e = tudo_aberto();
      const ConteudoGrade g = preenche_grade_tecnica(*prj, e);
      EXPECT_FALSE(g.texto_nao_calculado.empty());
      for (const LinhaGrade& l : g.linhas) {
        if (l.secao != SecaoGrade::Canal || l.cabecalho) continue;
        EXPECT_FALSE(l.rotulo.empty());
        if (l.linha == LinhaTecnica::TipoCanal) {
          EXPECT_EQ(l.valor, prj->dados_equip[p][col_equip::tipo_canal]);
        }
        if (l.linha == LinhaTecnica::DiametroCilindros) {
          EXPECT_EQ(l.valor, prj->dados_equip[p][col_equip::diametro_cilindros]);
        }
        // The values are compared with the stored text, so the gap columns 1 and 2 are left out: a
        // grooved pass shows its gaps formatted, and "20" would not equal "20,00". Read-only rows
        // are left out because they may show a calculated value.
        if (l.coluna_passe >= 3 && l.fundo_valor == kCorEditavel) {
          EXPECT_EQ(l.valor, prj->dados_passe[p][l.coluna_passe]) << l.rotulo;
          ++valores;
        }
        // The gap must be visible even without a calculation. The exception is the pass whose gap
        // the case set to 0, since a gap of 0 is shown as an empty cell.
        if (l.coluna_passe == 1 && !(p == c.passe && c.coluna == 1)) {
          EXPECT_FALSE(l.valor.empty());
        }
      }
      // Its results are empty (no zeros, no leftover of the calculation that stopped); the entering
      // bar too when the pass before is not calculated either. Its stand's and process data stay.
      const std::set<std::string> dados = {"Relação de Transmissão      ", "Temperatura", "Número de Veios",
                                           "Fator de Torque", "Fator de Endurecimento", "Barra "};
      // The entering bar is a result of the pass before, so it may be shown if that one was
      // calculated. Before pass 2 comes the initial bar, which is input and therefore known in any
      // case.
      const bool entrada = p == 2 || prj->situacao_calculo_passe[p - 1];
      for (const LinhaGrade& l : g.linhas) {
        if (l.cabecalho || l.secao == SecaoGrade::Canal || dados.count(l.rotulo)) continue;
        if (l.secao == SecaoGrade::BarraEntrada && entrada) continue;
        EXPECT_EQ(l.valor, "") << l.rotulo;
      }
    }
    // At least two passes must be found uncalculated, because a fault in one pass also stops those
    // after it.
    EXPECT_GE(vistos, 2);
    EXPECT_GE(valores, 2);  // groove values of the grooved passes among them
  }
}

// What is typed into the next-pass distance row is what the row shows after the refill, on a pass
// of a stand with several passes (the pass's own distance) and on a one-pass stand (the stand's
// distance, as the stand's page keeps it).
TEST(GradeTecnicaNaoCalculado, DistanciaDigitadaEhADistanciaQueALinhaMostra) {
  for (const bool um_passe : {false, true}) {
    SCOPED_TRACE(um_passe ? "gaiola de um passe" : "gaiola de vários passes");
    auto prj = exemplo();
    const int p = 2;
    const int t = DevolveTremAtual(*prj, p);
    const int s = DevolveGaiolaAtual(*prj, p, t);
    // A reference into the project, not a copy, so the check at the end sees what the edit wrote
    // to the stand.
    RegistroGaiolas& g = prj->trens_laminador[t].gaiolas;
    if (um_passe) {
      g.numero_passes[s] = Valor(std::string("1"));
      g.distancia_gaiola_seguinte[s] = Valor(std::string("6"));
    } else {
      // This turn needs a stand with more than one pass. Should the example change to a one-pass
      // stand here, both turns would test the same path, and the assert says so.
      ASSERT_NE(numero_de(texto_do_valor(g.numero_passes[s], 0), 0).value_or(0), 1.0);
    }
    prj->passe_atual = p;
    EstadoGradeTecnica e = so_aberta(SecaoGrade::Canal);
    ConteudoGrade antes = preenche_grade_tecnica(*prj, e);
    const std::string rotulo = "Distância até o Passe Seguinte";
    ASSERT_NE(valor(antes, SecaoGrade::Canal, rotulo), "<sem linha>");
    // The row number is looked up in the content that is on display and passed on together with
    // it, because the edit needs both to know which input the row stands for. A number taken from
    // an earlier fill could point to another row.
    const int linha = antes.linha_do_rotulo(rotulo);
    const ResultadoEdicao r = EditaLinhaDaGrade(*prj, antes, linha, "7,5");
    EXPECT_TRUE(r.ciclo);
    calcula_laminador(*prj);
    const ConteudoGrade depois = preenche_grade_tecnica(*prj, e);
    EXPECT_EQ(valor(depois, SecaoGrade::Canal, rotulo), "7,5");
    // The place of storage is checked apart from the displayed text. The grid could show 7,5 even
    // if the edit had written it to the wrong one of the two fields, and the other would keep its
    // old distance.
    if (um_passe) {
      EXPECT_EQ(texto_do_valor(g.distancia_gaiola_seguinte[s], 0), "7,5");
    } else {
      EXPECT_EQ(prj->dados_equip[p][col_equip::distancia_ate_passe_seguinte], "7,5");
    }
  }
}
