#include "platform/qt/chart_view.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QBarSet>
#include <QClipboard>
#include <QMimeData>
#include <QChart>
#include <QChartView>
#include <QDir>
#include <QFontMetricsF>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QLineSeries>
#include <QLocale>
#include <QPainter>
#include <QScatterSeries>
#include <QStackedBarSeries>
#include <QValueAxis>
#include <cmath>
#include <memory>

#include "platform/qt/textos_grafico.h"

namespace platform {
namespace {

template <class T>
std::vector<T*> series_of(QChart* c) {
  std::vector<T*> out;
  for (QAbstractSeries* s : c->series())
    if (auto* t = qobject_cast<T*>(s)) out.push_back(t);
  return out;
}

QValueAxis* eixo(QChart* c, Qt::Alignment a) {
  const auto axes = c->axes(a == Qt::AlignBottom ? Qt::Horizontal : Qt::Vertical);
  for (QAbstractAxis* ax : axes)
    if (ax->alignment() == a) return qobject_cast<QValueAxis*>(ax);
  return nullptr;
}

// A chart like the motor chart: an envelope, a line with empty cells and a point with markers.
ChartDescription grafico_xy() {
  ChartDescription d;
  d.type = ChartType::XY;
  d.title = "Motor CC\rPasse";
  d.plot_background = Rgb{240, 224, 232};
  d.x_axis.min = 0;
  d.x_axis.max = 1725;
  d.y_axis.min = 0;
  d.y_axis.max = 575;
  Series envelope;
  envelope.points = {{0.0, 0.0, {}}, {750.0, 500.0, {}}, {1500.0, 500.0, {}}, {1500.0, 0.0, {}}};
  Series limite;
  limite.color = Rgb{0, 0, 205};
  limite.points = {{1425.0, 500.0, {}}, {1425.0, 0.0, {}}, {std::nullopt, std::nullopt, {}}, {}};
  Series ponto;
  ponto.color = Rgb{0, 0, 0};
  const Marker bola{MarkerStyle::Ball, 14, Rgb{255, 0, 0}};
  ponto.points = {{1000.0, 400.0, bola}, {1000.0, 401.0, bola}, {}, {}};
  d.series = {envelope, limite, ponto};
  return d;
}

TEST(ChartView, XYSeriesDrawEveryPointWithItsMarkerAndTheManualRanges) {
  std::unique_ptr<QChart> c(build_chart(grafico_xy()));
  const auto lines = series_of<QLineSeries>(c.get());
  ASSERT_EQ(lines.size(), 3u);  // empty cells draw no point: no extra segments
  EXPECT_EQ(lines[0]->count(), 4);
  EXPECT_EQ(lines[1]->count(), 2);
  EXPECT_EQ(lines[1]->pen().color(), QColor(0, 0, 205));
  const auto marks = series_of<QScatterSeries>(c.get());
  ASSERT_EQ(marks.size(), 1u);  // both points share one marker
  EXPECT_EQ(marks[0]->count(), 2);
  EXPECT_EQ(marks[0]->markerSize(), 14);
  QValueAxis* x = eixo(c.get(), Qt::AlignBottom);
  QValueAxis* y = eixo(c.get(), Qt::AlignLeft);
  ASSERT_TRUE(x && y);
  EXPECT_DOUBLE_EQ(x->max(), 1725);
  EXPECT_DOUBLE_EQ(y->max(), 575);
  EXPECT_FALSE(c->legend()->isVisible());
  EXPECT_TRUE(c->title().contains("Motor CC<br>Passe"));
  // A run of blanks is shown as it is.
  ChartDescription d = grafico_xy();
  d.title = "Passe  245,37";
  std::unique_ptr<QChart> c2(build_chart(d));
  EXPECT_EQ(c2->title(), "Passe &nbsp;245,37");
}

TEST(ChartView, AnEmptyCellBreaksTheLineAndPointsKeepTheirOwnMarkers) {
  ChartDescription d;
  d.type = ChartType::XY;
  Series s;
  const Marker azul{MarkerStyle::Circle, 6, Rgb{0, 0, 255}};
  const Marker verm{MarkerStyle::Square, 9, Rgb{255, 0, 0}};
  s.points = {{0.0, 1.0, azul}, {1.0, 2.0, verm}, {2.0, std::nullopt, {}}, {3.0, 1.0, azul}, {4.0, 0.0, azul}};
  d.series = {s};
  std::unique_ptr<QChart> c(build_chart(d));
  const auto lines = series_of<QLineSeries>(c.get());
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]->count(), 2);
  EXPECT_EQ(lines[1]->count(), 2);
  const auto marks = series_of<QScatterSeries>(c.get());
  ASSERT_EQ(marks.size(), 2u);
  EXPECT_EQ(marks[0]->count() + marks[1]->count(), 4);
}

