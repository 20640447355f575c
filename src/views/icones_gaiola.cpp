#include "views/icones_gaiola.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <map>
#include <utility>

#include "modos/icones.h"

namespace {

// Shading of a roll barrel, and the lighter one of a selected picture.
const QColor kRoloClaro(236, 140, 140);
const QColor kRoloEscuro(172, 67, 67);
const QColor kRoloSelClaro(250, 196, 206);
const QColor kRoloSelEscuro(214, 120, 150);
const QColor kRoloInativoClaro(214, 214, 214);
const QColor kRoloInativoEscuro(140, 140, 140);
const QColor kMoldura(154, 0, 154);

// The three roll bands of the open-train pictures, top to bottom.
struct Faixa {
  double topo, base;
};
constexpr Faixa kRolos[3] = {{6, 31}, {35.5, 60.5}, {65, 90}};
constexpr double kFresta = 2.25;  // half the roll gap

enum Rolo { Superior = 0, Meio = 1, Inferior = 2 };

QBrush sombra(double topo, double base, bool selecionado) {
  QLinearGradient g(0, topo, 0, base);
  g.setColorAt(0, selecionado ? kRoloSelClaro : kRoloClaro);
  g.setColorAt(1, selecionado ? kRoloSelEscuro : kRoloEscuro);
  return g;
}

// The path of a barrel in band f from x0 to x1: along the top, round the right-hand end, back along
// the bottom and round the left-hand end, an end rounded where `fim_esquerdo` / `fim_direito`. As
// the filled shape (`fechado`) a cut end is a straight edge; as the border it is left open.
QPainterPath perfil_barril(const Faixa& f, double x0, double x1, bool fim_esquerdo, bool fim_direito, bool fechado) {
  const double raio = (f.base - f.topo) / 2;
  const double a = fim_esquerdo ? x0 + raio / 2 : x0;
  const double b = fim_direito ? x1 - raio / 2 : x1;
  QPainterPath c;
  c.moveTo(a, f.topo);
  c.lineTo(b, f.topo);
  if (fim_direito) c.quadTo(x1, f.topo, x1, f.topo + raio), c.quadTo(x1, f.base, b, f.base);
  else if (fechado) c.lineTo(x1, f.base);
  else c.moveTo(b, f.base);
  c.lineTo(a, f.base);
  if (fim_esquerdo) c.quadTo(x0, f.base, x0, f.topo + raio), c.quadTo(x0, f.topo, a, f.topo);
  else if (fechado) c.closeSubpath();
  return c;
}

// A barrel from x0 to x1; a rounded end where `fim_esquerdo` / `fim_direito`.
void barril(QPainter& p, Rolo r, double x0, double x1, bool fim_esquerdo, bool fim_direito, bool selecionado) {
  const Faixa f = kRolos[r];
  p.setBrush(sombra(f.topo, f.base, selecionado));
  p.setPen(Qt::NoPen);
  p.drawPath(perfil_barril(f, x0, x1, fim_esquerdo, fim_direito, true));
  // Outline along the barrel and round its ends, not across a cut edge.
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(Qt::NoBrush);
  p.drawPath(perfil_barril(f, x0, x1, fim_esquerdo, fim_direito, false));
}

// The roll pair of a two-high pass, roll `de` and the one below it, from x0 to x1.
void par_de_rolos(QPainter& p, Rolo de, double x0, double x1, bool fim_esquerdo, bool fim_direito) {
  barril(p, de, x0, x1, fim_esquerdo, fim_direito, false);
  barril(p, static_cast<Rolo>(de + 1), x0, x1, fim_esquerdo, fim_direito, false);
}

// A roll pair across the whole width with the groove open between them and its centre lines.
void passe(QPainter& p, bool superior, bool tres_rolos, bool selecionado) {
  const Rolo cima = superior ? Superior : Meio;
  const Rolo baixo = superior ? Meio : Inferior;
  for (int r = 0; r < 3; ++r)
    if (r == cima || r == baixo || tres_rolos) barril(p, static_cast<Rolo>(r), 0, kLarguraIconePx, false, false, selecionado);
  const double y = (kRolos[cima].base + kRolos[baixo].topo) / 2;
  const double meia_altura = 9;
  QPainterPath canal;
  canal.moveTo(6, y);
  canal.quadTo(21, y - 2 * meia_altura, 36, y);
  canal.quadTo(21, y + 2 * meia_altura, 6, y);
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(Qt::white);
  p.drawPath(canal);
  p.setPen(QPen(Qt::black, 1, Qt::DashDotLine));
  p.drawLine(QPointF(1, y), QPointF(kLarguraIconePx - 1, y));
  p.drawLine(QPointF(21, y - meia_altura - 3), QPointF(21, y + meia_altura + 3));
}

void moldura(QPainter& p) {
  p.setPen(QPen(kMoldura, 2));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(1, 1, kLarguraIconePx - 2, kAlturaIconePx - 2));
}

