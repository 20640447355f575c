// The Open command on files of every generation: an older file is brought up to date, a file the
// loader refuses is left exactly as it was.
#include "model/arquivos_projeto.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileSystemModel>
#include <QMimeDatabase>

#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "janela_principal_teste.h"
#include "app/novo_calibra.h"
#include "calc/calculo.h"
#include "calc/edicao_grade.h"
#include "calc/ferramentas/reducao_media.h"
#include "model/banco_projeto.h"
#include "model/gravacao_interno.h"
#include "model/chaves_passe.h"
#include "model/consultas.h"
#include "model/projeto.h"
#include "support/arquivo_projeto.h"
#include "support/fixture_projeto.h"
#include "support/outro_programa.h"
#include "support/pasta_programa.h"
#include "support/relato_gravacao_teste.h"

namespace {

// Runs statements on a file directly, as an older release's file would have been written.
void sql_cru(const std::string& caminho, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(caminho.c_str(), &db), SQLITE_OK);
  char* erro = nullptr;
  const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &erro);
  EXPECT_EQ(rc, SQLITE_OK) << (erro ? erro : "");
  sqlite3_free(erro);
  sqlite3_close(db);
}

// Writes the file again in UTF-16 (a valid SQLite encoding the program must read): the same tables,
// rows and indexes, copied into a new file, which then takes the old one's place.
void converte_para_utf16(const std::string& caminho) {
  const std::string novo = caminho + ".utf16";
  sqlite3* de = nullptr;
  sqlite3* para = nullptr;
  ASSERT_EQ(sqlite3_open(caminho.c_str(), &de), SQLITE_OK);
  ASSERT_EQ(sqlite3_open(novo.c_str(), &para), SQLITE_OK);
  sqlite3_exec(para, "pragma encoding = 'UTF-16le'; begin", nullptr, nullptr, nullptr);
  std::vector<std::pair<std::string, std::string>> esquema;  // (table or "" for an index, statement)
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(de, "select type, name, sql from sqlite_master where sql is not null "
                     "and name not like 'sqlite_%' order by type = 'index', rowid", -1, &st, nullptr);
  while (sqlite3_step(st) == SQLITE_ROW) {
    const std::string tipo = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    esquema.emplace_back(tipo == "table" ? reinterpret_cast<const char*>(sqlite3_column_text(st, 1)) : "",
                         reinterpret_cast<const char*>(sqlite3_column_text(st, 2)));
  }
  sqlite3_finalize(st);
  for (const auto& [tabela, sql] : esquema) {
    ASSERT_EQ(sqlite3_exec(para, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    if (tabela.empty()) continue;
    sqlite3_stmt* le = nullptr;
    sqlite3_prepare_v2(de, ("select * from \"" + tabela + "\" order by rowid").c_str(), -1, &le, nullptr);
    const int n = sqlite3_column_count(le);
    std::string insere = "insert into \"" + tabela + "\" values (";
    for (int i = 0; i < n; ++i) insere += i ? ",?" : "?";
    sqlite3_stmt* escreve = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(para, (insere + ")").c_str(), -1, &escreve, nullptr), SQLITE_OK);
    while (sqlite3_step(le) == SQLITE_ROW) {
      for (int i = 0; i < n; ++i) sqlite3_bind_value(escreve, i + 1, sqlite3_column_value(le, i));
      EXPECT_EQ(sqlite3_step(escreve), SQLITE_DONE);
      sqlite3_reset(escreve);
    }
    sqlite3_finalize(escreve);
    sqlite3_finalize(le);
  }
  sqlite3_exec(para, "commit", nullptr, nullptr, nullptr);
  sqlite3_close(para);
  sqlite3_close(de);
  std::filesystem::rename(novo, caminho);
}

int linhas(const std::string& caminho, const std::string& tabela) {
  platform::DbConnection db;
  db.open(caminho);
  return db.open_rowset(tabela).record_count();
}

// The example project saved in a file of the present format.
std::string arquivo_exemplo(const PastaTemporaria& pasta, const char* nome = "exemplo.tov") {
  const std::string caminho = pasta.arquivo(nome);
  grava_exemplo(caminho);
  return caminho;
}

// The same file as an earlier release wrote it: without the five later tables and six later columns.
std::string arquivo_antigo(const PastaTemporaria& pasta) {
  const std::string caminho = arquivo_exemplo(pasta, "antigo.tov");
  sql_cru(caminho,
          "drop table idpasse; drop table blocos; drop table acolaminados; drop table notas; "
          "drop table dados_impressao; alter table motores drop column fatorregulagem; "
          "alter table geral drop column numeroblocos; alter table gaiolas drop column caixadagua; "
          "alter table gaiolas drop column distanciaateagua; alter table gaiolas drop column comprimentocaixa; "
          "alter table gaiolas drop column perdacaixa;");
  return caminho;
}

EtapasAbrir etapas() {
  EtapasAbrir e;
  e.calcula_laminador = [](Projeto& p) { calcula_laminador(p); };
  return e;
}

// Every stand with passes holds a key for each of them, each key once; a rolling stand's keys are on
// its own pass rows, the next rolled rows in layout order. A stand without passes takes no row.
void espera_gaiolas_nos_seus_passes(const Projeto& prj, const std::string& caso) {
  std::set<std::string> chaves;
  int rolada = 2;
  for (int t = 1; t <= prj.total_trens; ++t) {
    const RegistroGaiolas& g = prj.trens_laminador[t].gaiolas;
    for (int s = 1; s <= prj.trens_laminador[t].numero_de_gaiolas; ++s) {
      const int passes = static_cast<int>(numero_passes_da_gaiola(prj, t, s));
      const bool lamina = g.laminagaiola[s].to_text() != "Não";
      for (int k = 1; k <= passes; ++k) {
        const std::string& chave = g.id_passes[s][k];
        const std::string onde = caso + ": trem " + std::to_string(t) + " gaiola " + std::to_string(s) +
                                 " passe " + std::to_string(k);
        EXPECT_TRUE(chave_definida(chave)) << onde;
        EXPECT_TRUE(chaves.insert(chave).second) << onde << ": chave repetida " << chave;
        if (lamina) EXPECT_EQ(prj.dados_equip[rolada++][20], chave) << onde;
      }
    }
  }
}

// What the program's file dialogs do to the files of a folder they show: Qt's file-system model
// lists it and its icon provider guesses each file's type, opening and closing the file; an open
// dialog, shown on the folder, does the same.
void percorre_pasta_como_os_dialogos(const std::string& pasta) {
  QMimeDatabase tipos;
  QFileIconProvider icones;
  for (const QFileInfo& f : QDir(QString::fromStdString(pasta)).entryInfoList(QDir::Files | QDir::Hidden)) {
    tipos.mimeTypeForFile(f);
    icones.type(f);
  }
  QFileSystemModel modelo;
  modelo.setIconProvider(&icones);
  const QModelIndex raiz = modelo.setRootPath(QString::fromStdString(pasta));
  QFileDialog dialogo(nullptr, QStringLiteral("Abrir"), QString::fromStdString(pasta), QStringLiteral("Arquivos TOV (*.tov)"));
  dialogo.setOption(QFileDialog::DontUseNativeDialog);
  dialogo.show();
  QElapsedTimer relogio;
  relogio.start();
  while (relogio.elapsed() < 1500) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    for (int i = 0; i < modelo.rowCount(raiz); ++i) modelo.data(modelo.index(i, 2, raiz));  // the type column
  }
  dialogo.reject();
}

