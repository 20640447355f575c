// The project file's last doors: a file in WAL mode refused without a byte changed beside it, a file
// whose rows break their tables' rules refused, and a save held off by another program's reading
// said as such, with the edit written by the next save.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "model/banco_projeto.h"
#include "model/gravacao_interno.h"
#include "model/projeto.h"
#include "platform/database.h"
#include "support/arquivo_projeto.h"
#include "support/outro_programa.h"
#include "support/pasta_programa.h"

namespace fs = std::filesystem;

namespace {

// Runs SQL on a file with SQLite directly, outside the program (as another program would).
// `deixa_log`: the connection ends without folding its log into the file.
void sql_direto(const std::string& caminho, const std::string& sql, bool deixa_log = false) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(caminho.c_str(), &db), SQLITE_OK);
  char* erro = nullptr;
  const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &erro);
  const std::string msg = erro ? erro : "";
  sqlite3_free(erro);
  if (deixa_log) sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  sqlite3_close(db);
  ASSERT_EQ(rc, SQLITE_OK) << msg;
}

// The first value of a query, read with SQLite directly. (The engine reads a table's CHECK rules only
// on a connection that may write: the integrity check is run on one.)
std::string valor_direto(const std::string& caminho, const std::string& sql) {
  sqlite3* db = nullptr;
  std::string r;
  const int modo = sql.find("integrity_check") != std::string::npos ? SQLITE_OPEN_READWRITE : SQLITE_OPEN_READONLY;
  if (sqlite3_open_v2(caminho.c_str(), &db, modo, nullptr) == SQLITE_OK) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW &&
        sqlite3_column_text(st, 0))
      r = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    else
      r = sqlite3_errmsg(db);
    sqlite3_finalize(st);
  }
  sqlite3_close(db);
  return r;
}

// Every file of a folder and its bytes.
std::map<std::string, std::string> arquivos_da_pasta(const std::string& pasta) {
  std::map<std::string, std::string> r;
  for (const auto& e : fs::directory_iterator(pasta)) r[e.path().filename().string()] = conteudo_arquivo(e.path().string());
  return r;
}

std::set<std::string> nomes(const std::map<std::string, std::string>& arquivos) {
  std::set<std::string> r;
  for (const auto& [nome, bytes] : arquivos) r.insert(nome);
  return r;
}

// Opens the project on a file as the open command does.
void abre(Projeto& prj, const std::string& caminho) {
  prj.caminho_projeto = caminho;
  prj.erro_abertura_projeto = false;
  prj.projeto_sem_dados = false;
  prj.mensagem_abertura = 0;
  prj.motivo_recusa.clear();
  abre_banco_projeto(prj);
}

// A project file holding the example project, closed.
std::string arquivo_exemplo(const PastaTemporaria& pasta, const std::string& nome = "exemplo.tov") {
  const std::string caminho = pasta.arquivo(nome);
  auto prj = std::make_unique<Projeto>();
  grava_exemplo_em_arquivo(*prj, caminho);
  prj->conexao_projeto->close();
  return caminho;
}

// Where the first page of a table starts in the file.
std::size_t inicio_da_tabela(const std::string& caminho, const std::string& tabela) {
  const long long pagina =
      std::stoll(valor_direto(caminho, "select rootpage from sqlite_schema where name = '" + tabela + "' collate nocase"));
  const long long tamanho = std::stoll(valor_direto(caminho, "pragma page_size"));
  return static_cast<std::size_t>((pagina - 1) * tamanho);
}

// Spoils a table's first page in the file itself (its cell count), so that the file's page check fails.
void danifica_pagina(const std::string& caminho, std::size_t inicio) {
  std::string bytes = conteudo_arquivo(caminho);
  bytes.replace(inicio + 3, 2, std::string("\x7f\xff", 2));
  escreve_arquivo(caminho, bytes);
}

}  // namespace

