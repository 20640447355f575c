// Every printed report keeps 12 mm of blank paper along each edge, on A4 and on Letter: the page is
// written to PDF, rendered, and the ink's bounding box measured from the paper's edges.
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QStringList>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "model/configuracao.h"
#include "app/janela_principal_teste.h"
#include "model/notas.h"
#include "model/projeto.h"
#include "platform/ini.h"
#include "platform/qt/relatorio.h"
#include "reports/relatorio_equipamento.h"
#include "reports/relatorio_notas.h"
#include "reports/relatorio_processo.h"
#include "reports/relatorio_projeto.h"
#include "support/arquivo_projeto.h"
#include "support/fixture_projeto.h"
#include "support/laminador_relatorios.h"

namespace {

// At 144 dpi one pixel is 25.4 / 144 = 0.176 mm, so the 12 mm margin spans about 68 pixels and a
// measured gap passes from 11.82 mm up.
constexpr double kMargemMm = 12.0;
constexpr int kDpi = 144;
constexpr double kPixelMm = 25.4 / kDpi;  // what the rendering can place an edge off by

struct Papel {
  double largura = 0, altura = 0;  // mm, as printed
};

// The blank paper left of, right of, above and below everything printed on the first page.
struct Folgas {
  double esquerda = 0, direita = 0, topo = 0, base = 0;
  Papel papel;
  bool lida = false;
};

// Writes the report to `pdf`, rasterises its first page to "<pdf>_p.png" beside it and scans the
// pixels for ink. `lida` turns true only at the very end, so a PDF that could not be written, a
// picture that could not be loaded and a page without ink all come back as false, and the caller
// must test it before using the distances.
Folgas mede_folgas(const platform::ReportDesign& r, const std::string& pdf) {
  Folgas f;
  if (!platform::write_report_pdf(r, pdf)) return f;
  const QString png = QString::fromStdString(pdf + "_p");
  // The exit code is not looked at: a missing or failing pdftoppm shows up below as a null image.
  // -singlefile keeps the page number out of the output name, which is why the picture can be
  // opened as png + ".png".
  QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(kDpi),
                                                 QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                                 QStringLiteral("1"), QStringLiteral("-singlefile"),
                                                 QString::fromStdString(pdf), png});
  // Grayscale8 stores one byte per pixel, which lets the scan index a line directly by x.
  const QImage img = QImage(png + QStringLiteral(".png")).convertToFormat(QImage::Format_Grayscale8);
  if (img.isNull()) return f;
  if (const char* dir = std::getenv("TOV_PNG_DIR"))
    img.save(QString::fromUtf8(dir) + QStringLiteral("/margens_") +
             QFileInfo(QString::fromStdString(pdf)).completeBaseName() + QStringLiteral(".png"));
  // The box starts inside out, so the first ink pixel sets all four sides, and x1 stays at -1 when
  // the page is blank.
  int x0 = img.width(), y0 = img.height(), x1 = -1, y1 = -1;
  for (int y = 0; y < img.height(); ++y) {
    const uchar* linha = img.constScanLine(y);
    // Grey levels from 200 up count as paper, so the faint fringe that antialiasing leaves around
    // text and rules does not widen the box.
    for (int x = 0; x < img.width(); ++x)
      if (linha[x] < 200) {
        x0 = std::min(x0, x);
        x1 = std::max(x1, x);
        y0 = std::min(y0, y);
        y1 = std::max(y1, y);
      }
  }
  if (x1 < 0) return f;
  const double mm = 25.4 / kDpi;
  f.papel = {img.width() * mm, img.height() * mm};
  f.esquerda = x0 * mm;
  f.topo = y0 * mm;
  // Pixel indexes end at width - 1, hence the extra 1: ink in the last column gives 0. On an A4
  // page 1684 pixels wide, ink ending at x = 1615 leaves 68 pixels, or 11.99 mm, which still
  // passes thanks to the one-pixel allowance.
  f.direita = (img.width() - 1 - x1) * mm;
  f.base = (img.height() - 1 - y1) * mm;
  f.lida = true;
  return f;
}

using Criador = std::function<std::shared_ptr<platform::ReportDesign>(int d)>;

}  // namespace

