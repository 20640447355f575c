/*
 * Turns a report design and its data into placed items on pages, then paints them on a printer or
 * PDF writer. lay_out measures each band, shares the rows out among pages, places the controls and
 * finally fits everything inside the minimum margin; print_report passes the resulting pages to
 * paint_page. Measuring and painting build their fonts with the same function, and all positions
 * stay in twips until paint_page scales them to the device. Placed items point at pictures and
 * drawings inside the design, so the design must outlive its pages and stay unchanged while they
 * are used.
 */
#include "platform/qt/relatorio.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

#include <algorithm>
#include <cerrno>
#include <map>
#include <tuple>

#include "model/destino_gravacao.h"

namespace platform {

// Both factors are rounded to float before multiplying, so the last digits can differ from a
// product in double, and twips_to_mm need not give back exactly the same millimetres.
float mm_to_twips(double mm) { return static_cast<float>(static_cast<float>(mm) * static_cast<float>(kTwipsPerMm)); }
double twips_to_mm(double twips) { return twips / kTwipsPerMm; }

// ---------------------------------------------------------------------------------------------
// Design

ReportControl* ReportSection::find(const std::string& n) {
  const std::string f = fold_name(n);
  // Where two names differ only in letter case, the first control added wins.
  for (auto& c : controls)
    if (fold_name(c.name) == f) return &c;
  return nullptr;
}

ReportControl& ReportSection::control(const std::string& n) {
  if (ReportControl* c = find(n)) return *c;
  throw ReportError("no control " + n + " in " + name);
}

const ReportControl& ReportSection::control(const std::string& n) const {
  // The cast only reaches the shared lookup, which modifies nothing; the caller still gets a const
  // reference.
  return const_cast<ReportSection*>(this)->control(n);
}

ReportControl& ReportSection::add(ReportControlKind kind, const std::string& n, double left, double top, double width,
                                  double height) {
  ReportControl c;
  c.kind = kind;
  c.name = n;
  c.left = left;
  c.top = top;
  c.width = width;
  c.height = height;
  controls.push_back(std::move(c));
  // The reference points into the vector: adding another control may reallocate it and leave the
  // reference dangling, so finish with one control before adding the next.
  return controls.back();
}

double PageSetup::page_width() const {
  // A4 is about 11906 by 16838 twips and Letter 12240 by 15840; landscape returns the long side as
  // the width.
  const double w = paper == PaperSize::A4 ? 210.0 * kTwipsPerMm : 8.5 * 1440.0;
  const double h = paper == PaperSize::A4 ? 297.0 * kTwipsPerMm : 11.0 * 1440.0;
  return orientation == PageOrientation::Portrait ? w : h;
}

double PageSetup::page_height() const {
  const double w = paper == PaperSize::A4 ? 210.0 * kTwipsPerMm : 8.5 * 1440.0;
  const double h = paper == PaperSize::A4 ? 297.0 * kTwipsPerMm : 11.0 * 1440.0;
  return orientation == PageOrientation::Portrait ? h : w;
}

ReportDesign::ReportDesign() {
  page_header.name = "cabecalho";
  detail.name = "dados";
  page_footer.name = "rodape";
}

ReportSection& ReportDesign::section(const std::string& n) {
  const std::string f = fold_name(n);
  // Goes over pointers, so that the reference returned is to the design's own section and not to a
  // copy.
  for (ReportSection* s : {&page_header, &detail, &page_footer})
    if (fold_name(s->name) == f) return *s;
  throw ReportError("no section " + n);
}

const ReportSection& ReportDesign::section(const std::string& n) const {
  return const_cast<ReportDesign*>(this)->section(n);
}

ReportControl& ReportDesign::control(const std::string& s, const std::string& c) { return section(s).control(c); }

const ReportControl& ReportDesign::control(const std::string& s, const std::string& c) const {
  return section(s).control(c);
}

// ---------------------------------------------------------------------------------------------
// Text measuring: fonts sized in twips (one twip per unit), so widths come out in twips.

namespace {

QFont qt_font(const ReportFont& f) {
  QFont q(QString::fromStdString(font_family_for(f.name)));
  // A point is 20 twips, so 8.25 points become 165 units. Sizes are rounded to whole twips and
  // kept at 1 or more, as Qt refuses a pixel size of zero.
  q.setPixelSize(std::max(1, static_cast<int>(f.size * 20.0 + 0.5)));
  q.setBold(f.bold);
  q.setItalic(f.italic);
  // Hinting would fit the glyphs to a pixel grid, while these sizes are scaled to the device only
  // when painted.
  q.setHintingPreference(QFont::PreferNoHinting);
  return q;
}

// The reference stays valid while other fonts are added: map entries do not move, and none is
// erased.
const QFontMetricsF& metrics(const ReportFont& f) {
  using Key = std::tuple<std::string, int, bool, bool>;
  // Kept for the whole run and never destroyed: fonts must not outlive the application object.
  static auto* cache = new std::map<Key, QFontMetricsF>;
  // Size goes into the key as whole hundredths of a point (8.25 is 825), so no floating-point
  // values are compared.
  const Key k{f.name, static_cast<int>(f.size * 100.0 + 0.5), f.bold, f.italic};
  auto it = cache->find(k);
  if (it == cache->end()) it = cache->emplace(k, QFontMetricsF(qt_font(f))).first;
  return it->second;
}

QString qs(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<int>(s.size())); }

// Line breaks of the old controls ("\r\n") as Qt takes them.
QString texto_exibido(const std::string& s) {
  // The pairs must go first: replacing lone "\r" before them would turn each "\r\n" into two line
  // breaks.
  QString t = qs(s);
  t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  t.replace(QChar('\r'), QChar('\n'));
  return t;
}

}  // namespace

