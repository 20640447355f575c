/*
 * Runs work on a project file in forked processes and gathers what a test compares afterwards.
 * ProgramaEmOutroProcesso drives its child over two pipes with single letters: the child answers
 * 'S' or 'N' after a step and waits for 'C' before the second one. The caller asks pronto(), then
 * continua(), then termina(), since the first two each take the next answer from the pipe. The SQL
 * helper for another process does its whole work in the first step.
 */
#include "support/outro_programa.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <exception>
#include <filesystem>

#include "model/arquivos_projeto.h"
#include "model/banco_projeto.h"
#include "model/gravacao_interno.h"
#include "model/projeto.h"
#include "platform/database.h"
#include "support/arquivo_projeto.h"

namespace {

// End of file, an error and an fd of -1 all give '\0', so a child that died reads as a step that
// failed.
char le_sinal(int fd) {
  char c = 0;
  return fd >= 0 && ::read(fd, &c, 1) == 1 ? c : '\0';
}

bool envia_sinal(int fd, char c) { return fd >= 0 && ::write(fd, &c, 1) == 1; }

// An exception must stop here: in the child it would otherwise unwind into the copied test runner.
bool passo(const std::function<bool()>& f) {
  try {
    return f();
  } catch (...) {
    return false;
  }
}

}  // namespace