// The first value of a query run on a file with SQLite directly ("" for no row).
std::string valor_cru(const std::string& caminho, const char* sql) {
  sqlite3* db = nullptr;
  std::string r;
  if (sqlite3_open_v2(caminho.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW &&
        sqlite3_column_text(st, 0))
      r = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    sqlite3_finalize(st);
  }
  sqlite3_close(db);
  return r;
}

// Every row of every table of a file, in order, read through a connection of the program's own
// (which leaves a file in write-ahead-log mode as it found it).
std::vector<std::string> linhas_do_arquivo(const std::string& caminho) {
  std::vector<std::string> r;
  const std::vector<std::string> tabelas = tabelas_do_arquivo(caminho);
  platform::DbConnection db;
  db.open(caminho);
  for (const std::string& tabela : tabelas) {
    platform::DbRowSet rs = db.open_rowset(tabela);
    for (rs.move_first(); !rs.eof(); rs.move_next()) {
      std::string linha = tabela + ":";
      for (int c = 0; c < static_cast<int>(rs.columns().size()); ++c) linha += "|" + rs.field_at(c).to_text();
      r.push_back(linha);
    }
  }
  return r;
}

}  // namespace

TEST(AtualizaBanco, ArquivoAntigoGanhaTabelasEColunasESegundaAberturaNaoMudaMais) {
  PastaTemporaria pasta;
  const std::string caminho = arquivo_antigo(pasta);
  ASSERT_EQ(tabelas_do_arquivo(caminho).size(), 10u);

  auto prj = std::make_unique<Projeto>();
  const Abertura a = abre_arquivo_projeto(*prj, caminho, etapas());
  EXPECT_EQ(a.resultado, ResultadoAbertura::Aberto);
  prj->conexao_projeto->close();

  EXPECT_EQ(tabelas_do_arquivo(caminho).size(), 15u);
  EXPECT_EQ(linhas(caminho, "acolaminados"), 16);
  platform::DbConnection db;
  db.open(caminho);
  EXPECT_EQ(db.column_width("dados_impressao", "numero_desenho"), 10);
  EXPECT_EQ(db.column_width("motores", "fatorregulagem"), 5);
  EXPECT_EQ(db.column_width("geral", "numeroblocos"), 5);  // added as text, as older files get it
  EXPECT_EQ(db.column_width("gaiolas", "caixadagua"), 5);
  EXPECT_EQ(db.column_width("gaiolas", "distanciaateagua"), 10);
  EXPECT_EQ(db.column_width("gaiolas", "comprimentocaixa"), 5);
  EXPECT_EQ(db.column_width("gaiolas", "perdacaixa"), 10);
  db.close();
  // The empty pass-key table was filled: the stands' keys are stored.
  EXPECT_EQ(linhas(caminho, "idpasse"), kPassesRoladosExemplo + 1);

  const std::string esquema = esquema_do_arquivo(caminho);
  auto outro = std::make_unique<Projeto>();
  EXPECT_EQ(abre_arquivo_projeto(*outro, caminho, etapas()).resultado, ResultadoAbertura::Aberto);
  outro->conexao_projeto->close();
  EXPECT_EQ(esquema_do_arquivo(caminho), esquema);
  EXPECT_EQ(linhas(caminho, "acolaminados"), 16);
}

