#include "platform/qt/superficie_desenho.h"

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

// ---------------------------------------------------------------------------------------------
// Two-pixel strokes
//
// The painter strokes a wide polyline by building its outline (a band along each segment, a round
// join at each inner vertex, a round cap at each end, the arcs as cubic curves it then flattens)
// and filling it without antialiasing: a pixel is painted when the outline winds about its centre,
// the outline's points rounded to 1/64 pixel. Most of the time goes to the round joins. Here the
// same winding is added up from pieces: each segment's band, closed across its ends (the closing
// edges of two neighbours are the same edge both ways and cancel), with the end caps flattened as
// the painter flattens them, and for each join the part of it that runs through the vertex on the
// inner side. The joins' arcs are not built: a pixel centre near the circle about a vertex, where
// an arc could decide it, or closer than a thousandth of a pixel to a sloped edge, leaves the
// polyline to the painter.

struct Pt {
  double x, y;
};

// A point rounded to 1/64 pixel, as the raster engine rounds the outline (|x|, |y| < 2^24).
Pt snapped(double x, double y) {
  auto to64 = [](double v) {
    const double w = v * 64.0 + 0.5;
    const int i = static_cast<int>(w);
    return (i - (w < i)) / 64.0;
  };
  return {to64(x), to64(y)};
}

constexpr double kArcKappa = 0.5522847498;   // control distance of a quarter circle of radius 1
constexpr double kEdgeMargin = 1e-3;         // pixels
constexpr double kJoinRounding = 0.02;       // how far rounding may move a join's arc inwards
constexpr double kJoinOuter = 1.015;         // radius beyond which a join's arcs reach no centre

// Flattens the cubic p1..p4 into its end points after p1, as the raster engine does: a piece is
// split in halves until its control points lie close enough to its chord.
void flatten_cubic(Pt p1, Pt p2, Pt p3, Pt p4, std::vector<Pt>& out) {
  struct Cubic {
    double x1, y1, x2, y2, x3, y3, x4, y4;
  };
  constexpr double kThreshold = 0.25;
  Cubic stack[10];
  int levels[10];
  stack[0] = {p1.x, p1.y, p2.x, p2.y, p3.x, p3.y, p4.x, p4.y};
  levels[0] = 9;
  int top = 0;
  while (top >= 0) {
    Cubic* b = &stack[top];
    const double y4y1 = b->y4 - b->y1, x4x1 = b->x4 - b->x1;
    double l = std::fabs(x4x1) + std::fabs(y4y1), d;
    if (l > 1.) {
      d = std::fabs(x4x1 * (b->y1 - b->y2) - y4y1 * (b->x1 - b->x2)) +
          std::fabs(x4x1 * (b->y1 - b->y3) - y4y1 * (b->x1 - b->x3));
    } else {
      d = std::fabs(b->x1 - b->x2) + std::fabs(b->y1 - b->y2) + std::fabs(b->x1 - b->x3) + std::fabs(b->y1 - b->y3);
      l = 1.;
    }
    if (d < kThreshold * l || levels[top] == 0) {
      out.push_back({b->x4, b->y4});
      --top;
      continue;
    }
    // The first half goes on top of the stack, the second stays below it.
    Cubic& first = stack[top + 1];
    const Cubic whole = *b;
    const double cx = (whole.x2 + whole.x3) * .5, cy = (whole.y2 + whole.y3) * .5;
    first.x1 = whole.x1;
    first.y1 = whole.y1;
    first.x2 = (whole.x1 + whole.x2) * .5;
    first.y2 = (whole.y1 + whole.y2) * .5;
    const double sx3 = (whole.x3 + whole.x4) * .5, sy3 = (whole.y3 + whole.y4) * .5;
    first.x3 = (first.x2 + cx) * .5;
    first.y3 = (first.y2 + cy) * .5;
    const double sx2 = (sx3 + cx) * .5, sy2 = (sy3 + cy) * .5;
    first.x4 = (first.x3 + sx2) * .5;
    first.y4 = (first.y3 + sy2) * .5;
    *b = {first.x4, first.y4, sx2, sy2, sx3, sy3, whole.x4, whole.y4};
    levels[top + 1] = --levels[top];
    ++top;
  }
}

