// What the grid views (all passes, motor mode) and the other analysis views share: the train tabs,
// the pictures' rectangles in the frame and the guard of their event handlers.
#pragma once

#include <QRect>
#include <QString>
#include <exception>
#include <vector>

class QTabBar;
class QVBoxLayout;
class QWidget;
struct Projeto;

// The layout of a panel area (made when it has none).
QVBoxLayout* layout_area(QWidget* area);

// The tabs of a tab strip rebuilt from the trains: one per train captioned with its name; a single
// tab with an empty caption when there is no train. The strip's signals are blocked meanwhile.
void monta_abas_trens(QTabBar& abas, const Projeto& prj);

// The most passes of one train a grid view shows.
constexpr int kMaxPassesGrade = 20;

// The rectangles (pixels) of the pictures of a grid of n passes in the frame: n outside 1..20 none.
std::vector<QRect> retangulos_grade(const QWidget& frame, int n);

// Why the grid view `vista` ("Todos os passes", "Modo Motor") of train `trem` with `passes` passes
// stays empty, as the status bar says it; empty when the grid can show the train.
QString aviso_grade_vazia(const QString& vista, const Projeto& prj, int trem, int passes);

// Runs an event handler's work; a failure ends the step and never reaches the event loop.
template <class F>
void protege(F&& f) {
  try {
    f();
  } catch (const std::exception&) {
  }
}
