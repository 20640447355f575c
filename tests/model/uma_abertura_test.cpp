// One open for every way a file becomes the project, and copies that are only the copy: the refusals
// of the open said by their cause, the same for the file on screen opened again as for a fresh
// open; Duplicar and Novo over a file another program has open, or with side files an earlier file
// left beside it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "model/arquivos_projeto.h"
#include "calc/calculo.h"
#include "model/banco_projeto.h"
#include "model/gravacao_interno.h"
#include "model/projeto.h"
#include "support/arquivo_projeto.h"
#include "support/outro_programa.h"

namespace fs = std::filesystem;

namespace {

void sql_cru(const std::string& caminho, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(caminho.c_str(), &db), SQLITE_OK);
  char* erro = nullptr;
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &erro), SQLITE_OK) << (erro ? erro : "");
  sqlite3_free(erro);
  sqlite3_close(db);
}

EtapasAbrir etapas() {
  EtapasAbrir e;
  e.calcula_laminador = [](Projeto& p) { calcula_laminador(p); };
  return e;
}

// What lies beside a file (journal, log, log index), by suffix, with its bytes.
std::map<std::string, std::string> ao_lado(const std::string& caminho) {
  std::map<std::string, std::string> r;
  for (const char* sufixo : platform::kSideFileSuffixes)
    if (fs::exists(caminho + sufixo)) r[sufixo] = conteudo_arquivo(caminho + sufixo);
  return r;
}

ino_t inode(const std::string& caminho) {
  struct stat st {};
  return ::stat(caminho.c_str(), &st) == 0 ? st.st_ino : 0;
}

// Another program at work on a file: reading it (a read transaction open), writing it (a write
// transaction open, its journal beside the file), holding it in WAL mode with a change committed into
// its log, or holding a lock of its own on it (not a TOV).
enum class Uso { Leitor, Escritor, Wal, Trava };

std::function<bool()> usa(const std::string& caminho, Uso uso) {
  return [caminho, uso] {
    if (uso == Uso::Trava) {
      // Its own lock on the file when it can have it (not while a TOV holds the file), and a POSIX
      // read lock on the whole of it.
      const int fd = ::open(caminho.c_str(), O_RDONLY);
      if (fd < 0) return false;
      ::flock(fd, LOCK_EX | LOCK_NB);
      struct flock fl {};
      fl.l_type = F_RDLCK;
      fl.l_whence = SEEK_SET;
      return ::fcntl(fd, F_SETLK, &fl) == 0;
    }
    sqlite3* db = nullptr;
    if (sqlite3_open(caminho.c_str(), &db) != SQLITE_OK) return false;
    const char* sql = uso == Uso::Leitor     ? "begin; select count(*) from passe;"
                      : uso == Uso::Escritor ? "begin; update gaiolas set nome_da_gaiola = 'DO-ESCRITOR';"
                                             : "pragma journal_mode = wal; update gaiolas set nome_da_gaiola = 'OLD-G1';";
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;  // never closed
  };
}

const char* nome_uso(Uso u) {
  switch (u) {
    case Uso::Leitor: return "leitor";
    case Uso::Escritor: return "escritor";
    case Uso::Wal: return "modo WAL";
    case Uso::Trava: return "trava de outro programa";
  }
  return "";
}

// The names in a folder.
std::vector<std::string> nomes(const std::string& pasta) {
  std::vector<std::string> n;
  for (const auto& e : fs::directory_iterator(pasta)) n.push_back(e.path().filename());
  std::sort(n.begin(), n.end());
  return n;
}

}  // namespace