TEST(AtualizaBanco, TabelaGuardadaComOutraCaixaNaoImpedeAAbertura) {
  PastaTemporaria pasta;
  const std::string caminho = arquivo_exemplo(pasta);
  sql_cru(caminho, "alter table notas rename to notas_velha; alter table notas_velha rename to Notas");
  auto prj = std::make_unique<Projeto>();
  EXPECT_EQ(abre_arquivo_projeto(*prj, caminho, etapas()).resultado, ResultadoAbertura::Aberto);
}

TEST(AbreArquivoProjeto, ArquivoAbertoEGravadoDuasVezesFicaIgualOuERecusadoSemMudar) {
  struct Caso {
    const char* caso;
    const char* sql;
    bool recusado;
    std::function<void(const Projeto&, const Projeto& exemplo)> confere;
  };
  const Caso casos[] = {
      {"gaiolas guardadas 2, 1",
       "insert into gaiolas select * from gaiolas where nome_da_gaiola = 'D1'; "
       "delete from gaiolas where rowid = (select min(rowid) from gaiolas where nome_da_gaiola = 'D1');",
       false,
       [](const Projeto& prj, const Projeto& exemplo) {
         for (int t = 1; t <= 2; ++t)
           for (int s = 1; s <= exemplo.trens_laminador[t].numero_de_gaiolas; ++s) {
             const RegistroGaiolas& g = prj.trens_laminador[t].gaiolas;
             const RegistroGaiolas& e = exemplo.trens_laminador[t].gaiolas;
             EXPECT_EQ(g.nome_da_gaiola[s], e.nome_da_gaiola[s]);
             EXPECT_EQ(g.diametro_max_cilindros[s].to_text(), e.diametro_max_cilindros[s].to_text());
             EXPECT_EQ(g.diametro_min_cilindros[s].to_text(), e.diametro_min_cilindros[s].to_text());
             EXPECT_EQ(g.largura_mesa_cilindros[s].to_text(), e.largura_mesa_cilindros[s].to_text());
             EXPECT_EQ(g.motor_de_acionamento[s].to_text(), e.motor_de_acionamento[s].to_text());
             EXPECT_EQ(g.numero_passes[s].to_text(), e.numero_passes[s].to_text());
             EXPECT_EQ(g.id_passes[s], e.id_passes[s]);
           }
       }},
      {"Equip sem a primeira linha", "delete from Equip where rowid = (select min(rowid) from Equip);", true, {}},
      {"Equip sem uma linha do meio", "delete from Equip where rowid = (select min(rowid) + 6 from Equip);", true,
       {}},
      {"Equip com a linha 9 no fim, ainda 50 linhas", "update Equip set rowid = 51 where rowid = 9;", true, {}},
      {"toda gaiola com 0 passes", "update gaiolas set numero_passes = '0';", false,
       [](const Projeto& prj, const Projeto& exemplo) {
         // No key is drawn, none written over a pass row.
         for (int r = 1; r <= kMaxPasses; ++r) EXPECT_EQ(prj.dados_equip[r][20], exemplo.dados_equip[r][20]) << r;
       }},
      {"última gaiola sem contagem, chaves por dar",
       "update gaiolas set numero_passes = '' where nome_da_gaiola = 'C6'; delete from idpasse;", false,
       [](const Projeto& prj, const Projeto& exemplo) {
         EXPECT_FALSE(chave_definida(prj.trens_laminador[2].gaiolas.id_passes[6][1]));
         EXPECT_EQ(prj.dados_equip[11][20], exemplo.dados_equip[11][20]);  // the row after the last pass
       }},
  };
  Projeto exemplo;
  monta_projeto_exemplo(exemplo);
  for (const Caso& c : casos) {
    PastaTemporaria pasta;
    const std::string caminho = arquivo_exemplo(pasta);
    sql_cru(caminho, c.sql);
    const std::string antes = conteudo_arquivo(caminho);
    if (c.recusado) {
      auto prj = std::make_unique<Projeto>();
      EXPECT_EQ(abre_arquivo_projeto(*prj, caminho, etapas()).resultado, ResultadoAbertura::Recusado) << c.caso;
      prj.reset();
      EXPECT_TRUE(conteudo_arquivo(caminho) == antes) << c.caso << ": the refused file was changed";
      EXPECT_EQ(std::distance(std::filesystem::directory_iterator(pasta.caminho()), {}), 1) << c.caso;
      continue;
    }
    std::string gravado[2];
    for (int vez = 0; vez < 2; ++vez) {
      auto prj = std::make_unique<Projeto>();
      ASSERT_EQ(abre_arquivo_projeto(*prj, caminho, etapas()).resultado, ResultadoAbertura::Aberto) << c.caso;
      grava_projeto(*prj);
      espera_gaiolas_nos_seus_passes(*prj, c.caso);
      c.confere(*prj, exemplo);
      prj->conexao_projeto->close();
      gravado[vez] = conteudo_arquivo(caminho);
    }
    EXPECT_TRUE(gravado[0] == gravado[1]) << c.caso << ": a second open and save changed the file";
  }
}

