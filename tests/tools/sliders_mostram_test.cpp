// A slider shows what its window holds: however the user moves it (the keys, a click beside the
// thumb, a drag of the thumb), the box beside it shows its place and what the window writes is that
// value. Modo Velocidade's speed slider (Confirmar writes the speed shown) and Ajuste de Luz's gap
// slider (written at once); a thumb dragged off the gap slider goes back to the gap in force.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>

#include <cmath>
#include <functional>
#include <string>

#include "app/janela_principal_teste.h"
#include "app/novo_calibra.h"
#include "calc/ferramentas/modo_velocidade.h"
#include "model/campos.h"
#include "model/projeto.h"
#include "support/arquivo_projeto.h"
#include "tools/frm_modo_velocidade.h"
#include "views/janela_teste.h"
#include "views/modo_ajuste_luz.h"

namespace {

void tecla(QWidget* w, Qt::Key k) {
  QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
  QApplication::sendEvent(w, &press);
  QKeyEvent release(QEvent::KeyRelease, k, Qt::NoModifier);
  QApplication::sendEvent(w, &release);
  QApplication::processEvents();
}

void mouse(QWidget* w, QEvent::Type tipo, QPointF p, Qt::MouseButtons botoes) {
  QMouseEvent e(tipo, p, w->mapToGlobal(p), Qt::LeftButton, botoes, Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

// The focus given by the keyboard (a Tab), the one a slider's keys need: its focus is then drawn.
void foco_pelo_teclado(QWidget* w) {
  w->window()->setAttribute(Qt::WA_KeyboardFocusChange);
  w->setFocus(Qt::TabFocusReason);
}

QRect alca(QSlider* s) {
  QStyleOptionSlider o;
  o.initFrom(s);
  o.orientation = s->orientation();
  o.minimum = s->minimum();
  o.maximum = s->maximum();
  o.sliderPosition = s->sliderPosition();
  o.sliderValue = s->value();
  o.subControls = QStyle::SC_All;
  return s->style()->subControlRect(QStyle::CC_Slider, &o, QStyle::SC_SliderHandle, s);
}

// A click on the groove, beside the thumb on its right.
void clica_ao_lado(QSlider* s) {
  const QRect a = alca(s);
  const QPointF p(std::min(s->width() - 2, a.right() + 12), s->height() / 2.0);
  mouse(s, QEvent::MouseButtonPress, p, Qt::LeftButton);
  mouse(s, QEvent::MouseButtonRelease, p, Qt::NoButton);
  QApplication::processEvents();
}

// The thumb dragged `dx` pixels to the right and released there (`solta_fora`: released below
// the slider, off it).
void arrasta(QSlider* s, int dx, bool solta_fora = false) {
  const QPointF inicio = alca(s).center();
  const QPointF fim = inicio + QPointF(dx, 0);
  mouse(s, QEvent::MouseButtonPress, inicio, Qt::LeftButton);
  mouse(s, QEvent::MouseMove, fim, Qt::LeftButton);
  const QPointF solta = solta_fora ? fim + QPointF(0, s->height() * 3) : fim;
  if (solta_fora) mouse(s, QEvent::MouseMove, solta, Qt::LeftButton);
  mouse(s, QEvent::MouseButtonRelease, solta, Qt::NoButton);
  QApplication::processEvents();
}

struct Movimento {
  const char* nome;
  std::function<void(QSlider*)> move;
};

const Movimento kMovimentos[] = {
    {"seta para a direita", [](QSlider* s) { tecla(s, Qt::Key_Right); }},
    {"Page Up", [](QSlider* s) { tecla(s, Qt::Key_PageUp); }},
    {"seta para a esquerda", [](QSlider* s) { tecla(s, Qt::Key_Left); }},
    {"clique ao lado do botão", clica_ao_lado},
    {"arrasto do botão", [](QSlider* s) { arrasta(s, 40); }},
};

class SlidersNaJanela : public JanelaTeste {
 protected:
  void SetUp() override {
    JanelaTeste::SetUp();
    inicia_ativa_com_modos();
    ASSERT_EQ(janela->estado().projeto_aberto, 1);
  }
  double velocidade_acabador() {
    const Projeto& prj = janela->projeto();
    return prj.resultados_passe[passe_acabador(prj)][slot::velocidade_saida];
  }
};

TEST_F(SlidersNaJanela, VelocidadeConfirmaOQueOSliderMostra) {
  for (const Movimento& m : kMovimentos) {
    SCOPED_TRACE(m.nome);
    int posicao = -1;
    QString caixa;
    usuario->ao_executar = [&](QDialog& d) {
      auto* w = qobject_cast<frm_modo_velocidade*>(&d);
      if (!w) return static_cast<int>(QDialog::Rejected);
      w->show();
      QApplication::processEvents();
      QSlider* s = w->sl1;
      foco_pelo_teclado(s);
      const int antes = s->value();
      m.move(s);
      EXPECT_NE(s->value(), antes) << "the slider did not move";
      posicao = s->value();
      caixa = w->txt_prod_gap->text();
      EXPECT_EQ(caixa, QString::number(posicao)) << "the box does not show where the slider stands";
      EXPECT_NE(w->lbl_vel_lamin_nova->text(), QStringLiteral("-")) << "no new speed is shown";
      w->botao_confirmar->click();
      return w->result();
    };
    const std::string arquivo = conteudo_arquivo(caminho);
    filho<QAction>(*janela, "mnu_modovelocidade")->trigger();
    QApplication::processEvents();
    ASSERT_GT(posicao, 0);
    EXPECT_NEAR(velocidade_acabador(), posicao, 0.01) << "Confirmar keeps a speed other than the one shown";
    EXPECT_NE(conteudo_arquivo(caminho), arquivo) << "Confirmar wrote nothing";
  }
}

TEST_F(SlidersNaJanela, AjusteDeLuzGravaOQueOSliderMostra) {
  static_cast<JanelaModos&>(*janela).executa_comando(Comando::ModoAjusteLuz);
  QApplication::processEvents();
  auto* s = filho<QSlider>(*janela, "slider_luz");
  auto* caixa = filho<QLineEdit>(*janela, "txt_luz");
  ASSERT_TRUE(s->isVisible());
  const int p = janela->projeto().passe_atual;
  for (const Movimento& m : kMovimentos) {
    SCOPED_TRACE(m.nome);
    foco_pelo_teclado(s);
    const int antes = s->value();
    m.move(s);
    QApplication::processEvents();
    EXPECT_NE(s->value(), antes) << "the slider did not move";
    EXPECT_EQ(caixa->text(), QString::number(s->value())) << "the box does not show where the slider stands";
    EXPECT_EQ(janela->projeto().dados_passe[p][col_passe::luz].texto(), std::to_string(s->value()));
    Projeto lido;
    le_projeto_gravado(lido, caminho);
    EXPECT_EQ(lido.dados_passe[p][col_passe::luz].texto(), std::to_string(s->value())) << "not in the file";
  }
  // Dragged and let go off the slider: nothing is written and the thumb is back on the gap.
  const std::string arquivo = conteudo_arquivo(caminho);
  const int antes = s->value();
  arrasta(s, 40, true);
  QApplication::processEvents();
  EXPECT_EQ(s->value(), antes);
  EXPECT_EQ(caixa->text(), QString::number(antes));
  EXPECT_EQ(conteudo_arquivo(caminho), arquivo);
}

}  // namespace

namespace {

// A press on the thumb and its release where it was, without a move.
void clica_no_botao(QSlider* s) {
  const QPointF p = alca(s).center();
  mouse(s, QEvent::MouseButtonPress, p, Qt::LeftButton);
  mouse(s, QEvent::MouseButtonRelease, p, Qt::NoButton);
  QApplication::processEvents();
}

// Every key a slider takes, sent to a slider whose focus is not drawn.
void teclas_sem_foco(QSlider* s) {
  for (Qt::Key k : {Qt::Key_Home, Qt::Key_End, Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Right, Qt::Key_Left,
                    Qt::Key_Up, Qt::Key_Down})
    tecla(s, k);
}

// What Modo Velocidade changes in the file: every pass's roll speed and the continuous production.
std::string velocidades_no_arquivo(const std::string& caminho) {
  Projeto lido;
  le_projeto_gravado(lido, caminho);
  std::string t;
  for (int p = 1; p <= kMaxPasses; ++p) t += lido.dados_equip[p][col_equip::rotacao_passe] + "|";
  return t + lido.dados_gerais[campo_geral::producao_continua];
}

}  // namespace

// Every slider of every window, on a gap and a speed that no slider position shows exactly (8,5 mm,
// the finishing speed's decimals): a click on the thumb without a move leaves the value and the
// file as they were; the keys reach no slider whose focus is not drawn (the click gives it none).
// Modo Velocidade's Confirmar after such a click keeps every roll speed and the continuous
// production, and writes nothing: no speed was applied.
TEST_F(SlidersNaJanela, CliqueSemMovimentoETeclasSemFocoNaoMudamNada) {
  janela->vai_para_passe(5);
  edita_luz("8,5");
  ASSERT_EQ(janela->projeto().dados_passe[5][col_passe::luz].texto(), "8,5");
  int vistos = 0;
  for (Comando modo : {Comando::ModoSimulador, Comando::ModoAjusteLuz, Comando::ModoContato}) {
    static_cast<JanelaModos&>(*janela).executa_comando(modo);
    QApplication::processEvents();
    for (QSlider* s : janela->findChildren<QSlider*>()) {
      if (!s->isVisible() || !s->isEnabled()) continue;
      SCOPED_TRACE(s->objectName().toStdString());
      ++vistos;
      const std::string arquivo = conteudo_arquivo(caminho);
      const int antes = s->value();
      clica_no_botao(s);
      EXPECT_EQ(s->value(), antes) << "a click without a move moved the slider";
      EXPECT_TRUE(conteudo_arquivo(caminho) == arquivo) << "a click without a move wrote the file";
      teclas_sem_foco(s);
      EXPECT_EQ(s->value(), antes) << "a key moved a slider whose focus is not drawn";
      EXPECT_TRUE(conteudo_arquivo(caminho) == arquivo) << "a key on a slider whose focus is not drawn wrote";
    }
  }
  EXPECT_GE(vistos, 6);  // four in the simulator, the gap slider, the contact angle

  const std::string velocidades = velocidades_no_arquivo(caminho);
  const std::string arquivo = conteudo_arquivo(caminho);
  const double velocidade = velocidade_acabador();
  ASSERT_NE(velocidade, std::floor(velocidade));
  usuario->ao_executar = [&](QDialog& d) {
    auto* w = qobject_cast<frm_modo_velocidade*>(&d);
    if (!w) return static_cast<int>(QDialog::Rejected);
    w->show();
    QApplication::processEvents();
    for (QSlider* s : w->findChildren<QSlider*>()) {
      SCOPED_TRACE(s->objectName().toStdString());
      ++vistos;
      const int antes = s->value();
      clica_no_botao(s);
      teclas_sem_foco(s);
      EXPECT_EQ(s->value(), antes);
      EXPECT_EQ(w->lbl_vel_lamin_nova->text(), QStringLiteral("-")) << "a new speed was applied";
    }
    w->botao_confirmar->click();
    return w->result();
  };
  filho<QAction>(*janela, "mnu_modovelocidade")->trigger();
  QApplication::processEvents();
  EXPECT_GE(vistos, 7);
  EXPECT_DOUBLE_EQ(velocidade_acabador(), velocidade);
  EXPECT_EQ(velocidades_no_arquivo(caminho), velocidades) << "Confirmar after a click without a move rescaled";
  EXPECT_TRUE(conteudo_arquivo(caminho) == arquivo) << "Confirmar with no speed applied wrote the file";
}
