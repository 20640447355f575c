// A journal or log beside a project file is judged by what it would do to the file: another file's
// is refused, named, with the file and what lies beside it left byte for byte; this file's own
// write by another program, whatever header field it changed, is rolled back or folded in as the
// engine does; and the judge reads and builds no more than the file's own size bounds, whatever
// the side file's header claims. Each open runs in a process of its own whose peak memory is
// measured.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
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
using arquivo_teste::arquivos;
using arquivo_teste::grava;
using arquivo_teste::roda_sql;

void poe_be32(std::string& b, std::uint32_t v) {
  for (int k = 3; k >= 0; --k) b.push_back(static_cast<char>((v >> (8 * k)) & 0xff));
}

// A journal in the engine's format: one header (`antes` pages before the write, sectors of
// `setor` bytes) and the records of `paginas` (page number, image), each with its sum.
std::string diario(std::uint32_t antes, const std::vector<std::pair<std::uint32_t, std::string>>& paginas,
                   std::uint32_t setor = 512) {
  const std::uint32_t semente = 0x5eed1234u;
  const std::size_t pagina = paginas.empty() ? 4096 : paginas.front().second.size();
  std::string d = "\xd9\xd5\x05\xf9\x20\xa1\x63\xd7";
  poe_be32(d, static_cast<std::uint32_t>(paginas.size()));
  poe_be32(d, semente);
  poe_be32(d, antes);
  poe_be32(d, setor);
  poe_be32(d, static_cast<std::uint32_t>(pagina));
  d.resize(setor, '\0');
  for (const auto& [numero, imagem] : paginas) {
    poe_be32(d, numero);
    d += imagem;
    std::uint32_t soma = semente;
    for (std::size_t i = pagina - 200; i > 0 && i < pagina; i -= 200) soma += static_cast<unsigned char>(imagem[i]);
    poe_be32(d, soma);
  }
  return d;
}

// The engine's own file system, except that the removal of a journal ends the process there: a
// write of another program killed when its journal is about to go (the file written, the journal
// still hot).
sqlite3_vfs* base_vfs = nullptr;
int remove_e_morre(sqlite3_vfs*, const char* nome, int sync) {
  const std::string n = nome;
  if (n.size() > 8 && n.compare(n.size() - 8, 8, "-journal") == 0) ::_exit(0);
  return base_vfs->xDelete(base_vfs, nome, sync);
}

// Another program runs `sql` on the file (in the rollback journal) and is killed at the removal of
// the journal of its last write; whether it got there.
bool escrita_cortada(const std::string& caminho, const std::string& sql) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    base_vfs = sqlite3_vfs_find(nullptr);
    static sqlite3_vfs corta = *base_vfs;
    corta.zName = "corta-na-remocao";
    corta.xDelete = remove_e_morre;
    sqlite3_vfs_register(&corta, 0);
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(caminho.c_str(), &db, SQLITE_OPEN_READWRITE, "corta-na-remocao") == SQLITE_OK)
      sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
    ::_exit(1);
  }
  int status = -1;
  ::waitpid(pid, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 && fs::exists(caminho + "-journal");
}

// The open of `caminho` in a process of its own: whether it opened, the refusal's reason, and how
// much the process's peak resident memory grew.
struct Desfecho {
  bool aberto = false;
  std::string motivo;
  long memoria_kb = -1;
};

Desfecho abre_em_processo(const std::string& caminho) {
  int canal[2];
  if (::pipe(canal) != 0) return {};
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(canal[0]);
    struct rusage antes {}, depois {};
    ::getrusage(RUSAGE_SELF, &antes);
    std::string saida;
    {
      auto prj = std::make_unique<Projeto>();
      const Abertura a = abre_arquivo_projeto(*prj, caminho, EtapasAbrir{});
      saida = a.resultado == ResultadoAbertura::Aberto ? "1" : "0";
      ::getrusage(RUSAGE_SELF, &depois);
      saida += "\n" + std::to_string(depois.ru_maxrss - antes.ru_maxrss) + "\n" + a.recusa.motivo;
    }
    for (std::size_t feito = 0; feito < saida.size();) {
      const ssize_t n = ::write(canal[1], saida.data() + feito, saida.size() - feito);
      if (n <= 0) break;
      feito += static_cast<std::size_t>(n);
    }
    ::_exit(0);
  }
  ::close(canal[1]);
  std::string lido;
  char buffer[4096];
  for (ssize_t n; (n = ::read(canal[0], buffer, sizeof buffer)) > 0;) lido.append(buffer, static_cast<std::size_t>(n));
  ::close(canal[0]);
  ::waitpid(pid, nullptr, 0);
  Desfecho d;
  const std::size_t a = lido.find('\n');
  const std::size_t b = a == std::string::npos ? a : lido.find('\n', a + 1);
  if (b == std::string::npos) return d;
  d.aberto = lido.substr(0, a) == "1";
  d.memoria_kb = std::stol(lido.substr(a + 1, b - a - 1));
  d.motivo = lido.substr(b + 1);
  return d;
}

