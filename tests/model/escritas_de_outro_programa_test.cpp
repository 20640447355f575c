// What another program does to the open project's file between two saves: turns its journal mode
// to WAL, damages it in place, writes something else over it, holds it in a write; and side files
// that are not files. The .tov alone holds every save that returns, a save into a file the engine's
// check fails is said, and Duplicar gives a file with the project on screen.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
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
#include "support/outro_programa.h"
#include "support/pasta_programa.h"

namespace fs = std::filesystem;

namespace {

using arquivo_teste::abre;
using arquivo_teste::ao_lado;
using arquivo_teste::grava;
using arquivo_teste::outro_programa_sql;

// The project at `caminho` opened as the program opens it, on screen.
// What another program does first and then keeps doing until it is let go: `sql` run on the file
// with SQLite, the connection left open (a log held, a write transaction kept).
std::function<bool()> mantem_com_sql(const std::string& caminho, const char* sql) {
  return [caminho, sql] {
    sqlite3* db = nullptr;
    if (sqlite3_open(caminho.c_str(), &db) != SQLITE_OK) return false;
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
  };
}

// The .tov copied alone (no side file beside the copy), as a backup takes it: the project's name,
// the journal mode its header gives, and the notes it holds.
struct Sozinho {
  std::string nome;
  int modo = 0;  // header byte 18: 1 rollback journal, 2 WAL
  std::vector<std::string> notas;
};

Sozinho le_sozinho(const std::string& caminho) {
  PastaTemporaria outra;
  const std::string copia = outra.arquivo("sozinho.tov");
  fs::copy_file(caminho, copia);
  Sozinho s;
  const std::string bytes = conteudo_arquivo(copia);
  if (bytes.size() > 18) s.modo = static_cast<unsigned char>(bytes[18]);
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(copia.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "select nome from geral", -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
      s.nome = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    sqlite3_finalize(st);
    if (sqlite3_prepare_v2(db, "select textorev from notas order by rowid", -1, &st, nullptr) == SQLITE_OK)
      while (sqlite3_step(st) == SQLITE_ROW) s.notas.push_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    sqlite3_finalize(st);
  }
  sqlite3_close(db);
  return s;
}


}  // namespace

// Another program turns the file to WAL between two saves (and one leaves in its log a write that
// changes nothing the file holds): the next save folds the log in and puts the rollback journal
// back, so that the .tov alone, and Duplicar's copy alone, hold the save, with nothing beside them.
TEST(EscritasDeOutroPrograma, ModoWalPostoPorOutroProgramaVoltaAoDiarioNaGravacaoSeguinte) {
  for (const bool deixa_log : {false, true}) {
    SCOPED_TRACE(deixa_log ? "log left beside the file" : "log folded in by the other program");
    PastaTemporaria pasta;
    const std::string caminho = pasta.arquivo("r.tov");
    grava_exemplo(caminho);
    auto tela = abre(caminho);
    tela->nome_laminador = "Primeira";
    ASSERT_EQ(grava(*tela), "");
    outro_programa_sql(caminho, "pragma journal_mode=wal; update geral set nome = nome;", deixa_log);
    ASSERT_EQ(le_sozinho(caminho).modo, 2);
    EXPECT_EQ(fs::exists(caminho + "-wal"), deixa_log);

    tela->nome_laminador = "Segunda";
    ASSERT_EQ(grava(*tela), "");
    const Sozinho s = le_sozinho(caminho);
    EXPECT_EQ(s.nome, "Segunda");
    EXPECT_EQ(s.modo, 1);
    EXPECT_TRUE(ao_lado(caminho).empty());

    const std::string copia = pasta.arquivo("copia.tov");
    duplica_arquivo_projeto(*tela, copia);
    const Sozinho c = le_sozinho(copia);
    EXPECT_EQ(c.nome, "Segunda");
    EXPECT_EQ(c.modo, 1);
    EXPECT_TRUE(ao_lado(copia).empty());
  }
}

