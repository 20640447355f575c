// A stepper the user steps with its own arrows keeps the focus, as the user left it: in every mode,
// after a click on the up arrow of each stepper shown (the pass stepper, the strips' page steppers,
// the gap stepper), the focus is in that stepper and a number typed with Enter is its value. A
// pass reached by the pass stepper's arrows still ends the grid's open edit box.
#include <gtest/gtest.h>

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionSpinBox>

#include <functional>
#include <string>
#include <vector>

#include "app/janela_principal_teste.h"
#include "app/novo_calibra.h"
#include "model/navegacao/passos.h"
#include "model/projeto.h"
#include "views/grade_tecnica_painel.h"
#include "views/janela_teste.h"
#include "views/modo_tecnico.h"

namespace {

class FocoDoSeletor : public JanelaTeste {
 protected:
  void SetUp() override {
    JanelaTeste::SetUp();
    inicia_ativa_com_modos();
  }

  // A key as the keyboard gives it to the focus widget.
  void tecla(int k, const QString& texto = {}) {
    QWidget* w = QApplication::focusWidget() ? QApplication::focusWidget() : janela.get();
    QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier, texto);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, k, Qt::NoModifier, texto);
    QApplication::sendEvent(QApplication::focusWidget() ? QApplication::focusWidget() : janela.get(), &release);
    QApplication::processEvents();
  }
  void digita(const QString& texto) {
    for (QChar c : texto) tecla(c.unicode(), QString(c));
  }

  // A click on an arrow of a stepper: the window system gives it the focus first, as its focus policy
  // says, then the press and the release.
  static void clica_seta(QSpinBox* s, QStyle::SubControl seta) {
    s->setFocus(Qt::MouseFocusReason);
    QStyleOptionSpinBox o;
    o.initFrom(s);
    o.buttonSymbols = s->buttonSymbols();
    o.subControls = QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown | QStyle::SC_SpinBoxEditField;
    o.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
    const QRect r = s->style()->subControlRect(QStyle::CC_SpinBox, &o, seta, s);
    clica(s, r.center());
    QApplication::processEvents();
  }

  std::vector<QSpinBox*> seletores_mostrados() {
    std::vector<QSpinBox*> r;
    for (QSpinBox* s : janela->findChildren<QSpinBox*>())
      if (s->isVisible() && s->isEnabled() && !s->isReadOnly() && s->maximum() > s->minimum()) r.push_back(s);
    return r;
  }
};

struct ModoDaTabela {
  const char* nome;
  std::function<void(novo_calibra&)> entra;
};

TEST_F(FocoDoSeletor, ASetaDeCadaSeletorDeixaOFocoNeleEONumeroDigitadoVale) {
  const auto menu = [](const char* item) {
    return [item](novo_calibra& j) {
      filho<QAction>(j, item)->trigger();
      QApplication::processEvents();
    };
  };
  const std::vector<ModoDaTabela> modos = {
      {"Modo Técnico", menu("mnu_modo_tecnico")},     {"Modo Simulador", menu("mnu_modo_simulador")},
      {"Ajuste de Luz", menu("mnu_modo_ajuste_luz")}, {"Estudo de Contato", menu("mnu_modo_contato")},
      {"Um passe", menu("mnu_umpasse")},              {"Todos os passes", menu("mnu_todospasses")},
  };
  std::vector<std::string> vistos;
  for (const ModoDaTabela& m : modos) {
    for (int passe : {3, 8}) {
      filho<QAction>(*janela, "mnu_modo_tecnico")->trigger();
      janela->vai_para_passe(passe);
      m.entra(*janela);
      std::vector<QString> nomes;
      for (QSpinBox* s : seletores_mostrados()) nomes.push_back(s->objectName());
      for (const QString& nome : nomes) {
        QSpinBox* s = filho<QSpinBox>(*janela, nome.toLatin1().constData());
        if (!s->isVisible() || !s->isEnabled() || s->maximum() <= s->minimum()) continue;
        const std::string onde = std::string(m.nome) + ", passe " + std::to_string(passe) + ", " + nome.toStdString();
        SCOPED_TRACE(onde);
        vistos.push_back(onde);
        const bool para_cima = s->value() < s->maximum();
        clica_seta(s, para_cima ? QStyle::SC_SpinBoxUp : QStyle::SC_SpinBoxDown);
        EXPECT_EQ(QApplication::focusWidget(), s) << "the focus left the stepper its arrow was clicked on";
        // The number typed goes where the caret is: the stepper takes it on Enter.
        const int alvo = para_cima ? s->minimum() : s->maximum();
        s->selectAll();
        digita(QString::number(alvo));
        tecla(Qt::Key_Return, QStringLiteral("\r"));
        EXPECT_EQ(s->value(), alvo) << "the number typed into the stepper did nothing";
        if (nome == QLatin1String("seletor_passe")) {
          EXPECT_EQ(contador_passes(janela->projeto()).valor, alvo);
        }
      }
    }
  }
  // The one-pass view shows the pass stepper, the simulator its strip's pages on the paged first
  // train, the gap mode its own stepper.
  std::string todos;
  for (const std::string& v : vistos) todos += v + "; ";
  EXPECT_EQ(vistos.size(), 5u) << todos;
}

// The pass reached by the stepper's arrow is a navigation like any other: the grid's edit box open
// on the pass left (the one-pass view shows the grid beside it) ends, its typed text taken into the
// pass it was typed for, as Tab would take it, and into no other.
TEST_F(FocoDoSeletor, ASetaDoSeletorDePasseEncerraACaixaDaGrade) {
  filho<QAction>(*janela, "mnu_modo_tecnico")->trigger();
  janela->vai_para_passe(3);
  filho<QAction>(*janela, "mnu_umpasse")->trigger();
  QApplication::processEvents();
  PainelGradeTecnica& g = janela->modo<ModoTecnico>()->painel();
  int luz = g.conteudo().linha_do_rotulo("Luz");
  if (luz <= 0) {
    clica_celula(*g.grade, g.conteudo().linha_do_rotulo("Canal"), 1);
    luz = g.conteudo().linha_do_rotulo("Luz");
  }
  ASSERT_GT(luz, 0);
  const std::string seguinte = janela->projeto().dados_passe[4][1].texto();
  ASSERT_NE(seguinte, "7");
  clica_celula(*g.grade, luz, 2);
  ASSERT_TRUE(g.caixa_valor->isVisible());
  digita(QStringLiteral("7"));
  auto* s = filho<QSpinBox>(*janela, "seletor_passe");
  ASSERT_TRUE(s->isVisible());
  clica_seta(s, QStyle::SC_SpinBoxUp);
  EXPECT_FALSE(g.editando());
  EXPECT_EQ(janela->projeto().passe_atual, 4);
  EXPECT_EQ(janela->projeto().dados_passe[3][1].texto(), "7");
  EXPECT_EQ(janela->projeto().dados_passe[4][1].texto(), seguinte);
  EXPECT_EQ(QApplication::focusWidget(), s);
}

}  // namespace
