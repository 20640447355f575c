#include "platform/qt/superficie_desenho.h"

#include <gtest/gtest.h>

#include <QPdfWriter>
#include <cmath>
#include <QTemporaryDir>

using namespace platform;

TEST(DrawingSurface, ColoursAndPalette) {
  EXPECT_EQ(rgb(160, 128, 144), 9470112);
  EXPECT_EQ(qb_color(12), rgb(255, 0, 0));
  EXPECT_EQ(qb_color(5), 8388736);
  EXPECT_EQ(qb_color(15), 16777215);
  EXPECT_FALSE(qb_color(16).has_value());
  EXPECT_FALSE(qb_color(-1).has_value());
  EXPECT_EQ(from_qcolor(to_qcolor(6332600)), 6332600);
}

TEST(DrawingSurface, FontStandIns) {
  EXPECT_EQ(font_family_for("Arial"), "Liberation Sans");
  EXPECT_EQ(font_family_for("MS Sans Serif"), "DejaVu Sans");
  EXPECT_EQ(font_family_for("Small Fonts"), "DejaVu Sans");
  EXPECT_EQ(font_family_for("Courier New"), "Courier New");
}

TEST(DrawingSurface, UnitScaleModesMeasureTheInnerSize) {
  RasterSurface s(384, 192);  // 4 by 2 inches at 96 dpi
  struct Caso {
    ScaleMode modo;
    double largura, altura;
  } casos[] = {
      {ScaleMode::Pixel, 384, 192},   {ScaleMode::Twip, 5760, 2880},         {ScaleMode::Inch, 4, 2},
      {ScaleMode::Millimeter, 101.6, 50.8}, {ScaleMode::Centimeter, 10.16, 5.08}, {ScaleMode::Point, 288, 144},
  };
  for (const Caso& c : casos) {
    s.set_scale_mode(c.modo);
    EXPECT_NEAR(s.scale_width(), c.largura, 1e-9) << static_cast<int>(c.modo);
    EXPECT_NEAR(s.scale_height(), c.altura, 1e-9) << static_cast<int>(c.modo);
    EXPECT_EQ(s.scale_left(), 0);
    EXPECT_EQ(s.scale_top(), 0);
  }
}

TEST(DrawingSurface, UserScaleWithYUpMapsCornersAndCentre) {
  RasterSurface s(400, 300);
  s.scale(-50, 40, 50, -40);
  EXPECT_EQ(s.scale_mode(), ScaleMode::User);
  EXPECT_DOUBLE_EQ(s.scale_width(), 100);
  EXPECT_DOUBLE_EQ(s.scale_height(), -80);
  EXPECT_DOUBLE_EQ(s.to_device_x(-50), 0);
  EXPECT_DOUBLE_EQ(s.to_device_x(50), 400);
  EXPECT_DOUBLE_EQ(s.to_device_y(40), 0);
  EXPECT_DOUBLE_EQ(s.to_device_y(-40), 300);
  EXPECT_DOUBLE_EQ(s.to_device_x(0), 200);
  EXPECT_DOUBLE_EQ(s.to_device_y(0), 150);
  EXPECT_DOUBLE_EQ(s.from_device_y(150), 0);
  // A resize keeps a user scale; a unit scale follows the new size.
  s.resize(800, 300);
  EXPECT_DOUBLE_EQ(s.scale_width(), 100);
  s.set_scale_mode(ScaleMode::Pixel);
  s.resize(500, 100);
  EXPECT_DOUBLE_EQ(s.scale_width(), 500);
}

TEST(DrawingSurface, LinePointAndBackColour) {
  RasterSurface s(100, 100);
  s.set_scale_mode(ScaleMode::Pixel);
  s.set_back_color(rgb(10, 20, 30));
  EXPECT_EQ(s.point(50, 50), rgb(10, 20, 30));
  s.set_fore_color(rgb(255, 0, 0));
  s.line(10, 50, 90, 50);
  EXPECT_EQ(s.point(50, 50), rgb(255, 0, 0));
  EXPECT_EQ(s.current_x(), 90);
  s.line_to(90, 90, rgb(0, 0, 255));
  EXPECT_EQ(s.point(90, 70), rgb(0, 0, 255));
  EXPECT_EQ(s.point(-1, 5), -1);
  EXPECT_EQ(s.point(100, 5), -1);
  s.cls();
  EXPECT_EQ(s.point(50, 50), rgb(10, 20, 30));
}

