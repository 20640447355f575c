#include "platform/qt/grade.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QStyle>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

constexpr int kRoleBack = Qt::UserRole + 1;
constexpr int kRoleFore = Qt::UserRole + 2;
constexpr int kRoleOwnAlignment = Qt::UserRole + 3;
constexpr int kRoleRowKey = Qt::UserRole + 4;

}  // namespace

GridControl::GridControl(QWidget* parent) : QTableWidget(parent) {
  setColumnCount(2);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::NoSelection);
  setTabKeyNavigation(false);
  setWordWrap(false);
  setTextElideMode(Qt::ElideNone);  // a text wider than its cell is cut at the cell's edge
  verticalHeader()->hide();
  verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
  verticalHeader()->setMinimumSectionSize(fontMetrics().height() + 2);
  horizontalHeader()->setHighlightSections(false);
  horizontalHeader()->setSectionsClickable(false);
  horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  horizontalHeader()->setStretchLastSection(false);
  setHorizontalHeaderLabels({QString(), QString()});
  col_alignment_.assign(2, Qt::AlignLeft | Qt::AlignVCenter);
  // Every change that moves a cell moves the editors laid over cells with it.
  connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this] { placeEditors(); });
  connect(horizontalHeader(), &QHeaderView::sectionMoved, this, [this] { placeEditors(); });
  connect(verticalHeader(), &QHeaderView::sectionResized, this, [this] { placeEditors(); });
  connect(model(), &QAbstractItemModel::rowsRemoved, this,
          [this](const QModelIndex&, int first, int last) { rowsRemovedAt(first, last); });
  connect(model(), &QAbstractItemModel::rowsInserted, this,
          [this](const QModelIndex&, int first, int last) { rowsInsertedAt(first, last); });
  connect(model(), &QAbstractItemModel::modelReset, this, [this] {
    for (AttachedEditor& a : editors_) a.lost = a.key.isEmpty();
    placeEditors();
  });
}

GridControl::~GridControl() {
  // The children and the model go after this class: nothing of theirs may reach it then.
  for (QObject* o : children())
    if (o->property("tov_grid_editor").toBool()) {
      o->removeEventFilter(this);
      disconnect(o, nullptr, this, nullptr);
    }
  disconnect(model(), nullptr, this, nullptr);
  disconnect(horizontalHeader(), nullptr, this, nullptr);
  disconnect(verticalHeader(), nullptr, this, nullptr);
  editors_.clear();
}

int GridControl::Rows() const { return rowCount() + fixed_rows_; }

void GridControl::setRows(int n) {
  setRowCount(std::max(0, n - fixed_rows_));
  if (row_ >= Rows()) row_ = std::max(fixed_rows_, Rows() - 1);
}

void GridControl::setCols(int n) {
  n = std::max(1, n);
  const int antes = columnCount();
  setColumnCount(n);
  for (int c = antes; c < n; ++c)
    if (!horizontalHeaderItem(c)) setHorizontalHeaderItem(c, new QTableWidgetItem());
  col_alignment_.resize(n, Qt::AlignLeft | Qt::AlignVCenter);
  if (col_ >= n) col_ = n - 1;
}

void GridControl::setFixedRows(int n) {
  n = std::clamp(n, 0, 1);
  if (n == fixed_rows_) return;
  // Every cell keeps its row number and its contents: the heading row's cells move between the
  // header and the table's first row.
  const int cols = columnCount();
  if (n == 0) {
    insertRow(0);
    for (int c = 0; c < cols; ++c) {
      if (QTableWidgetItem* h = takeHorizontalHeaderItem(c)) {
        if (!h->data(kRoleOwnAlignment).toBool()) h->setData(Qt::TextAlignmentRole, static_cast<int>(col_alignment_[c]));
        setItem(0, c, h);
      }
      setHorizontalHeaderItem(c, new QTableWidgetItem());
    }
  } else {
    const bool first_row = rowCount() > 0;
    for (int c = 0; c < cols; ++c) {
      QTableWidgetItem* it = first_row ? takeItem(0, c) : nullptr;
      setHorizontalHeaderItem(c, it ? it : new QTableWidgetItem());
    }
    if (first_row) removeRow(0);
  }
  fixed_rows_ = n;
  horizontalHeader()->setVisible(n == 1);
  if (row_ >= Rows() || row_ < fixed_rows_) row_ = std::max(fixed_rows_, std::min(row_, Rows() - 1));
}