// What each act should give at the open.
enum class Espera {
  Desfeito,    // opened, the file byte for byte as before the other program's write, nothing beside
  Incorporado, // opened with the log's write (the mill's name it wrote), the file and its log left as they were
  Recusado,    // refused, `motivo` starting so, the file and what lies beside it as the act left them
};

struct Cena {
  PastaTemporaria pasta;
  std::string caminho = pasta.arquivo("R.tov");
  std::string original;  // the file as the program last saved it
  Cena() {
    grava_exemplo(caminho);
    auto prj = abre(caminho);
    prj->nome_laminador = "Confirmado";
    EXPECT_EQ(grava(*prj), "");
    prj.reset();
    original = conteudo_arquivo(caminho);
  }
  // A byte copy of the file as it is now, and the file saved by the program since.
  std::string copia_e_grava() {
    const std::string copia = pasta.arquivo("B.tov");
    fs::copy_file(caminho, copia);
    auto prj = abre(caminho);
    prj->nome_laminador = "Depois da cópia";
    EXPECT_EQ(grava(*prj), "");
    prj.reset();
    original = conteudo_arquivo(caminho);
    return copia;
  }
};

const char* const kDiarioAlheio = "Ao lado do arquivo \"R.tov\" há \"R.tov-journal\", o diário de uma gravação interrompida de outro arquivo";
const char* const kLogAlheio =
    "Ao lado do arquivo \"R.tov\" há \"R.tov-wal\", o registro de gravações (modo WAL do SQLite) de outro arquivo";
const char* const kDiarioIndecidivel =
    "Ao lado do arquivo \"R.tov\" há \"R.tov-journal\", o diário de uma gravação interrompida que mudou a marca do "
    "arquivo: não há como saber";
const char* const kDiarioAlemDoArquivo =
    "Ao lado do arquivo \"R.tov\" há \"R.tov-journal\", o diário de uma gravação interrompida que fala de mais páginas";
const char* const kDiarioQueDanifica =
    "Ao lado do arquivo \"R.tov\" há \"R.tov-journal\", o diário de uma gravação interrompida que não pode ser desfeita";

struct Ato {
  const char* nome;
  std::function<void(Cena&)> faz;
  Espera espera;
  const char* motivo = "";
};