// Duplicar and Novo never replace a file another program has open, nor touch what lies beside it,
// and say so without calling the program a TOV; once that program has ended (crashed, leaving its
// journal or log), the copy takes the name and nothing of the earlier file stays beside it: the next
// open gives exactly the project copied.
TEST(UmaAbertura, DuplicarENovoSobreArquivoDeOutroProgramaSaoRecusadosEDepoisSoACopia) {
  for (const Uso uso : {Uso::Leitor, Uso::Escritor, Uso::Wal, Uso::Trava}) {
    SCOPED_TRACE(nome_uso(uso));
    PastaTemporaria pasta;
    const std::string origem = pasta.arquivo("projeto.tov");
    const std::string alvo = pasta.arquivo("X.tov");
    grava_exemplo(origem);
    grava_exemplo(alvo);
    auto tela = std::make_unique<Projeto>();
    ASSERT_EQ(abre_arquivo_projeto(*tela, origem, etapas()).resultado, ResultadoAbertura::Aberto);
    tela->trens_laminador[1].gaiolas.nome_da_gaiola[2] = "NEW-G2";
    grava_projeto(*tela);

    ProgramaEmOutroProcesso outro(usa(alvo, uso), [] { return true; });
    ASSERT_TRUE(outro.pronto());
    const std::string bytes = conteudo_arquivo(alvo);
    const auto lado = ao_lado(alvo);
    const ino_t ino = inode(alvo);
    const auto na_pasta = nomes(pasta.caminho());
    for (int comando = 0; comando < 2; ++comando) {
      std::string texto;
      try {
        if (comando == 0) {
          duplica_arquivo_projeto(origem, alvo, tela->conexao_projeto.get());
        } else {
          Projeto novo;
          cria_arquivo_projeto_novo(novo, alvo, tela->conexao_projeto.get());
        }
      } catch (const std::exception& e) {
        texto = e.what();
      }
      const std::string inicio = comando == 0 ? "Não foi possível duplicar o projeto em \"X.tov\": o arquivo está aberto em outro programa, "
                                              : "Não foi possível criar o projeto \"X.tov\": o arquivo está aberto em outro programa, ";
      EXPECT_EQ(texto.rfind(inicio, 0), 0u) << texto;
      EXPECT_EQ(texto.find("TOV"), std::string::npos) << "called another TOV: " << texto;
      EXPECT_TRUE(conteudo_arquivo(alvo) == bytes) << comando;
      EXPECT_EQ(inode(alvo), ino) << comando;
      EXPECT_EQ(ao_lado(alvo), lado) << comando;
      EXPECT_EQ(nomes(pasta.caminho()), na_pasta) << comando;
    }
    // The project on screen goes on saving.
    tela->nome_laminador = "Depois da recusa";
    EXPECT_NO_THROW(grava_projeto(*tela));

    EXPECT_TRUE(outro.continua());
    EXPECT_EQ(outro.termina(), 0);
    duplica_arquivo_projeto(origem, alvo, tela->conexao_projeto.get());
    EXPECT_EQ(conteudo_do_banco(alvo), conteudo_do_banco(origem));
    EXPECT_TRUE(ao_lado(alvo).empty());
    auto copia = std::make_unique<Projeto>();
    ASSERT_EQ(abre_arquivo_projeto(*copia, alvo, etapas()).resultado, ResultadoAbertura::Aberto);
    EXPECT_EQ(copia->nome_laminador, "Depois da recusa");
    EXPECT_EQ(copia->trens_laminador[1].gaiolas.nome_da_gaiola[1], tela->trens_laminador[1].gaiolas.nome_da_gaiola[1]);
    EXPECT_EQ(copia->trens_laminador[1].gaiolas.nome_da_gaiola[2], "NEW-G2");
    copia->conexao_projeto->close();
    EXPECT_EQ(platform::file_holder(alvo), platform::FileHolder::None);
    // Novo over it now takes it too, with nothing beside.
    Projeto novo;
    cria_arquivo_projeto_novo(novo, alvo, tela->conexao_projeto.get());
    EXPECT_TRUE(ao_lado(alvo).empty());
    EXPECT_TRUE(novo.conexao_projeto->is_open());
  }
}

