#include "platform/qt/fim_dos_dialogos.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <cstdint>

namespace {

bool pertence_a(const QWidget* dialogo, const QWidget* janela) {
  for (const QWidget* p = dialogo->parentWidget(); p; p = p->parentWidget())
    if (p == janela) return true;
  return false;
}

class RegraDosDialogos : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* objeto, QEvent* e) override {
    // A spontaneous hide is the window system's (a window minimised), not the window's end.
    if (e->type() != QEvent::Hide || e->spontaneous() || !objeto->isWidgetType()) return false;
    auto* w = static_cast<QWidget*>(objeto);
    if (w->isWindow()) encerra_dialogos_da_janela(w);
    return false;
  }
};

// The X11 event that says a window no longer exists (DestroyNotify, code 17), as the connection
// hands it over: code, detail, sequence, the window whose children are reported, the window.
struct DestruicaoX11 {
  std::uint8_t codigo;
  std::uint8_t livre;
  std::uint16_t sequencia;
  std::uint32_t evento;
  std::uint32_t janela;
};
constexpr std::uint8_t kDestruicaoX11 = 17;

// A shown window of the program whose screen window the window system destroyed: Qt holds it as
// shown (a modal one keeps blocking every other window) until the program closes it.
class JanelaDestruida : public QAbstractNativeEventFilter {
 public:
  bool nativeEventFilter(const QByteArray& tipo, void* mensagem, qintptr*) override {
    if (tipo != "xcb_generic_event_t" || !mensagem) return false;
    const auto* e = static_cast<const DestruicaoX11*>(mensagem);
    if ((e->codigo & 0x7F) != kDestruicaoX11) return false;
    for (QWidget* w : QApplication::topLevelWidgets()) {
      // The screen window the widget is shown in now: Qt replaces a window's screen window at
      // times (a tooltip placed on its screen), and the widget's own kept id then still names the
      // one Qt destroyed, whose end is no end of the window.
      const QWindow* tela = w->windowHandle();
      if (!w->isVisible() || !tela || !tela->handle() || tela->winId() != static_cast<WId>(e->janela)) continue;
      // After the event is handled: the window is closed from the program's own loop.
      QPointer<QWidget> alvo(w);
      QMetaObject::invokeMethod(
          w, [alvo] { if (alvo) janela_destruida_pelo_sistema(alvo); }, Qt::QueuedConnection);
    }
    return false;
  }
};

}  // namespace

void janela_destruida_pelo_sistema(QWidget* janela) {
  if (!janela || !janela->isVisible()) return;
  if (auto* d = qobject_cast<QDialog*>(janela)) d->done(QDialog::Rejected);
  else janela->close();
}

void encerra_dialogos_da_janela(QWidget* janela) {
  if (!janela) return;
  QList<QPointer<QDialog>> abertos;
  for (QWidget* t : QApplication::topLevelWidgets()) {
    auto* d = qobject_cast<QDialog*>(t);
    if (d && d != janela && d->isVisible() && d->isModal() && pertence_a(d, janela)) abertos.append(d);
  }
  // Ending a dialog hides it, which ends the dialogs over it in turn (the rule sees that hide too).
  for (const QPointer<QDialog>& d : abertos)
    if (d && d->isVisible()) d->done(QDialog::Rejected);
}

void instala_regra_dos_dialogos() {
  static QPointer<RegraDosDialogos> instalada;
  QCoreApplication* app = QCoreApplication::instance();
  if (!app || instalada) return;
  instalada = new RegraDosDialogos(app);
  app->installEventFilter(instalada);
  static JanelaDestruida destruida;
  app->installNativeEventFilter(&destruida);
}
