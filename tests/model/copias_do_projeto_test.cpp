// The files the program writes for the designer (Duplicar, Novo, the rescue of a failed save) and
// the open: a copy is a new file of the user's, Duplicar survives another program's write that
// gives the engine a new handle, and an open writes nothing into the file.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "model/arquivos_projeto.h"
#include "model/banco_projeto.h"
#include "model/gravacao_interno.h"
#include "model/projeto.h"
#include "platform/database.h"
#include "support/arquivo_projeto.h"
#include "support/compara_projeto.h"
#include "support/outro_programa.h"

namespace fs = std::filesystem;

namespace {

using arquivo_teste::abre;
using arquivo_teste::em_outro_processo;
using arquivo_teste::grava;
using arquivo_teste::roda_sql;

// The engine's memory through an allocator that fills every freed block with a poison and keeps it
// from being handed out again for a while: a handle read after it was closed is then read as the
// poison (the engine dies at once on its first pointer), never by luck as the handle it was.
class MemoriaEnvenenada {
 public:
  MemoriaEnvenenada() {
    sqlite3_shutdown();
    sqlite3_config(SQLITE_CONFIG_GETMALLOC, &antiga_);
    static const sqlite3_mem_methods metodos = {aloca, libera, realoca, tamanho, arredonda, inicia, encerra, nullptr};
    EXPECT_EQ(sqlite3_config(SQLITE_CONFIG_MALLOC, &metodos), SQLITE_OK);
    EXPECT_EQ(sqlite3_initialize(), SQLITE_OK);
  }
  ~MemoriaEnvenenada() {
    sqlite3_shutdown();
    sqlite3_config(SQLITE_CONFIG_MALLOC, &antiga_);
    sqlite3_initialize();
    std::lock_guard<std::mutex> l(trava());
    for (void* b : quarentena()) std::free(b);
    quarentena().clear();
    guardado() = 0;
  }

 private:
  static constexpr std::size_t kCabeca = 16;
  static constexpr std::size_t kQuarentena = 256u << 20;
  static std::mutex& trava() {
    static std::mutex m;
    return m;
  }
  static std::deque<void*>& quarentena() {
    static std::deque<void*> q;
    return q;
  }
  static std::size_t& guardado() {
    static std::size_t g = 0;
    return g;
  }
  static std::size_t tamanho_de(void* p) {
    std::size_t n;
    std::memcpy(&n, static_cast<char*>(p) - kCabeca, sizeof n);
    return n;
  }
  static void* aloca(int n) {
    auto* b = static_cast<char*>(std::malloc(kCabeca + static_cast<std::size_t>(n)));
    if (!b) return nullptr;
    const std::size_t t = static_cast<std::size_t>(n);
    std::memcpy(b, &t, sizeof t);
    return b + kCabeca;
  }
  static void libera(void* p) {
    if (!p) return;
    char* b = static_cast<char*>(p) - kCabeca;
    const std::size_t t = tamanho_de(p);
    std::memset(p, 0xA5, t);
    std::lock_guard<std::mutex> l(trava());
    quarentena().push_back(b);
    guardado() += t;
    while (guardado() > kQuarentena) {
      char* velho = static_cast<char*>(quarentena().front());
      quarentena().pop_front();
      std::size_t tv;
      std::memcpy(&tv, velho, sizeof tv);
      guardado() -= tv;
      std::free(velho);
    }
  }
  static void* realoca(void* p, int n) {
    void* novo = aloca(n);
    if (!novo || !p) return novo;
    std::memcpy(novo, p, std::min(tamanho_de(p), static_cast<std::size_t>(n)));
    libera(p);
    return novo;
  }
  static int tamanho(void* p) { return p ? static_cast<int>(tamanho_de(p)) : 0; }
  static int arredonda(int n) { return (n + 7) & ~7; }
  static int inicia(void*) { return SQLITE_OK; }
  static void encerra(void*) {}