// Measures the text as a single line, without the line break conversion that displayed text gets.
double text_width_twips(const std::string& text, const ReportFont& font) {
  return metrics(font).horizontalAdvance(qs(text));
}

double text_height_twips(const ReportFont& font) { return metrics(font).height(); }

// ---------------------------------------------------------------------------------------------
// Layout

namespace {

const ReportFont& fonte_de(const ReportDesign& d, const ReportControl& c) { return c.font ? *c.font : d.font; }

std::string texto_de(const ReportDesign& d, const ReportControl& c, std::optional<std::size_t> linha) {
  if (c.kind == ReportControlKind::Label) return c.caption;
  // Page headers and footers are laid out without a row, so a text box there is empty, as it is in
  // a report without data. A null field also gives empty text.
  if (c.kind != ReportControlKind::TextBox || !d.data || !linha) return {};
  const int i = d.data->field_index(c.data_field);
  const auto& v = d.data->value(*linha, i);
  return v ? *v : std::string();
}

double altura_controle(const ReportDesign& d, const ReportControl& c, std::optional<std::size_t> linha) {
  if (c.kind != ReportControlKind::TextBox || !c.can_grow) return c.height;
  const std::string t = texto_de(d, c, linha);
  if (t.empty()) return c.height;
  // The rectangle is practically endless downwards, so only the width limits the wrapping and the
  // result is the full height of the text. A box never shrinks: with a height of 240, text needing
  // 600 gives 600 and text needing 150 gives 240.
  const QRectF r = metrics(fonte_de(d, c))
                       .boundingRect(QRectF(0, 0, std::max(1.0, c.width), 1e9),
                                     Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, texto_exibido(t));
  return std::max(c.height, r.height());
}

// How far each control moves down because a text box above it grew: controls that start at or
// below the bottom of a growing box move with it. The second value is the total growth.
std::pair<std::vector<double>, double> deslocamentos(const ReportDesign& d, const ReportSection& s,
                                                     std::optional<std::size_t> linha) {
  // Positions are compared as designed, not as already moved, so the order of the controls does
  // not matter. If a box at 0 with height 200 grows by 300, a control at 200 moves down 300 and
  // one at 100 stays. Under two stacked boxes growing by 100 and 300, a control moves by 400.
  std::vector<double> desl(s.controls.size(), 0.0);
  double total = 0;
  for (std::size_t i = 0; i < s.controls.size(); ++i) {
    const ReportControl& c = s.controls[i];
    if (!c.visible || !c.can_grow) continue;
    const double cresce = altura_controle(d, c, linha) - c.height;
    if (cresce <= 0) continue;
    total += cresce;
    for (std::size_t j = 0; j < s.controls.size(); ++j)
      if (j != i && s.controls[j].top >= c.top + c.height) desl[j] += cresce;
  }
  return {desl, total};
}

std::string com_paginas(std::string s, int pagina, int paginas) {
  // The search is case-sensitive, which keeps the two marks apart: "%p/%P" on page 2 of 5 becomes
  // "2/5". Every occurrence is replaced.
  for (const auto& [marca, valor] : {std::pair<std::string, int>{"%p", pagina}, {"%P", paginas}}) {
    for (std::size_t pos = s.find(marca); pos != std::string::npos; pos = s.find(marca, pos)) {
      const std::string n = std::to_string(valor);
      s.replace(pos, marca.size(), n);
      pos += n.size();
    }
  }
  return s;
}

// Appends the band's visible controls in their design order, which is also the painting order: a
// later control covers an earlier one. Page marks are replaced only in labels, so a "%p" coming
// from the data prints as it is.
void coloca_secao(const ReportDesign& d, const ReportSection& s, std::optional<std::size_t> linha, double x0, double y0,
                  int pagina, int paginas, ReportPage& saida) {
  const auto desl = deslocamentos(d, s, linha).first;
  for (std::size_t i = 0; i < s.controls.size(); ++i) {
    const ReportControl& c = s.controls[i];
    if (!c.visible) continue;
    PlacedItem it;
    it.kind = c.kind;
    it.control = c.name;
    it.section = s.name;
    it.alignment = c.alignment;
    it.font = fonte_de(d, c);
    it.color = c.color;
    it.rect = QRectF(x0 + c.left, y0 + c.top + desl[i], c.width, altura_controle(d, c, linha));
    switch (c.kind) {
      case ReportControlKind::Label:
        it.text = com_paginas(c.caption, pagina, paginas);
        break;
      case ReportControlKind::TextBox:
        it.text = texto_de(d, c, linha);
        it.wrap = c.can_grow;
        break;
      case ReportControlKind::Line:
        break;
      case ReportControlKind::Image:
        // A drawing takes precedence over a picture. The item keeps the address of the design's
        // function, not a copy.
        if (c.drawing) {
          it.drawing = &c.drawing;
          break;
        }
        // This continues the loop over the controls, so an image with neither drawing nor picture
        // adds no item.
        if (c.picture.isNull()) continue;
        it.picture = &c.picture;
        // One pixel is 1440 / 96 = 15 twips: a picture 100 pixels wide takes 1500 twips, or the
        // box's width if that is less.
        if (!c.stretch_picture) {
          // At its own size (pixels at 96 per inch), clipped to its box.
          it.rect.setWidth(std::min(c.width, c.picture.width() * 15.0));
          it.rect.setHeight(std::min(c.height, c.picture.height() * 15.0));
        }
        break;
    }
    saida.items.push_back(std::move(it));
  }
}

// Moves every item of the pages inside the minimum margin, shrinking them (boxes and fonts) by
// one factor where the whole does not fit; items already inside stay where they are.
void fit_in_margins(const PageSetup& pg, std::vector<ReportPage>& pages) {
  if (pg.min_margin <= 0) return;
  // The union of what is printed on all pages, so that one move and one factor serve them all and
  // repeated headers and footers stay aligned from page to page.
  QRectF box;
  for (const ReportPage& p : pages)
    for (const PlacedItem& it : p.items)
      if (const auto r = inked_rect(it)) box = box.isNull() ? *r : box.united(*r);
  if (box.isNull()) return;
  const double m = pg.min_margin;
  const QRectF safe(m, m, pg.page_width() - 2 * m, pg.page_height() - 2 * m);
  // Nothing changes when the margins leave no room at all or when everything already lies inside
  // them.
  if (safe.width() <= 0 || safe.height() <= 0 || safe.contains(box)) return;
  // The tighter direction decides, and nothing is ever enlarged: a box 12000 wide in 10800 gives
  // 0.9, applied to heights as well.
  double s = 1;
  if (box.width() > safe.width()) s = std::min(s, safe.width() / box.width());
  if (box.height() > safe.height()) s = std::min(s, safe.height() / box.height());
  // The new corner: as near the old one as the margins allow.
  const double x0 = std::clamp(box.left(), safe.left(), std::max(safe.left(), safe.right() - s * box.width()));
  // A box starting above the margin comes down to it; one passing the bottom by 100 goes up by
  // 100. The inner max keeps the upper limit from falling below the lower one through rounding,
  // which std::clamp does not allow.
  const double y0 = std::clamp(box.top(), safe.top(), std::max(safe.top(), safe.bottom() - s * box.height()));
  for (ReportPage& p : pages)
    for (PlacedItem& it : p.items) {
      // Each item keeps its place relative to the box's corner, scaled by the factor. The fonts
      // shrunk below are the items' own copies, so the design is untouched.
      it.rect = QRectF(x0 + (it.rect.left() - box.left()) * s, y0 + (it.rect.top() - box.top()) * s,
                       it.rect.width() * s, it.rect.height() * s);
      it.font.size *= s;
    }
}

}  // namespace

