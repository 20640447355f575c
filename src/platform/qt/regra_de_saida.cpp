#include "platform/qt/regra_de_saida.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QDateTimeEdit>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>

namespace {

// Who answers the questions: the main window's user.
InteracaoUsuario* interacao_da_saida = nullptr;

// The text a date box showed when it was first shown: its date then is no edit.
const char* const kTextoAoAbrir = "tov_saida_texto_ao_abrir";

SaidaDaJanela* declaracao(QWidget* janela) { return dynamic_cast<SaidaDaJanela*>(janela); }

// Whether the window is one of the program's: Qt's own dialogs (files, messages, printers) keep
// their own ways.
bool janela_do_programa(const QWidget& janela) {
  const QLatin1String nome(janela.metaObject()->className());
  return !nome.startsWith(QLatin1Char('Q')) || nome == QLatin1String("QDialog") ||
         nome == QLatin1String("QWidget") || nome == QLatin1String("QMainWindow");
}

bool ativa(const QWidget* w) { return w->isVisible() && w->isEnabled(); }

// The box of a value that `objeto` is part of: a text box, an editable list (its text line
// included), a date box (its text line included) or a text area. A number stepper is a way to move
// (a page, a pass), not an edit.
QWidget* caixa_de(QObject* objeto) {
  auto* w = qobject_cast<QWidget*>(objeto);
  if (!w) return nullptr;
  if (auto* linha = qobject_cast<QLineEdit*>(w)) {
    if (auto* c = qobject_cast<QComboBox*>(linha->parentWidget())) return c;
    if (auto* s = qobject_cast<QAbstractSpinBox*>(linha->parentWidget()))
      return qobject_cast<QDateTimeEdit*>(s) ? s : nullptr;
    return linha;
  }
  if (auto* c = qobject_cast<QComboBox*>(w)) return c->isEditable() ? c : nullptr;
  if (qobject_cast<QDateTimeEdit*>(w) || qobject_cast<QTextEdit*>(w) || qobject_cast<QPlainTextEdit*>(w)) return w;
  return nullptr;
}

// Whether the box holds what the user typed or stepped, not yet taken by its window.
bool caixa_alterada(const QWidget* caixa) {
  if (!caixa || !ativa(caixa)) return false;
  if (auto* linha = qobject_cast<const QLineEdit*>(caixa)) return !linha->isReadOnly() && linha->isModified();
  if (auto* c = qobject_cast<const QComboBox*>(caixa)) {
    // The list's own completion sets the text it completes, which the text line counts as the
    // program's: a text that is not the item chosen is typed all the same.
    if (!c->isEditable()) return false;
    return c->lineEdit()->isModified() || c->lineEdit()->text() != c->itemText(c->currentIndex());
  }
  if (auto* s = qobject_cast<const QAbstractSpinBox*>(caixa)) {
    const QVariant ao_abrir = s->property(kTextoAoAbrir);
    return !s->isReadOnly() && ao_abrir.isValid() && ao_abrir.toString() != s->text();
  }
  if (auto* t = qobject_cast<const QTextEdit*>(caixa)) return !t->isReadOnly() && t->document()->isModified();
  if (auto* t = qobject_cast<const QPlainTextEdit*>(caixa)) return !t->isReadOnly() && t->document()->isModified();
  return false;
}

bool caixas_alteradas(QWidget& janela) {
  for (QWidget* w : janela.findChildren<QWidget*>()) {
    // A box of another window made a child of this one is that window's.
    if (w->window() != &janela) continue;
    if (QWidget* c = caixa_de(w); c == w && caixa_alterada(c)) return true;
  }
  return false;
}

QString sem_atalho(QString texto) { return texto.remove(QLatin1Char('&')).trimmed(); }

enum class Papel { Outro, Aceita, Rejeita };

// What a button does to its window: keeps its edits (OK, Confirmar) or leaves it dropping them
// (Cancelar, Fechar), by its role in a button box or else by its words.
Papel papel(const QAbstractButton& b) {
  if (auto* caixa = qobject_cast<const QDialogButtonBox*>(b.parentWidget())) {
    switch (caixa->buttonRole(const_cast<QAbstractButton*>(&b))) {
      case QDialogButtonBox::AcceptRole:
      case QDialogButtonBox::YesRole:
      case QDialogButtonBox::ApplyRole: return Papel::Aceita;
      case QDialogButtonBox::RejectRole:
      case QDialogButtonBox::NoRole:
      case QDialogButtonBox::DestructiveRole: return Papel::Rejeita;
      default: break;
    }
  }
  const QString t = sem_atalho(b.text());
  if (t.compare(QStringLiteral("OK"), Qt::CaseInsensitive) == 0 ||
      t.compare(QStringLiteral("Confirmar"), Qt::CaseInsensitive) == 0)
    return Papel::Aceita;
  if (t.compare(QStringLiteral("Cancelar"), Qt::CaseInsensitive) == 0 ||
      t.compare(QStringLiteral("Fechar"), Qt::CaseInsensitive) == 0)
    return Papel::Rejeita;
  return Papel::Outro;
}

QAbstractButton* botao_que_aceita(QWidget& janela) {
  for (QAbstractButton* b : janela.findChildren<QAbstractButton*>())
    if (b->window() == &janela && ativa(b) && papel(*b) == Papel::Aceita) return b;
  return nullptr;
}

bool pendentes(QWidget& janela) {
  if (!janela_do_programa(janela)) return false;
  if (SaidaDaJanela* d = declaracao(&janela)) return d->edicoes_pendentes();
  return caixas_alteradas(janela);
}

bool grava(QWidget& janela) {
  if (SaidaDaJanela* d = declaracao(&janela)) return d->grava_edicoes();
  QAbstractButton* ok = botao_que_aceita(janela);
  if (!ok) return false;
  ok->click();
  return true;
}

// The question before a way out drops the window's edits. A window with nothing that keeps them
// (no OK) is only asked whether to drop them.
RespostaSaida pergunta(QWidget& janela) {
  const QString titulo = janela.windowTitle();
  const QString nome = titulo.isEmpty() ? QStringLiteral("esta janela") : QStringLiteral("\"%1\"").arg(titulo);
  if (!declaracao(&janela) && !botao_que_aceita(janela)) {
    const bool descarta = interacao_da_saida->pergunta_exclusao(
        &janela, QStringLiteral("O que foi digitado em %1 não foi aplicado e será descartado.\n\nDescartar?").arg(nome),
        titulo);
    return descarta ? RespostaSaida::Descarta : RespostaSaida::Fica;
  }
  return interacao_da_saida->pergunta_saida(
      &janela, QStringLiteral("As alterações feitas em %1 não foram gravadas.\n\nGravá-las antes de fechar?").arg(nome),
      titulo);
}

// A way out that drops the window's edits: true when it goes on (nothing to drop, or the user
// drops them); false when it is held (the user stays, or the edits were kept by OK instead). With
// nobody to answer (no main window), nothing is asked.
bool deixa_sair(QWidget& janela) {
  if (!interacao_da_saida || !pendentes(janela)) return true;
  switch (pergunta(janela)) {
    case RespostaSaida::Descarta: return true;
    case RespostaSaida::Grava: grava(janela); return false;
    case RespostaSaida::Fica: return false;
  }
  return false;
}

// Whether the button's click is being given: a release over it while it is down, Space released
// on it, Return on it with the focus.
bool clique_do_botao(QAbstractButton& b, QEvent* e) {
  if (!ativa(&b)) return false;
  switch (e->type()) {
    case QEvent::MouseButtonRelease: {
      auto* m = static_cast<QMouseEvent*>(e);
      return m->button() == Qt::LeftButton && b.isDown() && b.rect().contains(m->position().toPoint());
    }
    case QEvent::KeyRelease: {
      auto* k = static_cast<QKeyEvent*>(e);
      return k->key() == Qt::Key_Space && !k->isAutoRepeat() && b.isDown();
    }
    case QEvent::KeyPress: {
      auto* k = static_cast<QKeyEvent*>(e);
      return (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) &&
             (k->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && b.hasFocus() && !k->isAutoRepeat();
    }
    default: return false;
  }
}

class RegraDeSaida : public QObject {
 public:
  using QObject::QObject;

  bool eventFilter(QObject* objeto, QEvent* e) override {
    switch (e->type()) {
      case QEvent::Show:
        if (auto* s = qobject_cast<QDateTimeEdit*>(objeto); s && !s->property(kTextoAoAbrir).isValid())
          s->setProperty(kTextoAoAbrir, s->text());
        return false;
      case QEvent::FocusOut: return sai_da_caixa(objeto, static_cast<QFocusEvent*>(e)->reason());
      case QEvent::MouseButtonPress: clique_fora(objeto); break;
      case QEvent::Close: return fecha(objeto, static_cast<QCloseEvent*>(e));
      case QEvent::KeyPress:
        if (esc_na_janela(objeto, static_cast<QKeyEvent*>(e))) return true;
        break;
      default: break;
    }
    if (auto* b = qobject_cast<QAbstractButton*>(objeto); b && clique_do_botao(*b, e)) return botao(*b, e);
    return false;
  }

 private:
  // The focus leaving a box with typed text: a window that declares its boxes' commit takes it.
  bool sai_da_caixa(QObject* objeto, Qt::FocusReason razao) {
    // A menu opened over the box, or another window taking the keyboard, does not leave it.
    if (ocupada_ || razao == Qt::PopupFocusReason || razao == Qt::ActiveWindowFocusReason) return false;
    QWidget* caixa = caixa_de(objeto);
    if (!caixa || caixa != objeto || !caixa_alterada(caixa)) return false;
    if (SaidaDaJanela* d = declaracao(caixa->window())) {
      Ocupada o(ocupada_);
      d->toma_caixa(*caixa);
    }
    return false;
  }

  // A press elsewhere in the window (a table, a tree, a button that takes no focus) while a box
  // holds typed text: the box is left before the press acts.
  void clique_fora(QObject* objeto) {
    auto* w = qobject_cast<QWidget*>(objeto);
    if (ocupada_ || !w || w->isWindow()) return;
    QWidget* foco = QApplication::focusWidget();
    QWidget* caixa = foco ? caixa_de(foco) : nullptr;
    if (!caixa || caixa->window() != w->window() || caixa == w || caixa->isAncestorOf(w) || w->isAncestorOf(caixa))
      return;
    if (!caixa_alterada(caixa)) return;
    if (SaidaDaJanela* d = declaracao(caixa->window())) {
      Ocupada o(ocupada_);
      d->toma_caixa(*caixa);
    }
  }

  // The window's close: its title bar, Alt+F4, or a close asked for by the program.
  bool fecha(QObject* objeto, QCloseEvent* e) {
    auto* janela = qobject_cast<QWidget*>(objeto);
    if (ocupada_ || !janela || !janela->isWindow()) return false;
    Ocupada o(ocupada_);
    SaidaDaJanela* d = declaracao(janela);
    if ((d && !d->toma_digitado()) || !deixa_sair(*janela)) {
      e->ignore();
      return true;
    }
    return false;
  }

  // Esc that reaches a dialog (no box of it took the key) closes it.
  bool esc_na_janela(QObject* objeto, QKeyEvent* k) {
    auto* janela = qobject_cast<QDialog*>(objeto);
    if (ocupada_ || !janela || k->key() != Qt::Key_Escape || (k->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
      return false;
    if (SaidaDaJanela* d = declaracao(janela); d && !d->fecha_com_esc()) return false;
    Ocupada o(ocupada_);
    if (deixa_sair(*janela)) return false;
    k->accept();
    return true;
  }

  bool botao(QAbstractButton& b, QEvent* e) {
    if (ocupada_) return false;
    QWidget* janela = b.window();
    const Papel p = papel(b);
    if (p == Papel::Outro) return false;
    QPointer<QAbstractButton> guarda = &b;
    bool segue = true;
    {
      Ocupada o(ocupada_);
      if (p == Papel::Aceita) {
        // OK takes what a declared box still holds first; a value refused keeps the window open.
        if (SaidaDaJanela* d = declaracao(janela)) segue = d->toma_digitado();
      } else {
        segue = deixa_sair(*janela);
      }
    }
    if (segue) return false;
    if (guarda) guarda->setDown(false);
    e->accept();
    return true;
  }

  struct Ocupada {
    explicit Ocupada(bool& b) : b_(b), antes_(b) { b_ = true; }
    ~Ocupada() { b_ = antes_; }
    bool& b_;
    bool antes_;
  };
  // While the rule acts (a question open, a box being taken), what it does is no new way out.
  bool ocupada_ = false;
};

}  // namespace

bool SaidaDaJanela::toma_caixa(QWidget&) { return true; }

bool SaidaDaJanela::toma_digitado() {
  auto* janela = dynamic_cast<QWidget*>(this);
  if (!janela) return true;
  for (QWidget* w : janela->findChildren<QWidget*>()) {
    if (w->window() != janela) continue;
    if (QWidget* c = caixa_de(w); c == w && caixa_alterada(c) && !toma_caixa(*c)) return false;
  }
  return true;
}

bool SaidaDaJanela::edicoes_pendentes() const {
  auto* janela = dynamic_cast<const QWidget*>(this);
  return janela && caixas_alteradas(*const_cast<QWidget*>(janela));
}

bool SaidaDaJanela::grava_edicoes() {
  auto* janela = dynamic_cast<QWidget*>(this);
  if (!toma_digitado()) return false;
  QAbstractButton* ok = janela ? botao_que_aceita(*janela) : nullptr;
  if (!ok) return false;
  ok->click();
  return true;
}

void instala_regra_de_saida() {
  static QPointer<RegraDeSaida> instalada;
  QCoreApplication* app = QCoreApplication::instance();
  if (!app || instalada) return;
  instalada = new RegraDeSaida(app);
  app->installEventFilter(instalada);
}

void define_interacao_da_saida(InteracaoUsuario* interacao) { interacao_da_saida = interacao; }

bool janela_com_edicoes(QWidget& janela) { return pendentes(janela); }

bool toma_caixa_em_foco(QWidget& janela) {
  QWidget* foco = QApplication::focusWidget();
  if (!foco || foco->window() != &janela) foco = janela.focusWidget();
  QWidget* caixa = foco ? caixa_de(foco) : nullptr;
  if (!caixa || !caixa_alterada(caixa)) return true;
  SaidaDaJanela* d = declaracao(&janela);
  return !d || d->toma_caixa(*caixa);
}
