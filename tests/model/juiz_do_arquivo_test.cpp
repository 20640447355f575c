// The judge of the open project's file and the writes around it: it needs no folder but the
// project's own, a file made unwritable is refused at the save as the open refuses it, the disk's
// own failures are said as such, the exit's compaction passes the judge, and the program's scratch
// copies left by a run that was killed are removed at the next start.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "model/arquivos_projeto.h"
#include "model/banco_projeto.h"
#include "model/destino_gravacao.h"
#include "model/projeto.h"
#include "platform/database.h"
#include "support/arquivo_projeto.h"
#include "support/compara_projeto.h"
#include "support/outro_programa.h"
#include "support/pasta_programa.h"

namespace fs = std::filesystem;

namespace {

using arquivo_teste::abre;
using arquivo_teste::ao_lado;
using arquivo_teste::arquivos;
using arquivo_teste::em_outro_processo;
using arquivo_teste::grava;
using arquivo_teste::roda_sql;



// TMPDIR set to `pasta` for the life of the object.
class PastaTemporariaDoSistema {
 public:
  explicit PastaTemporariaDoSistema(const std::string& pasta) {
    if (const char* t = std::getenv("TMPDIR")) antes_ = t, tinha_ = true;
    ::setenv("TMPDIR", pasta.c_str(), 1);
  }
  ~PastaTemporariaDoSistema() {
    if (tinha_) ::setenv("TMPDIR", antes_.c_str(), 1);
    else ::unsetenv("TMPDIR");
  }

 private:
  std::string antes_;
  bool tinha_ = false;
};

// A small file system of its own (root only): `opcoes` as mount(8) takes them; empty when it
// cannot be mounted here.
class Montagem {
 public:
  Montagem(const std::string& pasta, const std::string& opcoes) : pasta_(pasta) {
    fs::create_directories(pasta);
    montada_ = ::geteuid() == 0 && ::mount("tmpfs", pasta.c_str(), "tmpfs", 0, opcoes.c_str()) == 0;
  }
  ~Montagem() {
    if (montada_) ::umount2(pasta_.c_str(), MNT_DETACH);
  }
  bool montada() const { return montada_; }
  void so_leitura() { montada_ = montada_ && ::mount("tmpfs", pasta_.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, "size=64k") == 0; }