// The round cap at b of a segment running along u (unit), n its left normal: a half circle from
// b + n through b + u to b − n, as two flattened quarter curves. `out` gets the points after b + n
// and before b − n, rounded as the painter rounds them.
void cap_points(double bx, double by, Pt u, Pt n, std::vector<Pt>& out) {
  const Pt l{bx + n.x, by + n.y}, t{bx + u.x, by + u.y}, r{bx - n.x, by - n.y};
  out.clear();
  flatten_cubic(l, {l.x + kArcKappa * u.x, l.y + kArcKappa * u.y}, {t.x + kArcKappa * n.x, t.y + kArcKappa * n.y}, t,
                out);
  flatten_cubic(t, {t.x - kArcKappa * n.x, t.y - kArcKappa * n.y}, {r.x + kArcKappa * u.x, r.y + kArcKappa * u.y}, r,
                out);
  out.pop_back();
  for (Pt& q : out) q = snapped(q.x, q.y);
}

// The pixels around one polyline: first the crossings of each row of centres by the outline's edges
// (+1 upwards, -1 downwards, at the first pixel right of the crossing), then, summed along the row,
// the winding about each centre; and the centres that cannot be told for certain.
struct StrokeGrid {
  int x0, y0, w, h;
  short* winding;
  unsigned char* undecided;
  int* first_col;  // per row, the span of columns in use
  int* last_col;
  int index(int x, int y) const { return (y - y0) * w + (x - x0); }
  void use(int row, int c0, int c1) {
    first_col[row] = std::min(first_col[row], c0);
    last_col[row] = std::max(last_col[row], c1);
  }
};

// The whole number at or below v, for |v| < 2^31 (std::floor without SSE4.1 is a long sequence).
inline int ifloor(double v) {
  const int i = static_cast<int>(v);
  return i - (v < i);
}
inline int iceil(double v) {
  const int i = static_cast<int>(v);
  return i + (v > i);
}

// The centres closer than the margin to the sloped edge a-b (lo its lower end), row by row.
void mark_near_edge(StrokeGrid& g, Pt a, Pt b, Pt lo, Pt hi) {
  const int n0 = std::max(g.y0, ifloor(lo.y - kEdgeMargin - 0.5) + 1);
  const int n1 = std::min(g.y0 + g.h - 1, ifloor(hi.y + kEdgeMargin - 0.5));
  if (n0 > n1) return;  // no row of centres within reach
  const double slope = (hi.x - lo.x) / (hi.y - lo.y);
  const double ex = b.x - a.x, ey = b.y - a.y;
  const double len = std::sqrt(ex * ex + ey * ey);
  const double xmin = std::min(a.x, b.x) - kEdgeMargin, xmax = std::max(a.x, b.x) + kEdgeMargin;
  const double reach = kEdgeMargin * len / std::fabs(ey);
  for (int y = n0; y <= n1; ++y) {
    const double py = y + 0.5;
    const double xl = lo.x + (py - lo.y) * slope;
    const int c0 = std::max(g.x0, ifloor(std::max(xl - reach, xmin) - 0.5));
    const int c1 = std::min(g.x0 + g.w - 1, iceil(std::min(xl + reach, xmax) - 0.5));
    for (int x = c0; x <= c1; ++x) {
      const double px = x + 0.5;
      if (px < xmin || px > xmax) continue;
      if (std::fabs((px - a.x) * ey - (py - a.y) * ex) < kEdgeMargin * len) {
        g.undecided[g.index(x, y)] = 1;
        g.use(y - g.y0, x - g.x0, x - g.x0);
      }
    }
  }
}

