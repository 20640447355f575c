/*
 * Paints the program's icons, arrows and title banner with QPainter at run time, so no image files
 * are read here. A picture is a function that draws in a 24 × 24 grid; desenhos keeps the toolbar
 * ones by key, desenha scales the grid to the wanted size, and pinta_figura supplies the pixmap
 * and the painter. Small helpers draw the shapes that several pictures share and leave their own
 * pen and brush set, so each picture sets what it needs before it goes on. The banner alone is
 * laid out directly in pixels.
 */
#include "modos/icones.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

#include <functional>
#include <map>

namespace {

// Palette of the pictures.
const QColor kTinta(40, 48, 60);
const QColor kPapel(252, 252, 248);
const QColor kAzul(38, 110, 190);
const QColor kAzulClaro(150, 190, 235);
const QColor kAmarelo(238, 190, 60);
const QColor kVermelho(200, 60, 50);
const QColor kVerde(60, 150, 80);
const QColor kCinza(150, 155, 162);
const QColor kCinzaClaro(215, 218, 222);
const QColor kAco(120, 130, 140);
const QColor kBarra(225, 120, 40);

using Desenho = std::function<void(QPainter&)>;

// The width is in grid units and grows with the painter's scale: 1.2 gives 1.2 pixels on the 24
// pixel icon and 2.4 on the 48 pixel one. Round joins and caps keep corners and line ends smooth
// at small sizes.
QPen caneta(const QColor& c, double largura = 1.2) {
  QPen p(c, largura);
  p.setJoinStyle(Qt::RoundJoin);
  p.setCapStyle(Qt::RoundCap);
  return p;
}

// A sheet of paper with a folded corner, in the 24 × 24 grid.
void folha(QPainter& p, QRectF r) {
  QPainterPath c;
  // The fold takes 30% of the width, so a sheet 14 wide loses a corner of 4.2 by 4.2.
  const double d = r.width() * 0.3;
  c.moveTo(r.left(), r.top());
  c.lineTo(r.right() - d, r.top());
  c.lineTo(r.right(), r.top() + d);
  c.lineTo(r.right(), r.bottom());
  c.lineTo(r.left(), r.bottom());
  c.closeSubpath();
  p.setPen(caneta(kTinta));
  p.setBrush(kPapel);
  p.drawPath(c);
  // The brush stays empty after this call; a picture that fills a shape after the sheet must set
  // its own.
  p.setBrush(Qt::NoBrush);
  p.drawPolyline(QPolygonF({QPointF(r.right() - d, r.top()), QPointF(r.right() - d, r.top() + d),
                            QPointF(r.right(), r.top() + d)}));
}

void linhas_texto(QPainter& p, QRectF r, int n, const QColor& cor = kAzul) {
  p.setPen(caneta(cor, 1.0));
  for (int i = 0; i < n; ++i) {
    // The lines run from the top edge to the bottom edge inclusive: a height of 6 from y = 13 with
    // n = 3 gives 13, 16 and 19. The max keeps the division valid for a single line, which then
    // lies on the top edge.
    const double y = r.top() + i * r.height() / std::max(1, n - 1);
    // Every second line ends 30% short, which makes the block look like text rather than ruling.
    p.drawLine(QPointF(r.left(), y), QPointF(r.right() - (i % 2) * r.width() * 0.3, y));
  }
}

void impressora(QPainter& p) {
  p.setPen(caneta(kTinta));
  p.setBrush(kPapel);
  p.drawRect(QRectF(7, 2.5, 10, 8));
  // The body is painted after the upper sheet and before the lower one, so it hides the foot of
  // the first and lies behind the second. Another order would change which sheet seems to enter
  // and which to leave.
  p.setBrush(kCinza);
  p.drawRoundedRect(QRectF(2.5, 9.5, 19, 8), 1.5, 1.5);
  p.setBrush(kPapel);
  p.drawRect(QRectF(6.5, 14.5, 11, 7));
  // The lamp has no outline, and the painter is left without a pen: whatever is drawn on the
  // printer afterwards needs one set first.
  p.setPen(Qt::NoPen);
  p.setBrush(kVerde);
  p.drawEllipse(QPointF(18.5, 12), 0.9, 0.9);
}

// Two rolls seen from the side with a groove between them.
void cilindros(QPainter& p, double folga) {
  // Two diameters and the gap add up to 22, which leaves a margin of 1 above and below. A gap of 5
  // gives a radius of 4.25, with the rolls from 1 to 9.5 and from 14.5 to 23.
  const double r = (22 - folga) / 4;
  p.setPen(caneta(kTinta));
  p.setBrush(kCinzaClaro);
  p.drawEllipse(QPointF(12, 12 - folga / 2 - r), r, r);
  p.drawEllipse(QPointF(12, 12 + folga / 2 + r), r, r);
}

// A groove outline cut into two roll barrels.
void contorno_canal(QPainter& p, bool com_barra) {
  p.setPen(caneta(kTinta));
  p.setBrush(kCinzaClaro);
  // The lower half mirrors this one about y = 12, so each pair of heights adds up to 24 (3 and 21,
  // 10.5 and 13.5, 5.5 and 18.5). A change to one half needs the same change in the other.
  QPainterPath sup;
  sup.moveTo(2, 3);
  sup.lineTo(22, 3);
  sup.lineTo(22, 10.5);
  sup.lineTo(17, 10.5);
  sup.lineTo(12, 5.5);
  sup.lineTo(7, 10.5);
  sup.lineTo(2, 10.5);
  sup.closeSubpath();
  p.drawPath(sup);
  QPainterPath inf;
  inf.moveTo(2, 21);
  inf.lineTo(22, 21);
  inf.lineTo(22, 13.5);
  inf.lineTo(17, 13.5);
  inf.lineTo(12, 18.5);
  inf.lineTo(7, 13.5);
  inf.lineTo(2, 13.5);
  inf.closeSubpath();
  p.drawPath(inf);
  if (com_barra) {
    p.setPen(caneta(kBarra.darker(130)));
    p.setBrush(kBarra);
    p.drawPolygon(QPolygonF({QPointF(12, 7), QPointF(16.5, 12), QPointF(12, 17), QPointF(7.5, 12)}));
  }
}

void letra(QPainter& p, const QRectF& r, const QString& t, const QColor& cor, int tamanho = 9, bool negrito = true) {
  QFont f(QStringLiteral("DejaVu Sans"));
  // A pixel size follows the painter's scale and not the screen's resolution, so a letter keeps
  // its proportion to the picture: 11 becomes 22 pixels on the 48 pixel icon.
  f.setPixelSize(tamanho);
  f.setBold(negrito);
  p.setFont(f);
  p.setPen(cor);
  p.drawText(r, Qt::AlignCenter, t);
}

const std::map<QString, Desenho>& desenhos() {
  // Built at the first call and kept from then on. Keys must be unique, since a std::map built
  // from a list keeps just one entry for a repeated key.
  static const std::map<QString, Desenho> d = {
      {"novo",
       [](QPainter& p) {
         folha(p, QRectF(5, 3, 14, 18));
         p.setPen(caneta(kAmarelo.darker(120), 1.6));
         const QPointF c(6, 6);
         // Each stroke crosses the centre to both sides, so four strokes 45 degrees apart make a
         // star of eight rays.
         for (int i = 0; i < 4; ++i) {
           const double a = i * 3.14159 / 4;
           p.drawLine(c + QPointF(3.5 * std::cos(a), 3.5 * std::sin(a)), c - QPointF(3.5 * std::cos(a), 3.5 * std::sin(a)));
         }
       }},
      {"abrir",
       [](QPainter& p) {
         p.setPen(caneta(kTinta));
         p.setBrush(kAmarelo.darker(110));
         p.drawPolygon(QPolygonF({QPointF(2, 5), QPointF(9, 5), QPointF(11, 7), QPointF(20, 7), QPointF(20, 19), QPointF(2, 19)}));
         // The front of the folder is painted last, over the lower part of the back.
         p.setBrush(kAmarelo);
         p.drawPolygon(QPolygonF({QPointF(2, 19), QPointF(6, 10), QPointF(23, 10), QPointF(20, 19)}));
       }},
      {"duplicar",
       [](QPainter& p) {
         folha(p, QRectF(3, 2, 12, 15));
         // The second sheet covers part of the first, and the text lines go on it alone.
         folha(p, QRectF(9, 7, 12, 15));
         linhas_texto(p, QRectF(11, 13, 7, 6), 3);
       }},
      {"imprimir",
       [](QPainter& p) {
         impressora(p);
         linhas_texto(p, QRectF(8.5, 4.5, 7, 4), 3);
       }},
      {"impequip",
       [](QPainter& p) {
         impressora(p);
         p.setPen(caneta(kTinta, 0.9));
         p.setBrush(kCinzaClaro);
         // The centres are 3.6 apart, twice the radius, so the two circles just touch at y = 6.6.
         p.drawEllipse(QPointF(12, 4.8), 1.8, 1.8);
         p.drawEllipse(QPointF(12, 8.4), 1.8, 1.8);
       }},
      {"impreduc",
       [](QPainter& p) {
         p.setPen(caneta(kTinta));
         p.drawLine(QPointF(3, 3), QPointF(3, 21));
         p.drawLine(QPointF(3, 21), QPointF(21, 21));
         p.setBrush(kAzul);
         const double alturas[] = {15, 11.5, 8.5, 6, 4};
         // Since y grows downwards, a bar starts at 21 less its height to stand on the axis. The
         // step of 3.3 leaves 0.9 between bars, and the last one ends at 20.6, just inside the
         // axis end at 21.
         for (int i = 0; i < 5; ++i) p.drawRect(QRectF(5 + i * 3.3, 21 - alturas[i], 2.4, alturas[i]));
       }},
      {"graficos",
       [](QPainter& p) {
         p.setPen(caneta(kTinta));
         p.drawLine(QPointF(3, 3), QPointF(3, 21));
         p.drawLine(QPointF(3, 21), QPointF(21, 21));
         p.setPen(caneta(kVermelho, 1.6));
         p.drawPolyline(QPolygonF({QPointF(4, 17), QPointF(8, 11), QPointF(12, 14), QPointF(16, 7), QPointF(20, 5)}));
         p.setPen(caneta(kAzul, 1.6));
         p.drawPolyline(QPolygonF({QPointF(4, 19), QPointF(8, 17), QPointF(12, 18), QPointF(16, 13), QPointF(20, 12)}));
       }},
      {"desenho_do_canal",
       [](QPainter& p) {
         contorno_canal(p, false);
         p.setPen(caneta(kAzul, 0.9));
         // The measuring line lies in the gap between the barrels and spans the groove's mouth, x
         // from 7 to 17 as contorno_canal draws it.
         p.drawLine(QPointF(7, 12), QPointF(17, 12));
         p.drawLine(QPointF(7, 11), QPointF(7, 13));
         p.drawLine(QPointF(17, 11), QPointF(17, 13));
       }},
      {"canal_usinado",
       [](QPainter& p) {
         contorno_canal(p, false);
         p.setPen(caneta(kTinta));
         p.setBrush(kAmarelo);
         p.drawPolygon(QPolygonF({QPointF(12, 6.5), QPointF(15.5, 0.5), QPointF(18.5, 2.3)}));
       }},
      {"preferencias",
       [](QPainter& p) {
         p.setPen(caneta(kTinta, 1.4));
         const double ys[] = {6, 12, 18};
         const double xs[] = {8, 16, 11};
         for (int i = 0; i < 3; ++i) p.drawLine(QPointF(3, ys[i]), QPointF(21, ys[i]));
         p.setBrush(kAzul);
         for (int i = 0; i < 3; ++i) p.drawRoundedRect(QRectF(xs[i] - 2, ys[i] - 3, 4, 6), 1, 1);
       }},
      {"dadosprojeto",
       [](QPainter& p) {
         p.setPen(caneta(kTinta));
         p.setBrush(kPapel);
         p.drawRect(QRectF(2.5, 3.5, 19, 17));
         // fillRect draws no outline, and the band starts half a unit inside the frame so that the
         // border stays visible.
         p.fillRect(QRectF(3, 4, 18, 4), kAzulClaro);
         p.drawLine(QPointF(2.5, 8), QPointF(21.5, 8));
         p.drawLine(QPointF(2.5, 12.2), QPointF(21.5, 12.2));
         p.drawLine(QPointF(2.5, 16.4), QPointF(21.5, 16.4));
         p.drawLine(QPointF(9, 3.5), QPointF(9, 20.5));
       }},
      {"modosimulador",
       [](QPainter& p) {
         p.setPen(caneta(kTinta, 1.4));
         p.drawLine(QPointF(3, 8), QPointF(21, 8));
         p.drawLine(QPointF(3, 16), QPointF(21, 16));
         p.setBrush(kBarra);
         p.drawPolygon(QPolygonF({QPointF(9, 4), QPointF(13, 4), QPointF(13, 10), QPointF(11, 12), QPointF(9, 10)}));
         p.setBrush(kAzul);
         p.drawPolygon(QPolygonF({QPointF(14, 12), QPointF(18, 12), QPointF(18, 18), QPointF(16, 20), QPointF(14, 18)}));
       }},
      {"modotecnico",
       [](QPainter& p) {
         p.setPen(caneta(kTinta));
         p.setBrush(kPapel);
         p.drawRect(QRectF(2.5, 2.5, 19, 19));
         p.setPen(caneta(kCinza, 0.8));
         for (int i = 1; i < 5; ++i) p.drawLine(QPointF(2.5, 2.5 + i * 3.8), QPointF(21.5, 2.5 + i * 3.8));
         p.drawLine(QPointF(11, 2.5), QPointF(11, 21.5));
         p.setPen(caneta(kAzul, 1.0));
         // The first stroke is at 4.4, the middle of the first row (2.5 + 1.9). The remainder by 3
         // varies the lengths: 6.5, 5.5, 4.5, then 6.5 and 5.5 again.
         for (int i = 0; i < 5; ++i) p.drawLine(QPointF(13, 4.4 + i * 3.8), QPointF(19.5 - (i % 3), 4.4 + i * 3.8));
       }},
      {"modoluz",
       [](QPainter& p) {
         cilindros(p, 5);
         p.setPen(caneta(kVermelho, 1.2));
         // The arrow reaches from 9.5 to 14.5, exactly the gap that cilindros leaves for 5; the
         // two values must change together.
         p.drawLine(QPointF(21, 9.5), QPointF(21, 14.5));
         p.drawLine(QPointF(19.8, 10.7), QPointF(21, 9.5));
         p.drawLine(QPointF(22.2, 10.7), QPointF(21, 9.5));
         p.drawLine(QPointF(19.8, 13.3), QPointF(21, 14.5));
         p.drawLine(QPointF(22.2, 13.3), QPointF(21, 14.5));
       }},
      {"modocontato",
       [](QPainter& p) {
         p.setPen(caneta(kTinta));
         p.setBrush(kCinzaClaro);
         // The centre is near the top edge, so the upper half of the roll falls mostly outside the
         // picture and is cut off. Its lowest point is 1 + 11 = 12, where the top of the bar lies.
         p.drawEllipse(QPointF(12, 1), 11, 11);
         p.setBrush(kBarra);
         p.drawRect(QRectF(1, 12, 22, 7));
         p.setPen(caneta(kVermelho, 1.2));
         p.drawLine(QPointF(12, 1), QPointF(12, 12));
         // The second radius ends about 10.97 from the centre, practically on the roll's edge.
         p.drawLine(QPointF(12, 1), QPointF(19.5, 9));
       }},
      {"des_canal", [](QPainter& p) { contorno_canal(p, false); }},
      {"des_entrada",
       [](QPainter& p) {
         p.setPen(caneta(kTinta));
         p.setBrush(kBarra);
         p.drawRect(QRectF(9, 6, 12, 12));
         p.setPen(caneta(kAzul, 1.6));
         p.drawLine(QPointF(2, 12), QPointF(8, 12));
         p.drawLine(QPointF(5.5, 9.5), QPointF(8, 12));
         p.drawLine(QPointF(5.5, 14.5), QPointF(8, 12));
       }},
      {"des_saida",
       [](QPainter& p) {
         p.setPen(caneta(kTinta));
         p.setBrush(kBarra);
         p.drawEllipse(QRectF(2, 7, 13, 10));
         p.setPen(caneta(kAzul, 1.6));
         p.drawLine(QPointF(16, 12), QPointF(22, 12));
         p.drawLine(QPointF(19.5, 9.5), QPointF(22, 12));
         p.drawLine(QPointF(19.5, 14.5), QPointF(22, 12));
       }},
      {"umpasse",
       [](QPainter& p) {
         p.setPen(caneta(kTinta));
         p.setBrush(kPapel);
         p.drawRect(QRectF(3.5, 3.5, 17, 17));
         p.setBrush(kBarra);
         p.drawPolygon(QPolygonF({QPointF(12, 6), QPointF(18, 12), QPointF(12, 18), QPointF(6, 12)}));
       }},
      {"todospasses",
       [](QPainter& p) {
         p.setPen(caneta(kTinta, 0.9));
         for (int i = 0; i < 3; ++i)
           for (int j = 0; j < 3; ++j) {
             // Set again for each cell, because the dot of the cell before left its own colour in
             // the brush.
             p.setBrush(kPapel);
             p.drawRect(QRectF(2.5 + i * 6.5, 2.5 + j * 6.5, 5.5, 5.5));
             // The parity of column plus row alternates the colours: the corners and the centre
             // get kBarra, the other four kAzul.
             p.setBrush((i + j) % 2 ? kAzul : kBarra);
             // 5.25 is the middle of the first cell (2.5 + 5.5 / 2), and the dots keep the cells'
             // step of 6.5.
             p.drawEllipse(QPointF(5.25 + i * 6.5, 5.25 + j * 6.5), 1.6, 1.6);
           }
       }},
      {"modo_motor",
       [](QPainter& p) {
         p.setPen(caneta(kTinta));
         p.setBrush(kAzulClaro);
         p.drawEllipse(QPointF(12, 12), 9, 9);
         letra(p, QRectF(3, 3, 18, 18), QStringLiteral("M"), kTinta, 11);
       }},
      {"modo_velocidade",
       [](QPainter& p) {
         p.setPen(caneta(kTinta, 1.4));
         p.setBrush(kPapel);
         // drawPie counts angles in sixteenths of a degree, so 180 * 16 is a half turn. It gives
         // the upper half of the circle, with its flat side at y = 15, where the needle is fixed.
         p.drawPie(QRectF(2, 5, 20, 20), 0, 180 * 16);
         p.setPen(caneta(kVermelho, 1.8));
         p.drawLine(QPointF(12, 15), QPointF(18, 9));
         p.setPen(Qt::NoPen);
         p.setBrush(kTinta);
         p.drawEllipse(QPointF(12, 15), 1.5, 1.5);
       }},
      {"modo_tensoes",
       [](QPainter& p) {
         p.setPen(caneta(kTinta));
         p.setBrush(kCinzaClaro);
         p.drawEllipse(QPointF(5, 8), 3.5, 3.5);
         p.drawEllipse(QPointF(5, 17), 3.5, 3.5);
         p.drawEllipse(QPointF(19, 8), 3.5, 3.5);
         p.drawEllipse(QPointF(19, 17), 3.5, 3.5);
         QPainterPath laco;
         // The strip starts and ends at y = 12.5, midway between the upper and lower rolls. The
         // control points beside the peak share its height of 5, so the two curves join without a
         // corner.
         laco.moveTo(5, 12.5);
         laco.cubicTo(10, 12.5, 9, 5, 12, 5);
         laco.cubicTo(15, 5, 14, 12.5, 19, 12.5);
         p.setPen(caneta(kBarra.darker(110), 2.0));
         // The brush still holds the rolls' grey; without clearing it, drawPath would fill the
         // area under the loop.
         p.setBrush(Qt::NoBrush);
         p.drawPath(laco);
       }},
      {"notas",
       [](QPainter& p) {
         folha(p, QRectF(3, 2, 15, 20));
         linhas_texto(p, QRectF(5, 8, 10, 10), 4);
         p.setPen(caneta(kTinta, 0.8));
         p.setBrush(kAmarelo);
         p.drawPolygon(QPolygonF({QPointF(13, 19), QPointF(21, 8), QPointF(23, 9.5), QPointF(15, 20.5), QPointF(12.5, 21.5)}));
       }},
      {"blocos",
       [](QPainter& p) {
         p.setPen(caneta(kTinta));
         p.setBrush(kAzulClaro);
         p.drawRect(QRectF(2.5, 12.5, 9, 9));
         p.drawRect(QRectF(12.5, 12.5, 9, 9));
         p.setBrush(kAzul);
         p.drawRect(QRectF(7.5, 2.5, 9, 9));
       }},
      {"impmotor",
       [](QPainter& p) {
         impressora(p);
         // The rectangle is the printer's upper sheet as impressora draws it, so the letter is
         // centred on the paper.
         letra(p, QRectF(7, 2.5, 10, 8), QStringLiteral("M"), kAzul, 7);
       }},
      {"imp_processo",
       [](QPainter& p) {
         impressora(p);
         letra(p, QRectF(7, 2.5, 10, 8), QStringLiteral("P"), kVermelho, 7);
       }},
      {"modo_aco",
       [](QPainter& p) {
         p.setPen(caneta(kTinta, 0.9));
         p.setBrush(kAco);
         p.drawRoundedRect(QRectF(2.5, 2.5, 19, 19), 2, 2);
         letra(p, QRectF(2.5, 2.5, 19, 19), QStringLiteral("Fe"), Qt::white, 10);
       }},
  };
  return d;
}

// A drawing of the 24 × 24 grid on a transparent square of `lado` pixels.
QPixmap desenha(const Desenho& d, int lado) {
  return pinta_figura(lado, lado, Qt::transparent, [&](QPainter& p) {
    // The divisor is a floating-point number on purpose: for a side of 16, whole-number division
    // would give a scale of 0 instead of 0.67.
    p.scale(lado / 24.0, lado / 24.0);
    d(p);
  });
}

}  // namespace

