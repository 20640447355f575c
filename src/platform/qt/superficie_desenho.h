// Drawing surfaces: the picture-box and printer operations the drawing code of the program uses
// (Line, PSet, Point, Circle, Print at CurrentX/CurrentY, TextWidth/TextHeight, ForeColor,
// DrawWidth, DrawStyle, FillColor/FillStyle, BackColor, Cls, user Scale, polygon and flood fills,
// PaintPicture). Coordinates are given in the surface's current scale; the surface converts them
// to device pixels.
//
// Three implementations:
//  - RasterSurface: a QImage backing store (the persistent image of a picture box); PictureBox
//    (picture_box.h) shows one in a widget;
//  - PrinterSurface: a printed page (QPrinter or QPdfWriter), millimetres by default;
//  - RecordingSurface: a raster surface that also logs every primitive with its coordinates and
//    text, for tests.
#pragma once

#include <QColor>
#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QPointF>
#include <QPolygonF>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class QPagedPaintDevice;

namespace platform {
class TwoPixelStroker;
}

namespace platform {

// A colour as the old runtime held it: red + 256·green + 65536·blue.
using VbColor = std::int32_t;

constexpr VbColor rgb(int r, int g, int b) { return r + 256 * g + 65536 * b; }
constexpr int red_of(VbColor c) { return c & 0xFF; }
constexpr int green_of(VbColor c) { return (c >> 8) & 0xFF; }
constexpr int blue_of(VbColor c) { return (c >> 16) & 0xFF; }

QColor to_qcolor(VbColor c);
VbColor from_qcolor(const QColor& c);

// The 16-colour QBColor palette (0 black .. 15 bright white); 12 is pure red, 5 magenta
// (128, 0, 128). An index outside 0..15 yields nullopt.
std::optional<VbColor> qb_color(int index);

constexpr VbColor kBlack = 0;
constexpr VbColor kWhite = rgb(255, 255, 255);

// Scale modes, numbered as the old runtime numbered them.
enum class ScaleMode { User = 0, Twip = 1, Point = 2, Pixel = 3, Character = 4, Inch = 5, Millimeter = 6, Centimeter = 7 };

// 0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot, 5 transparent, 6 inside solid. With a
// draw width above 1 the styles 1 to 4 come out solid.
enum class DrawStyle { Solid = 0, Dash = 1, Dot = 2, DashDot = 3, DashDotDot = 4, Transparent = 5, InsideSolid = 6 };

// 0 solid, 1 transparent (the default), 2.. hatchings.
enum class FillStyle {
  Solid = 0, Transparent = 1, HorizontalLine = 2, VerticalLine = 3, UpwardDiagonal = 4, DownwardDiagonal = 5,
  Cross = 6, DiagonalCross = 7
};

struct SurfaceFont {
  std::string name = "MS Sans Serif";
  double size = 8.25;  // points
  bool bold = false;
  bool italic = false;
  bool underline = false;
};

// The font family that stands in for a font name of the old system: "Arial" is Liberation Sans,
// "MS Sans Serif" and "Small Fonts" are DejaVu Sans; any other name is used as it stands.
std::string font_family_for(const std::string& name);

// One primitive as a recording surface logs it. Coordinates are in the scale units the caller
// gave (after conversion to double); device pixels for flood fills.
struct Primitive {
  enum class Kind { Cls, Line, Box, FilledBox, PSet, Circle, Text, RotatedText, Polygon, FloodFill, Picture };
  Kind kind = Kind::Line;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  std::vector<QPointF> points;  // polygons
  std::string text;             // texts
  VbColor color = 0;            // line/point/text colour; fill colour of fills; back colour of Cls
  VbColor border = 0;           // border colour of flood fills; colour a polygon fill keeps (-1 none)
  int width = 1;                // draw width
  DrawStyle style = DrawStyle::Solid;
  double angle = 0;             // rotated text: degrees counter-clockwise; circles: start angle
  double angle2 = 0;            // circles: end angle
  double aspect = 1;            // circles
};

class DrawingSurface {
 public:
  virtual ~DrawingSurface();

  // --- device -------------------------------------------------------------------------------
  // Inner size in device pixels and the device's resolution.
  virtual double device_width() const = 0;
  virtual double device_height() const = 0;
  virtual double dpi_x() const = 0;
  virtual double dpi_y() const = 0;