TEST(ChartView, StackedBarsAndASecondaryAxisGetTheirOwnScales) {
  ChartDescription d;
  d.categories = {"F1", "F2"};
  d.legend = true;
  Series a, b, linha;
  a.style = b.style = SeriesStyle::Bars;
  a.stack_group = b.stack_group = 1;
  a.values = {10.0, 20.0};
  b.values = {5.0, 50.0};
  linha.values = {1000.0, std::nullopt};
  linha.secondary_axis = true;
  linha.name = "rpm";
  d.series = {a, b, linha};
  std::unique_ptr<QChart> c(build_chart(d));
  const auto stacks = series_of<QStackedBarSeries>(c.get());
  ASSERT_EQ(stacks.size(), 1u);
  EXPECT_EQ(stacks[0]->count(), 2);
  QValueAxis* y = eixo(c.get(), Qt::AlignLeft);
  QValueAxis* y2 = eixo(c.get(), Qt::AlignRight);
  ASSERT_TRUE(y && y2);
  EXPECT_GE(y->max(), 70);  // the stack's height, not one bar's
  EXPECT_GE(y2->max(), 1000);
  const auto lines = series_of<QLineSeries>(c.get());
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_TRUE(lines[0]->attachedAxes().contains(y2));
}

TEST(ChartView, InsufficientDataShowsOnlyItsText) {
  ChartDescription d = grafico_xy();
  d.insufficient_data = true;
  std::unique_ptr<QChart> c(build_chart(d));
  EXPECT_TRUE(c->series().isEmpty());
  EXPECT_TRUE(c->axes().isEmpty());
  EXPECT_EQ(c->title(), "Dados insuficientes");
}

TEST(ChartView, TheControlKeepsItsGridForADescriptionThatAsksForIt) {
  ChartView v;
  ChartDescription primeiro;
  primeiro.categories = {"a", "b"};
  Series s;
  s.values = {1.0, 2.0};
  primeiro.series = {s};
  v.show_chart(primeiro);
  ChartDescription segundo = primeiro;
  segundo.series[0].values = {5.0};
  v.show_chart(segundo);
  EXPECT_FALSE(v.grid().at(1, 0));  // not asked: the cell is empty
  v.show_chart(primeiro);
  segundo.keep_grid = true;
  v.show_chart(segundo);
  EXPECT_EQ(v.grid().at(0, 0), 5.0);
  EXPECT_EQ(v.grid().at(1, 0), 2.0);
  v.clear();
  EXPECT_FALSE(v.has_chart());
  EXPECT_EQ(v.grid().rows(), 0);
}

