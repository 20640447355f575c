// The technical view of a pass without results draws its groove from its own values: a box whose
// gap is larger than its depth ("Laminador de barras", pass 1 opened to a gap of 200, which no
// longer reduces the bar) is drawn as the box it is, its two rolls apart by the gap, the band of
// the gap between them and no line crossing it.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <cstdlib>
#include <cmath>
#include <memory>

#include "calc/calculo.h"
#include "model/campos.h"
#include "model/projeto.h"
#include "platform/qt/superficie_desenho.h"
#include "support/exemplos_laminadores.h"
#include "views/plotagem_contorno.h"

namespace {

TEST(CanalSemResultadoRender, CaixaComLuzMaiorQueAProfundidade) {
  auto prj = std::make_unique<Projeto>();
  monta_exemplo_laminador_barras(*prj);
  prj->dados_passe[2][col_passe::luz] = "200";
  calcula_laminador(*prj);
  ASSERT_FALSE(prj->situacao_calculo_passe[2]);
  prj->passe_atual = 2;
  platform::RasterSurface s(480, 360);
  ContextoDesenho ctx;
  ctx.superficies.tecnica = &s;
  ctx.entrada.mostra_canal = true;
  desenha_vista_tecnica(*prj, ctx);
  const QImage& img = s.image();
  if (const char* pasta = std::getenv("TOV_RENDER_DIR")) img.save(QDir(pasta).filePath("caixa_luz_200.png"));

  auto preto = [&](int x, int y) {
    const QRgb c = img.pixel(x, y);
    return qRed(c) < 60 && qGreen(c) < 60 && qBlue(c) < 60;
  };
  // The roll surfaces at the picture's edge, one on each side of the pass centre.
  int topo = -1, fundo = -1;
  for (int y = 0; y < 180; ++y)
    if (preto(4, y)) topo = y;
  for (int y = 359; y > 180; --y)
    if (preto(4, y)) fundo = y;
  ASSERT_GT(topo, 0);
  ASSERT_GT(fundo, 180);
  // The band between the rolls is as high as the groove at the gap is open: symmetric about the
  // pass centre.
  EXPECT_NEAR(180 - topo, fundo - 180, 2);
  // No line of the groove crosses the band: inside it only the centre lines are black.
  int dentro = 0;
  for (int y = topo + 3; y <= fundo - 3; ++y)
    for (int x = 0; x < 480; ++x)
      if (std::abs(x - 240) > 1 && std::abs(y - 180) > 1 && preto(x, y)) ++dentro;
  EXPECT_EQ(dentro, 0);
  // The groove is drawn: its recess in each roll, outside the band.
  int recesso = 0;
  for (int y = 0; y < topo - 3; ++y)
    for (int x = 200; x < 280; ++x)
      if (std::abs(x - 240) > 1 && preto(x, y)) ++recesso;
  EXPECT_GT(recesso, 20);
}

}  // namespace
