#include "platform/qt/superficie_desenho.h"

#include "platform/qt/traco_dois_pixels.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainterPath>
#include <QRegion>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace platform {

namespace {

constexpr double kPi = 3.14159265358979323846;

QPointF dev_point(const DrawingSurface& s, double x, double y) { return {s.to_device_x(x), s.to_device_y(y)}; }

// The mapping of dev_point with the scale and device size read once, for loops over many points
// (the same arithmetic, so the same device points).
struct DeviceMap {
  double left, top, width, height, scale_width, scale_height;
  explicit DeviceMap(const DrawingSurface& s)
      : left(s.scale_left()), top(s.scale_top()), width(s.device_width()), height(s.device_height()),
        scale_width(s.scale_width()), scale_height(s.scale_height()) {}
  QPointF operator()(double x, double y) const {
    return {(x - left) * width / scale_width, (y - top) * height / scale_height};
  }
};

// Whether a run of RGB32 pixels holds the colour (rgb without alpha). The 24 low bits of a pixel
// xor the colour are zero only for the colour, and only zero less one has the top bit set: so the
// run is or-ed together without a comparison, several pixels per instruction.
constexpr int kRunPixels = 16;
bool has_colour(const QRgb* pixels, int n, QRgb rgb) {
  std::uint32_t any = 0;
  for (int i = 0; i < n; ++i) any |= ((pixels[i] ^ rgb) & 0xFFFFFFu) - 1u;
  return (any >> 31) != 0;
}

// Whether eight flood fill marks in a row are all set.
bool all_marked(const unsigned char* marks) {
  std::uint64_t v;
  std::memcpy(&v, marks, sizeof v);
  return v == 0x0101010101010101ull;
}

}  // namespace

QColor to_qcolor(VbColor c) { return QColor(red_of(c), green_of(c), blue_of(c)); }

VbColor from_qcolor(const QColor& c) { return rgb(c.red(), c.green(), c.blue()); }

std::optional<VbColor> qb_color(int index) {
  static const VbColor palette[16] = {
      rgb(0, 0, 0),     rgb(0, 0, 128),   rgb(0, 128, 0),   rgb(0, 128, 128),   rgb(128, 0, 0),   rgb(128, 0, 128),
      rgb(128, 128, 0), rgb(192, 192, 192), rgb(128, 128, 128), rgb(0, 0, 255), rgb(0, 255, 0), rgb(0, 255, 255),
      rgb(255, 0, 0),   rgb(255, 0, 255), rgb(255, 255, 0), rgb(255, 255, 255)};
  if (index < 0 || index > 15) return std::nullopt;
  return palette[index];
}

std::string font_family_for(const std::string& name) {
  if (name == "Arial") return "Liberation Sans";
  if (name == "MS Sans Serif" || name == "Small Fonts") return "DejaVu Sans";
  return name;
}

// ---------------------------------------------------------------------------------------------
// DrawingSurface

DrawingSurface::~DrawingSurface() = default;

double DrawingSurface::unit_pixels_x(ScaleMode m) const {
  switch (m) {
    case ScaleMode::Twip: return dpi_x() / 1440.0;
    case ScaleMode::Point: return dpi_x() / 72.0;
    case ScaleMode::Pixel: return 1.0;
    case ScaleMode::Character: return dpi_x() * 120.0 / 1440.0;
    case ScaleMode::Inch: return dpi_x();
    case ScaleMode::Millimeter: return dpi_x() / 25.4;
    case ScaleMode::Centimeter: return dpi_x() / 2.54;
    case ScaleMode::User: break;
  }
  return 1.0;
}

double DrawingSurface::unit_pixels_y(ScaleMode m) const {
  switch (m) {
    case ScaleMode::Twip: return dpi_y() / 1440.0;
    case ScaleMode::Point: return dpi_y() / 72.0;
    case ScaleMode::Pixel: return 1.0;
    case ScaleMode::Character: return dpi_y() * 240.0 / 1440.0;
    case ScaleMode::Inch: return dpi_y();
    case ScaleMode::Millimeter: return dpi_y() / 25.4;
    case ScaleMode::Centimeter: return dpi_y() / 2.54;
    case ScaleMode::User: break;
  }
  return 1.0;
}

