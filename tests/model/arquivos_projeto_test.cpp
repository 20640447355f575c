/*
 * Exercises the naming, creation and duplication of project files, working on real files in a
 * temporary folder wherever the disk is needed. Results are read back through a fresh connection
 * or compared as database content or raw bytes, and several refusals are checked by their exact
 * text. Duplication is tried with and without the connection of the open project, which must be
 * passed while it is still open. Where a second program or a full disk is needed, the project is
 * opened in a child process that runs one step, waits, and then runs the other.
 */
#include "model/arquivos_projeto.h"

#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>

#include <filesystem>
#include <memory>

#include "model/destino_gravacao.h"
#include "model/projeto.h"
#include "support/arquivo_projeto.h"
#include "support/outro_programa.h"
#include "support/pasta_programa.h"

// Only the last part of the path counts: the dot in "/pasta.2024/laminador" belongs to the folder,
// so ".TOV" is still added. Both "/" and "\" end a folder name, and an extension already there is
// kept whatever it is, its case included.
TEST(ArquivosProjeto, ExtensaoSoQuandoONomeDoArquivoNaoTem) {
  struct Caso {
    const char* caminho;
    const char* esperado;
  };
  const Caso casos[] = {
      {"/p/laminador", "/p/laminador.TOV"},
      {"/p/laminador.tov", "/p/laminador.tov"},
      {"/p/laminador.xyz", "/p/laminador.xyz"},
      {"/pasta.2024/laminador", "/pasta.2024/laminador.TOV"},
      {"laminador", "laminador.TOV"},
      {"C:\\dados.v1\\laminador", "C:\\dados.v1\\laminador.TOV"},
  };
  for (const Caso& c : casos) EXPECT_EQ(completa_nome_arquivo(c.caminho, ".TOV"), c.esperado) << c.caminho;
}

TEST(ArquivosProjeto, NovoArquivoTemQuinzeTabelasEDezesseisAcos) {
  PastaTemporaria pasta;
  const std::string caminho = pasta.arquivo("novo.tov");
  // The path already holds a file that is not a database, so creation has to replace it and not
  // open it.
  escreve_arquivo(caminho, "um arquivo antigo com o mesmo nome");
  auto prj = std::make_unique<Projeto>();
  cria_arquivo_projeto_novo(*prj, caminho);
  EXPECT_EQ(prj->caminho_projeto, caminho);
  ASSERT_TRUE(prj->conexao_projeto && prj->conexao_projeto->is_open());
  EXPECT_EQ(prj->dados_gerais[1], "0,5");
  EXPECT_EQ(prj->dados_gerais[32], "0,5");
  // Creation leaves the project connected to its new file; that connection is closed here and the
  // file is read back through others.
  prj->conexao_projeto->close();
  // The comparison is exact in case and order; the two names with a capital come first because
  // capitals sort before small letters.
  const std::vector<std::string> esperadas = {"Equip",  "Equip1", "acolaminados", "blocos", "dadcalc",
                                              "dados_impressao", "gaiolas", "gerai", "geral", "idpasse",
                                              "motores", "notas", "passe", "passe1", "trens"};
  EXPECT_EQ(tabelas_do_arquivo(caminho), esperadas);
  platform::DbConnection db;
  db.open(caminho);
  // The steel table is the one checked for starting rows; the tables in the loop below must exist
  // but be empty.
  EXPECT_EQ(db.open_rowset("select * from acolaminados where estalistado = 1").record_count(), 16);
  for (const char* t : {"geral", "gerai", "equip", "passe", "trens", "gaiolas", "notas", "idpasse"})
    EXPECT_EQ(db.open_rowset(t).record_count(), 0) << t;
}

TEST(ArquivosProjeto, NovoNumaPastaNaoApagaAPasta) {
  PastaTemporaria pasta;
  // An empty folder is the telling case: an ordinary remove call deletes one without any error, so
  // replacing an old file must not extend to it.
  std::filesystem::create_directory(pasta.arquivo("sub.tov"));
  auto prj = std::make_unique<Projeto>();
  EXPECT_THROW(cria_arquivo_projeto_novo(*prj, pasta.arquivo("sub.tov")), std::runtime_error);
  EXPECT_TRUE(std::filesystem::is_directory(pasta.arquivo("sub.tov")));
}

