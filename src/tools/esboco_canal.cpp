/*
 * Draws two pictures of a groove between a pair of rolls, each on a white pixmap of the requested
 * size. In both, a local function builds the outline of one roll from a sign: 1 gives the upper
 * roll and -1 its mirror image below the middle line. The rolls are filled first, then the font
 * and pen are changed and the dimension lines and texts go on top, so the order of the calls
 * matters. Nearly all positions are fractions of the width and height, so the picture follows the
 * size, but its proportions are fixed and no project value enters it.
 */
#include "tools/esboco_canal.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

// A dimension line between two points with arrowheads at both ends and its text beside it.
void cota(QPainter& p, QPointF a, QPointF b, const QString& texto, QPointF onde) {
  p.drawLine(a, b);
  const QLineF l(a, b);
  // The arrow at b points along the line and the one at a the opposite way, hence the 180 degrees
  // added for a.
  for (const auto& [ponta, ang] : {std::pair{a, l.angle() + 180}, std::pair{b, l.angle()}}) {
    const double r = ang * M_PI / 180;
    // Each barb is 9 pixels long, turned 2.7 radians (about 155 degrees) from the arrow's
    // direction, so it runs back along the line. The sine is negated because y grows downwards on
    // the pixmap. For a line going right, the barbs at b end about 8 pixels to the left and 4
    // above or below.
    const QPointF d1(std::cos(r + 2.7) * 9, -std::sin(r + 2.7) * 9);
    const QPointF d2(std::cos(r - 2.7) * 9, -std::sin(r - 2.7) * 9);
    p.drawLine(ponta, ponta + d1);
    p.drawLine(ponta, ponta + d2);
  }
  p.drawText(onde, texto);
}

QPixmap folha(QSize t) {
  QPixmap pm(t);
  // A new QPixmap has undefined contents, so it is filled before anything is painted.
  pm.fill(Qt::white);
  return pm;
}

// Leaves the black 2-pixel pen set, so estilo_cotas has to come after it.
void rolos(QPainter& p, const QPainterPath& superior, const QPainterPath& inferior) {
  p.setBrush(QColor(205, 205, 215));
  p.setPen(QPen(Qt::black, 2));
  p.drawPath(superior);
  p.drawPath(inferior);
  p.setBrush(Qt::NoBrush);
}

// The dimension texts `altura` pixels high and the dark blue pen of the dimension lines.
void estilo_cotas(QPainter& p, double altura, double espessura) {
  QFont f = p.font();
  // The fraction is cut off: a height of 13.6 gives 13 pixels.
  f.setPixelSize(static_cast<int>(altura));
  p.setFont(f);
  p.setPen(QPen(QColor(0, 0, 160), espessura));
}

}  // namespace

// With a height of 400, the upper face lies at 188, the lobes reach 124 and the raised centre 164;
// the lower roll mirrors these at 212, 276 and 236.
QPixmap esboco_dogbone(QSize t) {
  QPixmap pm = folha(t);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  const double w = t.width(), h = t.height(), cx = w / 2, cy = h / 2;
  const double meia = w * 0.32, fundo = h * 0.16, centro = h * 0.06, luz = h * 0.03, larg_c = w * 0.12;
  // Upper roll: the groove cut into its lower face, two lobes with a raised centre.
  auto perfil = [&](double s) {
    QPainterPath c;
    const double face = cy - s * luz;
    c.moveTo(w * 0.05, face);
    // The slanted flanks are 20 pixels wide whatever the size of the picture.
    c.lineTo(cx - meia - 20, face);
    c.lineTo(cx - meia, face - s * fundo);
    c.lineTo(cx - larg_c, face - s * fundo);
    c.lineTo(cx - larg_c / 2, face - s * centro);
    c.lineTo(cx + larg_c / 2, face - s * centro);
    c.lineTo(cx + larg_c, face - s * fundo);
    c.lineTo(cx + meia, face - s * fundo);
    c.lineTo(cx + meia + 20, face);
    c.lineTo(w * 0.95, face);
    // The outline closes along the roll's outer edge, near the top for the upper roll and near the
    // bottom for the lower one.
    c.lineTo(w * 0.95, s > 0 ? h * 0.04 : h * 0.96);
    c.lineTo(w * 0.05, s > 0 ? h * 0.04 : h * 0.96);
    c.closeSubpath();
    return c;
  };
  rolos(p, perfil(1), perfil(-1));
  estilo_cotas(p, h * 0.045, 1.5);
  cota(p, {cx - larg_c / 2, cy + h * 0.2}, {cx + larg_c / 2, cy + h * 0.2}, QStringLiteral("Largura no Centro"),
       {cx - w * 0.1, cy + h * 0.27});
  cota(p, {cx + w * 0.02, cy - luz - centro}, {cx + w * 0.02, cy + luz + centro}, QStringLiteral("Altura no Centro"),
       {cx + w * 0.05, cy + 5});
  // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock: this one
  // starts at 180 degrees and spans 60, around the corner where the left lobe starts down to the
  // centre.
  p.drawArc(QRectF(cx - larg_c - 30, cy - luz - fundo - 30, 60, 60), 180 * 16, 60 * 16);
  p.drawText(QPointF(cx - larg_c - w * 0.2, cy - luz - fundo - h * 0.05), QStringLiteral("Ângulo no Centro"));
  return pm;
}