void DrawingSurface::refresh_unit_scale() {
  if (scale_mode_ == ScaleMode::User) return;
  scale_left_ = 0;
  scale_top_ = 0;
  scale_width_ = device_width() / unit_pixels_x(scale_mode_);
  scale_height_ = device_height() / unit_pixels_y(scale_mode_);
}

void DrawingSurface::set_scale_mode(ScaleMode m) {
  scale_mode_ = m;
  refresh_unit_scale();
}

void DrawingSurface::scale(double x1, double y1, double x2, double y2) {
  scale_mode_ = ScaleMode::User;
  scale_left_ = x1;
  scale_top_ = y1;
  scale_width_ = x2 - x1;
  scale_height_ = y2 - y1;
}

void DrawingSurface::set_scale_left(double v) {
  scale_mode_ = ScaleMode::User;
  scale_left_ = v;
}
void DrawingSurface::set_scale_top(double v) {
  scale_mode_ = ScaleMode::User;
  scale_top_ = v;
}
void DrawingSurface::set_scale_width(double v) {
  scale_mode_ = ScaleMode::User;
  scale_width_ = v;
}
void DrawingSurface::set_scale_height(double v) {
  scale_mode_ = ScaleMode::User;
  scale_height_ = v;
}

double DrawingSurface::to_device_x(double x) const { return (x - scale_left_) * device_width() / scale_width_; }
double DrawingSurface::to_device_y(double y) const { return (y - scale_top_) * device_height() / scale_height_; }
double DrawingSurface::from_device_x(double px) const { return scale_left_ + px * scale_width_ / device_width(); }
double DrawingSurface::from_device_y(double py) const { return scale_top_ + py * scale_height_ / device_height(); }
double DrawingSurface::length_to_device_x(double len) const { return std::fabs(len * device_width() / scale_width_); }
double DrawingSurface::length_to_device_y(double len) const { return std::fabs(len * device_height() / scale_height_); }

void DrawingSurface::set_back_color(VbColor c) {
  back_color_ = c;
  cls();
}

void DrawingSurface::line_to(double x, double y, std::optional<VbColor> color) {
  line(current_x_, current_y_, x, y, color);
}

void DrawingSurface::lines(const std::vector<QLineF>& batch) {
  for (const QLineF& l : batch) line(l.x1(), l.y1(), l.x2(), l.y2());
}

// ---------------------------------------------------------------------------------------------
// PainterSurface

PainterSurface::~PainterSurface() = default;

TwoPixelStroker& PainterSurface::two_pixel_stroker() {
  if (!two_pixel_stroker_) two_pixel_stroker_ = std::make_unique<TwoPixelStroker>();
  return *two_pixel_stroker_;
}

QPainter& PainterSurface::painter() const {
  if (pending_clear_) pixels();
  if (!painter_) {
    painter_ = std::make_unique<QPainter>(paint_device());
    painter_->setRenderHint(QPainter::Antialiasing, false);
    painter_->setRenderHint(QPainter::TextAntialiasing, true);
  }
  return *painter_;
}

void PainterSurface::flush() const {
  if (raster() && painter_) painter_.reset();
}

QImage* PainterSurface::pixels() const {
  QImage* img = raster();
  if (img && pending_clear_) {
    const QRgb c = *pending_clear_;
    pending_clear_.reset();
    flush();
    img->fill(c);
  }
  return img;
}

QFont PainterSurface::qfont() const {
  QFont f(QString::fromStdString(font_family_for(font_.name)));
  f.setPointSizeF(font_.size > 0 ? font_.size : 8.25);
  f.setBold(font_.bold);
  f.setItalic(font_.italic);
  f.setUnderline(font_.underline);
  return f;
}

