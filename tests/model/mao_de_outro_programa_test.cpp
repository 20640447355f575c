// Another program's hand on the open project's file between two saves, every act in one table, each
// met by the next save and by Duplicar: no save says "ok" into a file that a fresh open refuses or
// that differs from the screen, a refused save leaves the file and what lies beside it byte for byte
// as that program left it, and Duplicar's copy opens as what the screen shows. And the hot journals:
// another file's is refused at the open and at the save, the file's own is rolled back.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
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
#include "support/pasta_programa.h"

namespace fs = std::filesystem;

namespace {

using arquivo_teste::abre;
using arquivo_teste::ao_lado;
using arquivo_teste::arquivos;
using arquivo_teste::em_outro_processo;
using arquivo_teste::grava;
using arquivo_teste::roda_sql;



bool escreve_em(const std::string& caminho, long onde, const std::string& bytes) {
  const int fd = ::open(caminho.c_str(), O_WRONLY);
  if (fd < 0) return false;
  const bool ok = ::pwrite(fd, bytes.data(), bytes.size(), onde) == static_cast<ssize_t>(bytes.size());
  return ::close(fd) == 0 && ok;
}


std::uint32_t be32(const std::string& b, std::size_t at) {
  return (std::uint32_t{static_cast<unsigned char>(b[at])} << 24) | (std::uint32_t{static_cast<unsigned char>(b[at + 1])} << 16) |
         (std::uint32_t{static_cast<unsigned char>(b[at + 2])} << 8) | std::uint32_t{static_cast<unsigned char>(b[at + 3])};
}

void poe_be32(std::string& b, std::uint32_t v) {
  for (int k = 3; k >= 0; --k) b.push_back(static_cast<char>((v >> (8 * k)) & 0xff));
}

// The hot journal a write left when it stopped after writing `depois` over `antes` and before its
// journal was removed (as after a crash): the images of every page of `antes` that `depois` changed,
// in the engine's format.
std::string diario_quente(const std::string& antes, const std::string& depois) {
  const std::size_t pagina = (static_cast<unsigned char>(antes[16]) << 8) | static_cast<unsigned char>(antes[17]);
  const std::size_t setor = 512;
  const std::uint32_t semente = 0x2545f491u;
  std::string registros;
  std::uint32_t quantos = 0;
  for (std::size_t p = 0; p * pagina < antes.size(); ++p) {
    const std::string velha = antes.substr(p * pagina, pagina);
    if (p * pagina < depois.size() && depois.substr(p * pagina, pagina) == velha) continue;
    poe_be32(registros, static_cast<std::uint32_t>(p + 1));
    registros += velha;
    std::uint32_t soma = semente;
    for (std::size_t i = pagina - 200; i > 0 && i < pagina; i -= 200) soma += static_cast<unsigned char>(velha[i]);
    poe_be32(registros, soma);
    ++quantos;
  }
  std::string d = "\xd9\xd5\x05\xf9\x20\xa1\x63\xd7";
  poe_be32(d, quantos);
  poe_be32(d, semente);
  poe_be32(d, static_cast<std::uint32_t>(antes.size() / pagina));
  poe_be32(d, static_cast<std::uint32_t>(setor));
  poe_be32(d, static_cast<std::uint32_t>(pagina));
  d.resize(setor, '\0');
  return d + registros;
}

// A file as it is before and after another project's save (`sql` on a copy of it).
struct AntesDepois {
  std::string antes, depois;
};
AntesDepois gravacao_de(const std::string& arquivo, const std::string& sql) {
  PastaTemporaria p;
  const std::string copia = p.arquivo("c.tov");
  fs::copy_file(arquivo, copia);
  AntesDepois r{conteudo_arquivo(copia), {}};
  EXPECT_TRUE(roda_sql(copia, "pragma journal_mode=delete; " + sql));
  r.depois = conteudo_arquivo(copia);
  return r;
}


// Whether the message says only Portuguese outside its parentheses (where the engine's text goes).
bool portugues_fora_dos_parenteses(const std::string& m) {
  std::string fora;
  int nivel = 0;
  for (char c : m) {
    if (c == '(') ++nivel;
    else if (c == ')') --nivel;
    else if (nivel == 0) fora += c;
  }
  for (const char* ingles : {" is ", " the ", "no such", "table ", "database ", "was ", "file "})
    if (fora.find(ingles) != std::string::npos) return false;
  return true;
}

struct Cena {
  PastaTemporaria pasta;
  std::string caminho = pasta.arquivo("R.tov");
  std::string chatos = pasta.arquivo("Chatos.tov");
  std::unique_ptr<Projeto> tela;
  Cena() {
    grava_exemplo(chatos);
    {
      auto c = abre(chatos);
      c->nome_laminador = "Chatos";
      c->motores_laminador[1].potencia_nominal = "999";
      EXPECT_EQ(grava(*c), "");
    }
    grava_exemplo(caminho);
    tela = abre(caminho);
    tela->nome_laminador = "Redondos";
    EXPECT_EQ(grava(*tela), "");
  }
};

struct Ato {
  const char* nome;
  std::function<void(Cena&)> faz;  // another program's hand on cena.caminho
  bool grava;                      // the file still holds what the program last wrote: the save goes in
  const char* dito;                // what the refusal says (a part of it)
};

const std::vector<Ato>& atos() {
  static const std::vector<Ato> lista = {
      {"journal mode turned to WAL, log folded in",
       [](Cena& c) { em_outro_processo([&] { return roda_sql(c.caminho, "pragma journal_mode=wal;"); }); }, true, ""},
      {"journal mode turned to WAL, a log that changes nothing left",
       [](Cena& c) {
         em_outro_processo([&] { return roda_sql(c.caminho, "pragma journal_mode=wal; update geral set nome = nome;", true); });
       },
       true, ""},
      {"page size and vacuum",
       [](Cena& c) { em_outro_processo([&] { return roda_sql(c.caminho, "pragma page_size=8192; vacuum;"); }); }, true, ""},
      {"the same bytes put back by a rename",
       [](Cena& c) {
         const std::string novo = c.pasta.arquivo("novo.tov");
         fs::copy_file(c.caminho, novo);
         em_outro_processo([&] { return ::rename(novo.c_str(), c.caminho.c_str()) == 0; });
       },
       true, ""},
      {"an index added",
       [](Cena& c) { em_outro_processo([&] { return roda_sql(c.caminho, "create index ix_passe on passe (p1);"); }); }, true,
       ""},
      {"the mark changed",
       [](Cena& c) { em_outro_processo([&] { return roda_sql(c.caminho, "pragma user_version = 123456789;"); }); }, true,
       ""},
      {"chmod",
       [](Cena& c) {
         em_outro_processo([&] {
           fs::permissions(c.caminho, fs::perms::owner_read | fs::perms::owner_write);
           return true;
         });
       },
       true, ""},
      {"a UTF-16 copy of the same project copied over it in place",
       [](Cena& c) {
         const std::string utf16 = em_utf16(c.caminho);
         em_outro_processo([&] { return copia_no_lugar(c.caminho, utf16); });
       },
       true, ""},
      {"a row changed, rollback header",
       [](Cena& c) { em_outro_processo([&] { return roda_sql(c.caminho, "update motores set potencia_nominal = '99';"); }); },
       false, "os dados da tabela motores mudaram"},
      {"a note added, rollback header",
       [](Cena& c) {
         em_outro_processo([&] { return roda_sql(c.caminho, "insert into notas (textorev) values ('do outro');"); });
       },
       false, "os dados da tabela notas mudaram"},
      {"a row changed in WAL, its log left",
       [](Cena& c) {
         em_outro_processo([&] {
           return roda_sql(c.caminho, "pragma journal_mode=wal; update gerai set g3 = '99,9';", true);
         });
       },
       false, "os dados da tabela gerai mudaram"},
      {"a note added in WAL, log folded in",
       [](Cena& c) {
         em_outro_processo([&] {
           return roda_sql(c.caminho, "pragma journal_mode=wal; insert into notas (textorev) values ('do outro');");
         });
       },
       false, "os dados da tabela notas mudaram"},
      {"a trigger", [](Cena& c) {
         em_outro_processo([&] {
           return roda_sql(c.caminho, "create trigger t after insert on notas begin delete from notas; end;");
         });
       },
       false, "contém gatilhos"},
      {"a view",
       [](Cena& c) { em_outro_processo([&] { return roda_sql(c.caminho, "create view v as select * from geral;"); }); },
       false, "contém gatilhos"},
      {"text encoding set to UTF-16 in the header",
       [](Cena& c) { em_outro_processo([&] { return escreve_em(c.caminho, 56, std::string("\0\0\0\2", 4)); }); }, false,
       "foi alterado por outro programa"},
      {"a column renamed in its table's statement",
       [](Cena& c) {
         em_outro_processo([&] {
           return roda_sql(c.caminho,
                           "pragma writable_schema=on; update sqlite_schema set sql = replace(sql, '\"e11\" varchar', "
                           "'\"e31\" varchar') where name = 'Equip1';");
         });
       },
       false, "foi alterado por outro programa"},
      {"a table dropped",
       [](Cena& c) { em_outro_processo([&] { return roda_sql(c.caminho, "drop table motores;"); }); }, false,
       "falta a tabela motores"},
      {"emptied", [](Cena& c) { em_outro_processo([&] { return copia_no_lugar(c.caminho, ""); }); }, false,
       "outro programa esvaziou o arquivo \"R.tov\""},
      {"write version 255", [](Cena& c) { em_outro_processo([&] { return escreve_em(c.caminho, 18, "\xff"); }); }, false,
       "versão de gravação do formato do SQLite (255)"},
      {"another project copied over it in place",
       [](Cena& c) {
         const std::string outro = conteudo_arquivo(c.chatos);
         em_outro_processo([&] { return copia_no_lugar(c.caminho, outro); });
       },
       false, "foi alterado por outro programa"},
      {"another project copied over it in place, the change counter as it was",
       [](Cena& c) {
         std::string outro = conteudo_arquivo(c.chatos);
         const std::string meu = conteudo_arquivo(c.caminho);
         outro.replace(24, 4, meu.substr(24, 4));
         outro.replace(92, 4, meu.substr(92, 4));
         em_outro_processo([&] { return copia_no_lugar(c.caminho, outro); });
       },
       false, "foi alterado por outro programa"},
      {"another project put in its place by a rename",
       [](Cena& c) {
         const std::string novo = c.pasta.arquivo("novo.tov");
         fs::copy_file(c.chatos, novo);
         em_outro_processo([&] { return ::rename(novo.c_str(), c.caminho.c_str()) == 0; });
       },
       false, "foi movido, renomeado ou apagado"},
      {"a page damaged and a committed row in the WAL log",
       [](Cena& c) {
         em_outro_processo([&] {
           if (!roda_sql(c.caminho, "pragma journal_mode=wal; insert into notas (textorev) values ('x');", true)) return false;
           const std::string b = conteudo_arquivo(c.caminho);
           const long pagina = (static_cast<unsigned char>(b[16]) << 8) | static_cast<unsigned char>(b[17]);
           return escreve_em(c.caminho, 3 * pagina, std::string(static_cast<std::size_t>(pagina), '\x5a'));
         });
       },
       false, "foi alterado por outro programa"},
      {"another project's hot journal put beside it",
       [](Cena& c) {
         const AntesDepois g = gravacao_de(c.chatos, "delete from passe; delete from equip; update geral set nome = 'x';");
         escreve_arquivo(c.caminho + "-journal", diario_quente(g.antes, g.depois));
       },
       false, "o diário de uma gravação interrompida de outro arquivo"},
      {"its own hot journal, of a write of another program that did not finish",
       [](Cena& c) {
         const AntesDepois g = gravacao_de(c.caminho, "update geral set nome = 'pela metade';");
         em_outro_processo([&] { return copia_no_lugar(c.caminho, g.depois); });
         escreve_arquivo(c.caminho + "-journal", diario_quente(g.antes, g.depois));
       },
       true, ""},
      {"its own hot journal, of a write of another program whose pages went into the file before its first page",
       [](Cena& c) {
         const AntesDepois g = gravacao_de(c.caminho, "update geral set nome = 'pela metade'; update motores set potencia_nominal = '5';");
         const std::size_t pagina = (static_cast<unsigned char>(g.antes[16]) << 8) | static_cast<unsigned char>(g.antes[17]);
         em_outro_processo([&] {
           bool ok = true;
           for (std::size_t p = 1; p * pagina < g.depois.size(); ++p)
             if (g.depois.compare(p * pagina, pagina, g.antes, p * pagina, pagina) != 0)
               ok = ok && escreve_em(c.caminho, static_cast<long>(p * pagina), g.depois.substr(p * pagina, pagina));
           return ok;
         });
         escreve_arquivo(c.caminho + "-journal", diario_quente(g.antes, g.depois));
       },
       true, ""},
  };
  return lista;
}

}  // namespace

