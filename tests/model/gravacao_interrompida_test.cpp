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
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/arquivos_projeto.h"
#include "model/banco_projeto.h"
#include "model/gravacao_interno.h"
#include "model/projeto.h"
#include "platform/database.h"
#include "support/arquivo_projeto.h"
#include "support/outro_programa.h"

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

// Whether a journal carries the engine's mark at its start (a hot journal, which the engine plays
// back; without it, the engine leaves the file as it is).
bool quente(const Foto& f) {
  return f.tem_diario && f.diario.size() >= 8 && f.diario.compare(0, 8, "\xd9\xd5\x05\xf9\x20\xa1\x63\xd7") == 0;
}

// What the program finds in `arquivo` with `diario` (when given) beside it: the project as a fresh open
// leaves the file ("" when refused; `recusa` then says why).
std::string abre_no_programa(const std::string& arquivo, const std::string* diario, std::string* recusa = nullptr) {
  PastaTemporaria aqui;
  const std::string copia = aqui.arquivo("R.tov");
  escreve(copia, arquivo);
  if (diario) escreve(copia + "-journal", *diario);
  auto lido = std::make_unique<Projeto>();
  const Abertura a = abre_arquivo_projeto(*lido, copia, EtapasAbrir{});
  lido.reset();
  if (a.resultado != ResultadoAbertura::Aberto) {
    if (recusa) *recusa = a.recusa.texto();
    return {};
  }
  return conteudo_do_banco(copia);
}

// A write on `caminho`, pictured after every write the engine makes: the pictures, and the project as
// the program opens it before and after the write.
struct Interrompida {
  std::string antes, depois;
  std::vector<Foto> fotos;
};
// (`prepara` runs under the layer first, unpictured: the files a connection opens then go through it.)
Interrompida pinta(const std::string& pasta, const std::string& caminho, const std::function<void()>& prepara,
                   const std::function<void()>& escrita) {
  Interrompida r;
  r.antes = abre_no_programa(conteudo_arquivo(caminho), nullptr);
  {
    CamadaInstalada camada_instalada(pasta);
    prepara();
    camada().armada = true;
    escrita();
    camada().armada = false;
    r.fotos = camada().fotos;
  }
  r.depois = abre_no_programa(conteudo_arquivo(caminho), nullptr);
  return r;
}

// Every picture, with its journal, opens as the program opens a file, holding the project as before
// the write or as after it: never refused, never a mix of the two.
void cada_foto_abre_como_antes_ou_depois(const Interrompida& w) {
  EXPECT_NE(w.antes, "");
  ASSERT_GT(w.fotos.size(), 3u);
  for (std::size_t i = 0; i < w.fotos.size(); ++i) {
    SCOPED_TRACE("stopped after write " + std::to_string(i + 1) + " of " + std::to_string(w.fotos.size()));
    const Foto& f = w.fotos[i];
    std::string recusa;
    const std::string tem = abre_no_programa(f.arquivo, f.tem_diario ? &f.diario : nullptr, &recusa);
    ASSERT_NE(tem, "") << recusa;
    EXPECT_TRUE(tem == w.antes || tem == w.depois) << "a mix of the two";
  }
}

}  // namespace