// While another program holds the file open in WAL mode, a save is refused and said, and neither
// the file nor its log changes; once that program has ended (its log left beside the file), the
// next save takes the log in and writes the .tov alone.
TEST(EscritasDeOutroPrograma, ArquivoMantidoEmModoWalNaoRecebeAGravacaoNoSeuLog) {
  PastaTemporaria pasta;
  const std::string caminho = pasta.arquivo("r.tov");
  grava_exemplo(caminho);
  auto tela = abre(caminho);
  ProgramaEmOutroProcesso outro(
      mantem_com_sql(caminho, "pragma journal_mode=wal; update geral set nome = nome;"),
      [] { return true; });
  ASSERT_TRUE(outro.pronto());
  const std::string arquivo = conteudo_arquivo(caminho);
  const auto lado = ao_lado(caminho);
  ASSERT_EQ(lado.count("-wal"), 1u);
  tela->nome_laminador = "Enquanto o outro o mantém";
  EXPECT_EQ(grava(*tela),
            "O projeto não pôde ser gravado: o arquivo \"r.tov\" está aberto em outro programa, no modo WAL do SQLite. "
            "A alteração continua na tela; para não perdê-la, use Arquivo > Duplicar e grave o projeto com outro "
            "nome.");
  EXPECT_TRUE(conteudo_arquivo(caminho) == arquivo);
  EXPECT_EQ(ao_lado(caminho).at("-wal"), lado.at("-wal"));

  EXPECT_TRUE(outro.continua());
  EXPECT_EQ(outro.termina(), 0);
  ASSERT_EQ(grava(*tela), "");
  const Sozinho s = le_sozinho(caminho);
  EXPECT_EQ(s.nome, "Enquanto o outro o mantém");
  EXPECT_EQ(s.modo, 1);
  EXPECT_TRUE(ao_lado(caminho).empty());
}

// Another program damages the file in place (no engine, so its change counter stays): the next save
// is refused and said, nothing is written into the file, and Duplicar gives a file that opens with
// the project on screen.
TEST(EscritasDeOutroPrograma, ArquivoDanificadoNoLugarPorOutroProgramaNaoEGravadoEADito) {
  struct Dano {
    const char* nome;
    std::function<void(int fd, long pagina, long paginas)> faz;
  };
  const Dano danos[] = {
      {"freelist pointer",
       [](int fd, long, long paginas) {
         const unsigned long tronco = static_cast<unsigned long>(paginas + 7);
         const unsigned char v[8] = {static_cast<unsigned char>(tronco >> 24), static_cast<unsigned char>(tronco >> 16),
                                     static_cast<unsigned char>(tronco >> 8), static_cast<unsigned char>(tronco), 0, 0, 0, 1};
         ASSERT_EQ(::pwrite(fd, v, sizeof v, 32), 8);
       }},
      {"page 2", [](int fd, long pagina, long) {
         const std::string lixo(static_cast<std::size_t>(pagina), '\x5a');
         ASSERT_EQ(::pwrite(fd, lixo.data(), lixo.size(), pagina), pagina);
       }},
  };
  for (const Dano& d : danos) {
    SCOPED_TRACE(d.nome);
    PastaTemporaria pasta;
    const std::string caminho = pasta.arquivo("r.tov");
    grava_exemplo(caminho);
    auto tela = abre(caminho);
    tela->nome_laminador = "Antes do dano";
    ASSERT_EQ(grava(*tela), "");
    const std::string bytes = conteudo_arquivo(caminho);
    const long pagina = (static_cast<unsigned char>(bytes[16]) << 8) | static_cast<unsigned char>(bytes[17]);
    const long paginas = static_cast<long>(bytes.size()) / pagina;
    ProgramaEmOutroProcesso outro(
        [&] {
          const int fd = ::open(caminho.c_str(), O_RDWR);
          if (fd < 0) return false;
          d.faz(fd, pagina, paginas);
          return ::close(fd) == 0;
        },
        [] { return true; });
    ASSERT_TRUE(outro.pronto());
    EXPECT_TRUE(outro.continua());
    EXPECT_EQ(outro.termina(), 0);
    const std::string danificado = conteudo_arquivo(caminho);

    tela->nome_laminador = "Depois do dano";
    const std::string falha = grava(*tela);
    EXPECT_EQ(falha.rfind("O projeto não pôde ser gravado: o arquivo \"r.tov\" foi alterado por outro programa depois da "
                          "última gravação e está danificado; nada foi gravado nele (a verificação do banco de dados "
                          "encontrou: ",
                          0),
              0u)
        << falha;
    EXPECT_TRUE(tela->gravacao_falhou);
    EXPECT_TRUE(conteudo_arquivo(caminho) == danificado);
    // Said again at the next edit, never written.
    EXPECT_NE(grava(*tela), "");
    EXPECT_TRUE(conteudo_arquivo(caminho) == danificado);

    const std::string copia = pasta.arquivo("copia.tov");
    duplica_arquivo_projeto(*tela, copia);
    auto lida = abre(copia);
    EXPECT_EQ(lida->nome_laminador, "Depois do dano");
  }
}

