/*
 * Paints a strip of stand icons with names, letters and a caption band, and turns mouse releases
 * on the icons into signals. Painting and hit testing both go through retangulo_icone, which works
 * from the current widget size, so a click matches what is drawn without any stored geometry. The
 * caption comes from a function given to mostra: it runs when the text is first needed, and its
 * result is kept until mostra or reescreve_legenda drops it.
 */
#include "views/trens_faixa.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>
#include <cmath>

#include "modos/modo.h"
#include "views/icones_gaiola.h"

namespace {

constexpr double kTwipsPorPixel = 15;
constexpr double kFaixaLegenda = 250 / kTwipsPorPixel;  // the caption band, 250 twips
constexpr double kAcimaDoIcone = 200 / kTwipsPorPixel;  // names stand 200 twips above the icons

QFont fonte_nomes() {
  QFont f(QStringLiteral("DejaVu Sans"));
  f.setPointSizeF(8);
  f.setBold(true);
  return f;
}

// The caption band's text starts 50 twips in.
constexpr double kEsquerdaLegenda = 50 / kTwipsPorPixel;

QFont fonte_legenda() {
  QFont f(QStringLiteral("DejaVu Sans"));
  f.setPointSizeF(8);
  return f;
}

QFont fonte_letras() {
  QFont f(QStringLiteral("DejaVu Sans"));
  f.setPointSizeF(7.5);
  f.setBold(true);
  return f;
}

}  // namespace

FaixaTrens::FaixaTrens(QWidget* pai) : QWidget(pai) {
  setObjectName(QStringLiteral("faixa_trens"));
  setAutoFillBackground(false);
  setMinimumHeight(40);
  setCursor(Qt::PointingHandCursor);
}

void FaixaTrens::mostra(FaixaGaiolas faixa, std::function<QString()> legenda) {
  faixa_ = std::move(faixa);
  escreve_legenda_ = std::move(legenda);
  legenda_.reset();
  update();
}

QString FaixaTrens::legenda() const {
  // The cache is an optional, so an empty caption also counts as written and the function is not
  // run again for it.
  if (!legenda_) legenda_ = escreve_legenda_ ? escreve_legenda_() : QString();
  return *legenda_;
}

// The band of the caption is kept whether or not a caption is written, so that the icons do not
// move as the selection changes.
void FaixaTrens::reescreve_legenda() {
  legenda_.reset();
  update();
}

// What counts is whether a caption function was given, not the text it returns: the strip then
// starts about 18.7 pixels down, otherwise at 2.
double FaixaTrens::topo_faixa() const { return escreve_legenda_ ? kFaixaLegenda + 2 : 2; }

// The icons shrink with a picture lower than an icon with its name, never grow.
double FaixaTrens::escala() const {
  const double disponivel = height() - topo_faixa() - kAcimaDoIcone - 2;
  // In a very low widget disponivel can be negative. The floor of 0.25 keeps the scale positive,
  // which largura_twips needs because it divides by it.
  return std::clamp(disponivel / kAlturaIconePx, 0.25, 1.0);
}

// Smaller icons leave room for more of them, so the width grows as the scale falls: 600 pixels at
// scale 0.5 count as 1200, or 18000 twips.
int FaixaTrens::largura_twips() const { return static_cast<int>(std::lround(width() / escala() * kTwipsPorPixel)); }

QRectF FaixaTrens::retangulo_icone(int icone) const {
  const int n = static_cast<int>(faixa_.icones.size());
  if (icone < 1 || icone > n) return {};
  const double s = escala();
  const double w = kLarguraIconePx * s, h = kAlturaIconePx * s;
  // The row is centred. When the icons together are wider than the widget this is negative, and
  // the row is cut off equally at both ends.
  const double esquerda = (width() - n * w) / 2;
  const double livre = height() - topo_faixa() - kAcimaDoIcone;
  // Spare height is shared above and below the icons. The max stops a lack of height from pushing
  // them up into the names.
  const double topo = topo_faixa() + kAcimaDoIcone + std::max(0.0, (livre - h) / 2);
  return {esquerda + (icone - 1) * w, topo, w, h};
}