 private:
  std::string pasta_;
  bool montada_ = false;
};

// Fills the folder's file system until nothing more fits.
void enche(const std::string& pasta) {
  const int fd = ::open((pasta + "/cheio").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  const std::string bloco(4096, 'x');
  while (fd >= 0 && ::write(fd, bloco.data(), bloco.size()) > 0) {
  }
  if (fd >= 0) ::close(fd);
  for (int i = 0; i < 10000; ++i) {
    const int f = ::open((pasta + "/v" + std::to_string(i)).c_str(), O_WRONLY | O_CREAT, 0600);
    if (f < 0) break;
    ::close(f);
  }
}

// A project on screen, saved once.
struct Cena {
  PastaTemporaria pasta;
  std::string caminho = pasta.arquivo("R.tov");
  std::unique_ptr<Projeto> tela;
  Cena() {
    grava_exemplo(caminho);
    tela = abre(caminho);
    tela->nome_laminador = "Redondos";
    EXPECT_EQ(grava(*tela), "");
  }
};

}  // namespace

// Acts of another program that change nothing the project holds make the judge look at the file;
// with the system's temporary folder unusable (read-only, full)
// the judge still judges, in memory, and the save goes in.
TEST(JuizDoArquivo, NaoPrecisaDaPastaTemporariaDoSistema) {
  PastaTemporaria base;
  struct Ato {
    const char* nome;
    std::function<void(Cena&)> faz;
  };
  const Ato atos[] = {
      {"an empty journal beside it", [](Cena& c) { escreve_arquivo(c.caminho + "-journal", ""); }},
      {"touch",
       [](Cena& c) {
         const struct timespec t[2] = {{0, UTIME_NOW}, {0, UTIME_NOW}};
         ::utimensat(AT_FDCWD, c.caminho.c_str(), t, 0);
       }},
      {"chmod", [](Cena& c) { fs::permissions(c.caminho, fs::perms::owner_read | fs::perms::owner_write); }},
      {"WAL mode",
       [](Cena& c) { em_outro_processo([&] { return roda_sql(c.caminho, "pragma journal_mode=wal;"); }); }},
  };
  struct Pasta {
    const char* nome;
    std::string caminho;
    std::function<bool()> prepara;  // false: cannot be made here (not root)
  };
  std::unique_ptr<Montagem> cheia, so_leitura;
  const Pasta pastas[] = {
      {"full",
       base.arquivo("cheia"),
       [&] {
         cheia = std::make_unique<Montagem>(base.arquivo("cheia"), "size=64k");
         if (cheia->montada()) enche(base.arquivo("cheia"));
         return cheia->montada();
       }},
      {"read-only",
       base.arquivo("so-leitura"),
       [&] {
         // The superuser writes into any folder: for it, a file system mounted read-only.
         if (::geteuid() != 0) {
           fs::create_directory(base.arquivo("so-leitura"));
           return ::chmod(base.arquivo("so-leitura").c_str(), 0555) == 0;
         }
         so_leitura = std::make_unique<Montagem>(base.arquivo("so-leitura"), "size=64k");
         so_leitura->so_leitura();
         return so_leitura->montada();
       }},
  };
  for (const Pasta& p : pastas) {
    SCOPED_TRACE(p.nome);
    if (!p.prepara()) {
      std::printf("(skipped: a %s temporary folder needs the superuser's mount)\n", p.nome);
      continue;
    }
    for (const Ato& ato : atos) {
      SCOPED_TRACE(ato.nome);
      Cena c;
      ato.faz(c);
      PastaTemporariaDoSistema tmp(p.caminho);
      c.tela->nome_laminador = "Depois";
      EXPECT_EQ(grava(*c.tela), "");
      EXPECT_EQ(arquivos(c.caminho).size(), 1u);
    }
  }
}

// Another program's write on the open file, killed before its commit with its pages already in the
// file, leaves this file's own hot journal: with the system's temporary folder full, the judge of the
// next save and a fresh open still roll it back (in memory) and take the file as the program wrote it.
TEST(JuizDoArquivo, DiarioQuenteDoProprioArquivoDesfeitoComAPastaTemporariaCheia) {
  PastaTemporaria base;
  Montagem cheia(base.arquivo("cheia"), "size=64k");
  if (!cheia.montada()) GTEST_SKIP() << "a full temporary folder needs the superuser's mount";
  enche(base.arquivo("cheia"));
  Cena c;
  const std::string gravado = conteudo_do_banco(c.caminho);
  const pid_t filho = ::fork();
  ASSERT_GE(filho, 0);
  if (filho == 0) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(c.caminho.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) ::_exit(2);
    sqlite3_exec(db, "pragma cache_size = 1; pragma journal_mode = delete;", nullptr, nullptr, nullptr);
    sqlite3_exec(db,
                 "begin; update geral set nome = 'Pela metade'; update passe set p1 = p1 || ''; "
                 "update gaiolas set rowid = rowid; update motores set potencia_nominal = '77';",
                 nullptr, nullptr, nullptr);
    ::_exit(0);  // killed before the commit: its journal stays hot beside the file
  }
  int estado = 0;
  ASSERT_EQ(::waitpid(filho, &estado, 0), filho);
  ASSERT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0);
  ASSERT_TRUE(fs::exists(c.caminho + "-journal"));
  PastaTemporaria aqui;
  const std::string copia = aqui.arquivo("R.tov");
  fs::copy_file(c.caminho, copia);
  fs::copy_file(c.caminho + "-journal", copia + "-journal");
  PastaTemporariaDoSistema tmp(base.arquivo("cheia"));
  {
    auto lido = std::make_unique<Projeto>();
    const Abertura a = abre_arquivo_projeto(*lido, copia, EtapasAbrir{});
    ASSERT_EQ(a.resultado, ResultadoAbertura::Aberto) << a.recusa.texto();
    lido.reset();
    EXPECT_EQ(conteudo_do_banco(copia), gravado);
  }
  c.tela->nome_laminador = "Depois";
  EXPECT_EQ(grava(*c.tela), "");
  EXPECT_EQ(arquivos(c.caminho).size(), 1u);
}

