#include "reports/modo_relatorios.h"

#include <algorithm>
#include <filesystem>

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include "app/janela_principal_teste.h"
#include "app/novo_calibra.h"
#include "model/notas.h"
#include "model/projeto.h"
#include "platform/qt/relatorio_impressora.h"
#include "reports/relatorio_processo.h"
#include "support/arquivo_projeto.h"
#include "tools/frm_graficos.h"

namespace {

// The main window with its modes, the example project opened by the Open command.
class JanelaRelatorios : public ::testing::Test {
 protected:
  void SetUp() override {
    janela->cria_modos();
    const std::string caminho = projetos.arquivo("exemplo.tov");
    grava_exemplo(caminho);
    usuario->arquivos.push_back(QString::fromStdString(caminho));
    janela->mnu_abrir_Click();
    modo = janela->modo<ModoRelatorios>();
    ASSERT_NE(modo, nullptr);
  }
  void TearDown() override {
    usuario->respostas.assign(5, true);
    janela->hide();
  }

  PastaPrograma programa;
  PastaTemporaria projetos;
  std::shared_ptr<InteracaoTeste> usuario = std::make_shared<InteracaoTeste>();
  std::unique_ptr<novo_calibra> janela = std::make_unique<novo_calibra>(usuario);
  ModoRelatorios* modo = nullptr;
};

}  // namespace

// The report commands of the main window build their report and show it without blocking; the
// project report's preview sets the program's orientation back to portrait when it is left, while
// the report it shows keeps its landscape page.
TEST_F(JanelaRelatorios, CommandsShowTheirPreviews) {
  ASSERT_TRUE(janela->comando_conectado(Comando::RelatorioProjeto));

  janela->findChild<QAction*>(QStringLiteral("mnu_imp_ficha_calibracao"))->trigger();
  ASSERT_NE(modo->visualizacao(), nullptr);
  EXPECT_EQ(modo->visualizacao()->windowTitle(), QStringLiteral("TOV - Relatório de Projeto"));
  EXPECT_FALSE(modo->visualizacao()->isModal());
  EXPECT_EQ(platform::printer_defaults().orientation, platform::PageOrientation::Landscape);
  EXPECT_EQ(modo->visualizacao()->design().data->row_count(), 11u);
  modo->visualizacao()->close();
  EXPECT_EQ(platform::printer_defaults().orientation, platform::PageOrientation::Portrait);
  EXPECT_EQ(modo->visualizacao()->design().page.orientation, platform::PageOrientation::Landscape);

  janela->findChild<QAction*>(QStringLiteral("mnu_notas"))->trigger();
  EXPECT_EQ(modo->visualizacao()->windowTitle(), QStringLiteral("TOV - Notas"));
  EXPECT_EQ(modo->visualizacao()->page_count(), 1);

  // Exit: the program's orientation back to portrait.
  altera_config_impressora(1, 2);
  modo->notifica(ProgramaEncerrando{});
  EXPECT_EQ(platform::printer_defaults().orientation, platform::PageOrientation::Portrait);
}

// The process report command says why a step failed ("Erro menu: " and the reason) and still shows
// its preview with what could be built.
TEST_F(JanelaRelatorios, ProcessReportSaysWhyAStepFailed) {
  const std::size_t antes = usuario->mensagens.size();

  janela->barra_ferramentas_ButtonClick(QStringLiteral("imp_processo"));
  EXPECT_EQ(usuario->mensagens.size(), antes);  // a sound report says nothing
  ASSERT_NE(modo->visualizacao(), nullptr);

  modo->desenho_processo = [] {
    auto r = desenho_relatorio_processo();
    auto& controles = r->section("cabecalho").controls;
    controles.erase(std::remove_if(controles.begin(), controles.end(),
                                   [](const platform::ReportControl& c) { return c.name == "Label5"; }),
                    controles.end());
    return r;
  };
  janela->barra_ferramentas_ButtonClick(QStringLiteral("imp_processo"));
  ASSERT_EQ(usuario->mensagens.size(), antes + 1);
  const auto& m = usuario->mensagens.back();
  EXPECT_TRUE(m.texto.startsWith(QStringLiteral("Erro menu: "))) << m.texto.toStdString();
  EXPECT_TRUE(m.texto.contains(QStringLiteral("Label5"), Qt::CaseInsensitive)) << m.texto.toStdString();
  EXPECT_TRUE(m.titulo.isEmpty());  // the program's default title
  EXPECT_EQ(m.icone, InteracaoUsuario::Icone::Critico);
  ASSERT_NE(modo->visualizacao(), nullptr);
  EXPECT_EQ(modo->visualizacao()->windowTitle(), QStringLiteral("TOV - Relatório de Processo para Cilindros"));
  ASSERT_TRUE(modo->visualizacao()->design().data);
  EXPECT_EQ(modo->visualizacao()->design().data->row_count(), 11u);
  modo->visualizacao()->close();
}