// The way a file becomes the project changes nothing of its open: a fresh open and the open of the
// file on screen (after the change was made to that very file) refuse the same files with the same
// heading and reason, each by its real cause, and take the same files. Refused, the file and what
// lies beside it stay as they were, and the project on screen keeps its connection, its lock and its
// saves; taken, the file stays locked once the project on screen lets it go.
TEST(UmaAbertura, RecusasDizemACausaRealEAReaberturaEIgualAAberturaNova) {
  const std::string aberto = "O projeto não pôde ser aberto";
  const std::string formato = "Formato de arquivo inválido";
  struct Caso {
    const char* nome;
    // Changes the file (on screen, in the reopen) as another program does; may start one that stays.
    std::function<std::unique_ptr<ProgramaEmOutroProcesso>(const std::string&)> muda;
    std::string titulo;  // "" when the file is taken
    std::string motivo;  // the reason's start
    bool grava_depois = true;  // the file on screen takes a save once the other program has ended
    bool so_nova = false;      // no reopen: the file on screen cannot be held by another TOV too
    bool alterado = false;     // another program changed what the file holds: the save on screen is refused
  };
  const auto programa = [](Uso uso) {
    return [uso](const std::string& c) {
      auto p = std::make_unique<ProgramaEmOutroProcesso>(usa(c, uso), [] { return true; });
      EXPECT_TRUE(p->pronto());
      return p;
    };
  };
  const auto sql = [](const char* s) {
    return [s](const std::string& c) {
      sql_cru(c, s);
      return std::unique_ptr<ProgramaEmOutroProcesso>();
    };
  };
  const Caso casos[] = {
      {"lido por outro programa", programa(Uso::Leitor), aberto,
       "O projeto \"exemplo.tov\" está sendo usado por outro programa"},
      {"gravado por outro programa", programa(Uso::Escritor), aberto,
       "O projeto \"exemplo.tov\" está sendo usado por outro programa"},
      {"travado por um programa que não é TOV", programa(Uso::Trava), aberto,
       "O projeto \"exemplo.tov\" está sendo usado por outro programa"},
      {"em modo WAL em outro programa", programa(Uso::Wal), aberto,
       "O projeto \"exemplo.tov\" está aberto em outro programa, que o mantém no modo WAL do SQLite.", true, false,
       true},
      {"aberto em outro TOV",
       [](const std::string& c) {
         auto p = std::make_unique<ProgramaEmOutroProcesso>(
             [c] {
               auto* prj = new Projeto();
               prj->caminho_projeto = c;
               abre_banco_projeto(*prj);
               return !prj->erro_abertura_projeto;
             },
             [] { return true; });
         EXPECT_TRUE(p->pronto());
         return p;
       },
       aberto, "O projeto \"exemplo.tov\" já está aberto em outro programa TOV.", true, true},
      {"danificado (ponteiro da lista livre)",
       [](const std::string& c) {
         std::fstream f(c, std::ios::in | std::ios::out | std::ios::binary);
         f.seekp(32);
         f.write("\x7f\xff\xff\xff", 4);
         return std::unique_ptr<ProgramaEmOutroProcesso>();
       },
       formato, "O arquivo está danificado (mensagem do banco de dados:", false},
      {"contagem fora dos limites", sql("update geral set numero_de_passes = 51"), formato,
       "Não foi possível carregar o projeto: contagem fora de 0 a 50 em numero_de_passes: 51", true, false, true},
      {"formato antigo com contagem fora dos limites",
       sql("drop table idpasse; drop table blocos; update geral set numero_de_passes = 51"), formato,
       "Não foi possível carregar o projeto: contagem fora de 0 a 50 em numero_de_passes: 51", false},
      {"formato antigo (sem blocos, idpasse, notas e uma coluna)",
       sql("drop table blocos; drop table idpasse; drop table notas; alter table motores drop column fatorregulagem"),
       "", "", true, false, true},
  };
  for (const Caso& c : casos) {
    std::string dito[2];
    for (int reabre = 0; reabre < (c.so_nova ? 1 : 2); ++reabre) {
      SCOPED_TRACE(std::string(c.nome) + (reabre ? ", reaberto na tela" : ", aberto"));
      PastaTemporaria pasta;
      const std::string caminho = pasta.arquivo("exemplo.tov");
      grava_exemplo(caminho);
      std::unique_ptr<Projeto> tela;
      if (reabre) {
        tela = std::make_unique<Projeto>();
        ASSERT_EQ(abre_arquivo_projeto(*tela, caminho, etapas()).resultado, ResultadoAbertura::Aberto);
      }
      auto outro = c.muda(caminho);
      const std::string bytes = conteudo_arquivo(caminho);
      const auto lado = ao_lado(caminho);
      auto prj = std::make_unique<Projeto>();
      const Abertura a = abre_arquivo_projeto(*prj, caminho, etapas(), tela ? tela->conexao_projeto.get() : nullptr);
      if (c.titulo.empty()) {
        EXPECT_EQ(a.resultado, ResultadoAbertura::Aberto) << a.recusa.texto();
        EXPECT_TRUE(prj->conexao_projeto->is_open());
        tela.reset();  // the window lets the project on screen go
        EXPECT_TRUE(platform::held_by_sole_program(caminho));
        EXPECT_NO_THROW(grava_projeto(*prj));
        continue;
      }
      ASSERT_EQ(a.resultado, ResultadoAbertura::Recusado);
      EXPECT_EQ(a.recusa.titulo, c.titulo);
      EXPECT_EQ(a.recusa.motivo.rfind(c.motivo, 0), 0u) << a.recusa.motivo;
      dito[reabre] = a.recusa.texto();
      for (std::size_t i; (i = dito[reabre].find(pasta.caminho())) != std::string::npos;)
        dito[reabre].replace(i, pasta.caminho().size(), "<pasta>");
      EXPECT_FALSE(prj->conexao_projeto && prj->conexao_projeto->is_open());
      EXPECT_TRUE(conteudo_arquivo(caminho) == bytes) << "the refused file was changed";
      EXPECT_EQ(ao_lado(caminho), lado);
      if (outro) {
        EXPECT_TRUE(outro->continua());
        EXPECT_EQ(outro->termina(), 0);
      }
      if (!tela) continue;
      EXPECT_TRUE(tela->conexao_projeto->is_open());
      EXPECT_TRUE(platform::held_by_sole_program(caminho));
      if (c.grava_depois && c.alterado) {
        // The file is not the one the project on screen last read or wrote: nothing goes into it.
        const std::string antes = conteudo_arquivo(caminho);
        tela->nome_laminador = "Gravado depois da recusa";
        try {
          grava_projeto(*tela);
          ADD_FAILURE() << "saved into a file another program changed";
        } catch (const std::exception& e) {
          EXPECT_NE(mensagem_falha_gravacao(caminho, e).find("foi alterado por outro programa"), std::string::npos)
              << mensagem_falha_gravacao(caminho, e);
        }
        EXPECT_TRUE(conteudo_arquivo(caminho) == antes);
      } else if (c.grava_depois) {
        tela->nome_laminador = "Gravado depois da recusa";
        EXPECT_NO_THROW(grava_projeto(*tela));
        tela->conexao_projeto->close();
        Projeto lido;
        le_projeto_gravado(lido, caminho);
        EXPECT_EQ(lido.nome_laminador, "Gravado depois da recusa");
      }
    }
    if (!c.so_nova) {
      EXPECT_EQ(dito[0], dito[1]) << c.nome;
    }
  }
}