// A file made unwritable while open (its permissions, its owner, its folder) is refused at the next
// save as the open refuses it, not written through the descriptor opened before; the file stays as
// it was. Run as an ordinary user (the superuser writes anything): as root, in a process of its own
// under another user.
TEST(JuizDoArquivo, ArquivoQueNaoPodeMaisSerGravadoERecusadoNaGravacao) {
  const uid_t comum = ::geteuid() == 0 ? 65534 : ::geteuid();
  const gid_t grupo = ::geteuid() == 0 ? 65534 : ::getegid();
  struct Ato {
    const char* nome;
    std::function<void(const std::string& pasta, const std::string& arquivo)> faz;
    bool so_root;  // only the superuser can make it
  };
  const Ato atos[] = {
      {"chmod 444", [](const std::string&, const std::string& a) { ::chmod(a.c_str(), 0444); }, false},
      {"chown root", [](const std::string&, const std::string& a) { (void)::chown(a.c_str(), 0, 0); }, true},
      {"the folder made read-only", [](const std::string& p, const std::string&) { ::chmod(p.c_str(), 0555); }, false},
  };
  for (const Ato& ato : atos) {
    SCOPED_TRACE(ato.nome);
    if (ato.so_root && ::geteuid() != 0) continue;
    PastaTemporaria base;
    const std::string pasta = base.arquivo("projetos");
    fs::create_directory(pasta);
    const std::string caminho = pasta + "/R.tov";
    grava_exemplo(caminho);
    (void)::chown(pasta.c_str(), comum, grupo);
    (void)::chown(caminho.c_str(), comum, grupo);
    ::chmod(base.caminho().c_str(), 0755);
    std::unique_ptr<Projeto> tela;
    std::string dito, bytes;
    ProgramaEmOutroProcesso programa(
        [&] {
          if (::geteuid() == 0 && (::setgid(grupo) != 0 || ::setuid(comum) != 0)) return false;
          tela = abre(caminho);
          tela->nome_laminador = "Antes";
          return grava(*tela).empty();
        },
        [&] {
          bytes = conteudo_arquivo(caminho);
          tela->nome_laminador = "Depois";
          dito = grava(*tela);
          const bool ok = dito.find("somente leitura") != std::string::npos && conteudo_arquivo(caminho) == bytes &&
                          !fs::exists(caminho + "-journal");
          if (!ok) std::fprintf(stderr, "%s: %s\n", ato.nome, dito.c_str());
          return ok;
        });
    ASSERT_TRUE(programa.pronto());
    ato.faz(pasta, caminho);
    EXPECT_TRUE(programa.continua()) << "the save after the act did not refuse the file as read-only";
    EXPECT_EQ(programa.termina(), 0);
    ::chmod(pasta.c_str(), 0755);
  }
}

namespace {

// The system's file system as the engine uses it, with a disk that fails every sync (EIO) while
// `falha` is set: made the engine's default for the life of the object, so that the connections
// opened meanwhile use it.
class DiscoQueFalha {
 public:
  static inline bool falha = false;
  // What fails while `falha` is set: the call, the engine's code it returns and the system's errno.
  enum class Chamada { Sincroniza, Escreve, Trava };
  static inline Chamada chamada = Chamada::Sincroniza;
  static inline int codigo = SQLITE_IOERR_FSYNC;
  static inline int erro = EIO;