QPen PainterSurface::make_pen(VbColor c) const {
  if (draw_style_ == DrawStyle::Transparent) return QPen(Qt::NoPen);
  QPen pen(to_qcolor(c));
  pen.setWidthF(draw_width_ <= 1 ? 0 : draw_width_);  // 0: a one-pixel cosmetic line
  Qt::PenStyle st = Qt::SolidLine;
  if (draw_width_ <= 1) {
    switch (draw_style_) {
      case DrawStyle::Dash: st = Qt::DashLine; break;
      case DrawStyle::Dot: st = Qt::DotLine; break;
      case DrawStyle::DashDot: st = Qt::DashDotLine; break;
      case DrawStyle::DashDotDot: st = Qt::DashDotDotLine; break;
      default: break;
    }
  }
  pen.setStyle(st);
  if (!raster() && st != Qt::SolidLine) {
    // On paper a pattern counted in printer dots shrinks to a hair and reads as a solid line: its
    // dashes and gaps are given the length they have on the 96-dot screen.
    const qreal k = dpi_x() / 96.0;
    QList<qreal> traco = QPen(st).dashPattern();
    for (qreal& t : traco) t *= k;
    pen.setDashPattern(traco);
  }
  pen.setCapStyle(draw_width_ <= 1 ? Qt::SquareCap : Qt::RoundCap);  // both end pixels drawn
  pen.setJoinStyle(Qt::RoundJoin);
  return pen;
}

QBrush PainterSurface::fill_brush() const {
  const QColor c = to_qcolor(fill_color_);
  switch (fill_style_) {
    case FillStyle::Solid: return QBrush(c);
    case FillStyle::Transparent: return QBrush(Qt::NoBrush);
    case FillStyle::HorizontalLine: return QBrush(c, Qt::HorPattern);
    case FillStyle::VerticalLine: return QBrush(c, Qt::VerPattern);
    case FillStyle::UpwardDiagonal: return QBrush(c, Qt::BDiagPattern);
    case FillStyle::DownwardDiagonal: return QBrush(c, Qt::FDiagPattern);
    case FillStyle::Cross: return QBrush(c, Qt::CrossPattern);
    case FillStyle::DiagonalCross: return QBrush(c, Qt::DiagCrossPattern);
  }
  return QBrush(Qt::NoBrush);
}

void PainterSurface::cls() {
  current_x_ = scale_left_;
  current_y_ = scale_top_;
  if (!raster()) return;  // a printed page has nothing to clear
  // The picture is filled when it is next drawn on or read, so that a clear followed by another
  // (a view set-up clears, then a new back colour clears again) fills it once.
  pending_clear_ = to_qcolor(back_color_).rgb();
}

void PainterSurface::line(double x1, double y1, double x2, double y2, std::optional<VbColor> color) {
  QPainter& p = painter();
  p.setPen(make_pen(color.value_or(fore_color_)));
  const QPointF a = dev_point(*this, x1, y1), b = dev_point(*this, x2, y2);
  if (a == b)
    p.drawPoint(a);
  else
    p.drawLine(a, b);
  current_x_ = x2;
  current_y_ = y2;
}

void PainterSurface::lines(const std::vector<QLineF>& batch) {
  if (batch.empty()) return;
  QPainter& p = painter();
  p.setPen(make_pen(fore_color_));
  const DeviceMap map(*this);
  if (draw_width_ <= 1) {
    // One-pixel lines go to the painter together, each drawn as line() draws it.
    std::vector<QLineF> dev;
    dev.reserve(batch.size());
    for (const QLineF& l : batch) {
      const QPointF a = map(l.x1(), l.y1()), b = map(l.x2(), l.y2());
      if (a == b)
        p.drawPoint(a);
      else
        dev.emplace_back(a, b);
    }
    if (!dev.empty()) p.drawLines(dev.data(), static_cast<int>(dev.size()));
  } else {
    // A wide line has round ends, so lines that continue one another cover the same pixels as one
    // polyline with round joins; stroking the polyline once is much cheaper than each line.
    std::vector<QPolygonF> cadeias;
    std::vector<QPointF> pontos;
    for (const QLineF& l : batch) {
      const QPointF a = map(l.x1(), l.y1()), b = map(l.x2(), l.y2());
      QPolygonF* cadeia = nullptr;
      for (auto it = cadeias.rbegin(); it != cadeias.rend(); ++it)
        if (it->back() == a) {
          cadeia = &*it;
          break;
        }
      if (a == b) {
        if (!cadeia) pontos.push_back(a);
        continue;
      }
      if (cadeia)
        cadeia->append(b);
      else
        cadeias.push_back(QPolygonF{a, b});
    }
    // Two pixels wide on a picture, the chains are mostly drawn here; what cannot be told for certain
    // is left to the painter.
    const bool direto = raster() && draw_width_ == 2 && draw_style_ != DrawStyle::Transparent;
    const QRgb cor = to_qcolor(fore_color_).rgb();
    for (const QPolygonF& c : cadeias)
      if (!direto || !two_pixel_stroker().stroke(raster(), p, c, cor)) p.drawPolyline(c);
    for (const QPointF& q : pontos) p.drawPoint(q);
  }
  current_x_ = batch.back().x2();
  current_y_ = batch.back().y2();
}

