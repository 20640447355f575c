#include "platform/qt/relatorio.h"

#include <gtest/gtest.h>

#include <QScreen>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QProcess>
#include <QAction>
#include <QScrollBar>
#include <QTemporaryDir>

#include "platform/qt/relatorio_impressora.h"
#include "platform/qt/relatorio_visualizacao.h"

using namespace platform;

namespace {

// A small report: a header with a title and the page label, a detail band with two bound boxes, a
// footer with a label; `linhas` rows of data.
std::shared_ptr<ReportDesign> relatorio_teste(int linhas) {
  auto d = std::make_shared<ReportDesign>();
  d->caption = "Teste";
  d->page.orientation = PageOrientation::Landscape;
  d->page.margin_top = d->page.margin_bottom = 567;
  d->page.margin_left = 567;
  d->page_header.height = 600;
  d->page_header.add(ReportControlKind::Label, "Titulo", 0, 0, 4000, 300).caption = "Relatório de teste";
  d->page_header.add(ReportControlKind::Label, "Label104", 8000, 0, 2000, 240).caption = "Página %p de %P";
  d->detail.height = 400;
  d->detail.add(ReportControlKind::TextBox, "Text1", 0, 0, 1500, 240).data_field = "Nome_Gaiola";
  auto& t2 = d->detail.add(ReportControlKind::TextBox, "Text2", 2000, 0, 1500, 240);
  t2.data_field = "VALOR";
  t2.alignment = kAlignRight;
  d->page_footer.height = 500;
  d->page_footer.add(ReportControlKind::Label, "lbl_revisao", 0, 100, 3000, 240).caption = "Revisão 2";
  auto dados = std::make_shared<ReportData>();
  dados->add_field("nome_gaiola");
  dados->add_field("valor");
  for (int i = 1; i <= linhas; ++i) {
    dados->add_row();
    dados->set("nome_gaiola", "G" + std::to_string(i));
    dados->set("valor", std::to_string(i * 10) + ",0");
  }
  d->data = dados;
  return d;
}

std::vector<const PlacedItem*> itens(const ReportPage& p, const std::string& controle) {
  std::vector<const PlacedItem*> r;
  for (const auto& it : p.items)
    if (it.control == controle) r.push_back(&it);
  return r;
}

QString pdftotext(const QString& pdf) {
  QProcess p;
  p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
  p.waitForFinished(20000);
  return QString::fromUtf8(p.readAllStandardOutput());
}

}  // namespace

TEST(RelatorioRuntime, BoundFieldsByNameInAnyCaseOneBandPerRowInOrder) {
  auto d = relatorio_teste(3);
  const auto paginas = lay_out(*d);
  ASSERT_EQ(paginas.size(), 1u);
  const auto nomes = itens(paginas[0], "Text1");
  ASSERT_EQ(nomes.size(), 3u);
  EXPECT_EQ(nomes[0]->text, "G1");
  EXPECT_EQ(nomes[2]->text, "G3");
  // Bands follow each other at the band height, below the header band.
  EXPECT_DOUBLE_EQ(nomes[0]->rect.top(), 567 + 600);
  EXPECT_DOUBLE_EQ(nomes[1]->rect.top() - nomes[0]->rect.top(), 400);
  EXPECT_EQ(itens(paginas[0], "Text2")[1]->text, "20,0");
  EXPECT_EQ(itens(paginas[0], "Text2")[1]->alignment, kAlignRight);
  // Left edges are the control's left plus the page margin.
  EXPECT_DOUBLE_EQ(itens(paginas[0], "Text2")[0]->rect.left(), 567 + 2000);
}

TEST(RelatorioRuntime, PageNumbersOverSeveralPagesAndFooterAtTheBottom) {
  auto d = relatorio_teste(60);
  const auto paginas = lay_out(*d);
  // Landscape A4: 11906 twips high; 11906 - 2 * 567 - 600 - 500 = 9672 twips for bands of 400.
  ASSERT_EQ(paginas.size(), 3u);  // 24 rows a page
  EXPECT_EQ(itens(paginas[0], "Text1").size(), 24u);
  EXPECT_EQ(itens(paginas[2], "Text1").size(), 12u);
  EXPECT_EQ(itens(paginas[1], "Text1")[0]->text, "G25");
  for (std::size_t p = 0; p < paginas.size(); ++p) {
    EXPECT_EQ(itens(paginas[p], "Label104")[0]->text, "Página " + std::to_string(p + 1) + " de 3");
    const auto rev = itens(paginas[p], "lbl_revisao");
    ASSERT_EQ(rev.size(), 1u);
    EXPECT_DOUBLE_EQ(rev[0]->rect.top(), 11906.0 * 0 + d->page.page_height() - 567 - 500 + 100);
  }
}