  DiscoQueFalha() {
    base_ = sqlite3_vfs_find(nullptr);
    vfs_ = *base_;
    vfs_.zName = "tov-disco-que-falha";
    vfs_.szOsFile = static_cast<int>(sizeof(Arquivo)) + base_->szOsFile;
    vfs_.pAppData = base_;
    vfs_.xOpen = abre;
    sqlite3_vfs_register(&vfs_, 1);
  }
  ~DiscoQueFalha() {
    falha = false;
    chamada = Chamada::Sincroniza;
    codigo = SQLITE_IOERR_FSYNC;
    erro = EIO;
    sqlite3_vfs_unregister(&vfs_);
    sqlite3_vfs_register(base_, 1);
  }

 private:
  struct Arquivo {
    sqlite3_file base;
    sqlite3_file* real;
  };
  static sqlite3_file* real(sqlite3_file* f) { return reinterpret_cast<Arquivo*>(f)->real; }
  static int fecha(sqlite3_file* f) { return real(f)->pMethods->xClose(real(f)); }
  static int le(sqlite3_file* f, void* b, int n, sqlite3_int64 o) { return real(f)->pMethods->xRead(real(f), b, n, o); }
  static bool falha_agora(Chamada c) {
    if (!falha || chamada != c) return false;
    errno = erro;
    return true;
  }
  static int escreve(sqlite3_file* f, const void* b, int n, sqlite3_int64 o) {
    if (falha_agora(Chamada::Escreve)) return codigo;
    return real(f)->pMethods->xWrite(real(f), b, n, o);
  }
  static int trunca(sqlite3_file* f, sqlite3_int64 n) { return real(f)->pMethods->xTruncate(real(f), n); }
  static int sincroniza(sqlite3_file* f, int flags) {
    if (falha_agora(Chamada::Sincroniza)) return codigo;
    return real(f)->pMethods->xSync(real(f), flags);
  }
  static int tamanho(sqlite3_file* f, sqlite3_int64* n) { return real(f)->pMethods->xFileSize(real(f), n); }
  static int trava(sqlite3_file* f, int n) {
    if (n > SQLITE_LOCK_SHARED && falha_agora(Chamada::Trava)) return codigo;
    return real(f)->pMethods->xLock(real(f), n);
  }
  static int destrava(sqlite3_file* f, int n) { return real(f)->pMethods->xUnlock(real(f), n); }
  static int reservada(sqlite3_file* f, int* r) { return real(f)->pMethods->xCheckReservedLock(real(f), r); }
  static int controle(sqlite3_file* f, int op, void* a) { return real(f)->pMethods->xFileControl(real(f), op, a); }
  static int setor(sqlite3_file* f) { return real(f)->pMethods->xSectorSize(real(f)); }
  static int aparelho(sqlite3_file* f) { return real(f)->pMethods->xDeviceCharacteristics(real(f)); }
  static int shm_map(sqlite3_file* f, int i, int n, int e, void volatile** p) {
    return real(f)->pMethods->xShmMap(real(f), i, n, e, p);
  }
  static int shm_lock(sqlite3_file* f, int o, int n, int fl) { return real(f)->pMethods->xShmLock(real(f), o, n, fl); }
  static void shm_barrier(sqlite3_file* f) { real(f)->pMethods->xShmBarrier(real(f)); }
  static int shm_unmap(sqlite3_file* f, int d) { return real(f)->pMethods->xShmUnmap(real(f), d); }
  static int busca(sqlite3_file* f, sqlite3_int64 o, int n, void** p) { return real(f)->pMethods->xFetch(real(f), o, n, p); }
  static int solta(sqlite3_file* f, sqlite3_int64 o, void* p) { return real(f)->pMethods->xUnfetch(real(f), o, p); }

