/*
 * Checks the cells and the groove legend of the project report, and the small text functions
 * behind them. A test takes an example mill or a bare one from laminador_simples, overwrites typed
 * cells and results, and has monta_dados_relatorio build the table it then reads by row and field
 * name. Index 1 of the pass tables is the initial section and passes start at index 2, so row r
 * shows index r. A calculated pass prints its results, one without results the values typed for
 * it.
 */
#include "calc/relatorios/relatorio_projeto.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "calc/relatorios/textos_relatorio.h"
#include "model/campos.h"
#include "model/listas_canal.h"
#include "model/tipo_canal.h"
#include "platform/strings.h"
#include "model/projeto.h"
#include "support/fixture_projeto.h"
#include "support/laminador_relatorios.h"
#include "platform/vbnum.h"

namespace {

// One open train with one stand rolling `passes` passes; every result zero.
std::unique_ptr<Projeto> laminador_simples(int passes) {
  auto prj = std::make_unique<Projeto>();
  // Runs before anything is set, so that the values below are laid over the cleared project and
  // not lost with it.
  limpa_projeto(*prj);
  prj->total_trens = 1;
  prj->primeiro_passe_laminador = 1;
  // With this first pass number, index 2 prints as pass 1; emptied, the report prints no pass
  // number.
  prj->dados_gerais[campo_geral::primeiro_passe_projeto] = "1";
  RegistroTrem& t = prj->trens_laminador[1];
  t.tipo_do_trem = "Aberto Duo";
  t.numero_de_gaiolas = 1;
  t.gaiolas.nome_da_gaiola[1] = "G1";
  t.gaiolas.numero_passes[1] = std::to_string(passes);
  t.gaiolas.laminagaiola[1] = "Sim";
  return prj;
}

// The row counts from 1, as in the printed report. "<nulo>" stands for a cell with no value, which
// the tests tell apart from an empty text.
std::string campo(const DadosRelatorioProjeto& d, int linha, const char* nome) {
  return d.dados->value(static_cast<std::size_t>(linha - 1), nome).value_or("<nulo>");
}

}  // namespace

TEST(RelatorioProjetoDados, RowsAndStandsOfTheExampleMills) {
  for (auto* monta : {+[] { return exemplo_calculado(2); }, +[] { return laminador_com_gaiolas_paradas(); }}) {
    auto prj = monta();
    const auto d = monta_dados_relatorio(*prj, {});
    ASSERT_EQ(d.dados->row_count(), 11u);
    ASSERT_EQ(d.dados->fields().size(), 48u);
    const char* gaiolas[] = {"<nulo>", "D1", "D1", "D1", "D2", "D2", "C1", "C3", "C4", "C5", "C6"};
    for (int r = 1; r <= 11; ++r) {
      EXPECT_EQ(campo(d, r, "passes_gaiola"), gaiolas[r - 1]) << r;
      // The initial section takes index 1, so the pass at row r carries number r - 1. Row 1 has no
      // pass number and is left out.
      if (r >= 2) EXPECT_EQ(campo(d, r, "passes_passe"), std::to_string(r - 1));
    }
    // Row 1: the 150 mm square billet, hot and cold; no pass-row field.
    EXPECT_EQ(campo(d, 1, "passes_forma"), "QD");
    EXPECT_EQ(campo(d, 1, "dimensoes_barra_a_quente_1"), "150,0");
    // The cold bar is about 1,3 % smaller than the hot one: 150 becomes 148,1, and 100 becomes
    // 98,7 in the test of the typed rectangle.
    EXPECT_EQ(campo(d, 1, "dimensoes_barra_a_frio_2"), "148,1");
    EXPECT_EQ(campo(d, 1, "rpm_motor"), "<nulo>");
    // Masks with the Portuguese separators, taken from the pass's own results.
    EXPECT_EQ(campo(d, 7, "passes_forma"), "QD");
    EXPECT_EQ(campo(d, 8, "passes_forma"), "OV");
    EXPECT_EQ(campo(d, 8, "deformacoes_area"),
              platform::format_mask(prj->resultados_passe[8][slot::area_saida], "######.0"));
    EXPECT_EQ(campo(d, 8, "dimensoes_barra_a_quente_1"),
              platform::format_mask(prj->resultados_passe[8][slot::largura_saida], "0.0"));
    EXPECT_EQ(campo(d, 8, "dimensoes_luz"), "10,00");
    // Motor speed is the roll speed times the gear ratio, 14 on this stand.
    EXPECT_EQ(campo(d, 8, "rpm_motor"), platform::format_mask(14 * prj->resultados_passe[8][slot::rotacao_cilindro], "0"));
    // Finding a comma shows both that the cell has a value, since "<nulo>" holds none, and that
    // the decimals use the Portuguese separator.
    EXPECT_NE(campo(d, 8, "contato_teorico").find(','), std::string::npos);
    EXPECT_EQ(campo(d, 2, "dados_cilindro"), "AçoFu");
    EXPECT_EQ(campo(d, 2, "dados_mancal"), "Rolam");
    EXPECT_EQ(d.legenda_canais,
              "QD = Quadrado CT = Caixa HV CH = Caixa H LT = Mesa Lisa HV \r\n"
              "CG = Passe Canteador DT = Diamante Torce na Saída OV = Oval RD = Redondo Torce na Saída \r\n"
              "OS = Oval Sueco QC = Quadrado Auto-Centrante ");
  }
}

