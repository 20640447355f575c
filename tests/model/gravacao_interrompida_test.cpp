// A save of the program stopped at any write the engine makes (a kill or a power cut) leaves a file
// that the next open takes, as it was before the save or as the save left it: the journal of the
// program's own save is always rolled back, never refused as another file's.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <new>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "model/arquivos_projeto.h"
#include "model/banco_projeto.h"
#include "model/gravacao_interno.h"
#include "model/projeto.h"
#include "platform/database.h"
#include "support/arquivo_projeto.h"

namespace fs = std::filesystem;

namespace {

// A file system layer over the engine's own that, while armed, takes a picture of the project's file
// and of its journal, as they are on disk, after every write, sync, truncation and removal the engine
// makes to either. The pictures are read through the engine's own handles (no descriptor of the file
// is opened and closed beside it, which would drop the engine's locks).
struct Foto {
  std::string arquivo, diario;
  bool tem_diario = false;
};

struct Aberto {
  sqlite3_file base;
  sqlite3_file* real;
  std::string nome;
};

struct Camada {
  sqlite3_vfs vfs{};
  sqlite3_vfs* baixo = nullptr;
  sqlite3_io_methods metodos{};
  std::string pasta;  // only files in this folder are pictured
  bool armada = false;
  std::vector<Aberto*> abertos;
  std::vector<Foto> fotos;
};

Camada& camada() {
  static Camada c;
  return c;
}

sqlite3_file* real_de(sqlite3_file* f) { return reinterpret_cast<Aberto*>(f)->real; }

std::string le_tudo(sqlite3_file* real) {
  sqlite3_int64 tamanho = 0;
  if (real->pMethods->xFileSize(real, &tamanho) != SQLITE_OK || tamanho <= 0) return {};
  std::string b(static_cast<std::size_t>(tamanho), '\0');
  real->pMethods->xRead(real, b.data(), static_cast<int>(tamanho), 0);
  return b;
}

void fotografa() {
  Camada& c = camada();
  if (!c.armada) return;
  Foto f;
  for (Aberto* a : c.abertos) {
    if (a->nome == c.pasta + "/R.tov") f.arquivo = le_tudo(a->real);
    if (a->nome == c.pasta + "/R.tov-journal") {
      f.diario = le_tudo(a->real);
      f.tem_diario = true;
    }
  }
  // A journal removed is no longer open; one closed but still on disk is read from the disk.
  if (!f.tem_diario && fs::exists(c.pasta + "/R.tov-journal")) {
    f.diario = conteudo_arquivo(c.pasta + "/R.tov-journal");
    f.tem_diario = true;
  }
  c.fotos.push_back(std::move(f));
}

int x_close(sqlite3_file* f) {
  Aberto* a = reinterpret_cast<Aberto*>(f);
  auto& v = camada().abertos;
  v.erase(std::remove(v.begin(), v.end(), a), v.end());
  const int rc = a->real->pMethods ? a->real->pMethods->xClose(a->real) : SQLITE_OK;
  a->nome.~basic_string();
  return rc;
}
int x_read(sqlite3_file* f, void* b, int n, sqlite3_int64 o) { return real_de(f)->pMethods->xRead(real_de(f), b, n, o); }
int x_write(sqlite3_file* f, const void* b, int n, sqlite3_int64 o) {
  const int rc = real_de(f)->pMethods->xWrite(real_de(f), b, n, o);
  fotografa();
  return rc;
}
int x_truncate(sqlite3_file* f, sqlite3_int64 n) {
  const int rc = real_de(f)->pMethods->xTruncate(real_de(f), n);
  fotografa();
  return rc;
}
int x_sync(sqlite3_file* f, int flags) {
  const int rc = real_de(f)->pMethods->xSync(real_de(f), flags);
  fotografa();
  return rc;
}
int x_file_size(sqlite3_file* f, sqlite3_int64* n) { return real_de(f)->pMethods->xFileSize(real_de(f), n); }
int x_lock(sqlite3_file* f, int l) { return real_de(f)->pMethods->xLock(real_de(f), l); }
int x_unlock(sqlite3_file* f, int l) { return real_de(f)->pMethods->xUnlock(real_de(f), l); }
int x_check_reserved(sqlite3_file* f, int* r) { return real_de(f)->pMethods->xCheckReservedLock(real_de(f), r); }
int x_file_control(sqlite3_file* f, int op, void* arg) {
  // The engine's own handle is asked for the file pointer: it is this layer's handle it gets.
  return real_de(f)->pMethods->xFileControl(real_de(f), op, arg);
}
int x_sector_size(sqlite3_file* f) { return real_de(f)->pMethods->xSectorSize(real_de(f)); }
int x_device(sqlite3_file* f) { return real_de(f)->pMethods->xDeviceCharacteristics(real_de(f)); }
int x_shm_map(sqlite3_file* f, int i, int n, int w, void volatile** p) {
  return real_de(f)->pMethods->xShmMap(real_de(f), i, n, w, p);
}
int x_shm_lock(sqlite3_file* f, int o, int n, int fl) { return real_de(f)->pMethods->xShmLock(real_de(f), o, n, fl); }
void x_shm_barrier(sqlite3_file* f) { real_de(f)->pMethods->xShmBarrier(real_de(f)); }
int x_shm_unmap(sqlite3_file* f, int d) { return real_de(f)->pMethods->xShmUnmap(real_de(f), d); }
int x_fetch(sqlite3_file* f, sqlite3_int64 o, int n, void** p) { return real_de(f)->pMethods->xFetch(real_de(f), o, n, p); }
int x_unfetch(sqlite3_file* f, sqlite3_int64 o, void* p) { return real_de(f)->pMethods->xUnfetch(real_de(f), o, p); }

int x_open(sqlite3_vfs* vfs, sqlite3_filename nome, sqlite3_file* f, int flags, int* saida) {
  Camada& c = camada();
  Aberto* a = reinterpret_cast<Aberto*>(f);
  a->real = reinterpret_cast<sqlite3_file*>(a + 1);
  new (&a->nome) std::string(nome ? nome : "");
  a->base.pMethods = nullptr;
  const int rc = c.baixo->xOpen(c.baixo, nome, a->real, flags, saida);
  if (rc != SQLITE_OK || !a->real->pMethods) {
    a->nome.~basic_string();
    return rc;
  }
  (void)vfs;
  c.metodos.iVersion = a->real->pMethods->iVersion;
  a->base.pMethods = &c.metodos;
  c.abertos.push_back(a);
  return rc;
}
int x_delete(sqlite3_vfs*, const char* nome, int sync) {
  Camada& c = camada();
  const int rc = c.baixo->xDelete(c.baixo, nome, sync);
  fotografa();
  return rc;
}
int x_access(sqlite3_vfs*, const char* n, int fl, int* r) { return camada().baixo->xAccess(camada().baixo, n, fl, r); }
int x_full(sqlite3_vfs*, const char* n, int k, char* s) { return camada().baixo->xFullPathname(camada().baixo, n, k, s); }
int x_random(sqlite3_vfs*, int n, char* s) { return camada().baixo->xRandomness(camada().baixo, n, s); }
int x_sleep(sqlite3_vfs*, int us) { return camada().baixo->xSleep(camada().baixo, us); }
int x_time(sqlite3_vfs*, double* t) { return camada().baixo->xCurrentTime(camada().baixo, t); }
int x_error(sqlite3_vfs*, int n, char* s) { return camada().baixo->xGetLastError(camada().baixo, n, s); }
int x_time64(sqlite3_vfs*, sqlite3_int64* t) { return camada().baixo->xCurrentTimeInt64(camada().baixo, t); }

// Puts the layer in as the engine's default; the engine's own goes back at the end.
struct CamadaInstalada {
  CamadaInstalada(const std::string& pasta) {
    Camada& c = camada();
    c.baixo = sqlite3_vfs_find(nullptr);
    c.pasta = pasta;
    c.fotos.clear();
    c.vfs = sqlite3_vfs{};
    c.vfs.iVersion = 2;
    c.vfs.szOsFile = static_cast<int>(sizeof(Aberto)) + c.baixo->szOsFile;
    c.vfs.mxPathname = c.baixo->mxPathname;
    c.vfs.zName = "tov-fotos";
    c.vfs.xOpen = x_open;
    c.vfs.xDelete = x_delete;
    c.vfs.xAccess = x_access;
    c.vfs.xFullPathname = x_full;
    c.vfs.xRandomness = x_random;
    c.vfs.xSleep = x_sleep;
    c.vfs.xCurrentTime = x_time;
    c.vfs.xGetLastError = x_error;
    c.vfs.xCurrentTimeInt64 = x_time64;
    c.metodos = sqlite3_io_methods{3,           x_close,        x_read,           x_write,          x_truncate,
                                   x_sync,      x_file_size,    x_lock,           x_unlock,         x_check_reserved,
                                   x_file_control, x_sector_size, x_device,       x_shm_map,        x_shm_lock,
                                   x_shm_barrier, x_shm_unmap,  x_fetch,          x_unfetch};
    sqlite3_vfs_register(&c.vfs, 1);
  }
  ~CamadaInstalada() {
    sqlite3_vfs_register(camada().baixo, 1);
    sqlite3_vfs_unregister(&camada().vfs);
  }
};

void escreve(const std::string& caminho, const std::string& bytes) {
  std::FILE* f = std::fopen(caminho.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  if (!bytes.empty()) ASSERT_EQ(std::fwrite(bytes.data(), 1, bytes.size(), f), bytes.size());
  ASSERT_EQ(std::fclose(f), 0);
}

}  // namespace

// Each edit saved, stopped after every write the engine makes: each picture opens as the program
// opens a file, and holds the project as before the save or as after it.
TEST(GravacaoInterrompida, CadaPontoDaGravacaoAbreComoAntesOuDepois) {
  struct Edicao {
    const char* nome;
    void (*faz)(Projeto&);  // nullptr: the file compacted, its every page written anew
  };
  const Edicao edicoes[] = {
      {"the mill's name", [](Projeto& p) { p.nome_laminador = "Outro nome"; }},
      {"the name and every motor",
       [](Projeto& p) {
         p.nome_laminador = "Todos os motores";
         for (auto& m : p.motores_laminador) m.potencia_nominal = "77";
       }},
      {"compacted", nullptr},
      {"a long name",
       [](Projeto& p) { p.nome_laminador = std::string(140, 'x'); }},
  };
  for (const Edicao& e : edicoes) {
    SCOPED_TRACE(e.nome);
    PastaTemporaria pasta;
    const std::string caminho = pasta.arquivo("R.tov");
    grava_exemplo(caminho);
    std::string antes, depois;
    std::vector<Foto> fotos;
    {
      CamadaInstalada camada_instalada(pasta.caminho());
      auto prj = std::make_unique<Projeto>();
      const Abertura a = abre_arquivo_projeto(*prj, caminho, EtapasAbrir{});
      ASSERT_EQ(a.resultado, ResultadoAbertura::Aberto) << a.recusa.texto();
      antes = conteudo_do_banco(caminho);
      if (e.faz) {
        e.faz(*prj);
        camada().armada = true;
        grava_projeto(*prj);
      } else {
        prj.reset();
        camada().armada = true;
        platform::compact_database(caminho);
      }
      camada().armada = false;
      fotos = camada().fotos;
    }
    depois = conteudo_do_banco(caminho);
    if (e.faz) ASSERT_NE(antes, depois);
    ASSERT_GT(fotos.size(), 3u);
    for (std::size_t i = 0; i < fotos.size(); ++i) {
      SCOPED_TRACE("stopped after write " + std::to_string(i + 1) + " of " + std::to_string(fotos.size()));
      const Foto& f = fotos[i];
      PastaTemporaria aqui;
      const std::string copia = aqui.arquivo("R.tov");
      escreve(copia, f.arquivo);
      if (f.tem_diario) escreve(copia + "-journal", f.diario);
      auto lido = std::make_unique<Projeto>();
      const Abertura a = abre_arquivo_projeto(*lido, copia, EtapasAbrir{});
      ASSERT_EQ(a.resultado, ResultadoAbertura::Aberto) << a.recusa.texto();
      lido.reset();
      const std::string tem = conteudo_do_banco(copia);
      EXPECT_TRUE(tem == antes || tem == depois) << "a mix of the two";
    }
  }
}
