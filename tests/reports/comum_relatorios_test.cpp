#include "reports/comum_relatorios.h"

#include <gtest/gtest.h>

#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>

#include "platform/qt/relatorio_impressora.h"
#include "platform/qt/relatorio_visualizacao.h"
#include "reports/relatorio_teste.h"

using platform::arial8;
using platform::text_height_twips;
using platform::text_width_twips;
using platform::twips_to_mm;

// The placement methods measure in Arial 8: centring, right-setting 2 mm before the end, a fixed
// offset above the end, the bottom 1,6 mm above it.
TEST(PlacementMethods, OffsetsFromTheCellBounds) {
  for (const char* t : {"Passes", "Pagina X de X", "Dimensoes da barra - mm", ""}) {
    const float w = static_cast<float>(twips_to_mm(text_width_twips(t, arial8())));
    const float h = static_cast<float>(twips_to_mm(text_height_twips(arial8())));
    EXPECT_FLOAT_EQ(relatorio::XCentro(10, 40, t), (30 - w) / 2) << t;
    EXPECT_NEAR(10 + relatorio::XDireita(10, 40, t) + w, 38, 1e-4) << t;
    EXPECT_FLOAT_EQ(relatorio::XDireitaF(10, 40, t), relatorio::XDireitaF(-500, 40, t)) << t;
    EXPECT_NEAR(relatorio::XDireitaF(0, 40, t) + w, 38, 1e-4) << t;
    EXPECT_FLOAT_EQ(relatorio::YAbaixo(10, 20, t), 6.5f);
    EXPECT_FLOAT_EQ(relatorio::YCentro(15, 25, t), (10 - h) / 2);
    EXPECT_NEAR(10 + relatorio::YAcima(10, 20, t) + h, 18.4, 1e-4);
  }
  // A text wider than its cell gives a negative offset.
  EXPECT_LT(relatorio::XCentro(10, 12, "Dimensoes da barra - mm"), 0);
  struct {
    const char* caminho;
    const char* nome;
  } nomes[] = {{"D:\\projetos\\laminador.tov", "laminador.tov"}, {"laminador.tov", "laminador.tov"},
               {"D:\\projetos\\", ""}, {"", ""}, {"/home/u/projetos/lam.tov", "lam.tov"}};
  for (const auto& n : nomes) EXPECT_EQ(relatorio::pega_nome_arquivo(n.caminho), n.nome) << n.caminho;
}

// The print command of a preview prints on the printer it is given (here a PDF printer), with the
// report's own page; Exit sets the program's orientation back to portrait.
TEST(PreviewPrint, PrintsOnAQtPrinterWithTheReportsPage) {
  QTemporaryDir dir;
  auto r = std::make_shared<platform::ReportDesign>();
  r->page.orientation = platform::PageOrientation::Landscape;
  r->page.paper = platform::PaperSize::Letter;
  r->page_header.height = 500;
  rotulo(r->page_header, "titulo").caption = "Impresso";
  platform::ReportPreview v(r);
  QPrinter impressora(QPrinter::HighResolution);
  impressora.setOutputFormat(QPrinter::PdfFormat);
  const QString arquivo = dir.filePath(QStringLiteral("impresso.pdf"));
  impressora.setOutputFileName(arquivo);
  ASSERT_TRUE(v.print_on(impressora));
  QProcess info;
  info.start(QStringLiteral("pdfinfo"), {arquivo});
  info.waitForFinished(20000);
  const QString saida = QString::fromUtf8(info.readAllStandardOutput());
  EXPECT_TRUE(saida.contains(QStringLiteral("792 x 612"))) << saida.toStdString();  // Letter landscape
  QProcess texto;
  texto.start(QStringLiteral("pdftotext"), {arquivo, QStringLiteral("-")});
  texto.waitForFinished(20000);
  EXPECT_TRUE(QString::fromUtf8(texto.readAllStandardOutput()).contains(QStringLiteral("Impresso")));
  EXPECT_TRUE(v.export_pdf(dir.filePath(QStringLiteral("v.pdf"))));
}