TEST(RelatorioProjetoDados, ValuesOfAPassRow) {
  auto prj = laminador_simples(3);
  // A rectangle as initial section prints its width and height, where the square billet prints its
  // one side twice.
  prj->dados_equip[1][col_equip::tipo_canal] = "Retângulo";
  prj->dados_passe[1][col_passe::secao_inicial::largura] = "150";
  prj->dados_passe[1][col_passe::secao_inicial::altura] = "100";
  prj->dados_gerais[campo_geral::gap_entre_tarugos] = "2";
  auto& r2 = prj->resultados_passe[2];
  // Slip is taken over the neutral-point speed: (2,1 - 2,0) / 2,0 = 5 %.
  r2[slot::velocidade_ponto_neutro] = 2.0;
  r2[slot::velocidade_saida] = 2.1;
  // The gap time between billets lowers the production: 40 × 8 / (8 + 2) = 32.
  r2[slot::producao] = 40.0;
  r2[slot::tempo_laminacao] = 8.0;
  r2[slot::rotacao_cilindro] = 100;
  // The plain difference, 19,98, would print as 20,0. The expected 19,9 is what 450,0 - 430,1
  // gives, with each diameter rounded to one decimal first.
  r2[slot::diametro_nominal] = 450.04;
  r2[slot::copia_diametro_trabalho] = 430.06;
  // A round pass prints its height as both groove dimensions, hence 30,0 twice in row 2, while the
  // oval of row 3 takes its first one from the groove width of 40.
  r2[slot::altura_saida] = 30;
  prj->resultados_passe[3][slot::copia_largura_canal_teorico] = 40;
  prj->dados_equip[2][col_equip::relacao_transmissao] = "3,5";
  prj->dados_equip[2][col_equip::tipo_canal] = "Redondo";
  prj->dados_equip[3][col_equip::tipo_canal] = "Oval";
  prj->dados_equip[3][col_equip::material_cilindros] = "6";
  // Without a gear ratio there is no motor speed to print: the cell stays without a value instead
  // of showing 0.
  prj->dados_equip[3][col_equip::relacao_transmissao] = "";
  prj->dados_equip[4][col_equip::tipo_canal] = "Oval";
  // A gap that is no number is printed as it was typed.
  prj->dados_passe[3][col_passe::luz] = "abc";
  // Rows 2 and 3 hold the results of calculated passes.
  for (int p : {1, 2, 3}) prj->situacao_calculo_passe[p] = true;
  // The second argument maps a pass key to the text of "numcanal". No pass has the key 4711 yet,
  // so the field has no value in this first build.
  const auto d = monta_dados_relatorio(*prj, {{"4711", "D-12"}});
  ASSERT_EQ(d.dados->row_count(), 4u);
  struct Caso {
    int linha;
    const char* campo;
    const char* valor;
  } casos[] = {
      {1, "dimensoes_barra_a_quente_1", "150,0"}, {1, "dimensoes_barra_a_quente_2", "100,0"},
      {1, "dimensoes_barra_a_frio_1", "148,1"},   {1, "dimensoes_barra_a_frio_2", "98,7"},
      {1, "passes_forma", "LT"},                  {1, "passes_passe", "<nulo>"},
      {2, "processo_avanco", "5,00"},             {2, "prod_conGap", "32,0"},
      {2, "rpm_motor", "350"},                    {2, "processoFcanal", "19,9"},
      {2, "dimensoes_canal_teorico_1", "30,0"},   {2, "dimensoes_canal_teorico_2", "30,0"},
      {2, "passes_passe", "1"},                   {3, "dimensoes_canal_teorico_1", "40,0"},
      // A row of zeros: the slip shows "0,00" like every other number, never a division by zero.
      {3, "processo_avanco", "0,00"},             {3, "deformacoes_area", ",0"},
      {3, "deformacoes_comp", "0,0"},             {3, "contato_teorico", "0,0"},
      {3, "potencias_atrito", "0"},               {3, "prod_conGap", "0,0"},
      {3, "rpm_motor", "<nulo>"},                 {3, "dados_cilindro", "<nulo>"},
      {3, "dimensoes_luz", "abc"},                {4, "passes_passe", "3"},
      {2, "dados_cilindro", "<nulo>"},            {2, "numcanal", "<nulo>"},
  };
  // The zeros of row 3 look different by mask: "######.0" prints no digit before the comma and
  // gives ",0", while "0.0" gives "0,0".
  for (const auto& c : casos) EXPECT_EQ(campo(d, c.linha, c.campo), c.valor) << c.linha << " " << c.campo;
  EXPECT_EQ(d.legenda_canais, "LT = Retângulo RD = Redondo OV = Oval ");

  // A gap of 0 gives the production itself; an empty gap 0,0; an empty first pass number no pass number.
  prj->dados_gerais[campo_geral::gap_entre_tarugos] = "0";
  prj->dados_gerais[campo_geral::primeiro_passe_projeto] = "";
  // Now the key matches the map's entry and the pass gets its "numcanal".
  prj->dados_equip[2][col_equip::chave_passe] = "4711";
  auto d2 = monta_dados_relatorio(*prj, {{"4711", "D-12"}});
  EXPECT_EQ(campo(d2, 2, "prod_conGap"), "40,0");
  EXPECT_EQ(campo(d2, 2, "passes_passe"), "<nulo>");
  EXPECT_EQ(campo(d2, 2, "numcanal"), "D-12");
  // Empty is not the same as 0 here: a gap of 0 keeps the 40,0, an empty one makes the figure 0,0.
  prj->dados_gerais[campo_geral::gap_entre_tarugos] = "";
  EXPECT_EQ(campo(monta_dados_relatorio(*prj, {}), 2, "prod_conGap"), "0,0");
}