const Ato kAtos[] = {
    // Another program's writes on the file, killed at their journal's removal.
    {"application_id set, with a row",
     [](Cena& c) { ASSERT_TRUE(escrita_cortada(c.caminho, "begin; pragma application_id = 4242; update geral set nome = 'Migrado'; commit;")); },
     Espera::Desfeito},
    {"turned to WAL",
     [](Cena& c) { ASSERT_TRUE(escrita_cortada(c.caminho, "pragma journal_mode = wal;")); }, Espera::Desfeito},
    {"auto_vacuum with VACUUM",
     [](Cena& c) { ASSERT_TRUE(escrita_cortada(c.caminho, "pragma auto_vacuum = full; vacuum;")); }, Espera::Desfeito},
    {"VACUUM to another page size",
     [](Cena& c) { ASSERT_TRUE(escrita_cortada(c.caminho, "pragma page_size = 1024; vacuum;")); }, Espera::Desfeito},
    // The mark changed by that write: its first page is that of a save of a byte copy as well.
    {"user_version set, with a row",
     [](Cena& c) { ASSERT_TRUE(escrita_cortada(c.caminho, "begin; pragma user_version = 777; update geral set nome = 'Migrado'; commit;")); },
     Espera::Recusado, kDiarioIndecidivel},
    // Its committed log, by another program that also set the user version.
    {"its own committed log with user_version set",
     [](Cena& c) {
       ASSERT_TRUE(roda_sql(c.caminho, "pragma journal_mode = wal; pragma user_version = 777; update geral set nome = 'Migrado';", true));
       ASSERT_TRUE(fs::exists(c.caminho + "-wal"));
     },
     Espera::Incorporado},
    // A byte copy's log of one row (no page 1 in it) beside the file saved since, in the rollback journal.
    {"a copy's log of page 2 only",
     [](Cena& c) {
       const std::string copia = c.copia_e_grava();
       ASSERT_TRUE(roda_sql(copia, "pragma journal_mode = wal; update passe set p1 = '99' where rowid = 1;", true));
       fs::copy_file(copia + "-wal", c.caminho + "-wal");
     },
     Espera::Recusado, kLogAlheio},
    // A journal of the file's own page 1, then another file's.
    {"page 1 twice",
     [](Cena& c) {
       PastaTemporaria outra;
       const std::string outro = outra.arquivo("O.tov");
       grava_exemplo(outro);
       ASSERT_TRUE(roda_sql(outro, "update geral set nome = 'Outro'; update geral set nome = 'Outro de novo';"));
       const std::string proprio = c.original.substr(0, 4096);
       escreve_arquivo(c.caminho + "-journal",
                       diario(static_cast<std::uint32_t>(c.original.size() / 4096),
                              {{1, proprio}, {1, conteudo_arquivo(outro).substr(0, 4096)}}));
     },
     Espera::Recusado, kDiarioAlheio},
    // A journal whose header says the file had 262 144 pages, its image of page 1 the file's own.
    {"a page count beyond the file",
     [](Cena& c) { escreve_arquivo(c.caminho + "-journal", diario(262144, {{1, c.original.substr(0, 4096)}})); },
     Espera::Recusado, kDiarioAlemDoArquivo},
    // The largest page count a journal's header can hold: nothing is allocated for it.
    {"a page count of 2^32 - 1",
     [](Cena& c) { escreve_arquivo(c.caminho + "-journal", diario(0xFFFFFFFFu, {{1, c.original.substr(0, 4096)}})); },
     Espera::Recusado, kDiarioAlemDoArquivo},
    // 128 MiB of parts with no record (a header every 64 KiB): the engine plays nothing of it. (Not
    // larger: each header is a block of its own, which the file system takes long to free.)
    {"128 MiB of empty parts",
     [](Cena& c) {
       std::string cabecalho = diario(static_cast<std::uint32_t>(c.original.size() / 4096), {}, 65536);
       const std::string journal = c.caminho + "-journal";
       escreve_arquivo(journal, "");
       FILE* f = std::fopen(journal.c_str(), "r+b");
       ASSERT_NE(f, nullptr);
       for (long at = 0; at < (1L << 27); at += 65536) {
         std::fseek(f, at, SEEK_SET);
         std::fwrite(cabecalho.data(), 1, 28, f);
       }
       std::fclose(f);
       fs::resize_file(journal, std::uintmax_t{1} << 27);
     },
     Espera::Desfeito},
};

}  // namespace

TEST(EfeitoDoLado, CadaArquivoAoLadoEJulgadoPeloQueFariaAoArquivo) {
  for (const Ato& ato : kAtos) {
    SCOPED_TRACE(ato.nome);
    Cena c;
    ato.faz(c);
    if (::testing::Test::HasFatalFailure()) return;
    // (A large side file is read by the test only when it is compared.)
    const auto antes = ato.espera != Espera::Desfeito ? arquivos(c.caminho) : std::map<std::string, std::string>{};
    const Desfecho d = abre_em_processo(c.caminho);
    // Nothing is read or built beyond the file's own size (a few hundred kilobytes).
    EXPECT_GE(d.memoria_kb, 0);
    EXPECT_LT(d.memoria_kb, 48 * 1024);
    switch (ato.espera) {
      case Espera::Desfeito:
        EXPECT_TRUE(d.aberto) << d.motivo;
        EXPECT_TRUE(conteudo_arquivo(c.caminho) == c.original);
        EXPECT_TRUE(arquivo_teste::ao_lado(c.caminho).empty());
        break;
      case Espera::Incorporado:
        EXPECT_TRUE(d.aberto) << d.motivo;
        // Taken as the file's own, and left as it is until the first save: an open writes nothing.
        EXPECT_TRUE(arquivos(c.caminho) == antes);
        EXPECT_NE(conteudo_do_banco(c.caminho).find("Migrado"), std::string::npos);
        break;
      case Espera::Recusado:
        EXPECT_FALSE(d.aberto);
        EXPECT_EQ(d.motivo.rfind(ato.motivo, 0), 0u) << d.motivo;
        EXPECT_TRUE(arquivos(c.caminho) == antes);
        // Never the advice to move away a journal that may be the file's own.
        if (std::string(ato.motivo) != kLogAlheio && std::string(ato.motivo) != kDiarioAlheio)
          EXPECT_EQ(d.motivo.find("ponha-o ao lado desse arquivo"), std::string::npos) << d.motivo;
        break;
    }
  }
}