void PainterSurface::box(double x1, double y1, double x2, double y2, std::optional<VbColor> color, bool filled) {
  QPainter& p = painter();
  const VbColor c = color.value_or(fore_color_);
  const QRectF r = QRectF(dev_point(*this, x1, y1), dev_point(*this, x2, y2)).normalized();
  if (filled) {
    p.fillRect(r.adjusted(0, 0, 1, 1), to_qcolor(c));
  } else {
    p.setPen(make_pen(c));
    p.setBrush(fill_brush());
    p.drawRect(r);
    p.setBrush(Qt::NoBrush);
  }
  current_x_ = x2;
  current_y_ = y2;
}

void PainterSurface::pset(double x, double y, std::optional<VbColor> color) {
  QPainter& p = painter();
  QPen pen(to_qcolor(color.value_or(fore_color_)));
  pen.setWidthF(draw_width_ <= 1 ? 0 : draw_width_);
  pen.setCapStyle(Qt::RoundCap);
  p.setPen(pen);
  p.drawPoint(dev_point(*this, x, y));
  current_x_ = x;
  current_y_ = y;
}

VbColor PainterSurface::point(double x, double y) {
  // The painter of a raster image draws straight into it: the pixel is current without ending it.
  const QImage* img = pixels();
  if (!img) return -1;
  const double fx = std::floor(to_device_x(x)), fy = std::floor(to_device_y(y));
  // Compared as doubles first: a point far off the image (or not a number) has no int pixel.
  if (!(fx >= 0 && fy >= 0 && fx < img->width() && fy < img->height())) return -1;
  return from_qcolor(QColor(img->pixel(static_cast<int>(fx), static_cast<int>(fy))));
}

void PainterSurface::circle(double x, double y, double r, std::optional<VbColor> color, std::optional<double> start,
                            std::optional<double> end, double aspect) {
  QPainter& p = painter();
  const double rp = length_to_device_x(r);
  double rx = rp, ry = rp;
  if (aspect <= 0) aspect = 1;
  if (aspect <= 1)
    ry = rp * aspect;
  else
    rx = rp / aspect;
  const QPointF c = dev_point(*this, x, y);
  const QRectF rect(c.x() - rx, c.y() - ry, 2 * rx, 2 * ry);
  p.setPen(make_pen(color.value_or(fore_color_)));
  if (!start && !end) {
    p.setBrush(fill_brush());
    p.drawEllipse(rect);
    p.setBrush(Qt::NoBrush);
  } else {
    const double a0 = start.value_or(0.0), a1 = end.value_or(2 * kPi);
    const double s = std::fabs(a0), e = std::fabs(a1);
    double span = e - s;
    if (span <= 0) span += 2 * kPi;
    const int qs = static_cast<int>(std::lround(s * 180.0 / kPi * 16));
    const int qspan = static_cast<int>(std::lround(span * 180.0 / kPi * 16));
    const bool radii = a0 < 0 || a1 < 0;
    if (radii) {
      p.setBrush(fill_brush());
      if (a0 < 0 && a1 < 0) {
        p.drawPie(rect, qs, qspan);
      } else {
        p.drawArc(rect, qs, qspan);
        const double ang = a0 < 0 ? s : e;
        p.drawLine(c, QPointF(c.x() + rx * std::cos(ang), c.y() - ry * std::sin(ang)));
      }
      p.setBrush(Qt::NoBrush);
    } else {
      p.drawArc(rect, qs, qspan);
    }
  }
  current_x_ = x;
  current_y_ = y;
}