// A PDF written over the open project's file (truncated and written in place, as a print dialog
// does): the save says so in Portuguese, Duplicar gives a file that opens with the project on
// screen, and Duplicar onto the project's own name puts the project back there, saved from then on.
TEST(EscritasDeOutroPrograma, PdfGravadoSobreOProjetoEDuplicarGuardaOQueEstaNaTela) {
  PastaTemporaria pasta;
  const std::string caminho = pasta.arquivo("alvo.tov");
  grava_exemplo(caminho);
  auto tela = abre(caminho);
  tela->nome_laminador = "Na tela";
  ASSERT_EQ(grava(*tela), "");
  {
    const int fd = ::open(caminho.c_str(), O_WRONLY | O_TRUNC);
    ASSERT_GE(fd, 0);
    const std::string pdf = "%PDF-1.4\n%\xe2\xe3\xcf\xd3\n1 0 obj\n<< /Type /Catalog >>\nendobj\n" + std::string(12000, ' ');
    ASSERT_EQ(::write(fd, pdf.data(), pdf.size()), static_cast<ssize_t>(pdf.size()));
    ::close(fd);
  }
  const std::string falha = grava(*tela);
  EXPECT_EQ(falha.rfind("O projeto não pôde ser gravado: o arquivo \"alvo.tov\" não é mais um projeto que o programa "
                        "possa ler: outro programa o danificou ou gravou outra coisa no seu lugar. ",
                        0),
            0u)
      << falha;

  // Without a failed save since, too: the file on disk is not the project.
  tela->gravacao_falhou = false;
  const std::string copia = pasta.arquivo("resgate.tov");
  duplica_arquivo_projeto(*tela, copia);
  {
    auto lida = abre(copia);
    EXPECT_EQ(lida->nome_laminador, "Na tela");
    EXPECT_EQ(lida->total_passes, tela->total_passes);
  }

  duplica_arquivo_projeto(*tela, caminho);
  EXPECT_FALSE(tela->gravacao_falhou);
  tela->nome_laminador = "Gravado de novo";
  EXPECT_EQ(grava(*tela), "");
  EXPECT_EQ(le_sozinho(caminho).nome, "Gravado de novo");
  EXPECT_TRUE(ao_lado(caminho).empty());
}

// A save held off by another program's write transaction says that program is writing.
TEST(EscritasDeOutroPrograma, GravacaoImpedidaPorOutroQueGravaDizQueEleGrava) {
  PastaTemporaria pasta;
  const std::string caminho = pasta.arquivo("r.tov");
  grava_exemplo(caminho);
  auto tela = abre(caminho);
  ProgramaEmOutroProcesso outro(mantem_com_sql(caminho, "begin immediate; update geral set nome = 'do outro';"),
                                [] { return true; });
  ASSERT_TRUE(outro.pronto());
  tela->nome_laminador = "Enquanto o outro grava";
  EXPECT_EQ(grava(*tela),
            "O projeto não pôde ser gravado agora: outro programa está gravando no arquivo \"r.tov\" agora. A "
            "alteração continua na tela e será gravada na próxima gravação, depois que esse programa terminar a "
            "gravação; feche-o, ou use Arquivo > Duplicar para gravar o projeto com outro nome.");
  EXPECT_TRUE(outro.continua());
  EXPECT_EQ(outro.termina(), 0);
  EXPECT_EQ(grava(*tela), "");
  EXPECT_EQ(le_sozinho(caminho).nome, "Enquanto o outro grava");
}