// A file in WAL mode that the open refuses (the loader's checks, the page check, a row breaking its
// table's rules), with or without a log beside it, stays byte for byte what it was, and nothing is
// made beside it: the switch to the rollback journal waits until the file is taken.
TEST(ArquivoEmModoWal, RecusadoFicaComoEstavaENadaNovoAoLado) {
  struct Caso {
    const char* nome;
    const char* sql;  // run in WAL mode
    const char* tabela_danificada;  // a page of it spoiled in the file itself, or nullptr
  };
  const Caso casos[] = {
      {"recusado pelo carregamento", "update trens set numero_do_trem = 1", nullptr},
      {"página danificada", "insert into notas (numrev) values ('A')", "equip1"},
      {"linha contra a regra da coluna",
       "pragma ignore_check_constraints = on; update acolaminados set IDacolaminados = 'x' where IDacolaminados = 3",
       nullptr},
      // Refused only by the open's upgrade and load, or by the save that ends the load.
      {"tabela em falta e carregamento recusado", "drop table idpasse; update trens set numero_do_trem = 1", nullptr},
      {"texto que a gravação recusa",
       "pragma ignore_check_constraints = on; update gerai set g17 = printf('%.2000c', 'x')", nullptr},
  };
  for (const Caso& k : casos) {
    for (const bool com_log : {true, false}) {
      SCOPED_TRACE(std::string(k.nome) + (com_log ? ", com log" : ", sem log"));
      PastaTemporaria pasta;
      const std::string caminho = arquivo_exemplo(pasta);
      const std::size_t pagina = k.tabela_danificada ? inicio_da_tabela(caminho, k.tabela_danificada) : 0;
      sql_direto(caminho, std::string("pragma journal_mode = wal; ") + k.sql, com_log);
      if (k.tabela_danificada) danifica_pagina(caminho, pagina);
      ASSERT_EQ(conteudo_arquivo(caminho)[18], 2);
      ASSERT_EQ(fs::exists(caminho + "-wal"), com_log);
      const auto antes = arquivos_da_pasta(pasta.caminho());

      auto prj = std::make_unique<Projeto>();
      abre(*prj, caminho);
      EXPECT_TRUE(prj->erro_abertura_projeto);
      EXPECT_FALSE(prj->conexao_projeto->is_open());
      const auto depois = arquivos_da_pasta(pasta.caminho());
      EXPECT_EQ(nomes(depois), nomes(antes));
      for (const auto& [nome, bytes] : antes)
        EXPECT_TRUE(depois.count(nome) && depois.at(nome) == bytes) << nome << " changed";
    }
  }
}

// The loader's refusal of a WAL-mode file is said as the loader says it.
TEST(ArquivoEmModoWal, RecusaDoCarregamentoDizOMotivo) {
  PastaTemporaria pasta;
  const std::string caminho = arquivo_exemplo(pasta);
  sql_direto(caminho, "pragma journal_mode = wal; update trens set numero_do_trem = 1");
  auto prj = std::make_unique<Projeto>();
  abre(*prj, caminho);
  ASSERT_TRUE(prj->erro_abertura_projeto);
  EXPECT_NE(prj->motivo_recusa.find("Não foi possível carregar o projeto: trem 1 repetido na tabela trens"),
            std::string::npos)
      << prj->motivo_recusa;
}

// A sound WAL-mode file with its log is taken: its log read in, the file alone afterwards, and the
// project loads and saves.
TEST(ArquivoEmModoWal, ArquivoBomEAceitoComOSeuLog) {
  PastaTemporaria pasta;
  const std::string caminho = arquivo_exemplo(pasta);
  sql_direto(caminho, "pragma journal_mode = wal; update geral set nome = 'Do log'", true);
  ASSERT_TRUE(fs::exists(caminho + "-wal"));
  fs::remove(caminho + "-shm");  // the other program's log index
  auto prj = std::make_unique<Projeto>();
  abre(*prj, caminho);
  ASSERT_FALSE(prj->erro_abertura_projeto) << prj->motivo_recusa;
  carrega_projeto(*prj);
  EXPECT_EQ(prj->nome_laminador, "Do log");
  EXPECT_EQ(nomes(arquivos_da_pasta(pasta.caminho())), (std::set<std::string>{"exemplo.tov"}));
  EXPECT_EQ(conteudo_arquivo(caminho)[18], 1);
  prj->nome_laminador = "Gravado";
  grava_projeto(*prj);
  prj->conexao_projeto->close();
  EXPECT_EQ(valor_direto(caminho, "select nome from geral"), "Gravado");
  EXPECT_EQ(valor_direto(caminho, "pragma integrity_check"), "ok");
}