void PainterSurface::print(const std::string& text, bool new_line) {
  QPainter& p = painter();
  const QFont f = qfont();
  p.setFont(f);
  p.setPen(to_qcolor(fore_color_));
  QFontMetricsF fm(f, paint_device());
  const QPointF at = dev_point(*this, current_x_, current_y_);
  const QString s = QString::fromStdString(text);
  p.drawText(QPointF(at.x(), at.y() + fm.ascent()), s);
  if (new_line) {
    current_x_ = scale_left_;
    current_y_ = from_device_y(at.y() + fm.height());
  } else {
    current_x_ = from_device_x(at.x() + fm.horizontalAdvance(s));
  }
}

double PainterSurface::text_width(const std::string& text) const {
  QFontMetricsF fm(qfont(), paint_device());
  return std::fabs(fm.horizontalAdvance(QString::fromStdString(text)) * scale_width_ / device_width());
}

double PainterSurface::text_height(const std::string& /*text*/) const {
  QFontMetricsF fm(qfont(), paint_device());
  return std::fabs(fm.height() * scale_height_ / device_height());
}

void PainterSurface::print_rotated(double x, double y, const std::string& text, double degrees) {
  QPainter& p = painter();
  const QFont f = qfont();
  p.save();
  p.setFont(f);
  p.setPen(to_qcolor(fore_color_));
  QFontMetricsF fm(f, paint_device());
  p.translate(dev_point(*this, x, y));
  p.rotate(-degrees);
  p.drawText(QPointF(0, fm.ascent()), QString::fromStdString(text));
  p.restore();
}

void PainterSurface::polygon(const std::vector<QPointF>& points) {
  if (points.size() < 2) return;
  QPolygonF poly;
  for (const QPointF& q : points) poly << dev_point(*this, q.x(), q.y());
  QPainter& p = painter();
  p.setPen(make_pen(fore_color_));
  p.setBrush(fill_brush());
  p.drawPolygon(poly, Qt::WindingFill);
  p.setBrush(Qt::NoBrush);
}

