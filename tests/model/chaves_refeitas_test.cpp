// The Open command on a file whose table of pass keys has no usable row: it rebuilds the table, and
// every pass keeps the key its rows carry, with the title block of its groove sheet.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>
#include <memory>
#include <string>

#include "model/arquivos_projeto.h"
#include "calc/calculo.h"
#include "model/banco_projeto.h"
#include "model/gravacao_interno.h"
#include "model/chaves_passe.h"
#include "model/dados_impressao.h"
#include "model/projeto.h"
#include "support/arquivo_projeto.h"
#include "support/exemplos_laminadores.h"
#include "support/fixture_projeto.h"

namespace {

// Works on a SQLite handle of its own, outside the project's connection, so the test can put the
// file in states the program's own save would not write. ASSERT_EQ returns from this helper alone:
// after a failed open the calling test goes on.
void sql_cru(const std::string& caminho, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(caminho.c_str(), &db), SQLITE_OK);
  char* erro = nullptr;
  EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &erro), SQLITE_OK) << (erro ? erro : "");
  sqlite3_free(erro);
  sqlite3_close(db);
}

// Takes the first column of the first row, so the query must return a row, as a count(*) does even
// on an empty table.
int conta(const std::string& caminho, const std::string& sql) {
  platform::DbConnection db;
  db.open(caminho);
  platform::DbRowSet rs = db.open_rowset(sql);
  rs.move_first();
  return static_cast<int>(rs.field_at(0).to_int());
}

EtapasAbrir etapas() {
  EtapasAbrir e;
  e.calcula_laminador = [](Projeto& p) { calcula_laminador(p); };
  return e;
}

}  // namespace

// The model that wrote the file stays in memory as the reference. Each case damages idpasse on
// disk, then opens, compares, saves and closes twice.
TEST(ChavesRefeitas, PassesGuardamSuasChavesESuasFolhasQuandoIdPasseNaoServe) {
  struct Caso {
    const char* caso;
    std::function<void(Projeto&)> monta;
    const char* dano;
  };
  // Each damage leaves the keys in the other tables alone. Adding 2 to numerotrem, for example,
  // makes a row of train 1 say train 3.
  const Caso casos[] = {
      {"Redondos, idpasse de um trem que não há", monta_exemplo_redondos, "update idpasse set numerotrem = 3"},
      {"exemplo, idpasse de trens que não há", monta_projeto_exemplo,
       "update idpasse set numerotrem = numerotrem + 2"},
      {"exemplo, idpasse vazia", monta_projeto_exemplo, "delete from idpasse"},
      {"exemplo, chaves zeradas em idpasse", monta_projeto_exemplo, "update idpasse set IDpasse = '0'"},
  };
  for (const Caso& c : casos) {
    PastaTemporaria pasta;
    const std::string caminho = pasta.arquivo("projeto.tov");
    auto modelo = std::make_unique<Projeto>();
    cria_arquivo_projeto_novo(*modelo, caminho);
    c.monta(*modelo);
    grava_projeto(*modelo);
    // Closed first, so that the raw statements below work on a file the model no longer holds
    // open.
    modelo->conexao_projeto->close();
    // A title block for every pass, numbered after its key; then the table of keys spoiled.
    sql_cru(caminho, "insert into dados_impressao (idpasse, empresa, numero_desenho) "
                     "select IDpasse, 'Usina', 'D' || IDpasse from idpasse");
    // Counted before the damage, because one case empties the table. The floor of 8 keeps the
    // later comparisons from passing on a project with hardly a pass.
    const int chaves = conta(caminho, "select count(*) from idpasse");
    ASSERT_GE(chaves, 8) << c.caso;
    sql_cru(caminho, c.dano);

    std::string gravado[2];
    // The first round opens the damaged file and saves it rebuilt; the second opens that result.
    for (int vez = 0; vez < 2; ++vez) {
      auto prj = std::make_unique<Projeto>();
      ASSERT_EQ(abre_arquivo_projeto(*prj, caminho, etapas()).resultado, ResultadoAbertura::Aberto) << c.caso;
      // The bounds come from the reference, so a train or stand lost in the open shows up as a
      // difference instead of shortening the loop.
      for (int t = 1; t <= modelo->total_trens; ++t)
        for (int s = 1; s <= modelo->trens_laminador[t].numero_de_gaiolas; ++s)
          EXPECT_EQ(prj->trens_laminador[t].gaiolas.id_passes[s], modelo->trens_laminador[t].gaiolas.id_passes[s])
              << c.caso << ": trem " << t << " gaiola " << s;
      for (int r = 1; r <= kMaxPasses; ++r) {
        EXPECT_EQ(prj->dados_equip[r][20], modelo->dados_equip[r][20]) << c.caso << " row " << r;
        EXPECT_EQ(prj->dados_passe[r][30], modelo->dados_passe[r][30]) << c.caso << " row " << r;
        EXPECT_EQ(prj->dados_equip1[r][20], modelo->dados_equip1[r][20]) << c.caso << " parked row " << r;
      }
      // Each rolled pass finds its title block under its key.
      for (int passe = 2; chave_definida(prj->dados_equip[passe][20]); ++passe) {
        const DadosDesenho d = le_dados_desenho(*prj, passe);
        EXPECT_EQ(d.numero_desenho, "D" + prj->dados_equip[passe][20].texto()) << c.caso << " pass " << passe;
        EXPECT_EQ(d.empresa, "Usina") << c.caso << " pass " << passe;
      }
      grava_projeto(*prj);
      prj->conexao_projeto->close();
      EXPECT_EQ(conta(caminho, "select count(*) from idpasse"), chaves) << c.caso;
      // A title block whose key is gone from idpasse drops out of the join, and a key held twice
      // counts twice.
      EXPECT_EQ(conta(caminho, "select count(*) from dados_impressao d join idpasse i on i.IDpasse = d.idpasse"),
                chaves)
          << c.caso;
      // Read after the close, so the bytes compared are those the save left on disk.
      gravado[vez] = conteudo_arquivo(caminho);
    }
    // Compared inside EXPECT_TRUE so that a failure does not print two whole files.
    EXPECT_TRUE(gravado[0] == gravado[1]) << c.caso << ": a second open and save changed the file";
  }
}