TEST(RelatorioProjetoDados, APassWithoutResultsPrintsEachTypedValueUnderItsOwnHeading) {
  // One pass of every groove type, none calculated, every column of the pass holding a value of
  // its own (column c: c*10 + 0,5). Where each value belongs follows from the grid's row labels:
  // the first groove row is the width, the row named "Altura" or "Diagonal Menor" the height (the
  // width where there is none), the row named "Raio do Fundo" the bottom radius; after the groove
  // rows come the fillet, which has no heading ("R luz" is the bar's, a figure), and the spread
  // factor; flat rolls and rectangles hold their spread factor in column 2.
  const int tipos = texto_tipo_canal(TipoCanal::Quadrado) - texto_tipo_canal(TipoCanal::Oval) + 1;
  // The count relies on the names of the groove types having consecutive text numbers from Oval to
  // Quadrado; a type outside that run would not be tested.
  auto prj = laminador_simples(tipos);
  // The text tells which column it came from: column 3 holds "30,5". A field printed with two
  // decimals shows it as "30,50".
  auto valor = [](int c) { return std::to_string(c * 10) + ",5"; };
  auto impresso = [](int c, bool duas_casas) { return std::to_string(c * 10) + (duas_casas ? ",50" : ",5"); };
  for (int i = 0; i < tipos; ++i) {
    const int p = i + 2;
    prj->dados_equip[p][col_equip::tipo_canal] = texto(texto_tipo_canal(TipoCanal::Oval) + i, 0);
    prj->dados_equip[p][col_equip::diametro_cilindros] = "731";
    prj->dados_equip[p][col_equip::diametro_pescoco_cilindros] = "412";
    prj->dados_equip[p][col_equip::relacao_transmissao] = "3";
    prj->dados_equip[p][col_equip::rotacao_passe] = "77";
    prj->dados_passe[p][col_passe::luz] = "7,25";
    // Column 1 is the gap, already set, so the numbered values start at column 2.
    for (int c = 2; c <= 16; ++c) prj->dados_passe[p][c] = valor(c);
    prj->motivo_nao_calculado[p] = "motivo";
  }
  const auto d = monta_dados_relatorio(*prj, {});
  // Fields that print a pass's stand data or its name, whatever the groove.
  const std::set<std::string> da_gaiola = {"passes_gaiola", "passes_passe", "passes_forma", "numcanal", "esforcos_ft",
                                           "prod_veios", "dados_cilindro", "dados_mancal", "temp_passe"};
  for (int i = 0; i < tipos; ++i) {
    const int p = i + 2;
    const std::string nome = prj->dados_equip[p][col_equip::tipo_canal];
    SCOPED_TRACE(nome);
    // These four hold for any groove type; the motor speed is 3 × 77 = 231.
    std::map<std::string, std::string> esperado = {{"dimensoes_luz", "7,25"}, {"diametro_nominal", "731,0"},
                                                   {"diametro_pescoco", "412,0"}, {"rpm_motor", "231"}};
    const auto t = identifica_tipo_canal(nome, 0);
    ASSERT_TRUE(t);
    // rfind with position 0 tests for a prefix, so the horizontal variants of both names take this
    // branch too.
    if (nome.rfind("Mesa Lisa", 0) == 0 || nome.rfind("Retângulo", 0) == 0) {
      esperado["dimensoes_fa"] = impresso(2, true);
    } else if (const std::vector<int> linhas = rotulos_dados_canal(*t); !linhas.empty()) {
      const int n = static_cast<int>(linhas.size());
      int altura = 3;
      // Label k belongs to column 3 + k. Going from the last label to the first lets the topmost
      // match win where several rows carry a height label.
      for (int k = n - 1; k >= 0; --k) {
        const std::string r = texto(linhas[static_cast<std::size_t>(k)], 0);
        if (r == "Altura" || r == "Diagonal Menor") altura = 3 + k;
        if (r == "Raio do Fundo" || r == "Raio Fundo") esperado["dimensoes_rfundo"] = impresso(3 + k, false);
      }
      esperado["dimensoes_canal_teorico_1"] = impresso(3, false);
      esperado["dimensoes_canal_teorico_2"] = impresso(altura, false);
      // With three groove rows in columns 3 to 5, the fillet is column 6 and the spread factor
      // column 7, printed as "70,50".
      esperado["dimensoes_fa"] = impresso(3 + n + 1, true);
    }
    const std::size_t linha = static_cast<std::size_t>(p - 1);
    for (const auto& [f, v] : esperado) EXPECT_EQ(d.dados->value(linha, f).value_or("<nulo>"), v) << f;
    // The reverse check: a field that was not expected must be without a value or belong to the
    // stand. This catches a typed value printed under a wrong heading as well, which the loop
    // above would miss.
    for (const auto& f : d.dados->fields()) {
      const auto v = d.dados->value(linha, f);
      if (!v || esperado.count(f)) continue;
      EXPECT_TRUE(da_gaiola.count(f)) << f << " = " << *v;
    }
  }
}