TEST(RelatorioRuntime, BandsGrowToHoldWhatIsPlacedBelowThem) {
  auto d = relatorio_teste(2);
  // A rule placed far below the header's design height, as the report headers place theirs.
  d->page_header.add(ReportControlKind::Line, "line1", 0, 2000, 5000, 0);
  // A text box that grows with its text.
  auto& nota = d->detail.add(ReportControlKind::TextBox, "texto", 4000, 0, 1000, 240);
  nota.data_field = "valor";
  nota.can_grow = true;
  d->detail.add(ReportControlKind::Line, "regra", 0, 300, 5000, 0);  // below the box: moves with it
  auto dados = std::make_shared<ReportData>(*d->data);
  dados->add_row();
  dados->set("valor", std::string(30, 'x') + " " + std::string(30, 'y') + " " + std::string(30, 'z'));
  d->data = dados;
  EXPECT_DOUBLE_EQ(band_height(*d, d->page_header, std::nullopt), 2000);
  EXPECT_DOUBLE_EQ(band_height(*d, d->detail, 0), 400);
  const double alta = band_height(*d, d->detail, 2);
  EXPECT_GT(alta, 3 * text_height_twips(d->font) - 1);  // three lines at least
  const auto p = lay_out(*d);
  const auto nomes = itens(p[0], "Text1");
  EXPECT_DOUBLE_EQ(nomes[0]->rect.top(), 567 + 2000);
  EXPECT_DOUBLE_EQ(nomes[2]->rect.top(), 567 + 2000 + 800);
  EXPECT_TRUE(itens(p[0], "texto")[2]->wrap);
  const double cresce = itens(p[0], "texto")[2]->rect.height() - 240;
  EXPECT_DOUBLE_EQ(alta, 400 + cresce);
  EXPECT_DOUBLE_EQ(itens(p[0], "regra")[2]->rect.top() - nomes[2]->rect.top(), 300 + cresce);
  EXPECT_DOUBLE_EQ(itens(p[0], "regra")[1]->rect.top() - nomes[1]->rect.top(), 300);
}

TEST(RelatorioRuntime, HiddenControlsAndUnboundReports) {
  auto d = relatorio_teste(4);
  d->control("CABECALHO", "titulo").visible = false;
  d->page_header.add(ReportControlKind::Line, "baixa", 0, 5000, 100, 0).visible = false;
  auto p = lay_out(*d);
  EXPECT_TRUE(itens(p[0], "Titulo").empty());
  EXPECT_TRUE(itens(p[0], "baixa").empty());
  EXPECT_DOUBLE_EQ(band_height(*d, d->page_header, std::nullopt), 600);  // a hidden control does not grow its band
  d->data.reset();
  p = lay_out(*d);
  ASSERT_EQ(p.size(), 1u);
  EXPECT_TRUE(itens(p[0], "Text1").empty());
  EXPECT_EQ(itens(p[0], "Label104")[0]->text, "Página 1 de 1");
  EXPECT_EQ(itens(p[0], "lbl_revisao").size(), 1u);
  EXPECT_THROW(d->section("grupo"), ReportError);
  EXPECT_THROW(d->control("dados", "text99"), ReportError);
}

TEST(RelatorioRuntime, TextMeasuresInTwips) {
  ReportFont arial8{"Arial", 8, false, false};
  const double w = text_width_twips("Passes", arial8);
  // Liberation Sans has Arial's advances: "Passes" is 6716/2048 em, 9.254 mm in 8 pt.
  EXPECT_NEAR(twips_to_mm(w), 6716.0 / 2048 * 8 * 25.4 / 72, 0.02);
  EXPECT_NEAR(text_width_twips("PassesPasses", arial8), 2 * w, 1);
  ReportFont negrito{"MS Sans Serif", 8.25, true, false};
  EXPECT_GT(text_width_twips("Passes", negrito), w);
  EXPECT_NEAR(text_height_twips(arial8), 8 * 20 * 1.15, 8 * 20 * 0.1);
  EXPECT_NEAR(mm_to_twips(15), 850.3937, 1e-3);
}

