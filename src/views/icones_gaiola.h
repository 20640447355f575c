// The pictures of the stand strips, drawn with QPainter: the three image lists of the train panels
// (continuous stands, open two-high and open three-high rolls), 42 x 96 pixels each, so that
// icons placed edge to edge join into one drawing of the rolls.
#pragma once

#include <QPixmap>

#include "model/navegacao/faixas.h"

constexpr int kLarguraIconePx = 42;
constexpr int kAlturaIconePx = 96;

// Picture `imagem` of il_continuo (1 stand that rolls, 2 selected stand, 3 stand that does not
// roll), il_duo (1..10) or il_trio (1..6) by the train type; an empty picture for other numbers.
const QPixmap& figura_icone(TipoTrem tipo, int imagem);

// The picture of an icon of a strip model.
inline const QPixmap& figura_icone(TipoTrem tipo, const IconeFaixa& icone) {
  return figura_icone(tipo, imagem_do_icone(tipo, icone));
}