TEST(AbreArquivoProjeto, ArquivoRecusadoFicaIgualESemArquivoAoLado) {
  struct Caso {
    const char* caso;
    bool antigo;  // an earlier release's file, which the open upgrades before loading
    const char* sql;
    bool utf16 = false;  // the file written again in UTF-16
  };
  const Caso casos[] = {
      {"antigo, passes demais", true, "update geral set numero_de_passes = 51"},
      {"antigo, trem acima da contagem", true, "update geral set numero_de_trens = 1"},
      {"numero_desenho estreito, passes da gaiola 1e10", false,
       "drop table dados_impressao; create table dados_impressao(idpasse varchar(10), numero_desenho varchar(5)); "
       "update gaiolas set numero_passes = '1e10' where nome_da_gaiola = 'C4'"},
      {"UTF-16, trens demais", false, "update geral set numero_de_trens = 32767", true},
      {"UTF-16 antigo, passes demais", true, "update geral set numero_de_passes = 51", true},
  };
  for (const Caso& c : casos) {
    PastaTemporaria pasta;
    const std::string caminho = c.antigo ? arquivo_antigo(pasta) : arquivo_exemplo(pasta);
    sql_cru(caminho, c.sql);
    if (c.utf16) converte_para_utf16(caminho);
    const std::string antes = conteudo_arquivo(caminho);

    auto prj = std::make_unique<Projeto>();
    EXPECT_EQ(abre_arquivo_projeto(*prj, caminho, etapas()).resultado, ResultadoAbertura::Recusado) << c.caso;
    prj.reset();
    const std::string depois = conteudo_arquivo(caminho);
    EXPECT_TRUE(depois == antes) << c.caso << ": the refused file was changed";
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(pasta.caminho()), {}), 1) << c.caso;
  }
}

