// The notes report is laid out on its paper: with and without notes, in portrait and landscape, on
// A4 and Letter, its rules run across the page between its margins, nothing passes the right edge,
// and its footer stands at the foot of the page. Measured on the PDF, rendered to pixels.
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <gtest/gtest.h>

#include "app/janela_principal_teste.h"
#include "model/notas.h"
#include "model/projeto.h"
#include "platform/ini.h"
#include "platform/qt/relatorio.h"
#include "platform/qt/relatorio_impressora.h"
#include "reports/relatorio_notas.h"
#include "support/arquivo_projeto.h"
#include "support/fixture_projeto.h"

namespace {

constexpr int kDpi = 100;
constexpr double kMm = 25.4 / kDpi;

QImage pagina_renderizada(const platform::ReportDesign& r, const std::string& pdf) {
  if (!platform::write_report_pdf(r, pdf)) return {};
  const QString png = QString::fromStdString(pdf + "_p");
  QProcess::execute(QStringLiteral("pdftoppm"),
                    {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(kDpi), QStringLiteral("-f"),
                     QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"), QStringLiteral("-singlefile"),
                     QString::fromStdString(pdf), png});
  QImage img = QImage(png + QStringLiteral(".png")).convertToFormat(QImage::Format_Grayscale8);
  if (const char* dir = std::getenv("TOV_PNG_DIR"))
    img.save(QString::fromUtf8(dir) + QStringLiteral("/") + QFileInfo(QString::fromStdString(pdf)).completeBaseName() +
             QStringLiteral(".png"));
  return img;
}

// What the page shows, measured from the paper's edges (mm).
struct Medidas {
  double largura = 0, altura = 0;   // the paper
  double direita = 0;               // blank paper right of everything printed
  double regua_esquerda = 0, regua_direita = 0;  // the longest rule's ends, from the left edge
  double base = 0;                  // blank paper below everything printed
  bool lida = false;
};

Medidas mede(const QImage& img) {
  Medidas m;
  if (img.isNull()) return m;
  m.largura = img.width() * kMm;
  m.altura = img.height() * kMm;
  int x1 = -1, y1 = -1, melhor = 0;
  for (int y = 0; y < img.height(); ++y) {
    const uchar* linha = img.constScanLine(y);
    int corrida = 0;
    for (int x = 0; x < img.width(); ++x) {
      const bool tinta = linha[x] < 200;
      if (tinta) {
        x1 = std::max(x1, x);
        y1 = std::max(y1, y);
      }
      corrida = tinta ? corrida + 1 : 0;
      if (corrida > melhor) {
        melhor = corrida;
        m.regua_direita = (x + 1) * kMm;
        m.regua_esquerda = (x + 1 - corrida) * kMm;
      }
    }
  }
  if (x1 < 0) return m;
  m.direita = (img.width() - 1 - x1) * kMm;
  m.base = (img.height() - 1 - y1) * kMm;
  m.lida = true;
  return m;
}

}  // namespace

TEST(NotasNaFolha, AsReguasAtravessamAFolhaEORodapeFicaNoPeEmCadaOrientacaoEPapel) {
  PastaPrograma programa;
  PastaTemporaria pasta;
  Projeto sem, com;
  grava_exemplo_em_arquivo(sem, pasta.arquivo("sem.tov"));
  sem.conexao_projeto.reset();
  grava_exemplo_em_arquivo(com, pasta.arquivo("com.tov"));
  adiciona_nota(*com.conexao_projeto, "2026-03-14", "B", "Ana", "primeira nota");
  com.conexao_projeto.reset();
  // The printer's orientation before the report: a project without notes keeps it, one with notes
  // prints landscape; the paper by the setting, with its offset of the footer.
  const struct {
    const char* folha;
    int papel;  // the printer setting's paper
    int d;
  } papeis[] = {{"0", 9, 0}, {"1", 1, 12}};
  for (const auto& pp : papeis)
    for (int orientacao : {1, 2})
      for (Projeto* p : {&sem, &com}) {
        const std::string nome = std::string(p == &sem ? "sem" : "com") + (orientacao == 1 ? "_retrato_" : "_paisagem_") +
                                 pp.folha;
        SCOPED_TRACE(nome);
        platform::ini_write("Preferencias", "folhapadrao", pp.folha, programa.ini());
        altera_config_impressora(1, orientacao);
        altera_config_impressora(2, pp.papel);
        const auto r = cria_relatorio_notas(*p, pp.d);
        const Medidas m = mede(pagina_renderizada(*r, pasta.arquivo(nome + ".pdf")));
        ASSERT_TRUE(m.lida);
        // Nothing passes the right edge: the blank margin every report keeps.
        EXPECT_GE(m.direita, 12 - kMm);
        // The rules run across the page: from the left margin to the right one, not short of it.
        EXPECT_LT(m.regua_esquerda, 30);
        EXPECT_GT(m.regua_direita, m.largura - 30);
        EXPECT_LE(m.regua_direita, m.largura - 12 + kMm);
        // The footer stands at the foot of the page.
        EXPECT_LT(m.base, 40);
        EXPECT_GE(m.base, 12 - kMm);
      }
}