// A file renamed while it is being opened is said as moved; another file put under the name of the
// project on screen (a file manager's replace, git checkout, mv) is opened as what it is.
TEST(UmaAbertura, ArquivoMovidoNaAberturaEArquivoPostoNoLugarDoDaTela) {
  PastaTemporaria pasta;
  const std::string caminho = pasta.arquivo("exemplo.tov");
  grava_exemplo(caminho);
  auto tela = std::make_unique<Projeto>();
  ASSERT_EQ(abre_arquivo_projeto(*tela, caminho, etapas()).resultado, ResultadoAbertura::Aberto);
  EtapasAbrir movendo = etapas();
  const std::string movido = pasta.arquivo("movido.tov");
  movendo.mostra_janela_principal = [&] {
    if (fs::exists(caminho)) fs::rename(caminho, movido);
  };
  for (Projeto* na_tela : {static_cast<Projeto*>(nullptr), tela.get()}) {
    SCOPED_TRACE(na_tela ? "reaberto na tela" : "aberto");
    if (!na_tela) {
      tela->conexao_projeto->close();
    } else {
      fs::rename(movido, caminho);
      ASSERT_EQ(abre_arquivo_projeto(*tela, caminho, etapas()).resultado, ResultadoAbertura::Aberto);
    }
    const std::string bytes = conteudo_arquivo(caminho);
    auto prj = std::make_unique<Projeto>();
    const Abertura a = abre_arquivo_projeto(*prj, caminho, movendo, na_tela ? na_tela->conexao_projeto.get() : nullptr);
    ASSERT_EQ(a.resultado, ResultadoAbertura::Recusado);
    EXPECT_EQ(a.recusa.titulo, "O projeto não pôde ser aberto");
    EXPECT_EQ(a.recusa.motivo, "O arquivo \"exemplo.tov\" foi movido, renomeado ou apagado durante a abertura. Abra-o de "
                               "novo pelo seu nome atual.");
    EXPECT_TRUE(conteudo_arquivo(movido) == bytes);
    if (na_tela) EXPECT_TRUE(na_tela->conexao_projeto->is_open());
  }

  // Another project put in place of the file on screen.
  fs::rename(movido, caminho);
  ASSERT_EQ(abre_arquivo_projeto(*tela, caminho, etapas()).resultado, ResultadoAbertura::Aberto);
  const std::string outro = pasta.arquivo("outro.tov");
  grava_exemplo(outro);
  sql_cru(outro, "update geral set nome = 'Posto no lugar'");
  fs::rename(outro, caminho);
  auto prj = std::make_unique<Projeto>();
  const Abertura a = abre_arquivo_projeto(*prj, caminho, etapas(), tela->conexao_projeto.get());
  ASSERT_EQ(a.resultado, ResultadoAbertura::Aberto) << a.recusa.texto();
  EXPECT_EQ(prj->nome_laminador, "Posto no lugar");
  tela.reset();
  EXPECT_TRUE(platform::held_by_sole_program(caminho));
}