// A clear reaches the picture before anything reads it or draws on it, however it is reached:
// the black line drawn before two clears in a row is gone, under the last back colour.
TEST(DrawingSurface, ClearReachesThePictureBeforeItIsReadOrDrawnOn) {
  constexpr VbColor fundo = rgb(10, 20, 30), tinta = rgb(0, 200, 0);
  struct Caso {
    const char* nome;
    VbColor (*depois)(RasterSurface&);  // the colour found where the line was
    VbColor na_linha, no_canto;         // expected there and at (95, 95)
  };
  const Caso casos[] = {
      {"image", [](RasterSurface& s) { return from_qcolor(QColor(s.image().pixel(50, 50))); }, fundo, fundo},
      {"point", [](RasterSurface& s) { return s.point(50, 50); }, fundo, fundo},
      {"resize",
       [](RasterSurface& s) {
         s.resize(120, 120);
         return from_qcolor(QColor(s.image().pixel(50, 50)));
       },
       fundo, fundo},
      {"line elsewhere",
       [](RasterSurface& s) {
         s.line(10, 10, 90, 10);
         return s.point(50, 50);
       },
       fundo, fundo},
      {"flood fill",
       [](RasterSurface& s) {
         s.set_fill_style(FillStyle::Solid);
         s.set_fill_color(tinta);
         s.flood_fill(5, 95, kBlack);  // no black line is left to stop it
         return s.point(50, 50);
       },
       tinta, tinta},
      {"polygon fill keeping black",
       [](RasterSurface& s) {
         s.fill_polygon({{40, 40}, {60, 40}, {60, 60}, {40, 60}}, tinta, kBlack);
         return s.point(50, 50);
       },
       tinta, fundo},
  };
  for (const Caso& c : casos) {
    RasterSurface s(100, 100);
    s.set_scale_mode(ScaleMode::Pixel);
    s.set_draw_width(3);
    s.line(0, 50, 99, 50, kBlack);
    s.set_back_color(rgb(200, 0, 0));
    s.set_back_color(fundo);
    EXPECT_EQ(c.depois(s), c.na_linha) << c.nome;
    EXPECT_EQ(s.point(95, 95), c.no_canto) << c.nome;
  }
}

TEST(DrawingSurface, WideDashedLinesComeOutSolid) {
  RasterSurface s(100, 20);
  s.set_scale_mode(ScaleMode::Pixel);
  s.set_draw_style(DrawStyle::Dot);
  s.set_draw_width(3);
  s.line(0, 10, 100, 10);
  int pintados = 0;
  for (int x = 5; x < 95; ++x) pintados += s.point(x, 10) == kBlack;
  EXPECT_EQ(pintados, 90);
  // Width 1 dotted: gaps appear.
  s.cls();
  s.set_draw_width(1);
  s.line(0, 10, 100, 10);
  pintados = 0;
  for (int x = 5; x < 95; ++x) pintados += s.point(x, 10) == kBlack;
  EXPECT_LT(pintados, 80);
  EXPECT_GT(pintados, 10);
}

TEST(DrawingSurface, FloodFillStopsAtTheBorderColourOnly) {
  RasterSurface s(60, 60);
  s.set_scale_mode(ScaleMode::Pixel);
  s.set_fill_style(FillStyle::Solid);
  s.set_fill_color(rgb(0, 255, 0));
  s.box(10, 10, 50, 50, rgb(128, 0, 128), false);
  s.line(20, 30, 40, 30, kBlack);  // a line of another colour inside does not stop the fill
  s.flood_fill(30, 20, rgb(128, 0, 128));
  EXPECT_EQ(s.point(30, 20), rgb(0, 255, 0));
  EXPECT_EQ(s.point(30, 40), rgb(0, 255, 0));
  EXPECT_EQ(s.point(30, 30), rgb(0, 255, 0));  // the black line is painted over
  EXPECT_EQ(s.point(5, 5), kWhite);             // outside stays
  EXPECT_EQ(s.point(10, 20), rgb(128, 0, 128));
  // A seed on the border colour paints nothing.
  s.set_fill_color(rgb(0, 0, 255));
  s.flood_fill(10, 20, rgb(128, 0, 128));
  EXPECT_EQ(s.point(30, 20), rgb(0, 255, 0));
}