// QRectF::contains includes the edges, so a point on the border between two icons belongs to both,
// and the lower number wins.
int FaixaTrens::icone_em(QPointF ponto) const {
  for (int i = 1; i <= static_cast<int>(faixa_.icones.size()); ++i)
    if (retangulo_icone(i).contains(ponto)) return i;
  return 0;
}

void FaixaTrens::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Qt::white);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  const double s = escala();
  for (int i = 1; i <= static_cast<int>(faixa_.icones.size()); ++i) {
    const IconeFaixa& icone = faixa_.icones[i - 1];
    const QRectF r = retangulo_icone(i);
    p.drawPixmap(r, figura_icone(faixa_.tipo, icone), QRectF(0, 0, kLarguraIconePx, kAlturaIconePx));
    if (!icone.letra.empty()) {
      // The letter's baseline at 480, 1150 twips inside the icon.
      p.setFont(fonte_letras());
      p.setPen(Qt::black);
      // At full scale the text starts 32 - 4 = 28 pixels from the icon's left and its baseline is
      // about 84.7 pixels below the top. The offsets shrink with the icon; the font size does not.
      p.drawText(QPointF(r.left() + 480 / kTwipsPorPixel * s - 4 * s, r.top() + 1150 / kTwipsPorPixel * s + 8 * s),
                 QString::fromStdString(icone.letra));
    }
  }
  // Stand names centred over their icons, 200 twips above them.
  p.setFont(fonte_nomes());
  p.setPen(Qt::black);
  const QFontMetricsF fm(p.font());
  const QRectF primeiro = retangulo_icone(1);
  for (const RotuloFaixa& r : faixa_.rotulos) {
    const QString t = QString::fromStdString(r.texto);
    // centro is measured in icon widths from the left edge of the first icon. With icons 60 pixels
    // wide, a centro of 2.5 puts the middle of the name 150 pixels to the right of that edge.
    const double x = primeiro.left() + r.centro * primeiro.width() - fm.horizontalAdvance(t) / 2;
    p.drawText(QPointF(x, primeiro.top() - 3), t);
  }
  // Painted last, so the white band covers any part of a name that reaches up into it.
  if (const QString legenda_atual = legenda_visivel(); !legenda_atual.isEmpty()) {
    p.fillRect(QRectF(0, 0, width(), kFaixaLegenda), Qt::white);
    p.setFont(fonte_legenda());
    p.drawText(QPointF(kEsquerdaLegenda, 50 / kTwipsPorPixel + QFontMetricsF(fonte_legenda()).ascent()), legenda_atual);
  }
}

QString FaixaTrens::legenda_visivel() const {
  return QFontMetricsF(fonte_legenda()).elidedText(legenda(), Qt::ElideRight, width() - kEsquerdaLegenda);
}

QString FaixaTrens::dica_em(QPointF ponto) const {
  if (ponto.y() < 0 || ponto.y() >= kFaixaLegenda) return {};
  return legenda();
}

bool FaixaTrens::event(QEvent* e) {
  if (e->type() == QEvent::ToolTip) {
    const auto* ajuda = static_cast<QHelpEvent*>(e);
    // The rectangle given to showText makes Qt hide the tip once the pointer leaves the band;
    // elsewhere in the picture the empty text hides it at once.
    if (const QString dica = dica_em(ajuda->pos()); !dica.isEmpty())
      QToolTip::showText(ajuda->globalPos(), dica, this, QRect(0, 0, width(), static_cast<int>(kFaixaLegenda)));
    else
      QToolTip::hideText();
    return true;
  }
  return QWidget::event(e);
}

void FaixaTrens::mouseReleaseEvent(QMouseEvent* e) {
  const int i = icone_em(e->position());
  // The button is passed on as it came, so the receiver tells a left click from a right one. A
  // release between or outside the icons gives 0 and no signal.
  if (i > 0) emit icone_clicado(i, e->button(), e->globalPosition().toPoint());
}

void FaixaTrens::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  emit redimensionada();
}

void FaixaTrens::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  emit mostrada();
}

// Looks the strip up by its type below the panel's figure. A panel without a figure or without a
// strip answers false.
bool gaiola_nao_laminada_mostrada(JanelaModos& janela, bool simulador) {
  QWidget* figura = janela.controles_trens(simulador).figura;
  const auto* faixa = figura ? figura->findChild<FaixaTrens*>() : nullptr;
  return faixa && faixa->faixa().gaiola_nao_lamina;
}
