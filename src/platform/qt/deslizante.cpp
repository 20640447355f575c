#include "platform/qt/deslizante.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSlider>
#include <utility>

bool foco_desenhado(const QSlider* deslizante) {
  return deslizante && deslizante->hasFocus() && deslizante->window()->testAttribute(Qt::WA_KeyboardFocusChange);
}

namespace {

bool tecla_do_deslizante(int tecla) {
  switch (tecla) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
      return true;
    default:
      return false;
  }
}

// Keeps the slider's keys out while its focus is not drawn.
class TeclasDoDeslizante : public QObject {
 public:
  explicit TeclasDoDeslizante(QSlider* s) : QObject(s), s_(s) {
    setObjectName(QStringLiteral("teclas_do_deslizante"));
    s->setFocusPolicy(Qt::TabFocus);
    s->installEventFilter(this);
  }
  bool eventFilter(QObject* objeto, QEvent* e) override {
    if (objeto != s_ || (e->type() != QEvent::KeyPress && e->type() != QEvent::KeyRelease)) return false;
    return tecla_do_deslizante(static_cast<QKeyEvent*>(e)->key()) && !foco_desenhado(s_);
  }

 private:
  QSlider* s_;
};

// Watches the slider's gestures: the slider handles each event itself, and once a gesture has ended
// (a key, the mouse released, a wheel notch that got through) the thumb's position is compared with
// the value in force and written through the window's writer, when it has one.
class EscritaDoDeslizante : public QObject {
 public:
  explicit EscritaDoDeslizante(QSlider* s) : QObject(s), s_(s), em_vigor_(s->value()) {
    setObjectName(QStringLiteral("escrita_do_deslizante"));
    // Whatever the program sets outside a gesture is the value in force.
    connect(s, &QAbstractSlider::valueChanged, this, [this](int v) {
      if (!no_gesto_ && !pressionado_) em_vigor_ = v;
    });
    s->installEventFilter(this);
  }

  void define_escrita(std::function<void(int)> escreve) {
    escreve_ = std::move(escreve);
    s_->setTracking(false);
    em_vigor_ = s_->value();
  }

  bool eventFilter(QObject* objeto, QEvent* e) override {
    if (objeto != s_ || no_gesto_) return false;
    switch (e->type()) {
      case QEvent::KeyPress:
      case QEvent::KeyRelease: {
        auto* k = static_cast<QKeyEvent*>(e);
        // A key that reaches the slider (its focus drawn: see TeclasDoDeslizante) is a gesture.
        if (!tecla_do_deslizante(k->key()) || e->type() != QEvent::KeyPress) return false;
        return gesto(e);
      }
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
        pressionado_ = true;
        entrega(e);
        return true;
      case QEvent::MouseMove:
        entrega(e);
        return true;
      case QEvent::MouseButtonRelease: {
        if (!pressionado_) return false;
        const bool fora = !s_->rect().contains(static_cast<QMouseEvent*>(e)->position().toPoint());
        entrega(e);
        if (static_cast<QMouseEvent*>(e)->buttons() != Qt::NoButton) return true;  // another button still down
        pressionado_ = false;
        if (fora) {
          // Released off the slider: the thumb goes back to the value in force.
          no_gesto_ = true;
          s_->setValue(em_vigor_);
          no_gesto_ = false;
          return true;
        }
        termina();
        return true;
      }
      case QEvent::Wheel:
        return gesto(e);
      default:
        return false;
    }
  }

 private:
  void entrega(QEvent* e) {
    no_gesto_ = true;
    s_->event(e);
    no_gesto_ = false;
  }
  bool gesto(QEvent* e) {
    entrega(e);
    if (!pressionado_) termina();
    return true;
  }
  // The gesture has ended: a thumb left elsewhere than the value in force writes its position.
  void termina() {
    if (s_->isSliderDown()) return;
    const int posicao = s_->value();
    if (posicao == em_vigor_) return;
    em_vigor_ = posicao;
    if (escreve_) escreve_(posicao);
    // What the slider shows after the write is the value in force (a refused move is put back).
    em_vigor_ = s_->value();
  }

  QSlider* s_;
  std::function<void(int)> escreve_;
  int em_vigor_;
  bool no_gesto_ = false;     // the slider is handling an event of the user's gesture
  bool pressionado_ = false;  // a mouse button went down on the slider and is not yet released
};

EscritaDoDeslizante* escrita_de(QSlider* s) {
  return static_cast<EscritaDoDeslizante*>(
      s->findChild<QObject*>(QStringLiteral("escrita_do_deslizante"), Qt::FindDirectChildrenOnly));
}

}  // namespace

void aplica_regra_do_deslizante(QSlider* deslizante) {
  if (!deslizante || escrita_de(deslizante)) return;
  // The key filter is installed last so that it sees each key first (filters run newest first).
  new EscritaDoDeslizante(deslizante);
  new TeclasDoDeslizante(deslizante);
}

void liga_deslizante(QSlider* deslizante, std::function<void(int posicao)> escreve) {
  if (!deslizante) return;
  aplica_regra_do_deslizante(deslizante);
  escrita_de(deslizante)->define_escrita(std::move(escreve));
}
