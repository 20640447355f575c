// Bringing an older project file up to date, table by table, and giving every pass a key.
#include "model/atualiza_banco.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>

#include "model/banco_projeto.h"
#include "model/projeto.h"
#include "platform/database.h"
#include "support/arquivo_projeto.h"
#include "support/fixture_projeto.h"

namespace {

// The example project saved in a file of the present format; the file is left closed.
std::string arquivo_exemplo(const PastaTemporaria& pasta) {
  const std::string caminho = pasta.arquivo("exemplo.tov");
  auto prj = std::make_unique<Projeto>();
  grava_exemplo_em_arquivo(*prj, caminho);
  prj->conexao_projeto->close();
  return caminho;
}

}  // namespace

TEST(AtualizaBanco, TabelaDeAcosVaziaFicaVaziaEDadosImpressaoAntigaEAlargada) {
  PastaTemporaria pasta;
  const std::string caminho = arquivo_exemplo(pasta);
  {
    platform::DbConnection db;
    db.open(caminho);
    db.execute("delete from acolaminados");
    db.execute("drop table dados_impressao");
    cria_tabela_dados_desenho_canal(db);
    EXPECT_EQ(db.column_width("dados_impressao", "numero_desenho"), 5);
  }
  auto prj = std::make_unique<Projeto>();
  prj->caminho_projeto = caminho;
  abre_banco_projeto(*prj);
  ASSERT_FALSE(prj->erro_abertura_projeto);
  EXPECT_TRUE(atualiza_tabelas_projeto(*prj));
  EXPECT_EQ(prj->conexao_projeto->column_width("dados_impressao", "numero_desenho"), 10);
  prj->conexao_projeto->append_row("dados_impressao", {{"numero_desenho", "1234567890"}});
  EXPECT_EQ(prj->conexao_projeto->open_rowset("acolaminados").record_count(), 0);
}

TEST(AtualizaBanco, ExisteTableDistingueMaiusculas) {
  PastaTemporaria pasta;
  const std::string caminho = arquivo_exemplo(pasta);
  EXPECT_EQ(existetable(caminho, "Equip"), true);
  EXPECT_EQ(existetable(caminho, "equip"), false);
  EXPECT_EQ(existetable(caminho, "notas"), true);
  EXPECT_EQ(existetable(pasta.arquivo("nenhum.tov"), "notas"), std::nullopt);
}

TEST(AtualizaBanco, AdicionaIdPassesSoOndeFaltaChave) {
  auto prj = std::make_unique<Projeto>();
  monta_projeto_exemplo(*prj);
  Projeto& p = *prj;
  RegistroGaiolas& d = p.trens_laminador[1].gaiolas;  // open train: D1 rows 2..4
  RegistroGaiolas& c = p.trens_laminador[2].gaiolas;  // continuous train: C3 at row 8
  const std::string d1_1 = d.id_passes[1][1];
  d.id_passes[1][2] = "";                // position 2 of D1 empty
  p.dados_equip[4][20] = "5";            // position 3 of D1: a one-digit key in its row
  c.id_passes[3][1] = "7";               // C3: a one-digit key
  p.dados_equip[8][20] = "7";
  p.dados_passe[8][30] = "7";
  const std::string c4 = c.id_passes[4][1];
  const std::string passe3_p30 = p.dados_passe[3][30];

  std::mt19937 gerador(42);
  adiciona_idpasses(p, gerador);

  EXPECT_EQ(d.id_passes[1][1], d1_1);
  EXPECT_GE(d.id_passes[1][2].size(), 3u);
  EXPECT_EQ(p.dados_equip[3][20], d.id_passes[1][2]);
  EXPECT_EQ(p.dados_passe[3][30], passe3_p30);  // open trains: column 30 untouched
  EXPECT_GE(d.id_passes[1][3].size(), 3u);
  EXPECT_EQ(p.dados_equip[4][20], d.id_passes[1][3]);
  EXPECT_GE(c.id_passes[3][1].size(), 3u);
  EXPECT_EQ(p.dados_equip[8][20], c.id_passes[3][1]);
  EXPECT_EQ(p.dados_passe[8][30], c.id_passes[3][1]);
  EXPECT_EQ(c.id_passes[4][1], c4);
  // First passes renumbered from the project's first pass: D1 1, D2 4, C1 6, C2 7, C3 8.
  EXPECT_EQ(c.numero_primeiro_passe[3].to_text(), "8");
  EXPECT_EQ(p.trens_laminador[1].gaiolas.numero_primeiro_passe[2].to_text(), "4");
}

TEST(AtualizaBanco, GaiolaSemPassesNaoGanhaChave) {
  // C4 with no pass count holds no key (its file has no idpasse row for it); its layout row is C5's.
  for (const char* contagem : {"0", "", "nenhum"}) {
    auto prj = std::make_unique<Projeto>();
    monta_projeto_exemplo(*prj);
    Projeto& p = *prj;
    RegistroGaiolas& c = p.trens_laminador[2].gaiolas;
    c.numero_passes[4] = Valor(std::string(contagem));
    c.id_passes[4][1] = "";
    const auto equip = p.dados_equip;
    const auto passe = p.dados_passe;
    std::mt19937 gerador(7);
    adiciona_idpasses(p, gerador);
    EXPECT_EQ(c.id_passes[4][1], "") << contagem;
    for (int r = 1; r <= kMaxPasses; ++r) {
      EXPECT_EQ(p.dados_equip[r][20], equip[r][20]) << contagem << " row " << r;
      EXPECT_EQ(p.dados_passe[r][30], passe[r][30]) << contagem << " row " << r;
    }
  }
}