// A full disk and a read-only file are said as such under the same heading, whether the file is
// opened afresh or the file on screen is opened again (a small file system of its own stands for the
// full disk, an ordinary user for the read-only file: the superuser writes anything; both in a
// process of their own).
TEST(UmaAbertura, DiscoCheioESomenteLeituraDitosComoTais) {
  PastaTemporaria pasta;
  const std::string origem = pasta.arquivo("exemplo.tov");
  grava_exemplo(origem);
  const std::string resultado = pasta.arquivo("resultado.txt");
  const std::string montagem = pasta.arquivo("m");
  const std::string comum = pasta.arquivo("comum");
  fs::create_directory(montagem);
  fs::create_directory(comum);
  fs::permissions(pasta.caminho(), fs::perms::all);
  const auto tamanho = fs::file_size(origem);
  ProgramaEmOutroProcesso programa(
      [&] {
        std::ofstream saida(resultado);
        const bool monta = ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
        for (int reabre = 0; monta && reabre < 2; ++reabre) {
          if (::mount("tov-teste", montagem.c_str(), "tmpfs", 0, ("size=" + std::to_string(4 * tamanho)).c_str()) != 0) {
            saida << "sem montagem\n";
            break;
          }
          const std::string caminho = montagem + "/exemplo.tov";
          fs::copy_file(origem, caminho);
          std::unique_ptr<Projeto> tela;
          if (reabre) {
            tela = std::make_unique<Projeto>();
            if (abre_arquivo_projeto(*tela, caminho, etapas()).resultado != ResultadoAbertura::Aberto) saida << "tela?";
          }
          // An older file, whose open writes; then the disk fills up.
          sql_cru(caminho, "drop table notas");
          {
            std::ofstream enche(montagem + "/enche", std::ios::binary);
            const std::string bloco(1024, 'x');
            while (enche.write(bloco.data(), bloco.size()) && enche.flush()) {
            }
          }
          auto prj = std::make_unique<Projeto>();
          const Abertura a = abre_arquivo_projeto(*prj, caminho, etapas(), tela ? tela->conexao_projeto.get() : nullptr);
          saida << a.recusa.texto() << "|" << (tela && tela->conexao_projeto->is_open() ? "tela aberta" : "-") << "\n";
          prj.reset();
          tela.reset();
          ::umount2(montagem.c_str(), MNT_DETACH);
        }
        if (!monta) saida << "sem montagem\n";
        // The read-only file, as an ordinary user.
        const std::string caminho = comum + "/exemplo.tov";
        fs::copy_file(origem, caminho);
        if (::chown(comum.c_str(), 65534, 65534) != 0 || ::chown(caminho.c_str(), 65534, 65534) != 0) return false;
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) return false;
        for (int reabre = 0; reabre < 2; ++reabre) {
          fs::permissions(caminho, fs::perms::owner_read | fs::perms::owner_write);
          std::unique_ptr<Projeto> tela;
          if (reabre) {
            tela = std::make_unique<Projeto>();
            if (abre_arquivo_projeto(*tela, caminho, etapas()).resultado != ResultadoAbertura::Aberto) saida << "tela?";
          }
          fs::permissions(caminho, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
          auto prj = std::make_unique<Projeto>();
          const Abertura a = abre_arquivo_projeto(*prj, caminho, etapas(), tela ? tela->conexao_projeto.get() : nullptr);
          saida << a.recusa.texto() << "|" << (tela && tela->conexao_projeto->is_open() ? "tela aberta" : "-") << "\n";
        }
        return true;
      },
      [] { return true; });
  ASSERT_TRUE(programa.pronto());
  EXPECT_TRUE(programa.continua());
  EXPECT_EQ(programa.termina(), 0);
  std::string texto = conteudo_arquivo(resultado);
  const std::string cheio =
      "O projeto não pôde ser aberto\nO disco está cheio: a abertura grava o projeto \"exemplo.tov\" e não há espaço "
      "para isso. Libere espaço no disco e abra o projeto de novo.";
  const std::string leitura =
      "O projeto não pôde ser aberto\nO projeto \"exemplo.tov\" não pode ser gravado: o arquivo ou a sua pasta é "
      "somente para leitura. Copie-o para uma pasta em que se possa gravar, ou mude as suas permissões, e abra-o de "
      "novo.";
  const std::string so_leitura = leitura + "|-\n" + leitura + "|tela aberta\n";
  if (texto.rfind("sem montagem\n", 0) == 0) {
    EXPECT_EQ(texto.substr(13), so_leitura);
    GTEST_SKIP() << "no small file system can be mounted here: the full disk was not tried";
  }
  EXPECT_EQ(texto, cheio + "|-\n" + cheio + "|tela aberta\n" + so_leitura);
}

