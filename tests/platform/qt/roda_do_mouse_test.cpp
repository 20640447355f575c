// The wheel chooses nothing: over a list, a spin box or a slider it changes no value and takes no
// focus, and scrolls what lies under the widget, as over a label.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include <functional>
#include <memory>
#include <string>

#include "platform/qt/roda_do_mouse.h"
#include "platform/qt/roda_teste.h"

namespace {

QComboBox* lista(QWidget* pai, bool editavel) {
  auto* c = new QComboBox(pai);
  c->setEditable(editavel);
  for (int i = 0; i < 30; ++i) c->addItem(QStringLiteral("item %1").arg(i));
  c->setCurrentIndex(5);
  return c;
}

// What a value widget shows.
std::string valor(QWidget* w) {
  if (auto* c = qobject_cast<QComboBox*>(w)) return std::to_string(c->currentIndex()) + c->currentText().toStdString();
  if (auto* s = qobject_cast<QAbstractSpinBox*>(w)) return s->text().toStdString();
  if (auto* s = qobject_cast<QAbstractSlider*>(w)) return std::to_string(s->value());
  if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text().toStdString();
  return {};
}

struct Caso {
  const char* nome;
  std::function<QWidget*(QWidget*)> cria;
};

const Caso kCasos[] = {
    {"lista", [](QWidget* p) { return lista(p, false); }},
    {"lista editável", [](QWidget* p) { return lista(p, true); }},
    {"caixa de número",
     [](QWidget* p) {
       auto* s = new QSpinBox(p);
       s->setRange(0, 100);
       s->setValue(50);
       return s;
     }},
    {"caixa de decimal",
     [](QWidget* p) {
       auto* s = new QDoubleSpinBox(p);
       s->setValue(5.5);
       return s;
     }},
    {"data", [](QWidget* p) { return new QDateEdit(QDate(2026, 3, 4), p); }},
    {"slider",
     [](QWidget* p) {
       auto* s = new QSlider(Qt::Horizontal, p);
       s->setRange(0, 100);
       s->setValue(50);
       return s;
     }},
};

// A page taller than its scroll area, with the widget under test between labels and a box that
// holds the focus.
struct Pagina {
  QScrollArea area;
  QLineEdit* outra = nullptr;
  QWidget* controle = nullptr;
  explicit Pagina(const Caso& c) {
    auto* pagina = new QWidget;
    auto* l = new QVBoxLayout(pagina);
    outra = new QLineEdit(pagina);
    l->addWidget(outra);
    // Low enough on the page to stay in view, under the pointer, when the page scrolls a notch.
    for (int i = 0; i < 3; ++i) l->addWidget(new QLabel(QStringLiteral("acima %1").arg(i), pagina));
    controle = c.cria(pagina);
    l->addWidget(controle);
    for (int i = 0; i < 40; ++i) l->addWidget(new QLabel(QStringLiteral("linha %1").arg(i), pagina));
    area.setWidget(pagina);
    area.resize(300, 200);
    area.show();
    area.activateWindow();
    QApplication::setActiveWindow(&area);
    QApplication::processEvents();
  }
  int rolagem() const { return area.verticalScrollBar()->value(); }
};

}  // namespace

TEST(RegraDaRoda, ControlesDeValorNaoMudamELevamARodaAPagina) {
  for (const Caso& c : kCasos) {
    for (const bool com_foco : {false, true}) {
      SCOPED_TRACE(std::string(c.nome) + (com_foco ? ", com foco" : ", sem foco"));
      Pagina p(c);
      ASSERT_TRUE(controle_de_valor(p.controle));
      QWidget* foco = com_foco ? p.controle : p.outra;
      foco->setFocus();
      QApplication::processEvents();
      const std::string antes = valor(p.controle);
      ASSERT_EQ(p.rolagem(), 0);
      ASSERT_TRUE(roda_sobre(p.controle, -1));
      EXPECT_EQ(valor(p.controle), antes);
      EXPECT_GT(p.rolagem(), 0) << "the page under it scrolls";
      const int rolada = p.rolagem();
      ASSERT_TRUE(roda_sobre(p.controle, 1));
      EXPECT_EQ(valor(p.controle), antes);
      EXPECT_LT(p.rolagem(), rolada);
      // The wheel moves no focus.
      EXPECT_TRUE(foco->hasFocus() || foco->isAncestorOf(QApplication::focusWidget()));
    }
  }
}

// A list or a box laid over a cell of a table (a child of the table, not of its viewport, as the
// grids lay their editors) scrolls the table; the list is never chosen by the wheel.
TEST(RegraDaRoda, EditorSobreACelulaRolaAGrade) {
  for (const bool e_lista : {true, false}) {
    SCOPED_TRACE(e_lista ? "lista" : "caixa de texto");
    QTableWidget grade(60, 2);
    grade.resize(300, 200);
    QWidget* editor = e_lista ? static_cast<QWidget*>(lista(&grade, false)) : new QLineEdit(QStringLiteral("12"), &grade);
    int escolhas = 0;
    if (e_lista) QObject::connect(static_cast<QComboBox*>(editor), &QComboBox::activated, [&escolhas] { ++escolhas; });
    grade.show();
    QApplication::processEvents();
    editor->setGeometry(QRect(grade.viewport()->pos() + QPoint(grade.columnViewportPosition(1), grade.rowViewportPosition(1)),
                              QSize(grade.columnWidth(1), grade.rowHeight(1))));
    editor->show();
    editor->setFocus();
    QApplication::processEvents();
    const std::string antes = valor(editor);
    ASSERT_TRUE(roda_sobre(editor, -1));
    EXPECT_EQ(valor(editor), antes);
    EXPECT_EQ(escolhas, 0);
    EXPECT_GT(grade.verticalScrollBar()->value(), 0) << "the grid under it scrolls";
  }
}

// A scroll bar is no value widget: it keeps its wheel.
TEST(RegraDaRoda, BarraDeRolagemRolaComoSempre) {
  QScrollBar barra(Qt::Vertical);
  barra.setRange(0, 100);
  barra.resize(20, 200);
  barra.show();
  QApplication::processEvents();
  EXPECT_FALSE(controle_de_valor(&barra));
  ASSERT_TRUE(roda_sobre(&barra, -1));
  EXPECT_GT(barra.value(), 0);
}