// A missing file, and side files that are not files (a pipe, a folder): the open is refused at once
// naming the cause, and Duplicar and Novo onto such a target are refused naming the side file, which
// stays as it was.
TEST(EscritasDeOutroPrograma, ArquivoQueFaltaEArquivosAoLadoQueNaoSaoArquivosSaoRecusadosDeImediato) {
  struct Caso {
    const char* nome;
    const char* sufixo;  // nullptr: the file itself is missing
    bool pipe;
  };
  const Caso casos[] = {
      {"missing file", nullptr, false},  {"pipe as journal", "-journal", true}, {"folder as journal", "-journal", false},
      {"pipe as log", "-wal", true},     {"folder as log", "-wal", false},      {"folder as log index", "-shm", false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    PastaTemporaria pasta;
    const std::string caminho = pasta.arquivo("x.tov");
    std::string lado;
    if (c.sufixo) {
      grava_exemplo(caminho);
      lado = caminho + c.sufixo;
      if (c.pipe)
        ASSERT_EQ(::mkfifo(lado.c_str(), 0644), 0);
      else
        fs::create_directory(lado);
    }
    const auto inicio = std::chrono::steady_clock::now();
    auto prj = std::make_unique<Projeto>();
    const Abertura a = abre_arquivo_projeto(*prj, caminho, EtapasAbrir{});
    EXPECT_LT(std::chrono::steady_clock::now() - inicio, std::chrono::seconds(1));
    EXPECT_EQ(a.resultado, ResultadoAbertura::Recusado);
    EXPECT_EQ(a.recusa.titulo, "O projeto não pôde ser aberto");
    if (!c.sufixo) {
      EXPECT_EQ(a.recusa.motivo, "O arquivo \"x.tov\" não existe (foi movido ou apagado?)");
      continue;
    }
    const std::string nome_lado = fs::path(lado).filename().string();
    EXPECT_EQ(a.recusa.motivo, "Ao lado do arquivo \"x.tov\" há \"" + nome_lado +
                                   "\", que não é um arquivo comum (é uma pasta ou um pipe) e não pode ser usado pelo "
                                   "banco de dados; remova-o ou mude o seu nome, e abra o projeto de novo.");

    const std::string origem = pasta.arquivo("origem.tov");
    grava_exemplo(origem);
    auto tela = abre(origem);
    const std::string antes = conteudo_arquivo(caminho);
    const std::string motivo = "ao lado do arquivo \"x.tov\" há \"" + nome_lado +
                               "\", que não é um arquivo comum (é uma pasta ou um pipe) e não pode ser usado pelo "
                               "banco de dados; remova-o ou mude o seu nome.";
    const auto em_menos_de_um_segundo = [&](const std::function<void()>& comando, const std::string& esperado) {
      const auto t0 = std::chrono::steady_clock::now();
      try {
        comando();
        ADD_FAILURE() << "not refused";
      } catch (const std::runtime_error& e) {
        EXPECT_EQ(e.what(), esperado);
      }
      EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(1));
    };
    em_menos_de_um_segundo([&] { duplica_arquivo_projeto(*tela, caminho); },
                           "Não foi possível duplicar o projeto em \"x.tov\": " + motivo);
    em_menos_de_um_segundo(
        [&] {
          auto novo = std::make_unique<Projeto>();
          cria_arquivo_projeto_novo(*novo, caminho);
        },
        "Não foi possível criar o projeto \"x.tov\": " + motivo);
    EXPECT_TRUE(conteudo_arquivo(caminho) == antes);
    struct stat st {};
    ASSERT_EQ(::lstat(lado.c_str(), &st), 0);
    EXPECT_TRUE(c.pipe ? S_ISFIFO(st.st_mode) : S_ISDIR(st.st_mode));
    // Nothing of the commands is left in the folder.
    std::vector<std::string> nomes;
    for (const auto& f : fs::directory_iterator(pasta.caminho())) nomes.push_back(f.path().filename().string());
    std::sort(nomes.begin(), nomes.end());
    EXPECT_EQ(nomes, (std::vector<std::string>{"origem.tov", "x.tov", nome_lado}));
  }
}

