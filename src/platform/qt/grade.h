// A flex grid over QTableWidget: the grid operations the program's tables use. Rows and columns
// are counted as the old grid counted them: row 0 is the heading row when the grid has a fixed
// row (it is shown as the table's header and keeps its place while the rows scroll), columns
// from 0. Cells carry a text, a background and a text colour, a picture and an alignment; the
// grid has a current cell (Row, Col) that a mouse press moves to the pressed cell, and reports
// cell rectangles so that an editor can be laid over a cell.
//
// An editor (an edit box or a list, a child of the grid) attached to a cell belongs to that cell:
// the grid keeps it laid over the cell on every scroll, resize, column or row size change and row
// insertion or removal, and after a refill over the row that carries the same row key. While any
// part of its cell is in view the editor covers that part; when the whole cell leaves the view, or
// a refill no longer holds the cell, the grid lets go of the editor and says so (editorCellLost),
// and the owner ends the edit as the editor's focus loss does. Keys the editor does not take never
// reach the grid's navigation, so they never move the grid's current cell.
//
// Colours are VbColor values (red + 256·green + 65536·blue). A cell whose colour was never set
// reports 0 for it, as the old grid did, and is painted in the grid's default colours.
#pragma once

#include <QFont>
#include <QHash>
#include <QPixmap>
#include <QPointer>
#include <QTableWidget>
#include <vector>

#include "platform/qt/superficie_desenho.h"

namespace platform {

class GridControl : public QTableWidget {
  Q_OBJECT
 public:
  explicit GridControl(QWidget* parent = nullptr);
  ~GridControl() override;

  // --- Size ----------------------------------------------------------------------------------
  // Number of rows, the heading row included. Shrinking drops the rows below with everything in
  // them; growing adds empty rows.
  int Rows() const;
  void setRows(int n);
  int Cols() const { return columnCount(); }
  void setCols(int n);
  // 0 or 1: whether row 0 is the fixed heading row.
  int FixedRows() const { return fixed_rows_; }
  void setFixedRows(int n);

  // --- Cells by row and column ---------------------------------------------------------------
  QString TextMatrix(int row, int col) const;
  void setTextMatrix(int row, int col, const QString& text);
  VbColor backColor(int row, int col) const;  // 0 when never set
  void setBackColor(int row, int col, VbColor c);
  VbColor foreColor(int row, int col) const;  // 0 when never set
  void setForeColor(int row, int col, VbColor c);
  QPixmap picture(int row, int col) const;
  void setPicture(int row, int col, const QPixmap& p);  // a null pixmap removes the picture
  void setCellAlignmentAt(int row, int col, Qt::Alignment a);
  // The tooltip of a cell; clearCell takes it away with the cell.
  void setToolTipAt(int row, int col, const QString& text);
  // Clears text, colours, picture and alignment of one cell.
  void clearCell(int row, int col);

  // --- Current cell --------------------------------------------------------------------------
  int Row() const { return row_; }
  void setRow(int r);
  int Col() const { return col_; }
  void setCol(int c);
  QString Text() const { return TextMatrix(row_, col_); }
  void setText(const QString& t) { setTextMatrix(row_, col_, t); }
  VbColor CellBackColor() const { return backColor(row_, col_); }
  void setCellBackColor(VbColor c) { setBackColor(row_, col_, c); }
  VbColor CellForeColor() const { return foreColor(row_, col_); }
  void setCellForeColor(VbColor c) { setForeColor(row_, col_, c); }
  QPixmap CellPicture() const { return picture(row_, col_); }
  void setCellPicture(const QPixmap& p) { setPicture(row_, col_, p); }
  void setCellAlignment(Qt::Alignment a) { setCellAlignmentAt(row_, col_, a); }

