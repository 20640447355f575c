// What is typed is what is taken, in every value box: "30.5" typed key by key into each box that
// takes typing, in every mode of the main window (the technical grid's edit box opened on the gap)
// and in every frame of the machined-groove window, stays "30.5" in the box: the dot typed for the
// decimal comma is never dropped, so that the box's rule reads it as 30,5 or refuses it aloud.
#include <gtest/gtest.h>

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>
#include <string>
#include <vector>

#include "model/campos.h"
#include "model/projeto.h"
#include "platform/qt/grade.h"
#include "support/fixture_projeto.h"
#include "tools/frm_canal_usinado.h"
#include "views/grade_tecnica_painel.h"
#include "views/janela_teste.h"
#include "views/modo_tecnico.h"

namespace {

// The boxes of a window that take typing (those inside a list or a stepper are theirs).
std::vector<QLineEdit*> caixas(const QWidget& janela) {
  std::vector<QLineEdit*> r;
  for (QLineEdit* l : janela.findChildren<QLineEdit*>()) {
    if (!l->isVisible() || !l->isEnabled() || l->isReadOnly()) continue;
    if (qobject_cast<QAbstractSpinBox*>(l->parent()) || qobject_cast<QComboBox*>(l->parent())) continue;
    r.push_back(l);
  }
  return r;
}

// "30.5" typed key by key into the box, over what it held; what the box then holds.
QString digita_30_5(QLineEdit* caixa) {
  caixa->setFocus();
  caixa->selectAll();
  for (QChar c : QStringLiteral("30.5")) {
    const int tecla = c == QLatin1Char('.') ? Qt::Key_Period : c.unicode();
    QKeyEvent e(QEvent::KeyPress, tecla, Qt::NoModifier, QString(c));
    QApplication::sendEvent(caixa, &e);
    QKeyEvent solta(QEvent::KeyRelease, tecla, Qt::NoModifier, QString(c));
    QApplication::sendEvent(caixa, &solta);
  }
  return caixa->text();
}

class CaixasDeValor : public JanelaTeste {};

TEST_F(CaixasDeValor, OPontoDigitadoFicaEmTodaCaixaDeTodoModo) {
  inicia_ativa_com_modos();
  std::vector<std::string> vistas;
  for (const char* modo : {"mnu_modo_tecnico", "mnu_modo_simulador", "mnu_modo_ajuste_luz", "mnu_modo_contato"}) {
    filho<QAction>(*janela, modo)->trigger();
    QApplication::processEvents();
    if (std::string(modo) == "mnu_modo_tecnico") {
      PainelGradeTecnica& g = janela->modo<ModoTecnico>()->painel();
      if (g.conteudo().linha_do_rotulo("Luz") <= 0) clica_celula(*g.grade, g.conteudo().linha_do_rotulo("Canal"), 1);
      clica_celula(*g.grade, g.conteudo().linha_do_rotulo("Luz"), 2);
      ASSERT_TRUE(g.caixa_valor->isVisible());
    }
    for (QLineEdit* c : caixas(*janela)) {
      vistas.push_back(c->objectName().toStdString());
      EXPECT_EQ(digita_30_5(c).toStdString(), "30.5") << modo << ": " << c->objectName().toStdString();
    }
    if (QWidget* f = QApplication::focusWidget()) f->clearFocus();
  }
  // The boxes the issue names are among them.
  for (const char* nome : {"caixa_valor", "txt_luz", "txt_luz_simulador", "txt_diametro_simulador", "txt_fator_simulador"})
    EXPECT_NE(std::find(vistas.begin(), vistas.end(), nome), vistas.end()) << nome;
}

TEST(CaixasDeValorCanalUsinado, OPontoDigitadoFicaEmTodaCaixaDeTodoQuadro) {
  int vistas = 0;
  for (const char* tipo : {"Oval", "Redondo", "Caixa H", "Dogbone", "Diamante Horizontal", "Oval Caixa HV"}) {
    auto p = exemplo_calculado(2);
    p->dados_equip[5][col_equip::tipo_canal] = tipo;
    p->passe_atual = 5;
    frm_canal_usinado j(*p, {});
    j.show();
    j.activateWindow();
    QApplication::setActiveWindow(&j);
    QApplication::processEvents();
    for (QLineEdit* c : caixas(j)) {
      ++vistas;
      EXPECT_EQ(digita_30_5(c).toStdString(), "30.5") << tipo << ": " << c->objectName().toStdString();
      // Emptied again by the keys, so that no box it greys is left out of the walk.
      c->selectAll();
      QKeyEvent apaga(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
      QApplication::sendEvent(c, &apaga);
    }
  }
  EXPECT_GE(vistas, 20);
}

}  // namespace