// Each edit saved, stopped after every write the engine makes, over a file the program made and over a
// byte copy of a project (whose first save this is): each picture opens as the program opens a file,
// and holds the project as before the save or as after it. And the copy's journal put beside the
// original: the original, saved since the copy, refuses it (its journal is the copy's, whatever the
// change counters say) and stays byte for byte as it was; not saved since, it takes it and holds
// what it held (the journal's images are its own pages).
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
  for (const bool copia : {false, true}) {
    for (const Edicao& e : edicoes) {
      SCOPED_TRACE(std::string(e.nome) + (copia ? ", over a byte copy" : ""));
      PastaTemporaria pasta, origem;
      const std::string caminho = pasta.arquivo("R.tov");
      const std::string original = origem.arquivo("R.tov");
      std::string original_salvo;  // the original, saved by the program after the copy was made
      if (copia) {
        grava_exemplo(original);
        {
          auto prj = arquivo_teste::abre(original);
          prj->nome_laminador = "Antes da cópia";
          ASSERT_EQ(arquivo_teste::grava(*prj), "");
        }
        fs::copy_file(original, caminho);
        {
          auto prj = arquivo_teste::abre(original);
          prj->nome_laminador = "O original, depois da cópia";
          ASSERT_EQ(arquivo_teste::grava(*prj), "");
        }
        original_salvo = conteudo_arquivo(original);
      } else {
        grava_exemplo(caminho);
      }
      const std::string copia_antes = conteudo_arquivo(caminho);
      auto prj = std::make_unique<Projeto>();
      const auto abre = [&] {
        const Abertura a = abre_arquivo_projeto(*prj, caminho, EtapasAbrir{});
        ASSERT_EQ(a.resultado, ResultadoAbertura::Aberto) << a.recusa.texto();
      };
      const Interrompida w = pinta(pasta.caminho(), caminho, abre, [&] {
        if (e.faz) {
          e.faz(*prj);
          grava_projeto(*prj);
        } else {
          prj.reset();
          platform::compact_database(caminho);
        }
      });
      prj.reset();
      if (e.faz) ASSERT_NE(w.antes, w.depois);
      cada_foto_abre_como_antes_ou_depois(w);
      if (!copia) continue;
      const std::string salvo = abre_no_programa(original_salvo, nullptr);
      std::size_t recusados = 0;
      for (std::size_t i = 0; i < w.fotos.size(); ++i) {
        SCOPED_TRACE("the copy's journal after write " + std::to_string(i + 1) + " beside the original");
        const Foto& f = w.fotos[i];
        if (!f.tem_diario) continue;
        // Not saved since the copy: the journal's images are its own pages.
        EXPECT_EQ(abre_no_programa(copia_antes, &f.diario), w.antes);
        PastaTemporaria aqui;
        const std::string alvo = aqui.arquivo("R.tov");
        escreve(alvo, original_salvo);
        escreve(alvo + "-journal", f.diario);
        auto lido = std::make_unique<Projeto>();
        const Abertura b = abre_arquivo_projeto(*lido, alvo, EtapasAbrir{});
        lido.reset();
        if (!quente(f)) {
          // A journal the engine does not play back changes nothing.
          ASSERT_EQ(b.resultado, ResultadoAbertura::Aberto) << b.recusa.texto();
          EXPECT_EQ(conteudo_do_banco(alvo), salvo);
          continue;
        }
        ++recusados;
        EXPECT_EQ(b.resultado, ResultadoAbertura::Recusado) << "another file's journal played into the original";
        // Saved once since, the original's first page is one write past the journal's image with
        // another mark, as after another program's write that set the mark: said as not known.
        EXPECT_TRUE(b.recusa.motivo.find("o diário de uma gravação interrompida de outro arquivo") != std::string::npos ||
                    b.recusa.motivo.find("não há como saber se ele é deste arquivo") != std::string::npos)
            << b.recusa.motivo;
        EXPECT_EQ(conteudo_arquivo(alvo), original_salvo);
        EXPECT_EQ(conteudo_arquivo(alvo + "-journal"), f.diario);
      }
      EXPECT_GT(recusados, 0u);
    }
  }
}

// Another program's write (one transaction over several tables, a page cache so small that pages are
// written into the file before the commit), stopped after every write the engine makes: each picture
// opens as the program opens a file, holding the project as before that write or as after it, never
// refused. Over a project the program saved, and over a byte copy of it.
TEST(GravacaoInterrompida, EscritaDeOutroProgramaParadaEmCadaPontoAbreComoAntesOuDepois) {
  const char* const escritas[] = {
      // In place: the first page is written last, at the commit.
      "begin; update geral set nome = 'Outro programa'; update motores set potencia_nominal = '77'; "
      "update passe set p1 = p1; update gaiolas set rowid = rowid; commit;",
      // The file grows: the first page (its size) changes early.
      "begin; update geral set nome = 'Outro programa'; insert into notas (textorev) values (printf('%.40000c', 'n')); "
      "update motores set potencia_nominal = '78'; commit;",
  };
  for (const bool copia : {false, true}) {
    for (const char* sql : escritas) {
      SCOPED_TRACE(std::string(sql) + (copia ? ", over a byte copy" : ""));
      PastaTemporaria pasta, origem;
      const std::string caminho = pasta.arquivo("R.tov");
      const std::string feito = (copia ? origem : pasta).arquivo(copia ? "O.tov" : "R.tov");
      grava_exemplo(feito);
      {
        auto prj = arquivo_teste::abre(feito);
        prj->nome_laminador = "Gravado pelo programa";
        ASSERT_EQ(arquivo_teste::grava(*prj), "");
      }
      if (copia) fs::copy_file(feito, caminho);
      const Interrompida w = pinta(pasta.caminho(), caminho, [] {}, [&] {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open_v2(caminho.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db, "pragma cache_size = 1; pragma journal_mode = delete;", nullptr, nullptr, nullptr), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        sqlite3_close(db);
      });
      ASSERT_NE(w.antes, w.depois);
      // Pages of the write went into the file while its journal was hot.
      bool derramou = false;
      for (const Foto& f : w.fotos)
        derramou = derramou || (quente(f) && f.arquivo.compare(0, 100, w.fotos.front().arquivo, 0, 100) == 0 &&
                                f.arquivo != conteudo_arquivo(feito));
      EXPECT_TRUE(derramou);
      cada_foto_abre_como_antes_ou_depois(w);
    }
  }
}
