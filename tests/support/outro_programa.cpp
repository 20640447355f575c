#include "support/outro_programa.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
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

char le_sinal(int fd) {
  char c = 0;
  return fd >= 0 && ::read(fd, &c, 1) == 1 ? c : '\0';
}

bool envia_sinal(int fd, char c) { return fd >= 0 && ::write(fd, &c, 1) == 1; }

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
  int rc = sqlite3_open_v2(caminho.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
  if (rc == SQLITE_OK) rc = sqlite3_exec(db, "select count(*) from passe", nullptr, nullptr, nullptr);
  if (sqlite3_close(db) != SQLITE_OK) rc = SQLITE_ERROR;
  ::_exit(rc == SQLITE_OK ? 0 : 1);
}

int status_de_saida(pid_t pid) {
  int status = 0;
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
  ASSERT_TRUE(outro.pronto());
  EXPECT_TRUE(outro.continua());
  EXPECT_EQ(outro.termina(), 0);
}

bool roda_sql(const std::string& caminho, const std::string& sql, bool deixa_log) {
  sqlite3* db = nullptr;
  if (sqlite3_open(caminho.c_str(), &db) != SQLITE_OK) {
    sqlite3_close(db);
    return false;
  }
  const bool ok = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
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
