// The stand page: layout by roll position, checks, commits, option lists and the rolling switch.
#include <gtest/gtest.h>

#include "editor/pagina_gaiola.h"
#include "editor/paginas.h"
#include "model/edicao_gaiola.h"
#include "model/disposicao_passes.h"
#include "model/chaves_passe.h"
#include "model/projeto.h"
#include "paginas_teste.h"
#include "support/fixture_projeto.h"

namespace {

TEST(PaginaGaiola, RowsByRollPosition) {
  struct Caso {
    const char* codigo;
    int linhas;
    const char* legenda19;
    const char* valor18;
    const char* valor19;
  };
  const std::vector<Caso> casos = {
      {"1", 23, "Caixa de água após o passe?", "Horizontal", "Não"},
      {"2", 23, "Caixa de água após o passe?", "Vertical", "Não"},
      {"31", 24, "Cilindros montados na posição", "Conversível", "Horizontal"},
      {"32", 24, "Cilindros montados na posição", "Conversível", "Vertical"},
      {"3", 24, "Cilindros montados na posição", "Conversível", ""},
      {"41", 24, "Discos estão montados na posição", "Bloco Acabador", "45 graus  - Direita"},
      {"43", 24, "Discos estão montados na posição", "Bloco Acabador", "90 graus  - Horizontal"},
      {"44", 24, "Discos estão montados na posição", "Bloco Acabador", "90 graus  - Vertical"},
  };
  for (const Caso& c : casos) {
    Projeto prj;
    monta_projeto_exemplo(prj);
    prj.dados_equip[7][4] = c.codigo;  // C1's pass
    const Pagina p = abre_gaiola(prj, 2, 1);
    EXPECT_EQ(p.total_linhas(), c.linhas) << c.codigo;
    EXPECT_EQ(p.linha(19).legenda, c.legenda19) << c.codigo;
    EXPECT_EQ(p.linha(18).valor, c.valor18) << c.codigo;
    EXPECT_EQ(p.linha(19).valor, c.valor19) << c.codigo;
    const int caixa = c.linhas == 24 ? 20 : 19;
    EXPECT_EQ(p.linha(caixa).legenda, "Caixa de água após o passe?");
    EXPECT_EQ(linhas_cinzas(p), (std::vector<int>{16, 17, caixa + 1, caixa + 2, caixa + 3})) << c.codigo;
  }
}

TEST(PaginaGaiola, ValuesOfAStandOfAnOpenTrain) {
  Projeto prj;
  monta_projeto_exemplo(prj);
  const Pagina p = abre_gaiola(prj, 1, 2);
  EXPECT_EQ(p.cabecalho[1], "Gaiola D2");
  EXPECT_EQ(valores(p),
            (std::vector<std::string>{"Sim", "1,5", "duo biapoiado", "1", "600", "540", "380", "1100", "Aço Fundido",
                                      "Rolamentos", "15", "9,8", "M1", "85", "8,5", "2", "4", "Horizontal", "Não", "0",
                                      "0", "0"}));
  EXPECT_EQ(linhas_cinzas(p), (std::vector<int>{17, 20, 21, 22}));  // an open train's passes are editable
  EXPECT_EQ(p.mensagem, "");
  EXPECT_EQ(prj.trens_laminador[1].gaiolas.numero_primeiro_passe[2].to_text(), "4");
}

TEST(PaginaGaiola, DiameterAndMotorChecks) {
  struct Caso {
    const char* maximo;
    const char* minimo;
    bool conflito;
  };
  // A maximum below the minimum is the conflict; equal diameters (one roll size) and a pair not yet
  // typed in are none.
  for (const Caso& c : std::vector<Caso>{{"500", "500", false}, {"", "", false}, {"450", "500", true},
                                         {"500", "450", false}, {"520,5", "480", false}, {"479,5", "480", true}}) {
    Projeto prj;
    monta_projeto_exemplo(prj);
    auto& g = prj.trens_laminador[1].gaiolas;
    g.diametro_max_cilindros[1] = Valor(c.maximo);
    g.diametro_min_cilindros[1] = Valor(c.minimo);
    const Pagina p = abre_gaiola(prj, 1, 1);
    EXPECT_EQ(p.linha(5).conflito, c.conflito) << c.maximo << "/" << c.minimo;
    EXPECT_EQ(p.linha(6).conflito, c.conflito);
    EXPECT_EQ(p.mensagem, c.conflito ? "Diâmetro minimo deve ser um valor menor que o Diâmetro máximo" : "");
  }
  Projeto prj;
  monta_projeto_exemplo(prj);
  const Pagina p = abre_gaiola(prj, 1, 1);
  EXPECT_FALSE(p.linha(13).conflito);
  EXPECT_EQ(EditaCelulaGaiola(prj, campo_da_linha(prj, p, 13), "m2").mensagem, "");  // other capitals: found
  prj.motores_laminador[1].nome_do_motor = "Motor Elétrico";
  EXPECT_EQ(EditaCelulaGaiola(prj, campo_da_linha(prj, p, 13), "MOTOR ELÉTRICO").mensagem, "");  // accented capitals too
  EXPECT_FALSE(abre_gaiola(prj, 1, 1).linha(13).conflito);
  // A name that names no motor of the project is refused with the motors it may name: stored, it
  // would leave the pass without its motor check.
  const Resultado r = EditaCelulaGaiola(prj, campo_da_linha(prj, p, 13), "M9");
  EXPECT_FALSE(r.aceito);
  EXPECT_EQ(r.mensagem, "Valor inválido: informe um motor do projeto (Motor Elétrico, M2) ou deixe vazio");
  EXPECT_EQ(prj.trens_laminador[1].gaiolas.motor_de_acionamento[1].to_text(), "MOTOR ELÉTRICO");
  EXPECT_FALSE(abre_gaiola(prj, 1, 1).linha(13).conflito);
  // One stored before (a motor renamed since) is shown red.
  prj.trens_laminador[1].gaiolas.motor_de_acionamento[1] = Valor("M9");
  EXPECT_TRUE(abre_gaiola(prj, 1, 1).linha(13).conflito);
}

TEST(PaginaGaiola, ACommitWritesItsRowsFieldIntoEveryPassOfTheStand) {
  Projeto prj;
  monta_projeto_exemplo(prj);
  const Pagina p = abre_gaiola(prj, 1, 1);
  auto& g = prj.trens_laminador[1].gaiolas;
  g.diametro_max_cilindros[1] = Valor("700");  // not on the page shown: must survive the commit
  ASSERT_TRUE(EditaCelulaGaiola(prj, campo_da_linha(prj, p, 2), "2.5").aceito);
  for (int r = 2; r <= 4; ++r) EXPECT_EQ(prj.dados_equip[r][16], "2,5") << r;
  EXPECT_EQ(prj.dados_equip[5][16], "1,5");
  EXPECT_EQ(g.diametro_max_cilindros[1].to_text(), "700");

  ASSERT_TRUE(EditaCelulaGaiola(prj, campo_da_linha(prj, p, 14), "").aceito);
  for (int r = 2; r <= 4; ++r) EXPECT_EQ(prj.dados_equip[r][14], "0") << r;
  ASSERT_TRUE(EditaCelulaGaiola(prj, campo_da_linha(prj, p, 15), "7.5").aceito);
  EXPECT_EQ(g.distancia_gaiola_seguinte[1].to_text(), "7,5");
  for (int r = 2; r <= 4; ++r) EXPECT_EQ(prj.dados_equip[r][5], "7,5") << r;
  g.caixadagua[1] = Valor("Sim");
  const Pagina com_caixa = abre_gaiola(prj, 1, 1);
  EXPECT_FALSE(EditaCelulaGaiola(prj, campo_da_linha(prj, com_caixa, 21), "123456").aceito);  // a column of 5 characters
  EXPECT_TRUE(EditaCelulaGaiola(prj, campo_da_linha(prj, com_caixa, 21), "12,5").aceito);
  EXPECT_EQ(g.comprimentocaixa[1].to_text(), "12,5");
}

TEST(PaginaGaiola, TwoStrandsSpreadToTheLaterPassesOfAContinuousTrain) {
  Projeto prj;
  monta_projeto_exemplo(prj);
  ASSERT_TRUE(EditaCelulaGaiola(prj, campo_da_linha(prj, abre_gaiola(prj, 2, 3), 4), "2").aceito);  // C3, row 8
  EXPECT_EQ(prj.dados_equip[7][2], "1");
  for (int r = 8; r <= 11; ++r) EXPECT_EQ(prj.dados_equip[r][2], "2") << r;

  Projeto aberto;
  monta_projeto_exemplo(aberto);
  ASSERT_TRUE(EditaCelulaGaiola(aberto, campo_da_linha(aberto, abre_gaiola(aberto, 1, 1), 4), "2").aceito);
  for (int r = 2; r <= 4; ++r) EXPECT_EQ(aberto.dados_equip[r][2], "2") << r;
  EXPECT_EQ(aberto.dados_equip[5][2], "1");
}

TEST(PaginaGaiola, SpeedOfAStandDrivenByAnACMotorWithoutInverter) {
  struct Caso {
    const char* tipo;
    const char* relacao;
    const char* rotacao;
  };
  for (const Caso& c : std::vector<Caso>{{"CA sem inversor", "3", "600"}, {"CA sem inversor", "0", "110"},
                                         {"CA sem inversor", "x", "110"}, {"CC", "3", "110"}}) {
    Projeto prj;
    monta_projeto_exemplo(prj);
    prj.motores_laminador[2].tipo_do_motor = c.tipo;
    ASSERT_TRUE(EditaCelulaGaiola(prj, campo_da_linha(prj, abre_gaiola(prj, 2, 1), 12), c.relacao).aceito);
    EXPECT_EQ(prj.dados_equip[7][11], c.rotacao) << c.tipo << " " << c.relacao;
  }
}

TEST(PaginaGaiola, NumberOfPassesMovesTheLaterStandsOrIsRefused) {
  struct Caso {
    const char* texto;
    bool aceito;
    const char* passes;
  };
  for (const Caso& c : std::vector<Caso>{{"4", true, "4"}, {"1", true, "1"}, {"0", false, "3"}, {"2,5", false, "3"},
                                         {"43", false, "3"}, {"42", true, "42"}}) {
    Projeto prj;
    monta_projeto_exemplo(prj);
    const Resultado r = EditaCelulaGaiola(prj, campo_da_linha(prj, abre_gaiola(prj, 1, 1), 16), c.texto);
    EXPECT_EQ(r.aceito, c.aceito) << c.texto;
    EXPECT_EQ(prj.trens_laminador[1].gaiolas.numero_passes[1].to_text(), c.passes) << c.texto;
    // D2's first pass keeps its key wherever it lies now.
    const auto d2 = linhas_da_gaiola(prj, 1, 2);
    ASSERT_FALSE(d2.empty());
    EXPECT_EQ(prj.dados_equip[d2[0].linha][1], "Passe Canteador") << c.texto;
  }
  // A stand of a continuous train has one pass: its count is not edited.
  Projeto prj;
  monta_projeto_exemplo(prj);
  const Pagina p = abre_gaiola(prj, 2, 1);
  EXPECT_TRUE(p.linha(16).somente_leitura);
  EditaCelulaGaiola(prj, campo_da_linha(prj, p, 16), "3");
  EXPECT_EQ(prj.trens_laminador[2].gaiolas.numero_passes[1].to_text(), "1");
}

// The values of a stand's pass rows have nowhere to go while the stand has no passes: their cells
// are read-only, so that nothing typed there is silently lost.
TEST(PaginaGaiola, AStandWithoutPassesOffersNoEditorThatWritesPassRows) {
  Projeto prj;
  monta_projeto_exemplo(prj);
  RegistroTrem& t = prj.trens_laminador[1];
  t.numero_de_gaiolas = 3;  // stand 3: no passes, no keys
  const auto linha0 = prj.dados_equip[0];
  const Pagina p = abre_gaiola(prj, 1, 3);
  EXPECT_EQ(p.total_linhas(), 23);
  for (int r : {2, 4, 7, 9, 10, 11, 12, 14, 18}) {
    EXPECT_EQ(p.linha(r).editor, Editor::nenhum) << r;
    EXPECT_TRUE(p.linha(r).somente_leitura) << r;
  }
  for (int r : {5, 6, 8, 13, 15, 16}) EXPECT_EQ(p.linha(r).editor, Editor::texto) << r;  // the stand's own
  EXPECT_EQ(p.linha(2).valor, "");
  escolhe_gaiola(prj, campo_da_linha(prj, p, 9), "Metal Duro");
  escolhe_gaiola(prj, campo_da_linha(prj, p, 18), "Vertical");
  EditaCelulaGaiola(prj, campo_da_linha(prj, p, 2), "3");
  EXPECT_EQ(prj.dados_equip[0], linha0);
  EXPECT_EQ(t.gaiolas.laminagaiola[3].to_text(), "Sim");  // the fill sets an empty flag
}

TEST(PaginaGaiola, ListChoicesStoreTheirCodes) {
  Projeto prj;
  monta_projeto_exemplo(prj);
  // Open train, three passes: every pass row of the stand.
  ASSERT_TRUE(escolhe_gaiola(prj, campo_da_linha(prj, abre_gaiola(prj, 1, 1), 9), "Metal Duro").aceito);
  ASSERT_TRUE(escolhe_gaiola(prj, campo_da_linha(prj, abre_gaiola(prj, 1, 1), 10), "Fibra").aceito);
  for (int r = 2; r <= 4; ++r) {
    EXPECT_EQ(prj.dados_equip[r][7], "4") << r;
    EXPECT_EQ(prj.dados_equip[r][9], "1") << r;
  }
  EXPECT_EQ(prj.dados_equip[5][7], "1");

  // Continuous train: the roll position, then the mounting of a convertible stand.
  ASSERT_TRUE(escolhe_gaiola(prj, campo_da_linha(prj, abre_gaiola(prj, 2, 1), 18), "Conversível").aceito);
  EXPECT_EQ(prj.dados_equip[7][4], "3");
  Pagina p = abre_gaiola(prj, 2, 1);
  ASSERT_EQ(p.total_linhas(), 24);
  ASSERT_TRUE(escolhe_gaiola(prj, campo_da_linha(prj, p, 19), "Vertical").aceito);
  EXPECT_EQ(prj.dados_equip[7][4], "32");
  ASSERT_TRUE(escolhe_gaiola(prj, campo_da_linha(prj, p, 20), "Sim").aceito);
  EXPECT_EQ(prj.trens_laminador[2].gaiolas.caixadagua[1].to_text(), "Sim");
  EXPECT_EQ(linhas_cinzas(abre_gaiola(prj, 2, 1)), (std::vector<int>{16, 17}));

  // A parked pass takes the choices in its parked row.
  ASSERT_TRUE(escolhe_gaiola(prj, campo_da_linha(prj, abre_gaiola(prj, 2, 2), 10), "Filme de Óleo").aceito);
  EXPECT_EQ(prj.dados_equip1[kLinhaEstacionadaExemplo][9], "3");
}

// A continuous train of five stands with one pass each, their passes told apart by their groove
// type "A" to "E".
void monta_cinco_gaiolas(Projeto& prj) {
  limpa_projeto(prj);
  prj.primeiro_passe_laminador = 1;
  prj.total_trens = 1;
  RegistroTrem& t = prj.trens_laminador[1];
  t.tipo_do_trem = "Contínuo";
  t.numero_de_gaiolas = 5;
  for (int s = 1; s <= 5; ++s) {
    t.gaiolas.numero_passes[s] = Valor("1");
    t.gaiolas.laminagaiola[s] = Valor("Sim");
    prj.dados_equip[s + 1][1] = std::string(1, static_cast<char>('A' + s - 1));
    prj.dados_passe[s + 1][3] = std::to_string(100 + s);
  }
  da_chaves_aos_passes(prj);
}

std::string rolados(const Projeto& prj) {
  std::string r;
  for (int i = 2; i <= 7; ++i) r += prj.dados_equip[i][1] == "0" ? "-" : prj.dados_equip[i][1];
  return r;
}

std::string estacionados(const Projeto& prj) {
  std::string r;
  for (int i = 2; i <= 7; ++i) r += prj.dados_equip1[i][1] == "0" ? "-" : prj.dados_equip1[i][1];
  return r;
}

TEST(PaginaGaiola, RollingSwitchParksAndBringsBackAStandsPass) {
  Projeto prj;
  monta_cinco_gaiolas(prj);
  const std::string chave_b = prj.trens_laminador[1].gaiolas.id_passes[2][1];
  const auto escolhe = [&](int s, const char* item) {
    ASSERT_TRUE(escolhe_gaiola(prj, campo_da_linha(prj, abre_gaiola(prj, 1, s), 1), item).aceito);
  };
  struct Passo {
    int gaiola;
    const char* item;
    const char* rolados;
    const char* estacionados;
  };
  for (const Passo& passo : std::vector<Passo>{{2, "Não", "ACDE--", "-B----"},
                                               {4, "Não", "ACE---", "-B-D--"},
                                               {4, "Sim", "ACDE--", "-B----"},
                                               {2, "Sim", "ABCDE-", "------"}}) {
    escolhe(passo.gaiola, passo.item);
    EXPECT_EQ(rolados(prj), passo.rolados) << passo.gaiola << " " << passo.item;
    EXPECT_EQ(estacionados(prj), passo.estacionados) << passo.gaiola << " " << passo.item;
  }
  // The pass keeps its key and its groove data through both moves.
  EXPECT_EQ(prj.dados_equip[3][20], chave_b);
  EXPECT_EQ(prj.dados_passe[3][3], "102");
  EXPECT_EQ(prj.dados_equip1[3][20], "0");

  // While parked, the stand page shows and edits the parked pass.
  escolhe(3, "Não");
  ASSERT_TRUE(EditaCelulaGaiola(prj, campo_da_linha(prj, abre_gaiola(prj, 1, 3), 2), "4").aceito);
  EXPECT_EQ(prj.dados_equip1[4][16], "4");
  for (int r = 2; r <= 6; ++r) EXPECT_NE(prj.dados_equip[r][16], "4") << r;
}

TEST(PaginaGaiola, RollingSwitchOfAnOpenStandParksItsFirstPassOnly) {
  Projeto prj;
  monta_projeto_exemplo(prj);
  ASSERT_TRUE(escolhe_gaiola(prj, campo_da_linha(prj, abre_gaiola(prj, 1, 1), 1), "Não").aceito);
  EXPECT_EQ(prj.dados_equip1[2][1], "Caixa HV");
  EXPECT_EQ(prj.dados_equip[2][1], "Caixa H");
  EXPECT_EQ(prj.dados_equip[3][1], "Mesa Lisa HV");
  // Choosing the flag it already has moves nothing.
  const TabelaEquip antes = prj.dados_equip;
  ASSERT_TRUE(escolhe_gaiola(prj, campo_da_linha(prj, abre_gaiola(prj, 1, 1), 1), "Não").aceito);
  EXPECT_EQ(prj.dados_equip, antes);
}

}  // namespace