TEST(ChartView, DrawsIntoAnImageAndAPainterRectangle) {
  const QImage img = chart_image(grafico_xy(), QSize(400, 300));
  int fundo = 0, vermelho = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) {
      const QColor c = img.pixelColor(x, y);
      if (c == QColor(240, 224, 232)) ++fundo;
      if (c.red() > 200 && c.green() < 80 && c.blue() < 80) ++vermelho;
    }
  EXPECT_GT(fundo, 400 * 300 / 4);  // the plot area with its background
  EXPECT_GT(vermelho, 10);          // the red ball
  if (const char* dir = std::getenv("TOV_PNG_DIR")) img.save(QDir(dir).filePath("chart_xy.png"));

  // Into a corner of a larger page, laid out at screen size and scaled: outside stays untouched.
  QImage page(800, 600, QImage::Format_ARGB32);
  page.fill(Qt::yellow);
  QPainter p(&page);
  draw_chart(p, QRectF(400, 300, 400, 300), grafico_xy(), QSizeF(200, 150));
  p.end();
  EXPECT_EQ(page.pixelColor(100, 100), QColor(Qt::yellow));
  EXPECT_NE(page.pixelColor(600, 450), QColor(Qt::yellow));
}

// A small chart (a cell of the motor mode's grid): the value labels of its horizontal axis are
// fewer, so each is written whole, and its title wraps at blanks instead of being cut short; at a
// larger size the axis has its ticks back. Laid out on the screen and on a painter alike.
TEST(ChartView, SmallChartWrapsItsTitleAndWritesWholeValueLabels) {
  ChartDescription d = grafico_xy();
  d.title = "Gaiola G15/ Passe  15\rDimensões 52,54 x 52,16 mm   Redução: 05,34%";
  d.title_font_size = 7;
  d.x_axis.label_format = "%.0f";
  d.y_axis.label_format = "%.0f";
  d.x_axis.max = 2070;
  d.y_axis.max = 86;
  ChartView v;
  v.resize(150, 125);
  v.show_chart(d);
  v.show();
  QApplication::processEvents();
  QChart* c = v.findChild<QChartView*>()->chart();
  auto* x = qobject_cast<QValueAxis*>(c->axes(Qt::Horizontal).front());
  ASSERT_TRUE(x);
  EXPECT_FALSE(x->labelsTruncated());
  EXPECT_GE(x->tickCount(), 2);
  EXPECT_LT(x->tickCount(), 5);
  // The title as drawn: whole, on more lines.
  bool titulo = false;
  for (const QString& t : textos_mostrados(c)) {
    if (!t.startsWith(QStringLiteral("Gaiola G15"))) continue;
    titulo = true;
    EXPECT_FALSE(t.contains(QStringLiteral("..."))) << t.toStdString();
    EXPECT_TRUE(t.endsWith(QStringLiteral("Redução: 05,34%"))) << t.toStdString();
    EXPECT_GE(t.count(QChar(0x2028)) + t.count(QLatin1Char('\n')), 2) << t.toStdString();
  }
  EXPECT_TRUE(titulo);
  if (const char* dir = std::getenv("TOV_PNG_DIR")) v.grab().save(QString::fromUtf8(dir) + "/grafico_pequeno.png");
  v.resize(700, 500);
  QApplication::processEvents();
  EXPECT_EQ(qobject_cast<QValueAxis*>(c->axes(Qt::Horizontal).front())->tickCount(), 5);
}

// A title longer than a small chart can hold (the reason of a pass not calculated, under its stand)
// takes a third of the chart's height at most, its last line ending in an ellipsis, so the plot is
// not drawn over it; the view's tooltip holds it whole.
TEST(ChartView, ATitleTooLongForASmallChartIsCutToItsLinesAndWholeInTheTooltip) {
  ChartDescription d = grafico_xy();
  d.title = "Gaiola C3/ Passe   7\rPasse não calculado: o cálculo parou no passe 6: a barra não é reduzida: "
            "altura do canal 278,19 não menor que a altura 112,25 da barra; barra de entrada 112,25 x 77,59 "
            "(do passe 5) no redondo de diâmetro 40 com luz 200";
  d.title_font_size = 7;
  ChartView v;
  v.resize(220, 170);
  v.show_chart(d);
  v.show();
  QApplication::processEvents();
  QChart* c = v.findChild<QChartView*>()->chart();
  bool titulo = false;
  for (const QString& t : textos_mostrados(c)) {
    if (!t.startsWith(QStringLiteral("Gaiola C3"))) continue;
    titulo = true;
    const int linhas = 1 + static_cast<int>(t.count(QChar(0x2028)) + t.count(QLatin1Char('\n')));
    const QFontMetricsF fm(c->titleFont());
    EXPECT_LE(linhas * fm.lineSpacing(), c->rect().height() / 3 + fm.lineSpacing()) << t.toStdString();
    EXPECT_TRUE(t.endsWith(QChar(0x2026))) << t.toStdString();
  }
  EXPECT_TRUE(titulo);
  EXPECT_TRUE(v.toolTip().endsWith(QStringLiteral("com luz 200"))) << v.toolTip().toStdString();
  EXPECT_TRUE(v.toolTip().startsWith(QStringLiteral("Gaiola C3/ Passe   7\nPasse não calculado"))) << v.toolTip().toStdString();
}