// Two rolls seen from the front, one over the other.
void gaiola(QPainter& p, int imagem) {
  const bool sel = imagem == 2;
  const bool inativa = imagem == 3;
  for (double cy : {30.0, 66.0}) {
    QRadialGradient g(QPointF(16, cy - 5), 20);
    g.setColorAt(0, inativa ? kRoloInativoClaro : sel ? kRoloSelClaro : kRoloClaro);
    g.setColorAt(1, inativa ? kRoloInativoEscuro : sel ? kRoloSelEscuro : kRoloEscuro);
    p.setBrush(g);
    p.setPen(QPen(Qt::black, 1));
    p.drawEllipse(QPointF(21, cy), 16, 16);
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(21, cy), 2, 2);
  }
  if (sel) moldura(p);
}

void duo(QPainter& p, int imagem) {
  const double w = kLarguraIconePx;
  switch (imagem) {
    case 1: case 2: {  // closing: right-hand ends at the left edge
      const Rolo a = imagem == 1 ? Meio : Superior;
      par_de_rolos(p, a, 0, 18, false, true);
      break;
    }
    case 3: case 4: {  // entry: left-hand ends at the right edge
      const Rolo a = imagem == 3 ? Meio : Superior;
      par_de_rolos(p, a, w - 18, w, true, false);
      break;
    }
    case 5: case 6: case 7: case 8:
      passe(p, imagem >= 7, false, imagem == 6 || imagem == 8);
      if (imagem == 6 || imagem == 8) moldura(p);
      break;
    case 9: case 10: {  // link: the pair of the pass before on the left, of the next on the right
      const Rolo esq = imagem == 9 ? Meio : Superior;
      const Rolo dir = imagem == 9 ? Superior : Meio;
      par_de_rolos(p, esq, 0, 16, false, true);
      par_de_rolos(p, dir, w - 16, w, true, false);
      break;
    }
    default:
      break;
  }
}

void trio(QPainter& p, int imagem) {
  const double w = kLarguraIconePx;
  switch (imagem) {
    case 1:
      for (Rolo r : {Superior, Meio, Inferior}) barril(p, r, 0, 18, false, true, false);
      break;
    case 2:
      for (Rolo r : {Superior, Meio, Inferior}) barril(p, r, w - 18, w, true, false, false);
      break;
    case 3: case 4: case 5: case 6:
      passe(p, imagem >= 5, true, imagem == 4 || imagem == 6);
      if (imagem == 4 || imagem == 6) moldura(p);
      break;
    default:
      break;
  }
}

}  // namespace

const QPixmap& figura_icone(TipoTrem tipo, int imagem) {
  static std::map<std::pair<int, int>, QPixmap> figuras;
  const auto chave = std::make_pair(static_cast<int>(tipo), imagem);
  auto it = figuras.find(chave);
  if (it != figuras.end()) return it->second;
  const QPixmap px = pinta_figura(kLarguraIconePx, kAlturaIconePx, Qt::white, [&](QPainter& p) {
    switch (tipo) {
      case TipoTrem::Continuo:
        if (imagem >= 1 && imagem <= 3) gaiola(p, imagem);
        break;
      case TipoTrem::AbertoDuo:
        duo(p, imagem);
        break;
      case TipoTrem::AbertoTrio:
        trio(p, imagem);
        break;
      case TipoTrem::Outro:
        break;
    }
  });
  return figuras.emplace(chave, px).first->second;
}
