// The banded report runtime: a report design (page header, detail, page footer) whose controls are
// labels, text boxes bound to a field of the data set by name, lines and pictures; laid out on pages
// of the design's paper and orientation, printed, written to PDF or shown in a preview window
// (relatorio_visualizacao.h).
//
// Lengths are twips (1440 per inch), from the top-left corner of the control's band. A band is as
// tall as its design height or as the lowest visible control placed in it, whichever is more; a text
// box that may grow takes the height its wrapped text needs, and the controls below it move down
// with it. Every page prints the page header at
// its top margin and the page footer at its bottom margin, with as many detail bands as fit between
// them; a report without data, or with no rows, still prints one page with header and footer. In a
// label "%p" stands for the page number and "%P" for the number of pages.
//
// Sections and controls are found by name without regard to letter case.
#pragma once

#include <QImage>
#include <QRectF>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/qt/impressao_resultado.h"
#include "platform/qt/superficie_desenho.h"
#include "platform/report_data.h"

class QPainter;
class QPagedPaintDevice;
class QPrinter;

namespace platform {

constexpr double kTwipsPerMm = 1440.0 / 25.4;

// Millimetres to twips as the old scale conversion gave them: single precision.
float mm_to_twips(double mm);
double twips_to_mm(double twips);

// A section or control that the design does not have.
struct ReportError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct ReportFont {
  std::string name = "Arial";
  double size = 8.25;  // points
  bool bold = false;
  bool italic = false;
};

enum class ReportControlKind { Label, TextBox, Line, Image };

// Text alignment inside a control's box.
enum ReportAlignment { kAlignLeft = 0, kAlignRight = 1, kAlignCenter = 2 };

struct ReportControl {
  std::string name;
  ReportControlKind kind = ReportControlKind::Label;
  double left = 0, top = 0, width = 0, height = 0;  // twips
  std::string caption;     // labels
  std::string data_field;  // text boxes
  int alignment = kAlignLeft;
  bool visible = true;
  std::optional<ReportFont> font;  // none: the report's font
  VbColor color = 0;               // text and line colour
  bool can_grow = false;           // text boxes: wrap and grow downwards
  QImage picture;                  // images
  bool stretch_picture = true;     // images: stretched to the box, or printed at 96 pixels per inch, clipped to it
  // Images: a drawing made on the page's painter into the control's box (lines and text stay
  // lines and text on paper), printed instead of the picture.
  std::function<void(QPainter&, const QRectF&)> drawing;
};

struct ReportSection {
  std::string name;
  double height = 0;  // design height, twips
  std::vector<ReportControl> controls;

  // The control by name (any case); ReportError when there is none.
  ReportControl& control(const std::string& name);
  const ReportControl& control(const std::string& name) const;
  ReportControl* find(const std::string& name);
  // Adds a control and returns it.
  ReportControl& add(ReportControlKind kind, const std::string& name, double left, double top, double width,
                     double height);
};

enum class PaperSize { A4, Letter };
enum class PageOrientation { Portrait, Landscape };

struct PageSetup {
  PageOrientation orientation = PageOrientation::Portrait;
  PaperSize paper = PaperSize::A4;
  double margin_left = 0, margin_top = 0, margin_right = 0, margin_bottom = 0;  // twips
  // The blank paper kept along every edge (twips): what the bands lay out beyond it is moved
  // inside, and shrunk evenly when it does not fit. 0: the bands print where they fall.
  double min_margin = 0;
  // The page's size in twips, turned by the orientation.
  double page_width() const;
  double page_height() const;
};

class ReportDesign {
 public:
  ReportDesign();

  std::string caption;  // the preview window's title
  ReportFont font;      // the report's font
  PageSetup page;
  ReportSection page_header;
  ReportSection detail;
  ReportSection page_footer;
  // The data source; none: an unbound report (header and footer only).
  std::shared_ptr<const ReportData> data;

  // The section by name (any case); ReportError when there is none.
  ReportSection& section(const std::string& name);
  const ReportSection& section(const std::string& name) const;
  ReportControl& control(const std::string& section_name, const std::string& control_name);
  const ReportControl& control(const std::string& section_name, const std::string& control_name) const;
};

// --- Text measuring -----------------------------------------------------------------------------
// Width and one-line height of a text in a font, in twips (the font family that stands in for the
// old name: "Arial" is Liberation Sans, "MS Sans Serif" DejaVu Sans).
double text_width_twips(const std::string& text, const ReportFont& font);
double text_height_twips(const ReportFont& font);
// The two fonts the report layouts measure in: Arial 8 (the placement of texts in cells) and the
// main window's bold 8.25-point MS Sans Serif (label widths).
inline ReportFont arial8() { return {"Arial", 8, false, false}; }
inline ReportFont main_window_font() { return {"MS Sans Serif", 8.25, true, false}; }

// --- Layout -------------------------------------------------------------------------------------
// One thing printed on a page, in twips from the page's top-left corner.
struct PlacedItem {
  ReportControlKind kind = ReportControlKind::Label;
  QRectF rect;
  std::string text;  // labels and text boxes, "%p" / "%P" already replaced
  int alignment = kAlignLeft;
  ReportFont font;
  VbColor color = 0;
  bool wrap = false;
  const QImage* picture = nullptr;  // points into the design
  const std::function<void(QPainter&, const QRectF&)>* drawing = nullptr;  // points into the design
  std::string control;              // the control's name
  std::string section;              // the section's name
};

struct ReportPage {
  std::vector<PlacedItem> items;
};

// The height a band takes for one row of the data (row ignored for the page bands).
double band_height(const ReportDesign& design, const ReportSection& section, std::optional<std::size_t> row);
// Lays the report out on pages. Never fails: a control that cannot be placed is left out. With a
// minimum margin, every page's items are moved (and, where they do not fit, shrunk with their
// fonts, the same for every page) so that nothing prints nearer an edge than that margin.
std::vector<ReportPage> lay_out(const ReportDesign& design);
// What an item puts on paper: its box, or for a one-line text the text's own extent as its
// alignment sets it (it may be wider than its box); an empty text or picture covers nothing.
std::optional<QRectF> inked_rect(const PlacedItem& item);

// --- Output -------------------------------------------------------------------------------------
// Paints one laid-out page on a painter whose device has `dpi` dots per inch.
void paint_page(QPainter& painter, const ReportPage& page, double dpi);
// Prints every page on a printer or PDF writer, whose page layout is set from the design first.
// False when the device cannot be painted on; the job is always ended.
bool print_report(const ReportDesign& design, QPagedPaintDevice& device);
// Writes the report to a PDF file (made in memory, then written whole): done, or why the file could
// not be written.
PrintResult write_report_pdf(const ReportDesign& design, const std::string& path);

}  // namespace platform
