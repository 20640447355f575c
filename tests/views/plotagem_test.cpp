/*
 * Checks how contour points become lines on a picture. A test writes points into the contour table
 * of a ContextoDesenho; a plotter resamples the segment between two of them into short lines and
 * draws these in mirrored images on the picture picked by the view, the drawing-window flag and
 * the target number. The view set-ups fit the zoom, set the picture's scale and store the screen
 * size that the line count depends on. RecordingSurface keeps what was drawn, so coordinates,
 * colours and counts can be compared. Settings and results both sit in the context and outlive a
 * call, so the order of calls within a test matters.
 */
#include "views/plotagem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "platform/qt/superficie_desenho.h"

using platform::Primitive;
using platform::RecordingSurface;

namespace {

// A project, a drawing context and recording pictures for every target. The view is 100 mm by
// 100 mm on a 100 by 100 pixel screen, so a segment of horizontal extent L gets floor(2·L) lines.
struct Cena {
  std::unique_ptr<Projeto> prj = std::make_unique<Projeto>();
  ContextoDesenho ctx;
  RecordingSurface simulador{400, 300}, tecnica{400, 300}, luz{400, 300}, contato{400, 300}, um_passe{400, 300},
      folha{400, 300}, impressora{400, 300}, miniatura0{100, 80}, miniatura1{100, 80};