void PainterSurface::fill_polygon(const std::vector<QPointF>& points, VbColor color, std::optional<VbColor> keep) {
  if (points.size() < 3) return;
  QPainterPath path;
  path.setFillRule(Qt::WindingFill);
  const DeviceMap map(*this);
  QPolygonF dev;
  dev.reserve(static_cast<qsizetype>(points.size()));
  bool validos = true;
  for (const QPointF& q : points) {
    const QPointF d = map(q.x(), q.y());
    // The coordinates a painter path accepts: finite and within its range.
    validos = validos && std::isfinite(d.x()) && std::isfinite(d.y()) && std::fabs(d.x()) < 1e128 &&
              std::fabs(d.y()) < 1e128;
    // As a path's lineTo does, a point equal to the one before is left out.
    if (dev.isEmpty() || !(d == dev.constLast())) dev.append(d);
  }
  if (validos && dev.size() >= 5) {
    // The points as one polygon: the same path as moveTo and lineTo point by point would make,
    // without their checks for each point (a path of up to four points is marked convex by
    // lineTo, so it is left to it).
    path.addPolygon(dev);
  } else {
    path.moveTo(map(points[0].x(), points[0].y()));
    for (size_t i = 1; i < points.size(); ++i) path.lineTo(map(points[i].x(), points[i].y()));
  }
  path.closeSubpath();
  QImage* img = pixels();
  if (!keep || !img) {
    painter().fillPath(path, to_qcolor(color));
    return;
  }
  // The polygon is filled straight into the image; the pixels of the kept colour inside its
  // bounding box are noted first and put back after. Cut to the image before going to whole
  // pixels, so that far-off points do not overflow them.
  const QRect caixa = (path.controlPointRect().adjusted(-1, -1, 1, 1) & QRectF(img->rect())).toAlignedRect();
  if (caixa.isEmpty()) return;
  const QRgb mantida = to_qcolor(*keep).rgb() & 0xFFFFFF;
  // The painter draws straight into these rows: they stay valid while it is open.
  QPainter& p = painter();
  uchar* bits = img->bits();
  const qsizetype bpl = img->bytesPerLine();
  std::vector<std::pair<QRgb*, QRgb>>& guardados = kept_pixels_;
  guardados.clear();
  const int largura = caixa.width();
  for (int y = caixa.top(); y <= caixa.bottom(); ++y) {
    QRgb* linha = reinterpret_cast<QRgb*>(bits + y * bpl) + caixa.left();
    // Runs of pixels are tested at once (the kept colour is rare); a run with one is looked at
    // pixel by pixel.
    for (int x = 0; x < largura; x += kRunPixels) {
      const int n = std::min(kRunPixels, largura - x);
      if (!has_colour(linha + x, n, mantida)) continue;
      for (int j = x; j < x + n; ++j)
        if ((linha[j] & 0xFFFFFF) == mantida) guardados.emplace_back(linha + j, linha[j]);
    }
  }
  p.fillPath(path, to_qcolor(color));
  for (const auto& [pixel, valor] : guardados) *pixel = valor;
  guardados.clear();
}

void PainterSurface::flood_fill(int sx, int sy, VbColor border) {
  QImage* img = pixels();
  if (!img || fill_style_ == FillStyle::Transparent) return;
  const int w = img->width(), h = img->height();
  if (sx < 0 || sy < 0 || sx >= w || sy >= h) return;
  const QRgb b = to_qcolor(border).rgb() & 0xFFFFFF;
  // Direct access to the 32-bit rows (the image is RGB32).
  uchar* bits = img->bits();
  const qsizetype bpl = img->bytesPerLine();
  auto row = [&](int y) { return reinterpret_cast<QRgb*>(bits + y * bpl); };
  auto is_border = [&](int x, int y) { return (row(y)[x] & 0xFFFFFF) == b; };
  if (is_border(sx, sy)) return;
  const QRgb fill = to_qcolor(fill_color_).rgb();
  // The marks of the filled pixels are kept between fills, all clear: clearing only the runs a
  // fill marked is much cheaper than clearing a whole picture's worth each time.
  const size_t area = static_cast<size_t>(w) * h;
  if (fill_seen_.size() != area) fill_seen_.assign(area, 0);
  unsigned char* seen = fill_seen_.data();
  struct Run {
    int y, l, r;
  };
  std::vector<Run> runs;
  std::vector<std::pair<int, int>> stack{{sx, sy}};
  // Should a vector fail to grow midway, the marks are dropped so that the next fill starts clear.
  struct Guard {
    std::vector<unsigned char>& marks;
    bool done = false;
    ~Guard() {
      if (!done) marks.clear();
    }
  } guard{fill_seen_};
  // Scanline fill: each popped seed fills its run and pushes one seed for each open stretch of
  // the rows above and below it.
  while (!stack.empty()) {
    auto [x, y] = stack.back();
    stack.pop_back();
    unsigned char* s = seen + static_cast<size_t>(y) * w;
    if (s[x] || is_border(x, y)) continue;
    int l = x, r = x;
    while (l > 0 && !s[l - 1] && !is_border(l - 1, y)) --l;
    while (r < w - 1 && !s[r + 1] && !is_border(r + 1, y)) ++r;
    std::fill(s + l, s + r + 1, 1);
    std::fill(row(y) + l, row(y) + r + 1, fill);
    runs.push_back({y, l, r});
    for (int ny : {y - 1, y + 1}) {
      if (ny < 0 || ny >= h) continue;
      const unsigned char* sn = seen + static_cast<size_t>(ny) * w;
      const QRgb* pn = row(ny);
      int i = l;
      while (i <= r) {
        // Marked stretches (the row this run was reached from) are passed eight pixels at a time.
        while (i + 8 <= r + 1 && all_marked(sn + i)) i += 8;
        if (i > r) break;
        if (sn[i] || (pn[i] & 0xFFFFFF) == b) {
          ++i;
          continue;
        }
        stack.emplace_back(i, ny);
        while (i <= r && !sn[i] && (pn[i] & 0xFFFFFF) != b) ++i;
      }
    }
  }
  for (const Run& run : runs) {
    unsigned char* s = seen + static_cast<size_t>(run.y) * w;
    std::fill(s + run.l, s + run.r + 1, 0);
  }
  guard.done = true;
}

