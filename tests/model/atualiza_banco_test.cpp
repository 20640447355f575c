// Bringing an older project file up to date, table by table, and giving every pass a key.
#include "model/atualiza_banco.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <utility>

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

namespace {

// Where each pass of the example lies: its stand position and its rows (C2 is parked).
struct PasseExemplo {
  int trem, gaiola, posicao;
  bool estacionado;
  int linha;
};
constexpr PasseExemplo kPassesExemplo[] = {
    {1, 1, 1, false, 2}, {1, 1, 2, false, 3}, {1, 1, 3, false, 4}, {1, 2, 1, false, 5}, {1, 2, 2, false, 6},
    {2, 1, 1, false, 7}, {2, 2, 1, true, kLinhaEstacionadaExemplo}, {2, 3, 1, false, 8}, {2, 4, 1, false, 9},
    {2, 5, 1, false, 10}, {2, 6, 1, false, 11},
};

// The key columns of the four per-pass tables.
struct ColunasChave {
  std::array<std::string, kMaxPasses + 1> e20, e20_1, p30, p30_1;
  explicit ColunasChave(const Projeto& p) {
    for (int r = 0; r <= kMaxPasses; ++r) {
      e20[r] = p.dados_equip[r][20], e20_1[r] = p.dados_equip1[r][20];
      p30[r] = p.dados_passe[r][30], p30_1[r] = p.dados_passe1[r][30];
    }
  }
  const std::string& e(const PasseExemplo& x) const { return x.estacionado ? e20_1[x.linha] : e20[x.linha]; }
  const std::string& p(const PasseExemplo& x) const { return x.estacionado ? p30_1[x.linha] : p30[x.linha]; }
};

Celula& e20(Projeto& p, const PasseExemplo& x) { return (x.estacionado ? p.dados_equip1 : p.dados_equip)[x.linha][20]; }
Celula& p30(Projeto& p, const PasseExemplo& x) { return (x.estacionado ? p.dados_passe1 : p.dados_passe)[x.linha][30]; }

}  // namespace

// The stands' key lists lost (as a file whose idpasse has no usable row loads): each pass takes back
// the key its rows carry when it is sound, and only the others are given a new one.
TEST(AtualizaBanco, AdicionaIdPassesDevolveAsChavesQueOsPassesCarregam) {
  struct Caso {
    const char* caso;
    std::function<void(Projeto&)> dano;  // on the rows, after the lists were emptied
    std::set<int> novas;                 // indexes in kPassesExemplo of the passes that get a new key
  };
  const auto ambas = [](int i, std::string chave) {
    return [i, chave](Projeto& p) { e20(p, kPassesExemplo[i]) = chave, p30(p, kPassesExemplo[i]) = chave; };
  };
  const Caso casos[] = {
      {"só as listas vazias", [](Projeto&) {}, {}},
      {"C4 carrega a chave de C3", ambas(8, chave_exemplo(2, 3)), {8}},
      {"D1 passe 2 carrega a chave do passe 1 (trem aberto)", ambas(1, chave_exemplo(1, 1, 1)), {1}},
      {"C3 com a chave só na coluna 20", [](Projeto& p) { p30(p, kPassesExemplo[7]) = "0"; }, {7}},
      {"C5 com a chave só na coluna 30", [](Projeto& p) { e20(p, kPassesExemplo[9]) = "0"; }, {9}},
      {"D2 passe 1 com a chave só na coluna 30 (trem aberto)", [](Projeto& p) { e20(p, kPassesExemplo[3]) = ""; },
       {3}},
      {"C2 estacionada com a coluna 30 diferente", [](Projeto& p) { p30(p, kPassesExemplo[6]) = "4321"; }, {6}},
      {"a chave de C6 também numa linha sem passe", [](Projeto& p) { p.dados_equip[30][20] = chave_exemplo(2, 6); },
       {10}},
      {"C1 com a chave de um dígito", ambas(5, "7"), {5}},
      {"lista de C1 com um dígito, de D1 passe 3 com o zero",
       [](Projeto& p) {
         p.trens_laminador[2].gaiolas.id_passes[1][1] = "7";
         p.trens_laminador[1].gaiolas.id_passes[1][3] = "0";
       },
       {}},
  };
  for (const Caso& c : casos) {
    auto prj = std::make_unique<Projeto>();
    Projeto& p = *prj;
    monta_projeto_exemplo(p);
    for (const PasseExemplo& x : kPassesExemplo) p.trens_laminador[x.trem].gaiolas.id_passes[x.gaiola][x.posicao] = "";
    c.dano(p);
    const auto antes = std::make_unique<ColunasChave>(p);
    std::mt19937 gerador(11);
    adiciona_idpasses(p, gerador);
    const auto depois = std::make_unique<ColunasChave>(p);

    std::set<std::string> vistas;
    std::set<std::pair<bool, int>> mudam;
    for (std::size_t i = 0; i < std::size(kPassesExemplo); ++i) {
      const PasseExemplo& x = kPassesExemplo[i];
      const std::string onde = std::string(c.caso) + ": trem " + std::to_string(x.trem) + " gaiola " +
                               std::to_string(x.gaiola) + " passe " + std::to_string(x.posicao);
      const std::string& chave = p.trens_laminador[x.trem].gaiolas.id_passes[x.gaiola][x.posicao];
      EXPECT_TRUE(vistas.insert(chave).second) << onde << ": chave repetida " << chave;
      EXPECT_EQ(depois->e(x), chave) << onde;
      if (c.novas.count(static_cast<int>(i))) {
        mudam.insert({x.estacionado, x.linha});
        EXPECT_GE(chave.size(), 3u) << onde;
        EXPECT_NE(chave, antes->e(x)) << onde << ": a key that is not sound was kept";
        // Column 30 takes the new key in a continuous train, or where it held the key the row carried.
        if (x.trem == 2 || antes->p(x) == antes->e(x)) EXPECT_EQ(depois->p(x), chave) << onde;
        else EXPECT_EQ(depois->p(x), antes->p(x)) << onde;
      } else {
        EXPECT_EQ(chave, chave_exemplo(x.trem, x.gaiola, x.posicao)) << onde;
        EXPECT_EQ(depois->p(x), chave) << onde;
      }
    }
    // No other row changed.
    for (int r = 1; r <= kMaxPasses; ++r) {
      if (!mudam.count({false, r})) {
        EXPECT_EQ(depois->e20[r], antes->e20[r]) << c.caso << " row " << r;
        EXPECT_EQ(depois->p30[r], antes->p30[r]) << c.caso << " row " << r;
      }
      if (!mudam.count({true, r})) {
        EXPECT_EQ(depois->e20_1[r], antes->e20_1[r]) << c.caso << " parked row " << r;
        EXPECT_EQ(depois->p30_1[r], antes->p30_1[r]) << c.caso << " parked row " << r;
      }
    }
  }
}