// A new project that cannot be made says why in the program's words: a folder in the way, a folder
// that does not exist; no engine or system text in English.
TEST(ArquivosProjeto, NovoQueNaoPodeSerCriadoDizPorQueEmPortugues) {
  PastaTemporaria pasta;
  std::filesystem::create_directory(pasta.arquivo("sub.tov"));
  const struct {
    std::string caminho, mensagem;
  } casos[] = {
      {pasta.arquivo("falta/novo.tov"),
       "Não foi possível criar o projeto \"novo.tov\": a pasta \"" + pasta.arquivo("falta") + "\" não existe."},
      {pasta.arquivo("sub.tov"), pasta.arquivo("sub.tov") + " é uma pasta"},
  };
  for (const auto& c : casos) {
    auto prj = std::make_unique<Projeto>();
    try {
      cria_arquivo_projeto_novo(*prj, c.caminho);
      ADD_FAILURE() << c.caminho << " was created";
    } catch (const std::runtime_error& e) {
      // The right side is a std::string, so the text is compared and not the pointers.
      EXPECT_EQ(e.what(), c.mensagem);
    }
    // Both conditions are needed: in the second case the path does exist, as the folder that was
    // in the way.
    EXPECT_FALSE(std::filesystem::exists(c.caminho) && std::filesystem::is_regular_file(c.caminho));
  }
}

// The copy of an open project holds the edits saved since it was opened.
TEST(ArquivosProjeto, DuplicarProjetoAbertoLevaAsEdicoesGravadas) {
  PastaTemporaria pasta;
  const std::string origem = pasta.arquivo("a.tov");
  grava_exemplo(origem);
  platform::DbConnection aberta;
  aberta.open(origem);
  // The edit is made through the connection that stays open during the copy, and it must show up
  // in the copy.
  aberta.execute("UPDATE geral SET nome = ?", {platform::DbValue(std::string("Laminador editado"))});
  const std::string copia = pasta.arquivo("b.tov");
  duplica_arquivo_projeto(origem, copia, &aberta);
  aberta.close();

  platform::DbConnection lida;
  lida.open(copia);
  auto rs = lida.open_rowset("SELECT nome FROM geral");
  ASSERT_FALSE(rs.eof());
  EXPECT_EQ(rs.field("nome").to_text(), "Laminador editado");
}

// The copy is read through the open project's connection, never through a descriptor of the file
// opened and closed beside it; another program reading the file afterwards takes nothing from the
// program, whose later edits are saved.
TEST(ArquivosProjeto, DuplicarProjetoAbertoNaoTiraAsEdicoesSeguintes) {
  PastaTemporaria pasta;
  const std::string origem = pasta.arquivo("a.tov");
  grava_exemplo(origem);
  // Set by the first step and used by the second, both in the child; in the test's own process it
  // stays null.
  platform::DbConnection* aberta = nullptr;  // the program's, in its own process
  ProgramaEmOutroProcesso programa(
      [&] {
        aberta = new platform::DbConnection();
        aberta->open(origem);
        aberta->execute("UPDATE geral SET nome = ?", {platform::DbValue(std::string("Antes da cópia"))});
        // Under POSIX, closing any descriptor of a file drops the record locks the process holds
        // on it, even those taken through another descriptor. A plain file copy here could
        // therefore strip the locks of the open connection.
        duplica_arquivo_projeto(origem, pasta.arquivo("b.tov"), aberta);
        return true;
      },
      [&] {
        aberta->execute("UPDATE geral SET nome = ?", {platform::DbValue(std::string("Depois da cópia"))});
        return true;
      });
  ASSERT_TRUE(programa.pronto());
  // The other program reads while the child waits between its steps, its connection still open.
  EXPECT_EQ(status_de_saida(outro_programa_le(origem)), 0);
  for (const char* lado : {"-wal", "-shm", "-journal"}) EXPECT_FALSE(std::filesystem::exists(origem + lado)) << lado;
  EXPECT_TRUE(programa.continua());
  // The child must have finished its second edit before the file is opened here to look for it.
  EXPECT_EQ(programa.termina(), 0);

  platform::DbConnection lida;
  lida.open(origem);
  auto rs = lida.open_rowset("SELECT nome FROM geral");
  ASSERT_FALSE(rs.eof());
  EXPECT_EQ(rs.field("nome").to_text(), "Depois da cópia");
}

