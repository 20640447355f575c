// Only a choice the user makes changes a value: in every mode of the main window and in every
// window the program opens, each list, spin box, slider and entry box found among the window's
// widgets (so that one added later is tried too) takes a notch of the wheel each way without focus,
// with focus, and with its list open. The project in memory and its file stay byte for byte as they
// were, the widget shows what it showed, and what scrolls under it (the grid it is laid over, the
// page) scrolls. The grids' boxes and lists laid over a cell and the data editor's on every page are
// tried open over their cells.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QComboBox>
#include <QPointer>
#include <QScrollBar>

#include <cstdlib>
#include <iostream>
#include <string>

#include "app/percurso_janelas.h"
#include "platform/qt/roda_teste.h"

namespace {

// The nearest scroll area around `w` that has room to scroll.
QAbstractScrollArea* area_em_volta(QWidget* w) {
  for (QWidget* p = w->parentWidget(); p && !p->isWindow(); p = p->parentWidget())
    if (auto* a = qobject_cast<QAbstractScrollArea*>(p); a && a->verticalScrollBar()->maximum() > 0) return a;
  return nullptr;
}

class RodaNasJanelas : public PercursoJanelas {
 protected:
  // A notch each way over `w`; what scrolls under it scrolls (and is put back).
  void dois_entalhes(QPointer<QWidget> w, const std::string& antes, const std::string& onde) {
    for (int entalhes : {-1, 1}) {
      if (!w || !w->isVisible()) return;
      const auto ponto = ponto_visivel(w);
      ASSERT_TRUE(ponto) << onde << ": nothing lies over the widget under the pointer";
      QAbstractScrollArea* area = area_em_volta(w);
      QScrollBar* barra = area ? area->verticalScrollBar() : nullptr;
      const int rolagem = barra ? barra->value() : 0;
      const bool pode = barra && (entalhes < 0 ? rolagem < barra->maximum() : rolagem > barra->minimum());
      ASSERT_TRUE(roda_sobre(w, entalhes, *ponto));
      const std::string sentido = onde + (entalhes < 0 ? ", para baixo" : ", para cima");
      confere(w, antes, sentido);
      if (pode) {
        ++tabela_[tipo(w)]["rolou o que está sob ele"];
        EXPECT_NE(barra->value(), rolagem) << sentido << ": what lies under it did not scroll";
        barra->setValue(rolagem);
        QApplication::processEvents();
      }
    }
  }

  // The gestures on one widget. `aberto`: an editor laid over a cell, which lives only with the
  // focus (without it, it has ended).
  void experimenta(QWidget* widget, const std::string& onde, bool aberto) override {
    QPointer<QWidget> w = widget;
    const std::string t = tipo(w);
    const std::string nome = onde + " > " + w->objectName().toStdString() + " (" + t + ")";
    const std::string antes = valor(w);
    // TOV_RODA_LISTA set: each widget tried is listed, with where it is and what it shows.
    if (std::getenv("TOV_RODA_LISTA")) std::cerr << "TRY " << nome << " = " << antes << "\n";
    if (!aberto) {
      if (w->hasFocus() || w->isAncestorOf(QApplication::focusWidget())) QApplication::focusWidget()->clearFocus();
      QApplication::processEvents();
      if (w && w->isVisible()) {
        ++tabela_[t]["sem foco"];
        dois_entalhes(w, antes, nome + ", sem foco");
      }
    }
    if (w && w->isVisible() && w->isEnabled()) {
      w->setFocus(Qt::OtherFocusReason);
      QApplication::processEvents();
      ++tabela_[t]["com foco"];
      dois_entalhes(w, antes, nome + ", com foco");
    }
    auto* lista = qobject_cast<QComboBox*>(w.data());
    if (lista && lista->isVisible() && lista->isEnabled() && lista->count() > 0) {
      lista->showPopup();
      QApplication::processEvents();
      QAbstractItemView* vista = lista->view();
      const std::string aberta = nome + ", lista aberta";
      if (!lista || !vista->isVisible()) {
        // The list ended as it opened (the grid's groove-type box does): it chose nothing.
        ++tabela_[t]["lista fechada ao abrir"];
        confere(nullptr, antes, aberta);
        return;
      }
      ++tabela_[t]["lista aberta"];
      for (int entalhes : {-1, 1, -1}) {
        if (!vista->isVisible()) break;
        roda_sobre(vista->viewport(), entalhes);
        confere(nullptr, antes, aberta);
        if (lista && vista->isVisible()) roda_sobre(lista, entalhes);
        confere(nullptr, antes, aberta);
      }
      if (lista) {
        lista->hidePopup();
        QApplication::processEvents();
      }
      confere(w, antes, aberta);
    }
  }

};

TEST_F(RodaNasJanelas, NenhumControleMudaPelaRoda) {
  percorre_janelas();
  for (const char* t : {"lista", "caixa numérica", "slider", "caixa de texto"}) EXPECT_GT(tabela_[t]["com foco"], 0) << t;
  EXPECT_GT(tabela_["lista"]["lista aberta"], 0);
}

}  // namespace
