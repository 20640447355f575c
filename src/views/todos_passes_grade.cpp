/*
 * Supplies the grid views with their tab strip, their picture rectangles and the status text for a
 * train that gets no pictures. Trains are numbered from 1 and tabs from 0, so train t ends up on
 * tab t - 1. The grid is laid out in twips and converted at a fixed 15 twips per pixel.
 */
#include "views/todos_passes_grade.h"

#include <QTabBar>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "calc/analise/grade_passes.h"
#include "model/projeto.h"

namespace {
constexpr double kTwipsPorPixel = 15;
}

QVBoxLayout* layout_area(QWidget* area) {
  if (auto* l = qobject_cast<QVBoxLayout*>(area->layout())) return l;
  auto* l = new QVBoxLayout(area);
  l->setContentsMargins(0, 0, 0, 0);
  l->setSpacing(0);
  return l;
}

void monta_abas_trens(QTabBar& abas, const Projeto& prj) {
  const bool bloqueado = abas.blockSignals(true);
  while (abas.count() > 1) abas.removeTab(0);
  // One tab is kept from the old strip and reused for train 1, so it must exist, with its old
  // caption cleared, before the loop. With no trains it is what remains.
  if (abas.count() == 0) abas.addTab(QString());
  abas.setTabText(0, QString());
  const int trens = std::clamp<int>(prj.total_trens, 0, kMaxTrens);
  for (int t = 1; t <= trens; ++t) {
    const QString nome = QString::fromStdString(prj.trens_laminador[t].nome_do_trem);
    if (t == 1)
      abas.setTabText(0, nome);
    else
      abas.addTab(nome);
  }
  // Puts back the earlier state instead of simply unblocking, so a caller that had already blocked
  // the signals keeps them blocked.
  abas.blockSignals(bloqueado);
  // A hidden tab bar does not tell its layout that its height changed with its first tabs.
  abas.updateGeometry();
}

std::vector<QRect> retangulos_grade(const QWidget& frame, int n) {
  std::vector<QRect> r;
  const auto linhas = Pega_Linhas(n);
  const auto colunas = Pega_Colunas(n);
  if (!linhas || !colunas) return r;
  for (const RetanguloTwips& t : disposicao_grade(*linhas, *colunas, frame.width() * kTwipsPorPixel,
                                                  frame.height() * kTwipsPorPixel)) {
    const int x = static_cast<int>(std::lround(t.left / kTwipsPorPixel));
    const int y = static_cast<int>(std::lround(t.top / kTwipsPorPixel));
    // A width of 3000 twips becomes 200 pixels. In a very small frame the rounding could give 0,
    // and the minimum of 1 keeps every rectangle non-empty.
    const int w = std::max(1, static_cast<int>(std::lround(t.width / kTwipsPorPixel)));
    const int h = std::max(1, static_cast<int>(std::lround(t.height / kTwipsPorPixel)));
    r.emplace_back(x, y, w, h);
  }
  return r;
}

QString aviso_grade_vazia(const QString& vista, const Projeto& prj, int trem, int passes) {
  // Slot 0 is not taken as a train, and a number outside the list gives an empty name instead of a
  // read past its end.
  const QString nome = trem >= 1 && trem < static_cast<int>(prj.trens_laminador.size())
                           ? QString::fromStdString(prj.trens_laminador[static_cast<std::size_t>(trem)].nome_do_trem).trimmed()
                           : QString();
  if (passes > kMaxPassesGrade)
    return QStringLiteral("%1: o trem %2 tem %3 passes; esta vista mostra no máximo %4 passes por trem.")
        .arg(vista, nome)
        .arg(passes)
        .arg(kMaxPassesGrade);
  if (passes < 1) return QStringLiteral("%1: o trem %2 não tem passes laminados.").arg(vista, nome);
  return {};
}

