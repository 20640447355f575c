// Two-pixel polylines drawn by the surface must cover exactly the pixels the painter's own wide pen
// (round caps, round joins, no antialiasing) covers.
#include "platform/qt/superficie_desenho.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <cmath>
#include <random>
#include <string>

using namespace platform;

namespace {

// The polyline as the painter strokes it.
QImage pelo_pintor(const std::vector<QPointF>& pts, int w, int h) {
  QImage img(w, h, QImage::Format_RGB32);
  img.fill(Qt::white);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing, false);
  QPen pen(to_qcolor(rgb(128, 0, 128)));
  pen.setWidthF(2);
  pen.setCapStyle(Qt::RoundCap);
  pen.setJoinStyle(Qt::RoundJoin);
  p.setPen(pen);
  p.drawPolyline(pts.data(), static_cast<int>(pts.size()));
  return img;
}

// The polyline as one batch of lines on a surface in pixel scale.
QImage pela_superficie(const std::vector<QPointF>& pts, int w, int h) {
  RasterSurface s(w, h);
  s.set_scale_mode(ScaleMode::Pixel);
  s.set_draw_width(2);
  s.set_fore_color(rgb(128, 0, 128));
  std::vector<QLineF> lote;
  for (size_t i = 0; i + 1 < pts.size(); ++i) lote.emplace_back(pts[i], pts[i + 1]);
  s.lines(lote);
  return s.image();
}

int pixels_diferentes(const QImage& a, const QImage& b) {
  int n = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) n += a.pixel(x, y) != b.pixel(x, y);
  return n;
}

// Points along an arc, stepped as the outline plotters step them.
std::vector<QPointF> arco(double cx, double cy, double r, double a0, double a1, int n) {
  std::vector<QPointF> pts;
  for (int i = 0; i <= n; ++i) {
    const double a = a0 + (a1 - a0) * i / n;
    pts.emplace_back(cx + r * std::cos(a), cy + r * std::sin(a));
  }
  return pts;
}

}  // namespace

TEST(TwoPixelStroke, TableOfPolylinesMatchesThePainter) {
  struct Caso {
    std::string nome;
    std::vector<QPointF> pts;
  };
  std::vector<Caso> casos = {
      {"level on pixel centres", {{10.5, 20.5}, {50.5, 20.5}}},
      {"level on pixel edges", {{10, 20}, {50, 20}, {70, 20}}},
      {"upright, centres 1/128 off", {{20.4921875, 5}, {20.4921875, 40}}},
      {"diagonal", {{5.3, 7.1}, {60.2, 51.9}}},
      {"gentle bend", {{5, 30}, {25, 30}, {45, 32}, {60, 36}}},
      {"bend the other way", {{5, 30}, {25, 30}, {45, 28}, {60, 24}}},
      {"steps under a pixel", {{10, 10}, {10.4, 10.3}, {10.9, 10.5}, {11.2, 10.9}, {11.4, 11.5}}},
      {"sharp corner", {{10, 10}, {40, 10}, {12, 30}}},
      {"turned back", {{10, 10}, {40, 10}, {20, 10.5}}},
      {"partly off the picture", {{-20, -5}, {10, 12}, {30, 18}, {90, 40}}},
      {"far off the picture", {{-1e7, 3}, {1e7, 40}}},
      {"a point repeated", {{10, 10}, {30, 20}, {30, 20}, {50, 25}}},
      {"arc of many steps", arco(32, 60, 40, -2.6, -0.5, 90)},
      {"arc through the quadrants", arco(32, 32, 20, 0, 6.0, 60)},
      {"small circle", arco(32, 32, 3, 0, 6.2, 30)},
      // A join after a segment shorter than half the pen, before a longer one: the painter takes
      // the inner side through the vertex, here rounded onto the centre of pixel (53, 42).
      {"vertex on a pixel centre after a short segment",
       {{47.197974799609128, 46.229295592969279},
        {49.26188707454223, 45.485154528865451},
        {49.444337216216049, 45.403822646080279},
        {49.947338476286291, 45.099524449722473},
        {52.263190079823765, 43.69720242189841},
        {53.109489914889409, 42.960131146292753},
        {53.497210340609037, 42.504346360598412},
        {54.426528508867619, 40.921088582481843},
        {54.769782759380661, 40.170841593170991}}},
  };
  for (const Caso& c : casos) {
    const QImage pintor = pelo_pintor(c.pts, 64, 64), superficie = pela_superficie(c.pts, 64, 64);
    EXPECT_EQ(pixels_diferentes(pintor, superficie), 0) << c.nome;
  }
}

// Many smooth polylines at every sub-pixel position and direction, with steps shorter and longer
// than the pen, bending either way: where a pixel centre lies on or a hair from the outline
// the two must still agree.
TEST(TwoPixelStroke, SmoothPolylinesAtAnyPositionMatchThePainter) {
  std::mt19937 gerador(20261217);
  std::uniform_real_distribution<double> u01(0, 1);
  int diferentes = 0;
  for (int t = 0; t < 3000; ++t) {
    double x = 16 + 16 * u01(gerador), y = 16 + 16 * u01(gerador), a = 6.283 * u01(gerador);
    if (t % 4 == 0) {  // level or upright runs on half pixels: centres exactly on the outline
      x = std::round(x * 2) / 2;
      y = std::round(y * 2) / 2;
      a = (t / 4 % 4) * 1.5707963267948966;
    }
    const double curva = t % 3 == 0 ? 0.6 : t % 3 == 1 ? 0.1 : 0.01;
    std::vector<QPointF> pts{{x, y}};
    // Every fifth polyline is a long run of steps from a twentieth of a pixel up, as the outline
    // plotters make them, with steps on either side of half the pen next to each other.
    const bool longa = t % 5 == 4;
    const int n = longa ? 10 + t % 31 : 1 + t % 7;
    for (int i = 0; i < n; ++i) {
      a += (u01(gerador) - 0.5) * curva;
      const double passo = longa ? 0.05 + 1.45 * u01(gerador) : 0.3 + 3 * u01(gerador);
      x += passo * std::cos(a);
      y += passo * std::sin(a);
      pts.emplace_back(x, y);
    }
    const int d = pixels_diferentes(pelo_pintor(pts, 48, 48), pela_superficie(pts, 48, 48));
    if (d) ADD_FAILURE() << "polyline " << t << ": " << d << " pixels differ";
    diferentes += d != 0;
    if (diferentes > 5) break;
  }
}