// A value axis shows the range and the divisions its description sets, bars or lines, on either
// side, also when a chart of the same shape takes new values in place: a range above 0 is not
// taken down to 0 and its step is not rounded. On the screen, where the divisions give more labels
// than fit, every division keeps its tick and the labels written stand on division points at one
// even step.
TEST(ChartView, ValueAxesShowTheirDescribedRange) {
  auto grafico = [](SeriesStyle estilo, bool secundario, double baixo, double alto, int marcas) {
    ChartDescription d;
    d.categories = {"G1", "G2"};
    Series s;
    s.style = estilo;
    s.secondary_axis = secundario;
    s.values = {baixo + 1, alto - 1};
    d.series = {s};
    Axis& a = secundario ? d.y2_axis : d.y_axis;
    a.min = baixo;
    a.max = alto;
    a.tick_count = marcas;
    return d;
  };
  struct Caso {
    SeriesStyle estilo;
    bool secundario;
    double baixo, alto;
    int marcas;
  } casos[] = {
      {SeriesStyle::Bars, false, 810, 955, 6},  {SeriesStyle::Bars, true, 690, 1495, 6},
      {SeriesStyle::Bars, false, -10, 35, 6},   {SeriesStyle::Bars, false, 0, 5, 11},
      {SeriesStyle::Bars, false, 0, 4.6, 24},   {SeriesStyle::Bars, false, -51, 51, 52},
      {SeriesStyle::Line, false, 90, 105, 6},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.baixo);
    const Qt::Alignment lado = c.secundario ? Qt::AlignRight : Qt::AlignLeft;
    std::unique_ptr<QChart> chart(build_chart(grafico(c.estilo, c.secundario, c.baixo, c.alto, c.marcas)));
    QValueAxis* y = eixo(chart.get(), lado);
    ASSERT_TRUE(y);
    EXPECT_EQ(y->min(), c.baixo);
    EXPECT_EQ(y->max(), c.alto);
    EXPECT_EQ(y->tickCount(), c.marcas);

    ChartView v;
    v.resize(640, 480);
    v.show();
    v.show_chart(grafico(c.estilo, c.secundario, c.baixo - 10, c.alto - 10, c.marcas));
    QApplication::processEvents();
    v.show_chart(grafico(c.estilo, c.secundario, c.baixo, c.alto, c.marcas));  // in place for bars
    QApplication::processEvents();
    QChart* mostrado = v.findChild<QChartView*>()->chart();
    QValueAxis* no_lugar = eixo(mostrado, lado);
    ASSERT_TRUE(no_lugar);
    EXPECT_EQ(no_lugar->min(), c.baixo);
    EXPECT_EQ(no_lugar->max(), c.alto);
    // Every division keeps its tick (and grid line): the axis ticks each one, thinned or not.
    EXPECT_EQ(no_lugar->tickCount(), c.marcas);
    const std::vector<WrittenLabel> rotulos = written_value_labels(mostrado, lado);
    ASSERT_GE(rotulos.size(), 2u);
    const bool todos = rotulos.size() == static_cast<std::size_t>(c.marcas);
    EXPECT_EQ(value_labels_thinned(mostrado, lado), !todos);
    // The labels written stand on division points, at one even step.
    const double passo = (c.alto - c.baixo) / (c.marcas - 1);
    std::vector<long> pontos;
    for (const WrittenLabel& r : rotulos) {
      const double valor = QLocale(QLocale::Portuguese, QLocale::Brazil).toDouble(r.text);
      const double divisao = (valor - c.baixo) / passo;
      EXPECT_NEAR(divisao, std::round(divisao), 0.02) << r.text.toStdString();
      pontos.push_back(std::lround(divisao));
    }
    for (std::size_t i = 2; i < pontos.size(); ++i) EXPECT_EQ(pontos[i] - pontos[i - 1], pontos[1] - pontos[0]);
  }
}

}  // namespace
}  // namespace platform