// Names of every legal length take a Duplicar and a Novo, and the program's own stale temporary
// files beside a target are removed there, and nothing else.
TEST(EscritasDeOutroPrograma, NomesLongosEResiduosDoProprioProgramaAoLadoDoAlvo) {
  PastaTemporaria pasta;
  const std::string origem = pasta.arquivo("origem.tov");
  grava_exemplo(origem);
  auto tela = abre(origem);
  for (const std::size_t tamanho : {std::size_t{244}, std::size_t{250}, std::size_t{255}}) {
    SCOPED_TRACE(tamanho);
    const std::string nome = std::string(tamanho - 4, 'n') + ".tov";
    const std::string alvo = pasta.arquivo(nome);
    duplica_arquivo_projeto(*tela, alvo);
    EXPECT_EQ(le_sozinho(alvo).nome, tela->nome_laminador);
    fs::remove(alvo);
    auto novo = std::make_unique<Projeto>();
    EXPECT_NO_THROW(cria_arquivo_projeto_novo(*novo, alvo));
    // The engine's journal beside it takes 8 more letters: a name it leaves no room for is said as
    // such at the save, not as a read-only folder.
    novo->nome_laminador = "Gravado";
    const std::string falha = grava(*novo);
    if (tamanho + 8 <= 255) {
      EXPECT_EQ(falha, "");
    } else {
      EXPECT_NE(falha.find("é longo demais"), std::string::npos) << falha;
      EXPECT_EQ(falha.find("somente leitura"), std::string::npos) << falha;
    }
    novo.reset();
    EXPECT_TRUE(fs::exists(alvo));
    fs::remove(alvo);
  }

  const std::string alvo = pasta.arquivo("alvo.tov");
  const std::vector<std::string> nossos = {".alvo.tov.copia-AbC123", ".alvo.tov.novo-xYz789",
                                           ".alvo.tov.copia-Q1w2E3-journal"};
  const std::vector<std::string> alheios = {".alvo.tov.copia-12345", ".outro.tov.copia-AbC123", "alvo.tov.copia-AbC123",
                                            ".alvo.tov.copia-AbC123.bak", ".alvo.tov.copia-AbC123-antigo"};
  for (const auto& n : nossos) escreve_arquivo(pasta.arquivo(n), "resto");
  for (const auto& n : alheios) escreve_arquivo(pasta.arquivo(n), "de outro");
  fs::create_directory(pasta.arquivo(".alvo.tov.novo-PASTA1"));
  duplica_arquivo_projeto(*tela, alvo);
  for (const auto& n : nossos) EXPECT_FALSE(fs::exists(pasta.arquivo(n))) << n;
  for (const auto& n : alheios) EXPECT_EQ(conteudo_arquivo(pasta.arquivo(n)), "de outro") << n;
  EXPECT_TRUE(fs::is_directory(pasta.arquivo(".alvo.tov.novo-PASTA1")));
  // Novo too.
  escreve_arquivo(pasta.arquivo(nossos[0]), "resto");
  auto novo = std::make_unique<Projeto>();
  cria_arquivo_projeto_novo(*novo, alvo);
  EXPECT_FALSE(fs::exists(pasta.arquivo(nossos[0])));
}

namespace {

// What the folder syncs saw: the folder, and whether the file named for it was already in place
// (the rename done) with no temporary file of the command left beside it.
struct Sincronia {
  std::string pasta;
  bool no_lugar = false;
};
std::vector<Sincronia> sincronias;
std::string alvo_esperado;

void registra_sincronia(const std::string& pasta) {
  bool temporarios = false;
  for (const auto& f : fs::directory_iterator(pasta))
    if (f.path().filename().string().find(".copia-") != std::string::npos ||
        f.path().filename().string().find(".novo-") != std::string::npos)
      temporarios = true;
  sincronias.push_back({pasta, !temporarios && conteudo_arquivo(alvo_esperado).rfind("SQLite format 3", 0) == 0});
}

}  // namespace

