// The printed chart page as the user gets it from the print preview: the PDF rendered to pixels.
#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "calc/calculo.h"
#include "model/constantes.h"
#include "model/projeto.h"
#include "platform/chart.h"
#include "platform/qt/chart_view.h"
#include "platform/qt/relatorio.h"
#include "reports/relatorio_teste.h"
#include "support/exemplos_programa.h"
#include "views/janela_teste.h"
#include "tools/frm_graficos.h"

namespace {

// A word of the PDF's text layer with its box (points, from the top left of the page).
struct PalavraPdf {
  QString texto;
  QRectF caixa;
};
std::vector<PalavraPdf> palavras_pdf(const QString& pdf) {
  const QString xml = saida_do_programa(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
  std::vector<PalavraPdf> r;
  static const QRegularExpression palavra(QStringLiteral(
      "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
  for (auto it = palavra.globalMatch(xml); it.hasNext();) {
    const auto m = it.next();
    r.push_back({m.captured(5), QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                       QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()))});
  }
  return r;
}

// "Vergalhão com corte", radius ratio chart, printed: the value of the bar cut at the top of the
// 0 to 5 range is written on the page at the size of the axis labels, and whole: on the rendered
// page its dark pixels reach from one end of its box to the other (a text drawn at the printer's
// resolution in a box sized for the screen shows as a few fragments).
TEST(FrmGraficos, ValorDaBarraCortadaLegivelNaPagina) {
  auto prj = std::make_unique<Projeto>();
  exemplos_programa()[1].monta(*prj);
  inicializa_tabelas_constantes(prj->constantes);
  calcula_laminador(*prj);
  std::vector<RegistroReducaoMedia> reducoes(1);
  frm_graficos w(*prj, reducoes, false);
  w.show();
  clica_no_meio(w.opt_parametros);
  ASSERT_EQ(w.nome_grafico(), "Raio barra / Raio fundo canal");
  const std::vector<platform::CutBar> cortadas = platform::cut_bars(w.graf1->shown());
  ASSERT_FALSE(cortadas.empty());
  const QString valor = QString::fromStdString(platform::cut_bar_text(cortadas.front().value));
  QTemporaryDir pasta;
  const QString pdf = pasta.filePath(QStringLiteral("pagina.pdf"));
  ASSERT_TRUE(platform::write_report_pdf(*w.relatorio_grafico(), pdf.toStdString()));
  const std::vector<PalavraPdf> palavras = palavras_pdf(pdf);
  std::optional<QRectF> caixa;
  std::vector<double> alturas_eixo;  // the value axis labels: 0,5 to 5,0
  for (const PalavraPdf& p : palavras) {
    if (p.texto == valor) caixa = p.caixa;
    else if (QRegularExpression(QStringLiteral("^\\d,\\d+$")).match(p.texto).hasMatch()) alturas_eixo.push_back(p.caixa.height());
  }
  ASSERT_TRUE(caixa) << valor.toStdString();
  ASSERT_GE(alturas_eixo.size(), 5u);
  std::sort(alturas_eixo.begin(), alturas_eixo.end());
  const double altura_eixo = alturas_eixo[alturas_eixo.size() / 2];
  EXPECT_LT(caixa->height(), 1.3 * altura_eixo) << caixa->height() << " pt against " << altura_eixo;
  EXPECT_GT(caixa->height(), 0.7 * altura_eixo) << caixa->height() << " pt against " << altura_eixo;
  EXPECT_LT(caixa->width(), 6 * altura_eixo);

  // The rendered page at 300 dpi: dark pixels in the first and in the last fifth of the box.
  const int dpi = 300;
  saida_do_programa(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dpi),
                                       QStringLiteral("-singlefile"), pdf, pasta.filePath(QStringLiteral("pagina"))});
  const QImage pagina(pasta.filePath(QStringLiteral("pagina.png")));
  ASSERT_FALSE(pagina.isNull());
  const double k = dpi / 72.0;
  const QRect r(QPoint(static_cast<int>(caixa->left() * k), static_cast<int>(caixa->top() * k)),
                QPoint(static_cast<int>(caixa->right() * k), static_cast<int>(caixa->bottom() * k)));
  auto escuros = [&](int x0, int x1) {
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = x0; x <= x1; ++x) n += qGray(pagina.pixel(x, y)) < 110;
    return n;
  };
  const int quinto = std::max(1, r.width() / 5);
  EXPECT_GT(escuros(r.left(), r.left() + quinto), 5);
  EXPECT_GT(escuros(r.right() - quinto, r.right()), 5);
  if (const char* dir = std::getenv("TOV_PNG_DIR")) pagina.save(QString::fromUtf8(dir) + "/barra_cortada_pagina.png");
}

}  // namespace