// Every act × the save: "ok" only into a file that then opens as the screen shows it; refused, said
// in Portuguese as what the program knows, and the file and its side files as the act left them.
TEST(MaoDeOutroPrograma, GravacaoSoEntraNoArquivoQueOProgramaLeuPorUltimo) {
  for (const Ato& ato : atos()) {
    SCOPED_TRACE(ato.nome);
    Cena c;
    ato.faz(c);
    const auto deixados = arquivos(c.caminho);
    c.tela->nome_laminador = "Depois do outro";
    c.tela->motores_laminador[1].potencia_nominal = "12,72";
    const std::string dito = grava(*c.tela);
    if (dito.empty()) {
      EXPECT_TRUE(ato.grava) << "saved into a file another program changed";
      // The .tov alone holds the save, and a fresh open gives what the screen shows.
      EXPECT_EQ(arquivos(c.caminho).size(), 1u);
      const std::string copia = c.pasta.arquivo("so.tov");
      fs::copy_file(c.caminho, copia);
      auto lida = abre(copia);
      espera_projetos_iguais(*c.tela, *lida);
      continue;
    }
    EXPECT_FALSE(ato.grava) << dito;
    EXPECT_EQ(dito.rfind("O projeto não pôde ser gravado: ", 0), 0u) << dito;
    EXPECT_NE(dito.find(ato.dito), std::string::npos) << dito;
    EXPECT_EQ(dito.find("somente leitura"), std::string::npos) << dito;
    EXPECT_TRUE(portugues_fora_dos_parenteses(dito)) << dito;
    EXPECT_TRUE(arquivos(c.caminho) == deixados) << "a refused save changed the file or what lies beside it";
    // Said again at the next edit, never written.
    EXPECT_NE(grava(*c.tela), "");
    EXPECT_TRUE(arquivos(c.caminho) == deixados);
  }
}

