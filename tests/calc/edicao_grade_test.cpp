// What an edit of the technical grid does without the grid: the commit cycle of the tool windows'
// entry points and the groove-type succession and change.
#include "calc/edicao_grade.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "calc/calculo.h"
#include "model/banco_projeto.h"
#include "model/constantes.h"
#include "model/projeto.h"
#include "support/arquivo_projeto.h"
#include "support/fixture_projeto.h"
#include "support/relato_gravacao_teste.h"

namespace {

std::unique_ptr<Projeto> exemplo(int passe) { return exemplo_calculado(passe); }

// The bytes a project file holds, with its write-ahead log: what any save changes.
[[maybe_unused]] std::string bytes_do_projeto(const std::string& caminho) {
  return conteudo_arquivo(caminho) + conteudo_arquivo(caminho + "-wal");
}

}  // namespace

TEST(GradeTecnicaEdicao, ComandosDasJanelasDeFerramentas) {
  auto prj = exemplo(3);
  int vistas = 0, um_passe = 0;
  // As the windows run the end of a cycle: the view refresh when asked, the one-pass redraw always.
  auto ciclo = [&](const std::optional<ResultadoCiclo>& r) {
    if (!r) return false;
    if (r->atualiza_vista) ++vistas;
    ++um_passe;
    return true;
  };

  // The machined-groove window: the commit cycle alone.
  prj->dados_passe[3][3] = "130";
  ciclo(EditaCelulaLuz(*prj, sem_falha()));
  EXPECT_EQ(vistas, 1);
  EXPECT_EQ(um_passe, 1);
  EXPECT_EQ(prj->dados_passe[3][3], "130");

  // The finishing-block window: roll speed from the motor speed, recalculated, no view refresh.
  prj->dados_equip[4][15] = "2";
  prj->resultados_passe[4][29] = -1;
  // Within the 1200 rpm of the stand's motor.
  EXPECT_TRUE(ciclo(EditaCelulaRotacaoPorPasse(*prj, sem_falha(), "1180", 4)));
  EXPECT_EQ(prj->dados_equip[4][11], "590");
  EXPECT_EQ(vistas, 1);
  EXPECT_EQ(um_passe, 2);
  EXPECT_NE(prj->resultados_passe[4][29], -1);
  EXPECT_TRUE(ciclo(EditaCelulaRotacaoPorPasse(*prj, sem_falha(), 1200.0, 4)));
  EXPECT_EQ(prj->dados_equip[4][11], "600");

  prj->dados_equip[4][15] = "0";
  EXPECT_FALSE(ciclo(EditaCelulaRotacaoPorPasse(*prj, sem_falha(), "1480", 4)));
  EXPECT_FALSE(ciclo(EditaCelulaRotacaoPorPasse(*prj, sem_falha(), "abc", 4)));
  EXPECT_FALSE(ciclo(EditaCelulaRotacaoPorPasse(*prj, sem_falha(), "1480", 51)));
  EXPECT_EQ(um_passe, 3);
}

// A save that fails is reported with its reason, and the cycle goes on: the project is calculated
// and the view still refreshed, as it is in memory.
TEST(GradeTecnicaEdicao, GravacaoQueFalhaEAvisadaEOCicloSegue) {
  auto prj = exemplo(3);
  prj->caminho_projeto = "/nao/existe/exemplo.tov";  // a path with no open file behind it
  prj->conexao_projeto.reset();
  prj->resultados_passe[4][29] = -1;
  RelatoGravacaoTeste relato;
  const ResultadoCiclo r = grava_e_recalcula(*prj, relato);
  EXPECT_FALSE(r.gravado);
  EXPECT_EQ(relato.mensagens,
            std::vector<std::string>{
                "O projeto não pôde ser gravado: o arquivo do projeto não está aberto. A alteração continua na tela; "
                "para não perdê-la, use Arquivo > Duplicar e grave o projeto com outro nome."});
  EXPECT_TRUE(prj->gravacao_falhou);
  EXPECT_TRUE(r.atualiza_vista);
  EXPECT_NE(prj->resultados_passe[4][29], -1);

  // A project with no file has nothing to save and nothing to report.
  auto bom = exemplo(3);
  RelatoGravacaoTeste nada;
  EXPECT_TRUE(grava_e_recalcula(*bom, nada).gravado);
  EXPECT_TRUE(nada.mensagens.empty());
}

// =================================================================================================
// Groove type