bool GridControl::valid(int row, int col) const {
  return row >= 0 && row < Rows() && col >= 0 && col < columnCount();
}

const QTableWidgetItem* GridControl::item_at(int row, int col) const {
  if (!valid(row, col)) return nullptr;
  if (row < fixed_rows_) return horizontalHeaderItem(col);
  return item(row - fixed_rows_, col);
}

QTableWidgetItem* GridControl::item_at(int row, int col, bool create) {
  if (!valid(row, col)) return nullptr;
  if (row < fixed_rows_) {
    QTableWidgetItem* h = horizontalHeaderItem(col);
    if (!h && create) {
      h = new QTableWidgetItem();
      setHorizontalHeaderItem(col, h);
    }
    return h;
  }
  QTableWidgetItem* it = item(row - fixed_rows_, col);
  if (!it && create) {
    it = new QTableWidgetItem();
    it->setData(Qt::TextAlignmentRole, static_cast<int>(col_alignment_[col]));
    setItem(row - fixed_rows_, col, it);
  }
  return it;
}

QString GridControl::TextMatrix(int row, int col) const {
  const QTableWidgetItem* it = item_at(row, col);
  return it ? it->text() : QString();
}

void GridControl::setTextMatrix(int row, int col, const QString& text) {
  if (QTableWidgetItem* it = item_at(row, col, true)) it->setText(text);
}

VbColor GridControl::backColor(int row, int col) const {
  const QTableWidgetItem* it = item_at(row, col);
  return it ? it->data(kRoleBack).toInt() : 0;
}

void GridControl::setBackColor(int row, int col, VbColor c) {
  if (QTableWidgetItem* it = item_at(row, col, true)) {
    it->setData(kRoleBack, c);
    it->setBackground(QBrush(to_qcolor(c)));
  }
}

VbColor GridControl::foreColor(int row, int col) const {
  const QTableWidgetItem* it = item_at(row, col);
  return it ? it->data(kRoleFore).toInt() : 0;
}

void GridControl::setForeColor(int row, int col, VbColor c) {
  if (QTableWidgetItem* it = item_at(row, col, true)) {
    it->setData(kRoleFore, c);
    it->setForeground(QBrush(to_qcolor(c)));
  }
}

QPixmap GridControl::picture(int row, int col) const {
  const QTableWidgetItem* it = item_at(row, col);
  return it ? it->data(Qt::DecorationRole).value<QPixmap>() : QPixmap();
}

void GridControl::setPicture(int row, int col, const QPixmap& p) {
  if (QTableWidgetItem* it = item_at(row, col, !p.isNull())) {
    if (p.isNull())
      it->setData(Qt::DecorationRole, QVariant());
    else
      it->setData(Qt::DecorationRole, p);
  }
}

void GridControl::setCellAlignmentAt(int row, int col, Qt::Alignment a) {
  if (QTableWidgetItem* it = item_at(row, col, true)) {
    it->setData(Qt::TextAlignmentRole, static_cast<int>(a));
    it->setData(kRoleOwnAlignment, true);
  }
}

void GridControl::setToolTipAt(int row, int col, const QString& text) {
  if (QTableWidgetItem* it = item_at(row, col, true)) it->setToolTip(text);
}

void GridControl::clearCell(int row, int col) {
  if (!valid(row, col)) return;
  if (row < fixed_rows_) {
    setHorizontalHeaderItem(col, new QTableWidgetItem());
    return;
  }
  delete takeItem(row - fixed_rows_, col);
}

void GridControl::setRow(int r) {
  if (r >= 0 && r < Rows()) row_ = r;
  syncSelection();
}