// Every act × Duplicar: the copy opens as what the screen shows, the notes as the program last read
// or wrote them, whatever the act did; the project's file is left as the act left it.
TEST(MaoDeOutroPrograma, DuplicarCopiaOQueATelaMostra) {
  for (const Ato& ato : atos()) {
    SCOPED_TRACE(ato.nome);
    Cena c;
    ato.faz(c);
    const auto deixados = arquivos(c.caminho);
    // Also after the save of an edit that the file did not take.
    if (!ato.grava) {
      c.tela->nome_laminador = "Editado";
      EXPECT_NE(grava(*c.tela), "");
    }
    const std::string copia = c.pasta.arquivo("copia.tov");
    duplica_arquivo_projeto(*c.tela, copia);
    if (!ato.grava) {
      EXPECT_TRUE(arquivos(c.caminho) == deixados) << "Duplicar changed the file another program changed";
    }
    auto lida = abre(copia);
    espera_projetos_iguais(*c.tela, *lida);
    EXPECT_EQ(conteudo_do_banco(copia).find("do outro"), std::string::npos);
  }
}

// A hot journal beside a file it does not belong to is refused at the open, named, and both files
// stay as they are; the journal of a write of this very file that did not finish is rolled back.
TEST(MaoDeOutroPrograma, DiarioQuenteSoEAplicadoNoSeuProprioArquivo) {
  PastaTemporaria pasta;
  const std::string chatos = pasta.arquivo("Chatos.tov");
  const std::string r2 = pasta.arquivo("R2.tov");
  grava_exemplo(chatos);
  {
    auto c = abre(chatos);
    c->nome_laminador = "Chatos";
    EXPECT_EQ(grava(*c), "");
  }
  grava_exemplo(r2);
  {
    auto r = abre(r2);
    r->nome_laminador = "Redondos";
    EXPECT_EQ(grava(*r), "");
  }
  struct Caso {
    const char* nome;
    std::string sql;  // the other project's write that did not finish
    bool em_passo = false;  // the file's change counter one past the one of the journal's first page
  };
  // Each is refused, also the one whose roll-back would happen to give the project the file holds: its
  // first page carries the other file's mark.
  const Caso casos[] = {
      {"a few pages", "update geral set nome = 'meio';"},
      {"every table rewritten", "delete from passe; delete from equip; delete from gaiolas; update geral set nome = 'meio';"},
      {"vacuum", "vacuum;"},
      {"every page, the change counters in step", "pragma page_size = 1024; vacuum; update geral set nome = 'meio';", true},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    const AntesDepois g = gravacao_de(chatos, caso.sql);
    escreve_arquivo(r2 + "-journal", diario_quente(g.antes, g.depois));
    const std::string r2_antes = conteudo_arquivo(r2);
    if (caso.em_passo) {
      std::string contador;
      poe_be32(contador, be32(g.antes, 24) + 1);
      escreve_em(r2, 24, contador);
      escreve_em(r2, 92, contador);
    }
    const auto antes = arquivos(r2);
    auto prj = std::make_unique<Projeto>();
    const Abertura a = abre_arquivo_projeto(*prj, r2, EtapasAbrir{});
    EXPECT_EQ(a.resultado, ResultadoAbertura::Recusado);
    EXPECT_EQ(a.recusa.titulo, "O projeto não pôde ser aberto");
    // With the change counters in step, its first page is that of a write that changed the mark:
    // whose it is, is said not to be known.
    EXPECT_EQ(a.recusa.motivo.rfind(caso.em_passo ? "Ao lado do arquivo \"R2.tov\" há \"R2.tov-journal\", o diário de uma "
                                                    "gravação interrompida que mudou a marca do arquivo: não há como saber"
                                                  : "Ao lado do arquivo \"R2.tov\" há \"R2.tov-journal\", o diário de uma "
                                                    "gravação interrompida de outro arquivo",
                                    0),
              0u)
        << a.recusa.motivo;
    EXPECT_TRUE(arquivos(r2) == antes);
    fs::remove(r2 + "-journal");
    escreve_arquivo(r2, r2_antes);
  }
  // Beside the project on screen, a read through its connection (the steels list, say) rolls no
  // other file's journal into it either.
  {
    auto tela = abre(r2);
    const AntesDepois g = gravacao_de(chatos, casos[1].sql);
    escreve_arquivo(r2 + "-journal", diario_quente(g.antes, g.depois));
    const auto antes = arquivos(r2);
    try {
      tela->conexao_projeto->open_rowset("acolaminados");
      ADD_FAILURE() << "read through another file's journal";
    } catch (const platform::DbError& e) {
      EXPECT_EQ(e.fault().what, platform::DbFault::ForeignJournal) << e.what();
    }
    EXPECT_TRUE(arquivos(r2) == antes);
    fs::remove(r2 + "-journal");
  }
  // Its own: rolled back, the file holds what it held before that write.
  const AntesDepois g = gravacao_de(r2, "update geral set nome = 'pela metade';");
  copia_no_lugar(r2, g.depois);
  escreve_arquivo(r2 + "-journal", diario_quente(g.antes, g.depois));
  auto prj = abre(r2);
  EXPECT_EQ(prj->nome_laminador, "Redondos");
  EXPECT_FALSE(fs::exists(r2 + "-journal"));
}