std::optional<QRectF> inked_rect(const PlacedItem& it) {
  switch (it.kind) {
    case ReportControlKind::Line:
      // A line may have a negative width or height, when it runs leftwards or upwards; the union
      // needs a normal rectangle.
      return it.rect.normalized();
    case ReportControlKind::Image:
      if (!it.picture && !it.drawing) return std::nullopt;
      return it.rect;
    case ReportControlKind::Label:
    case ReportControlKind::TextBox: {
      if (it.text.empty()) return std::nullopt;
      if (it.wrap) return it.rect;
      // Without wrapping, the tiny rectangle does not limit the result, which is the text's
      // natural size. Right-aligned text 3000 wide in a box ending at 2000 therefore starts at
      // -1000, which the box alone would not show.
      const QRectF t = metrics(it.font).boundingRect(QRectF(0, 0, 1, 1), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip,
                                                     texto_exibido(it.text));
      const double x = it.alignment == kAlignLeft    ? it.rect.left()
                       : it.alignment == kAlignRight ? it.rect.right() - t.width()
                                                     : it.rect.center().x() - t.width() / 2;
      return QRectF(x, it.rect.top(), t.width(), t.height());
    }
  }
  return std::nullopt;
}

double band_height(const ReportDesign& d, const ReportSection& s, std::optional<std::size_t> linha) {
  const auto [desl, cresce] = deslocamentos(d, s, linha);
  // With a design height of 300 and a growth of 200 the band is 500 high, but a control at 280
  // with height 100, moved down by 200, stretches it to 580.
  double h = s.height + cresce;
  for (std::size_t i = 0; i < s.controls.size(); ++i) {
    const ReportControl& c = s.controls[i];
    if (c.visible) h = std::max(h, c.top + desl[i] + altura_controle(d, c, linha));
  }
  return h;
}