// Adds an edge of a closed outline to the grid, sampled as the raster engine samples (a centre on a
// level or upright edge counts as lying just above and left of it). Unless `exact` (an edge that only
// stands in for a join's arc, whose own neighbourhood is undecided anyway), a sloped edge leaves the
// centres closer to it than the margin undecided.
inline void add_edge(StrokeGrid& g, Pt a, Pt b, bool exact = false) {
  const double ey = b.y - a.y;
  if (ey == 0) return;  // a level edge crosses no row of centres
  // Worked out from the lower end, so that an edge and its twin give the same crossings.
  const bool up = ey > 0;
  const Pt lo = up ? a : b, hi = up ? b : a;
  const int r0 = std::max(g.y0, ifloor(lo.y - 0.5) + 1);
  const int r1 = std::min(g.y0 + g.h - 1, ifloor(hi.y - 0.5));
  // Most edges are shorter than a pixel and cross no row of centres: the slope only when one does.
  const double slope = r0 <= r1 ? (hi.x - lo.x) / (hi.y - lo.y) : 0.0;
  for (int y = r0; y <= r1; ++y) {
    const double xc = lo.x + (y + 0.5 - lo.y) * slope;
    const int first = ifloor(xc - 0.5) + 1;  // the first pixel whose centre lies right of xc
    if (first >= g.x0 + g.w) {
      g.use(y - g.y0, g.w - 1, g.w - 1);
      continue;
    }
    const int col = first <= g.x0 ? 0 : first - g.x0;
    g.winding[static_cast<size_t>(y - g.y0) * g.w + col] += up ? 1 : -1;
    g.use(y - g.y0, col, col);
  }
  if (!exact && b.x != a.x) mark_near_edge(g, a, b, lo, hi);
}

// One segment of a polyline: its direction, left normal and length, and the corners of its band (the
// ends moved by the normal to the left, l, and to the right, r), rounded as the painter rounds them.
struct StrokeSegment {
  Pt u, n;
  double len;
  Pt la, lb, ra, rb;
};

// A pixel left to the painter, with the part of the polyline (points lo to hi) that decides it.
struct UndecidedPixel {
  int x, y, lo, hi;
};

}  // namespace

// The scratch of the two-pixel stroke, kept from one stroke to the next so that it is not allocated
// again each time. The winding and undecided marks are all zero between strokes; rows holds the span
// of columns each row used.
struct PainterSurface::StrokeScratch {
  std::vector<StrokeSegment> segments;
  std::vector<short> winding;
  std::vector<unsigned char> undecided;
  std::vector<int> rows;
  std::vector<Pt> cap;
  std::vector<UndecidedPixel> left;
  std::vector<QRect> pixels;
};