// A log and an index that another program left beside the file and that the save turned back from
// (an empty log, its index) are removed once the save has put the rollback journal back, unless a
// program holds them.
TEST(MaoDeOutroPrograma, LogVazioEIndiceDeixadosSaoRemovidosDepoisDaGravacao) {
  Cena c;
  em_outro_processo([&] { return roda_sql(c.caminho, "pragma journal_mode=wal; select count(*) from geral;", true); });
  em_outro_processo([&] { return roda_sql(c.caminho, "pragma journal_mode=delete;"); });
  escreve_arquivo(c.caminho + "-wal", "");
  escreve_arquivo(c.caminho + "-shm", std::string(32768, '\0'));
  c.tela->nome_laminador = "Depois";
  EXPECT_EQ(grava(*c.tela), "");
  EXPECT_EQ(arquivos(c.caminho).size(), 1u);
}

// After a refused save of a file another program holds in write-ahead-log mode with its log left,
// the reads the windows make next through the project's connection (the steels list, the tables)
// leave the file, its log and its index byte for byte as that program left them.
TEST(MaoDeOutroPrograma, LeiturasDepoisDeGravacaoRecusadaNaoTocamOsArquivosAoLado) {
  Cena c;
  em_outro_processo([&] {
    return roda_sql(c.caminho, "pragma journal_mode=wal; update gerai set g3 = '99,9';", true);
  });
  ASSERT_TRUE(fs::exists(c.caminho + "-wal"));
  const auto deixados = arquivos(c.caminho);
  c.tela->nome_laminador = "Depois do outro";
  EXPECT_NE(grava(*c.tela), "");
  EXPECT_TRUE(arquivos(c.caminho) == deixados) << "the refused save";
  for (const char* tabela : {"acolaminados", "geral", "notas"}) {
    SCOPED_TRACE(tabela);
    try {
      c.tela->conexao_projeto->open_rowset(tabela);
      c.tela->conexao_projeto->table_exists(tabela);
    } catch (const platform::DbError& e) {
      EXPECT_EQ(e.fault().what, platform::DbFault::ChangedByOther) << e.what();
    }
    EXPECT_TRUE(arquivos(c.caminho) == deixados) << "a read changed the file or what lies beside it";
  }
  // Duplicar, then the save asked again (as before another project is opened).
  duplica_arquivo_projeto(*c.tela, c.pasta.arquivo("copia.tov"));
  EXPECT_TRUE(arquivos(c.caminho) == deixados) << "Duplicar";
  EXPECT_NE(grava(*c.tela), "");
  EXPECT_TRUE(arquivos(c.caminho) == deixados) << "the save after Duplicar";
}

