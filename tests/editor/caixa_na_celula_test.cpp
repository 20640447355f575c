// The data editor's text box belongs to the cell it was opened on: every way the page moves under
// it leaves it over its own cell or closes it, and Enter then writes only the row it is seen over.
// A click on another row after a refusal drops the refused box and opens the row clicked.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSplitter>
#include <QWheelEvent>

#include "editor/entrada_de_dados.h"
#include "model/campos.h"
#include "model/projeto.h"
#include "platform/qt/grade.h"
#include "support/fixture_projeto.h"
#include "views/janela_teste.h"

namespace {

void tecla(QWidget* w, int codigo, const QString& texto = {}) {
  QKeyEvent e(QEvent::KeyPress, codigo, Qt::NoModifier, texto);
  QApplication::sendEvent(w, &e);
}

void digita(QWidget* w, const QString& texto) {
  for (QChar c : texto) tecla(w, 0, QString(c));
}

class CaixaNaCelula {
 public:
  CaixaNaCelula() {
    monta_projeto_exemplo(prj);
    j = std::make_unique<entrada_de_dados>(prj, entrada_de_dados::Ganchos{});
    j->resize(760, 330);
    j->show();
    j->controlador().clica_no("gaiola 1 1");
    j->mostra();
  }
  platform::GridControl& grade() { return *j->grade; }
  void roda(int entalhes) {
    QWidget* v = grade().viewport();
    const QPointF p(v->width() / 2.0, v->height() / 2.0);
    QWheelEvent e(p, v->mapToGlobal(p), {}, QPoint(0, 120 * entalhes), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    QApplication::sendEvent(v, &e);
  }
  // Values of the page by caption, as the page shows them now.
  std::map<std::string, std::string> valores() {
    std::map<std::string, std::string> v;
    const Pagina& p = j->controlador().pagina();
    for (int r = 1; r < p.total_linhas(); ++r) v[p.linha(r).legenda] = p.linha(r).valor;
    return v;
  }

  Projeto prj;
  std::unique_ptr<entrada_de_dados> j;
};

struct Mudanca {
  const char* nome;
  void (*aplica)(CaixaNaCelula& t);
};

const Mudanca kMudancas[] = {
    {"RodaUmEntalheAbaixo", [](CaixaNaCelula& t) { t.roda(-1); }},
    {"RodaUmEntalheAcima", [](CaixaNaCelula& t) { t.roda(1); }},
    {"RodaTresEntalhesAbaixo", [](CaixaNaCelula& t) { t.roda(-3); }},
    {"BarraDuasLinhasAbaixo", [](CaixaNaCelula& t) { t.grade().verticalScrollBar()->setValue(t.grade().verticalScrollBar()->value() + 2); }},
    {"BarraDuasLinhasAcima", [](CaixaNaCelula& t) { t.grade().verticalScrollBar()->setValue(t.grade().verticalScrollBar()->value() - 2); }},
    {"BarraAoFim", [](CaixaNaCelula& t) { t.grade().verticalScrollBar()->setValue(t.grade().verticalScrollBar()->maximum()); }},
    {"PageDownNaCaixa", [](CaixaNaCelula& t) { tecla(t.j->caixa_texto, Qt::Key_PageDown); }},
    {"PageDownNaGrade", [](CaixaNaCelula& t) { tecla(&t.grade(), Qt::Key_PageDown); }},
    {"SetasNaCaixaERedimensiona",
     [](CaixaNaCelula& t) {
       for (int i = 0; i < 3; ++i) tecla(t.j->caixa_texto, Qt::Key_Down);
       t.j->resize(t.j->width(), t.j->height() + 40);
     }},
    {"Divisor", [](CaixaNaCelula& t) { t.j->divisor->setSizes({100, 600}); }},
    {"Redimensiona", [](CaixaNaCelula& t) { t.j->resize(600, 280); }},
    {"Refeita", [](CaixaNaCelula& t) { t.j->mostra(); }},
    {"LarguraDeColuna", [](CaixaNaCelula& t) { t.grade().setColumnWidth(1, t.grade().columnWidth(1) + 60); }},
};

class EditorGeometria : public ::testing::TestWithParam<Mudanca> {};

}  // namespace

TEST_P(EditorGeometria, ACaixaFicaSobreASuaCelulaOuFechaEGravaSoNela) {
  CaixaNaCelula t;
  const Pagina& p = t.j->controlador().pagina();
  const int aberta = 11;  // "Torque em vazio da Gaiola", in the middle of the stand's page
  const std::string legenda = p.linha(aberta).legenda;
  ASSERT_EQ(p.linha(aberta).editor, Editor::texto);
  // The row in the middle of the view, so that the page moves both ways.
  t.grade().scrollToItem(t.grade().item(aberta - 1, 2), QAbstractItemView::PositionAtCenter);
  ASSERT_GT(t.grade().verticalScrollBar()->value(), 0);
  clica_celula(t.grade(), aberta, 2);
  ASSERT_TRUE(t.j->caixa_texto->isVisible());
  t.j->caixa_texto->selectAll();
  digita(t.j->caixa_texto, "17");
  const auto antes = t.valores();

  GetParam().aplica(t);

  const auto& e = t.j->controlador().editor();
  if (!t.j->caixa_texto->isVisible()) {
    EXPECT_EQ(e.tipo, ControladorEditor::Aberto::nenhum);
    EXPECT_EQ(t.valores(), antes);
    return;
  }
  ASSERT_EQ(e.tipo, ControladorEditor::Aberto::texto);
  EXPECT_EQ(p.linha(e.linha).legenda, legenda);
  const QRect vista = t.grade().viewport()->geometry();
  EXPECT_EQ(t.j->caixa_texto->geometry(), t.grade().cellRect(e.linha, 2).intersected(vista));
  EXPECT_EQ(t.grade().rowAtPoint(t.j->caixa_texto->geometry().center()), e.linha);
  EXPECT_EQ(t.grade().Row(), e.linha);  // the grid's current row is the box's

  tecla(t.j->caixa_texto, Qt::Key_Return);
  auto esperado = antes;
  esperado[legenda] = "17";
  EXPECT_EQ(t.valores(), esperado);
}

INSTANTIATE_TEST_SUITE_P(CadaMudanca, EditorGeometria, ::testing::ValuesIn(kMudancas),
                         [](const ::testing::TestParamInfo<Mudanca>& i) { return std::string(i.param.nome); });

// After a refused value a click on another row takes the text as Tab would: refused again, the box
// stays on its row, said, and so does the highlight; after Esc the click opens the row clicked and
// what is typed next goes into that row, the one highlighted. A value refused by the click itself
// keeps its box, said, and the highlight stays on its row.
TEST(EditorUmaLinhaDeCadaVez, CliqueEmOutraLinhaDepoisDeUmaRecusa) {
  CaixaNaCelula t;
  t.j->controlador().clica_no("processo");
  t.j->mostra();
  const int temperatura = 3, peso = 4;
  ASSERT_EQ(t.j->controlador().pagina().linha(peso).legenda, "Peso Inicial");
  const std::string peso_antes = t.prj.dados_gerais[campo_geral::peso_inicial];
  const std::string temperatura_antes = t.prj.dados_gerais[campo_geral::temperatura_inicial_projeto];

  clica_celula(t.grade(), peso, 2);
  t.j->caixa_texto->selectAll();
  digita(t.j->caixa_texto, "1e308");
  tecla(t.j->caixa_texto, Qt::Key_Return);
  ASSERT_EQ(t.j->controlador().linha_recusada(), peso);
  ASSERT_TRUE(t.j->caixa_texto->isVisible());
  EXPECT_FALSE(t.j->texto_estado->text().isEmpty());

  clica_celula(t.grade(), temperatura, 2);
  EXPECT_EQ(t.j->controlador().editor().linha, peso);
  EXPECT_EQ(t.j->controlador().linha_recusada(), peso);
  EXPECT_EQ(t.grade().Row(), peso);
  EXPECT_EQ(t.j->caixa_texto->text(), QStringLiteral("1e308"));
  tecla(t.j->caixa_texto, Qt::Key_Escape);

  clica_celula(t.grade(), temperatura, 2);
  EXPECT_EQ(t.j->controlador().editor().linha, temperatura);
  EXPECT_EQ(t.j->controlador().linha_recusada(), 0);
  EXPECT_TRUE(t.j->texto_estado->text().isEmpty());
  EXPECT_EQ(t.grade().Row(), temperatura);
  EXPECT_TRUE(t.grade().selectionModel()->isSelected(t.grade().model()->index(temperatura - 1, 2)));
  EXPECT_EQ(t.grade().rowAtPoint(t.j->caixa_texto->geometry().center()), temperatura);
  EXPECT_EQ(t.j->caixa_texto->text().toStdString(), temperatura_antes);
  t.j->caixa_texto->selectAll();
  digita(t.j->caixa_texto, "1200");
  tecla(t.j->caixa_texto, Qt::Key_Return);
  EXPECT_EQ(t.prj.dados_gerais[campo_geral::temperatura_inicial_projeto], "1200");
  EXPECT_EQ(t.prj.dados_gerais[campo_geral::peso_inicial], peso_antes);

  // Refused by the click: the box stays on its row, and so does the grid's highlight.
  clica_celula(t.grade(), peso, 2);
  t.j->caixa_texto->selectAll();
  digita(t.j->caixa_texto, "1e308");
  clica_celula(t.grade(), temperatura, 2);
  EXPECT_EQ(t.j->controlador().editor().linha, peso);
  EXPECT_EQ(t.j->controlador().linha_recusada(), peso);
  EXPECT_FALSE(t.j->texto_estado->text().isEmpty());
  EXPECT_EQ(t.grade().Row(), peso);
  EXPECT_TRUE(t.grade().selectionModel()->isSelected(t.grade().model()->index(peso - 1, 2)));
  EXPECT_FALSE(t.grade().selectionModel()->isSelected(t.grade().model()->index(temperatura - 1, 2)));
  EXPECT_EQ(t.prj.dados_gerais[campo_geral::temperatura_inicial_projeto], "1200");
  EXPECT_EQ(t.prj.dados_gerais[campo_geral::peso_inicial], peso_antes);
}