bool PainterSurface::stroke_wide_polyline(const QPolygonF& chain, QRgb colour) {
  QImage* img = raster();
  const qsizetype n = chain.size();
  if (!img || n < 2) return false;
  const int ns = static_cast<int>(n) - 1;
  const QPointF* pts = chain.constData();
  // Far-off points, very short segments and sharp corners are left to the painter.
  double minx = pts[0].x(), maxx = minx, miny = pts[0].y(), maxy = miny;
  for (qsizetype i = 0; i < n; ++i) {
    const double x = pts[i].x(), y = pts[i].y();
    if (!(std::fabs(x) < 1e5 && std::fabs(y) < 1e5)) return false;
    minx = std::min(minx, x), maxx = std::max(maxx, x);
    miny = std::min(miny, y), maxy = std::max(maxy, y);
  }
  if (!stroke_scratch_) stroke_scratch_ = std::make_unique<StrokeScratch>();
  StrokeScratch& sc = *stroke_scratch_;
  sc.segments.resize(static_cast<size_t>(ns));
  StrokeSegment* seg = sc.segments.data();
  // Directions first, then corners: in two short loops the processor overlaps the square roots and
  // divisions of many segments.
  for (int i = 0; i < ns; ++i) {
    const double dx = pts[i + 1].x() - pts[i].x(), dy = pts[i + 1].y() - pts[i].y();
    StrokeSegment& s = seg[i];
    s.len = std::sqrt(dx * dx + dy * dy);
    s.u = {dx / s.len, dy / s.len};
  }
  for (int i = 0; i < ns; ++i) {
    StrokeSegment& s = seg[i];
    if (!(s.len > 1e-3)) return false;
    const QPointF a = pts[i], b = pts[i + 1];
    s.n = {s.u.y, -s.u.x};
    s.la = snapped(a.x() + s.n.x, a.y() + s.n.y);
    s.lb = snapped(b.x() + s.n.x, b.y() + s.n.y);
    s.ra = snapped(a.x() - s.n.x, a.y() - s.n.y);
    s.rb = snapped(b.x() - s.n.x, b.y() - s.n.y);
  }
  static const double kSharp = std::cos(50 * kPi / 180);
  for (int i = 1; i < ns; ++i)
    if (seg[i - 1].u.x * seg[i].u.x + seg[i - 1].u.y * seg[i].u.y < kSharp) return false;

  StrokeGrid g;
  g.x0 = std::max(0, static_cast<int>(std::floor(minx)) - 2);
  g.y0 = std::max(0, static_cast<int>(std::floor(miny)) - 2);
  const int x1 = std::min(img->width() - 1, static_cast<int>(std::ceil(maxx)) + 2);
  const int y1 = std::min(img->height() - 1, static_cast<int>(std::ceil(maxy)) + 2);
  if (x1 < g.x0 || y1 < g.y0) return true;  // wholly off the picture
  g.w = x1 - g.x0 + 1;
  g.h = y1 - g.y0 + 1;
  const size_t cells = static_cast<size_t>(g.w) * g.h;
  if (sc.winding.size() < cells) sc.winding.resize(cells), sc.undecided.resize(cells);
  if (sc.rows.size() < 2 * static_cast<size_t>(g.h)) sc.rows.resize(2 * static_cast<size_t>(g.h));
  g.winding = sc.winding.data();
  g.undecided = sc.undecided.data();
  g.first_col = sc.rows.data();
  g.last_col = g.first_col + g.h;
  std::fill_n(g.first_col, g.h, g.w);
  std::fill_n(g.last_col, g.h, -1);

  // The bands, each closed across its ends; the closing edge at a join is left out, as the join's
  // piece has it the other way round. The first band and the last carry the caps instead.
  auto add_cap = [&](Pt from, double bx, double by, Pt u, Pt nl, Pt to) {
    cap_points(bx, by, u, nl, sc.cap);
    Pt prev = from;
    for (const Pt& q : sc.cap) add_edge(g, prev, q), prev = q;
    add_edge(g, prev, to);
  };
  for (int i = 0; i < ns; ++i) {
    const StrokeSegment& s = seg[i];
    add_edge(g, s.la, s.lb);
    if (i == ns - 1) add_cap(s.lb, pts[i + 1].x(), pts[i + 1].y(), s.u, s.n, s.rb);
    add_edge(g, s.rb, s.ra);
    if (i == 0) add_cap(s.ra, pts[0].x(), pts[0].y(), {-s.u.x, -s.u.y}, {-s.n.x, -s.n.y}, s.la);
  }
  // The joins: the ends of the two bands joined, straight across for the arcs (closed across the
  // bands' ends too, by the edges left out of the bands). The painter takes the inner side, the one
  // the polyline turns to, through the vertex when the segment it goes on along there (the next one
  // on the left side, the one before on the right, as it strokes the right side backwards) is longer
  // than half the pen; else it draws an arc there too.
  for (int i = 1; i < ns; ++i) {
    const StrokeSegment& s0 = seg[i - 1];
    const StrokeSegment& s1 = seg[i];
    const Pt b0 = s0.lb, c0 = s0.rb, a1 = s1.la, c1 = s1.ra;
    const double turn = s0.u.x * s1.u.y - s0.u.y * s1.u.x;
    const double along = turn >= 0 ? s0.len : s1.len;
    if (std::fabs(along - 1.0) < 1e-9) return false;  // too close to tell
    if (along < 1.0) {
      add_edge(g, b0, a1, true);
      add_edge(g, c1, c0, true);
      continue;
    }
    const Pt vq = snapped(pts[i].x(), pts[i].y());
    if (turn >= 0) {
      add_edge(g, b0, a1, true);
      add_edge(g, c1, vq);
      add_edge(g, vq, c0);
    } else {
      add_edge(g, b0, vq);
      add_edge(g, vq, a1);
      add_edge(g, c1, c0, true);
    }
  }
  // The winding about each centre: the crossings summed along each row.
  for (int y = 0; y < g.h; ++y) {
    short* row = g.winding + static_cast<size_t>(y) * g.w;
    for (int x = g.first_col[y] + 1; x <= g.last_col[y]; ++x) row[x] = static_cast<short>(row[x] + row[x - 1]);
  }
  // Near the circle about a vertex, on either side, the join's arcs may add or take away a centre.
  // The painter sweeps an arc through the turn φ from the end of one band, not always towards the
  // other, and closes it with a line to the other band: so the arc and its closing line keep within
  // 1.5 φ (and a slack) of the bisector of the normals, and, as that line spans at most 2 φ, at least
  // cos φ from the vertex (less the rounding). Closer in, between the bands on the outer side, the
  // join fills. Distances and angles are compared squared.
  static const double kCosSlack = std::cos(0.03), kSinSlack = std::sin(0.03);
  constexpr double kOuter2 = kJoinOuter * kJoinOuter;
  for (int i = 1; i < ns; ++i) {
    const double vx = pts[i].x(), vy = pts[i].y();
    const Pt u0 = seg[i - 1].u, u1 = seg[i].u;
    // cos(1.5 φ + 0.03) from cos φ and sin φ by the half angle, a hair smaller, so that a centre on
    // the bound is left undecided.
    const double cphi = std::clamp(u0.x * u1.x + u0.y * u1.y, -1.0, 1.0);
    const double sphi = std::fabs(u0.x * u1.y - u0.y * u1.x);
    const double chalf = std::sqrt((1 + cphi) / 2), shalf = std::sqrt((1 - cphi) / 2);
    const double c15 = cphi * chalf - sphi * shalf, s15 = sphi * chalf + cphi * shalf;
    const double arc_cos = std::max(0.0, c15 * kCosSlack - s15 * kSinSlack - 1e-9);
    const double mx = seg[i - 1].n.x + seg[i].n.x, my = seg[i - 1].n.y + seg[i].n.y;
    const double arc_bound = arc_cos * arc_cos * (mx * mx + my * my);
    const double inner = cphi - kJoinRounding;  // cos φ > 0.64: sharper corners went to the painter
    const double inner2 = inner * inner;
    // The pixels whose centres lie within kJoinOuter of the vertex.
    const int ix0 = std::max(g.x0, iceil(vx - kJoinOuter - 0.5));
    const int ix1 = std::min(g.x0 + g.w - 1, ifloor(vx + kJoinOuter - 0.5));
    const int iy0 = std::max(g.y0, iceil(vy - kJoinOuter - 0.5));
    const int iy1 = std::min(g.y0 + g.h - 1, ifloor(vy + kJoinOuter - 0.5));
    for (int y = iy0; y <= iy1; ++y) {
      const double dy = y + 0.5 - vy;
      bool used = false;
      for (int x = ix0; x <= ix1; ++x) {
        const double dx = x + 0.5 - vx;
        const double r2 = dx * dx + dy * dy;
        if (r2 > kOuter2) continue;
        used = true;
        const int k = g.index(x, y);
        const short w = g.winding[k];
        const double along = dx * mx + dy * my;
        if (r2 >= inner2 && along * along >= arc_bound * r2 && (w >= -1 && w <= 1)) {
          g.undecided[k] = 1;
          continue;
        }
        if (w != 0) continue;
        if (r2 < inner2 && dx * u0.x + dy * u0.y >= 0 && dx * u1.x + dy * u1.y <= 0) {
          g.winding[k] = 1;
          continue;
        }
        g.undecided[k] = 1;
      }
      if (used) g.use(y - g.y0, ix0 - g.x0, ix1 - g.x0);
    }
  }
  // The decided pixels go straight into the image; the undecided ones are left to the painter, which
  // strokes the part of the polyline around them with the drawing cut to those pixels. A pixel centre
  // is decided by the pieces of the outline within reach of it only, so a part that holds every
  // segment within reach of the centre and ends where its own caps do not reach it paints the pixel
  // as the whole polyline would; pixels whose parts overlap are drawn together, with the parts joined
  // (each end of the joined part is either one of theirs or out of their reach).
  std::vector<UndecidedPixel>& left = sc.left;
  left.clear();
  uchar* bits = img->bits();
  const qsizetype bpl = img->bytesPerLine();
  constexpr double kReach = 1.1, kReach2 = kReach * kReach;
  for (int y = 0; y < g.h; ++y) {
    QRgb* row = reinterpret_cast<QRgb*>(bits + (g.y0 + y) * bpl) + g.x0;
    short* wr = g.winding + static_cast<size_t>(y) * g.w;
    unsigned char* ur = g.undecided + static_cast<size_t>(y) * g.w;
    const int c0 = g.first_col[y], c1 = g.last_col[y];
    for (int x = c0; x <= c1; ++x) {
      if (ur[x]) continue;
      if (wr[x] != 0) row[x] = colour;
    }
    if (c1 >= c0) std::fill(wr + c0, wr + c1 + 1, short{0});  // the scratch left clear for the next stroke
    for (int x = c0; x <= c1; ++x) {
      if (!ur[x]) continue;
      ur[x] = 0;
      const double px = g.x0 + x + 0.5, py = g.y0 + y + 0.5;
      int lo = ns, hi = -1;
      for (int i = 0; i < ns; ++i) {
        const double ax = pts[i].x(), ay = pts[i].y(), bx = pts[i + 1].x(), by = pts[i + 1].y();
        if (std::min(ax, bx) - px > kReach || px - std::max(ax, bx) > kReach || std::min(ay, by) - py > kReach ||
            py - std::max(ay, by) > kReach)
          continue;
        // The distance from the centre to segment i.
        const double ex = bx - ax, ey = by - ay;
        const double t = std::clamp(((px - ax) * ex + (py - ay) * ey) / (ex * ex + ey * ey), 0.0, 1.0);
        const double qx = ax + t * ex - px, qy = ay + t * ey - py;
        if (qx * qx + qy * qy <= kReach2) lo = std::min(lo, i), hi = std::max(hi, i + 1);
      }
      if (hi < 0) continue;  // nothing reaches the centre
      auto far = [&](int k) {
        const double qx = pts[k].x() - px, qy = pts[k].y() - py;
        return qx * qx + qy * qy > kReach2;
      };
      while (lo > 0 && !far(lo)) --lo;
      while (hi < ns && !far(hi)) ++hi;
      left.push_back({g.x0 + x, g.y0 + y, lo, hi});
    }
  }
  if (left.empty()) return true;
  std::sort(left.begin(), left.end(), [](const UndecidedPixel& a, const UndecidedPixel& b) { return a.lo < b.lo; });
  QPainter& p = painter();
  p.save();
  std::vector<QRect>& pixels = sc.pixels;
  for (size_t k = 0; k < left.size();) {
    int lo = left[k].lo, hi = left[k].hi;
    pixels.clear();
    for (; k < left.size() && left[k].lo < hi; ++k) {
      hi = std::max(hi, left[k].hi);
      pixels.emplace_back(left[k].x, left[k].y, 1, 1);
    }
    // Row by row, left to right, as a region is made of bands.
    std::sort(pixels.begin(), pixels.end(), [](const QRect& a, const QRect& b) {
      return a.y() != b.y() ? a.y() < b.y() : a.x() < b.x();
    });
    QRegion region;
    region.setRects(pixels.data(), static_cast<int>(pixels.size()));
    p.setClipRegion(region);
    p.drawPolyline(pts + lo, hi - lo + 1);
  }
  p.restore();
  return true;
}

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
      if (!direto || !stroke_wide_polyline(c, cor)) p.drawPolyline(c);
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

