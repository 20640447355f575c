#include "model/destino_gravacao.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/arquivo_projeto.h"

namespace fs = std::filesystem;

namespace {

void escreve(const std::string& caminho, const std::string& texto) {
  std::ofstream(caminho, std::ios::binary) << texto;
}

// The engine's header: what makes a file a database, whatever its name.
const std::string kBanco = std::string("SQLite format 3") + '\0' + "resto da página";

TEST(DestinoGravacao, CompletaEJulgaONomeDigitado) {
  PastaTemporaria pasta;
  const std::string aberto = pasta.arquivo("aberto.tov");
  escreve(aberto, kBanco);
  escreve(pasta.arquivo("outro.tov"), "um .tov que nem banco é");
  escreve(pasta.arquivo("dados.db"), kBanco);
  escreve(pasta.arquivo("Y.TOV"), kBanco);
  escreve(pasta.arquivo("y2.tov"), kBanco);
  escreve(pasta.arquivo("versao 1.2.TOV"), kBanco);
  escreve(pasta.arquivo("relatorio.pdf"), "%PDF");
  escreve(pasta.arquivo("notas.txt"), "texto");
  fs::create_directory(pasta.arquivo("pasta"));
  fs::create_symlink(aberto, pasta.arquivo("atalho.pdf"));
  fs::create_symlink(pasta.caminho(), pasta.arquivo("ligada"));

  using A = DestinoGravacao::Acao;
  const auto D = EscritaDialogo::Documento;
  const auto P = EscritaDialogo::Projeto;
  const auto N = EscritaDialogo::ProjetoNovo;
  struct Caso {
    const char* digitado;
    const char* extensao;
    EscritaDialogo escrita;
    A acao;
    const char* completo;  // the file name judged
    const char* texto;     // a part of the question or the reason ("" none)
  };
  const Caso casos[] = {
      // A document never replaces a project file: the open one (by its name, in another case, through
      // a link or a linked folder), another one, or a database under any name.
      {"aberto.tov", ".pdf", D, A::Recusa, "aberto.tov", "é o arquivo do projeto aberto"},
      {"atalho.pdf", ".pdf", D, A::Recusa, "atalho.pdf", "é o arquivo do projeto aberto"},
      {"ligada/aberto.tov", ".pdf", D, A::Recusa, "aberto.tov", "é o arquivo do projeto aberto"},
      {"outro.tov", ".pdf", D, A::Recusa, "outro.tov", "é um arquivo de projeto"},
      {"OUTRO.Tov", ".pdf", D, A::Recusa, "OUTRO.Tov", "nome de arquivo de projeto"},
      {"dados.db", ".pdf", D, A::Recusa, "dados.db", "é um arquivo de projeto"},
      {"aberto.tov-journal", "", D, A::Recusa, "aberto.tov-journal", "banco de dados do projeto \"aberto.tov\""},
      {"Y.TOV-wal", "", P, A::Recusa, "Y.TOV-wal", "banco de dados do projeto \"Y.TOV\""},
      // A name without extension gets the dialog's: beside a project of that name, a new document.
      {"aberto", ".pdf", D, A::Grava, "aberto.pdf", ""},
      {"projeto v1.2", ".pdf", D, A::Grava, "projeto v1.2.pdf", ""},
      {"relatorio", ".pdf", D, A::Pergunta, "relatorio.pdf", "relatorio.pdf já existe. Deseja substituí-la?"},
      {"notas.txt", ".pdf", D, A::Pergunta, "notas.txt", "notas.txt já existe"},
      {"novo.pdf", ".pdf", D, A::Grava, "novo.pdf", ""},
      {"pasta/", ".pdf", D, A::Recusa, "", "é uma pasta"},
      // Novo and Duplicar ask about the file that will be written, the extension added first and
      // found in whatever case the file has it.
      {"Y", ".TOV", P, A::Pergunta, "Y.TOV", "Y.TOV já existe. Deseja substituí-la?"},
      {"y2", ".TOV", P, A::Pergunta, "y2.tov", "y2.tov já existe. Deseja substituí-la?"},
      {"versao 1.2", ".TOV", P, A::Pergunta, "versao 1.2.TOV", "versao 1.2.TOV já existe"},
      {"projeto v1.2", ".TOV", P, A::Grava, "projeto v1.2.TOV", ""},
      {"aberto", ".TOV", P, A::Pergunta, "aberto.tov", "aberto.tov já existe"},
      {"aberto.tov", ".TOV", P, A::Pergunta, "aberto.tov", "aberto.tov já existe"},
      {"outro.tov", ".TOV", P, A::Pergunta, "outro.tov", "outro.tov já existe"},
      {"relatorio.pdf", ".TOV", P, A::Pergunta, "relatorio.pdf", "relatorio.pdf já existe"},
      {"novo", ".TOV", P, A::Grava, "novo.TOV", ""},
      {".oculto", ".TOV", P, A::Grava, ".oculto.TOV", ""},
      {"pasta", ".TOV", P, A::Grava, "pasta.TOV", ""},
      {"pasta/", ".TOV", P, A::Recusa, "", "é uma pasta"},
      // Novo over the open project's own file says so, as a question whose Yes deletes; over any
      // other file it asks as Duplicar does.
      {"aberto", ".TOV", N, A::Pergunta, "aberto.tov",
       "\"aberto.tov\" é o arquivo do projeto aberto. O projeto novo, vazio, tomará o seu lugar"},
      {"ligada/aberto.tov", ".TOV", N, A::Pergunta, "aberto.tov", "é o arquivo do projeto aberto. O projeto novo"},
      {"outro.tov", ".TOV", N, A::Pergunta, "outro.tov", "outro.tov já existe"},
      {"novo", ".TOV", N, A::Grava, "novo.TOV", ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.digitado) + " " + c.extensao);
    const DestinoGravacao d = julga_destino_gravacao(pasta.arquivo(c.digitado), c.extensao, aberto, c.escrita);
    EXPECT_EQ(d.acao, c.acao);
    EXPECT_EQ(fs::path(d.caminho).filename().string(), c.completo);
    if (c.acao == A::Grava) {
      EXPECT_EQ(d.texto, "");
    } else {
      EXPECT_NE(d.texto.find(c.texto), std::string::npos) << d.texto;
    }
    EXPECT_EQ(d.exclui, std::string(c.texto).find("O projeto novo") != std::string::npos);
  }
}