TEST(RelatorioRuntime, PdfReadsBackWithItsPagesAndLandscape) {
  QTemporaryDir dir;
  const QString pdf = dir.filePath(QStringLiteral("teste.pdf"));
  auto d = relatorio_teste(60);
  ASSERT_TRUE(write_report_pdf(*d, pdf.toStdString()));
  const QString texto = pdftotext(pdf);
  EXPECT_TRUE(texto.contains(QStringLiteral("Relatório de teste")));
  EXPECT_TRUE(texto.contains(QStringLiteral("Página 1 de 3")));
  EXPECT_TRUE(texto.contains(QStringLiteral("Página 3 de 3")));
  EXPECT_TRUE(texto.contains(QStringLiteral("G60")));
  EXPECT_EQ(texto.count(QStringLiteral("Revisão 2")), 3);
  QProcess info;
  info.start(QStringLiteral("pdfinfo"), {pdf});
  info.waitForFinished(20000);
  const QString saida = QString::fromUtf8(info.readAllStandardOutput());
  EXPECT_TRUE(saida.contains(QStringLiteral("Pages:           3"))) << saida.toStdString();
  EXPECT_TRUE(saida.contains(QStringLiteral("842 x 595 pts (A4)"))) << saida.toStdString();  // A4 landscape
  EXPECT_FALSE(write_report_pdf(*d, dir.filePath(QStringLiteral("nao/existe/x.pdf")).toStdString()));
}

TEST(RelatorioRuntime, ProgramPrinterSettingsOnlyForLaterJobs) {
  ASSERT_TRUE(altera_config_impressora(1, 2));
  ASSERT_TRUE(altera_config_impressora(2, 1));
  PageSetup pagina;
  apply_printer_defaults(pagina);
  EXPECT_EQ(pagina.orientation, PageOrientation::Landscape);
  EXPECT_EQ(pagina.paper, PaperSize::Letter);
  // A preview losing focus sets portrait for later jobs; the page already fixed stays landscape.
  auto d = relatorio_teste(1);
  d->page = pagina;
  ReportPreview janela(d);
  janela.ao_desativar = [] { altera_config_impressora(1, 1); };
  janela.show();
  janela.close();
  EXPECT_EQ(printer_defaults().orientation, PageOrientation::Portrait);
  EXPECT_EQ(janela.design().page.orientation, PageOrientation::Landscape);
  EXPECT_EQ(janela.windowTitle(), QStringLiteral("Teste"));
  for (auto [campo, valor] : {std::pair<long, long>{1, 3}, {2, 5}, {4, 100}, {512, 1}}) EXPECT_FALSE(altera_config_impressora(campo, valor));
  EXPECT_TRUE(altera_config_impressora(2, 9));
  EXPECT_EQ(printer_defaults().paper, PaperSize::A4);
}

TEST(RelatorioRuntime, PicturesStretchedOrAtTheirOwnSize) {
  auto d = relatorio_teste(0);
  QImage img(14, 15, QImage::Format_RGB32);
  img.fill(Qt::blue);
  for (bool esticada : {true, false}) {
    auto& c = d->page_header.add(ReportControlKind::Image, esticada ? "esticada" : "propria", 100, 100, 2000, 1000);
    c.picture = img;
    c.stretch_picture = esticada;
  }
  d->page_header.add(ReportControlKind::Image, "vazia", 0, 0, 500, 500);  // no picture: nothing printed
  const auto p = lay_out(*d);
  EXPECT_EQ(itens(p[0], "esticada")[0]->rect.size(), QSizeF(2000, 1000));
  EXPECT_EQ(itens(p[0], "propria")[0]->rect.size(), QSizeF(14 * 15, 15 * 15));  // 96 pixels per inch
  EXPECT_TRUE(itens(p[0], "vazia").empty());
}