void PrinterSurface::end_doc() {
  QPainter& p = painter();
  p.end();
}

// ---------------------------------------------------------------------------------------------
// RecordingSurface

void RecordingSurface::cls() {
  Primitive pr;
  pr.kind = Primitive::Kind::Cls;
  pr.color = back_color_;
  log_.push_back(pr);
  RasterSurface::cls();
}

void RecordingSurface::line(double x1, double y1, double x2, double y2, std::optional<VbColor> color) {
  Primitive pr;
  pr.kind = Primitive::Kind::Line;
  pr.x1 = x1, pr.y1 = y1, pr.x2 = x2, pr.y2 = y2;
  pr.color = color.value_or(fore_color_);
  pr.width = draw_width_;
  pr.style = draw_style_;
  log_.push_back(pr);
  RasterSurface::line(x1, y1, x2, y2, color);
}

void RecordingSurface::lines(const std::vector<QLineF>& batch) {
  for (const QLineF& l : batch) {
    Primitive pr;
    pr.kind = Primitive::Kind::Line;
    pr.x1 = l.x1(), pr.y1 = l.y1(), pr.x2 = l.x2(), pr.y2 = l.y2();
    pr.color = fore_color_;
    pr.width = draw_width_;
    pr.style = draw_style_;
    log_.push_back(pr);
  }
  RasterSurface::lines(batch);
}