// A WAL-mode file another program (not a TOV) holds open is refused naming that, and left as it was.
TEST(ArquivoEmModoWal, AbertoEmOutroProgramaNaoEChamadoDeOutroTov) {
  PastaTemporaria pasta;
  const std::string caminho = arquivo_exemplo(pasta);
  sql_direto(caminho, "pragma journal_mode = wal");
  sqlite3* outro = nullptr;
  ProgramaEmOutroProcesso programa(
      [&] {
        return sqlite3_open(caminho.c_str(), &outro) == SQLITE_OK &&
               sqlite3_exec(outro, "select count(*) from passe", nullptr, nullptr, nullptr) == SQLITE_OK;
      },
      [] { return true; });
  ASSERT_TRUE(programa.pronto());
  const auto antes = arquivos_da_pasta(pasta.caminho());
  auto prj = std::make_unique<Projeto>();
  abre(*prj, caminho);
  EXPECT_TRUE(prj->erro_abertura_projeto);
  EXPECT_EQ(prj->motivo_recusa,
            "O projeto não pôde ser aberto\n"
            "O projeto \"exemplo.tov\" está aberto em outro programa, que o mantém no modo WAL do SQLite. Feche esse "
            "programa e abra o projeto de novo.");
  EXPECT_EQ(arquivos_da_pasta(pasta.caminho()), antes);
  EXPECT_TRUE(programa.continua());
  EXPECT_EQ(programa.termina(), 0);
}

// A page copied over another (the table of counters over the steel table's root): every page is
// sound, but the steel table then holds rows its column rules refuse. Such a file, and one whose row
// was written past the rules by another program, is refused as damaged, before anything is saved.
TEST(ArquivoDanificado, LinhasContraAsRegrasDasColunasSaoRecusadas) {
  const std::vector<std::pair<const char*, std::function<void(const std::string&)>>> casos = {
      {"página copiada sobre outra",
       [](const std::string& caminho) {
         sql_direto(caminho, "insert into notas (numrev, autorrev, textorev) values ('A', 'Ana', 'nota')");
         const long long de = std::stoll(valor_direto(caminho, "select rootpage from sqlite_schema where name = 'sqlite_sequence'"));
         const long long para = std::stoll(valor_direto(caminho, "select rootpage from sqlite_schema where name = 'acolaminados'"));
         const std::size_t tamanho = std::stoul(valor_direto(caminho, "pragma page_size"));
         std::string bytes = conteudo_arquivo(caminho);
         bytes.replace(static_cast<std::size_t>(para - 1) * tamanho, tamanho,
                       bytes.substr(static_cast<std::size_t>(de - 1) * tamanho, tamanho));
         escreve_arquivo(caminho, bytes);
       }},
      {"linha escrita sem as regras",
       [](const std::string& caminho) {
         sql_direto(caminho,
                    "pragma ignore_check_constraints = on; "
                    "insert into acolaminados (IDacolaminados, dsc_acolaminado) values ('não é número', 'x')");
       }},
  };
  for (const auto& [nome, dano] : casos) {
    SCOPED_TRACE(nome);
    PastaTemporaria pasta;
    const std::string caminho = arquivo_exemplo(pasta);
    dano(caminho);
    ASSERT_EQ(valor_direto(caminho, "pragma integrity_check"), "CHECK constraint failed in acolaminados");
    const std::string bytes = conteudo_arquivo(caminho);
    auto prj = std::make_unique<Projeto>();
    abre(*prj, caminho);
    EXPECT_TRUE(prj->erro_abertura_projeto);
    EXPECT_EQ(prj->mensagem_abertura, kTextoFormatoInvalido);
    EXPECT_TRUE(conteudo_arquivo(caminho) == bytes) << "the file was changed";
    EXPECT_EQ(nomes(arquivos_da_pasta(pasta.caminho())), (std::set<std::string>{"exemplo.tov"}));
  }
}

