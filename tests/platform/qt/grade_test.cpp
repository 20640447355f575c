// The flex grid stand-in: rows with the heading row, cell texts, colours and pictures, the current
// cell, column widths in twips, cell rectangles and the mouse.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>

#include "platform/qt/grade.h"

using platform::GridControl;

namespace {

void clica(GridControl& g, const QRect& celula, Qt::MouseButton botao = Qt::LeftButton) {
  // Mouse events of a table reach its viewport, in viewport coordinates.
  const QPointF p = celula.center() - g.viewport()->pos();
  const QPointF global = g.viewport()->mapToGlobal(p);
  QMouseEvent press(QEvent::MouseButtonPress, p, global, botao, botao, Qt::NoModifier);
  QApplication::sendEvent(g.viewport(), &press);
  QMouseEvent release(QEvent::MouseButtonRelease, p, global, botao, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(g.viewport(), &release);
}

}  // namespace

TEST(GridControl, LinhasContamALinhaDeTitulo) {
  GridControl g;
  g.setCols(4);
  g.setRows(5);
  EXPECT_EQ(g.Rows(), 5);
  EXPECT_EQ(g.rowCount(), 4);
  g.setTextMatrix(0, 1, "Variável");
  g.setTextMatrix(4, 3, "mm");
  EXPECT_EQ(g.TextMatrix(0, 1), "Variável");
  EXPECT_EQ(g.horizontalHeaderItem(1)->text(), "Variável");
  EXPECT_EQ(g.TextMatrix(4, 3), "mm");
  EXPECT_EQ(g.TextMatrix(5, 0), "");   // outside the grid
  g.setTextMatrix(9, 9, "nada");       // ignored
  // Shrinking drops the rows below with everything in them.
  g.setBackColor(3, 2, 255);
  g.setRows(2);
  g.setRows(5);
  EXPECT_EQ(g.TextMatrix(4, 3), "");
  EXPECT_EQ(g.backColor(3, 2), 0);
  EXPECT_EQ(g.TextMatrix(0, 1), "Variável");  // the heading stays

  g.setFixedRows(0);
  EXPECT_EQ(g.Rows(), 5);
  EXPECT_EQ(g.rowCount(), 5);
  EXPECT_TRUE(g.horizontalHeader()->isHidden());
}

TEST(GridControl, MudarALinhaFixaMantemCadaCelulaNaSuaLinha) {
  GridControl g;
  g.setCols(3);
  g.setRows(3);
  g.setTextMatrix(0, 1, "Valor");
  g.setBackColor(0, 2, 255);
  g.setTextMatrix(1, 1, "12,5");
  g.setTextMatrix(2, 0, "fim");
  struct Caso {
    int fixas;
    int linhas_tabela;
  } casos[] = {{0, 3}, {1, 2}, {0, 3}};
  for (const Caso& c : casos) {
    g.setFixedRows(c.fixas);
    EXPECT_EQ(g.Rows(), 3) << c.fixas;
    EXPECT_EQ(g.rowCount(), c.linhas_tabela) << c.fixas;
    EXPECT_EQ(g.TextMatrix(0, 1), "Valor") << c.fixas;
    EXPECT_EQ(g.backColor(0, 2), 255) << c.fixas;
    EXPECT_EQ(g.TextMatrix(1, 1), "12,5") << c.fixas;
    EXPECT_EQ(g.TextMatrix(2, 0), "fim") << c.fixas;
  }
  EXPECT_EQ(g.item(0, 1)->text(), "Valor");  // an ordinary first row now
  g.setFixedRows(1);
  EXPECT_EQ(g.horizontalHeaderItem(1)->text(), "Valor");
}

TEST(GridControl, CoresFigurasEAlinhamentoDasCelulas) {
  GridControl g;
  g.setCols(3);
  g.setRows(3);
  EXPECT_EQ(g.backColor(1, 1), 0);  // never set
  EXPECT_EQ(g.foreColor(1, 1), 0);
  g.setBackColor(1, 1, 13160664);
  g.setForeColor(1, 1, 255);
  EXPECT_EQ(g.backColor(1, 1), 13160664);
  EXPECT_EQ(g.foreColor(1, 1), 255);
  EXPECT_EQ(g.item(0, 1)->background().color(), QColor(216, 208, 200));
  EXPECT_EQ(g.item(0, 1)->foreground().color(), QColor(255, 0, 0));

  QPixmap p(16, 16);
  p.fill(Qt::blue);
  g.setPicture(2, 0, p);
  EXPECT_FALSE(g.picture(2, 0).isNull());
  g.setPicture(2, 0, QPixmap());
  EXPECT_TRUE(g.picture(2, 0).isNull());

  g.setColAlignment(2, Qt::AlignRight | Qt::AlignTop);
  g.setTextMatrix(1, 2, "12,50");
  g.setTextMatrix(2, 2, "3");
  g.setRow(2);
  g.setCol(2);
  g.setCellAlignment(Qt::AlignLeft);
  EXPECT_EQ(g.item(0, 2)->textAlignment(), static_cast<int>(Qt::AlignRight | Qt::AlignTop));
  EXPECT_EQ(g.item(1, 2)->textAlignment(), static_cast<int>(Qt::AlignLeft));
  g.setColAlignment(2, Qt::AlignCenter);
  EXPECT_EQ(g.item(0, 2)->textAlignment(), static_cast<int>(Qt::AlignCenter));
  EXPECT_EQ(g.item(1, 2)->textAlignment(), static_cast<int>(Qt::AlignLeft));  // its own stays

  g.clearCell(1, 1);
  EXPECT_EQ(g.backColor(1, 1), 0);
}

TEST(GridControl, CelulaAtual) {
  GridControl g;
  g.setCols(4);
  g.setRows(4);
  g.setRow(2);
  g.setCol(3);
  g.setText("kN");
  g.setCellBackColor(16777215);
  EXPECT_EQ(g.TextMatrix(2, 3), "kN");
  EXPECT_EQ(g.Text(), "kN");
  EXPECT_EQ(g.CellBackColor(), 16777215);
  g.setRow(10);  // outside: unchanged
  g.setCol(-1);
  EXPECT_EQ(g.Row(), 2);
  EXPECT_EQ(g.Col(), 3);
  g.setRows(2);
  EXPECT_EQ(g.Row(), 1);  // the current row follows a shrink
}

TEST(GridControl, LargurasEmTwipsERetangulos) {
  GridControl g;
  g.setCols(4);
  g.setRows(4);
  const int larguras[] = {400, 1905, 1940, 525};
  for (int c = 0; c < 4; ++c) g.setColWidth(c, larguras[c]);
  for (int c = 0; c < 4; ++c) EXPECT_NEAR(g.ColWidth(c), larguras[c], g.twipsPerPixel()) << c;
  g.resize(600, 300);
  g.show();
  const QRect titulo = g.cellRect(0, 1), primeira = g.cellRect(1, 1), segunda = g.cellRect(2, 2);
  EXPECT_EQ(titulo.width(), g.columnWidth(1));
  EXPECT_EQ(primeira.top(), titulo.bottom() + 1);
  EXPECT_EQ(segunda.left(), primeira.right() + 1);
  EXPECT_EQ(segunda.top(), primeira.bottom() + 1);
  EXPECT_TRUE(g.cellRect(7, 1).isNull());
  EXPECT_EQ(g.rowAtPoint(segunda.center()), 2);
  EXPECT_EQ(g.colAtPoint(segunda.center()), 2);
  EXPECT_EQ(g.rowAtPoint(titulo.center()), 0);
}

TEST(GridControl, LarguraDoConteudoCobreOTextoMaisLargoEAFigura) {
  GridControl g;
  g.setCols(3);
  g.setRows(4);
  const QFontMetrics fm = g.fontMetrics();
  EXPECT_EQ(g.contentWidth(1), 0);  // an empty column
  EXPECT_EQ(g.contentWidth(7), 0);  // outside the grid
  g.setTextMatrix(1, 1, "curto");
  g.setTextMatrix(3, 1, "Distância até o Passe Seguinte");
  const int texto = fm.horizontalAdvance("Distância até o Passe Seguinte");
  EXPECT_GT(g.contentWidth(1), texto);
  EXPECT_LT(g.contentWidth(1), texto + 20);
  // A heading wider than every cell sets the width.
  g.setTextMatrix(0, 1, "Um título bem mais largo que qualquer célula da coluna");
  EXPECT_GE(g.contentWidth(1), fm.horizontalAdvance("Um título bem mais largo que qualquer célula da coluna"));
  // A picture counts with the text beside it.
  QPixmap p(16, 16);
  p.fill(Qt::red);
  g.setPicture(2, 0, p);
  EXPECT_GE(g.contentWidth(0), 16);
  g.setTextMatrix(2, 0, "abc");
  EXPECT_GE(g.contentWidth(0), 16 + fm.horizontalAdvance("abc"));
}

TEST(GridControl, CliqueTornaACelulaAtualEAvisaAoSoltar) {
  GridControl g;
  g.setCols(4);
  g.setRows(4);
  g.resize(600, 300);
  g.show();
  std::vector<std::tuple<Qt::MouseButton, int, int>> soltas;
  QObject::connect(&g, &GridControl::MouseUp, [&](Qt::MouseButton b, Qt::KeyboardModifiers, int, int) {
    soltas.emplace_back(b, g.Row(), g.Col());
  });
  clica(g, g.cellRect(3, 2));
  clica(g, g.cellRect(2, 1), Qt::RightButton);
  ASSERT_EQ(soltas.size(), 2u);
  EXPECT_EQ(soltas[0], std::make_tuple(Qt::LeftButton, 3, 2));
  EXPECT_EQ(soltas[1], std::make_tuple(Qt::RightButton, 2, 1));
}

TEST(GridControl, RedrawDesligadoNaoPinta) {
  GridControl g;
  g.setRedraw(false);
  EXPECT_FALSE(g.Redraw());
  EXPECT_FALSE(g.updatesEnabled());
  g.setRedraw(true);
  EXPECT_TRUE(g.updatesEnabled());
}

// An editor attached to a cell follows it through row insertions and removals (by row number) and
// through a refill (by the row's key); when its cell is gone the grid lets go of it, hides it and
// says so. While it is attached a press on the grid leaves the focus in the editor.
TEST(GridControl, OEditorSegueASuaCelulaOuESolto) {
  GridControl g;
  g.setCols(3);
  g.setRows(30);
  g.resize(300, 400);
  g.show();
  auto* editor = new QLineEdit(&g);
  std::vector<QWidget*> soltos;
  QObject::connect(&g, &GridControl::editorCellLost, [&](QWidget* w) { soltos.push_back(w); });
  auto sobre = [&](int linha) {
    EXPECT_EQ(g.editorRow(editor), linha);
    EXPECT_EQ(editor->geometry(), g.cellRect(linha, 2).intersected(g.viewport()->geometry()));
  };

  g.attachEditor(editor, 5, 2);
  editor->show();
  sobre(5);
  g.insertRow(0);  // a row above: the cell is one row lower
  sobre(6);
  g.removeRow(1);  // grid rows 2 and on move up
  sobre(5);
  g.removeRow(4);  // its own row: let go, hidden, said
  EXPECT_EQ(g.editorRow(editor), -1);
  EXPECT_TRUE(editor->isHidden());
  EXPECT_EQ(soltos, std::vector<QWidget*>{editor});

  // A refill: the cell is the row with the same key, found once the refill is over.
  soltos.clear();
  for (int r = 1; r < g.Rows(); ++r) g.setRowKey(r, QString::number(r));
  g.attachEditor(editor, 7, 2);
  editor->show();
  g.setRedraw(false);
  g.setRows(1);
  g.setRows(30);
  for (int r = 1; r < g.Rows(); ++r) g.setRowKey(r, QString::number(r < 3 ? r : r - 2));
  g.setRedraw(true);
  sobre(9);
  EXPECT_TRUE(soltos.empty());
  g.setRedraw(false);
  g.setRows(1);
  g.setRows(30);
  g.setRedraw(true);  // no row carries the key now
  EXPECT_EQ(g.editorRow(editor), -1);
  EXPECT_TRUE(editor->isHidden());
  EXPECT_EQ(soltos, std::vector<QWidget*>{editor});

  // Scrolled out of view: let go; hidden by its owner: detached.
  soltos.clear();
  g.attachEditor(editor, 3, 2);
  editor->show();
  g.verticalScrollBar()->setValue(g.verticalScrollBar()->maximum());
  EXPECT_EQ(soltos, std::vector<QWidget*>{editor});
  g.verticalScrollBar()->setValue(0);
  g.attachEditor(editor, 3, 2);
  editor->show();
  EXPECT_EQ(g.focusProxy(), editor);
  editor->hide();
  EXPECT_EQ(g.editorRow(editor), -1);
  EXPECT_EQ(g.focusProxy(), nullptr);
}
