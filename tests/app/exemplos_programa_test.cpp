// The example projects the program ships: each file, as the build writes it, opens through the
// Open command, calculates every pass it has, draws each pass, and the project the program saves
// back reads as the project the file held. The start-up copy brings them into the program folder,
// where the Open dialog starts, and never replaces a user's file.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTabBar>
#include <QSet>
#include <QWidget>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "model/arquivos_projeto.h"
#include "model/configuracao.h"
#include "app/novo_calibra.h"
#include "drawing/desenho_do_canal_janela.h"
#include "janela_principal_teste.h"
#include "model/banco_projeto.h"
#include "model/projeto.h"
#include "support/arquivo_projeto.h"
#include "support/compara_projeto.h"
#include "support/exemplos_programa.h"
#include "views/todos_passes.h"

namespace fs = std::filesystem;

namespace {

// The project a file holds, read from a copy so that the load's own save leaves the file alone.
std::unique_ptr<Projeto> le_copia(const std::string& arquivo, const PastaTemporaria& pasta) {
  const std::string copia = pasta.arquivo("leitura.tov");
  fs::copy_file(arquivo, copia, fs::copy_options::overwrite_existing);
  auto prj = std::make_unique<Projeto>();
  prj->caminho_projeto = copia;
  abre_banco_projeto(*prj);
  carrega_projeto(*prj);
  prj->conexao_projeto->close();
  return prj;
}

int cores(const QImage& imagem) {
  QSet<QRgb> c;
  for (int y = 0; y < imagem.height(); y += 2)
    for (int x = 0; x < imagem.width(); x += 2) c.insert(imagem.pixel(x, y));
  return c.size();
}

}  // namespace

TEST(ExemplosPrograma, CadaArquivoAbreCalculaDesenhaERegravaOMesmoProjeto) {
  PastaTemporaria pasta;
  grava_exemplos_programa(pasta.arquivo("exemplos"));
  ASSERT_EQ(exemplos_programa().size(), 5u);
  for (const ExemploPrograma& e : exemplos_programa()) {
    SCOPED_TRACE(e.arquivo);
    const std::string arquivo = pasta.arquivo("exemplos") + "/" + e.arquivo;
    ASSERT_TRUE(fs::is_regular_file(arquivo));
    const std::unique_ptr<Projeto> gravado = le_copia(arquivo, pasta);

    PastaPrograma programa;
    auto usuario = std::make_shared<InteracaoTeste>();
    auto janela = std::make_unique<novo_calibra>(usuario);
    janela->cria_modos();
    janela->resize(1000, 700);
    usuario->arquivos.push_back(QString::fromStdString(arquivo));
    janela->mnu_abrir_Click();
    EXPECT_TRUE(usuario->mensagens.empty());
    ASSERT_EQ(janela->estado().projeto_aberto, 1);
    const Projeto& prj = janela->projeto();
    ASSERT_GE(prj.total_passes, 8);
    // Every pass is calculated.
    const int ultimo = prj.total_passes;
    EXPECT_EQ(prj.passes_analisados, ultimo);
    for (int p = 1; p <= ultimo; ++p) EXPECT_TRUE(prj.situacao_calculo_passe[p]) << "pass " << p;
    // Each pass drawn in the technical picture.
    for (int p = 2; p <= ultimo; ++p) {
      EXPECT_GT(cores(janela->area(AreaPainel::FiguraTecnica)->grab().toImage()), 3) << "pass " << p;
      filho<QAction>(*janela, "mnu_proximo_passe")->trigger();
    }
    janela->hide();
    usuario->respostas.assign(5, true);
    janela.reset();

    // The open saved the project back into the file: it reads as the project the build wrote.
    const std::unique_ptr<Projeto> regravado = le_copia(arquivo, pasta);
    espera_projetos_iguais(*gravado, *regravado);
    // And the build wrote the fixture as it stands.
    auto fixture = std::make_unique<Projeto>();
    e.monta(*fixture);
    EXPECT_EQ(gravado->nome_laminador, fixture->nome_laminador);
    EXPECT_EQ(gravado->total_passes, fixture->total_passes);
    for (int p = 1; p <= fixture->total_passes; ++p) EXPECT_EQ(gravado->dados_equip[p][1], fixture->dados_equip[p][1]);
  }
}