  static int abre(sqlite3_vfs* vfs, sqlite3_filename nome, sqlite3_file* f, int flags, int* saida) {
    static const sqlite3_io_methods metodos = {3,       fecha,    le,        escreve,     trunca,   sincroniza,
                                               tamanho, trava,    destrava,  reservada,   controle, setor,
                                               aparelho, shm_map, shm_lock,  shm_barrier, shm_unmap, busca,
                                               solta};
    auto* base = static_cast<sqlite3_vfs*>(vfs->pAppData);
    auto* a = reinterpret_cast<Arquivo*>(f);
    a->real = reinterpret_cast<sqlite3_file*>(a + 1);
    const int rc = base->xOpen(base, nome, a->real, flags, saida);
    a->base.pMethods = a->real->pMethods ? &metodos : nullptr;
    return rc;
  }

  sqlite3_vfs* base_ = nullptr;
  sqlite3_vfs vfs_{};
};

}  // namespace

// A disk that fails a sync is said as the disk's own failure, in Portuguese with the engine's text in
// parentheses: at a save (not "COMMIT: disk I/O error." alone, nor "somente leitura" for a file and
// folder that can be written), and at the open's own save, under the open's heading, not as a file of
// another format.
TEST(JuizDoArquivo, ErroDoDiscoEDitoComoTal) {
  DiscoQueFalha disco;
  {
    Cena c;
    c.tela->nome_laminador = "Depois";
    DiscoQueFalha::falha = true;
    const std::string dito = grava(*c.tela);
    DiscoQueFalha::falha = false;
    EXPECT_EQ(dito.rfind("O projeto não pôde ser gravado: o sistema acusou um erro de leitura ou gravação no disco do "
                         "arquivo \"R.tov\" (mensagem do banco de dados: ",
                         0),
              0u)
        << dito;
    EXPECT_EQ(dito.find("somente leitura"), std::string::npos) << dito;
  }
  {
    PastaTemporaria pasta;
    const std::string caminho = pasta.arquivo("R.tov");
    grava_exemplo(caminho);
    // A table the open adds: the open saves.
    ASSERT_TRUE(roda_sql(caminho, "drop table notas;"));
    auto prj = std::make_unique<Projeto>();
    DiscoQueFalha::falha = true;
    const Abertura a = abre_arquivo_projeto(*prj, caminho, EtapasAbrir{});
    DiscoQueFalha::falha = false;
    EXPECT_EQ(a.resultado, ResultadoAbertura::Recusado);
    EXPECT_EQ(a.recusa.titulo, "O projeto não pôde ser aberto");
    EXPECT_EQ(a.recusa.motivo.rfind("O sistema acusou um erro de leitura ou gravação no disco do arquivo \"R.tov\"", 0), 0u)
        << a.recusa.motivo;
  }
}