// The notes report of a project renamed while open: the notes are read from the open project, so
// the report prints them and its footer gives the revision number.
TEST_F(JanelaRelatorios, NotasDoProjetoRenomeadoAberto) {
  Projeto& prj = janela->projeto();
  adiciona_nota(*prj.conexao_projeto, "2026-03-14", "R7", "Ana", "revisão das ovais");
  const std::string caminho = prj.caminho_projeto;
  std::filesystem::rename(caminho, caminho + ".renomeado");
  const std::size_t antes = usuario->mensagens.size();
  janela->botao_toolbar(QStringLiteral("notas"))->trigger();
  EXPECT_EQ(usuario->mensagens.size(), antes);
  ASSERT_NE(modo->visualizacao(), nullptr);
  const platform::ReportDesign& r = modo->visualizacao()->design();
  ASSERT_TRUE(r.data);
  EXPECT_GE(r.data->row_count(), 1u);
  EXPECT_EQ(r.control("rodape", "lbl_numero_revisao").caption, "Revisão R7");
  modo->visualizacao()->close();
  std::filesystem::rename(caminho + ".renomeado", caminho);
}

// A report that cannot be built says so: the project file lost its notes table, which the
// project, equipment and notes reports read for the revision number. The command ends without a
// preview and its failure reaches the user, as "Erro toolbar: " from the toolbar button and
// "Erro menu: " from the menu item, with the reason. The process report says it with its own
// "Erro menu: " and still shows what it could build.
TEST_F(JanelaRelatorios, RelatorioQueFalhaDizPorQue) {
  janela->projeto().conexao_projeto->execute("drop table notas");
  struct Caso {
    const char* botao;
    const char* item;
  };
  for (const Caso& c : {Caso{"imprimir", "mnu_imp_ficha_calibracao"}, Caso{"impequip", "mnu_dados_equipamento"},
                        Caso{"notas", "mnu_notas"}}) {
    for (const bool pelo_menu : {false, true}) {
      SCOPED_TRACE(std::string(c.botao) + (pelo_menu ? " (menu)" : " (toolbar)"));
      const std::size_t antes = usuario->mensagens.size();
      QAction* a = pelo_menu ? janela->findChild<QAction*>(QString::fromLatin1(c.item))
                             : janela->botao_toolbar(QString::fromLatin1(c.botao));
      ASSERT_NE(a, nullptr);
      a->trigger();
      ASSERT_EQ(usuario->mensagens.size(), antes + 1);
      const auto& m = usuario->mensagens.back();
      EXPECT_TRUE(m.texto.startsWith(pelo_menu ? QStringLiteral("Erro menu: ") : QStringLiteral("Erro toolbar: ")))
          << m.texto.toStdString();
      EXPECT_TRUE(m.texto.contains(QStringLiteral("notas"))) << m.texto.toStdString();
      EXPECT_TRUE(m.titulo.isEmpty());  // the program's default title
      EXPECT_EQ(m.icone, InteracaoUsuario::Icone::Critico);
      EXPECT_EQ(modo->visualizacao(), nullptr);  // no report shown
    }
  }

  const std::size_t antes = usuario->mensagens.size();
  janela->botao_toolbar(QStringLiteral("imp_processo"))->trigger();
  ASSERT_GE(usuario->mensagens.size(), antes + 1);
  EXPECT_TRUE(usuario->mensagens.back().texto.startsWith(QStringLiteral("Erro menu: ")));
  ASSERT_NE(modo->visualizacao(), nullptr);
  EXPECT_EQ(modo->visualizacao()->design().data->row_count(), 11u);
  modo->visualizacao()->close();
}