TEST(AbreArquivoProjeto, TrensForaDeOrdemAbremComSuasGaiolasEChaves) {
  PastaTemporaria pasta;
  const std::string caminho = arquivo_exemplo(pasta);
  sql_cru(caminho,
          "insert into trens select * from trens where numero_do_trem = 1; "
          "delete from trens where rowid = (select min(rowid) from trens where numero_do_trem = 1);");

  Projeto esperado;
  monta_projeto_exemplo(esperado);
  std::string depois_da_primeira;
  for (int vez = 1; vez <= 2; ++vez) {
    auto prj = std::make_unique<Projeto>();
    ASSERT_EQ(abre_arquivo_projeto(*prj, caminho, etapas()).resultado, ResultadoAbertura::Aberto) << vez;
    for (int t = 1; t <= 2; ++t) {
      const RegistroTrem& obtido = prj->trens_laminador[t];
      const RegistroTrem& trem = esperado.trens_laminador[t];
      EXPECT_EQ(obtido.nome_do_trem, trem.nome_do_trem) << vez;
      ASSERT_EQ(obtido.numero_de_gaiolas, trem.numero_de_gaiolas) << vez;
      for (int s = 1; s <= trem.numero_de_gaiolas; ++s) {
        EXPECT_EQ(obtido.gaiolas.nome_da_gaiola[s], trem.gaiolas.nome_da_gaiola[s]) << vez;
        EXPECT_EQ(obtido.gaiolas.numero_passes[s].to_text(), trem.gaiolas.numero_passes[s].to_text()) << vez;
        EXPECT_EQ(obtido.gaiolas.id_passes[s], trem.gaiolas.id_passes[s]) << vez;  // no key drawn anew
      }
    }
    prj->conexao_projeto->close();
    if (vez == 1) depois_da_primeira = conteudo_arquivo(caminho);
    else EXPECT_EQ(conteudo_arquivo(caminho), depois_da_primeira);
  }
  EXPECT_EQ(linhas(caminho, "idpasse"), kPassesRoladosExemplo + 1);
}

// While a project is open, the program's file dialogs list its folder (guessing each file's type
// opens and closes the file, which drops the process's record locks on it), and then another program
// reads the file and ends. An edit saved afterwards survives the program ending without closing the
// file (a crash), and nothing is left beside the file.
TEST(AbreArquivoProjeto, DialogosEOutroProgramaNaoTiramAsEdicoesDoProjetoAberto) {
  PastaTemporaria pasta;
  const std::string caminho = arquivo_exemplo(pasta);
  escreve_arquivo(pasta.arquivo("outro.txt"), "um arquivo qualquer na mesma pasta");
  Projeto* prj = nullptr;  // the program's, in its own process, which ends without freeing it
  ProgramaEmOutroProcesso programa(
      [&] {
        prj = new Projeto();
        if (abre_arquivo_projeto(*prj, caminho, etapas()).resultado != ResultadoAbertura::Aberto) return false;
        percorre_pasta_como_os_dialogos(pasta.caminho());
        return true;
      },
      [&] {
        prj->nome_laminador = "Editado depois da leitura";
        grava_projeto(*prj);
        return true;
      });
  ASSERT_TRUE(programa.pronto());
  EXPECT_EQ(status_de_saida(outro_programa_le(caminho)), 0);
  EXPECT_TRUE(programa.continua());
  EXPECT_EQ(programa.termina(), 0);
  for (const char* lado : {"-wal", "-shm", "-journal"}) EXPECT_FALSE(std::filesystem::exists(caminho + lado)) << lado;
  EXPECT_EQ(valor_cru(caminho, "PRAGMA integrity_check"), "ok");

  auto aberto = std::make_unique<Projeto>();
  ASSERT_EQ(abre_arquivo_projeto(*aberto, caminho, etapas()).resultado, ResultadoAbertura::Aberto);
  EXPECT_EQ(aberto->nome_laminador, "Editado depois da leitura");
}

// A copy of the project file alone, taken right after a save returns while the program still holds
// the file, is the project as saved.
TEST(AbreArquivoProjeto, CopiaDoArquivoSozinhoLogoAposGravarTemAGravacao) {
  PastaTemporaria pasta;
  const std::string caminho = arquivo_exemplo(pasta);
  auto prj = std::make_unique<Projeto>();
  ASSERT_EQ(abre_arquivo_projeto(*prj, caminho, etapas()).resultado, ResultadoAbertura::Aberto);
  prj->nome_laminador = "Gravado antes da cópia";
  grava_projeto(*prj);
  const std::string copia = pasta.arquivo("copia.tov");
  std::filesystem::copy_file(caminho, copia);

  auto lido = std::make_unique<Projeto>();
  ASSERT_EQ(abre_arquivo_projeto(*lido, copia, etapas()).resultado, ResultadoAbertura::Aberto);
  EXPECT_EQ(lido->nome_laminador, "Gravado antes da cópia");
}

