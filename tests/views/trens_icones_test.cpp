// The pictures of the stand strips: what tells them apart in the strips (the highlight frame, the
// grey of a stand that does not roll, the opening a pass runs in, where the roll ends stand).
#include <QImage>
#include <gtest/gtest.h>

#include "views/icones_gaiola.h"

namespace {

bool tem_cor(const QImage& img, QColor cor, int tolerancia = 6) {
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) {
      const QColor c = img.pixelColor(x, y);
      if (std::abs(c.red() - cor.red()) <= tolerancia && std::abs(c.green() - cor.green()) <= tolerancia &&
          std::abs(c.blue() - cor.blue()) <= tolerancia)
        return true;
    }
  return false;
}

// Whether a good part of the picture is grey (the rolls of a stand that does not roll), not only
// the edges that antialiasing greys.
bool cinza(const QImage& img) {
  int n = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) {
      const QColor c = img.pixelColor(x, y);
      if (std::abs(c.red() - c.green()) < 8 && std::abs(c.green() - c.blue()) < 8 && c.red() > 100 && c.red() < 230) ++n;
    }
  return n > img.width() * img.height() / 5;
}

// Whether column x holds any non-white pixel between rows y0 and y1.
bool coluna_pintada(const QImage& img, int x, int y0, int y1) {
  for (int y = y0; y < y1; ++y)
    if (img.pixelColor(x, y) != QColor(Qt::white)) return true;
  return false;
}

// Whether row y holds a white pixel near the middle (the groove opening).
bool fresta_branca(const QImage& img, int y) { return img.pixelColor(14, y) == QColor(Qt::white); }

TEST(IconesGaiola, DestaqueCinzaENiveis) {
  const QColor roxo(154, 0, 154);
  struct Caso {
    TipoTrem tipo;
    int imagem;
    bool destaque;
    bool cinza;
  } casos[] = {
      {TipoTrem::Continuo, 1, false, false}, {TipoTrem::Continuo, 2, true, false},  {TipoTrem::Continuo, 3, false, true},
      {TipoTrem::AbertoDuo, 5, false, false}, {TipoTrem::AbertoDuo, 6, true, false}, {TipoTrem::AbertoDuo, 7, false, false},
      {TipoTrem::AbertoDuo, 8, true, false},  {TipoTrem::AbertoTrio, 3, false, false}, {TipoTrem::AbertoTrio, 4, true, false},
      {TipoTrem::AbertoTrio, 5, false, false}, {TipoTrem::AbertoTrio, 6, true, false},
  };
  for (const auto& c : casos) {
    const QImage img = figura_icone(c.tipo, c.imagem).toImage();
    ASSERT_EQ(img.size(), QSize(kLarguraIconePx, kAlturaIconePx));
    EXPECT_EQ(tem_cor(img, roxo), c.destaque) << static_cast<int>(c.tipo) << "/" << c.imagem;
    EXPECT_EQ(cinza(img), c.cinza) << static_cast<int>(c.tipo) << "/" << c.imagem;
  }
}

TEST(IconesGaiola, PassesSuperioresEInferioresEPontasDosCilindros) {
  // The groove opening: between the top and middle rolls (y about 33) for an upper pass, between
  // the middle and bottom rolls (y about 63) for a lower one; x 14 keeps off the centre lines.
  const QImage superior = figura_icone(TipoTrem::AbertoDuo, 7).toImage();
  const QImage inferior = figura_icone(TipoTrem::AbertoDuo, 5).toImage();
  EXPECT_TRUE(coluna_pintada(superior, 2, 5, 32));
  EXPECT_FALSE(coluna_pintada(superior, 2, 64, 92));
  EXPECT_TRUE(coluna_pintada(inferior, 2, 64, 92));
  EXPECT_FALSE(coluna_pintada(inferior, 2, 5, 32));
  EXPECT_TRUE(fresta_branca(superior, 37));
  EXPECT_TRUE(fresta_branca(inferior, 67));
  // Entry caps stand at the right edge, exit caps at the left.
  const QImage entrada = figura_icone(TipoTrem::AbertoDuo, 4).toImage();
  const QImage saida = figura_icone(TipoTrem::AbertoDuo, 2).toImage();
  EXPECT_TRUE(coluna_pintada(entrada, kLarguraIconePx - 2, 5, 60));
  EXPECT_FALSE(coluna_pintada(entrada, 2, 0, kAlturaIconePx));
  EXPECT_TRUE(coluna_pintada(saida, 2, 5, 60));
  EXPECT_FALSE(coluna_pintada(saida, kLarguraIconePx - 2, 0, kAlturaIconePx));
  // A three-high pass picture shows all three rolls.
  const QImage trio = figura_icone(TipoTrem::AbertoTrio, 5).toImage();
  EXPECT_TRUE(coluna_pintada(trio, 2, 64, 92));
  EXPECT_TRUE(coluna_pintada(trio, 2, 5, 32));
  EXPECT_TRUE(fresta_branca(trio, 37));
  EXPECT_FALSE(fresta_branca(trio, 67));
  const QImage trio_inferior = figura_icone(TipoTrem::AbertoTrio, 3).toImage();
  EXPECT_TRUE(fresta_branca(trio_inferior, 67));
  EXPECT_FALSE(fresta_branca(trio_inferior, 37));
  // A number outside the list gives a blank picture.
  EXPECT_FALSE(coluna_pintada(figura_icone(TipoTrem::AbertoTrio, 7).toImage(), 21, 0, kAlturaIconePx));
}

}  // namespace