void PainterSurface::paint_picture(const QImage& image, double x, double y, double w, double h) {
  const QRectF r = QRectF(dev_point(*this, x, y), dev_point(*this, x + w, y + h)).normalized();
  // A rectangle that is not a number (a degenerate scale, a failed value) crashes the painter.
  if (!std::isfinite(r.x()) || !std::isfinite(r.y()) || !std::isfinite(r.width()) || !std::isfinite(r.height()))
    return;
  painter().drawImage(r, image);
}

// ---------------------------------------------------------------------------------------------
// RasterSurface

RasterSurface::RasterSurface(int width_px, int height_px)
    : image_(std::max(1, width_px), std::max(1, height_px), QImage::Format_RGB32) {
  image_.setDotsPerMeterX(3780);  // 96 dpi
  image_.setDotsPerMeterY(3780);
  image_.fill(to_qcolor(back_color_));
  refresh_unit_scale();
}

RasterSurface::~RasterSurface() { flush(); }

void RasterSurface::resize(int width_px, int height_px) {
  pixels();
  flush();
  QImage next(std::max(1, width_px), std::max(1, height_px), QImage::Format_RGB32);
  next.setDotsPerMeterX(3780);
  next.setDotsPerMeterY(3780);
  next.fill(to_qcolor(back_color_));
  {
    QPainter p(&next);
    p.drawImage(0, 0, image_);
  }
  image_ = next;
  refresh_unit_scale();
}

const QImage& RasterSurface::image() const {
  pixels();
  flush();
  return image_;
}

// ---------------------------------------------------------------------------------------------
// PrinterSurface

PrinterSurface::PrinterSurface(QPagedPaintDevice* device) : device_(device) {
  scale_mode_ = ScaleMode::Millimeter;
  refresh_unit_scale();
}

PrinterSurface::~PrinterSurface() = default;

double PrinterSurface::device_width() const { return device_->width(); }
double PrinterSurface::device_height() const { return device_->height(); }
double PrinterSurface::dpi_x() const { return device_->logicalDpiX(); }
double PrinterSurface::dpi_y() const { return device_->logicalDpiY(); }
QPaintDevice* PrinterSurface::paint_device() const { return device_; }

void PrinterSurface::new_page() {
  painter();  // a page is begun before it is left
  device_->newPage();
}

bool PrinterSurface::end_doc() {
  QPainter& p = painter();
  if (!p.isActive()) return false;
  return p.end();
}

void print_wrapped(DrawingSurface& s, const std::string& text) {
  const double x = s.current_x();
  const double right = std::max(s.scale_left(), s.scale_left() + s.scale_width());
  const bool fits = x + s.text_width(text) <= right;
  if (fits || text.find(' ') == std::string::npos) {
    s.print(text);
    return;
  }
  std::string line;
  std::size_t i = 0;
  while (i <= text.size()) {
    std::size_t e = text.find(' ', i);
    if (e == std::string::npos) e = text.size();
    const std::string word = text.substr(i, e - i);
    i = e + 1;
    const std::string joined = line.empty() ? word : line + " " + word;
    if (line.empty() || x + s.text_width(joined) <= right) {
      line = joined;
      continue;
    }
    s.print(line);
    s.set_current_x(x);
    line = word;
  }
  if (!line.empty()) s.print(line);
}

}  // namespace platform
