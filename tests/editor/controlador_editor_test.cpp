// The order of the editor's events: leaving a cell, Enter, Esc, Tab, lists that change only by a
// choice, the focus going elsewhere, refused values.
#include <gtest/gtest.h>

#include "editor/controlador_editor.h"
#include "model/projeto.h"
#include "support/fixture_projeto.h"

namespace {

using Aberto = ControladorEditor::Aberto;

ContextoEditor contexto() {
  ContextoEditor ctx;
  ctx.acos = {{"1045 a 1070", 3, "1.15"}, {"Modificar lista", 0, ""}};
  return ctx;
}

class Controlador : public ::testing::Test {
 protected:
  void SetUp() override { monta_projeto_exemplo(prj); }
  Projeto prj;
  ControladorEditor c{prj, contexto()};
};

TEST_F(Controlador, NoPageUntilAPageNodeIsClicked) {
  EXPECT_EQ(c.pagina().total_linhas(), 1);
  EXPECT_EQ(c.no_atual(), "projeto");
  c.clica_no("laminador");
  EXPECT_EQ(c.pagina().total_linhas(), 8);
  // A folder shows no page: what was typed is taken first, and nothing typed afterwards reaches the
  // mill page the tree no longer marks.
  c.clica_celula(1, 2);
  c.altera_texto("Novo nome");
  c.clica_no("foldergaiola 2");
  EXPECT_EQ(prj.nome_laminador, "Novo nome");
  EXPECT_EQ(c.no_atual(), "foldergaiola 2");
  EXPECT_EQ(c.pagina().total_linhas(), 1);
  EXPECT_EQ(c.editor().tipo, Aberto::nenhum);
  c.clica_celula(1, 2);
  c.altera_texto("Outro nome");
  c.tecla_enter();
  EXPECT_EQ(prj.nome_laminador, "Novo nome");
}

// Whichever node is chosen, the page shown is that node's: its key, and for a stand its heading.
TEST_F(Controlador, ThePageShownIsAlwaysTheNodeChosen) {
  for (const NoArvore& n : c.arvore()) {
    SCOPED_TRACE(n.chave);
    c.clica_no(n.chave);
    EXPECT_EQ(c.no_atual(), n.chave);
    if (tem_pagina(n.chave)) {
      EXPECT_EQ(c.pagina().chave, n.chave);
      EXPECT_GT(c.pagina().total_linhas(), 1);
      if (le_chave(n.chave).tipo == TipoNo::gaiola) EXPECT_EQ(c.pagina().cabecalho[1], "Gaiola " + n.texto);
    } else {
      EXPECT_EQ(c.pagina().total_linhas(), 1);
    }
  }
}

TEST_F(Controlador, ClickingAnotherValueCellCommitsAndOpensItsEditor) {
  c.clica_no("laminador");
  c.clica_celula(1, 2);
  ASSERT_EQ(c.editor().tipo, Aberto::texto);
  EXPECT_EQ(c.editor().texto, "Laminador de Barras Exemplo");
  EXPECT_EQ(c.linha_marcada(), 1);
  c.altera_texto("L2");
  c.clica_celula(2, 2);
  EXPECT_EQ(prj.nome_laminador, "L2");
  EXPECT_EQ(c.editor().tipo, Aberto::texto);
  EXPECT_EQ(c.editor().linha, 2);
  EXPECT_EQ(c.linha_marcada(), 2);
}

TEST_F(Controlador, ClickingTheCaptionOfTheSameRowCommitsAndOpensNothing) {
  c.clica_no("laminador");
  c.clica_celula(2, 2);
  c.altera_texto("Outra descrição");
  c.clica_celula(2, 1);
  EXPECT_EQ(prj.descricao_projeto.to_text(), "Outra descrição");
  EXPECT_EQ(c.editor().tipo, Aberto::nenhum);
  EXPECT_EQ(c.linha_marcada(), 0);
  // Read-only cells open nothing.
  c.clica_celula(4, 2);
  EXPECT_EQ(c.editor().tipo, Aberto::nenhum);
}

TEST_F(Controlador, EscPutsTheOldValueBackAndFocusElsewhereTakesTheText) {
  c.clica_no("laminador");
  c.clica_celula(1, 2);
  c.altera_texto("xyz");
  c.tecla_esc();
  EXPECT_EQ(prj.nome_laminador, "Laminador de Barras Exemplo");
  EXPECT_EQ(c.editor().tipo, Aberto::nenhum);
  c.clica_celula(1, 2);
  c.altera_texto("xyz");
  EXPECT_TRUE(c.foco_fora());
  EXPECT_EQ(prj.nome_laminador, "xyz");
  EXPECT_EQ(c.pagina().linha(1).valor, "xyz");
  EXPECT_EQ(c.editor().tipo, Aberto::nenhum);
  // A value refused keeps its box open on its row, said.
  c.clica_celula(5, 2);
  c.altera_texto("60");
  EXPECT_FALSE(c.foco_fora());
  EXPECT_EQ(c.editor().linha, 5);
  EXPECT_EQ(c.linha_recusada(), 5);
  EXPECT_FALSE(c.mensagem().empty());
  EXPECT_FALSE(c.clica_no("processo"));
  EXPECT_EQ(c.no_atual(), "laminador");
  EXPECT_EQ(prj.total_trens, 2);
}

TEST_F(Controlador, TabCommitsAndOpensTheNextEditableRow) {
  c.clica_no("laminador");
  c.clica_celula(2, 2);
  c.altera_texto("D");
  c.tecla_tab();  // rows 3 and 4 are read-only
  EXPECT_EQ(prj.descricao_projeto.to_text(), "D");
  EXPECT_EQ(c.editor().tipo, Aberto::texto);
  EXPECT_EQ(c.editor().linha, 5);
  c.clica_celula(7, 2);  // the last row: Tab commits and opens nothing
  c.altera_texto("Acabador");
  c.tecla_tab();
  EXPECT_EQ(prj.trens_laminador[2].nome_do_trem, "Acabador");
  EXPECT_EQ(c.editor().tipo, Aberto::nenhum);
}

TEST_F(Controlador, ARefusedValueKeepsItsEditorOpenInRed) {
  c.clica_no("laminador");
  c.clica_celula(5, 2);
  c.altera_texto("60");
  c.clica_celula(1, 2);
  EXPECT_EQ(prj.total_trens, 2);
  EXPECT_EQ(c.editor().tipo, Aberto::texto);
  EXPECT_EQ(c.editor().linha, 5);
  EXPECT_EQ(c.linha_recusada(), 5);
  EXPECT_EQ(c.mensagem(), "Valor inválido: informe um número inteiro de 0 a 50");
  c.tecla_enter();
  EXPECT_EQ(c.editor().linha, 5);
  c.tecla_tab();
  EXPECT_EQ(c.editor().linha, 5);
  EXPECT_FALSE(c.confirma_pendente());
  c.altera_texto("3");
  EXPECT_TRUE(c.confirma_pendente());
  EXPECT_EQ(prj.total_trens, 3);
  EXPECT_EQ(c.linha_recusada(), 0);
  EXPECT_EQ(c.mensagem(), "");
  EXPECT_EQ(c.pagina().total_linhas(), 9);
}

TEST_F(Controlador, TreeRevisionFollowsTrainsStandsMotorsAndBlocks) {
  const int antes = c.revisao_arvore();
  c.clica_no("gmotores");
  c.clica_celula(2, 2);
  c.altera_texto("Principal");
  c.tecla_enter();
  EXPECT_EQ(c.revisao_arvore(), antes + 1);
  bool achou = false;
  for (const NoArvore& n : c.arvore())
    if (n.chave == "motor  1") achou = n.texto == "Principal" && n.pai == "gmotores";
  EXPECT_TRUE(achou);
}

// A count lowered and raised again while the editor is open brings the passes back as they were:
// grooves, equipment values and keys, rolled or parked.
TEST(ControladorContagens, PassesDroppedAndAddedAgainComeBackWithTheirData) {
  struct Caso {
    const char* no;
    int linha;
    const char* menor;
    const char* maior;
  };
  const Caso casos[] = {
      {"laminador", 5, "1", "2"},   // trains
      {"trem 2", 2, "2", "6"},      // stands of the continuous train (C2 parked)
      {"gaiola 1 1", 16, "1", "3"},  // passes of D1
  };
  for (const Caso& k : casos) {
    Projeto prj;
    monta_projeto_exemplo(prj);
    const TabelaEquip equip = prj.dados_equip;
    const TabelaEquip equip1 = prj.dados_equip1;
    const TabelaPasse passe = prj.dados_passe;
    ControladorEditor c{prj, contexto()};
    c.clica_no(k.no);
    for (const char* n : {k.menor, k.maior}) {
      c.clica_celula(k.linha, 2);
      c.altera_texto(n);
      c.tecla_enter();
      ASSERT_EQ(c.linha_recusada(), 0) << k.no << " " << n;
    }
    EXPECT_EQ(prj.dados_equip, equip) << k.no;
    EXPECT_EQ(prj.dados_equip1, equip1) << k.no;
    EXPECT_EQ(prj.dados_passe, passe) << k.no;
    EXPECT_EQ(prj.trens_laminador[2].gaiolas.id_passes[6][1], chave_exemplo(2, 6)) << k.no;
  }
}

// A pass that comes back takes the stand's equipment values as they are now; its groove is its own.
TEST(ControladorContagens, APassThatComesBackTakesItsStandsCurrentEquipment) {
  Projeto prj;
  monta_projeto_exemplo(prj);
  const std::string canal3 = prj.dados_equip[4][1];
  ControladorEditor c{prj, contexto()};
  c.clica_no("gaiola 1 1");
  for (const auto& [linha, texto] : std::vector<std::pair<int, std::string>>{{16, "1"}, {2, "2,5"}, {16, "3"}}) {
    c.clica_celula(linha, 2);
    c.altera_texto(texto);
    c.tecla_enter();
  }
  for (int r = 2; r <= 4; ++r) EXPECT_EQ(prj.dados_equip[r][16], "2,5") << r;
  EXPECT_EQ(prj.dados_equip[4][1], canal3);
}

TEST(ControladorListas, OpeningOrLeavingAListStoresNothingAndAnEmptyListStaysEmpty) {
  Projeto prj;
  prj.total_trens = 1;
  ControladorEditor c(prj, {});
  c.clica_no("trem 1");
  c.clica_celula(1, 2);  // a train without a type: the list shows no item and stores none
  ASSERT_EQ(c.editor().tipo, Aberto::lista);
  EXPECT_EQ(c.editor().indice, -1);
  EXPECT_EQ(prj.trens_laminador[1].tipo_do_trem, "");
  for (auto sai : {&ControladorEditor::tecla_esc, &ControladorEditor::tecla_enter}) {
    (c.*sai)();
    EXPECT_EQ(prj.trens_laminador[1].tipo_do_trem, "");
    c.clica_celula(1, 2);
  }
  c.tecla_tab();
  EXPECT_EQ(prj.trens_laminador[1].tipo_do_trem, "");
  c.clica_celula(1, 2);
  c.escolhe(2);
  EXPECT_EQ(prj.trens_laminador[1].tipo_do_trem, "Aberto Duo");
  EXPECT_EQ(c.pagina().total_linhas(), 4);
  // The choice ends the list; its row stays the current one.
  EXPECT_EQ(c.editor().tipo, Aberto::nenhum);
  EXPECT_EQ(c.linha_atual(), 1);
  const std::string posicao = prj.trens_laminador[1].primeiro_passe;
  c.tab_na_grade(false);  // the position list opens: a position that names no item stays as it is
  ASSERT_EQ(c.editor().tipo, Aberto::lista);
  EXPECT_EQ(c.editor().linha, 2);
  EXPECT_EQ(c.editor().indice, -1);
  EXPECT_TRUE(c.foco_fora());
  EXPECT_EQ(prj.trens_laminador[1].primeiro_passe, posicao);
}

TEST(ControladorListas, AValueMatchingNoItemIsChangedOnlyByAChoice) {
  Projeto prj;
  monta_projeto_exemplo(prj);
  prj.dados_gerais[26] = "5";
  ControladorEditor c(prj, contexto());
  c.clica_no("processo");
  c.clica_celula(10, 2);
  ASSERT_EQ(c.editor().tipo, Aberto::lista);
  EXPECT_EQ(prj.dados_gerais[26], "5");
  c.tecla_tab();
  EXPECT_EQ(prj.dados_gerais[26], "5");
  EXPECT_EQ(c.editor().linha, 11);  // Tab went on to the tension row
  c.clica_celula(10, 2);
  c.escolhe(1);
  EXPECT_EQ(prj.dados_gerais[26], "1");
}

TEST(ControladorListas, SteelListTakesTypedTextAndAsksForTheSteelWindow) {
  Projeto prj;
  monta_projeto_exemplo(prj);
  ControladorEditor c(prj, contexto());
  c.clica_no("processo");
  c.clica_celula(1, 2);
  ASSERT_EQ(c.editor().tipo, Aberto::lista);
  EXPECT_TRUE(c.editor().aceita_texto);
  EXPECT_EQ(c.editor().texto, "1045 a 1070");
  c.escolhe(1);  // "Modificar lista"
  EXPECT_TRUE(c.pede_lista_acos());
  EXPECT_EQ(prj.aco_laminado_projeto.to_text(), "1045 a 1070");
  c.atende_lista_acos();
  c.altera_texto("Outro Aço...");
  c.tecla_tab();
  EXPECT_EQ(prj.aco_laminado_projeto.to_text(), "Outro Aço...");
  EXPECT_EQ(prj.dados_gerais[5], "1");
  EXPECT_EQ(c.pagina().total_linhas(), 14);  // the free-steel layout
}

TEST(ControladorListas, StandPageTabFromAListOpensTheNextRow) {
  Projeto prj;
  monta_projeto_exemplo(prj);
  ControladorEditor c(prj, contexto());
  c.clica_no("gaiola 1 1");
  c.clica_celula(10, 2);
  ASSERT_EQ(c.editor().tipo, Aberto::lista);
  EXPECT_EQ(c.editor().texto, "Rolamentos");
  c.tecla_tab();
  EXPECT_EQ(c.editor().tipo, Aberto::texto);
  EXPECT_EQ(c.editor().linha, 11);
  // The rolling switch shows the stand's flag and opening it changes nothing.
  const TabelaEquip antes = prj.dados_equip;
  c.clica_celula(1, 2);
  EXPECT_EQ(prj.dados_equip, antes);
  c.escolhe(1);
  EXPECT_EQ(prj.dados_equip1[2][1], "Caixa HV");
}

}  // namespace