// A preview opened over a window near the screen's edge lies inside the available screen: moved
// back, and shrunk where the screen is smaller than the window.
TEST(RelatorioRuntime, PreviewOpensInsideTheScreen) {
  const QRect tela(0, 0, 1400, 950);
  struct Caso {
    QRect janela, esperado;
  };
  const Caso casos[] = {
      {{100, 100, 1000, 700}, {100, 100, 1000, 700}},   // already inside
      {{800, 400, 1000, 700}, {400, 250, 1000, 700}},   // off to the right and below
      {{-50, -20, 1000, 700}, {0, 0, 1000, 700}},       // off to the left and above
      {{300, 300, 1600, 1000}, {0, 0, 1400, 950}},      // larger than the screen
  };
  for (const Caso& c : casos) EXPECT_EQ(inside_screen(c.janela, tela), c.esperado) << c.janela.x();

  ReportPreview janela(relatorio_teste(1));
  const QRect disponivel = janela.screen()->availableGeometry();
  janela.move(disponivel.right() - 100, disponivel.bottom() - 100);
  janela.show();
  EXPECT_TRUE(disponivel.contains(janela.frameGeometry())) << janela.frameGeometry().x() << "," << janela.frameGeometry().y();
  janela.close();
}

// The preview shows at once with the pages in view only: a page out of view is painted when it is
// scrolled into view, not before.
TEST(RelatorioRuntime, PreviewPaintsThePagesInViewOnly) {
  auto d = relatorio_teste(200);
  int pintadas = 0;
  d->page_header.add(ReportControlKind::Image, "marca", 6000, 0, 500, 300).drawing = [&pintadas](QPainter&, const QRectF&) {
    ++pintadas;
  };
  ReportPreview janela(d);
  janela.resize(1000, 700);
  janela.show();
  QImage imagem = janela.grab().toImage();
  ASSERT_GE(janela.page_count(), 8);
  EXPECT_GE(pintadas, 1);
  EXPECT_LE(pintadas, 2);
  // The first page's texts are on the screen.
  int escuros = 0;
  for (int y = 0; y < imagem.height(); ++y)
    for (int x = 0; x < imagem.width(); ++x)
      if (qGray(imagem.pixel(x, y)) < 80) ++escuros;
  EXPECT_GT(escuros, 100);

  QScrollBar* vertical = nullptr;
  for (QScrollBar* b : janela.findChildren<QScrollBar*>())
    if (b->orientation() == Qt::Vertical && b->maximum() > 0) vertical = b;
  ASSERT_NE(vertical, nullptr);
  const int antes = pintadas;
  vertical->setValue(vertical->maximum());
  imagem = janela.grab().toImage();
  EXPECT_GT(pintadas, antes);
  EXPECT_LE(pintadas, antes + 2);
  janela.close();
}

// The toolbar's zoom: "+" and "-" make the pages larger and smaller, "Página inteira" brings the
// whole page in view again.
TEST(RelatorioRuntime, PreviewZoomsAndFitsAWholePage) {
  ReportPreview janela(relatorio_teste(60));
  janela.resize(1000, 700);
  janela.show();
  ReportPages& paginas = janela.pages_view();
  auto acao = [&](const QString& texto) {
    for (QAction* a : janela.findChildren<QAction*>())
      if (a->text() == texto) return a;
    return static_cast<QAction*>(nullptr);
  };
  ASSERT_TRUE(acao(QStringLiteral("+")) && acao(QStringLiteral("-")) && acao(QStringLiteral("Página inteira")));
  (void)janela.grab();
  const QRect inteira = paginas.page_rect(0);
  EXPECT_TRUE(paginas.viewport()->rect().contains(inteira));
  acao(QStringLiteral("+"))->trigger();
  acao(QStringLiteral("+"))->trigger();
  EXPECT_GT(paginas.page_rect(0).width(), inteira.width());
  acao(QStringLiteral("-"))->trigger();
  acao(QStringLiteral("-"))->trigger();
  acao(QStringLiteral("-"))->trigger();
  EXPECT_LT(paginas.page_rect(0).width(), inteira.width());
  acao(QStringLiteral("Página inteira"))->trigger();
  EXPECT_EQ(paginas.page_rect(0).size(), inteira.size());
  if (const char* pasta = std::getenv("TOV_PNG_DIR")) janela.grab().save(QString::fromUtf8(pasta) + QStringLiteral("/visualizacao_paginas.png"));
  janela.close();
}