  // --- scale --------------------------------------------------------------------------------
  ScaleMode scale_mode() const { return scale_mode_; }
  // A unit mode puts the origin at the top-left corner and measures the inner size in that unit;
  // User keeps the last user scale.
  void set_scale_mode(ScaleMode m);
  // Scale (x1, y1)-(x2, y2): (x1, y1) is the top-left corner, (x2, y2) the bottom-right; y may
  // run upwards (y1 > y2).
  void scale(double x1, double y1, double x2, double y2);
  double scale_left() const { return scale_left_; }
  double scale_top() const { return scale_top_; }
  double scale_width() const { return scale_width_; }
  double scale_height() const { return scale_height_; }
  void set_scale_left(double v);
  void set_scale_top(double v);
  void set_scale_width(double v);
  void set_scale_height(double v);
  // Conversions between the current scale and device pixels.
  double to_device_x(double x) const;
  double to_device_y(double y) const;
  double from_device_x(double px) const;
  double from_device_y(double py) const;
  // A length in the current scale along x or y, in device pixels (absolute value).
  double length_to_device_x(double len) const;
  double length_to_device_y(double len) const;

  // --- pen, fill and text state -------------------------------------------------------------
  VbColor fore_color() const { return fore_color_; }
  void set_fore_color(VbColor c) { fore_color_ = c; }
  VbColor back_color() const { return back_color_; }
  // As on a picture box, a new back colour clears the surface.
  void set_back_color(VbColor c);
  VbColor fill_color() const { return fill_color_; }
  void set_fill_color(VbColor c) { fill_color_ = c; }
  FillStyle fill_style() const { return fill_style_; }
  void set_fill_style(FillStyle s) { fill_style_ = s; }
  int draw_width() const { return draw_width_; }
  void set_draw_width(int w) { draw_width_ = w < 1 ? 1 : w; }
  DrawStyle draw_style() const { return draw_style_; }
  void set_draw_style(DrawStyle s) { draw_style_ = s; }
  const SurfaceFont& font() const { return font_; }
  void set_font(const SurfaceFont& f) { font_ = f; }
  void set_font_name(const std::string& n) { font_.name = n; }
  void set_font_size(double s) { font_.size = s; }
  void set_font_bold(bool b) { font_.bold = b; }
  void set_font_italic(bool b) { font_.italic = b; }
  double current_x() const { return current_x_; }
  double current_y() const { return current_y_; }
  void set_current_x(double x) { current_x_ = x; }
  void set_current_y(double y) { current_y_ = y; }

  // --- primitives ---------------------------------------------------------------------------
  // Clears to the back colour; CurrentX/CurrentY go to the scale's top-left corner.
  virtual void cls() = 0;
  // Line (x1, y1)-(x2, y2) in the fore colour or the given colour; the current point moves to
  // (x2, y2).
  virtual void line(double x1, double y1, double x2, double y2, std::optional<VbColor> color = std::nullopt) = 0;
  // Line -(x, y): from the current point.
  void line_to(double x, double y, std::optional<VbColor> color = std::nullopt);
  // A batch of lines in the fore colour, as line() would draw them one after the other; the
  // current point moves to the end of the last one.
  virtual void lines(const std::vector<QLineF>& batch);
  // Line ..., B (outline in the colour, filled with FillColor/FillStyle) and Line ..., BF (filled
  // with the colour itself).
  virtual void box(double x1, double y1, double x2, double y2, std::optional<VbColor> color, bool filled) = 0;
  virtual void pset(double x, double y, std::optional<VbColor> color = std::nullopt) = 0;
  // The colour of the pixel under a point; -1 outside the surface or where the device keeps no
  // image (the printer).
  virtual VbColor point(double x, double y) = 0;
  // Circle (x, y), r [, colour [, start, end [, aspect]]]: angles in radians counter-clockwise
  // from three o'clock; a negative angle also draws the radius to that end. The radius is
  // measured along x (along y when aspect > 1). Filled with FillColor/FillStyle when closed.
  virtual void circle(double x, double y, double r, std::optional<VbColor> color = std::nullopt,
                      std::optional<double> start = std::nullopt, std::optional<double> end = std::nullopt,
                      double aspect = 1.0) = 0;
  // Print at CurrentX/CurrentY (the text's top-left corner) in the fore colour and font. With
  // new_line the current point goes to the start of the next line (x = ScaleLeft), else to the
  // end of the text.
  virtual void print(const std::string& text, bool new_line = true) = 0;
  virtual double text_width(const std::string& text) const = 0;   // scale units along x
  virtual double text_height(const std::string& text) const = 0;  // scale units along y (one line)
  // Text turned by `degrees` counter-clockwise about its top-left corner at (x, y).
  virtual void print_rotated(double x, double y, const std::string& text, double degrees) = 0;
  // Polygon: filled with FillColor/FillStyle, outlined in the fore colour (unless the draw style
  // is transparent).
  virtual void polygon(const std::vector<QPointF>& points) = 0;
  // A polygon filled with a colour, without outline (winding rule). With `keep`, pixels of that
  // colour inside the polygon are left as they are, as a fill bounded by a border colour leaves
  // the border (on devices that keep an image; a printed page is filled whole).
  virtual void fill_polygon(const std::vector<QPointF>& points, VbColor color,
                            std::optional<VbColor> keep = std::nullopt) = 0;
  // Flood fill from a device pixel: paints with FillColor the connected area that contains the
  // seed and is bounded by pixels of the border colour (4-connected). Nothing on devices that
  // keep no image, or when the seed lies outside or on the border colour.
  virtual void flood_fill(int device_x, int device_y, VbColor border) = 0;
  // PaintPicture: the image stretched into the rectangle (x, y, w, h) of the current scale.
  virtual void paint_picture(const QImage& image, double x, double y, double w, double h) = 0;