// Esc closes a preview, as it closes the program's other windows: the report preview the toolbar
// opened (closed as by its close box, so the printer orientation goes back to portrait), and the
// chart window's print preview, modal over the chart window.
TEST_F(JanelaRelatorios, EscFechaAsVisualizacoes) {
  const auto esc = [](QWidget* w) {
    QKeyEvent tecla(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(w, &tecla);
    QApplication::processEvents();
  };
  janela->botao_toolbar(QStringLiteral("imprimir"))->trigger();
  ASSERT_NE(modo->visualizacao(), nullptr);
  ASSERT_TRUE(modo->visualizacao()->isVisible());
  ASSERT_EQ(platform::printer_defaults().orientation, platform::PageOrientation::Landscape);
  esc(&modo->visualizacao()->pages_view());
  EXPECT_FALSE(modo->visualizacao()->isVisible());
  EXPECT_EQ(platform::printer_defaults().orientation, platform::PageOrientation::Portrait);

  bool vista = false, fechada_pelo_esc = false;
  usuario->ao_executar = [&](QDialog& d) {
    auto* graficos = dynamic_cast<frm_graficos*>(&d);
    if (!graficos) return int(QDialog::Rejected);
    QTimer::singleShot(0, graficos, [&] {
      // Esc runs the event loop, which may delete other windows: hold each one by a guarded pointer.
      QList<QPointer<platform::ReportPreview>> vistas;
      for (QWidget* t : QApplication::topLevelWidgets())
        if (auto* v = qobject_cast<platform::ReportPreview*>(t)) vistas.append(v);
      for (QPointer<platform::ReportPreview> p : vistas) {
        if (!p || !p->isVisible()) continue;
        vista = true;
        esc(&p->pages_view());
        fechada_pelo_esc = !p || !p->isVisible();
        if (p && p->isVisible()) p->close();  // never left waiting
      }
    });
    graficos->botao_imprimir->click();
    return int(QDialog::Rejected);
  };
  janela->botao_toolbar(QStringLiteral("graficos"))->trigger();
  EXPECT_TRUE(vista);
  EXPECT_TRUE(fechada_pelo_esc);
}

// The preview window shows the report's pages (a picture of it is written when TOV_PNG_DIR is set).
TEST(ModoRelatorios, PreviewShowsThePages) {
  auto r = std::make_shared<platform::ReportDesign>();
  r->caption = "Visualização";
  r->page.orientation = platform::PageOrientation::Landscape;
  r->page_header.height = 600;
  r->page_header.add(platform::ReportControlKind::Label, "titulo", 500, 500, 6000, 400).caption = "Relatório visto";
  auto v = abre_visualizacao(r, nullptr, false);
  v->resize(900, 650);
  QApplication::processEvents();
  const QImage img = v->grab().toImage();
  EXPECT_EQ(v->windowTitle(), QStringLiteral("Visualização"));
  EXPECT_EQ(v->page_count(), 1);
  if (const char* pasta = std::getenv("TOV_PNG_DIR")) img.save(QString::fromUtf8(pasta) + QStringLiteral("/visualizacao.png"));
  // Something is painted beside the grey background: the white page.
  int brancos = 0;
  for (int y = 0; y < img.height(); y += 4)
    for (int x = 0; x < img.width(); x += 4)
      if (img.pixelColor(x, y) == QColor(Qt::white)) ++brancos;
  EXPECT_GT(brancos, 1000);
}