namespace {
// A chart of the same shape shown over another takes its values in place: what is drawn is what a
// chart built anew from the description draws.
TEST(ChartViewNoLugar, MesmoDesenhoQueUmGraficoNovo) {
  auto barras = [](double a, double b, double topo) {
    platform::ChartDescription d;
    d.title = "T";
    d.categories = {"G1", "G1", "G2"};
    platform::Series s;
    s.style = platform::SeriesStyle::Bars;
    s.color = platform::Rgb{65, 105, 225};
    s.values = {a, b, std::nullopt};
    d.series = {s};
    d.y_axis.min = 0;
    d.y_axis.max = topo;
    return d;
  };
  platform::ChartView reaproveitado, novo;
  for (platform::ChartView* v : {&reaproveitado, &novo}) v->resize(320, 240);
  reaproveitado.show_chart(barras(1, 2, 5));
  reaproveitado.show_chart(barras(4, 3, 10));
  novo.show_chart(barras(4, 3, 10));
  EXPECT_EQ(reaproveitado.shown(), novo.shown());
  EXPECT_EQ(reaproveitado.grab().toImage(), novo.grab().toImage());
}

// The clipboard holds the chart as it was when copied, at the control's size, also when it is read
// after the control has moved on to another chart.
TEST(ChartView, TheClipboardHoldsTheChartAsCopied) {
  platform::ChartView v;
  v.resize(400, 300);
  v.show_chart(platform::grafico_xy());
  const QImage esperada = v.image();
  v.copy_to_clipboard();
  platform::ChartDescription outro;
  outro.insufficient_data = true;
  v.show_chart(outro);
  ASSERT_NE(QApplication::clipboard(), nullptr);
  ASSERT_TRUE(QApplication::clipboard()->mimeData()->hasImage());
  const QImage lida = QApplication::clipboard()->image();
  EXPECT_EQ(lida.size(), QSize(400, 300));
  EXPECT_EQ(lida.convertToFormat(QImage::Format_ARGB32), esperada.convertToFormat(QImage::Format_ARGB32));
}
}  // namespace

namespace platform {
namespace {

// The texts the chart's scene shows once it is laid out in a view.
QStringList textos_da_cena(QChart* chart) {
  QChartView view(chart);
  view.resize(600, 400);
  (void)view.grab();
  QStringList textos;
  for (QGraphicsItem* item : view.scene()->items()) {
    if (auto* t = dynamic_cast<QGraphicsTextItem*>(item)) textos << t->toPlainText();
    if (auto* t = dynamic_cast<QGraphicsSimpleTextItem*>(item)) textos << t->text();
  }
  view.setChart(new QChart);  // the view must not delete the caller's chart
  return textos;
}

TEST(ChartView, AxisLabelsUseTheCommaAsDecimalSeparator) {
  ChartDescription d = grafico_xy();
  d.y_axis.min = 0;
  d.y_axis.max = 2.5;
  d.y_axis.label_format = "%.1f";
  std::unique_ptr<QChart> c(build_chart(d));
  const QStringList textos = textos_da_cena(c.get());
  EXPECT_TRUE(textos.contains(QStringLiteral("2,5"))) << textos.join(' ').toStdString();
  EXPECT_FALSE(textos.contains(QStringLiteral("2.5"))) << textos.join(' ').toStdString();
}

}  // namespace
}  // namespace platform