void RecordingSurface::box(double x1, double y1, double x2, double y2, std::optional<VbColor> color, bool filled) {
  Primitive pr;
  pr.kind = filled ? Primitive::Kind::FilledBox : Primitive::Kind::Box;
  pr.x1 = x1, pr.y1 = y1, pr.x2 = x2, pr.y2 = y2;
  pr.color = color.value_or(fore_color_);
  pr.width = draw_width_;
  pr.style = draw_style_;
  log_.push_back(pr);
  RasterSurface::box(x1, y1, x2, y2, color, filled);
}

void RecordingSurface::pset(double x, double y, std::optional<VbColor> color) {
  Primitive pr;
  pr.kind = Primitive::Kind::PSet;
  pr.x1 = x, pr.y1 = y;
  pr.color = color.value_or(fore_color_);
  log_.push_back(pr);
  RasterSurface::pset(x, y, color);
}

void RecordingSurface::circle(double x, double y, double r, std::optional<VbColor> color, std::optional<double> start,
                              std::optional<double> end, double aspect) {
  Primitive pr;
  pr.kind = Primitive::Kind::Circle;
  pr.x1 = x, pr.y1 = y, pr.x2 = r;
  pr.color = color.value_or(fore_color_);
  pr.angle = start.value_or(0);
  pr.angle2 = end.value_or(0);
  pr.aspect = aspect;
  pr.width = draw_width_;
  log_.push_back(pr);
  RasterSurface::circle(x, y, r, color, start, end, aspect);
}