// Two programs on one project: the second is told that the first has it open and opens nothing; the
// first goes on saving, and its edit is in the file.
TEST(AbreArquivoProjeto, SegundoProgramaNoMesmoProjetoERecusadoComAMensagem) {
  PastaTemporaria pasta;
  const std::string caminho = arquivo_exemplo(pasta);
  Projeto* prj = nullptr;
  ProgramaEmOutroProcesso primeiro(
      [&] {
        prj = new Projeto();
        return abre_arquivo_projeto(*prj, caminho, etapas()).resultado == ResultadoAbertura::Aberto;
      },
      [&] {
        prj->nome_laminador = "Gravado pelo primeiro";
        grava_projeto(*prj);
        return true;
      });
  ASSERT_TRUE(primeiro.pronto());
  const std::string antes = conteudo_arquivo(caminho);
  {
    auto segundo = std::make_unique<Projeto>();
    const Abertura a = abre_arquivo_projeto(*segundo, caminho, etapas());
    EXPECT_EQ(a.resultado, ResultadoAbertura::Recusado);
    EXPECT_EQ(a.recusa.titulo, "O projeto não pôde ser aberto");
    EXPECT_EQ(a.recusa.motivo, "O projeto \"exemplo.tov\" já está aberto em outro programa TOV.");
    EXPECT_FALSE(segundo->conexao_projeto && segundo->conexao_projeto->is_open());
  }
  EXPECT_EQ(conteudo_arquivo(caminho), antes);
  EXPECT_TRUE(primeiro.continua());
  EXPECT_EQ(primeiro.termina(), 0);

  auto depois = std::make_unique<Projeto>();
  ASSERT_EQ(abre_arquivo_projeto(*depois, caminho, etapas()).resultado, ResultadoAbertura::Aberto);
  EXPECT_EQ(depois->nome_laminador, "Gravado pelo primeiro");
}

// A save into a project file renamed or deleted while open is said, with the reason, and the project
// in memory keeps the edit; a duplicate made then holds it.
TEST(AbreArquivoProjeto, GravacaoNumArquivoMovidoOuApagadoEDita) {
  struct Caso {
    const char* nome;
    void (*muda)(const std::string& caminho, const std::string& outro);
  };
  const Caso casos[] = {
      {"renomeado", [](const std::string& c, const std::string& o) { std::filesystem::rename(c, o); }},
      {"apagado", [](const std::string& c, const std::string&) { std::filesystem::remove(c); }},
  };
  for (const Caso& k : casos) {
    PastaTemporaria pasta;
    const std::string caminho = arquivo_exemplo(pasta);
    auto prj = std::make_unique<Projeto>();
    ASSERT_EQ(abre_arquivo_projeto(*prj, caminho, etapas()).resultado, ResultadoAbertura::Aberto) << k.nome;
    k.muda(caminho, pasta.arquivo("renomeado.tov"));
    prj->nome_laminador = "Editado depois de mudar o arquivo";
    RelatoGravacaoTeste relato;
    ASSERT_FALSE(grava_e_recalcula(*prj, relato).gravado) << k.nome;
    ASSERT_EQ(relato.mensagens.size(), 1u) << k.nome;
    EXPECT_NE(relato.mensagens[0].find("O projeto não pôde ser gravado: o arquivo \"exemplo.tov\" foi movido, "
                                    "renomeado ou apagado depois de aberto."),
              std::string::npos)
        << k.nome << ": " << relato.mensagens[0];
    EXPECT_NE(relato.mensagens[0].find("Arquivo > Duplicar"), std::string::npos) << k.nome;
    EXPECT_TRUE(prj->gravacao_falhou) << k.nome;
    EXPECT_EQ(prj->nome_laminador, "Editado depois de mudar o arquivo") << k.nome;
    if (std::filesystem::exists(pasta.arquivo("renomeado.tov"))) {
      auto renomeado = std::make_unique<Projeto>();
      prj->conexao_projeto->close();
      ASSERT_EQ(abre_arquivo_projeto(*renomeado, pasta.arquivo("renomeado.tov"), etapas()).resultado,
                ResultadoAbertura::Aberto);
      EXPECT_NE(renomeado->nome_laminador, "Editado depois de mudar o arquivo") << "written unseen";
      renomeado->conexao_projeto->close();
      continue;
    }
    // Duplicar keeps the work: the copy holds what is on screen.
    const std::string copia = pasta.arquivo("salvo.tov");
    duplica_arquivo_projeto(*prj, copia);
    auto salvo = std::make_unique<Projeto>();
    ASSERT_EQ(abre_arquivo_projeto(*salvo, copia, etapas()).resultado, ResultadoAbertura::Aberto);
    EXPECT_EQ(salvo->nome_laminador, "Editado depois de mudar o arquivo");
  }
}