TEST(MargensRelatorios, DozeMilimetrosEmCadaBordaNoA4ENoCarta) {
  PastaPrograma programa;
  PastaTemporaria pasta;
  auto prj = laminador_com_gaiolas_paradas();
  prj->caminho_projeto = pasta.arquivo("margens.tov");
  prj->descricao_projeto = "Barras";
  prj->aco_laminado_projeto = "SAE 1045";
  Projeto com_notas;
  grava_exemplo_em_arquivo(com_notas, pasta.arquivo("notas.tov"));
  adiciona_nota(*com_notas.conexao_projeto, "2026-03-14", "0", "Ana", "primeira nota");
  // The note goes in through this connection, so the reset has to come after it; from here on the
  // notes report must manage without an open connection.
  com_notas.conexao_projeto.reset();

  const struct {
    const char* nome;
    TipoRelatorio tipo;
    Criador cria;
  } relatorios[] = {
      {"projeto", TipoRelatorio::Projeto, [&](int d) { return cria_relatorio_projeto(*prj, d, "Empresa", "Usina"); }},
      {"processo", TipoRelatorio::Processo, [&](int d) { return cria_relatorio_processo(*prj, d, "Empresa", "Usina"); }},
      {"equipamento", TipoRelatorio::Equipamento,
       [&](int d) { return cria_relatorio_equipamento(*prj, d, "Empresa", "Usina"); }},
      {"aco", TipoRelatorio::Projeto,
       [&](int d) { return cria_relatorio_aco(*prj, ParametrosRelatorioAco{}, d, "Empresa", "Usina"); }},
      {"notas", TipoRelatorio::Notas, [&](int d) { return cria_relatorio_notas(com_notas, d); }},
  };
  const struct {
    const char* folha;
    Papel papel;  // landscape
  } papeis[] = {{"0", {297, 210}}, {"1", {279.4, 215.9}}};
  for (const auto& p : papeis)
    for (const auto& rel : relatorios) {
      SCOPED_TRACE(std::string(rel.nome) + " folhapadrao " + p.folha);
      // The setting is written before the report is built because the report picks its paper from
      // it. The same code goes to correcao_papel, which gives the horizontal offset for that paper
      // and report type.
      platform::ini_write("Preferencias", "folhapadrao", p.folha, programa.ini());
      const auto r = rel.cria(correcao_papel(p.folha, rel.tipo));
      const Folgas f = mede_folgas(*r, pasta.arquivo(std::string(rel.nome) + "_" + p.folha + ".pdf"));
      // Without a reading all distances are 0 and the checks below would blame the margins; the
      // assertion ends the whole test here instead.
      ASSERT_TRUE(f.lida);
      // A page is rendered to whole pixels, so its size is slightly off; 1 mm absorbs that and
      // still tells A4 from Letter, whose heights differ by 5.9 mm.
      EXPECT_NEAR(f.papel.largura, p.papel.largura, 1);
      EXPECT_NEAR(f.papel.altura, p.papel.altura, 1);
      EXPECT_GE(f.esquerda, kMargemMm - kPixelMm);
      EXPECT_GE(f.direita, kMargemMm - kPixelMm);
      EXPECT_GE(f.topo, kMargemMm - kPixelMm);
      EXPECT_GE(f.base, kMargemMm - kPixelMm);
      if (std::string(p.folha) == "0") {
        // A4 already keeps the margin: every item prints where its band puts it.
        platform::ReportDesign sem_margem = *r;
        // The copy alone loses the minimum margin, so any rectangle that differs between the two
        // layouts was moved or resized by the margin rule.
        sem_margem.page.min_margin = 0;
        const auto a = platform::lay_out(*r), b = platform::lay_out(sem_margem);
        // Sizes are asserted first because the loops index both layouts by the counts of `a`.
        ASSERT_EQ(a.size(), b.size());
        for (std::size_t i = 0; i < a.size(); ++i) {
          ASSERT_EQ(a[i].items.size(), b[i].items.size());
          for (std::size_t k = 0; k < a[i].items.size(); ++k) EXPECT_EQ(a[i].items[k].rect, b[i].items[k].rect);
        }
      }
    }
}