  // The context stores the addresses of this object's own pictures, so a Cena has to stay where it
  // was built. The tests create it in place and pass it on by reference.
  Cena() {
    auto& s = ctx.superficies;
    s.simulador = &simulador;
    s.tecnica = &tecnica;
    s.ajuste_luz = &luz;
    s.contato = &contato;
    s.um_passe = &um_passe;
    s.desenho_canal = &folha;
    s.impressora = &impressora;
    s.pic_todos = {&miniatura0, &miniatura1};
    ctx.entrada.vista = VistaDesenhada::Tecnica;
    // One millimetre is one pixel here. A segment from x = 3 to x = 0 therefore gets 6 lines, and
    // changing any of these four sizes shifts the line counts expected further down.
    ctx.entrada.largura_vista_mm = 100;
    ctx.entrada.altura_vista_mm = 100;
    ctx.entrada.tela_largura_px = 100;
    ctx.entrada.tela_altura_px = 100;
    ctx.entrada.deslocamento_desenho = 1000;  // far above every point: the roll section changes nothing
  }
  // Writes entry k of the contour table. The radius r matters for the centre of an arc, from which
  // the arc resamplers read it; plain contour points leave it at 0.
  void ponto(int k, double x, double y, double r = 0) {
    ctx.saida.contorno.contorno_x[k] = x;
    ctx.saida.contorno.contorno_y[k] = y;
    ctx.saida.contorno.contorno_r[k] = r;
  }
  // The recorded lines in drawing order. Tests index this list to tell the mirrored images apart,
  // so the order is part of what they check.
  std::vector<Primitive> linhas(const RecordingSurface& s) const { return s.of_kind(Primitive::Kind::Line); }
};

// --- Resamplers ---------------------------------------------------------------------------------

struct CasoReamostra {
  const char* nome;
  // Picks the resampler in the switch of the test below; these are the same kind numbers that the
  // plotters take as their last argument.
  int tipo;
  double xa, ya, xb, yb;
  // Arc centre and radius, stored as point 3. The straight kinds leave them at 0 and do not
  // receive the point.
  double xc, yc, rc;
  int n;
  std::vector<double> X, Y;  // points 1..n+1
};

// The run holds the contour x with its sign reversed, stepping towards the axis by |xa − xb| / n.
// Straight kinds put sample n on the second point already: from 8 to 2 with n = 3 the step is 2
// and the run is −8, −6, −2, −2. Arcs keep the even steps and take the height from the circle: at
// X = −2 with radius 5 about the origin it is √(25 − 4) = √21.
TEST(Reamostragem, RunsByKind) {
  const double r21 = std::sqrt(21.0), r24 = std::sqrt(24.0);
  // A level run keeps the height of its first point, so the 9 of the second one does not show.
  // Where a sample lies outside the circle of an arc, Y is 0 and not the centre height: with
  // radius 0 about (1, 7) just X = −1 gets 7, and its neighbours get 0.
  const CasoReamostra casos[] = {
      {"level run", 2, 10, 4, 6, 9, 0, 0, 0, 4, {-10, -9, -8, -6, -6}, {4, 4, 4, 4, 4}},
      {"level run, equal x", 2, 5, 3, 5, 7, 0, 0, 0, 2, {-5, -5, -5}, {3, 3, 3}},
      {"straight line", 3, 2, 4, 1, 2, 0, 0, 0, 2, {-2, -1, -1}, {4, 2, 2}},
      {"straight line, same height", 3, 8, 3, 2, 3, 0, 0, 0, 3, {-8, -6, -2, -2}, {3, 3, 3, 3}},
      {"upright line ends on its second point", 3, 4, 1, 4, 6, 0, 0, 0, 2, {-4, -4, -4}, {1, 6, 6}},
      {"arc above its centre", 4, 3, 4, 0, 5, 0, 0, 5, 3, {-3, -2, -1, 0}, {4, r21, r24, 5}},
      {"arc below its centre", 5, 3, 6, 0, 5, 0, 10, 5, 3, {-3, -2, -1, 0}, {6, 10 - r21, 10 - r24, 5}},
      {"arc of radius 0", 4, 2, 0, 0, 0, 1, 7, 0, 2, {-2, -1, 0}, {0, 7, 0}},
      {"arc wider than its circle", 4, 8, 0, 0, 0, 0, 0, 5, 2, {-8, -4, 0}, {0, 3, 5}},
      {"first point inside", 2, 1, 2, 3, 2, 0, 0, 0, 2, {-1, -3, 1}, {2, 2, 2}},
      {"first point inside, line", 3, 1, 2, 3, 2, 0, 0, 0, 2, {-1, -3, 1}, {2, 2, 2}},
      {"kind 7 is the upper arc", 7, 3, 4, 0, 5, 0, 0, 5, 3, {-3, -2, -1, 0}, {4, r21, r24, 5}},
  };
  for (const auto& c : casos) {
    Cena k;
    k.ponto(1, c.xa, c.ya);
    k.ponto(2, c.xb, c.yb);
    k.ponto(3, c.xc, c.yc, c.rc);
    k.ctx.saida.numero_pontos_segmento = c.n;
    // The runs are 1-based: n lines need the points 1 to n + 1, and with the unused slot 0 that
    // makes n + 2 entries. The checks on X[0] and Y[0] below make sure slot 0 stays untouched.
    std::vector<double> X(c.n + 2, 0.0), Y(c.n + 2, 0.0);
    switch (c.tipo) {
      case 2: reamostra_segmento_horizontal(k.ctx, 1, 2, X, Y); break;
      case 3: reamostra_segmento_reto(k.ctx, 1, 2, X, Y); break;
      case 4: reamostra_arco(k.ctx, 1, 2, 3, X, Y); break;
      case 5: reamostra_arco_inferior(k.ctx, 1, 2, 3, X, Y); break;
      case 7: reamostra_arco_quac(k.ctx, 1, 2, 3, X, Y); break;
    }
    // The length of a segment is its horizontal extent, not the distance between its points: the
    // upright line from (4, 1) to (4, 6) has length 0.
    EXPECT_DOUBLE_EQ(k.ctx.saida.comprimento_segmento, std::fabs(c.xa - c.xb)) << c.nome;
    EXPECT_EQ(X[0], 0) << c.nome;
    EXPECT_EQ(Y[0], 0) << c.nome;
    for (int i = 1; i <= c.n + 1; ++i) {
      EXPECT_NEAR(X[i], c.X[i - 1], 1e-12) << c.nome << " X(" << i << ")";
      EXPECT_NEAR(Y[i], c.Y[i - 1], 1e-12) << c.nome << " Y(" << i << ")";
    }
  }
}

// The point pair ignores the line count of 5 and writes just entries 1 and 2. The 42 is a marker:
// the pair must leave the extent of the previous segment as it found it.
TEST(Reamostragem, PointPairFillsTwoPointsAndKeepsTheExtent) {
  Cena k;
  k.ponto(1, 7, 1);
  k.ponto(2, 3, 9);
  k.ctx.saida.numero_pontos_segmento = 5;
  k.ctx.saida.comprimento_segmento = 42;
  std::vector<double> X(7, 0.0), Y(7, 0.0);
  copia_par_de_pontos(k.ctx, 1, 2, X, Y);
  EXPECT_EQ(X, (std::vector<double>{0, -7, -3, 0, 0, 0, 0}));
  EXPECT_EQ(Y, (std::vector<double>{0, 1, 9, 0, 0, 0, 0}));
  EXPECT_EQ(k.ctx.saida.comprimento_segmento, 42);
}

// With the centre at height 6, the upper and lower heights of a sample add up to 12; at X = −4,
// for example, they are 6 + 5 = 11 and 6 − 5 = 1. The run from −9 to −1 stays within the circle,
// because a sample outside it would give 0 for both kinds and break the sum.
TEST(Reamostragem, ArcKindsAreMirrorImagesAboutTheCentreHeight) {
  Cena k;
  k.ponto(1, 9, 0);
  k.ponto(2, 1, 0);
  k.ponto(3, 4, 6, 5);
  k.ctx.saida.numero_pontos_segmento = 8;
  std::vector<double> X4(10, 0.0), Y4(10, 0.0), X5(10, 0.0), Y5(10, 0.0);
  reamostra_arco(k.ctx, 1, 2, 3, X4, Y4);
  reamostra_arco_inferior(k.ctx, 1, 2, 3, X5, Y5);
  EXPECT_EQ(X4, X5);
  for (int i = 1; i <= 9; ++i) EXPECT_NEAR(Y4[i] + Y5[i], 12, 1e-9) << i;
}

// Resampling must not change what the user chose to see. The switch starts off, so a call that
// turned it on would be noticed.
TEST(Reamostragem, KindSevenLeavesTheEntryBarSwitchAlone) {
  Cena k;
  k.ponto(1, 3, 4);
  k.ponto(3, 0, 0, 5);
  k.ctx.entrada.mostra_barra_entrada = false;
  k.ctx.saida.numero_pontos_segmento = 3;
  std::vector<double> X(5, 0.0), Y(5, 0.0);
  reamostra_arco_quac(k.ctx, 1, 2, 3, X, Y);
  EXPECT_FALSE(k.ctx.entrada.mostra_barra_entrada);
}

// The resamplers report an index outside the contour table by exception, for the centre as well as
// for the end points. desenha_segmento_canal ends quietly on such an index, as
// FailuresEndTheCallSilently shows.
TEST(Reamostragem, PointOutsideTheTableIsARangeError) {
  Cena k;
  k.ctx.saida.numero_pontos_segmento = 2;
  std::vector<double> X(4, 0.0), Y(4, 0.0);
  EXPECT_THROW(reamostra_segmento_reto(k.ctx, 201, 1, X, Y), std::out_of_range);
  EXPECT_THROW(reamostra_arco(k.ctx, 1, 2, -1, X, Y), std::out_of_range);
}

// --- Scales and sheet ---------------------------------------------------------------------------

TEST(EscalaImpressao, StepsByWidthAndHeight) {
  // Sizes on both sides of the step changes, where width and height part company: a size of 220
  // gives the step 0.5 as a width but 0.25 as a height, because the sheet offers less room
  // upwards.
  struct {
    float s;
    float largura, altura;
  } casos[] = {
      {300, 0.25, 0.25}, {266, 0.5, 0.25}, {220, 0.5, 0.25}, {200, 0.5, 0.5},      {140, 0.5, 0.5},
      {133.33f, 1, 0.5}, {110, 1, 0.5},        {66.67f, 1, 1},   {60, 2, 1},           {54, 2, 1},
      {40, 2, 2},        {30, 2.5, 2},         {25, 5, 2.5},       {22, 5, 2.5},         {20, 5, 5},
      {0, 5, 5},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(calcula_escala_largura(c.s), c.largura) << c.s;
    EXPECT_EQ(calcula_escala_altura(c.s), c.altura) << c.s;
  }
  // The automatic scale is the smaller of the two steps, so that both directions fit. For 250 by
  // 50 the width allows 0.5 and the height 2, which gives 0.5.
  EXPECT_EQ(calcula_escala_automatica(250, 50), 0.5f);
  EXPECT_EQ(calcula_escala_automatica(50, 250), 0.25f);
  EXPECT_EQ(calcula_escala_automatica(50, 50), 2.0f);
}

// The expected values follow x = 20 + (200 − f·x) / 2 and y = 30 + (160 − f·y) / 2 with the factor
// f as last argument: x = 10 with f = 2 gives 20 + 90 = 110. In modes 1 and 2 the x formula starts
// from 50 instead of 20, so x = −20 with f = 1 gives 50 + 110 = 160.
TEST(EscalaImpressao, SheetPlacementByScaleMode) {
  ContextoDesenho ctx;
  EXPECT_DOUBLE_EQ(calcula_x_folha(ctx, 0, 2), 120);
  EXPECT_DOUBLE_EQ(calcula_y_folha(ctx, 0, 2), 110);
  EXPECT_DOUBLE_EQ(calcula_x_folha(ctx, 10, 2), 110);
  EXPECT_DOUBLE_EQ(calcula_y_folha(ctx, 10, 2), 100);
  ctx.entrada.modo_escala_impressao = 1;
  EXPECT_DOUBLE_EQ(calcula_x_folha(ctx, 0, 2), 150);
  EXPECT_DOUBLE_EQ(calcula_y_folha(ctx, 0, 2), 110);
  ctx.entrada.modo_escala_impressao = 2;
  EXPECT_DOUBLE_EQ(calcula_x_folha(ctx, -20, 1), 160);
}

// --- View set-ups -------------------------------------------------------------------------------

TEST(PreparaVista, FittedViewFramesThePreviousExitHeightOrTheGrooveWidth) {
  // The framed box is the larger of 1.2 groove widths and the previous height across, and the
  // larger of the pass's own height and the previous width upwards. In the first case 1.2 · 50 =
  // 60 loses to 80, and 30 loses to 40. Without results the box is 0.1 by 0.1, which keeps the
  // zoom finite.
  struct {
    const char* nome;
    double largura_canal_atual, altura_atual, altura_anterior, largura_canal_anterior;
    double w, h;  // expected box
  } casos[] = {
      {"previous bar taller than 1.2 groove widths", 50, 30, 80, 40, 80, 40},
      {"groove width frames", 50, 30, 40, 20, 60, 30},
      {"no results at all", 0, 0, 0, 0, 0.1, 0.1},
  };
  for (const auto& c : casos) {
    Cena k;
    k.prj->passe_atual = 5;
    k.prj->resultados_passe[5][16] = c.largura_canal_atual;
    k.prj->resultados_passe[5][17] = c.altura_atual;
    k.prj->resultados_passe[4][17] = c.altura_anterior;
    k.prj->resultados_passe[4][16] = c.largura_canal_anterior;
    std::int16_t& passe = k.prj->passe_atual;
    prepara_vista_tecnica(*k.prj, k.ctx, passe);
    // Picture size in millimetres at 96 pixels per inch: 400 pixels are about 105.83 mm and 300
    // pixels are 79.375 mm.
    const double lmm = 400 / 96.0 * 25.4, amm = 300 / 96.0 * 25.4;
    EXPECT_NEAR(k.ctx.entrada.largura_vista_pixels, 400, 1e-3) << c.nome;
    EXPECT_NEAR(k.ctx.entrada.altura_vista_mm, amm, 1e-3) << c.nome;
    // The direction that fills more of the picture decides the zoom. For the 80 by 40 box, 80 /
    // 105.83 exceeds 40 / 79.375, so the zoom is 105.83 / 80 ≈ 1.32; the half width W then comes
    // to 80, and the box covers half of the 160 shown.
    const double zoom = c.w / lmm > c.h / amm ? lmm / c.w : amm / c.h;
    EXPECT_NEAR(k.ctx.entrada.zoom_contato, zoom, 1e-3 * zoom) << c.nome;
    const double W = lmm / 2 / zoom / 0.5, H = amm / 2 / zoom / 0.5;
    EXPECT_NEAR(k.tecnica.scale_left(), -W, 1e-3 * W) << c.nome;
    EXPECT_NEAR(k.tecnica.scale_width(), 2 * W, 1e-3 * W) << c.nome;
    EXPECT_NEAR(k.tecnica.scale_top(), H, 1e-3 * H) << c.nome;
    // The negative scale height makes y grow upwards on the picture, as it does in the contour
    // table.
    EXPECT_NEAR(k.tecnica.scale_height(), -2 * H, 1e-3 * H) << c.nome;
    EXPECT_NEAR(k.ctx.entrada.janela_tela_x[2], W, 1e-3 * W) << c.nome;
    EXPECT_NEAR(k.ctx.entrada.janela_tela_y[1], H, 1e-3 * H) << c.nome;
    // The stored drawing size belongs to the pass itself: 1.2 · 50 = 60 even in the case where the
    // previous bar frames the view with 80.
    EXPECT_FLOAT_EQ(k.ctx.entrada.largura_desenho, 1.2f * c.largura_canal_atual) << c.nome;
    EXPECT_FLOAT_EQ(k.ctx.entrada.altura_desenho, c.altura_atual) << c.nome;
    // The fitted box spans half the picture in its tighter direction.
    EXPECT_NEAR(std::max(c.w / (2 * W), c.h / (2 * H)), 0.5, 1e-6) << c.nome;
  }
}

TEST(PreparaVista, PassZeroBecomesTwoAndSimulatorNeedsAPass) {
  Cena k;
  k.prj->passe_atual = 0;
  // The pass goes in by reference and here is the project's own field, so the correction from 0 to
  // 2 moves the project as well.
  prepara_vista_um_passe(*k.prj, k.ctx, k.prj->passe_atual);
  EXPECT_EQ(k.prj->passe_atual, 2);
  Cena s;
  s.ctx.entrada.vista = VistaDesenhada::Nenhuma;
  s.ctx.entrada.vista = VistaDesenhada::Simulador;
  std::int16_t zero = 0;
  // A width of 0 serves as a marker: a set-up would overwrite it, so finding it unchanged after
  // the redraw shows that the simulator view returned early for pass 0.
  s.ctx.entrada.largura_vista_mm = 0;
  redesenha_vista(*s.prj, s.ctx, zero);
  EXPECT_EQ(zero, 0);
  EXPECT_EQ(s.ctx.entrada.largura_vista_mm, 0);  // nothing set up
  EXPECT_TRUE(s.simulador.log().empty());
}

TEST(PreparaVista, ContactViewPansAndKeepsItsZoomOnRedraw) {
  Cena k;
  k.ctx.entrada.vista = VistaDesenhada::Nenhuma;
  k.ctx.entrada.vista = VistaDesenhada::Contato;
  k.prj->passe_atual = 3;
  k.prj->resultados_passe[3][16] = 50;
  k.prj->resultados_passe[3][17] = 30;
  k.ctx.entrada.deslocamento_vista_x = 10;
  k.ctx.entrada.deslocamento_vista_y = 5;
  redesenha_vista(*k.prj, k.ctx, k.prj->passe_atual);
  const double zoom = k.ctx.entrada.zoom_contato;
  const double W = k.ctx.entrada.janela_tela_x[2];
  // The pan shifts the scale and not the points: the left edge moves 10 mm further left, so the
  // origin appears to the right of the centre.
  EXPECT_NEAR(k.contato.scale_left(), -W - 10, 1e-9);
  // The drawing origin lies 10 drawing mm right of and 5 above the picture centre.
  const double px_por_mm = 400 / (2 * W);
  EXPECT_NEAR(k.contato.to_device_x(0), 200 + 10 * px_por_mm, 1e-6);
  EXPECT_NEAR(k.contato.to_device_y(0), 150 - 5 * px_por_mm, 1e-3);
  // A zoom change survives a redraw that passes the zoom.
  k.ctx.entrada.zoom_contato = zoom * 2;
  std::int16_t rascunho = 0;
  // Given a zoom, the set-up uses it instead of fitting one. The pass goes into a scratch
  // variable, so the 0 turned into 2 does not reach the project, which stays on pass 3.
  prepara_vista_contato(*k.prj, k.ctx, rascunho, k.ctx.entrada.zoom_contato);
  EXPECT_DOUBLE_EQ(k.ctx.entrada.zoom_contato, zoom * 2);
  EXPECT_EQ(rascunho, 2);
  // The general redraw fits the picture afresh, and the doubled zoom falls back to the fitted one.
  // Code that wants to keep a user's zoom has to go through prepara_vista_contato with that zoom.
  redesenha_vista(*k.prj, k.ctx, k.prj->passe_atual);
  EXPECT_DOUBLE_EQ(k.ctx.entrada.zoom_contato, zoom);
}

TEST(PreparaVista, DrawingWindowUsesTheStoredBoxAndFraction042) {
  Cena k;
  k.ctx.entrada.vista = VistaDesenhada::Nenhuma;
  // The drawing window is a flag of its own beside the view. The tests that draw on the sheet set
  // the view to Nenhuma and raise this flag.
  k.ctx.entrada.janela_desenho_canal = true;
  k.ctx.entrada.largura_desenho = 60;
  k.ctx.entrada.altura_desenho = 20;
  k.prj->passe_atual = 4;
  redesenha_vista(*k.prj, k.ctx, k.prj->passe_atual);
  const double lmm = 400 / 96.0 * 25.4;
  // Pass 4 has no results here, so the box can come just from the stored 60 by 20. The width is
  // the tighter direction, and a box filling 0.42 of the picture gives a half width of 60 / 2 /
  // 0.42 ≈ 71.4.
  EXPECT_NEAR(k.ctx.entrada.zoom_contato, lmm / 60, 1e-4);
  EXPECT_NEAR(k.ctx.entrada.janela_tela_x[2], 60 / 2 / 0.42, 1e-3);
}

TEST(PreparaVista, ThumbnailsShareTheScaleOfTheFirstPassShown) {
  Cena k;
  k.prj->indice_passe_auxiliar = 4;  // first thumbnail shows pass 5
  k.prj->resultados_passe[5][16] = 40;
  k.prj->resultados_passe[4][16] = 50;
  // Pass 6 is much wider than pass 5. A second thumbnail fitted to its own pass would get a
  // smaller zoom, and the comparison with z0 below would fail.
  k.prj->resultados_passe[6][16] = 90;
  prepara_vista_miniatura(*k.prj, k.ctx, 0);
  const double z0 = k.ctx.entrada.zoom_contato;
  prepara_vista_miniatura(*k.prj, k.ctx, 1);
  EXPECT_DOUBLE_EQ(k.ctx.entrada.zoom_contato, z0);
  const double lmm = 100 / 96.0 * 25.4, amm = 80 / 96.0 * 25.4;
  // The box is 1.2 · 40 = 48 across by 50 upwards, the 50 being the width of pass 4. On a picture
  // of 26.46 by 21.17 mm the height is tighter, so the zoom is 21.17 / 50 ≈ 0.42.
  EXPECT_NEAR(z0, 48 / lmm > 50 / amm ? lmm / 48 : amm / 50, 1e-4);
}

// Every set-up stores the screen size in the project, so the turned bar plotter, which does not
// store it itself, counts its lines by the screen even when it is the first plotter after the
// set-up on a project that was never opened (whose stored size is still 0).
TEST(PreparaVista, EverySetUpStoresTheScreenSizeTheBarPlotterCountsBy) {
  struct Caso {
    const char* nome;
    // A plain function pointer is enough because the lambdas capture nothing. The common signature
    // hides that the thumbnail set-up takes a picture index instead of a pass.
    void (*prepara)(Cena&);
  };
  const Caso casos[] = {
      {"technical", [](Cena& k) { prepara_vista_tecnica(*k.prj, k.ctx, k.prj->passe_atual); }},
      {"simulator", [](Cena& k) { prepara_vista_simulador(*k.prj, k.ctx, k.prj->passe_atual); }},
      {"gap", [](Cena& k) { prepara_vista_ajuste_luz(*k.prj, k.ctx, k.prj->passe_atual); }},
      {"one pass", [](Cena& k) { prepara_vista_um_passe(*k.prj, k.ctx, k.prj->passe_atual); }},
      {"contact", [](Cena& k) { prepara_vista_contato(*k.prj, k.ctx, k.prj->passe_atual); }},
      {"drawing", [](Cena& k) { prepara_vista_desenho_canal(*k.prj, k.ctx, k.prj->passe_atual); }},
      {"thumbnail", [](Cena& k) { prepara_vista_miniatura(*k.prj, k.ctx, 0); }},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    Cena k;
    k.prj->passe_atual = 3;
    k.prj->resultados_passe[3][16] = 100;
    k.prj->resultados_passe[3][17] = 40;
    ASSERT_EQ(k.prj->constantes.largura_tela_pixels, 0);
    k.ctx.entrada.tela_largura_px = 1920;
    k.ctx.entrada.tela_altura_px = 1080;
    c.prepara(k);
    EXPECT_EQ(k.prj->constantes.largura_tela_pixels, 1920);
    EXPECT_EQ(k.prj->constantes.altura_tela_pixels, 1080);
    // A segment 10 mm wide on the picture just set up: the line count of that screen, not 2.
    k.ctx.entrada.largura_vista_mm = 100;
    // The set-up has just replaced the view size with that of its own picture. Putting back 100 by
    // 100 mm gives the same line count for all the cases.
    k.ctx.entrada.altura_vista_mm = 100;
    k.ponto(1, 10, 5);
    k.ponto(2, 0, 5);
    desenha_segmento_barra(*k.prj, k.ctx, 1, 2, 0, 3);
    // Ten of 100 mm on a screen 1920 pixels wide are 192 pixels, well beyond the limit of 90
    // lines. With a stored size of 0 the count would be the minimum of 2.
    EXPECT_EQ(k.ctx.saida.numero_pontos_segmento, 90);
  }
}

// --- Groove segment plotter -----------------------------------------------------------------------

// The chain of the interface description: (21, 22, 0, 2), (23, 22, 0, 3), (25, 23, 24, 4),
// (26, 25, 0, 3), (28, 26, 27, 5) from the axis out to the roll surface.
void monta_cadeia(Cena& k) {
  // Neighbouring segments share their end points, so moving one point changes two segments and
  // their line counts in the next test. Points 24 and 27 are arc centres with the radii 3 and 5.
  k.ponto(21, 0, 10);
  k.ponto(22, 4, 10);
  k.ponto(23, 6, 8);
  k.ponto(24, 9, 8, 3);
  k.ponto(25, 10.5, 5.4);
  k.ponto(26, 13, 3);
  k.ponto(27, 16, -2, 5);
  k.ponto(28, 18.5, 2);
}

TEST(SegmentoCanal, ChainDrawsEachSegmentInFourImagesInOrder) {
  Cena k;
  monta_cadeia(k);
  // One call of the plotter and the lines it gives in one image, twice the horizontal extent: from
  // 10.5 to 6 it is 2 · 4.5 = 9, and from 18.5 to 13 it is 2 · 5.5 = 11.
  struct Seg {
    int a, b, c, tipo, linhas_por_imagem;
  } cadeia[] = {{21, 22, 0, 2, 8}, {23, 22, 0, 3, 4}, {25, 23, 24, 4, 9}, {26, 25, 0, 3, 5}, {28, 26, 27, 5, 11}};
  // The picture keeps the lines of the earlier segments, so this is the index where the lines of
  // the current one begin.
  size_t antes = 0;
  for (const Seg& s : cadeia) {
    desenha_segmento_canal(*k.prj, k.ctx, s.a, s.b, s.c, s.tipo);
    const auto l = k.linhas(k.tecnica);
    // Lines of one point come in image order 1, 2, 3, 4.
    ASSERT_EQ(l.size() - antes, static_cast<size_t>(4 * s.linhas_por_imagem)) << s.a;
    const auto& primeira = l[antes];
    EXPECT_NEAR(primeira.x1, -k.ctx.saida.contorno.contorno_x[s.a], 1e-5) << s.a;
    EXPECT_NEAR(l[antes + 1].x1, k.ctx.saida.contorno.contorno_x[s.a], 1e-5) << s.a;  // image 2 mirrors x
    EXPECT_NEAR(l[antes + 2].y1, -primeira.y1, 1e-5) << s.a;                     // image 3 both
    EXPECT_NEAR(l[antes + 3].x1, primeira.x1, 1e-5) << s.a;                      // image 4 mirrors y
    EXPECT_NEAR(l[antes + 3].y1, -primeira.y1, 1e-5) << s.a;
    antes = l.size();
  }
  EXPECT_EQ(k.ctx.saida.numero_pontos_segmento, 11);
  EXPECT_DOUBLE_EQ(k.ctx.saida.comprimento_segmento, 5.5);
}

// Twice the extent is held between 2 and 90: 5 to 4.6 gives 0.8 and is raised to 2, while 200 to
// 0.5 gives 399 and is cut to 90. The point pair skips this count and draws one line however far
// apart its points are.
TEST(SegmentoCanal, LineCountLimitsAndThePointPair) {
  struct {
    const char* nome;
    double xa, xb;
    int tipo;
    int linhas_por_imagem;
  } casos[] = {
      {"same x: two lines", 5, 5, 3, 2},
      {"short: two lines", 5, 4.6, 3, 2},
      {"long: at most ninety", 200, 0.5, 3, 90},
      {"point pair: one line", 200, 0.5, 1, 1},
  };
  for (const auto& c : casos) {
    Cena k;
    k.ponto(1, c.xa, 1);
    k.ponto(2, c.xb, 3);
    desenha_segmento_canal(*k.prj, k.ctx, 1, 2, 0, c.tipo);
    EXPECT_EQ(k.linhas(k.tecnica).size(), static_cast<size_t>(4 * c.linhas_por_imagem)) << c.nome;
  }
}

TEST(SegmentoCanal, ClosingLineAcrossTheAxisOnPicturesOnly) {
  struct {
    const char* nome;
    int destino;
    bool desenho;
    int fechamentos;
  } casos[] = {
      {"technical picture", kDestinoModo, false, 4},
      {"contact picture", kDestinoContato, false, 4},
      {"thumbnail", kDestinoMiniatura, false, 4},
      {"one pass", kDestinoUmPasse, false, 4},
      {"drawing sheet", kDestinoModo, true, 0},
      {"printer", kDestinoImpressora, false, 0},
  };
  for (const auto& c : casos) {
    Cena k;
    // The comma joins both assignments under the if, so the two settings change together for the
    // sheet case alone.
    if (c.desenho) k.ctx.entrada.vista = VistaDesenhada::Nenhuma, k.ctx.entrada.janela_desenho_canal = true;
    k.ctx.entrada.destino_desenho = c.destino;
    k.ctx.entrada.indice_miniatura = 1;
    k.ponto(1, 3, 5);
    k.ponto(2, 0, 5);  // ends on the axis
    desenha_segmento_canal(*k.prj, k.ctx, 1, 2, 0, 2);
    const RecordingSurface* alvos[] = {&k.tecnica, &k.contato, &k.miniatura1, &k.um_passe, &k.folha, &k.impressora};
    // The sum runs over six pictures, so a line that also landed on another of them would upset
    // the count.
    size_t total = 0;
    for (auto* a : alvos) total += k.linhas(*a).size();
    // Six lines per image (n = 6), plus the closing lines.
    EXPECT_EQ(total, static_cast<size_t>(24 + c.fechamentos)) << c.nome;
    if (c.fechamentos && c.destino == kDestinoModo) {
      const auto l = k.linhas(k.tecnica);
      // The run from 3 to 0 with n = 6 steps by 0.5, so point 5 is at X = −1 and point 6 is
      // already on the axis. The closing line goes from (0, 5) to (1, 5) and so crosses over to
      // the mirrored half.
      const auto& fecho = l[24];  // image 1: from point n to point n-1 with its x reversed
      EXPECT_NEAR(fecho.x1, 0, 1e-6);
      EXPECT_NEAR(fecho.x2, 1, 1e-6);
      EXPECT_NEAR(fecho.y2, 5, 1e-6);
    }
  }
}

// Choosing no picture stops the drawing but not the preparation: screen size, line count, drawing
// size and print factor are still stored, and the rotation angle goes back to 0. Callers must not
// expect the context to be unchanged.
TEST(SegmentoCanal, NothingTickedDrawsNothingButResetsTheAngle) {
  Cena k;
  k.ctx.entrada.vista = VistaDesenhada::Nenhuma;
  k.ctx.entrada.angulo_rotacao_desenho = 12;
  k.prj->passe_atual = 3;
  k.prj->resultados_passe[3][16] = 100;
  k.prj->resultados_passe[3][17] = 40;
  k.ponto(1, 3, 5);
  k.ponto(2, 1, 5);
  desenha_segmento_canal(*k.prj, k.ctx, 1, 2, 0, 3);
  EXPECT_EQ(k.ctx.entrada.angulo_rotacao_desenho, 0);
  EXPECT_EQ(k.prj->constantes.largura_tela_pixels, 100);
  EXPECT_EQ(k.ctx.saida.numero_pontos_segmento, 4);
  EXPECT_FLOAT_EQ(k.ctx.entrada.largura_desenho, 120);
  EXPECT_FLOAT_EQ(k.ctx.entrada.fator_escala_impressao, 2.0f);  // 2 × step 1 (width step 1, height step 2)
  for (auto* a : {&k.tecnica, &k.simulador, &k.folha}) EXPECT_TRUE(k.linhas(*a).empty());
}

// No exception leaves the plotter, but the extent tells how far it got. A bad end point stops it
// before the extent is written, so the 7 stays; a view of width 0 stops it afterwards, with 3 − 0
// = 3 stored and nothing drawn.
TEST(SegmentoCanal, FailuresEndTheCallSilently) {
  {
    Cena k;
    k.ctx.saida.comprimento_segmento = 7;
    desenha_segmento_canal(*k.prj, k.ctx, 201, 1, 0, 3);
    desenha_segmento_canal(*k.prj, k.ctx, 1, -1, 0, 3);
    EXPECT_EQ(k.ctx.saida.comprimento_segmento, 7);
    EXPECT_TRUE(k.tecnica.log().empty());
  }
  {
    Cena k;
    k.ctx.entrada.largura_vista_mm = 0;
    k.ponto(1, 3, 5);
    desenha_segmento_canal(*k.prj, k.ctx, 1, 2, 0, 3);
    EXPECT_DOUBLE_EQ(k.ctx.saida.comprimento_segmento, 3);
    EXPECT_TRUE(k.tecnica.log().empty());
  }
  {
    Cena k;  // a centre outside the table ends the call inside the resampler
    k.ponto(1, 3, 5);
    desenha_segmento_canal(*k.prj, k.ctx, 1, 2, 300, 4);
    EXPECT_TRUE(k.tecnica.log().empty());
  }
}

TEST(SegmentoCanal, HiddenImagesAndTheFoldAtTheRollCentre) {
  Cena k;
  // Images are numbered from 1, and 3 and 4 are the lower half. Hiding them leaves 2 images of 4
  // lines, hence the 8 lines above the axis.
  k.ctx.entrada.quadrante_oculto[3] = 1;
  k.ctx.entrada.quadrante_oculto[4] = 1;
  k.ponto(1, 4, 6);
  k.ponto(2, 2, 6);
  desenha_segmento_canal(*k.prj, k.ctx, 1, 2, 0, 2);
  auto l = k.linhas(k.tecnica);
  ASSERT_EQ(l.size(), 8u);
  for (const auto& p : l) EXPECT_GT(p.y1, 0);
  // Displacement 0 and angle 0: every y becomes −|y|.
  Cena f;
  // With the roll centre at height 0 the point at 6 has the radius 6, and the section gives 0 −
  // √(6² − 0) = −6. The large default displacement of Cena avoids this fold: 1000 − (1000 − 6) is
  // 6 again.
  f.ctx.entrada.deslocamento_desenho = 0;
  f.ponto(1, 4, 6);
  f.ponto(2, 2, 6);
  desenha_segmento_canal(*f.prj, f.ctx, 1, 2, 0, 2);
  l = f.linhas(f.tecnica);
  ASSERT_EQ(l.size(), 16u);
  EXPECT_NEAR(l[0].y1, -6, 1e-6);
  EXPECT_NEAR(l[2].y1, 6, 1e-6);
}

TEST(SegmentoCanal, RollSectionBendsTheRunAtTheContactAngle) {
  Cena k;
  k.ctx.entrada.vista = VistaDesenhada::Nenhuma;
  k.ctx.entrada.vista = VistaDesenhada::Contato;
  // The target has to be the contact picture: the call in
  // NothingTickedDrawsNothingButResetsTheAngle, which leaves the target at its default, sets the
  // angle back to 0.
  k.ctx.entrada.destino_desenho = kDestinoContato;
  k.ctx.entrada.deslocamento_desenho = 100;
  k.ctx.entrada.angulo_rotacao_desenho = 30;
  k.ponto(1, 4, 10);
  k.ponto(2, 2, 10);
  desenha_segmento_canal(*k.prj, k.ctx, 1, 2, 0, 2);
  const auto l = k.linhas(k.contato);
  ASSERT_FALSE(l.empty());
  // r = 90 about (0, 100); h = 100·sin 30° = 50: y = 100 − √(90² − 50²).
  EXPECT_NEAR(l[0].y1, 100 - std::sqrt(90.0 * 90 - 50 * 50), 1e-4);
  EXPECT_EQ(k.ctx.entrada.angulo_rotacao_desenho, 30);  // kept for targets other than 0
}

TEST(SegmentoCanal, DrawingSheetInBlueAndPrinterInSheetMillimetres) {
  Cena k;
  k.ctx.entrada.vista = VistaDesenhada::Nenhuma;
  k.ctx.entrada.janela_desenho_canal = true;
  k.ponto(1, 3, 5);
  k.ponto(2, 1, 5);
  desenha_segmento_canal(*k.prj, k.ctx, 1, 2, 0, 3);
  auto l = k.linhas(k.folha);
  ASSERT_EQ(l.size(), 16u);
  for (const auto& p : l) EXPECT_EQ(p.color, platform::rgb(0, 0, 255));
  // The blue belongs to the drawn lines; the sheet's own pen is black after the call, so later
  // drawing on it does not turn blue.
  EXPECT_EQ(k.folha.fore_color(), platform::kBlack);

  Cena p;
  p.prj->passe_atual = 3;
  p.prj->resultados_passe[3][16] = 100;  // drawing 120 by 40: automatic step 1, factor 2
  p.prj->resultados_passe[3][17] = 40;
  p.ctx.entrada.destino_desenho = kDestinoImpressora;
  p.ponto(1, 3, 5);
  p.ponto(2, 1, 5);
  desenha_segmento_canal(*p.prj, p.ctx, 1, 2, 0, 3);
  l = p.linhas(p.impressora);
  ASSERT_EQ(l.size(), 16u);
  // The first sample is (−3, 5), and the factor 2 puts it at x = 20 + 206 / 2 = 123 and y = 30 +
  // 150 / 2 = 105 on the sheet.
  EXPECT_NEAR(l[0].x1, 20 + (200 - 2.0 * -3) / 2, 1e-5);
  EXPECT_NEAR(l[0].y1, 30 + (160 - 2.0 * 5) / 2, 1e-5);
  // 1:1 prints with the factor 2, the free scale with its own factor.
  p.ctx.entrada.modo_escala_impressao = 1;
  desenha_segmento_canal(*p.prj, p.ctx, 1, 2, 0, 3);
  EXPECT_FLOAT_EQ(p.ctx.entrada.fator_escala_impressao, 2);
  p.ctx.entrada.modo_escala_impressao = 2;
  p.ctx.entrada.fator_escala_livre = 0.8;
  desenha_segmento_canal(*p.prj, p.ctx, 1, 2, 0, 3);
  EXPECT_FLOAT_EQ(p.ctx.entrada.fator_escala_impressao, 0.8f);
}

TEST(SegmentoCanal, SimulatorPictureGetsASolidStyle) {
  Cena k;
  k.ctx.entrada.vista = VistaDesenhada::Nenhuma;
  k.ctx.entrada.vista = VistaDesenhada::Simulador;
  k.simulador.set_draw_style(platform::DrawStyle::Dot);
  k.ponto(1, 3, 5);
  k.ponto(2, 1, 5);
  // The groove plotter has to run first: it stores the screen size by which desenha_segmento_barra
  // counts its lines. The three plotters then draw 16 lines apiece, 48 together.
  desenha_segmento_canal(*k.prj, k.ctx, 1, 2, 0, 3);
  EXPECT_EQ(k.simulador.draw_style(), platform::DrawStyle::Solid);
  EXPECT_EQ(k.linhas(k.simulador).size(), 16u);
  // The bar plotters draw in the style their caller left and set none.
  for (auto plota : {&desenha_segmento_barra, &desenha_segmento_barra2}) {
    k.simulador.set_draw_style(platform::DrawStyle::Dot);
    plota(*k.prj, k.ctx, 1, 2, 0, 3);
    EXPECT_EQ(k.simulador.draw_style(), platform::DrawStyle::Dot);
  }
  EXPECT_EQ(k.linhas(k.simulador).size(), 48u);
}

// --- Bar plotters ----------------------------------------------------------------------------------

TEST(SegmentoBarra, QuarterTurnExchangesTheCoordinates) {
  Cena k;
  k.ponto(1, 3, 5);
  k.ponto(2, 1, 5);
  k.prj->constantes.largura_tela_pixels = 100;
  k.prj->constantes.altura_tela_pixels = 100;
  // This differs on purpose from the stored size. Counting by 5000 pixels would give far more than
  // the 4 lines per image expected here.
  k.ctx.entrada.tela_largura_px = 5000;  // the bar plotter does not refresh the screen size
  desenha_segmento_barra(*k.prj, k.ctx, 1, 2, 0, 3);
  const auto l = k.linhas(k.tecnica);
  ASSERT_EQ(l.size(), 16u);
  // Contour point (3, 5): run point (−3, 5), drawn at horizontal 5 and vertical −3 in image 1.
  EXPECT_NEAR(l[0].x1, 5, 1e-6);
  EXPECT_NEAR(l[0].y1, -3, 1e-6);
  EXPECT_NEAR(l[1].x1, -5, 1e-6);  // image 2: left-right mirror
  EXPECT_NEAR(l[1].y1, -3, 1e-6);
  EXPECT_NEAR(l[3].y1, 3, 1e-6);  // image 4: up-down mirror
  EXPECT_EQ(k.prj->constantes.largura_tela_pixels, 100);
}

TEST(SegmentoBarra, TurnBy45DegreesWithTheFactor0707) {
  Cena k;
  k.ponto(1, -3, 1);  // run point (3, 1)
  k.ponto(2, -3, 1);
  desenha_segmento_barra2(*k.prj, k.ctx, 1, 2, 0, 1);
  const auto l = k.linhas(k.tecnica);
  ASSERT_EQ(l.size(), 4u);
  // The turn takes (x, y) to (0.707·(x − y), 0.707·(x + y)), so (3, 1) lands on (1.414, 2.828).
  // Mirroring comes before the turn: image 2 turns (−3, 1) into (−2.828, −1.414), so the images
  // mirror about the diagonals.
  const double esperado[4][2] = {{1.414, 2.828}, {-2.828, -1.414}, {-1.414, -2.828}, {2.828, 1.414}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(l[i].x1, esperado[i][0], 1e-6) << i;
    EXPECT_NEAR(l[i].y1, esperado[i][1], 1e-6) << i;
  }
  // A point 100 mm from the origin is drawn 99.985 mm from it.
  Cena d;
  d.ponto(1, -100, 0);
  d.ponto(2, -100, 0);
  desenha_segmento_barra2(*d.prj, d.ctx, 1, 2, 0, 1);
  const auto m = d.linhas(d.tecnica);
  EXPECT_NEAR(std::hypot(m[0].x1, m[0].y1), 99.985, 1e-3);
}

TEST(SegmentoBarra, BarsReachNeitherTheSheetNorThePrinter) {
  for (int destino : {kDestinoModo, kDestinoImpressora, 4}) {
    Cena k;
    k.ctx.entrada.vista = VistaDesenhada::Nenhuma;
    k.ctx.entrada.janela_desenho_canal = true;
    k.ctx.entrada.destino_desenho = destino;
    k.ponto(1, 3, 5);
    k.ponto(2, 1, 5);
    desenha_segmento_barra(*k.prj, k.ctx, 1, 2, 0, 3);
    desenha_segmento_barra2(*k.prj, k.ctx, 1, 2, 0, 3);
    EXPECT_TRUE(k.folha.log().empty()) << destino;
    EXPECT_TRUE(k.impressora.log().empty()) << destino;
  }
}

TEST(SegmentoBarra, CallersPenSurvivesAndTheClosingLineCrossesTheHorizontalAxis) {
  Cena k;
  k.tecnica.set_fore_color(platform::rgb(128, 0, 128));
  k.tecnica.set_draw_width(2);
  // The bar plotter reads the screen size from the project. Left at 0, it would give 2 lines per
  // image and not the 6 counted below.
  k.prj->constantes.largura_tela_pixels = 100;
  k.prj->constantes.altura_tela_pixels = 100;
  k.ponto(1, 3, 5);
  k.ponto(2, 0, 5);
  desenha_segmento_barra(*k.prj, k.ctx, 1, 2, 0, 2);
  EXPECT_EQ(k.tecnica.fore_color(), platform::rgb(128, 0, 128));
  EXPECT_EQ(k.tecnica.draw_width(), 2);
  const auto l = k.linhas(k.tecnica);
  ASSERT_EQ(l.size(), 28u);  // 6 per image and 4 closing lines
  // The closing line joins the run points (0, 5) and (1, 5); the quarter turn exchanges their
  // coordinates, so it is drawn from (5, 0) to (5, 1).
  const auto& fecho = l[24];
  EXPECT_NEAR(fecho.x1, 5, 1e-6);
  EXPECT_NEAR(fecho.y1, 0, 1e-6);
  EXPECT_NEAR(fecho.x2, 5, 1e-6);
  EXPECT_NEAR(fecho.y2, 1, 1e-6);
  EXPECT_EQ(fecho.color, platform::rgb(128, 0, 128));
}

// --- Contact test ---------------------------------------------------------------------------------

TEST(SegmentoCanal, ContactTestFindsTheEntryBarFillInEveryScheme) {
  for (int esquema = 0; esquema <= 8; ++esquema) {
    Cena k;
    k.ctx.entrada.vista = VistaDesenhada::Nenhuma;
    k.ctx.entrada.vista = VistaDesenhada::Contato;
    k.ctx.entrada.esquema_cores = esquema;
    k.prj->passe_atual = 3;
    k.prj->resultados_passe[3][16] = 40;
    k.prj->resultados_passe[3][17] = 20;
    k.prj->situacao_calculo_passe[3] = true;
    k.ctx.entrada.destino_desenho = kDestinoContato;
    redesenha_vista(*k.prj, k.ctx, k.prj->passe_atual);
    // An entry bar: a square of half side 6 drawn as the bar plotter would, then filled.
    k.contato.set_fore_color(platform::rgb(128, 0, 128));
    k.contato.set_draw_width(2);
    inicia_figura(k.ctx);
    k.ponto(1, 6, 6);
    k.ponto(2, 0, 6);
    k.ponto(3, 6, 0);
    // These two segments, from (6, 6) to the vertical axis and down to the horizontal one, close
    // into a full square through their mirrored images. The outline has to be complete before it
    // is filled.
    desenha_segmento_canal(*k.prj, k.ctx, 1, 2, 0, 2);
    desenha_segmento_canal(*k.prj, k.ctx, 1, 3, 0, 3);
    preenche_secao(*k.prj, k.ctx);
    // A groove line through the bar, with the test on.
    k.contato.set_fore_color(platform::kBlack);
    k.contato.set_draw_width(1);
    // The test is switched on after the bar is outlined and filled: the groove line is checked
    // against what is already on the picture, and the bar's own outline is not to count as
    // contact.
    k.ctx.entrada.busca_contato = 1;
    k.ponto(11, 10, 3);
    k.ponto(12, 2, 3);
    desenha_segmento_canal(*k.prj, k.ctx, 11, 12, 0, 2);
    EXPECT_EQ(k.ctx.saida.contato_encontrado, 1) << esquema;
    // The line at height 3 starts at x = 10, outside the bar, and reaches it at its side, x = 6.
    // The contact can therefore lie no further out than 6.
    EXPECT_LE(k.ctx.saida.x_contato, 6) << esquema;
    EXPECT_NEAR(k.ctx.saida.y_contato, 3, 1e-9) << esquema;
    // With the test off nothing is recorded.
    Cena f;
    f.ctx.entrada.destino_desenho = kDestinoContato;
    f.ctx.entrada.busca_contato = 0;
    // The 99 tells a value left alone from one reset to 0.
    f.ctx.saida.x_contato = 99;
    f.ponto(1, 6, 6);
    f.ponto(2, 0, 6);
    desenha_segmento_canal(*f.prj, f.ctx, 1, 2, 0, 2);
    EXPECT_EQ(f.ctx.saida.contato_encontrado, 0);
    EXPECT_EQ(f.ctx.saida.x_contato, 99);
  }
}

}  // namespace