// Writing the examples again replaces them and removes the file of an example renamed since; other
// files in the folder stay.
TEST(ExemplosPrograma, RegravarTiraOExemploRenomeadoEDeixaOsOutrosArquivos) {
  PastaTemporaria pasta;
  const std::string exemplos = pasta.arquivo("exemplos");
  fs::create_directories(exemplos);
  escreve_arquivo(exemplos + "/Laminador de 50 passes.tov", "exemplo antigo");
  escreve_arquivo(exemplos + "/Chatos e quadrados.tov", "exemplo antigo");
  escreve_arquivo(exemplos + "/Meu projeto.tov", "do usuário");
  escreve_arquivo(exemplos + "/Redondos.tov", "versão antiga");
  grava_exemplos_programa(exemplos);
  EXPECT_FALSE(fs::exists(exemplos + "/Laminador de 50 passes.tov"));
  EXPECT_FALSE(fs::exists(exemplos + "/Chatos e quadrados.tov"));
  EXPECT_EQ(conteudo_arquivo(exemplos + "/Meu projeto.tov"), "do usuário");
  EXPECT_NE(conteudo_arquivo(exemplos + "/Redondos.tov"), "versão antiga");
  std::vector<std::string> nomes;
  for (const auto& a : fs::directory_iterator(exemplos)) nomes.push_back(a.path().filename().string());
  std::sort(nomes.begin(), nomes.end());
  EXPECT_EQ(nomes, (std::vector<std::string>{"Chatos.tov", "Laminador contínuo de 49 passes.tov",
                                             "Laminador de barras.tov", "Meu projeto.tov", "Redondos.tov",
                                             "Vergalhão com corte.tov"}));
}

TEST(ExemplosPrograma, CopiaSoOsProjetosQueFaltamSemSubstituirOsDoUsuario) {
  PastaTemporaria pasta;
  const std::string origem = pasta.arquivo("origem");
  const std::string destino = pasta.arquivo("programa") + "/exemplos";
  fs::create_directories(origem);
  escreve_arquivo(origem + "/Redondos.tov", "novo redondos");
  escreve_arquivo(origem + "/Chatos.TOV", "novo chatos");
  escreve_arquivo(origem + "/Vergalhão com corte.tov", "novo vergalhão");
  escreve_arquivo(origem + "/leia.txt", "texto");
  escreve_arquivo(origem + "/.Redondos.tov.novo", "meio arquivo");
  fs::create_directories(origem + "/sub.tov");
  fs::create_directories(destino);
  escreve_arquivo(destino + "/Redondos.tov", "do usuário");

  EXPECT_EQ(copia_exemplos(origem, destino), (std::vector<std::string>{"Chatos.TOV", "Vergalhão com corte.tov"}));
  EXPECT_EQ(conteudo_arquivo(destino + "/Redondos.tov"), "do usuário");
  EXPECT_EQ(conteudo_arquivo(destino + "/Chatos.TOV"), "novo chatos");
  EXPECT_EQ(conteudo_arquivo(destino + "/Vergalhão com corte.tov"), "novo vergalhão");
  std::vector<std::string> nomes;
  for (const auto& a : fs::directory_iterator(destino)) nomes.push_back(a.path().filename().string());
  std::sort(nomes.begin(), nomes.end());
  EXPECT_EQ(nomes, (std::vector<std::string>{"Chatos.TOV", "Redondos.tov", "Vergalhão com corte.tov"}));

  // A user's change survives the next start; a deleted example comes back.
  escreve_arquivo(destino + "/Chatos.TOV", "alterado");
  fs::remove(destino + "/Vergalhão com corte.tov");
  EXPECT_EQ(copia_exemplos(origem, destino), std::vector<std::string>{"Vergalhão com corte.tov"});
  EXPECT_EQ(conteudo_arquivo(destino + "/Chatos.TOV"), "alterado");

  // No folder of examples beside the program: nothing copied, no folder made.
  const std::string outro = pasta.arquivo("outro");
  EXPECT_TRUE(copia_exemplos(pasta.arquivo("nenhuma"), outro).empty());
  EXPECT_FALSE(fs::exists(outro));
  // A file where the folder should be: nothing copied, the file left alone.
  escreve_arquivo(outro, "um arquivo");
  EXPECT_TRUE(copia_exemplos(origem, outro).empty());
  EXPECT_EQ(conteudo_arquivo(outro), "um arquivo");
}