pid_t outro_programa_le(const std::string& caminho) {
  const pid_t pid = ::fork();
  if (pid != 0) return pid;
  sqlite3* db = nullptr;
  // Without SQLITE_OPEN_CREATE a missing file is an error, not a new empty database.
  int rc = sqlite3_open_v2(caminho.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
  if (rc == SQLITE_OK) rc = sqlite3_exec(db, "select count(*) from passe", nullptr, nullptr, nullptr);
  if (sqlite3_close(db) != SQLITE_OK) rc = SQLITE_ERROR;
  ::_exit(rc == SQLITE_OK ? 0 : 1);
}

int status_de_saida(pid_t pid) {
  int status = 0;
  // A negative pid is turned away first, because waitpid(-1) would wait for any child.
  if (pid < 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

ProgramaEmOutroProcesso::ProgramaEmOutroProcesso(const std::function<bool()>& antes,
                                                 const std::function<bool()>& depois) {
  int para[2];
  int de[2];
  if (::pipe(para) != 0) return;
  if (::pipe(de) != 0) {
    ::close(para[0]);
    ::close(para[1]);
    return;
  }
  // Each side closes the ends it does not use. If the child kept para[1], its read would never see
  // the pipe end when the caller gives up.
  pid_ = ::fork();
  if (pid_ == 0) {
    ::close(para[1]);
    ::close(de[0]);
    if (!envia_sinal(de[1], passo(antes) ? 'S' : 'N')) ::_exit(1);
    if (le_sinal(para[0]) != 'C') ::_exit(1);  // the caller gave up
    const bool ok = passo(depois);
    envia_sinal(de[1], ok ? 'S' : 'N');
    ::_exit(ok ? 0 : 1);
  }
  ::close(para[0]);
  ::close(de[1]);
  // With no child the descriptors stay -1, so pronto() and continua() return false and termina()
  // returns -1.
  if (pid_ < 0) {
    ::close(para[1]);
    ::close(de[0]);
    return;
  }
  para_filho_ = para[1];
  do_filho_ = de[0];
}

ProgramaEmOutroProcesso::~ProgramaEmOutroProcesso() { termina(); }

bool ProgramaEmOutroProcesso::pronto() { return le_sinal(do_filho_) == 'S'; }

bool ProgramaEmOutroProcesso::continua() { return envia_sinal(para_filho_, 'C') && le_sinal(do_filho_) == 'S'; }

int ProgramaEmOutroProcesso::termina() {
  // Closing the pipe lets a child still waiting end.
  if (para_filho_ >= 0) ::close(para_filho_), para_filho_ = -1;
  if (do_filho_ >= 0) ::close(do_filho_), do_filho_ = -1;
  const int status = status_de_saida(pid_);
  // Forgotten once reaped, so the destructor's second termina() does not wait again.
  pid_ = -1;
  return status;
}

namespace arquivo_teste {

std::unique_ptr<Projeto> abre(const std::string& caminho) {
  auto prj = std::make_unique<Projeto>();
  const Abertura a = abre_arquivo_projeto(*prj, caminho, EtapasAbrir{});
  EXPECT_EQ(a.resultado, ResultadoAbertura::Aberto) << a.recusa.texto();
  return prj;
}

std::string grava(Projeto& prj) {
  try {
    grava_projeto(prj);
  } catch (const std::exception& e) {
    return mensagem_falha_gravacao(prj.caminho_projeto, e);
  }
  return {};
}

std::map<std::string, std::string> ao_lado(const std::string& caminho) {
  namespace fs = std::filesystem;
  std::map<std::string, std::string> r;
  // symlink_status does not follow links, so a dangling link beside the file is listed too.
  for (const char* sufixo : platform::kSideFileSuffixes)
    if (fs::exists(fs::symlink_status(caminho + sufixo))) r[sufixo] = conteudo_arquivo(caminho + sufixo);
  return r;
}

std::map<std::string, std::string> arquivos(const std::string& caminho) {
  std::map<std::string, std::string> r = ao_lado(caminho);
  r[""] = conteudo_arquivo(caminho);
  return r;
}

void em_outro_processo(const std::function<bool()>& faz) {
  ProgramaEmOutroProcesso outro(faz, [] { return true; });
  // ASSERT_TRUE returns from the function; the destructor then closes the pipes and waits for the
  // child.
  ASSERT_TRUE(outro.pronto());
  EXPECT_TRUE(outro.continua());
  EXPECT_EQ(outro.termina(), 0);
}

bool roda_sql(const std::string& caminho, const std::string& sql, bool deixa_log) {
  sqlite3* db = nullptr;
  if (sqlite3_open(caminho.c_str(), &db) != SQLITE_OK) {
    // A failed open can still leave a handle that has to be closed.
    sqlite3_close(db);
    return false;
  }
  const bool ok = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
  // Closing the last connection would fold the write-ahead log into the file and delete it; this
  // keeps it there.
  if (deixa_log) sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  sqlite3_close(db);
  return ok;
}

void outro_programa_sql(const std::string& caminho, const std::string& sql, bool deixa_log) {
  ProgramaEmOutroProcesso outro([&] { return roda_sql(caminho, sql, deixa_log); }, [] { return true; });
  ASSERT_TRUE(outro.pronto()) << sql;
  EXPECT_TRUE(outro.continua());
  EXPECT_EQ(outro.termina(), 0);
}

}  // namespace arquivo_teste

bool copia_no_lugar(const std::string& caminho, const std::string& bytes) {
  // No O_CREAT, so a missing file fails.
  const int fd = ::open(caminho.c_str(), O_WRONLY | O_TRUNC);
  if (fd < 0) return false;
  const bool ok = ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
  // Closed even after a short write.
  return ::close(fd) == 0 && ok;
}

std::string em_utf16(const std::string& caminho) {
  PastaTemporaria p;
  const std::string destino = p.arquivo("u.tov");
  sqlite3* de = nullptr;
  sqlite3* para = nullptr;
  EXPECT_EQ(sqlite3_open(caminho.c_str(), &de), SQLITE_OK);
  EXPECT_EQ(sqlite3_open(destino.c_str(), &para), SQLITE_OK);
  // Set before anything is written: the encoding of a database is fixed by its first page.
  EXPECT_EQ(sqlite3_exec(para, "PRAGMA encoding = 'UTF-16le'; BEGIN", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_stmt* tabelas = nullptr;
  sqlite3_prepare_v2(de, "SELECT name, sql FROM sqlite_schema WHERE type = 'table' AND name NOT LIKE 'sqlite_%' ORDER BY rowid",
                     -1, &tabelas, nullptr);
  while (sqlite3_step(tabelas) == SQLITE_ROW) {
    const std::string nome = reinterpret_cast<const char*>(sqlite3_column_text(tabelas, 0));
    EXPECT_EQ(sqlite3_exec(para, reinterpret_cast<const char*>(sqlite3_column_text(tabelas, 1)), nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_stmt* linhas = nullptr;
    sqlite3_prepare_v2(de, ("SELECT * FROM \"" + nome + "\" ORDER BY rowid").c_str(), -1, &linhas, nullptr);
    const int colunas = sqlite3_column_count(linhas);
    std::string marcas;
    for (int i = 0; i < colunas; ++i) marcas += i ? ", ?" : "?";
    sqlite3_stmt* insere = nullptr;
    sqlite3_prepare_v2(para, ("INSERT INTO \"" + nome + "\" VALUES (" + marcas + ")").c_str(), -1, &insere, nullptr);
    while (sqlite3_step(linhas) == SQLITE_ROW) {
      // sqlite3_bind_value keeps each value's type and converts text to the target's encoding;
      // columns count from 0, parameters from 1.
      for (int i = 0; i < colunas; ++i) sqlite3_bind_value(insere, i + 1, sqlite3_column_value(linhas, i));
      EXPECT_EQ(sqlite3_step(insere), SQLITE_DONE);
      sqlite3_reset(insere);
    }
    sqlite3_finalize(insere);
    sqlite3_finalize(linhas);
  }
  sqlite3_finalize(tabelas);
  sqlite3_stmt* marca = nullptr;
  sqlite3_prepare_v2(de, "PRAGMA user_version", -1, &marca, nullptr);
  sqlite3_step(marca);
  const std::string versao = "PRAGMA user_version = " + std::to_string(sqlite3_column_int64(marca, 0));
  sqlite3_finalize(marca);
  EXPECT_EQ(sqlite3_exec(para, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_exec(para, versao.c_str(), nullptr, nullptr, nullptr);
  sqlite3_close(de);
  sqlite3_close(para);
  // Read only after the close, when the whole database is in the file.
  const std::string bytes = conteudo_arquivo(destino);
  // The header holds the text encoding as a big-endian number in bytes 56 to 59; 2 is UTF-16le.
  EXPECT_EQ(bytes.size() > 60 ? bytes[59] : 0, 2) << "the copy is not in UTF-16le";
  return bytes;
}