void RecordingSurface::print(const std::string& text, bool new_line) {
  Primitive pr;
  pr.kind = Primitive::Kind::Text;
  pr.x1 = current_x_, pr.y1 = current_y_;
  pr.text = text;
  pr.color = fore_color_;
  log_.push_back(pr);
  RasterSurface::print(text, new_line);
}

void RecordingSurface::print_rotated(double x, double y, const std::string& text, double degrees) {
  Primitive pr;
  pr.kind = Primitive::Kind::RotatedText;
  pr.x1 = x, pr.y1 = y;
  pr.text = text;
  pr.angle = degrees;
  pr.color = fore_color_;
  log_.push_back(pr);
  RasterSurface::print_rotated(x, y, text, degrees);
}

void RecordingSurface::polygon(const std::vector<QPointF>& points) {
  Primitive pr;
  pr.kind = Primitive::Kind::Polygon;
  pr.points = points;
  pr.color = fill_color_;
  pr.border = fore_color_;
  log_.push_back(pr);
  RasterSurface::polygon(points);
}

void RecordingSurface::fill_polygon(const std::vector<QPointF>& points, VbColor color, std::optional<VbColor> keep) {
  Primitive pr;
  pr.kind = Primitive::Kind::Polygon;
  pr.points = points;
  pr.color = color;
  pr.border = keep.value_or(-1);
  log_.push_back(pr);
  RasterSurface::fill_polygon(points, color, keep);
}

void RecordingSurface::flood_fill(int device_x, int device_y, VbColor border) {
  Primitive pr;
  pr.kind = Primitive::Kind::FloodFill;
  pr.x1 = device_x, pr.y1 = device_y;
  pr.color = fill_color_;
  pr.border = border;
  log_.push_back(pr);
  RasterSurface::flood_fill(device_x, device_y, border);
}

void RecordingSurface::paint_picture(const QImage& image, double x, double y, double w, double h) {
  Primitive pr;
  pr.kind = Primitive::Kind::Picture;
  pr.x1 = x, pr.y1 = y, pr.x2 = w, pr.y2 = h;
  log_.push_back(pr);
  RasterSurface::paint_picture(image, x, y, w, h);
}

std::vector<Primitive> RecordingSurface::of_kind(Primitive::Kind k) const {
  std::vector<Primitive> out;
  for (const Primitive& p : log_)
    if (p.kind == k) out.push_back(p);
  return out;
}

}  // namespace platform