 protected:
  DrawingSurface() = default;
  // Unit size of a scale mode in device pixels along x and y.
  double unit_pixels_x(ScaleMode m) const;
  double unit_pixels_y(ScaleMode m) const;
  // Re-applies a unit scale mode after the device size changed.
  void refresh_unit_scale();

  ScaleMode scale_mode_ = ScaleMode::Twip;
  double scale_left_ = 0, scale_top_ = 0, scale_width_ = 1, scale_height_ = 1;
  VbColor fore_color_ = kBlack;
  VbColor back_color_ = kWhite;
  VbColor fill_color_ = kBlack;
  FillStyle fill_style_ = FillStyle::Transparent;
  int draw_width_ = 1;
  DrawStyle draw_style_ = DrawStyle::Solid;
  SurfaceFont font_;
  double current_x_ = 0, current_y_ = 0;
};

// Shared QPainter implementation of the primitives, on whatever paint device a subclass holds.
class PainterSurface : public DrawingSurface {
 public:
  ~PainterSurface() override;
  void cls() override;
  void line(double x1, double y1, double x2, double y2, std::optional<VbColor> color = std::nullopt) override;
  void lines(const std::vector<QLineF>& batch) override;
  void box(double x1, double y1, double x2, double y2, std::optional<VbColor> color, bool filled) override;
  void pset(double x, double y, std::optional<VbColor> color = std::nullopt) override;
  VbColor point(double x, double y) override;
  void circle(double x, double y, double r, std::optional<VbColor> color = std::nullopt,
              std::optional<double> start = std::nullopt, std::optional<double> end = std::nullopt,
              double aspect = 1.0) override;
  void print(const std::string& text, bool new_line = true) override;
  double text_width(const std::string& text) const override;
  double text_height(const std::string& text) const override;
  void print_rotated(double x, double y, const std::string& text, double degrees) override;
  void polygon(const std::vector<QPointF>& points) override;
  void fill_polygon(const std::vector<QPointF>& points, VbColor color,
                    std::optional<VbColor> keep = std::nullopt) override;
  void flood_fill(int device_x, int device_y, VbColor border) override;
  void paint_picture(const QImage& image, double x, double y, double w, double h) override;

  // Ends the painter so that the device holds everything drawn (before the image is read).
  void flush() const;
  QFont qfont() const;

 protected:
  PainterSurface() = default;
  virtual QPaintDevice* paint_device() const = 0;
  // The raster image when the device keeps one (nullptr for printers).
  virtual QImage* raster() const { return nullptr; }
  // The raster image with a clear still owed to it done; what reads or writes pixels uses this.
  QImage* pixels() const;
  QPainter& painter() const;
  QPen make_pen(VbColor c) const;
  QBrush fill_brush() const;