// A project file that cannot be written is refused saying so, not as a file of another format (tried
// as an ordinary user: the superuser writes anything).
TEST(AbreArquivoProjeto, ArquivoSomenteLeituraERecusadoDizendoQueNaoPodeSerGravado) {
  PastaTemporaria pasta;
  const std::string caminho = arquivo_exemplo(pasta);
  std::filesystem::permissions(pasta.caminho(), std::filesystem::perms::all);
  std::filesystem::permissions(caminho, std::filesystem::perms::owner_read | std::filesystem::perms::group_read |
                                            std::filesystem::perms::others_read);
  const std::string antes = conteudo_arquivo(caminho);
  ProgramaEmOutroProcesso usuario(
      [&] {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) return false;
        auto prj = std::make_unique<Projeto>();
        const Abertura a = abre_arquivo_projeto(*prj, caminho, etapas());
        return a.resultado == ResultadoAbertura::Recusado && a.recusa.titulo == "O projeto não pôde ser aberto" &&
               a.recusa.motivo.rfind("O projeto \"exemplo.tov\" não pode ser gravado: o arquivo ou a sua pasta é "
                                        "somente para leitura.", 0) == 0;
      },
      [] { return true; });
  EXPECT_TRUE(usuario.pronto());
  EXPECT_TRUE(usuario.continua());
  EXPECT_EQ(usuario.termina(), 0);
  EXPECT_EQ(conteudo_arquivo(caminho), antes);
}

// A file without data left in write-ahead-log mode (by the sqlite3 shell, say) opens at once, as
// the same file in rollback mode does, and the user is told only that it has no data.
TEST(AbreArquivoProjeto, ArquivoSemDadosEmModoWalDizSoQueNaoTemDadosLogo) {
  PastaPrograma programa;
  PastaTemporaria pasta;
  const std::string caminho = arquivo_exemplo(pasta);
  sql_cru(caminho, "delete from geral; pragma journal_mode = wal");
  ASSERT_EQ(valor_cru(caminho, "pragma journal_mode"), "wal");
  const std::vector<std::string> antes = linhas_do_arquivo(caminho);

  auto usuario = std::make_shared<InteracaoTeste>();
  auto janela = std::make_unique<novo_calibra>(usuario);
  usuario->arquivos.push_back(QString::fromStdString(caminho));
  QElapsedTimer relogio;
  relogio.start();
  janela->mnu_abrir_Click();
  EXPECT_LT(relogio.elapsed(), 1000);
  ASSERT_EQ(usuario->mensagens.size(), 1u);
  EXPECT_EQ(usuario->mensagens[0].texto, "Arquivo não possui dados");
  EXPECT_EQ(janela->projeto().caminho_projeto, caminho);
  janela->projeto().conexao_projeto->close();
  usuario->respostas.assign(5, true);
  janela.reset();
  EXPECT_EQ(linhas_do_arquivo(caminho), antes);
}