// The file on screen turned to WAL mode by another program: refused while that program holds it,
// as a fresh open refuses it; taken, with what its log holds, once it has ended (crashed, its log
// left beside the file), and back in the rollback journal with nothing beside it.
TEST(UmaAbertura, ArquivoNaTelaPostoEmModoWalPorOutroPrograma) {
  PastaTemporaria pasta;
  const std::string caminho = pasta.arquivo("exemplo.tov");
  grava_exemplo(caminho);
  auto tela = std::make_unique<Projeto>();
  ASSERT_EQ(abre_arquivo_projeto(*tela, caminho, etapas()).resultado, ResultadoAbertura::Aberto);
  ProgramaEmOutroProcesso outro(usa(caminho, Uso::Wal), [] { return true; });
  ASSERT_TRUE(outro.pronto());
  // The project on screen reads its file meanwhile (a view refreshed), as the engine then reads a
  // file in WAL mode.
  EXPECT_NO_THROW(tela->conexao_projeto->open_rowset("select * from geral"));
  {
    auto prj = std::make_unique<Projeto>();
    const Abertura a = abre_arquivo_projeto(*prj, caminho, etapas(), tela->conexao_projeto.get());
    ASSERT_EQ(a.resultado, ResultadoAbertura::Recusado);
    EXPECT_EQ(a.recusa.motivo.rfind("O projeto \"exemplo.tov\" está aberto em outro programa, que o mantém no modo WAL", 0), 0u)
        << a.recusa.motivo;
  }
  EXPECT_TRUE(outro.continua());
  EXPECT_EQ(outro.termina(), 0);
  // The sqlite3 shell looks at it (and, closing, folds the log in), then another program writes into
  // it in WAL mode and ends without closing.
  ProgramaEmOutroProcesso shell(
      [caminho] {
        sqlite3* db = nullptr;
        if (sqlite3_open(caminho.c_str(), &db) != SQLITE_OK) return false;
        sqlite3_exec(db, "select count(*) from geral", nullptr, nullptr, nullptr);
        return sqlite3_close(db) == SQLITE_OK;
      },
      [] { return true; });
  EXPECT_TRUE(shell.pronto());
  EXPECT_TRUE(shell.continua());
  EXPECT_EQ(shell.termina(), 0);
  ProgramaEmOutroProcesso escreve(usa(caminho, Uso::Wal), [] { return true; });
  EXPECT_TRUE(escreve.pronto());
  EXPECT_TRUE(escreve.continua());
  EXPECT_EQ(escreve.termina(), 0);
  ASSERT_TRUE(fs::exists(caminho + "-wal"));
  auto prj = std::make_unique<Projeto>();
  const Abertura a = abre_arquivo_projeto(*prj, caminho, etapas(), tela->conexao_projeto.get());
  ASSERT_EQ(a.resultado, ResultadoAbertura::Aberto) << a.recusa.texto();
  EXPECT_EQ(prj->trens_laminador[1].gaiolas.nome_da_gaiola[1], "OLD-G1");
  tela.reset();
  // The log stays as that program left it until the first save, which reads it in.
  EXPECT_TRUE(fs::exists(caminho + "-wal"));
  grava_projeto(*prj);
  EXPECT_FALSE(prj->gravacao_falhou);
  EXPECT_TRUE(ao_lado(caminho).empty());
}