void GridControl::setCol(int c) {
  if (c >= 0 && c < columnCount()) col_ = c;
  syncSelection();
}

void GridControl::syncSelection() {
  // A grid that shows a selection shows it on its current cell, never on a cell clicked before.
  if (selectionMode() == QAbstractItemView::NoSelection || !selectionModel() || row_ < fixed_rows_ ||
      !valid(row_, col_))
    return;
  const QModelIndex i = model()->index(row_ - fixed_rows_, col_);
  if (i == currentIndex() && selectionModel()->isSelected(i)) return;
  const bool rola = hasAutoScroll();
  setAutoScroll(false);  // setting the current cell from code does not scroll the grid
  selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect);
  setAutoScroll(rola);
}

QRect GridControl::cellRect(int row, int col) const {
  if (!valid(row, col)) return {};
  const int x = columnViewportPosition(col) + viewport()->x();
  const int w = columnWidth(col);
  if (row < fixed_rows_) {
    const QHeaderView* h = horizontalHeader();
    return {x, h->y(), w, h->height()};
  }
  const int t = row - fixed_rows_;
  return {x, rowViewportPosition(t) + viewport()->y(), w, rowHeight(t)};
}

int GridControl::rowAtPoint(const QPoint& p) const {
  if (fixed_rows_ == 1 && horizontalHeader()->isVisible() && horizontalHeader()->geometry().contains(p)) return 0;
  const int t = rowAt(p.y() - viewport()->y());
  return t < 0 ? -1 : t + fixed_rows_;
}

int GridControl::colAtPoint(const QPoint& p) const { return columnAt(p.x() - viewport()->x()); }

double GridControl::twipsPerPixel() const {
  const int dpi = logicalDpiX();
  return dpi > 0 ? 1440.0 / dpi : 15.0;
}

int GridControl::ColWidth(int col) const {
  if (col < 0 || col >= columnCount()) return 0;
  return static_cast<int>(std::lround(columnWidth(col) * twipsPerPixel()));
}

void GridControl::setColWidth(int col, int twips) {
  if (col < 0 || col >= columnCount()) return;
  setColumnWidth(col, std::max(0, static_cast<int>(std::lround(twips / twipsPerPixel()))));
}

int GridControl::contentWidth(int col, bool with_heading) const {
  if (col < 0 || col >= columnCount()) return 0;
  // The item view's text margin on each side, as the default delegate paints it.
  const int margem = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
  const QFontMetrics cabecalho(horizontalHeader()->font());
  int largura = 0;
  // The same labels come back at every fill: their widths are measured once per font.
  if (font() != fonte_medida_ || larguras_texto_.size() > 4096) {
    larguras_texto_.clear();
    fonte_medida_ = font();
  }
  const QFontMetrics corpo = fontMetrics();
  for (int r = 0; r < Rows(); ++r) {
    const QTableWidgetItem* it = item_at(r, col);
    if (!it) continue;
    const QString texto = it->text();
    int w = 0;
    if (r < fixed_rows_) {
      if (!with_heading) continue;
      w = texto.isEmpty() ? 0 : cabecalho.horizontalAdvance(texto) + 2 * margem;
    } else if (!texto.isEmpty()) {
      auto medida = larguras_texto_.constFind(texto);
      if (medida == larguras_texto_.cend()) medida = larguras_texto_.insert(texto, corpo.horizontalAdvance(texto));
      w = *medida + 2 * margem;
    }
    const QVariant figura = it->data(Qt::DecorationRole);
    if (figura.isValid()) {
      const QPixmap p = figura.value<QPixmap>();
      if (!p.isNull()) w += static_cast<int>(std::ceil(p.deviceIndependentSize().width())) + 2 * margem;
    }
    largura = std::max(largura, w);
  }
  // The header paints its own margins around a heading.
  if (with_heading && fixed_rows_ == 1 && !TextMatrix(0, col).isEmpty())
    largura = std::max(largura, horizontalHeader()->sectionSizeHint(col));
  return largura == 0 ? 0 : largura + (showGrid() ? 1 : 0);
}

