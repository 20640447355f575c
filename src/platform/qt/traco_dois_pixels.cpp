#include "platform/qt/traco_dois_pixels.h"

#include <QPainter>
#include <QRegion>

#include <algorithm>
#include <cmath>
#include <vector>

namespace platform {

namespace {

constexpr double kPi = 3.14159265358979323846;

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
struct TwoPixelStroker::StrokeScratch {
  std::vector<StrokeSegment> segments;
  std::vector<short> winding;
  std::vector<unsigned char> undecided;
  std::vector<int> rows;
  std::vector<Pt> cap;
  std::vector<UndecidedPixel> left;
  std::vector<QRect> pixels;
};

bool TwoPixelStroker::stroke(QImage* img, QPainter& painter, const QPolygonF& chain, QRgb colour) {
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
  QPainter& p = painter;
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

TwoPixelStroker::TwoPixelStroker() = default;
TwoPixelStroker::~TwoPixelStroker() = default;

}  // namespace platform