TEST(GradeTecnicaTipoCanal, SucessaoPeloTipoDoPasseAnterior) {
  struct Caso {
    const char* anterior;
    size_t itens;
    const char* primeiro;
    bool canteador;
  };
  const Caso casos[] = {
      {"Quadrado", 12, "Oval", false},       {"QUAD", 12, "Oval", false},
      {"Retângulo", 11, "Oval", true},       {"Mesa Lisa HV", 11, "Oval", true},
      {"Retângulo Horizontal", 10, "Oval", false}, {"Mesa Lisa H", 10, "Oval", false},
      {"Redondo", 11, "Oval", false},        {"Caixa H", 11, "Oval", false},
      {"Oval", 5, "Quadrado", false},        {"Diamante Torce na Saída", 5, "Quadrado", false},
      {"Diamante Horizontal", 3, "Diamante Torce na Saída", false},
      {"Passe Canteador", 7, "Caixa HV", false}, {"Oval Sueco", 10, "Quadrado", false},
      {"Oval Caixa HV", 1, "Redondo", false}, {"OVRD", 2, "Quadrado", false},
      {"Quadrado Auto-Centrante", 1, "Dogbone", false}, {"Dogbone", 1, "Slit", false},
      {"Slit", 5, "Oval", false},            {"Oval Horizontal", 9, "Oval", false},
      {"Redondo Torce na Saída", 7, "Oval", false},
      {"", 0, nullptr, false},               {"Qualquer", 0, nullptr, false},
  };
  for (const Caso& c : casos) {
    const auto itens = sucessao_canais(c.anterior, 0);
    ASSERT_EQ(itens.size(), c.itens) << c.anterior;
    if (c.primeiro) {
      EXPECT_EQ(itens.front(), c.primeiro) << c.anterior;
    }
    const bool tem_canteador = preselecao_canal(itens, "Passe Canteador") >= 0;
    EXPECT_EQ(tem_canteador, c.canteador) << c.anterior;
  }
  const auto apos_oval = sucessao_canais("Oval", 0);
  EXPECT_EQ(preselecao_canal(apos_oval, "Quadrado Auto-Centrante"), 2);
  EXPECT_EQ(preselecao_canal(apos_oval, "Caixa HV"), -1);
}

TEST(GradeTecnicaTipoCanal, MudancaDeTipoLimpaAsColunasSoQuandoOLeiauteMuda) {
  struct Caso {
    const char* de;
    const char* para;
    bool mantem;
  };
  const Caso casos[] = {
      {"Caixa HV", "Caixa H", true},
      {"Oval", "Oval Horizontal", true},
      {"Mesa Lisa HV", "Mesa Lisa H", true},
      {"Caixa HV", "Oval Sueco", true},
      {"Diamante Horizontal", "Diamante Torce na Saída", true},
      {"Caixa HV", "Caixa HV", true},
      // Alike names, other columns.
      {"Quadrado", "Quadrado Auto-Centrante", false},
      {"Oval", "Oval Sueco", false},
      {"Oval", "Oval Caixa HV", false},
      {"Caixa HV", "Oval", false},
      {"", "Oval", false},
  };
  for (const Caso& c : casos) {
    auto prj = exemplo(3);
    prj->dados_equip[3][1] = c.de;
    auto& col = prj->dados_passe[3];
    for (int k = 1; k <= 14; ++k) col[k] = std::to_string(k + 10);
    prj->dados_equip[3][11] = "77";
    const auto antes = col;
    escolhe_tipo_canal(*prj, c.para);
    EXPECT_EQ(prj->dados_equip[3][1], c.para);
    EXPECT_EQ(mesmo_leiaute_colunas(c.de, c.para, 0), c.mantem) << c.de << " -> " << c.para;
    if (c.mantem) {
      EXPECT_EQ(col, antes) << c.de << " -> " << c.para;
      EXPECT_EQ(prj->dados_equip[3][11], "77");
    } else {
      for (int k = 1; k <= 14; ++k) EXPECT_EQ(col[k], "") << c.de << " -> " << c.para << " coluna " << k;
      EXPECT_EQ(col[20], antes[20]);
      EXPECT_EQ(prj->dados_equip[3][11], "0");
    }
  }
}