TEST(ArquivosProjeto, DuplicarCopiaIgualESobreSiMesmoNadaFaz) {
  PastaTemporaria pasta;
  const std::string origem = pasta.arquivo("a.tov");
  grava_exemplo(origem);
  const std::string copia = pasta.arquivo("b.tov");
  escreve_arquivo(copia, "antigo");
  duplica_arquivo_projeto(origem, copia);
  // The copy is compared as database content, but the copy onto itself below is compared byte by
  // byte, since there nothing may be written at all.
  EXPECT_EQ(conteudo_do_banco(copia), conteudo_do_banco(origem));
  const std::string antes = conteudo_arquivo(origem);
  duplica_arquivo_projeto(origem, origem);
  EXPECT_EQ(conteudo_arquivo(origem), antes);
  EXPECT_THROW(duplica_arquivo_projeto(origem, pasta.arquivo("nao/existe.tov")), std::runtime_error);
  // Only a.tov and b.tov remain: neither the replaced target nor the failed copy leaves an extra
  // file.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(pasta.caminho()), {}), 2);
}

// Duplicar onto the open project's own file, moved or renamed while open, is refused naming that
// (not another TOV), and the file is left as it was.
TEST(ArquivosProjeto, DuplicarSobreOProprioArquivoMovidoDizQueEOProjetoAberto) {
  PastaTemporaria pasta;
  const std::string origem = pasta.arquivo("a.tov");
  grava_exemplo(origem);
  platform::DbConnection aberta;
  aberta.open(origem, platform::DbOpenMode::Existing, platform::DbSharing::SoleProgram);
  const std::string movido = pasta.arquivo("movido.tov");
  // The open connection follows the file to its new name while origem now names nothing, so
  // comparing the two paths would not reveal that source and target are the same file.
  std::filesystem::rename(origem, movido);
  const std::string antes = conteudo_arquivo(movido);
  try {
    duplica_arquivo_projeto(origem, movido, &aberta);
    ADD_FAILURE() << "copied over the open project's own file";
  } catch (const std::runtime_error& e) {
    EXPECT_EQ(std::string(e.what()),
              "O arquivo \"movido.tov\" é o do próprio projeto aberto, que foi movido ou renomeado depois de aberto: "
              "a cópia não pode substituí-lo. Escolha outro nome para a cópia.");
  }
  EXPECT_EQ(conteudo_arquivo(movido), antes);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(pasta.caminho()), {}), 1);
  // Another name still takes the copy.
  duplica_arquivo_projeto(origem, pasta.arquivo("copia.tov"), &aberta);
  // No file is left at origem, so this content can only have come through the open connection.
  EXPECT_EQ(conteudo_do_banco(pasta.arquivo("copia.tov")), conteudo_do_banco(movido));
}

// Duplicar onto a full disk says so in Portuguese and leaves nothing behind in the target folder (a
// small file system of its own, in a process of its own, stands for the full disk).
TEST(ArquivosProjeto, DuplicarNumDiscoCheioDizQueODiscoEstaCheio) {
  PastaTemporaria pasta;
  const std::string origem = pasta.arquivo("a.tov");
  grava_exemplo(origem);
  const std::string cheio = pasta.arquivo("cheio");
  std::filesystem::create_directory(cheio);
  // The result is written outside the small file system, which is full and is mounted only in the
  // child's view, so the parent can read it.
  const std::string mensagem = pasta.arquivo("mensagem.txt");
  bool montado = true;
  ProgramaEmOutroProcesso programa(
      [&] {
        // The child takes its own mount namespace and makes every mount private first, so the 16k
        // tmpfs does not spread to the rest of the system. These calls need privileges; if one
        // fails, the step still returns true and the test is skipped, not failed.
        if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("tov-cheio", cheio.c_str(), "tmpfs", 0, "size=16k") != 0) {
          escreve_arquivo(mensagem, "sem montagem");
          return true;
        }
        platform::DbConnection aberta;
        aberta.open(origem, platform::DbOpenMode::Existing, platform::DbSharing::SoleProgram);
        std::string texto;
        try {
          duplica_arquivo_projeto(origem, cheio + "/copia.tov", &aberta);
          texto = "copiado";
        } catch (const std::exception& e) {
          texto = e.what();
        }
        // What is left in the full folder, after the message.
        for (const auto& f : std::filesystem::directory_iterator(cheio)) texto += "\n" + f.path().filename().string();
        escreve_arquivo(mensagem, texto);
        return true;
      },
      [] { return true; });
  ASSERT_TRUE(programa.pronto());
  EXPECT_TRUE(programa.continua());
  EXPECT_EQ(programa.termina(), 0);
  const std::string texto = conteudo_arquivo(mensagem);
  if (texto == "sem montagem") montado = false;
  if (!montado) GTEST_SKIP() << "no small file system can be mounted here";
  EXPECT_EQ(texto, "Não foi possível duplicar o projeto em \"copia.tov\": o disco está cheio.");
}