void GridControl::setColAlignment(int col, Qt::Alignment a) {
  if (col < 0 || col >= columnCount()) return;
  col_alignment_[col] = a;
  for (int t = 0; t < rowCount(); ++t) {
    QTableWidgetItem* it = item(t, col);
    if (it && !it->data(kRoleOwnAlignment).toBool()) it->setData(Qt::TextAlignmentRole, static_cast<int>(a));
  }
}

Qt::Alignment GridControl::colAlignment(int col) const {
  if (col < 0 || col >= columnCount()) return Qt::AlignLeft | Qt::AlignVCenter;
  return col_alignment_[col];
}

void GridControl::mergeCells(int row, int col, int row_span, int col_span) {
  if (!valid(row, col) || row < fixed_rows_) return;
  setSpan(row - fixed_rows_, col, std::max(1, row_span), std::max(1, col_span));
}

void GridControl::setRedraw(bool on) {
  if (on == redraw_) return;
  redraw_ = on;
  setUpdatesEnabled(on);
  if (on) {
    viewport()->update();
    // A refill happens with the redraw off: the editors find their cells once it is over.
    placeEditors();
  }
}

// =================================================================================================
// Editors laid over a cell

void GridControl::setRowKey(int row, const QString& key) {
  if (row < fixed_rows_) return;
  if (QTableWidgetItem* it = item_at(row, 0, true)) it->setData(kRoleRowKey, key);
}

QString GridControl::rowKey(int row) const {
  if (row < fixed_rows_) return {};
  const QTableWidgetItem* it = item_at(row, 0);
  return it ? it->data(kRoleRowKey).toString() : QString();
}

void GridControl::attachEditor(QWidget* editor, int row, int col, int least_height, int extra_width) {
  if (!editor) return;
  detachEditor(editor);
  AttachedEditor a;
  a.editor = editor;
  a.row = row;
  a.col = col;
  a.key = rowKey(row);
  a.least_height = least_height;
  a.extra_width = extra_width;
  a.lost = !valid(row, col) || row < fixed_rows_;
  // An editor opens on a cell in view.
  if (!a.lost) scrollTo(model()->index(row - fixed_rows_, col));
  editors_.push_back(a);
  // A press on the grid (its scroll bars included) would take the focus from the editor and end
  // the edit: while the editor is laid over a cell, the grid's focus is the editor's.
  setFocusProxy(editor);
  if (!editor->property("tov_grid_editor").toBool()) {
    editor->setProperty("tov_grid_editor", true);
    editor->installEventFilter(this);
    connect(editor, &QObject::destroyed, this, [this](QObject* o) {
      std::erase_if(editors_, [o](const AttachedEditor& e) { return e.editor == o; });
      if (editors_.empty()) setFocusProxy(nullptr);
    });
  }
  placeEditors();
}

void GridControl::detachEditor(QWidget* editor) {
  std::erase_if(editors_, [editor](const AttachedEditor& e) { return e.editor == editor; });
  if (focusProxy() == editor) setFocusProxy(editors_.empty() ? nullptr : editors_.back().editor.data());
}

int GridControl::editorRow(const QWidget* editor) const {
  for (const AttachedEditor& a : editors_)
    if (a.editor == editor) return a.row;
  return -1;
}

int GridControl::editorCol(const QWidget* editor) const {
  for (const AttachedEditor& a : editors_)
    if (a.editor == editor) return a.col;
  return -1;
}

void GridControl::rowsRemovedAt(int first, int last) {
  // Rows of the table; the grid's row numbers are one more when row 0 is the heading.
  first += fixed_rows_;
  last += fixed_rows_;
  for (AttachedEditor& a : editors_) {
    if (a.row > last) a.row -= last - first + 1;
    else if (a.row >= first) a.lost = true;
  }
  placeEditors();
}