  // Rectangle of a cell in pixels, relative to the grid widget (the heading row included); an
  // empty rectangle for a cell outside the grid.
  QRect cellRect(int row, int col) const;
  int CellLeft() const { return cellRect(row_, col_).left(); }
  int CellTop() const { return cellRect(row_, col_).top(); }
  int CellWidth() const { return cellRect(row_, col_).width(); }
  int CellHeight() const { return cellRect(row_, col_).height(); }
  // Row and column under a point of the grid widget; -1 when none.
  int rowAtPoint(const QPoint& p) const;
  int colAtPoint(const QPoint& p) const;

  // --- Columns -------------------------------------------------------------------------------
  // Widths in twips (1/1440 inch) at the screen's logical resolution.
  int ColWidth(int col) const;
  void setColWidth(int col, int twips);
  // Width in pixels that shows every text and picture of a column whole, the heading row included
  // (the cells' padding and the grid line counted), the heading row only `with_heading`; 0 for a
  // column outside the grid.
  int contentWidth(int col, bool with_heading = true) const;
  // Alignment of every cell of a column that has none of its own.
  void setColAlignment(int col, Qt::Alignment a);
  Qt::Alignment colAlignment(int col) const;

  // --- Merged cells --------------------------------------------------------------------------
  void mergeCells(int row, int col, int row_span, int col_span);

  // --- Editors laid over a cell ------------------------------------------------------------
  // Lays `editor` over cell (row, col) and keeps it there until it is hidden or detached; the
  // editor is at least `least_height` pixels high and `extra_width` wider than the cell. The cell
  // is found again after a refill by its row's key (setRowKey) when the row has one, otherwise it
  // is followed by its row number through row insertions and removals.
  void attachEditor(QWidget* editor, int row, int col, int least_height = 0, int extra_width = 0);
  void detachEditor(QWidget* editor);
  // The cell the editor is laid over now; -1 when it is not attached.
  int editorRow(const QWidget* editor) const;
  int editorCol(const QWidget* editor) const;
  // The identity of a row across refills (kept with the row's cells; cleared with them).
  void setRowKey(int row, const QString& key);
  QString rowKey(int row) const;

  // --- Redraw switch -------------------------------------------------------------------------
  // While off, changes are not painted; switching it on paints the grid once.
  bool Redraw() const { return redraw_; }
  void setRedraw(bool on);

  // Twips per pixel of this widget's screen.
  double twipsPerPixel() const;

 signals:
  // A mouse button was released over the grid; the current cell is the cell the press was on.
  // x and y are in pixels of the grid widget.
  void MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
  // The current cell changed through a mouse press.
  void RowColChange();
  // The cell `editor` was attached to left the view or is no longer in the grid: the editor is no
  // longer attached (a hidden editor stays hidden; a shown one is hidden after this signal unless
  // the receiver attached it again).
  void editorCellLost(QWidget* editor);

 protected:
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void scrollContentsBy(int dx, int dy) override;
  void resizeEvent(QResizeEvent* e) override;
  void updateGeometries() override;
  bool eventFilter(QObject* object, QEvent* e) override;

 private:
  QTableWidgetItem* item_at(int row, int col, bool create);
  const QTableWidgetItem* item_at(int row, int col) const;
  bool valid(int row, int col) const;
  struct AttachedEditor {
    QPointer<QWidget> editor;
    int row = 0;
    int col = 0;
    QString key;  // the row's key when it had one
    int least_height = 0;
    int extra_width = 0;
    bool lost = false;  // its row was removed
  };
  // Lays every attached editor over its cell, finding keyed rows again; lets go of those whose
  // cell is gone or out of view. Deferred while Redraw is off.
  void placeEditors();
  void rowsRemovedAt(int first, int last);
  void rowsInsertedAt(int first, int last);
  void syncSelection();
  std::vector<AttachedEditor> editors_;
  bool placing_ = false;
  int fixed_rows_ = 1;
  int row_ = 1;
  int col_ = 0;
  bool redraw_ = true;
  std::vector<Qt::Alignment> col_alignment_;
  // Widths of cell texts in the font they were measured in (contentWidth).
  mutable QHash<QString, int> larguras_texto_;
  mutable QFont fonte_medida_;
};

}  // namespace platform