// The table of the acts × the two roads, printed for a closing note (run with
// --gtest_also_run_disabled_tests): what the save said, whether the file and what lies beside it
// stayed byte for byte, and whether Duplicar's copy opened as the screen shows.
TEST(MaoDeOutroPrograma, DISABLED_ImprimeATabelaDosAtos) {
  const auto impressao = [](const std::map<std::string, std::string>& m) {
    std::uint64_t h = 14695981039346656037ull;
    for (const auto& [k, v] : m)
      for (char ch : k + '\0' + v) h = (h ^ static_cast<unsigned char>(ch)) * 1099511628211ull;
    char b[20];
    std::snprintf(b, sizeof b, "%016llx", static_cast<unsigned long long>(h));
    return std::string(b);
  };
  for (const Ato& ato : atos()) {
    Cena c;
    ato.faz(c);
    const auto deixados = arquivos(c.caminho);
    c.tela->nome_laminador = "Depois do outro";
    const std::string dito = grava(*c.tela);
    const auto depois = arquivos(c.caminho);
    std::string lados;
    for (const auto& [k, v] : depois) lados += (k.empty() ? std::string(".tov") : k) + " ";
    const std::string copia = c.pasta.arquivo("copia.tov");
    std::string duplicar = "copy opens as the screen";
    try {
      duplica_arquivo_projeto(*c.tela, copia);
      auto lida = std::make_unique<Projeto>();
      const Abertura a = abre_arquivo_projeto(*lida, copia, EtapasAbrir{});
      if (a.resultado != ResultadoAbertura::Aberto || lida->nome_laminador != c.tela->nome_laminador)
        duplicar = "COPY DIFFERS";
    } catch (const std::exception& e) {
      duplicar = std::string("refused: ") + e.what();
    }
    std::printf("| %s | %s | files %s -> %s (%s, %s) | Duplicar: %s |\n", ato.nome,
                dito.empty() ? "saved" : dito.c_str(), impressao(deixados).c_str(), impressao(depois).c_str(),
                depois == deixados ? "kept" : "written", lados.c_str(), duplicar.c_str());
  }
}