TEST(RelatorioProjetoDados, LegendBreaksAfterEveryFourthTypeAndTypesWithoutAbbreviation) {
  auto prj = laminador_simples(6);
  const char* tipos[] = {"Quadrado", "Oval", "Quadrado", "Redondo", "Oval Horizontal", "Slit", "Dogbone"};
  for (int r = 1; r <= 7; ++r) prj->dados_equip[r][col_equip::tipo_canal] = tipos[r - 1];
  const auto d = monta_dados_relatorio(*prj, {});
  // Repeated types do not count towards the four entries of a line. "Oval Horizontal" has no
  // abbreviation, so its entry begins at the equals sign and leaves two spaces after "Redondo".
  EXPECT_EQ(d.legenda_canais, "QD = Quadrado OV = Oval RD = Redondo  = Oval Horizontal \r\nSL = Slit DB = Dogbone ");
  EXPECT_EQ(campo(d, 5, "passes_forma"), "");
}

TEST(TextosRelatorio, AbbreviationsLabelsAndLosses) {
  struct {
    const char* tipo;
    const char* abrev;
  } canais[] = {{"DIAH", "DH"}, {"Diamante Horizontal", "DH"}, {"DIAM", "DT"}, {"Oval Horizontal", ""},
                {"OVCA", ""},   {"OVRD", ""},                  {"quadrado", ""}, {"Retângulo", "LT"},
                {"Retângulo Horizontal", "LH"}, {"", ""}};
  // Codes and display names are both accepted, but the match is exact: "quadrado" in lower case
  // gets no abbreviation.
  for (const auto& c : canais) EXPECT_EQ(abreviatura_canal(c.tipo, 0), c.abrev) << c.tipo;
  LegendaCanais l;
  EXPECT_TRUE(l.canal_nao_listado("Oval"));
  // An empty groove cell must not ask for a legend entry.
  EXPECT_FALSE(l.canal_nao_listado(""));
  EXPECT_EQ(abreviatura_materia_prima("Tarugo Redondo", 0), "Tarugo RD");
  EXPECT_EQ(abreviatura_materia_prima("Palanquilla Cuadrada", 0), "Palanquilla Cuadrada");
  EXPECT_EQ(descricao_diametro_cilindro("2", 0), "mínimo");
  // A number without a description gives an empty text, while a text that is no number comes back
  // unchanged.
  EXPECT_EQ(descricao_diametro_cilindro("7", 0), "");
  EXPECT_EQ(descricao_diametro_cilindro("xx", 0), "xx");
  Projeto prj;
  limpa_projeto(prj);
  // With no loss typed there is no sum at all, not a sum of 0.
  EXPECT_FALSE(soma_perdas_metalicas(prj).has_value());
  prj.dados_gerais[10] = "1,5";
  // The spaces around the number are ignored: 1,5 + 2 + 0,5 = 4.
  prj.dados_gerais[12] = " 2 ";
  prj.dados_gerais[15] = "0,5";
  EXPECT_DOUBLE_EQ(*soma_perdas_metalicas(prj), 4.0);
}