void GridControl::rowsInsertedAt(int first, int last) {
  first += fixed_rows_;
  last += fixed_rows_;
  for (AttachedEditor& a : editors_)
    if (!a.lost && a.row >= first) a.row += last - first + 1;
  placeEditors();
}

void GridControl::placeEditors() {
  if (placing_ || editors_.empty()) return;
  if (!redraw_) return;  // the refill under way ends with setRedraw(true)
  placing_ = true;
  std::vector<QPointer<QWidget>> lost;
  const QRect vista = viewport()->geometry();
  for (auto it = editors_.begin(); it != editors_.end();) {
    AttachedEditor& a = *it;
    if (!a.key.isEmpty() && rowKey(a.row) != a.key) {
      // A refill: the cell is the row that carries the same key, wherever it is now.
      a.lost = true;
      for (int r = fixed_rows_; r < Rows(); ++r)
        if (rowKey(r) == a.key) {
          a.row = r;
          a.lost = false;
          break;
        }
    } else if (!a.key.isEmpty()) {
      a.lost = false;
    }
    bool gone = a.lost || !valid(a.row, a.col) || a.row < fixed_rows_;
    if (!gone) {
      const QRect celula = cellRect(a.row, a.col);
      const QRect r(celula.x(), celula.y(), celula.width() + a.extra_width, std::max(celula.height(), a.least_height));
      if (isVisible() && !celula.intersects(vista)) gone = true;  // the whole cell left the view
      else a.editor->setGeometry(isVisible() ? r.intersected(vista) : r);
    }
    if (gone) {
      lost.emplace_back(a.editor);
      if (focusProxy() == a.editor) setFocusProxy(nullptr);
      it = editors_.erase(it);
    } else {
      ++it;
    }
  }
  placing_ = false;
  for (const QPointer<QWidget>& e : lost) {
    if (!e) continue;
    emit editorCellLost(e);
    if (e && editorRow(e) < 0 && !e->isHidden()) e->hide();
  }
}

bool GridControl::eventFilter(QObject* object, QEvent* e) {
  // An editor hidden by its owner is no longer laid over its cell; an editor hidden because the
  // grid is hidden stays attached.
  if (e->type() == QEvent::Hide) {
    auto* w = qobject_cast<QWidget*>(object);
    if (w && w->isHidden()) detachEditor(w);
  }
  return QTableWidget::eventFilter(object, e);
}

void GridControl::keyPressEvent(QKeyEvent* e) {
  // A key an open editor did not take (an arrow in an edit box, PageDown) would move the grid's
  // current cell under the editor: while an editor is laid over a cell, the grid takes no keys.
  for (const AttachedEditor& a : editors_)
    if (a.editor && !a.editor->isHidden()) {
      e->accept();
      return;
    }
  QTableWidget::keyPressEvent(e);
}

void GridControl::scrollContentsBy(int dx, int dy) {
  QTableWidget::scrollContentsBy(dx, dy);
  placeEditors();
}

void GridControl::resizeEvent(QResizeEvent* e) {
  QTableWidget::resizeEvent(e);
  placeEditors();
}

void GridControl::updateGeometries() {
  QTableWidget::updateGeometries();
  placeEditors();
}

void GridControl::mousePressEvent(QMouseEvent* e) {
  const QPoint p = e->position().toPoint() + viewport()->pos();
  const int r = rowAtPoint(p), c = colAtPoint(p);
  if (r >= fixed_rows_ && c >= 0) {
    row_ = r;
    col_ = c;
    emit RowColChange();
  }
  QTableWidget::mousePressEvent(e);
}

void GridControl::mouseReleaseEvent(QMouseEvent* e) {
  QTableWidget::mouseReleaseEvent(e);
  const QPoint p = e->position().toPoint() + viewport()->pos();
  emit MouseUp(e->button(), e->modifiers(), p.x(), p.y());
}

void GridControl::mouseDoubleClickEvent(QMouseEvent* e) {
  // A double click is a press like any other: the release that follows reports it.
  mousePressEvent(e);
}

}  // namespace platform