// Another program reading the file (a database browser, the sqlite3 shell in a transaction) holds a
// save off: the failure says so and that the edit goes in with the next save, and the next save once
// the reader has finished writes that edit and the later one.
TEST(GravacaoBloqueada, LeituraDeOutroProgramaEDitaEAProximaGravacaoLevaAsDuasEdicoes) {
  PastaTemporaria pasta;
  const std::string caminho = arquivo_exemplo(pasta);
  auto prj = std::make_unique<Projeto>();
  abre(*prj, caminho);
  ASSERT_FALSE(prj->erro_abertura_projeto);
  carrega_projeto(*prj);

  sqlite3* leitor = nullptr;
  ProgramaEmOutroProcesso programa(
      [&] {
        return sqlite3_open(caminho.c_str(), &leitor) == SQLITE_OK &&
               sqlite3_exec(leitor, "begin; select count(*) from passe", nullptr, nullptr, nullptr) == SQLITE_OK;
      },
      [&] { return sqlite3_exec(leitor, "commit", nullptr, nullptr, nullptr) == SQLITE_OK; });
  ASSERT_TRUE(programa.pronto());

  prj->nome_laminador = "Primeira edição";
  try {
    grava_projeto(*prj);
    ADD_FAILURE() << "saved beside the reader";
  } catch (const std::exception& e) {
    const auto* erro = dynamic_cast<const platform::DbError*>(&e);
    ASSERT_NE(erro, nullptr) << e.what();
    EXPECT_EQ(erro->kind(), platform::DbErrorKind::Busy) << e.what();
    EXPECT_EQ(mensagem_falha_gravacao(caminho, e),
              "O projeto não pôde ser gravado agora: outro programa está lendo o arquivo \"exemplo.tov\" (um "
              "visualizador de banco de dados, por exemplo). A alteração continua na tela e será gravada na próxima "
              "gravação, depois que esse programa terminar a leitura; feche-o, ou use Arquivo > Duplicar para gravar "
              "o projeto com outro nome.");
  }
  EXPECT_TRUE(prj->gravacao_falhou);
  EXPECT_TRUE(programa.continua());
  EXPECT_EQ(programa.termina(), 0);

  prj->descricao_projeto = platform::DbValue("Segunda edição");
  grava_projeto(*prj);
  EXPECT_FALSE(prj->gravacao_falhou);
  prj->conexao_projeto->close();
  EXPECT_EQ(valor_direto(caminho, "select nome from geral"), "Primeira edição");
  EXPECT_EQ(valor_direto(caminho, "select descricao from geral"), "Segunda edição");
  EXPECT_EQ(valor_direto(caminho, "pragma integrity_check"), "ok");
}

// A refusal is told by its cause, carried as a value through the load that failed: a file the program
// could not get at or write under "O projeto não pôde ser aberto", anything else as the file's format.
TEST(PortasArquivoProjeto, FalhaNaAberturaDizACausaReal) {
  const std::string caminho = "/pasta/exemplo.tov";
  const std::string aberto = "O projeto não pôde ser aberto";
  const std::string formato = "Formato de arquivo inválido";
  const struct {
    platform::DbErrorKind tipo;
    std::string titulo;
    std::string inicio;
  } casos[] = {
      {platform::DbErrorKind::DiskFull, aberto, "O disco está cheio: a abertura grava o projeto \"exemplo.tov\""},
      {platform::DbErrorKind::ReadOnly, aberto, "O projeto \"exemplo.tov\" não pode ser gravado: o arquivo ou a sua pasta"},
      {platform::DbErrorKind::Moved, aberto, "O arquivo \"exemplo.tov\" foi movido, renomeado ou apagado"},
      {platform::DbErrorKind::Busy, aberto, "O projeto \"exemplo.tov\" está sendo usado por outro programa"},
      {platform::DbErrorKind::InUse, aberto, "O projeto \"exemplo.tov\" já está aberto em outro programa TOV."},
  };
  for (const auto& c : casos) {
    const platform::DbError erro(c.tipo, "disk I/O error");
    // Raised as it is, and carried by the load it made fail.
    for (const RecusaAbertura& r :
         {recusa_abertura(caminho, erro), recusa_abertura(caminho, ErroCarga("Não foi possível carregar", erro))}) {
      EXPECT_EQ(r.titulo, c.titulo) << static_cast<int>(c.tipo);
      EXPECT_EQ(r.motivo.rfind(c.inicio, 0), 0u) << r.motivo;
    }
  }
  // The engine's words follow; the layer's account of the step ("COMMIT:") does not.
  const platform::DbError outro =
      platform::DbError(platform::DbErrorKind::Other, "COMMIT: disk I/O error").with_engine_text("disk I/O error");
  EXPECT_EQ(recusa_abertura(caminho, outro).texto(),
            formato + "\nO banco de dados recusou uma operação no arquivo (mensagem do banco de dados: disk I/O error)");
  EXPECT_EQ(recusa_abertura(caminho, ErroCarga("Não foi possível carregar", outro)).texto(),
            formato + "\nNão foi possível carregar");
  const RecusaAbertura r = recusa_abertura(caminho, ErroProjeto("valor nulo na coluna nome"));
  EXPECT_EQ(r.texto(), "Formato de arquivo inválido\nValor nulo na coluna nome");
}
