/*
 * Finds the help page that belongs to a window and hands its path to the browser, reporting
 * through a callback when that fails. A page is stored as a child object of its window, and
 * lookups climb from a widget's window through the parent windows until one has such a child. An
 * application-wide event filter turns F1 into that lookup, and its static pointer lets other help
 * commands take the same path.
 */
#include "platform/qt/ajuda.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

#include <utility>

#include "platform/qt/interacao.h"

QString pasta_ajuda() { return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("help")); }

QString caminho_pagina_ajuda(const QString& pagina) { return QDir(pasta_ajuda()).filePath(pagina); }

void abre_pagina_ajuda(InteracaoUsuario& interacao, const QString& pagina, QObject* dono,
                       std::function<void(const QString&)> diz) {
  const QString caminho = caminho_pagina_ajuda(pagina);
  if (!QFileInfo(caminho).isFile()) {
    diz(QStringLiteral("A página de ajuda %1 não foi encontrada.").arg(QDir::toNativeSeparators(caminho)));
    return;
  }
  // Should the callback run after `dono` is destroyed, `guarda` reads as null and `diz`, which may
  // refer to that window, is not called.
  QPointer<QObject> guarda(dono);
  interacao.abre_no_navegador(caminho, [guarda, diz, caminho] {
    if (!guarda) return;
    diz(QStringLiteral("Nenhum navegador abriu a página de ajuda: abra o arquivo %1 num navegador.")
            .arg(QDir::toNativeSeparators(caminho)));
  });
}

namespace {

// The page and the voice of a window, a child of the window so that they go with it.
class PaginaDaJanela : public QObject {
 public:
  PaginaDaJanela(QWidget* janela, QString pagina, std::function<void(const QString&)> diz)
      : QObject(janela), pagina(std::move(pagina)), diz(std::move(diz)) {}
  QString pagina;
  std::function<void(const QString&)> diz;
};

// Looks at direct children only, so a page set on a nested window is not taken for this one's.
PaginaDaJanela* pagina_propria(const QWidget* janela) {
  for (QObject* c : janela->children())
    if (auto* p = dynamic_cast<PaginaDaJanela*>(c)) return p;
  return nullptr;
}

// The window of `w`, then the windows it was opened from, up to the first that has a page.
PaginaDaJanela* pagina_de(const QWidget* w) {
  for (const QWidget* j = w ? w->window() : nullptr; j; j = j->parentWidget() ? j->parentWidget()->window() : nullptr)
    if (PaginaDaJanela* p = pagina_propria(j)) return p;
  return nullptr;
}

class TeclaAjuda : public QObject {
 public:
  TeclaAjuda(QObject* dono, InteracaoUsuario& interacao) : QObject(dono), interacao_(interacao) {
    // The old handler's destructor clears `instalada`, so the delete must come before the
    // assignment.
    if (instalada) delete instalada;
    instalada = this;
    QCoreApplication::instance()->installEventFilter(this);
  }
  ~TeclaAjuda() override {
    if (instalada == this) instalada = nullptr;
    if (QCoreApplication* app = QCoreApplication::instance()) app->removeEventFilter(this);
  }

  void abre(QWidget* w) {
    QWidget* janela = w->window();
    const PaginaDaJanela* p = pagina_de(janela);
    const QString pagina = p ? p->pagina : QString::fromLatin1(pagina_ajuda::inicio);
    // A page borrowed from the opener does not bring its voice: a dialog without a page shows a
    // message box over itself, not a text in the window behind it.
    std::function<void(const QString&)> diz;
    // A window says it in its own place; one without a place of its own, in a message box over it.
    if (p && p->diz && p->parent() == janela) diz = p->diz;
    else
      diz = [this, janela](const QString& texto) { interacao_.mensagem(janela, texto, {}, InteracaoUsuario::Icone::Aviso); };
    abre_pagina_ajuda(interacao_, pagina, janela, diz);
  }

  static inline TeclaAjuda* instalada = nullptr;

 protected:
  bool eventFilter(QObject* alvo, QEvent* evento) override {
    // Key events also reach non-widget objects such as the native window; these pass on, so that
    // the focused widget gets the key.
    if (evento->type() != QEvent::KeyPress || !alvo->isWidgetType()) return false;
    const auto* tecla = static_cast<QKeyEvent*>(evento);
    // The keypad flag is masked out: F1 with it still counts, Ctrl+F1 does not.
    if (tecla->key() != Qt::Key_F1 || (tecla->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
    abre(static_cast<QWidget*>(alvo));
    return true;
  }

 private:
  InteracaoUsuario& interacao_;
};

}  // namespace

void define_pagina_ajuda(QWidget* janela, const char* pagina, std::function<void(const QString&)> diz) {
  if (!janela) return;
  // Keeps at most one page per window, since pagina_propria returns the first it meets; deleting
  // null does nothing.
  delete pagina_propria(janela);
  new PaginaDaJanela(janela, QString::fromLatin1(pagina), std::move(diz));
}

QString pagina_ajuda_da_janela(const QWidget* w) {
  const PaginaDaJanela* p = pagina_de(w);
  return p ? p->pagina : QString::fromLatin1(pagina_ajuda::inicio);
}

void instala_tecla_ajuda(QObject* dono, InteracaoUsuario& interacao) { new TeclaAjuda(dono, interacao); }

bool abre_ajuda_da_janela(QWidget* w) {
  if (!TeclaAjuda::instalada || !w) return false;
  TeclaAjuda::instalada->abre(w);
  return true;
}