QPixmap esboco_oval_caixa(QSize t) {
  QPixmap pm = folha(t);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  const double w = t.width(), h = t.height(), cx = w / 2, cy = h / 2;
  const double topo = w * 0.3, fundo_l = w * 0.16, prof = h * 0.2, parede = h * 0.08, luz = h * 0.03;
  auto perfil = [&](double s) {
    QPainterPath c;
    const double face = cy - s * luz;
    c.moveTo(w * 0.04, face);
    c.lineTo(cx - topo, face);
    c.lineTo(cx - topo + w * 0.03, face - s * parede);
    // The control point is level with the groove bottom, so the curve runs into the flat without a
    // corner.
    c.quadTo(cx - fundo_l - w * 0.02, face - s * prof, cx - fundo_l, face - s * prof);
    c.lineTo(cx + fundo_l, face - s * prof);
    c.quadTo(cx + fundo_l + w * 0.02, face - s * prof, cx + topo - w * 0.03, face - s * parede);
    c.lineTo(cx + topo, face);
    c.lineTo(w * 0.96, face);
    c.lineTo(w * 0.96, s > 0 ? h * 0.03 : h * 0.97);
    c.lineTo(w * 0.04, s > 0 ? h * 0.03 : h * 0.97);
    c.closeSubpath();
    return c;
  };
  rolos(p, perfil(1), perfil(-1));
  estilo_cotas(p, h * 0.034, 1.2);
  // The bottom of the upper groove, from which the dimensions and texts around it are placed.
  const double base = cy - luz - prof;
  cota(p, {cx - topo, cy - luz - h * 0.02}, {cx + topo, cy - luz - h * 0.02}, QStringLiteral("Largura do Canal"),
       {cx - w * 0.07, cy - luz - h * 0.035});
  cota(p, {cx - fundo_l, base - h * 0.03}, {cx + fundo_l, base - h * 0.03}, QStringLiteral("Largura no Fundo"),
       {cx - w * 0.07, base - h * 0.045});
  cota(p, {cx - w * 0.22, cy + luz + h * 0.12}, {cx + w * 0.22, cy + luz + h * 0.12},
       QStringLiteral("Largura Centro Raios Laterais"), {cx - w * 0.13, cy + luz + h * 0.16});
  const QString profundidade = QStringLiteral("Profundidade do Canal");
  // The text is moved left by its own width so that it ends just before the dimension line. The
  // width is measured with the font estilo_cotas has set.
  cota(p, {cx + topo + w * 0.04, cy - luz}, {cx + topo + w * 0.04, base}, profundidade,
       {cx + topo + w * 0.03 - p.fontMetrics().horizontalAdvance(profundidade), base + h * 0.02});
  cota(p, {cx - topo - w * 0.03, cy - luz}, {cx - topo - w * 0.03, cy - luz - parede},
       QStringLiteral("Profundidade Parede Lateral"), {w * 0.05, cy - luz - parede - h * 0.02});
  cota(p, {cx - w * 0.005, cy - luz}, {cx - w * 0.005, cy + luz}, QStringLiteral("Luz"), {cx + w * 0.01, cy + 4});
  cota(p, {cx + topo + w * 0.1, cy - luz - prof}, {cx + topo + w * 0.1, cy + luz + prof}, QStringLiteral("Altura"),
       {cx + topo + w * 0.11, cy + h * 0.05});
  p.drawText(QPointF(cx + fundo_l, base + h * 0.06), QStringLiteral("Raio Fundo"));
  p.drawText(QPointF(cx - topo - w * 0.02, cy - luz - parede - h * 0.07), QStringLiteral("Raio Lateral"));
  p.drawText(QPointF(cx + topo - w * 0.2, cy + luz + h * 0.06), QStringLiteral("Raio na Concordância"));
  return pm;
}