std::vector<ReportPage> lay_out(const ReportDesign& d) {
  const PageSetup& pg = d.page;
  const double topo = pg.margin_top, base = pg.page_height() - pg.margin_bottom, x0 = pg.margin_left;
  const double h_cab = band_height(d, d.page_header, std::nullopt);
  const double h_rod = band_height(d, d.page_footer, std::nullopt);
  // Rows may use the space from inicio to fim; fim is also where the footer starts.
  const double inicio = topo + h_cab, fim = base - h_rod;

  // First pass: which rows go on which page, at which height.
  struct Banda {
    std::size_t linha;
    double y;
  };
  std::vector<std::vector<Banda>> paginas(1);
  const std::size_t linhas = d.data ? d.data->row_count() : 0;
  double y = inicio;
  for (std::size_t r = 0; r < linhas; ++r) {
    const double h = band_height(d, d.detail, r);
    // A row that would pass the footer's top opens a new page, unless the current page is still
    // empty: a row taller than the whole space is placed anyway, since another page would offer no
    // more room. With 10000 twips free and rows of 4000, the third row goes to page 2.
    if (y + h > fim && !paginas.back().empty()) {
      paginas.emplace_back();
      y = inicio;
    }
    paginas.back().push_back({r, y});
    y += h;
  }

  // Second pass: the bands with the page count known.
  const int total = static_cast<int>(paginas.size());
  std::vector<ReportPage> saida(paginas.size());
  for (int p = 0; p < total; ++p) {
    ReportPage& pagina = saida[static_cast<std::size_t>(p)];
    coloca_secao(d, d.page_header, std::nullopt, x0, topo, p + 1, total, pagina);
    for (const Banda& b : paginas[static_cast<std::size_t>(p)])
      coloca_secao(d, d.detail, b.linha, x0, b.y, p + 1, total, pagina);
    coloca_secao(d, d.page_footer, std::nullopt, x0, fim, p + 1, total, pagina);
  }
  // Must come after every page is placed, since the factor depends on all of them.
  fit_in_margins(pg, saida);
  return saida;
}