// Two projects of the same shape with no mark (an earlier version's, another tool's), whose first
// pages are equal byte for byte: the journal of an interrupted write of one, beside the other, would
// give it the other's pass rows, which do not line up with its own equipment rows. Its trial
// roll-back shows it, and it is refused with both files left as they are.
TEST(EfeitoDoLado, DiarioDeUmGemeoSemMarcaNaoEAplicado) {
  PastaTemporaria pasta;
  const std::string chatos = pasta.arquivo("Chatos.tov");
  const std::string redondos = pasta.arquivo("R.tov");
  const auto faz = [](const std::string& caminho, int linha) {
    grava_exemplo(caminho);
    const std::string l = std::to_string(linha);
    ASSERT_TRUE(roda_sql(caminho, "pragma user_version = 0;"));
    ASSERT_TRUE(roda_sql(caminho, "update equip set e20 = 'K1' where rowid = " + l + "; update passe set p30 = 'K1' where rowid = " + l + ";"));
  };
  faz(chatos, 1);
  faz(redondos, 2);
  ASSERT_EQ(conteudo_arquivo(chatos).substr(0, 4096), conteudo_arquivo(redondos).substr(0, 4096));
  ASSERT_TRUE(escrita_cortada(chatos, "update passe set p5 = 'meio' where rowid = 3;"));
  fs::copy_file(chatos + "-journal", redondos + "-journal");
  const auto antes = arquivos(redondos);
  const Desfecho d = abre_em_processo(redondos);
  EXPECT_FALSE(d.aberto);
  EXPECT_EQ(d.motivo.rfind(kDiarioQueDanifica, 0), 0u) << d.motivo;
  EXPECT_TRUE(arquivos(redondos) == antes);
  // Its own twin takes it back.
  EXPECT_TRUE(abre_em_processo(chatos).aberto);
  EXPECT_FALSE(fs::exists(chatos + "-journal"));
}

// Another file's log laid beside the project on screen: the save is refused, says it is that log
// (not a change of the file, which is as the program last wrote it), and leaves both as they are.
TEST(EfeitoDoLado, LogDeOutroArquivoAoLadoDoProjetoNaTelaEDitoNaGravacao) {
  Cena c;
  const std::string copia = c.copia_e_grava();
  ASSERT_TRUE(roda_sql(copia, "pragma journal_mode = wal; create table zz (x); update passe set p1 = '99' where rowid = 1;", true));
  auto tela = abre(c.caminho);
  fs::copy_file(copia + "-wal", c.caminho + "-wal");
  const auto antes = arquivos(c.caminho);
  tela->nome_laminador = "Na tela";
  const std::string falha = grava(*tela);
  EXPECT_NE(falha.find("há \"R.tov-wal\", o registro de gravações (modo WAL do SQLite) de outro arquivo"), std::string::npos)
      << falha;
  EXPECT_EQ(falha.find("zz"), std::string::npos) << falha;
  EXPECT_TRUE(arquivos(c.caminho) == antes);
}

// A write of another program that changed the mark, killed at its journal's removal, on the file
// the program has on screen: its first page cannot tell it from a byte copy's save, but its roll-back
// gives back exactly what the program last wrote, and the save takes it. A byte copy's journal (the
// copy's save stopped, the file saved once since, the change counters in step) gives back something
// else and is refused, with both files left as they are.
TEST(EfeitoDoLado, DiarioQueMudouAMarcaEJulgadoNaGravacaoPeloQueDevolve) {
  {
    Cena c;
    auto tela = abre(c.caminho);
    ASSERT_TRUE(escrita_cortada(c.caminho, "begin; pragma user_version = 777; update geral set nome = 'Migrado'; commit;"));
    tela->nome_laminador = "Na tela";
    EXPECT_EQ(grava(*tela), "");
    tela.reset();
    EXPECT_EQ(abre(c.caminho)->nome_laminador, "Na tela");
    EXPECT_TRUE(arquivo_teste::ao_lado(c.caminho).empty());
  }
  {
    Cena c;
    const std::string copia = c.pasta.arquivo("B.tov");
    fs::copy_file(c.caminho, copia);
    auto tela = abre(c.caminho);
    tela->nome_laminador = "Depois da cópia";
    ASSERT_EQ(grava(*tela), "");
    ASSERT_TRUE(escrita_cortada(copia, "begin; pragma user_version = 5; update geral set nome = 'Da cópia'; commit;"));
    fs::copy_file(copia + "-journal", c.caminho + "-journal");
    const auto antes = arquivos(c.caminho);
    tela->nome_laminador = "Na tela";
    const std::string falha = grava(*tela);
    EXPECT_NE(falha.find("não há como saber"), std::string::npos) << falha;
    EXPECT_TRUE(arquivos(c.caminho) == antes);
  }
}