  sqlite3_mem_methods antiga_{};
};

mode_t modo(const std::string& caminho) {
  struct stat st {};
  EXPECT_EQ(::stat(caminho.c_str(), &st), 0) << caminho;
  return st.st_mode & 07777;
}

mode_t modo_de_arquivo_novo() {
  const mode_t mascara = ::umask(0);
  ::umask(mascara);
  return 0666 & ~mascara;
}

// Another program puts the same project in UTF-16 over the open file, which gives the engine a new
// handle at the next judge; Duplicar, again and again, copies through the handle the judge leaves.
TEST(CopiasDoProjeto, DuplicarDepoisDeOutroProgramaReescreverEmUtf16UsaOHandleVivo) {
  MemoriaEnvenenada envenenada;
  PastaTemporaria pasta;
  const std::string caminho = pasta.arquivo("R.tov");
  grava_exemplo(caminho);
  auto tela = abre(caminho);
  tela->nome_laminador = "Redondos";
  ASSERT_EQ(grava(*tela), "");
  const std::string utf16 = em_utf16(caminho);
  for (int vez = 0; vez < 20; ++vez) {
    SCOPED_TRACE(vez);
    em_outro_processo([&] { return copia_no_lugar(caminho, utf16); });
    const std::string copia = pasta.arquivo("copia" + std::to_string(vez) + ".tov");
    ASSERT_NO_THROW(duplica_arquivo_projeto(*tela, copia));
    auto lida = abre(copia);
    espera_projetos_iguais(*tela, *lida);
  }
  // And the next edit goes in, through the same handle.
  tela->nome_laminador = "Depois";
  EXPECT_EQ(grava(*tela), "");
  tela.reset();
  auto lida = abre(caminho);
  EXPECT_EQ(lida->nome_laminador, "Depois");
}

// Each road by which the program writes a file for the designer, from a project whose file is
// read-only: the file made has a new file's permissions, opens as the program opens any file, and
// takes the next edit. As an ordinary user (the superuser writes any file).
TEST(CopiasDoProjeto, UmaCopiaDeArquivoSomenteLeituraEDoUsuario) {
  struct Caminho {
    const char* nome;
    // Writes `destino` from the project on screen, whose file `caminho` is read-only.
    std::function<void(Projeto& tela, const std::string& caminho, const std::string& destino)> faz;
  };
  const std::vector<Caminho> caminhos = {
      {"Duplicar", [](Projeto& t, const std::string&, const std::string& d) { duplica_arquivo_projeto(t, d); }},
      {"Duplicar after a refused save",
       [](Projeto& t, const std::string&, const std::string& d) {
         t.nome_laminador = "Recusado";
         if (grava(t).empty()) throw std::runtime_error("the save into a read-only file went in");
         duplica_arquivo_projeto(t, d);
       }},
      {"Duplicar of a closed file",
       [](Projeto&, const std::string& c, const std::string& d) { duplica_arquivo_projeto(c, d); }},
      {"Novo over a read-only file",
       [](Projeto& t, const std::string&, const std::string& d) {
         fs::copy_file(t.caminho_projeto, d);
         fs::permissions(d, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
         Projeto novo;
         cria_arquivo_projeto_novo(novo, d);
       }},
  };
  const mode_t esperado = modo_de_arquivo_novo();
  for (const Caminho& k : caminhos) {
    SCOPED_TRACE(k.nome);
    PastaTemporaria pasta;
    fs::permissions(pasta.caminho(), fs::perms::all);
    const std::string caminho = pasta.arquivo("R.tov");
    const std::string destino = pasta.arquivo("copia.tov");
    grava_exemplo(caminho);
    ASSERT_EQ(::chown(caminho.c_str(), 65534, 65534), 0);
    em_outro_processo([&] {
      if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) return false;
      auto tela = std::make_unique<Projeto>();
      if (abre_arquivo_projeto(*tela, caminho, EtapasAbrir{}).resultado != ResultadoAbertura::Aberto) return false;
      fs::permissions(caminho, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
      try {
        k.faz(*tela, caminho, destino);
      } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", k.nome, e.what());
        return false;
      }
      struct stat st {};
      if (::stat(destino.c_str(), &st) != 0 || (st.st_mode & 07777) != esperado) {
        std::fprintf(stderr, "%s: the file made is %o, a new file %o\n", k.nome, st.st_mode & 07777, esperado);
        return false;
      }
      auto copia = std::make_unique<Projeto>();
      const Abertura a = abre_arquivo_projeto(*copia, destino, EtapasAbrir{});
      if (a.resultado == ResultadoAbertura::Recusado) {
        std::fprintf(stderr, "%s: the file made is refused: %s\n", k.nome, a.recusa.texto().c_str());
        return false;
      }
      copia->nome_laminador = "Na cópia";
      if (!grava(*copia).empty()) return false;
      return true;
    });
    EXPECT_EQ(modo(caminho), 0444) << "the project's own file keeps its permissions";
  }
}

// A cell whose text is not in the program's form (another program's, or a typed value saved as
// typed): opening and closing the file writes nothing, the screen shows the program's form, and
// the first edit writes it.
TEST(CopiasDoProjeto, AberturaNaoReescreveTextosDeNumeros) {
  for (const char* texto : {"14,8990", "014,899", "14.899", " 14,899"}) {
    SCOPED_TRACE(texto);
    PastaTemporaria pasta;
    const std::string caminho = pasta.arquivo("R.tov");
    grava_exemplo(caminho);
    ASSERT_TRUE(roda_sql(caminho, std::string("update passe set p3 = '") + texto + "' where rowid = 2;"));
    const std::string antes = conteudo_arquivo(caminho);
    {
      auto tela = abre(caminho);
      EXPECT_EQ(tela->dados_passe[2][3], "14,899");
      // Closed as the main window closes it: the exit's compaction, then the close.
      EXPECT_FALSE(tela->conexao_projeto->compact());
      tela->conexao_projeto->close();
    }
    EXPECT_TRUE(conteudo_arquivo(caminho) == antes) << "the open wrote into the file";
    {
      auto tela = abre(caminho);
      tela->nome_laminador = "Editado";
      ASSERT_EQ(grava(*tela), "");
    }
    platform::DbConnection c;
    c.open(caminho);
    platform::DbRowSet rs = c.open_rowset("select p3 from passe where rowid = 2");
    EXPECT_EQ(rs.field("p3").to_text(), "14,899");
  }
}

// A project another program left in WAL mode, a change in its log: opening and closing it leaves the
// file and its log byte for byte; the first save reads the log in, turns the file back to the
// rollback journal and leaves nothing beside it.
TEST(CopiasDoProjeto, AberturaDeArquivoEmModoWalSoOMudaNaPrimeiraGravacao) {
  PastaTemporaria pasta;
  const std::string caminho = pasta.arquivo("R.tov");
  grava_exemplo(caminho);
  em_outro_processo([&] { return roda_sql(caminho, "pragma journal_mode = wal; update geral set nome = 'Do log';", true); });
  fs::remove(caminho + "-shm");  // the other program's log index
  ASSERT_TRUE(fs::exists(caminho + "-wal"));
  const auto antes = arquivo_teste::arquivos(caminho);
  for (int vez = 0; vez < 2; ++vez) {
    auto tela = abre(caminho);
    EXPECT_EQ(tela->nome_laminador, "Do log");
    EXPECT_FALSE(tela->conexao_projeto->compact());
    tela->conexao_projeto->close();
    EXPECT_TRUE(arquivo_teste::arquivos(caminho) == antes) << "the open changed the file or its log";
  }
  {
    // Opened again while on screen, not yet saved: the same open, and still nothing written.
    auto tela = abre(caminho);
    auto outra = std::make_unique<Projeto>();
    const Abertura a = abre_arquivo_projeto(*outra, caminho, EtapasAbrir{}, tela->conexao_projeto.get());
    EXPECT_EQ(a.resultado, ResultadoAbertura::Aberto) << a.recusa.texto();
    tela.reset();
    outra.reset();
    EXPECT_TRUE(arquivo_teste::arquivos(caminho) == antes) << "the second open changed the file or its log";
  }
  {
    auto tela = abre(caminho);
    tela->nome_laminador = "Gravado";
    ASSERT_EQ(grava(*tela), "");
    EXPECT_EQ(conteudo_arquivo(caminho)[18], 1) << "still in WAL mode after the save";
    EXPECT_FALSE(fs::exists(caminho + "-wal"));
    EXPECT_FALSE(fs::exists(caminho + "-shm"));
  }
  auto lida = abre(caminho);
  EXPECT_EQ(lida->nome_laminador, "Gravado");
}

}  // namespace