TEST(DrawingSurface, FillPolygonAndCircle) {
  RasterSurface s(100, 100);
  s.scale(0, 100, 100, 0);  // y up
  s.fill_polygon({{10, 10}, {90, 10}, {90, 90}, {10, 90}}, rgb(1, 2, 3));
  EXPECT_EQ(s.point(50, 50), rgb(1, 2, 3));
  EXPECT_EQ(s.point(5, 50), kWhite);
  s.cls();
  s.set_fill_style(FillStyle::Solid);
  s.set_fill_color(rgb(9, 9, 9));
  s.circle(50, 50, 20);
  EXPECT_EQ(s.point(50, 50), rgb(9, 9, 9));
  EXPECT_EQ(s.point(50, 80), kWhite);
}

// A batch of lines covers exactly the pixels that the same lines drawn one by one cover, for
// one-pixel and wide pens: arcs of many short lines in four mirror images, interleaved as the
// outline plotters send them, plus a zero-length line and a lone line.
TEST(DrawingSurface, LineBatchCoversTheSamePixelsAsSingleLines) {
  std::vector<QLineF> lote;
  for (int i = 0; i < 60; ++i) {
    const double a0 = i * 0.05, a1 = (i + 1) * 0.05;
    for (const auto& [sx, sy] : {std::pair{1, 1}, {-1, 1}, {-1, -1}, {1, -1}})
      lote.emplace_back(sx * (10 + 25 * std::cos(a0)), sy * (3 + 17 * std::sin(a0)), sx * (10 + 25 * std::cos(a1)),
                        sy * (3 + 17 * std::sin(a1)));
  }
  lote.emplace_back(5.5, 5.5, 5.5, 5.5);
  lote.emplace_back(-30, -1.3, 30, 2.7);
  for (int largura : {1, 2, 3}) {
    RasterSurface um(300, 240), lote_s(300, 240);
    for (RasterSurface* s : {&um, &lote_s}) {
      s->scale(-40, 32, 40, -32);
      s->set_draw_width(largura);
      s->set_fore_color(rgb(128, 0, 128));
    }
    for (const QLineF& l : lote) um.line(l.x1(), l.y1(), l.x2(), l.y2());
    lote_s.lines(lote);
    EXPECT_TRUE(um.image() == lote_s.image()) << largura;
    EXPECT_DOUBLE_EQ(lote_s.current_x(), 30);
    EXPECT_DOUBLE_EQ(lote_s.current_y(), 2.7);
  }
  // The recording surface logs each line of a batch, in order, with the pen.
  RecordingSurface r(100, 100);
  r.set_draw_width(2);
  r.lines({QLineF(1, 2, 3, 4), QLineF(3, 4, 5, 6)});
  ASSERT_EQ(r.log().size(), 2u);
  EXPECT_EQ(r.log()[1].x1, 3);
  EXPECT_EQ(r.log()[1].y2, 6);
  EXPECT_EQ(r.log()[1].width, 2);
}

// A polygon fill that keeps a colour paints every pixel of the polygon but those of that colour,
// and reads and writes the image while the painter that drew the border is still at work.
TEST(DrawingSurface, PolygonFillKeepsTheBorderColour) {
  RasterSurface s(100, 100);
  s.set_scale_mode(ScaleMode::Pixel);
  s.set_draw_width(2);
  s.line(50, 0, 50, 99, kBlack);
  s.line(0, 50, 99, 50, rgb(0, 0, 255));
  EXPECT_EQ(s.point(50, 20), kBlack);
  s.fill_polygon({{10, 10}, {90, 10}, {90, 90}, {10, 90}}, rgb(1, 2, 3), kBlack);
  EXPECT_EQ(s.point(50, 20), kBlack);           // kept
  EXPECT_EQ(s.point(20, 50), rgb(1, 2, 3));     // another colour is painted over
  EXPECT_EQ(s.point(20, 20), rgb(1, 2, 3));
  EXPECT_EQ(s.point(5, 20), kWhite);            // outside the polygon
  EXPECT_EQ(s.point(50, 5), kBlack);
  s.line(20, 20, 30, 20, rgb(9, 9, 9));         // the painter goes on after the fill
  EXPECT_EQ(s.image().pixel(25, 20) & 0xFFFFFF, 0x090909u);
  EXPECT_EQ(s.image().pixel(70, 70) & 0xFFFFFF, 0x010203u);  // QRgb holds red highest
  // Without a kept colour the whole polygon is painted; off the image nothing happens.
  s.fill_polygon({{10, 10}, {90, 10}, {90, 90}, {10, 90}}, rgb(4, 5, 6));
  EXPECT_EQ(s.point(50, 20), rgb(4, 5, 6));
  s.fill_polygon({{200, 200}, {300, 200}, {300, 300}}, rgb(7, 7, 7), kBlack);
  EXPECT_EQ(s.point(99, 99), kWhite);
}

