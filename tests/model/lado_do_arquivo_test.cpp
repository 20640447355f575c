// What lies beside a project file and what its header's mark says, met by the open: a side file is
// read only as far as it can be a journal or log of this file, a log of another file is never folded
// in, the mark is the unsigned field it is, and an open writes nothing.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include "model/arquivos_projeto.h"
#include "model/banco_projeto.h"
#include "model/projeto.h"
#include "support/arquivo_projeto.h"
#include "support/outro_programa.h"
#include "support/pasta_programa.h"

namespace fs = std::filesystem;

namespace {

using arquivo_teste::abre;
using arquivo_teste::ao_lado;
using arquivo_teste::arquivos;
using arquivo_teste::grava;
using arquivo_teste::roda_sql;


void poe_be32(std::string& b, std::uint32_t v) {
  for (int k = 3; k >= 0; --k) b.push_back(static_cast<char>((v >> (8 * k)) & 0xff));
}

// The process's address space now, in bytes.
std::uint64_t espaco_de_enderecos() {
  std::ifstream statm("/proc/self/statm");
  std::uint64_t paginas = 0;
  statm >> paginas;
  return paginas * static_cast<std::uint64_t>(::sysconf(_SC_PAGESIZE));
}

// The open of `caminho` in a process of its own whose memory may grow by `folga` bytes at most:
// whether it opened, and how long it took.
bool abre_com_pouca_memoria(const std::string& caminho, std::uint64_t folga, double& segundos) {
  const auto inicio = std::chrono::steady_clock::now();
  const pid_t pid = ::fork();
  if (pid == 0) {
    const rlim_t limite = espaco_de_enderecos() + folga;
    const struct rlimit r {limite, limite};
    ::setrlimit(RLIMIT_AS, &r);
    auto prj = std::make_unique<Projeto>();
    const Abertura a = abre_arquivo_projeto(*prj, caminho, EtapasAbrir{});
    if (a.resultado != ResultadoAbertura::Aberto) std::fprintf(stderr, "%s\n", a.recusa.texto().c_str());
    std::fflush(stderr);
    ::_exit(a.resultado == ResultadoAbertura::Aberto ? 0 : 1);
  }
  int status = -1;
  ::waitpid(pid, &status, 0);
  segundos = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

// A gigabyte beside the project as its journal (a sparse file: zeros, or a journal's header and then
// zeros), which the engine plays nothing of: the open reads only what the engine would, and takes
// the project in well under a second, in a few megabytes, holding what it held.
TEST(LadoDoArquivo, DiarioDeUmGigabyteAbreEmMenosDeUmSegundoComPoucaMemoria) {
  PastaTemporaria pasta;
  const std::string caminho = pasta.arquivo("R.tov");
  grava_exemplo(caminho);
  const std::string projeto = conteudo_do_banco(caminho);
  const std::string bytes = conteudo_arquivo(caminho);
  struct Caso {
    const char* nome;
    std::string inicio;  // the journal's first bytes, zeros after them
  };
  std::string cabecalho = "\xd9\xd5\x05\xf9\x20\xa1\x63\xd7";
  poe_be32(cabecalho, 0xffffffffu);                   // as many records as it holds
  poe_be32(cabecalho, 0x1234567u);                    // nonce
  poe_be32(cabecalho, static_cast<std::uint32_t>(bytes.size() / 4096));  // pages before the write
  poe_be32(cabecalho, 512);
  poe_be32(cabecalho, 4096);
  const Caso casos[] = {{"zeros", ""}, {"a journal's header, then zeros", cabecalho}};
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    escreve_arquivo(caminho, bytes);
    escreve_arquivo(caminho + "-journal", caso.inicio);
    fs::resize_file(caminho + "-journal", std::uintmax_t{1} << 30);
    double segundos = 0;
    EXPECT_TRUE(abre_com_pouca_memoria(caminho, std::uint64_t{64} << 20, segundos));
    EXPECT_LT(segundos, 1.0);
    EXPECT_EQ(conteudo_do_banco(caminho), projeto);
    fs::remove(caminho + "-journal");
  }
}

// A write-ahead log beside the project: another file's (a byte copy's, turned to that mode and
// written by another program, the original saved since) is refused at the open, named, and the
// file and the log stay byte for byte as they were; the file's own (the same write by another
// program on the file itself) is folded in.
TEST(LadoDoArquivo, LogDeOutroArquivoNuncaEIncorporado) {
  PastaTemporaria pasta;
  const std::string original = pasta.arquivo("R.tov");
  const std::string copia = pasta.arquivo("B.tov");
  grava_exemplo(original);
  {
    auto prj = abre(original);
    prj->nome_laminador = "Antes da cópia";
    ASSERT_EQ(grava(*prj), "");
  }
  fs::copy_file(original, copia);
  {
    auto prj = abre(original);
    prj->nome_laminador = "Depois da cópia";
    ASSERT_EQ(grava(*prj), "");
  }
  // A write that changes the first page (a table added) in a log left beside the file.
  const std::string escrita = "pragma journal_mode = wal; create table do_outro (x); insert into do_outro values (1);";
  ASSERT_TRUE(roda_sql(copia, escrita, true));
  ASSERT_TRUE(fs::exists(copia + "-wal"));
  fs::copy_file(copia + "-wal", original + "-wal");
  const auto antes = arquivos(original);
  {
    auto prj = std::make_unique<Projeto>();
    const Abertura a = abre_arquivo_projeto(*prj, original, EtapasAbrir{});
    EXPECT_EQ(a.resultado, ResultadoAbertura::Recusado);
    EXPECT_EQ(a.recusa.motivo.rfind("Ao lado do arquivo \"R.tov\" há \"R.tov-wal\", o registro de gravações (modo WAL "
                                    "do SQLite) de outro arquivo",
                                    0),
              0u)
        << a.recusa.motivo;
    EXPECT_EQ(a.recusa.motivo.find("Remova"), std::string::npos) << a.recusa.motivo;
  }
  EXPECT_TRUE(arquivos(original) == antes);
  // Its own.
  fs::remove(original + "-wal");
  ASSERT_TRUE(roda_sql(original, escrita, true));
  ASSERT_TRUE(fs::exists(original + "-wal"));
  {
    auto prj = abre(original);
    EXPECT_EQ(prj->nome_laminador, "Depois da cópia");
  }
  EXPECT_NE(conteudo_do_banco(original).find("do_outro"), std::string::npos);
}

// The mark is the header's user version read as the unsigned 32-bit field it is: a file whose mark
// another program set past 2^31 opens and saves, also when it is set so while the file is open.
TEST(LadoDoArquivo, MarcaComOBitAltoNaoRecusaOArquivo) {
  PastaTemporaria pasta;
  const std::string caminho = pasta.arquivo("R.tov");
  grava_exemplo(caminho);
  ASSERT_TRUE(roda_sql(caminho, "pragma user_version = -5;"));
  auto prj = std::make_unique<Projeto>();
  const Abertura a = abre_arquivo_projeto(*prj, caminho, EtapasAbrir{});
  ASSERT_EQ(a.resultado, ResultadoAbertura::Aberto) << a.recusa.texto();
  prj->nome_laminador = "Primeira";
  EXPECT_EQ(grava(*prj), "");
  arquivo_teste::outro_programa_sql(caminho, "pragma user_version = -7;");
  prj->nome_laminador = "Segunda";
  EXPECT_EQ(grava(*prj), "");
  prj.reset();
  EXPECT_EQ(abre(caminho)->nome_laminador, "Segunda");
}

// Opening a file writes nothing into it, also one that has no mark yet (made by another program):
// the mark is set by the first save that writes.
TEST(LadoDoArquivo, AberturaNaoGravaNada) {
  PastaTemporaria pasta;
  const std::string caminho = pasta.arquivo("R.tov");
  grava_exemplo(caminho);
  ASSERT_TRUE(roda_sql(caminho, "pragma user_version = 0;"));
  const std::string bytes = conteudo_arquivo(caminho);
  struct stat antes {};
  ASSERT_EQ(::stat(caminho.c_str(), &antes), 0);
  {
    auto prj = abre(caminho);
    // A save of what the file holds writes nothing either.
    EXPECT_EQ(grava(*prj), "");
  }
  abre(caminho);
  struct stat depois {};
  ASSERT_EQ(::stat(caminho.c_str(), &depois), 0);
  EXPECT_EQ(conteudo_arquivo(caminho), bytes);
  EXPECT_EQ(depois.st_mtim.tv_sec, antes.st_mtim.tv_sec);
  EXPECT_EQ(depois.st_mtim.tv_nsec, antes.st_mtim.tv_nsec);
  {
    auto prj = abre(caminho);
    prj->nome_laminador = "Editado";
    EXPECT_EQ(grava(*prj), "");
  }
  const std::string gravado = conteudo_arquivo(caminho);
  EXPECT_NE(gravado.substr(60, 4), std::string(4, '\0')) << "the save gave the file no mark";
}
