/*
 * Turns a font description into a pixel-sized Qt font and measures text with it. mede_texto takes
 * the screen's vertical resolution, converte_fonte_para_logfont turns points into pixels, fonte_qt
 * builds the QFont and QFontMetrics gives the extent.
 */
#include "app/ctextsize.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>

#include <cmath>

#include "platform/vbnum.h"

LogFont converte_fonte_para_logfont(const FonteTexto& fonte, int ppi) {
  LogFont lf;
  // At 96 ppi, a size of 8.5 rounds to 8 points, 8 × 96 / 72 is 10.67, and the height becomes -11.
  const long long pontos = static_cast<long long>(platform::round_half_even(fonte.size));
  // MulDiv: the product over 72, rounded to the nearest whole number.
  lf.height = -static_cast<int>(std::llround(static_cast<double>(pontos) * ppi / 72.0));
  lf.weight = fonte.bold ? 700 : 400;
  lf.italic = fonte.italic;
  lf.underline = fonte.underline;
  lf.strike_out = fonte.strikethrough;
  lf.char_set = fonte.charset;
  lf.face_name = fonte.name.left(31);
  return lf;
}

QFont fonte_qt(const LogFont& lf) {
  QString familia = lf.face_name;
  const QString n = familia.toLower();
  if (n == QLatin1String("ms sans serif") || n == QLatin1String("small fonts")) familia = QStringLiteral("DejaVu Sans");
  else if (n == QLatin1String("arial")) familia = QStringLiteral("Liberation Sans");
  QFont f(familia);
  // QFont takes only pixel sizes above zero, so the sign goes and a height of 0 becomes 1.
  f.setPixelSize(std::max(1, std::abs(lf.height)));
  f.setWeight(lf.weight >= 700 ? QFont::Bold : QFont::Normal);
  f.setItalic(lf.italic);
  f.setUnderline(lf.underline);
  f.setStrikeOut(lf.strike_out);
  return f;
}

RetanguloTexto CTextSize::mede_texto(const QString& texto) const {
  int ppi = 96;
  if (const QScreen* tela = QGuiApplication::primaryScreen()) ppi = static_cast<int>(std::lround(tela->logicalDotsPerInchY()));
  const QFontMetrics m(fonte_qt(converte_fonte_para_logfont(fonte_, ppi)));
  const QRect r = m.boundingRect(QRect(0, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextExpandTabs, texto);
  RetanguloTexto t;
  t.right = r.width();
  // An empty text still takes the height of one line.
  t.bottom = texto.isEmpty() ? m.height() : r.height();
  return t;
}