 private:
  mutable std::unique_ptr<QPainter> painter_;
  // The colour a clear left to fill the picture with before it is next drawn on or read.
  mutable std::optional<QRgb> pending_clear_;
  // Flood fill marks, one per pixel, all clear between fills.
  std::vector<unsigned char> fill_seen_;
  // Scratch list of the pixels a polygon fill keeps (reused, so that it does not grow each time).
  std::vector<std::pair<QRgb*, QRgb>> kept_pixels_;
  // Draws the two-pixel lines of a picture (traco_dois_pixels.h); made on first use.
  std::unique_ptr<TwoPixelStroker> two_pixel_stroker_;
  TwoPixelStroker& two_pixel_stroker();
};

// The persistent image of a picture box: a QImage of the given pixel size (96 dots per inch,
// as the screen of the old system), white, twip scale until the caller sets another.
class RasterSurface : public PainterSurface {
 public:
  RasterSurface(int width_px, int height_px);
  ~RasterSurface() override;
  double device_width() const override { return image_.width(); }
  double device_height() const override { return image_.height(); }
  double dpi_x() const override { return 96.0; }
  double dpi_y() const override { return 96.0; }
  // New pixel size; the drawing is kept at the top-left, new area in the back colour. The scale
  // of a unit mode follows the new size; a user scale stays.
  void resize(int width_px, int height_px);
  // The image with everything drawn so far.
  const QImage& image() const;

 protected:
  QPaintDevice* paint_device() const override { return &image_; }
  QImage* raster() const override { return &image_; }

 private:
  mutable QImage image_;
};

// A printed page on a QPrinter or QPdfWriter (the device is not owned). Millimetre scale at
// the start; point() gives -1 and flood fills paint nothing.
class PrinterSurface : public PainterSurface {
 public:
  explicit PrinterSurface(QPagedPaintDevice* device);
  ~PrinterSurface() override;
  double device_width() const override;
  double device_height() const override;
  double dpi_x() const override;
  double dpi_y() const override;
  // NewPage: the next page (the scale and pen state stay).
  void new_page();
  // EndDoc: ends the painter and so the document. False when the device could not be painted on
  // (a printer that refused the job) or the document could not be ended.
  bool end_doc();

 protected:
  QPaintDevice* paint_device() const override;

 private:
  QPagedPaintDevice* device_;
};

// A raster surface that logs every primitive, for tests (superficie_gravacao.cpp).
class RecordingSurface : public RasterSurface {
 public:
  RecordingSurface(int width_px = 400, int height_px = 300) : RasterSurface(width_px, height_px) {}
  void cls() override;
  void line(double x1, double y1, double x2, double y2, std::optional<VbColor> color = std::nullopt) override;
  void lines(const std::vector<QLineF>& batch) override;
  void box(double x1, double y1, double x2, double y2, std::optional<VbColor> color, bool filled) override;
  void pset(double x, double y, std::optional<VbColor> color = std::nullopt) override;
  void circle(double x, double y, double r, std::optional<VbColor> color = std::nullopt,
              std::optional<double> start = std::nullopt, std::optional<double> end = std::nullopt,
              double aspect = 1.0) override;
  void print(const std::string& text, bool new_line = true) override;
  void print_rotated(double x, double y, const std::string& text, double degrees) override;
  void polygon(const std::vector<QPointF>& points) override;
  void fill_polygon(const std::vector<QPointF>& points, VbColor color,
                    std::optional<VbColor> keep = std::nullopt) override;
  void flood_fill(int device_x, int device_y, VbColor border) override;
  void paint_picture(const QImage& image, double x, double y, double w, double h) override;

  const std::vector<Primitive>& log() const { return log_; }
  void clear_log() { log_.clear(); }
  // The logged primitives of one kind.
  std::vector<Primitive> of_kind(Primitive::Kind k) const;

 private:
  std::vector<Primitive> log_;
};

// Prints `text` from the current position in as many lines as it needs to stay inside the
// surface's width, breaking between words (a single word wider than the surface keeps its own
// line). Each line starts at the current x the text started at. A text that fits is one Print.
void print_wrapped(DrawingSurface& s, const std::string& text);

}  // namespace platform
