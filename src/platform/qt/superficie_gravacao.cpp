// The recording surface: a raster surface that logs every primitive it is asked to draw, then draws it.
#include "platform/qt/superficie_desenho.h"

namespace platform {

// The entry goes into the log before the base class draws, an order every drawing method here
// keeps; the colour stored is the background colour in force at this moment.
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
  // The log holds the colour resolved at call time, so a later change of the foreground colour
  // leaves this entry as it was; the base call still gets the optional as passed.
  pr.color = color.value_or(fore_color_);
  pr.width = draw_width_;
  pr.style = draw_style_;
  log_.push_back(pr);
  RasterSurface::line(x1, y1, x2, y2, color);
}

void RecordingSurface::lines(const std::vector<QLineF>& batch) {
  // A batch of three segments gives three Line entries, in batch order, but a single base call; an
  // empty batch logs nothing.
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
  // The radius travels in x2; y2 is not set for a circle.
  pr.x1 = x, pr.y1 = y, pr.x2 = r;
  pr.color = color.value_or(fore_color_);
  // An omitted angle is logged as 0, so the log cannot tell it from an explicit 0; the base call
  // still receives the difference.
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
  // Read before the base call, so the entry keeps where the text starts even if printing moves the
  // position. The new_line flag is not logged.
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
  // A border of -1 marks that no keep colour was given. These entries share the Polygon kind with
  // polygon(), whose border is the foreground colour, so of_kind returns both together.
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
  // Here x2 and y2 carry width and height, not a second corner as for lines and boxes; the image
  // itself is not logged.
  pr.x1 = x, pr.y1 = y, pr.x2 = w, pr.y2 = h;
  log_.push_back(pr);
  RasterSurface::paint_picture(image, x, y, w, h);
}

std::vector<Primitive> RecordingSurface::of_kind(Primitive::Kind k) const {
  // Returns copies in drawing order, unaffected by later drawing; empty when nothing of that kind
  // was logged.
  std::vector<Primitive> out;
  for (const Primitive& p : log_)
    if (p.kind == k) out.push_back(p);
  return out;
}

}  // namespace platform