QPixmap pinta_figura(int largura, int altura, const QColor& fundo, const std::function<void(QPainter&)>& desenho) {
  QPixmap px(largura, altura);
  // A new QPixmap has undefined contents, so it is filled first; the transparent colour also gives
  // the icons their see-through ground.
  px.fill(fundo);
  {
    // The block ends the painter before the pixmap is returned, so all drawing is finished by
    // then.
    QPainter p(&px);
    p.setRenderHint(QPainter::Antialiasing);
    desenho(p);
  }
  return px;
}

QIcon icone_toolbar(const QString& chave) {
  const auto& d = desenhos();
  const auto it = d.find(chave);
  // An unknown key gives a null icon, not an error.
  if (it == d.end()) return {};
  QIcon icone;
  // Each size is painted from the drawing itself, so the larger one is as sharp as the smaller and
  // Qt can pick the one that suits the screen.
  icone.addPixmap(desenha(it->second, 24));
  icone.addPixmap(desenha(it->second, 48));
  return icone;
}

QPixmap seta_deslizante(bool esquerda) {
  return desenha(
      [esquerda](QPainter& p) {
        p.setPen(caneta(kTinta));
        p.setBrush(kAzul);
        // The two arrows mirror each other about x = 12: the tips at 4 and 20, the bases at 19 and
        // 5.
        if (esquerda) p.drawPolygon(QPolygonF({QPointF(4, 12), QPointF(19, 4), QPointF(19, 20)}));
        else p.drawPolygon(QPolygonF({QPointF(20, 12), QPointF(5, 4), QPointF(5, 20)}));
      },
      16);
}