// Every way the disk or the engine can fail a save is said first in a Portuguese sentence that names
// the cause; only the engine's own words (its text for the code, as it gives it) may follow, in
// parentheses, never the layer's account of the step ("COMMIT:", "emptying passe:", "marking").
TEST(JuizDoArquivo, FalhaDaGravacaoDitaEmPortugues) {
  DiscoQueFalha disco;
  using C = DiscoQueFalha::Chamada;
  const struct {
    const char* nome;
    C chamada;
    int codigo;
    int erro;
    const char* causa;  // the Portuguese clause that names it
    int dito_pelo_banco;  // the engine's code whose text may follow
  } casos[] = {
      {"a sync fails (EIO)", C::Sincroniza, SQLITE_IOERR_FSYNC, EIO, "erro de leitura ou gravação no disco", SQLITE_IOERR},
      {"a write fails (EIO)", C::Escreve, SQLITE_IOERR_WRITE, EIO, "erro de leitura ou gravação no disco", SQLITE_IOERR},
      {"the disk is full (ENOSPC)", C::Escreve, SQLITE_IOERR_WRITE, ENOSPC, "o disco está cheio", SQLITE_IOERR},
      {"the engine finds the disk full", C::Escreve, SQLITE_FULL, 0, "o disco está cheio", SQLITE_FULL},
      {"the file cannot be written (EROFS)", C::Escreve, SQLITE_IOERR_WRITE, EROFS, "somente leitura", SQLITE_IOERR},
      {"another program holds the lock", C::Trava, SQLITE_BUSY, 0, "outro programa está gravando", SQLITE_BUSY},
      {"the engine runs out of memory at a step", C::Escreve, SQLITE_IOERR_NOMEM, 0, "o banco de dados recusou",
       SQLITE_NOMEM},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    Cena cena;
    cena.tela->nome_laminador = "Depois";
    DiscoQueFalha::chamada = c.chamada;
    DiscoQueFalha::codigo = c.codigo;
    DiscoQueFalha::erro = c.erro;
    DiscoQueFalha::falha = true;
    const std::string dito = grava(*cena.tela);
    DiscoQueFalha::falha = false;
    ASSERT_FALSE(dito.empty());
    // The engine's words, where any: only in the one parenthesis that says whose they are.
    const std::string abre = " (mensagem do banco de dados: ";
    const std::size_t p = dito.find(abre);
    const std::string nosso = p == std::string::npos ? dito : dito.substr(0, p) + dito.substr(dito.find(')', p) + 1);
    if (p != std::string::npos) {
      const std::string do_banco = dito.substr(p + abre.size(), dito.find(')', p) - p - abre.size());
      EXPECT_EQ(do_banco, sqlite3_errstr(c.dito_pelo_banco)) << dito;
    }
    const std::size_t fim_da_frase = nosso.find(". ");
    EXPECT_NE(nosso.substr(0, fim_da_frase).find(c.causa), std::string::npos) << dito;
    for (const char* ingles : {"COMMIT", "emptying", "marking", "cannot", "error", "memory", "disk ", "database ",
                               " of ", " the "})
      EXPECT_EQ(nosso.find(ingles), std::string::npos) << ingles << " in: " << dito;
  }
}

// The exit's compaction goes through the project's own connection and its judge: after another
// program left a committed log on the file, or put another file's bytes in it in place, it is
// skipped and the files stay byte for byte as that program left them; else it compacts the file.
TEST(JuizDoArquivo, CompactacaoDaSaidaPassaPeloJuiz) {
  struct Ato {
    const char* nome;
    std::function<void(Cena&)> faz;
  };
  const Ato atos[] = {
      {"a committed WAL log left",
       [](Cena& c) {
         em_outro_processo([&] {
           return roda_sql(c.caminho, "pragma journal_mode=wal; insert into notas (textorev) values ('do outro');", true);
         });
       }},
      {"another project copied over it in place",
       [](Cena& c) {
         const std::string outro = c.pasta.arquivo("outro.tov");
         grava_exemplo(outro);
         ASSERT_TRUE(roda_sql(outro, "update geral set nome = 'Outro';"));
         const std::string bytes = conteudo_arquivo(outro);
         em_outro_processo([&] {
           const int fd = ::open(c.caminho.c_str(), O_WRONLY | O_TRUNC);
           const bool ok = fd >= 0 && ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
           return ::close(fd) == 0 && ok;
         });
       }},
  };
  for (const Ato& ato : atos) {
    SCOPED_TRACE(ato.nome);
    Cena c;
    // A refused save first, as before "Sair sem gravar".
    ato.faz(c);
    const auto deixados = arquivos(c.caminho);
    c.tela->nome_laminador = "Editado";
    EXPECT_NE(grava(*c.tela), "");
    EXPECT_FALSE(c.tela->conexao_projeto->compact());
    c.tela->conexao_projeto->close();
    EXPECT_TRUE(arquivos(c.caminho) == deixados) << "the compaction wrote into a file another program changed";
  }
  // Only looked at: the file is left byte for byte, so a project opened and closed is not written.
  Cena c;
  c.tela.reset();
  auto olhado = abre(c.caminho);
  const auto antes = arquivos(c.caminho);
  EXPECT_FALSE(olhado->conexao_projeto->compact());
  EXPECT_TRUE(arquivos(c.caminho) == antes) << "a project only looked at was written at its close";
  // Changed by its own connection, nothing of another: compacted, and the file still the project.
  olhado->nome_laminador = "Depois da compactação";
  EXPECT_EQ(grava(*olhado), "");
  EXPECT_TRUE(olhado->conexao_projeto->compact());
  olhado->conexao_projeto->close();
  auto lida = abre(c.caminho);
  EXPECT_EQ(lida->nome_laminador, "Depois da compactação");
}