// ---------------------------------------------------------------------------------------------
// Output

void paint_page(QPainter& p, const ReportPage& page, double dpi) {
  p.save();
  // At 600 dots per inch, 2400 twips become 1000 dots. The same scale brings fonts sized in twips
  // to their printed size.
  const double s = dpi / 1440.0;
  p.scale(s, s);
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setRenderHint(QPainter::TextAntialiasing, true);
  for (const PlacedItem& it : page.items) {
    switch (it.kind) {
      case ReportControlKind::Line: {
        QPen pen(to_qcolor(it.color));
        pen.setWidthF(10.0);  // about 0.18 mm
        p.setPen(pen);
        // Uses the signed width and height, so a diagonal keeps its direction.
        p.drawLine(QLineF(it.rect.left(), it.rect.top(), it.rect.left() + it.rect.width(),
                          it.rect.top() + it.rect.height()));
        break;
      }
      case ReportControlKind::Image:
        if (it.drawing && *it.drawing) {
          // The drawing may change pen, font or transformation; restoring keeps that from reaching
          // the items after it.
          p.save();
          (*it.drawing)(p, it.rect);
          p.restore();
        } else if (it.picture) {
          p.drawImage(it.rect, *it.picture);
        }
        break;
      case ReportControlKind::Label:
      case ReportControlKind::TextBox: {
        if (it.text.empty()) break;
        p.setPen(to_qcolor(it.color));
        p.setFont(qt_font(it.font));
        // Unwrapped text may run past its box without being cut, which is the extent inked_rect
        // reports.
        int flags = Qt::AlignTop | Qt::TextDontClip;
        flags |= it.alignment == kAlignRight ? Qt::AlignRight : it.alignment == kAlignCenter ? Qt::AlignHCenter : Qt::AlignLeft;
        if (it.wrap) flags |= Qt::TextWordWrap;
        p.drawText(QRectF(it.rect.left(), it.rect.top(), std::max(0.0, it.rect.width()), std::max(1.0, it.rect.height())),
                   flags, texto_exibido(it.text));
        break;
      }
    }
  }
  p.restore();
}

bool print_report(const ReportDesign& d, QPagedPaintDevice& device) {
  const std::vector<ReportPage> paginas = lay_out(d);
  // The layout already includes the margins, so the origin must be the paper's corner and not that
  // of the printable area; the zero margins below serve the same end. This has to be set before
  // painting begins.
  if (auto* printer = dynamic_cast<QPrinter*>(&device)) printer->setFullPage(true);
  const QPageSize tamanho(d.page.paper == PaperSize::A4 ? QPageSize::A4 : QPageSize::Letter);
  device.setPageLayout(QPageLayout(tamanho,
                                   d.page.orientation == PageOrientation::Landscape ? QPageLayout::Landscape
                                                                                      : QPageLayout::Portrait,
                                   QMarginsF(0, 0, 0, 0)));
  QPainter p;
  if (!p.begin(&device)) return false;
  const double dpi = device.logicalDpiX();
  for (std::size_t i = 0; i < paginas.size(); ++i) {
    // Beginning to paint already opens the first page, so a new one is asked for only from the
    // second on.
    if (i > 0 && !device.newPage()) break;
    paint_page(p, paginas[i], dpi);
  }
  return p.end();
}

PrintResult write_report_pdf(const ReportDesign& d, const std::string& caminho) {
  QBuffer documento;
  documento.open(QIODevice::WriteOnly);
  {
    // The writer lives only in this block, so it is finished and gone before the buffer's contents
    // are read.
    QPdfWriter w(&documento);
    w.setResolution(600);
    w.setTitle(qs(d.caption));
    w.setCreator(QStringLiteral("TOV"));
    // A document in memory that cannot be painted is short of memory.
    if (!print_report(d, w)) return PrintResult::failed(falha_escrita_documento(caminho, ENOMEM));
  }
  // Reached only when painting succeeded, so a document that failed midway is not passed on to be
  // written.
  return write_pdf_file(caminho, documento.data());
}

}  // namespace platform