// The project moved or deleted since it was opened: its name is still its own.
TEST(DestinoGravacao, ONomeDoProjetoAbertoSemArquivoContinuaDele) {
  PastaTemporaria pasta;
  const std::string aberto = pasta.arquivo("sumido.tov");
  const DestinoGravacao d = julga_destino_gravacao(aberto, ".pdf", aberto, EscritaDialogo::Documento);
  EXPECT_EQ(d.acao, DestinoGravacao::Acao::Recusa);
  EXPECT_NE(d.texto.find("é o arquivo do projeto aberto"), std::string::npos) << d.texto;
  EXPECT_EQ(julga_destino_gravacao(aberto, ".TOV", aberto, EscritaDialogo::Projeto).acao, DestinoGravacao::Acao::Grava);
}

// A pipe is judged without reading it (a read would wait for ever).
TEST(DestinoGravacao, UmCanoNaoEhLido) {
  PastaTemporaria pasta;
  const std::string cano = pasta.arquivo("cano.pdf");
  ASSERT_EQ(mkfifo(cano.c_str(), 0600), 0);
  EXPECT_EQ(julga_destino_gravacao(cano, ".pdf", "", EscritaDialogo::Documento).acao, DestinoGravacao::Acao::Pergunta);
}

}  // namespace

namespace {

// Why a document could not be written, for each cause a write meets: the file named, the cause as
// the program finds it, the system's text only for a cause it does not know.
TEST(DestinoGravacao, FalhaDeEscritaDeDocumentoDizACausa) {
  PastaTemporaria pasta;
  escreve(pasta.arquivo("existe.pdf"), "%PDF");
  escreve(pasta.arquivo("arquivo"), "não é uma pasta");
  const std::string p = pasta.caminho();
  const struct {
    std::string destino;
    int erro;
    std::string texto;
  } casos[] = {
      {p + "/novo.pdf", ENOSPC, "O arquivo \"novo.pdf\" não pôde ser gravado: o disco está cheio."},
      {p + "/novo.pdf", EDQUOT, "O arquivo \"novo.pdf\" não pôde ser gravado: o disco está cheio."},
      {p + "/novo.pdf", EACCES,
       "O arquivo \"novo.pdf\" não pôde ser gravado: a pasta \"" + p +
           "\" não pode ser gravada (somente leitura ou sem permissão)."},
      {p + "/nova/pasta/novo.pdf", EACCES,
       "O arquivo \"novo.pdf\" não pôde ser gravado: a pasta \"" + p +
           "\" não pode ser gravada (somente leitura ou sem permissão)."},
      {p + "/existe.pdf", EACCES,
       "O arquivo \"existe.pdf\" não pôde ser gravado: o arquivo \"existe.pdf\" ou a sua pasta não pode ser gravado "
       "(somente leitura ou sem permissão)."},
      {p + "/novo.pdf", EROFS,
       "O arquivo \"novo.pdf\" não pôde ser gravado: a pasta \"" + p + "\" está num disco somente de leitura."},
      {p + "/nao/ha/novo.pdf", ENOENT,
       "O arquivo \"novo.pdf\" não pôde ser gravado: a pasta \"" + p + "/nao/ha\" não existe."},
      {p + "/arquivo/dentro/novo.pdf", ENOTDIR,
       "O arquivo \"novo.pdf\" não pôde ser gravado: \"" + p + "/arquivo\" é um arquivo, não uma pasta."},
      {p + "/" + std::string(300, 'x') + ".pdf", ENAMETOOLONG,
       "O arquivo \"" + std::string(60, 'x') + "…\" não pôde ser gravado: o nome do arquivo é longo demais: tem 304 "
       "bytes, e a pasta aceita nomes de até 255."},
      {p + "/novo.pdf", EIO,
       "O arquivo \"novo.pdf\" não pôde ser gravado: o sistema recusou a gravação (mensagem do sistema: " +
           std::string(std::strerror(EIO)) + ")."},
  };
  for (const auto& c : casos) EXPECT_EQ(falha_escrita_documento(c.destino, c.erro), c.texto) << c.erro;
}

}  // namespace
