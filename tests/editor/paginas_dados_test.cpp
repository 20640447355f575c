// The raw-material, initial-section, process and losses pages.
#include <gtest/gtest.h>

#include "editor/paginas.h"
#include "editor/paginas_dados.h"
#include "model/projeto.h"
#include "platform/database.h"
#include "paginas_teste.h"
#include "support/arquivo_projeto.h"
#include "support/fixture_projeto.h"

namespace {

// --- Raw material ---------------------------------------------------------------------------------

TEST(PaginaMateriaPrima, LayoutByKind) {
  // legenda2 and legenda3 are the captions expected on rows 2 and 3. They stay blank for
  // "Palanquilla", whose page ends at row 1, so nothing is compared with them there.
  struct Caso {
    const char* especie;
    int linhas;
    std::string legenda2, legenda3;
    int preselecao;  // the item the list shows: none for an empty kind or one no item names
  };
  // The short forms "Tarugo Q" and "Tarugo R" must give the same layout and the same preselected
  // item as the full names. The slab page has one row more than the billets because its section
  // has a width and a height.
  for (const Caso& c : std::vector<Caso>{{"", 6, "", "Raio", -1},
                                         {"Tarugo Quadrado", 6, "Lado", "Raio", 0},
                                         {"Tarugo Q", 6, "Lado", "Raio", 0},
                                         {"Tarugo Redondo", 6, "Diâmetro", "Raio", 1},
                                         {"Tarugo R", 6, "Diâmetro", "Raio", 1},
                                         {"Slab", 7, "Largura", "Altura", 2},
                                         {"Palanquilla", 2, "", "", -1}}) {
    Projeto prj;
    prj.dados_gerais[27] = c.especie;
    const Pagina p = abre_materiaprima(prj);
    // total_linhas counts the heading row as well, so 2 means the heading plus row 1, and 6 means
    // rows 1 to 5.
    EXPECT_EQ(p.total_linhas(), c.linhas) << c.especie;
    EXPECT_EQ(p.linha(1).legenda, "Tarugo");
    EXPECT_EQ(p.linha(1).preselecao, c.preselecao) << c.especie;
    // Rows 2 and 3 may be read only when the layout has them. The two-row page of an unknown kind
    // has nothing past row 1.
    if (c.linhas > 2) {
      EXPECT_EQ(p.linha(2).legenda, c.legenda2) << c.especie;
      EXPECT_EQ(p.linha(3).legenda, c.legenda3) << c.especie;
      // Without a kind the section row has no caption and takes no value.
      EXPECT_EQ(p.linha(2).editor == Editor::nenhum, std::string(c.especie).empty()) << c.especie;
    }
  }
}

// A commit writes the raw-material field and, when dados_equip[1][17] is "Sim", the matching
// column of dados_passe[1] too. For a slab, row 3 writes field 3 and column 4, while row 5 writes
// field 30 and no column. With "Não" the section columns keep their "0".
TEST(PaginaMateriaPrima, CommittedSectionGoesIntoTheInitialSectionWhenItIsTheRawMaterial) {
  struct Caso {
    const char* especie;
    const char* resposta;
    int linha;
    int campo;
    int coluna;  // of the initial section; 0 none
  };
  for (const Caso& c : std::vector<Caso>{{"Tarugo Quadrado", "Sim", 2, 28, 3},
                                         {"Tarugo Quadrado", "Sim", 3, 29, 4},
                                         {"Tarugo Redondo", "Sim", 3, 29, 4},
                                         {"Slab", "Sim", 3, 3, 4},
                                         {"Slab", "Sim", 4, 29, 5},
                                         {"Slab", "Sim", 5, 30, 0},
                                         {"Tarugo Quadrado", "Não", 2, 28, 0}}) {
    Projeto prj;
    prj.dados_gerais[27] = c.especie;
    prj.dados_equip[1][17] = c.resposta;
    // The field is resolved from a page opened on the same project, because the same row number
    // means a different field for another kind: row 3 is field 29 for a billet and field 3 for a
    // slab.
    const Resultado r = EditaMateriaPrima(prj, campo_da_linha(prj, abre_materiaprima(prj), c.linha), "12.5");
    ASSERT_TRUE(r.aceito);
    // The typed "12.5" is stored with a decimal comma, in the general data and in the copied
    // column alike.
    EXPECT_EQ(prj.dados_gerais[c.campo], "12,5") << c.especie << " row " << c.linha;
    // All three section columns are checked, so a value copied to a neighbouring column as well as
    // the right one would also fail.
    for (int col = 3; col <= 5; ++col)
      EXPECT_EQ(prj.dados_passe[1][col], col == c.coluna ? "12,5" : "0") << c.especie << " row " << c.linha;
  }
  // A refused text must leave the field as it was, here still empty, since nothing had been
  // written to it.
  Projeto prj;
  prj.dados_gerais[27] = "Slab";
  EXPECT_FALSE(EditaMateriaPrima(prj, campo_da_linha(prj, abre_materiaprima(prj), 2), "abc").aceito);
  EXPECT_EQ(prj.dados_gerais[28], "");
}

TEST(PaginaMateriaPrima, BilletValuesAreShownConvertedSlabValuesAsStored) {
  Projeto prj;
  prj.dados_gerais[27] = "Tarugo Quadrado";
  prj.dados_gerais[28] = "152.4";
  EXPECT_EQ(abre_materiaprima(prj).linha(2).valor, "152,4");
  // Only the kind changes between the two openings. Field 28 still holds "152.4", which shows that
  // opening the billet page converts the text for display and does not store the converted form.
  prj.dados_gerais[27] = "Slab";
  EXPECT_EQ(abre_materiaprima(prj).linha(2).valor, "152.4");
}

// --- Initial section -------------------------------------------------------------------------------

TEST(PaginaSecaoInicial, LayoutByAnswerShapeAndRawMaterial) {
  // resposta is the answer before the page is opened and resposta_guardada the one found
  // afterwards, since opening may rewrite it. cinzas lists the greyed rows by number, counted from
  // 1 below the heading.
  struct Caso {
    const char* resposta;
    const char* forma;
    const char* especie;
    const char* resposta_guardada;
    std::vector<std::string> legendas;
    std::vector<int> cinzas;
  };
  const std::vector<std::string> perguntas = {"Seção Inicial é a Matéria Prima?", "Tipo da Seção Inicial"};
  // Builds the expected captions of a case from the two question rows, which begin every layout,
  // and the dimension rows that follow. It works on a copy, so perguntas stays the same for the
  // next case.
  const auto com = [&](std::vector<std::string> mais) {
    auto v = perguntas;
    v.insert(v.end(), mais.begin(), mais.end());
    return v;
  };
  // The answers "", "0" and "1" all end up as "Não", and the stored shape decides the rows. "10"
  // is kept, with no dimension rows and the shape greyed. With "Sim" the raw material decides
  // instead: "Oval" beside "Tarugo Quadrado" gives the rows of a square, all greyed except the
  // answer itself.
  const std::vector<Caso> casos = {
      {"", "0", "", "Não", com({}), {}},
      {"1", "Quadrado", "", "Não", com({"Lado", "Raio do Canto"}), {}},
      {"0", "Redondo", "", "Não", com({"Diâmetro"}), {}},
      {"Não", "LISO", "", "Não", com({"Largura", "Altura", "Raio do Canto"}), {}},
      {"10", "Quadrado", "", "10", com({}), {2}},
      {"Sim", "Oval", "Tarugo Quadrado", "Sim", com({"Lado", "Raio do Canto"}), {2, 3, 4}},
      {"Sim", "", "Slab", "Sim", com({"Largura", "Altura", "Raio do Canto"}), {2, 3, 4, 5}},
      {"Sim", "", "Palanquilla", "Sim", com({}), {2}},
  };
  for (const Caso& c : casos) {
    Projeto prj;
    prj.dados_equip[1][17] = c.resposta;
    prj.dados_equip[1][1] = c.forma;
    prj.dados_gerais[27] = c.especie;
    // Opening this page is not a pure read: it takes the project and may change its stored answer,
    // so the answer is checked after this call.
    const Pagina p = abre_secao_inicial(prj);
    EXPECT_EQ(legendas(p), c.legendas) << c.resposta << "/" << c.forma << "/" << c.especie;
    EXPECT_EQ(linhas_cinzas(p), c.cinzas) << c.resposta << "/" << c.forma << "/" << c.especie;
    EXPECT_EQ(prj.dados_equip[1][17], c.resposta_guardada);
  }
}

TEST(PaginaSecaoInicial, SlabRawMaterialIsCopiedIntoTheInitialSection) {
  Projeto prj;
  prj.dados_equip[1][17] = "Sim";
  prj.dados_gerais[27] = "Slab";
  prj.dados_gerais[28] = "300";
  // The slab's height is in field 3, away from its width in 28 and its radius in 29. The three
  // land side by side in columns 3, 4 and 5 of the initial section.
  prj.dados_gerais[3] = "150";
  prj.dados_gerais[29] = "10";
  // No commit is made in this test: opening the page is enough to set the shape and copy the three
  // dimensions.
  const Pagina p = abre_secao_inicial(prj);
  EXPECT_EQ(valores(p), (std::vector<std::string>{"Sim", "Retângulo", "300", "150", "10"}));
  EXPECT_EQ(prj.dados_equip[1][1], "Retângulo");
  EXPECT_EQ(prj.dados_passe[1][3], "300");
  EXPECT_EQ(prj.dados_passe[1][4], "150");
  EXPECT_EQ(prj.dados_passe[1][5], "10");
}

TEST(PaginaSecaoInicial, BulgeOfTheRoundedEnds) {
  // The arguments are the height and the end radius. The result is the rise of an arc of that
  // radius over the height: 25 - sqrt(25² - 20²) = 25 - 15 = 10. The leading space is part of the
  // text. A radius of exactly half the height, 20, still gives an empty text.
  EXPECT_EQ(bojo_retangulo(40, 25), " 10");
  EXPECT_EQ(bojo_retangulo(40, 20), "");
  EXPECT_EQ(bojo_retangulo(40, 10), "");

  Projeto prj;
  prj.dados_equip[1][17] = "Não";
  prj.dados_equip[1][1] = "Retângulo";
  // A marker value in column 20, where the bulge is kept. It shows whether a commit recalculated
  // the bulge or left it alone.
  prj.dados_passe[1][20] = "7";
  Pagina p = abre_secao_inicial(prj);
  ASSERT_TRUE(EditaCelulaSecaoInicial(prj, campo_da_linha(prj, p, 4), "40").aceito);
  EXPECT_EQ(prj.dados_passe[1][20], "7");  // radius "0" is not above half the height
  // With height 40 already stored, radius 25 exceeds 20, so this commit also replaces the marker
  // with the calculated bulge.
  ASSERT_TRUE(EditaCelulaSecaoInicial(prj, campo_da_linha(prj, p, 5), "25").aceito);
  EXPECT_EQ(prj.dados_passe[1][4], "40");
  EXPECT_EQ(prj.dados_passe[1][5], "25");
  EXPECT_EQ(prj.dados_passe[1][20], " 10");
  EXPECT_FALSE(EditaCelulaSecaoInicial(prj, campo_da_linha(prj, p, 3), "abc").aceito);
  EXPECT_EQ(prj.dados_passe[1][3], "0");
}

TEST(PaginaSecaoInicial, ChangingTheShapeKeepsTheDimensions) {
  Projeto prj;
  prj.dados_equip[1][17] = "Não";
  prj.dados_equip[1][1] = "Quadrado";
  // Columns 3 and 4 are the side and the corner radius of a square, but the width and the height
  // of a rectangle. The texts stay in their columns when the shape changes, so the old radius 10
  // is shown as the height and column 5 supplies the "0" radius.
  prj.dados_passe[1][3] = "150";
  prj.dados_passe[1][4] = "10";
  Pagina p = abre_secao_inicial(prj);
  ASSERT_TRUE(escolhe_secao_inicial(prj, campo_da_linha(prj, p, 2), "Retângulo").aceito);
  p = abre_secao_inicial(prj);
  // legendas is indexed from 0, so [2] is the caption of row 3, the first dimension below the two
  // questions.
  EXPECT_EQ(legendas(p)[2], "Largura");
  EXPECT_EQ(valores(p), (std::vector<std::string>{"Não", "Retângulo", "150", "10", "0"}));
  // Answering "Sim" takes the raw material.
  prj.dados_gerais[27] = "Tarugo Redondo";
  prj.dados_gerais[28] = "120";
  ASSERT_TRUE(escolhe_secao_inicial(prj, campo_da_linha(prj, p, 1), "Sim").aceito);
  p = abre_secao_inicial(prj);
  // The raw material now overrides the rectangle chosen above: the shape becomes "Redondo", and
  // field 28 appears as the diameter, the one dimension row of a round section.
  EXPECT_EQ(valores(p), (std::vector<std::string>{"Sim", "Redondo", "120"}));
}

// --- Process ---------------------------------------------------------------------------------------

ContextoEditor contexto_com_acos() {
  ContextoEditor ctx;
  // Each entry is the name, the id and the hardening factor. The factors are written with a
  // decimal point, as in the project file. The last entry, with id 0, is not a steel but the
  // request to open the list for editing.
  ctx.acos = {{"1006 a 1015", 1, "1"}, {"1045 a 1070", 3, "1.15"}, {"Outro Aço...", 17, "1"}, {"Modificar lista", 0, ""}};
  return ctx;
}

TEST(PaginaProcesso, StandardAndFreeSteelLayouts) {
  const ContextoEditor ctx = contexto_com_acos();
  Projeto prj;
  monta_projeto_exemplo(prj);
  Pagina p = abre_processo(prj, ctx);
  EXPECT_EQ(p.total_linhas(), 13);
  EXPECT_EQ(linhas_cinzas(p), (std::vector<int>{6, 9}));
  EXPECT_EQ(p.linha(2).legenda, "Descrição do Aço Laminado");
  EXPECT_EQ(p.linha(9).valor, "10");  // last pass of the rolling stands
  EXPECT_EQ(p.linha(10).valor, "máximo");
  EXPECT_EQ(p.linha(1).editor, Editor::lista_texto);
  // preselecao counts from 0, so 1 is the second entry of the list, "1045 a 1070".
  EXPECT_EQ(p.linha(1).preselecao, 1);

  // The free steel adds the factor as row 2 and pushes the later rows down by one. Greyed row 6
  // becomes 7, and the passes analysed move from row 9 to row 10, where they leave the greyed rows
  // because they can now be typed.
  prj.aco_laminado_projeto = Valor("Outro Aço...");
  p = abre_processo(prj, ctx);
  EXPECT_EQ(p.total_linhas(), 14);
  EXPECT_EQ(p.linha(2).legenda, "Fator de Endurecimento");
  EXPECT_EQ(linhas_cinzas(p), (std::vector<int>{7}));
  EXPECT_EQ(p.linha(10).valor, "11");  // the stored passes analysed, editable
  EXPECT_EQ(p.linha(10).editor, Editor::texto);
}

TEST(PaginaProcesso, ACommitWritesTheEditedFieldOnly) {
  const ContextoEditor ctx = contexto_com_acos();
  Projeto prj;
  monta_projeto_exemplo(prj);
  prj.dados_gerais[4] = "7";  // maximum rolling speed, not shown
  // The point in this free text would turn into a comma if the commit passed it through the number
  // conversion again.
  prj.dados_gerais[2] = "SAE 1045.5";
  const auto antes = prj.dados_gerais;
  const Pagina p = abre_processo(prj, ctx);
  ASSERT_TRUE(EditaCelulaProcesso(prj, campo_da_linha(prj, p, 3), "1150.5").aceito);
  // Fields count from 1. Field 16 belongs to the edited row 3; the others must equal their state
  // before the commit, including field 4, which a commit rebuilt from the visible rows could lose.
  for (int c = 1; c <= kCamposGerais; ++c)
    EXPECT_EQ(prj.dados_gerais[c], c == 16 ? "1150,5" : antes[c]) << "field " << c;
}

TEST(PaginaProcesso, CommitsAndRefusals) {
  // campo is the field behind the row and guardado its text after the commit. For a refused text,
  // guardado is the example project's own value, such as "2100" in field 17.
  struct Caso {
    int linha;
    const char* texto;
    bool aceito;
    int campo;
    const char* guardado;
  };
  // An empty text is accepted on rows 5 and 7 but stored differently: "0" in field 18, and still
  // empty in field 21. Row 8 takes a whole number that is not negative, so "2,5" and "-1" are
  // refused.
  const std::vector<Caso> casos = {
      {2, "aço 1.5 mm", true, 2, "aço 1.5 mm"},  // free text, no number conversion
      {4, "2200", true, 17, "2200"},
      {4, "abc", false, 17, "2100"},
      {5, "", true, 18, "0"},
      {5, "12,5", true, 18, "12,5"},
      {7, "", true, 21, ""},
      {8, "3", true, 19, "3"},
      {8, "2,5", false, 19, "1"},
      {8, "-1", false, 19, "1"},
      {11, "0.8", true, 1, "0,8"},
      {12, "x", false, 32, "0,5"},
  };
  for (const Caso& c : casos) {
    Projeto prj;
    monta_projeto_exemplo(prj);
    const Pagina p = abre_processo(prj, contexto_com_acos());
    const Resultado r = EditaCelulaProcesso(prj, campo_da_linha(prj, p, c.linha), c.texto);
    EXPECT_EQ(r.aceito, c.aceito) << "row " << c.linha << " " << c.texto;
    EXPECT_EQ(prj.dados_gerais[c.campo], c.guardado) << "row " << c.linha << " " << c.texto;
  }
}

TEST(PaginaProcesso, FirstPassNumberRenumbersTheStands) {
  Projeto prj;
  monta_projeto_exemplo(prj);
  ASSERT_TRUE(EditaCelulaProcesso(prj, campo_da_linha(prj, abre_processo(prj, contexto_com_acos()), 8), "3").aceito);
  // The commit must reach the mill's own first pass as well as the numbers derived from it. The
  // numbering runs on through the stands: the first starts at 3 and has three passes, the next
  // starts at 6 and has two, so the second train begins at 8.
  EXPECT_EQ(prj.primeiro_passe_laminador, 3);
  const auto& d = prj.trens_laminador[1].gaiolas;
  EXPECT_EQ(d.numero_primeiro_passe[1].to_text(), "3");
  EXPECT_EQ(d.numero_primeiro_passe[2].to_text(), "6");
  EXPECT_EQ(prj.trens_laminador[2].gaiolas.numero_primeiro_passe[1].to_text(), "8");
}

TEST(PaginaProcesso, PassesAnalysedOfAFreeSteelAreAWholeNumberFrom0To50) {
  Projeto prj;
  monta_projeto_exemplo(prj);
  prj.aco_laminado_projeto = Valor("Outro Aço...");
  // The page is opened after the steel is set, since that decides what its rows mean. Row 2 is
  // field 5, the factor, for a free steel, but field 2, the description, for a listed one.
  const Pagina p = abre_processo(prj, contexto_com_acos());
  // 60 is above the range and "3,5" is not whole. Both are refused before 12 is accepted into
  // field 20.
  EXPECT_FALSE(EditaCelulaProcesso(prj, campo_da_linha(prj, p, 10), "60").aceito);
  EXPECT_FALSE(EditaCelulaProcesso(prj, campo_da_linha(prj, p, 10), "3,5").aceito);
  EXPECT_TRUE(EditaCelulaProcesso(prj, campo_da_linha(prj, p, 10), "12").aceito);
  EXPECT_EQ(prj.dados_gerais[20], "12");
  EXPECT_TRUE(EditaCelulaProcesso(prj, campo_da_linha(prj, p, 2), "1.25").aceito);
  EXPECT_EQ(prj.dados_gerais[5], "1,25");
}

TEST(PaginaProcesso, SteelChoices) {
  const ContextoEditor ctx = contexto_com_acos();
  Projeto prj;
  monta_projeto_exemplo(prj);
  Pagina p = abre_processo(prj, ctx);
  ASSERT_TRUE(escolhe_processo(prj, ctx.acos, campo_da_linha(prj, p, 1), "1045 a 1070").aceito);
  EXPECT_EQ(prj.dados_gerais[5], "1,15");  // the listed steel's factor, converted
  // A name without an entry has no factor of its own, so field 5 goes back from "1,15" to "1"
  // instead of keeping the previous steel's factor.
  ASSERT_TRUE(escolhe_processo(prj, ctx.acos, campo_da_linha(prj, p, 1), "Aço da casa").aceito);  // typed, no entry
  EXPECT_EQ(prj.aco_laminado_projeto.to_text(), "Aço da casa");
  EXPECT_EQ(prj.dados_gerais[5], "1");
  // A typed name of 51 characters is too long and is refused.
  EXPECT_FALSE(escolhe_processo(prj, ctx.acos, campo_da_linha(prj, p, 1), std::string(51, 'a')).aceito);

  // Choosing the last entry only asks the caller to open the steel list. The steel chosen before
  // must survive, or the project would be left with "Modificar lista" as its steel.
  const Resultado lista = escolhe_processo(prj, ctx.acos, campo_da_linha(prj, p, 1), "Modificar lista");
  EXPECT_TRUE(lista.abre_lista_acos);
  EXPECT_EQ(prj.aco_laminado_projeto.to_text(), "Aço da casa");
}

TEST(PaginaProcesso, RollDiameterBasis) {
  const ContextoEditor ctx = contexto_com_acos();
  struct Caso {
    const char* base;
    const char* mostrado;
    int preselecao;
  };
  // Field 26 holds the position of the item in the list, counted from 0. Empty is read as item 0,
  // while "5" names no item and gives a blank value with -1.
  for (const Caso& c : std::vector<Caso>{{"", "máximo", 0}, {"3", "outro diâmetro", 3}, {"5", "", -1}}) {
    Projeto prj;
    monta_projeto_exemplo(prj);
    prj.dados_gerais[26] = c.base;
    const Pagina p = abre_processo(prj, ctx);
    EXPECT_EQ(p.linha(10).valor, c.mostrado) << c.base;
    EXPECT_EQ(p.linha(10).preselecao, c.preselecao) << c.base;
  }
  Projeto prj;
  monta_projeto_exemplo(prj);
  const Pagina p = abre_processo(prj, ctx);
  // The reverse direction: the chosen text is turned back into its position and stored as "3".
  ASSERT_TRUE(escolhe_processo(prj, ctx.acos, campo_da_linha(prj, p, 10), "outro diâmetro").aceito);
  EXPECT_EQ(prj.dados_gerais[26], "3");
}

TEST(PaginaProcesso, ListedSteelsOfTheProjectFile) {
  // Declared before prj so that it is destroyed after it: the project, which holds the connection
  // to the file, goes first.
  PastaTemporaria pasta;
  Projeto prj;
  grava_exemplo_em_arquivo(prj, pasta.arquivo("acos.tov"));
  // estalistado = 2 takes steel 2 off the list without deleting its row. That is why the second
  // entry read below has id 3.
  prj.conexao_projeto->execute("update acolaminados set estalistado = 2 where IDacolaminados = 2");
  prj.conexao_projeto->execute(
      "insert into acolaminados(IDacolaminados, IDRestring, Fat_acolaminado, estalistado, dsc_acolaminado) "
      "values (17, 0, '1.4', 1, 'Aço da casa')");
  const std::vector<ItemAco> acos = carrega_combo_acos(prj);
  ASSERT_EQ(acos.size(), 17u);  // 15 built-in steels still listed, the user's steel, the last entry
  EXPECT_EQ(acos[0].nome, "1006 a 1015");
  EXPECT_EQ(acos[0].id, 1);
  EXPECT_EQ(acos[1].id, 3);
  EXPECT_EQ(acos[15].nome, "Aço da casa");
  // The factor is read as the file holds it, with a decimal point. The conversion to a comma comes
  // when the steel is chosen.
  EXPECT_EQ(acos[15].fator, "1.4");
  EXPECT_EQ(acos[16].nome, "Modificar lista");
  EXPECT_EQ(acos[16].id, 0);
  EXPECT_EQ(carrega_combo_acos(Projeto{}).size(), 1u);  // no file: the last entry only
}

// --- Losses ----------------------------------------------------------------------------------------

TEST(PaginaPerdas, TwoRowsPerCropShear) {
  for (int n = 0; n <= 4; ++n) {
    Projeto prj;
    prj.numero_despontes_projeto = Valor(n);
    const Pagina p = abre_perdas(prj);
    // The heading and three fixed rows make 4, and each shear adds a pair. With two shears the
    // total is 8: rows 4 and 5 belong to the first shear, rows 6 and 7 to the second.
    EXPECT_EQ(p.total_linhas(), 2 * n + 4) << n;
    for (int k = 1; k <= n; ++k) {
      EXPECT_EQ(p.linha(2 * k + 2).legenda, "Passe Despontado");
      EXPECT_EQ(p.linha(2 * k + 2).unidade, "");
      EXPECT_EQ(p.linha(2 * k + 3).legenda, "Perda Desponte");
      EXPECT_EQ(p.linha(2 * k + 3).unidade, "%");
    }
  }
}

TEST(PaginaPerdas, CommitsAndRefusals) {
  struct Caso {
    int linha;
    const char* texto;
    bool aceito;
  };
  // Row 3 is the number of shears: a whole number up to 4, so "5", "1.5" and "-1" are refused. Row
  // 4 takes free text, hence "x7" passes.
  for (const Caso& c : std::vector<Caso>{{1, "2,5", true}, {1, "abc", false}, {3, "4", true}, {3, "5", false},
                                         {3, "1.5", false}, {3, "-1", false}, {4, "x7", true}}) {
    Projeto prj;
    monta_projeto_exemplo(prj);
    const Pagina p = abre_perdas(prj);
    EXPECT_EQ(EditaCelulaPerdas(prj, campo_da_linha(prj, p, c.linha), c.texto).aceito, c.aceito)
        << c.linha << " " << c.texto;
  }
  Projeto prj;
  monta_projeto_exemplo(prj);
  prj.numero_despontes_projeto = Valor(2);
  // Field 7 belongs to the second shear's rows. The commit on row 5, the first shear's loss, goes
  // to field 10 and must not reach it.
  prj.dados_gerais[7] = "9";
  const Pagina p = abre_perdas(prj);
  ASSERT_TRUE(EditaCelulaPerdas(prj, campo_da_linha(prj, p, 5), "1.5").aceito);
  EXPECT_EQ(prj.dados_gerais[10], "1,5");
  EXPECT_EQ(prj.dados_gerais[7], "9");  // shear 2 untouched
  ASSERT_TRUE(EditaCelulaPerdas(prj, campo_da_linha(prj, p, 3), "3").aceito);
  EXPECT_EQ(prj.numero_despontes_projeto.to_text(), "3");
  // The layout follows the new count when the page is opened again: 2 * 3 + 4 = 10.
  EXPECT_EQ(abre_perdas(prj).total_linhas(), 10);
}

}  // namespace
