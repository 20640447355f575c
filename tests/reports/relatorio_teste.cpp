/*
 * Turns a report design into something a test can compare: text and page count read back from a
 * PDF by the pdftotext and pdfinfo programs, or items and overflows taken straight from the
 * layout. The PDF route needs those programs on the path; the layout route does not.
 */
#include "reports/relatorio_teste.h"

#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>

#include <cmath>
#include <cstdlib>

// The result of the wait is not examined: a program that cannot start yields an empty string, and
// one still running after the time limit is killed when p is destroyed.
QString saida_do_programa(const QString& programa, const QStringList& args) {
  QProcess p;
  p.start(programa, args);
  p.waitForFinished(30000);
  return QString::fromUtf8(p.readAllStandardOutput());
}

PdfLido grava_e_le_pdf(const platform::ReportDesign& r, const std::string& caminho) {
  PdfLido l;
  // A failed write returns the empty result with 0 pages, so a check on the page count fails.
  if (!platform::write_report_pdf(r, caminho)) return l;
  const QString pdf = QString::fromStdString(caminho);
  l.texto = saida_do_programa(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
  l.info = saida_do_programa(QStringLiteral("pdfinfo"), {pdf});
  const auto m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(l.info);
  // "Pages:   3" gives 3; without a match the count stays 0.
  if (m.hasMatch()) l.paginas = m.captured(1).toInt();
  if (const char* pasta = std::getenv("TOV_PNG_DIR"))
    saida_do_programa(QStringLiteral("pdftoppm"),
            {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"), QStringLiteral("-f"), QStringLiteral("1"),
             QStringLiteral("-l"), QStringLiteral("2"), pdf,
             QString::fromUtf8(pasta) + QStringLiteral("/") + QFileInfo(pdf).baseName()});
  return l;
}

std::vector<platform::PlacedItem> itens_de(const std::vector<platform::ReportPage>& paginas, const std::string& controle) {
  std::vector<platform::PlacedItem> r;
  for (const auto& p : paginas)
    for (const auto& it : p.items)
      if (platform::fold_name(it.control) == platform::fold_name(controle)) r.push_back(it);
  return r;
}

// There are 1440 twips to 25.4 mm, so 850 twips are 14.993 mm and come back as 14.99.
double em_mm(double twips) { return std::round(platform::twips_to_mm(twips) * 100) / 100; }

std::vector<std::string> fora_da_pagina(const platform::ReportDesign& r) {
  std::vector<std::string> fora;
  const double w = r.page.page_width(), h = r.page.page_height();
  for (const auto& p : platform::lay_out(r))
    for (const auto& it : p.items) {
      double direita = it.rect.left() + std::max(0.0, it.rect.width());
      // Only unwrapped text can print wider than its box, so wrapped items are judged by the box
      // alone.
      if (!it.wrap && (it.kind == platform::ReportControlKind::Label || it.kind == platform::ReportControlKind::TextBox)) {
        // The printed text, which may be wider than its box.
        const double texto = platform::text_width_twips(it.text, it.font);
        // Start of the printed text. Centred in a box from 100 to 200, a text 140 wide starts at
        // 150 - 70 = 80 and ends at 220.
        const double x = it.alignment == platform::kAlignLeft    ? it.rect.left()
                         : it.alignment == platform::kAlignRight ? it.rect.right() - texto
                                                                  : it.rect.center().x() - texto / 2;
        if (!it.text.empty()) direita = std::max(direita, x + texto);
        // An item that overflows on both sides is listed twice, once here and once below.
        if (!it.text.empty() && x < 0) fora.push_back(it.control);
      }
      if (it.rect.left() < 0 || it.rect.top() < 0 || direita > w || it.rect.top() + it.rect.height() > h)
        fora.push_back(it.control);
    }
  return fora;
}