TEST(DrawingSurface, PointsFarOffOrNotANumberDrawNothingAndReadNoPixel) {
  RasterSurface s(100, 100);
  s.set_scale_mode(ScaleMode::Pixel);
  const double nan = std::nan("");
  for (double x : {1e300, -1e300, 3e9, nan}) {
    EXPECT_EQ(s.point(x, 50), -1) << x;
    EXPECT_EQ(s.point(50, x), -1) << x;
  }
  // A polygon reaching far beyond the image still fills the part that lies on it.
  s.fill_polygon({{-1e12, -1e12}, {1e12, -1e12}, {1e12, 1e12}, {-1e12, 1e12}}, rgb(1, 2, 3), kBlack);
  EXPECT_EQ(s.point(50, 50), rgb(1, 2, 3));
  // A picture placed at a position that is not a number is left out.
  QImage red(4, 4, QImage::Format_RGB32);
  red.fill(Qt::red);
  s.cls();
  s.paint_picture(red, 0, 0, nan, 10);
  s.scale(5, 5, 5, 5);  // a degenerate scale maps every point to no number
  s.paint_picture(red, 5, 5, 1, 1);
  s.set_scale_mode(ScaleMode::Pixel);
  EXPECT_EQ(s.point(1, 1), kWhite);
  s.paint_picture(red, 0, 0, 10, 10);
  EXPECT_EQ(s.point(1, 1), rgb(255, 0, 0));
}

TEST(DrawingSurface, TextMeasuresInTheCurrentScale) {
  RasterSurface s(400, 300);
  s.set_scale_mode(ScaleMode::Pixel);
  s.set_font({"Arial", 8, false, false, false});
  const double w_px = s.text_width("Passe 12");
  const double h_px = s.text_height("Passe 12");
  EXPECT_GT(w_px, 20);
  EXPECT_GT(h_px, 8);
  s.set_scale_mode(ScaleMode::Twip);
  EXPECT_NEAR(s.text_width("Passe 12"), w_px * 15, 1e-6);
  EXPECT_NEAR(s.text_height("Passe 12"), h_px * 15, 1e-6);
  // Print moves to the next line at ScaleLeft.
  s.set_scale_mode(ScaleMode::Pixel);
  s.set_current_x(30);
  s.set_current_y(40);
  s.print("abc");
  EXPECT_EQ(s.current_x(), 0);
  EXPECT_NEAR(s.current_y(), 40 + h_px, 1e-6);
  s.set_current_x(30);
  s.print("abc", false);
  EXPECT_NEAR(s.current_x(), 30 + s.text_width("abc"), 1e-6);
}

TEST(PrinterSurface, PageInMillimetresWritesAPdf) {
  QTemporaryDir dir;
  const QString path = dir.filePath("page.pdf");
  {
    QPdfWriter pdf(path);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    PrinterSurface page(&pdf);
    EXPECT_EQ(page.scale_mode(), ScaleMode::Millimeter);
    EXPECT_NEAR(page.scale_width(), 210, 1.0);
    EXPECT_NEAR(page.scale_height(), 297, 1.0);
    page.line(20, 30, 120, 30);
    page.set_font_name("Arial");
    page.set_current_x(20);
    page.set_current_y(40);
    page.print("TOV");
    EXPECT_EQ(page.point(20, 30), -1);
    page.end_doc();
  }
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_TRUE(f.read(4) == "%PDF");
}
