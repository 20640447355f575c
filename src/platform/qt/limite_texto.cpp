/*
 * Cuts typed or pasted text to a limit in Unicode characters, keeping the limit and whether a cut
 * was said as properties of the box.
 */
#include "platform/qt/limite_texto.h"

#include <QLineEdit>
#include <QPoint>
#include <QToolTip>
#include <QVariant>

#include <algorithm>

namespace {

constexpr char kLimite[] = "limite_caracteres";
constexpr char kCorteDito[] = "corte_dito";

int caracteres(const QString& t) { return static_cast<int>(t.toUcs4().size()); }

// The first `n` characters of `t`, a surrogate pair never split.
QString primeiros(const QString& t, int n) {
  const QList<uint> u = t.toUcs4();
  return QString::fromUcs4(reinterpret_cast<const char32_t*>(u.constData()), std::min<qsizetype>(n, u.size()));
}

}  // namespace

QString mensagem_texto_cortado(int digitados, int maximo) {
  return QStringLiteral("O texto digitado tem %1 caracteres, e este campo guarda no máximo %2: ficaram os primeiros %2.")
      .arg(digitados)
      .arg(maximo);
}

void limita_caracteres(QLineEdit* caixa, int maximo, std::function<void(const QString&)> diz) {
  if (!caixa) return;
  caixa->setMaxLength(32767);  // the cut is this one, said; never the box's own silent one
  caixa->setProperty(kLimite, maximo);
  // textEdited comes from the user's edits, not from setText, so the setText below does not run
  // this again.
  QObject::connect(caixa, &QLineEdit::textEdited, caixa, [caixa, maximo, diz](const QString& texto) {
    const int n = caracteres(texto);
    if (n <= maximo) {
      // The flag sends the empty message once after a cut was said, not at every keystroke within
      // the limit.
      if (caixa->property(kCorteDito).toBool()) {
        caixa->setProperty(kCorteDito, false);
        if (diz) diz(QString());
      }
      return;
    }
    const int cursor = caixa->cursorPosition();
    caixa->setText(primeiros(texto, maximo));
    // setText leaves the cursor at the end; for plain letters with maximo 5, a cursor at 8 lands
    // at 5 and one at 2 stays.
    caixa->setCursorPosition(std::min(cursor, static_cast<int>(caixa->text().size())));
    // setText clears the modified flag, which regra_de_saida.cpp reads to find typed text.
    caixa->setModified(true);
    const QString palavras = mensagem_texto_cortado(n, maximo);
    caixa->setProperty(kCorteDito, true);
    if (caixa->isVisible()) QToolTip::showText(caixa->mapToGlobal(QPoint(0, caixa->height())), palavras, caixa);
    if (diz) diz(palavras);
  });
}

int limite_caracteres(const QLineEdit* caixa) { return caixa ? caixa->property(kLimite).toInt() : 0; }