// Every command that puts a file in place by a rename (Duplicar both ways, Novo, the examples'
// copy) syncs the file's folder after the rename and before it returns.
TEST(EscritasDeOutroPrograma, CadaRenomeacaoQuePoeUmArquivoNoLugarSincronizaASuaPasta) {
  PastaTemporaria pasta;
  const std::string origem = pasta.arquivo("origem.tov");
  grava_exemplo(origem);
  auto tela = abre(origem);
  fs::create_directory(pasta.arquivo("exemplos"));
  fs::create_directory(pasta.arquivo("destino"));
  grava_exemplo(pasta.arquivo("exemplos/ex.tov"));
  const std::string destino = pasta.arquivo("destino");
  const struct {
    const char* nome;
    std::string alvo;
    std::function<void()> comando;
  } casos[] = {
      {"Duplicar through the engine", destino + "/a.tov", [&] { duplica_arquivo_projeto(*tela, destino + "/a.tov"); }},
      {"Duplicar from memory", destino + "/b.tov",
       [&] {
         tela->gravacao_falhou = true;
         duplica_arquivo_projeto(*tela, destino + "/b.tov");
         tela->gravacao_falhou = false;
       }},
      {"Novo", destino + "/c.tov",
       [&] {
         auto novo = std::make_unique<Projeto>();
         cria_arquivo_projeto_novo(*novo, destino + "/c.tov");
       }},
      {"examples", destino + "/ex.tov", [&] { copia_exemplos(pasta.arquivo("exemplos"), destino); }},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    sincronias.clear();
    alvo_esperado = c.alvo;
    const platform::SyncFolderFn antes = platform::sync_folder_hook(registra_sincronia);
    c.comando();
    platform::sync_folder_hook(antes);
    ASSERT_FALSE(sincronias.empty());
    EXPECT_EQ(fs::canonical(sincronias.back().pasta), fs::canonical(destino));
    EXPECT_TRUE(sincronias.back().no_lugar);
  }
}

// A project reached through a link that lies in a read-only folder opens and saves: what must be
// writable is the file the link leads to and that file's folder, where the engine puts its journal
// (a small read-only file system of its own, in a process of its own, holds the link).
TEST(EscritasDeOutroPrograma, LigacaoNumaPastaSomenteLeituraParaUmArquivoGravavelAbreEGrava) {
  PastaTemporaria pasta;
  const std::string caminho = pasta.arquivo("r.tov");
  grava_exemplo(caminho);
  const std::string ligacoes = pasta.arquivo("ligacoes");
  fs::create_directory(ligacoes);
  const std::string mensagem = pasta.arquivo("mensagem.txt");
  ProgramaEmOutroProcesso programa(
      [&] {
        if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("tov-ligacoes", ligacoes.c_str(), "tmpfs", 0, "size=16k") != 0) {
          escreve_arquivo(mensagem, "sem montagem");
          return true;
        }
        const std::string ligacao = ligacoes + "/r.tov";
        if (::symlink(caminho.c_str(), ligacao.c_str()) != 0 ||
            ::mount(nullptr, ligacoes.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0) {
          escreve_arquivo(mensagem, "sem montagem");
          return true;
        }
        auto prj = std::make_unique<Projeto>();
        const Abertura a = abre_arquivo_projeto(*prj, ligacao, EtapasAbrir{});
        std::string texto = a.resultado == ResultadoAbertura::Aberto ? "aberto" : a.recusa.texto();
        if (a.resultado == ResultadoAbertura::Aberto) {
          prj->nome_laminador = "Pela ligação";
          texto += "|" + grava(*prj);
        }
        escreve_arquivo(mensagem, texto);
        return true;
      },
      [] { return true; });
  ASSERT_TRUE(programa.pronto());
  EXPECT_TRUE(programa.continua());
  EXPECT_EQ(programa.termina(), 0);
  const std::string texto = conteudo_arquivo(mensagem);
  if (texto == "sem montagem") GTEST_SKIP() << "no small file system can be mounted here";
  EXPECT_EQ(texto, "aberto|");
  EXPECT_EQ(le_sozinho(caminho).nome, "Pela ligação");
}