// A new user's first Open starts in the program folder, where the examples are; a default folder
// set in the preferences takes its place.
TEST(ExemplosPrograma, AbrirComecaNaPastaDoProgramaSemPastaPadrao) {
  PastaPrograma programa;
  PastaTemporaria pasta;
  grava_exemplos_programa(pasta.arquivo("exemplos"));
  copia_exemplos(pasta.arquivo("exemplos"), arquivo_da_pasta_programa("exemplos"));
  EXPECT_TRUE(fs::is_regular_file(programa.arquivo("exemplos") + "/Redondos.tov"));

  auto usuario = std::make_shared<InteracaoTeste>();
  auto janela = std::make_unique<novo_calibra>(usuario);
  janela->cria_modos();
  janela->mnu_abrir_Click();
  ASSERT_EQ(usuario->pastas_arquivo.size(), 1u);
  EXPECT_EQ(usuario->pastas_arquivo[0], QString::fromStdString(programa.caminho() + "/"));

  escreve_arquivo(programa.ini(), "[Preferencias]\npastapadrao=" + pasta.caminho() + "\n");
  janela->mnu_abrir_Click();
  ASSERT_EQ(usuario->pastas_arquivo.size(), 2u);
  EXPECT_EQ(usuario->pastas_arquivo[1], QString::fromStdString(pasta.caminho() + "/"));
  janela->hide();
}

// Pictures of every example for a designer to look at, written into the folder TOV_PNG_DIR names:
// the main window in the technical mode and the drawing window at every pass, the all-passes view
// of every train. Run on demand (--gtest_also_run_disabled_tests).
TEST(ExemplosPrograma, DISABLED_FotografaCadaPasseECadaTrem) {
  const char* destino = std::getenv("TOV_PNG_DIR");
  ASSERT_NE(destino, nullptr);
  QDir().mkpath(destino);
  PastaTemporaria pasta;
  grava_exemplos_programa(pasta.arquivo("exemplos"));
  for (const ExemploPrograma& e : exemplos_programa()) {
    SCOPED_TRACE(e.arquivo);
    QString nome = QString::fromStdString(fs::path(e.arquivo).stem().string());
    nome.replace(QLatin1Char(' '), QLatin1Char('_'));
    PastaPrograma programa;
    auto usuario = std::make_shared<InteracaoTeste>();
    auto janela = std::make_unique<novo_calibra>(usuario);
    janela->cria_modos();
    janela->resize(1400, 900);
    janela->show();
    usuario->arquivos.push_back(QString::fromStdString(pasta.arquivo("exemplos") + "/" + e.arquivo));
    janela->mnu_abrir_Click();
    ASSERT_EQ(janela->estado().projeto_aberto, 1);
    const int ultimo = janela->projeto().total_passes;
    for (int p = 2; p <= ultimo; ++p) {
      QApplication::processEvents();
      const QString n = QStringLiteral("%1_%2").arg(nome).arg(p - 1, 2, 10, QLatin1Char('0'));
      janela->grab().save(QDir(destino).filePath(n + QStringLiteral("_tecnico.png")));
      usuario->ao_executar = [&](QDialog& d) {
        auto* w = dynamic_cast<DesenhoDoCanalJanela*>(&d);
        if (!w) return int(QDialog::Rejected);
        w->show();
        QApplication::processEvents();
        w->grab().save(QDir(destino).filePath(n + QStringLiteral("_desenho.png")));
        w->hide();
        return int(QDialog::Rejected);
      };
      filho<QAction>(*janela, "mnu_desenho")->trigger();
      usuario->ao_executar = nullptr;
      filho<QAction>(*janela, "mnu_proximo_passe")->trigger();
    }
    for (int t = 1; t <= janela->projeto().total_trens; ++t) {
      filho<QTabBar>(*janela, "abas_trens")->setCurrentIndex(t - 1);
      filho<QAction>(*janela, "mnu_todospasses")->trigger();
      QApplication::processEvents();
      janela->grab().save(QDir(destino).filePath(QStringLiteral("%1_trem%2_todos.png").arg(nome).arg(t)));
      filho<QAction>(*janela, "mnu_modo_tecnico")->trigger();
    }
    janela->hide();
    usuario->respostas.assign(5, true);
    janela.reset();
  }
}