TEST(GradeTecnicaTipoCanal, SlitDaDoisVeiosAosPassesCalculadosSeguintes) {
  auto prj = exemplo(5);
  prj->passes_analisados = 9;
  escolhe_tipo_canal(*prj, "Slit");
  for (int p = 2; p <= 11; ++p) EXPECT_EQ(prj->dados_equip[p][2], p >= 6 && p <= 9 ? "2" : "1") << p;
  auto ultimo = exemplo(9);
  ultimo->passes_analisados = 9;
  escolhe_tipo_canal(*ultimo, "Slit");
  for (int p = 2; p <= 11; ++p) EXPECT_EQ(ultimo->dados_equip[p][2], "1") << p;
}

// =================================================================================================
// Refusals

// A value the grid refuses writes nothing: the project file stays as it was, byte for byte, and
// the status bar says why. A later accepted value empties that refusal.
TEST(GradeTecnicaEdicao, ValorRecusadoDeixaOArquivoIntactoEDizPorque) {
  PastaTemporaria pasta;
  auto prj = exemplo(2);
  grava_exemplo_em_arquivo(*prj, pasta.arquivo("recusas.tov"));
  prj->passe_atual = 2;
  calcula_laminador(*prj);
  const std::string antes = bytes_do_projeto(prj->caminho_projeto);
  const std::string luz = prj->dados_passe[2][1];
  struct Caso {
    const char* rotulo;
    LinhaTecnica linha;
    const char* digitado;
    const char* motivo;
  };
  const Caso casos[] = {
      {"Luz", LinhaTecnica::Luz, "-3", "Valor inválido: informe um número maior que 0 e até 300"},
      {"Luz", LinhaTecnica::Luz, "-0,5", "Valor inválido: informe um número maior que 0 e até 300"},
      {"Luz", LinhaTecnica::Luz, "0", "Valor inválido: informe um número maior que 0 e até 300"},
      {"Luz", LinhaTecnica::Luz, "300,5", "Valor máximo permitido: 300"},
      {"Luz", LinhaTecnica::Luz, "", "Valor máximo permitido: 300"},
      {"Luz", LinhaTecnica::Luz, "1,2,5", "Valor inválido"},
      {"Temperatura", LinhaTecnica::Temperatura, "-1050", "Valor inválido: informe um número de 700 a 1300"},
      {"Rotação do Motor", LinhaTecnica::RotacaoMotor, "-5", "Valor inválido: informe um número maior que 0 e até 10000"},
      {"Diâmetro dos Cilindros", LinhaTecnica::DiametroCilindros, "-600", "Valor inválido: informe um número maior ou igual a 0"},
      // Outside the stand's diameters (580 to 650): said with the range, not put back in silence.
      {"Diâmetro dos Cilindros", LinhaTecnica::DiametroCilindros, "700", "Diâmetro dos Cilindros deve ser um valor entre 580 e 650"},
      {"Diâmetro dos Cilindros", LinhaTecnica::DiametroCilindros, "0", "Diâmetro dos Cilindros deve ser um valor entre 580 e 650"},
      {"Tempo até o passe seguinte", LinhaTecnica::TempoPasseSeguinte, "-2", "Valor inválido: informe um número maior ou igual a 0"},
      {"Distância até o Passe Seguinte", LinhaTecnica::DistanciaPasseSeguinte, "-4,5", "Valor inválido: informe um número de 0 a 1000"},
  };
  CelulaEditada celula;
  celula.tipo_canal = prj->dados_equip[2][2];
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.rotulo) + " " + c.digitado);
    celula.linha = c.linha;
    const ResultadoEdicao r = EditaCelulaDaLinha(*prj, celula, c.digitado);
    EXPECT_TRUE(r.restaura_anterior);
    EXPECT_FALSE(r.ciclo);
    EXPECT_EQ(r.mensagem.value_or("<nenhuma>"), c.motivo);
    EXPECT_EQ(prj->dados_passe[2][1], luz);
    // As the grid runs a commit: the cycle only when the commit asks for it.
    if (r.ciclo) grava_e_recalcula(*prj, sem_falha());
    EXPECT_TRUE(bytes_do_projeto(prj->caminho_projeto) == antes);
  }
  celula.linha = LinhaTecnica::Luz;
  const ResultadoEdicao r = EditaCelulaDaLinha(*prj, celula, "12,5");
  EXPECT_TRUE(r.ciclo);
  EXPECT_EQ(r.mensagem, "");
  EXPECT_EQ(prj->dados_passe[2][1], "12,5");
  grava_e_recalcula(*prj, sem_falha());
  EXPECT_TRUE(bytes_do_projeto(prj->caminho_projeto) != antes);
}