// A Duplicar killed while it writes leaves its hidden half copy beside the target: the next start
// removes it, and nothing else (a file named alike that the program did not make, a copy another
// run makes now).
TEST(JuizDoArquivo, CopiasDeixadasPorUmaExecucaoInterrompidaSaoRemovidasNoInicio) {
  PastaPrograma programa;
  PastaTemporaria pasta;
  const std::string origem = pasta.arquivo("R.tov");
  const std::string destino = pasta.arquivo("D5.tov");
  grava_exemplo(origem);
  const std::string alheio = pasta.arquivo(".D5.tov.copia-Alheio");
  const auto escondidos = [&] {
    std::vector<std::string> r;
    for (const auto& e : fs::directory_iterator(pasta.caminho()))
      if (e.path().filename().string().rfind(".D5.tov.copia-", 0) == 0 && e.path() != alheio) r.push_back(e.path());
    return r;
  };
  // Another program holds a write on the project's file: the copy's read waits for it, and is killed
  // meanwhile.
  sqlite3* escritor = nullptr;
  ASSERT_EQ(sqlite3_open(origem.c_str(), &escritor), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(escritor, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  const pid_t filho = ::fork();
  if (filho == 0) {
    try {
      duplica_arquivo_projeto(origem, destino);
    } catch (...) {
    }
    ::_exit(0);
  }
  for (int i = 0; i < 200 && escondidos().empty(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  ::kill(filho, SIGKILL);
  int status = 0;
  ::waitpid(filho, &status, 0);
  sqlite3_exec(escritor, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(escritor);
  ASSERT_FALSE(escondidos().empty()) << "the killed Duplicar left no half copy (the test did not stop it in time)";
  // Named alike, but not made by the program.
  escreve_arquivo(alheio, "do usuário");
  remove_temporarios_deixados();
  EXPECT_TRUE(escondidos().empty());
  EXPECT_EQ(conteudo_arquivo(alheio), "do usuário");
  EXPECT_FALSE(fs::exists(destino));
  // And Duplicar goes on as before.
  duplica_arquivo_projeto(origem, destino);
  EXPECT_TRUE(fs::exists(destino));
}

// A settings folder that cannot take the example projects (a full disk) is told why.
TEST(JuizDoArquivo, ExemplosQueNaoCabemNaPastaDeConfiguracoes) {
  PastaTemporaria base;
  const std::string origem = base.arquivo("exemplos");
  fs::create_directory(origem);
  grava_exemplo(origem + "/Redondos.tov");
  const std::string destino = base.arquivo("cheia");
  Montagem cheia(destino, "size=64k");
  if (!cheia.montada()) GTEST_SKIP() << "a full disk needs the superuser's mount";
  enche(destino);
  int erro = 0;
  EXPECT_TRUE(copia_exemplos(origem, destino + "/exemplos", &erro).empty());
  EXPECT_EQ(erro, ENOSPC);
  const std::string dito = falha_copia_exemplos(destino + "/exemplos", erro);
  EXPECT_EQ(dito.rfind("Os projetos de exemplo não puderam ser copiados para a pasta ", 0), 0u) << dito;
  EXPECT_NE(dito.find(": o disco está cheio."), std::string::npos) << dito;
}