// A damaged file is refused saying, after the heading "Formato de arquivo inválido", what is wrong
// with it in Portuguese; where the engine's own text says more, it follows for support.
TEST(AbreArquivoProjeto, ArquivoDanificadoERecusadoDizendoEmPortuguesOQueTemDeErrado) {
  struct Caso {
    const char* caso;
    const char* sql;      // run on the example's file ("": the file cut in half; none: no database at all)
    const char* motivo;   // what follows the heading, from its start ("" for the heading alone)
    const char* suporte;  // the engine's text that follows it, or nothing
  };
  const Caso casos[] = {
      {"coluna a menos em geral", "alter table geral drop column aco_laminado",
       "Não foi possível carregar o projeto: falta a coluna aco_laminado na tabela geral", nullptr},
      {"coluna a menos em gaiolas", "alter table gaiolas drop column numero_primeiro_passe",
       "Não foi possível carregar o projeto: falta a coluna numero_primeiro_passe na tabela gaiolas", nullptr},
      {"coluna a menos em idpasse", "alter table idpasse drop column IDpasse",
       "Não foi possível carregar o projeto: falta a coluna IDpasse na tabela idpasse", nullptr},
      {"despontes fracionários",
       "pragma ignore_check_constraints = 1; update geral set numero_despontes = '1.5'",
       "Não foi possível carregar o projeto: o valor \"1.5\" da coluna numero_despontes da tabela geral não é um "
       "número inteiro",
       nullptr},
      {"linhas de notas fora das regras da tabela",
       "pragma ignore_check_constraints = 1; insert into notas(numrev) values ('12345678901')",
       "A tabela notas do arquivo está danificada", nullptr},
      {"gatilho", "create trigger t after insert on notas begin delete from notas; end",
       "O arquivo contém gatilhos, visões, tabelas virtuais ou ordenações de texto, que um projeto TOV não tem",
       nullptr},
      {"definição de gerai estragada",
       "pragma writable_schema = on; update sqlite_schema set sql = 'create table gerai(' where name = 'gerai'",
       "A definição da tabela gerai do arquivo está danificada (mensagem do banco de dados: ",
       "malformed database schema (gerai)"},
      {"cortado pela metade", "", "O arquivo está danificado (mensagem do banco de dados: ", "malformed"},
      // The loader's own refusals are said as they stand.
      {"trens demais", "update geral set numero_de_trens = 51",
       "Não foi possível carregar o projeto: contagem fora de 0 a 50 em numero_de_trens: 51", nullptr},
      {"não é um banco de dados", nullptr, "", nullptr},
  };
  PastaPrograma programa;
  for (const Caso& c : casos) {
    PastaTemporaria pasta;
    const std::string caminho = pasta.arquivo("ruim.tov");
    if (c.sql) {
      grava_exemplo(caminho);
      if (*c.sql) sql_cru(caminho, c.sql);
      else std::filesystem::resize_file(caminho, std::filesystem::file_size(caminho) / 2);
    } else {
      escreve_arquivo(caminho, "isto não é um projeto\n");
    }
    auto usuario = std::make_shared<InteracaoTeste>();
    auto janela = std::make_unique<novo_calibra>(usuario);
    usuario->arquivos.push_back(QString::fromStdString(caminho));
    janela->mnu_abrir_Click();
    ASSERT_EQ(usuario->mensagens.size(), 1u) << c.caso;
    const std::string texto = usuario->mensagens[0].texto.toStdString();
    const std::string titulo = "Formato de arquivo inválido";
    if (!*c.motivo) {
      EXPECT_EQ(texto, titulo) << c.caso;
    } else if (!c.suporte) {
      EXPECT_EQ(texto, titulo + "\n" + c.motivo) << c.caso;
    } else {
      EXPECT_EQ(texto.rfind(titulo + "\n" + c.motivo, 0), 0u) << c.caso << ": " << texto;
      EXPECT_NE(texto.find(c.suporte), std::string::npos) << c.caso << ": " << texto;
    }
    usuario->respostas.assign(5, true);
    janela.reset();
  }
}

// The range of passes a designer chose for the mean reduction belongs to the project it was chosen
// on: the next project opened starts without it, and a refused open keeps it.
TEST(AbreArquivoProjeto, OutroProjetoNaoHerdaAFaixaDeReducaoMedia) {
  PastaPrograma programa;
  PastaTemporaria pasta;
  const std::string a = arquivo_exemplo(pasta, "a.tov");
  const std::string b = arquivo_exemplo(pasta, "b.tov");
  const std::string ruim = pasta.arquivo("ruim.tov");
  escreve_arquivo(ruim, "isto não é um projeto\n");
  auto usuario = std::make_shared<InteracaoTeste>();
  auto janela = std::make_unique<novo_calibra>(usuario);
  usuario->arquivos.push_back(QString::fromStdString(a));
  janela->mnu_abrir_Click();
  ASSERT_EQ(janela->projeto().caminho_projeto, a);
  const ReducaoEntrePasses r = calcula_reducao_entre_passes(janela->projeto(), "2", "4");
  ASSERT_EQ(r.recusa, ReducaoEntrePasses::Recusa::Nenhuma) << r.motivo;
  grava_linha_usuario(janela->projeto(), janela->estado().reducoes_medias, &r);
  ASSERT_TRUE(tem_linha_usuario(janela->estado().reducoes_medias));
  usuario->respostas.assign(5, true);
  usuario->arquivos.push_back(QString::fromStdString(ruim));
  janela->mnu_abrir_Click();
  ASSERT_EQ(janela->projeto().caminho_projeto, a);
  EXPECT_TRUE(tem_linha_usuario(janela->estado().reducoes_medias));
  usuario->arquivos.push_back(QString::fromStdString(b));
  janela->mnu_abrir_Click();
  ASSERT_EQ(janela->projeto().caminho_projeto, b);
  EXPECT_FALSE(tem_linha_usuario(janela->estado().reducoes_medias));
  usuario->respostas.assign(5, true);
  janela.reset();
}
