#include "reports/relatorio_teste.h"

#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>

#include <cmath>
#include <cstdlib>

namespace {

QString executa(const QString& programa, const QStringList& args) {
  QProcess p;
  p.start(programa, args);
  p.waitForFinished(30000);
  return QString::fromUtf8(p.readAllStandardOutput());
}

}  // namespace

PdfLido grava_e_le_pdf(const platform::ReportDesign& r, const std::string& caminho) {
  PdfLido l;
  if (!platform::write_report_pdf(r, caminho)) return l;
  const QString pdf = QString::fromStdString(caminho);
  l.texto = executa(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
  l.info = executa(QStringLiteral("pdfinfo"), {pdf});
  const auto m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(l.info);
  if (m.hasMatch()) l.paginas = m.captured(1).toInt();
  if (const char* pasta = std::getenv("TOV_PNG_DIR"))
    executa(QStringLiteral("pdftoppm"),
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

double em_mm(double twips) { return std::round(platform::twips_to_mm(twips) * 100) / 100; }