QIcon icone_programa() {
  const Desenho d = [](QPainter& p) {
    cilindros(p, 4);
    p.setPen(caneta(kBarra.darker(130)));
    p.setBrush(kBarra);
    // The bar fills exactly the gap of 4 between the rolls, from y = 10 to 14, across the full
    // width.
    p.drawRect(QRectF(0, 10, 24, 4));
  };
  QIcon icone;
  for (int lado : {16, 32, 64}) icone.addPixmap(desenha(d, lado));
  return icone;
}

QPixmap faixa_tov(int largura, int altura) {
  QPixmap px(largura, altura);
  QPainter p(&px);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient g(0, 0, largura, 0);
  g.setColorAt(0, QColor(24, 56, 102));
  g.setColorAt(1, QColor(70, 130, 190));
  // The opaque gradient covers every pixel, so the pixmap needs no fill beforehand.
  p.fillRect(px.rect(), g);
  // A bar between two rolls at the left.
  const double r = altura * 0.3;
  // The positions follow the height. At 60 the radius is 18, the rolls are centred at x = 36, the
  // bar ends at 79.2 and the text starts at 86.4. The gap stays 6 pixels at any height, and the
  // outer parts of the rolls are cut off by the edges.
  const double cx = altura * 0.6;
  p.setPen(caneta(QColor(20, 30, 40), 1.5));
  p.setBrush(kCinzaClaro);
  p.drawEllipse(QPointF(cx, altura / 2.0 - r - 3), r, r);
  p.drawEllipse(QPointF(cx, altura / 2.0 + r + 3), r, r);
  p.setBrush(kBarra);
  p.drawRect(QRectF(0, altura / 2.0 - 3, cx * 2.2, 6));
  QFont f(QStringLiteral("DejaVu Sans"));
  // Two fifths of the height, but at least 10 pixels: a height of 60 gives 24, while anything
  // below 25 gets the minimum.
  f.setPixelSize(std::max(10, altura * 2 / 5));
  f.setBold(true);
  p.setFont(f);
  p.setPen(Qt::white);
  p.drawText(QRectF(cx * 2.4, 0, largura - cx * 2.4, altura), Qt::AlignVCenter | Qt::AlignLeft,
             QStringLiteral("Sistema TOV"));
  return px;
}
