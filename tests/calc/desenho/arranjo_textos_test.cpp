#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "calc/desenho/arranjo_textos.h"

namespace {

// A figure text of 8 points: 7 mm wide, 3.25 mm line height.
CaixaTexto texto(double x, double y, double graus = 0) { return {{x, y}, 7, 3.25, graus}; }

double comprimento(PontoFolha d) { return std::hypot(d.x, d.y); }

TEST(ArranjoTextos, ATextThatStandsClearStaysWhereItIs) {
  ArranjoTextos a;
  a.contorno({0, 20}, {100, 20});
  a.linha({0, 11}, {100, 11});  // a dimension line just under the text is no reason to move it
  const PontoFolha d = a.coloca(texto(10, 7.6));
  EXPECT_EQ(d.x, 0);
  EXPECT_EQ(d.y, 0);
  const PontoFolha e = a.coloca(texto(30, 7.6));  // beside the first one
  EXPECT_EQ(e.x, 0);
  EXPECT_EQ(e.y, 0);
  EXPECT_EQ(a.textos(), 2u);
}

TEST(ArranjoTextos, ATextOnAnEarlierTextMovesTheLeastDistanceClear) {
  ArranjoTextos a;
  const CaixaTexto primeiro = texto(50, 50);
  EXPECT_EQ(comprimento(a.coloca(primeiro)), 0);
  // Half a line lower and a little to the right: its strokes lie on the first text's.
  const CaixaTexto segundo = texto(51, 51.5);
  ASSERT_TRUE(textos_sobrepostos(primeiro, segundo));
  const PontoFolha d = a.coloca(segundo);
  CaixaTexto movido = segundo;
  movido.canto = {segundo.canto.x + d.x, segundo.canto.y + d.y};
  EXPECT_FALSE(textos_sobrepostos(primeiro, movido));
  // Straight down, below the first one, by less than a line.
  EXPECT_EQ(d.x, 0);
  EXPECT_GT(d.y, 0);
  EXPECT_LT(d.y, 3.25);
}

TEST(ArranjoTextos, ATextOnTheOutlineMovesOffItAndKeepsOffTheDimensionLines) {
  ArranjoTextos a;
  a.contorno({0, 52}, {100, 52});  // runs through the text's strokes
  a.linha({0, 49}, {100, 49});     // a dimension line just above it
  const CaixaTexto t = texto(20, 50);
  ASSERT_FALSE(a.livre(t));
  const PontoFolha d = a.coloca(t);
  CaixaTexto movido = t;
  movido.canto = {t.canto.x + d.x, t.canto.y + d.y};
  EXPECT_FALSE(texto_perto_de_segmento(movido, {0, 52}, {100, 52}, kFolgaContorno));
  EXPECT_FALSE(texto_perto_de_segmento(movido, {0, 49}, {100, 49}, 0.2));
  // Up between the two lines there is no room; down below the outline there is.
  EXPECT_GT(d.y, 0);
  EXPECT_LT(comprimento(d), 5);
}

TEST(ArranjoTextos, ATurnedTextIsMeasuredAlongItsOwnAxes) {
  // Reading upward: the text runs up the sheet from its corner, its line height to the right.
  const auto q = tinta_texto(texto(10, 50, 90));
  EXPECT_NEAR(q[0].x, 10 + 0.15 * 3.25, 1e-9);
  EXPECT_NEAR(q[0].y, 50, 1e-9);
  EXPECT_NEAR(q[1].y, 43, 1e-9);
  EXPECT_NEAR(q[2].x, 10 + 0.88 * 3.25, 1e-9);
  // A vertical outline line 0.5 mm right of the corner runs through its strokes.
  EXPECT_TRUE(texto_perto_de_segmento(texto(10, 50, 90), {10.5, 0}, {10.5, 100}, 0));
  EXPECT_FALSE(texto_perto_de_segmento(texto(10, 50, 90), {15, 0}, {15, 100}, 1));
}

TEST(ArranjoTextos, AMovedTextKeepsOffTheTitleBlockAndInsideTheFrame) {
  // On an outline line just left of the title block: the nearest clear place, half a millimetre to
  // the right, would reach into the title block.
  const CaixaTexto t = texto(214.9, 104);
  for (const bool reservada : {false, true}) {
    ArranjoTextos a;
    a.define_area({13, 23, 278, 191});
    if (reservada) a.reserva({222, 102, 279, 192});
    a.contorno({213.9, 101}, {213.9, 140});
    const PontoFolha d = a.coloca(t);
    CaixaTexto movido = t;
    movido.canto = {t.canto.x + d.x, t.canto.y + d.y};
    EXPECT_FALSE(texto_perto_de_segmento(movido, {213.9, 101}, {213.9, 140}, kFolgaContorno));
    if (reservada)
      EXPECT_LE(movido.canto.x + t.largura, 222);
    else
      EXPECT_GT(movido.canto.x + t.largura, 222);
  }
}

TEST(ArranjoTextos, NoClearPlaceNearLeavesTheTextWhereItWas) {
  ArranjoTextos a;
  for (double y = 0; y <= 100; y += 1) a.contorno({0, y}, {100, y});
  const PontoFolha d = a.coloca(texto(40, 40));
  EXPECT_EQ(d.x, 0);
  EXPECT_EQ(d.y, 0);
}

TEST(ArranjoTextos, TwoHeadsCrossOnALineShorterThanBoth) {
  struct Caso {
    PontoFolha a, b;
    bool cruzam;
  };
  const Caso casos[] = {{{0, 0}, {0, 3.5}, true}, {{0, 0}, {3.99, 0}, true}, {{0, 0}, {0, 4}, false},
                        {{0, 0}, {0, 7}, false}, {{1, 1}, {3, 3}, true}};
  for (const Caso& c : casos) EXPECT_EQ(setas_cruzam(c.a, c.b, 2), c.cruzam) << c.b.x << " " << c.b.y;
}

}  // namespace

TEST(ArranjoTextos, ASegmentMeetsARectangleWhereverAPartOfItLiesInside) {
  const RetanguloFolha r{10, 20, 30, 40};
  struct Caso {
    PontoFolha a, b;
    bool dentro, toca;
  };
  const Caso casos[] = {
      {{12, 22}, {28, 38}, true, true},    // wholly inside
      {{0, 30}, {50, 30}, false, true},    // straight across, both ends outside
      {{0, 0}, {50, 60}, false, true},     // diagonally across
      {{0, 0}, {5, 60}, false, false},     // left of it
      {{0, 45}, {50, 45}, false, false},   // below it
      {{25, 0}, {60, 35}, false, false},   // past its corner
      {{30, 25}, {35, 25}, false, true},   // from its edge outward
      {{20, 30}, {20, 30}, true, true},    // a point inside
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(segmento_dentro(c.a, c.b, r), c.dentro) << c.a.x << "," << c.a.y << " " << c.b.x << "," << c.b.y;
    EXPECT_EQ(segmento_no_retangulo(c.a, c.b, r), c.toca) << c.a.x << "," << c.a.y << " " << c.b.x << "," << c.b.y;
    EXPECT_EQ(segmento_no_retangulo(c.b, c.a, r), c.toca);
  }
}

// A line running through a text's strokes moves it only where lines are asked to count (the
// picture); a line beside it never does.
TEST(ArranjoTextos, ALineThroughATextMovesItWhenLinesCount) {
  for (const bool conta : {false, true}) {
    SCOPED_TRACE(conta ? "lines count" : "lines do not count");
    ArranjoTextos a;
    a.move_de_linhas(conta);
    a.linha({0, 52}, {100, 52});     // through the strokes of the first text
    a.linha({0, 60.5}, {100, 60.5});  // just under the second one
    const CaixaTexto t = texto(20, 50);
    const PontoFolha d = a.coloca(t);
    if (!conta) {
      EXPECT_EQ(comprimento(d), 0);
    } else {
      CaixaTexto movido = t;
      movido.canto = {t.canto.x + d.x, t.canto.y + d.y};
      EXPECT_FALSE(texto_perto_de_segmento(movido, {0, 52}, {100, 52}, 0));
      EXPECT_LT(comprimento(d), 3.25);
    }
    EXPECT_EQ(comprimento(a.coloca(texto(40, 57))), 0);
  }
}

// With a trial drawing every line and text of the picture is known before the first text is
// placed: a text on another dimension's line, drawn after it, moves off it, keeps clear of the
// texts still to come and stays beside its own line; a text clear of everything but far from its
// own line comes to it; one whose strokes come within a pixel or two of its own line moves to show
// a gap.
TEST(ArranjoTextos, WithATrialATextMovesOffOtherLinesAndStaysBesideItsOwn) {
  struct Caso {
    const char* nome;
    CaixaTexto texto;
    bool move;
  };
  // Its own line: a horizontal dimension line at y = 60 (item 0). Another item's vertical
  // extension line at x = 23 (item 1); a centre line at y = 53 (no item); a later text at 32, 55.
  const Caso casos[] = {
      {"clear, on its own line's side", texto(10, 55.5), false},
      {"a hair above its own line", texto(10, 56.5), true},
      {"across the other item's line", texto(20, 56.5), true},
      {"across the centre line", texto(10, 51.2), true},
      {"on the later text", texto(30, 56), true},
      {"clear but far from its own line", texto(10, 40), true},
      {"across its own line", texto(10, 58.2), true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    ArranjoTextos a;
    a.define_area({0, 0, 200, 200});
    a.linha_prevista({0, 60}, {60, 60}, 0);
    a.linha_prevista({23, 45}, {23, 70}, 1);
    a.linha_prevista({0, 53}, {100, 53});
    const CaixaTexto depois = texto(32, 55);
    a.texto_previsto(c.texto, 0);
    a.texto_previsto(depois, 1);
    ASSERT_EQ(a.abre_item(), -1);
    const PontoFolha d = a.coloca(c.texto);
    CaixaTexto movido = c.texto;
    movido.canto = {c.texto.canto.x + d.x, c.texto.canto.y + d.y};
    EXPECT_EQ(comprimento(d) > 0, c.move);
    EXPECT_LE(distancia_texto_segmento(movido, {0, 60}, {60, 60}), kJuntoDaLinha);
    EXPECT_FALSE(texto_perto_de_segmento(movido, {0, 60}, {60, 60}, 0.9));
    EXPECT_FALSE(texto_perto_de_segmento(movido, {23, 45}, {23, 70}, 1.1));
    EXPECT_FALSE(texto_perto_de_segmento(movido, {0, 53}, {100, 53}, 1.1));
    EXPECT_FALSE(textos_sobrepostos(movido, depois));
    ASSERT_EQ(a.colocados().size(), 1u);
    EXPECT_EQ(a.colocados()[0].proprias.size(), 1u);
  }
}

// The trial itself moves nothing and notes each text with the item drawing it; items nest.
TEST(ArranjoTextos, TheTrialNotesTextsAndLinesWithTheirItems) {
  ArranjoTextos a;
  a.ensaio(true);
  a.contorno({0, 52}, {100, 52});
  a.linha({0, 0}, {1, 1});  // outside every item
  const int fora = a.abre_item();
  a.linha({0, 2}, {1, 2});
  const int dentro = a.abre_item();
  EXPECT_EQ(comprimento(a.coloca(texto(20, 50))), 0);  // on the outline, yet not moved
  a.fecha_item(dentro);
  a.linha({0, 3}, {1, 3});
  a.fecha_item(fora);
  ASSERT_EQ(a.linhas().size(), 3u);
  EXPECT_EQ(a.linhas()[0].item, -1);
  EXPECT_EQ(a.linhas()[1].item, 0);
  EXPECT_EQ(a.linhas()[2].item, 0);
  ASSERT_EQ(a.textos_previstos().size(), 1u);
  EXPECT_EQ(a.textos_previstos()[0].second, 1);
  EXPECT_EQ(a.textos(), 0u);
}

// A text near a line reads as its label only with no outline line between them: a short vertical
// dimension line from y 38 to 44 at x 50, the groove outline along y 48 below it.
TEST(ArranjoTextos, ATextAcrossTheOutlineFromItsLineIsNotBesideIt) {
  const std::vector<std::pair<PontoFolha, PontoFolha>> contorno = {{{0, 48}, {100, 48}}};
  const PontoFolha a{50, 38}, b{50, 44};
  struct Caso {
    const char* nome;
    CaixaTexto texto;
    bool junto;
  };
  const Caso casos[] = {
      {"beside the line, reading upward", texto(51, 44, 90), true},
      {"below the line's end, above the outline", texto(48, 44.2), true},
      {"past the line's end, across the outline", texto(50.5, 55.5, 90), false},
      {"far from the line", texto(60, 44, 90), false},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(junto_da_linha(c.texto, a, b, contorno), c.junto) << c.nome;
    EXPECT_EQ(junto_da_linha(c.texto, a, b, {}), junto_da_linha(c.texto, a, b)) << c.nome;
  }
  // Without the outline the text across it would count as beside the line's prolongation.
  EXPECT_TRUE(junto_da_linha(texto(50.5, 55.5, 90), a, b));
}

TEST(ArranjoTextos, DistanceFromATextToASegment) {
  struct Caso {
    PontoFolha a, b;
    double distancia;
  };
  // The text at 10, 50: its strokes from x 10 to 17, y 50.4875 to 52.86.
  const Caso casos[] = {
      {{0, 55}, {30, 55}, 55 - (50 + 0.88 * 3.25)},  // below
      {{20, 40}, {20, 60}, 3},                        // to the right
      {{0, 51}, {30, 51}, 0},                         // across
      {{12, 51}, {13, 51.5}, 0},                      // inside
      {{20, 60}, {25, 60}, std::hypot(3, 60 - (50 + 0.88 * 3.25))},  // past its corner
  };
  for (const Caso& c : casos)
    EXPECT_NEAR(distancia_texto_segmento(texto(10, 50), c.a, c.b), c.distancia, 1e-9) << c.a.x << "," << c.a.y;
}

namespace {

// A groove whose upper wall runs along y 40 and lower wall along `fundo`, on a picture 200 mm
// square, with a radius leader (item 0) at 70° from its tip on the upper wall at 50, 40 down to its
// free end.
struct SulcoComChamada {
  static constexpr double kPi = 3.14159265358979323846;
  const PontoFolha ponta{50, 40};
  const PontoFolha livre{50 - 4.141 * std::cos(70 * kPi / 180), 40 + 4.141 * std::sin(70 * kPi / 180)};
  ArranjoTextos a;
  explicit SulcoComChamada(double fundo) {
    a.define_area({0, 0, 200, 200});
    a.contorno({0, 40}, {100, 40});
    a.contorno({0, fundo}, {100, fundo});
    a.linha_prevista(livre, ponta, 0);
  }
  // The leader's text placed after the trial that noted it and the texts of another item after
  // it: where it went.
  CaixaTexto coloca(const CaixaTexto& r, const std::vector<CaixaTexto>& depois = {}) {
    a.texto_previsto(r, 0);
    for (const CaixaTexto& t : depois) a.texto_previsto(t, 1);
    EXPECT_EQ(a.abre_item(), -1);
    const PontoFolha d = a.coloca(r);
    CaixaTexto movido = r;
    movido.canto = {r.canto.x + d.x, r.canto.y + d.y};
    return movido;
  }
};

// A radius text in a groove 8 mm deep (walls at y 40 and 48, centre line at 44), its leader at 70°
// from the tip on the upper wall at 50, 40 down to the free end, the text turned 65° below it.
// With two dimension lines of another item stacked above and below the groove nothing beside the
// leader or its prolongation is clear: the leader is carried a short way out past the tip, straight
// or bent there, to a clear place, and the text goes beside its end. Without them the text finds a
// place beside the prolongation and no line is added.
TEST(ArranjoTextos, ARadiusTextWithNoRoomBesideItsLeaderGoesBesideTheLeaderCarriedOn) {
  for (const bool empilhadas : {true, false}) {
    SCOPED_TRACE(empilhadas ? "dimension lines stacked" : "room beside the prolongation");
    SulcoComChamada g(48);
    ArranjoTextos& a = g.a;
    const PontoFolha ponta = g.ponta, livre = g.livre;
    std::vector<std::pair<PontoFolha, PontoFolha>> linhas = {{{0, 44}, {100, 44}}, {livre, ponta}};
    a.linha_prevista({0, 44}, {100, 44});
    if (empilhadas)
      for (double y : {32.0, 25.0, 56.0, 63.0}) {
        a.linha_prevista({0, y}, {100, y}, 1);
        linhas.push_back({{0, y}, {100, y}});
      }
    const CaixaTexto movido = g.coloca(texto(livre.x - 3.5, livre.y + 7.5, 65));
    for (const auto& [p, q] : linhas) EXPECT_FALSE(texto_perto_de_segmento(movido, p, q, 0.9));
    EXPECT_FALSE(texto_perto_de_segmento(movido, {0, 40}, {100, 40}, kFolgaContorno));
    EXPECT_FALSE(texto_perto_de_segmento(movido, {0, 48}, {100, 48}, kFolgaContorno));
    if (!empilhadas) {
      EXPECT_TRUE(a.chamada().empty());
      EXPECT_TRUE(junto_da_linha(movido, livre, ponta));
      continue;
    }
    // From the tip, first along the leader's own line, outward; short; the text beside its end.
    ASSERT_FALSE(a.chamada().empty());
    ASSERT_LE(a.chamada().size(), 2u);
    const auto [inicio, fim] = a.chamada()[0];
    EXPECT_NEAR(inicio.x, ponta.x, 1e-9);
    EXPECT_NEAR(inicio.y, ponta.y, 1e-9);
    EXPECT_NEAR((fim.x - ponta.x) * (livre.y - ponta.y) - (fim.y - ponta.y) * (livre.x - ponta.x), 0, 1e-6);
    EXPECT_LT(fim.y, ponta.y);
    double comprimento_chamada = 0;
    for (const auto& [p, q] : a.chamada()) comprimento_chamada += std::hypot(q.x - p.x, q.y - p.y);
    EXPECT_LE(comprimento_chamada, 25);
    const auto [p, q] = a.chamada().back();
    EXPECT_LE(distancia_texto_segmento(movido, p, q), kJuntoDaLinha);
    EXPECT_FALSE(texto_perto_de_segmento(movido, p, q, 0.5));
    ASSERT_EQ(a.colocados().size(), 1u);
    EXPECT_EQ(a.colocados()[0].proprias.size(), 1 + a.chamada().size());
  }
}

// A radius leader from the tip on the upper wall at 50, 40 down into a deep groove whose centre
// lines at y 47.5 and 50 leave no room for the text beside it, and a width line of another item
// 1.2 mm above the wall. Carried on out through the arc the leader would cross the width line;
// carried on past the free end it crosses only the centre lines, as radius leaders do, and that is
// where it goes.
TEST(ArranjoTextos, ARadiusLeaderCarriedOnCrossesACentreLineRatherThanADimensionLine) {
  SulcoComChamada g(80);
  g.a.linha_prevista({0, 47.5}, {100, 47.5});
  g.a.linha_prevista({0, 50}, {100, 50});
  g.a.linha_prevista({20, 38.8}, {80, 38.8}, 1);
  const CaixaTexto movido = g.coloca(texto(g.livre.x - 3.5, g.livre.y + 6, 65));
  ASSERT_FALSE(g.a.chamada().empty());
  for (const auto& [p, q] : g.a.chamada()) {
    EXPECT_GT(std::min(p.y, q.y), 38.8 + 0.1) << "the leader crosses the width line";
    EXPECT_GT(std::min(p.y, q.y), 40 - 1e-9) << "the leader goes out through the arc";
  }
  EXPECT_GT(movido.canto.y - 7, 50) << "the text stands below the centre lines";
  EXPECT_FALSE(texto_perto_de_segmento(movido, {0, 50}, {100, 50}, 0.9));
  EXPECT_FALSE(texto_perto_de_segmento(movido, {0, 40}, {100, 40}, kFolgaContorno));
}

// The same groove with a wide text of another item above the stacked dimension lines: no clear
// place lies within a short leader's reach. No leader is drawn and the text stays beside its own
// leader, near where its routine put it, rather than wander across the drawing.
TEST(ArranjoTextos, ARadiusTextWithNoClearPlaceNearStaysBesideItsLeader) {
  SulcoComChamada g(48);
  g.a.linha_prevista({0, 44}, {100, 44});
  for (double y : {32.0, 25.0, 56.0, 63.0}) g.a.linha_prevista({0, y}, {100, y}, 1);
  const CaixaTexto r = texto(g.livre.x - 3.5, g.livre.y + 7.5, 65);
  const CaixaTexto outro{{10, 10}, 80, 10, 0};
  const CaixaTexto movido = g.coloca(r, {outro});
  EXPECT_TRUE(g.a.chamada().empty());
  EXPECT_TRUE(junto_da_linha(movido, g.livre, g.ponta));
  EXPECT_LE(comprimento({movido.canto.x - r.canto.x, movido.canto.y - r.canto.y}), 15);
  EXPECT_FALSE(textos_sobrepostos(movido, outro));
}

// A radius leader from the tip on the upper wall at 50, 40 down into a deep groove. Every way out
// of the groove crosses a dimension line of another item: the width line 1.2 mm above the wall,
// and inside the groove a height line at x 46 across the leader's prolongation. A text of another
// item stands beside the leader on its right. Room lies inside the groove farther right: the text
// goes there, led from the leader's free end, and its leader crosses neither dimension line.
TEST(ArranjoTextos, ARadiusTextGoesInsideTheGrooveBeforeItsLeaderCrossesADimensionLine) {
  SulcoComChamada g(80);
  g.a.linha_prevista({20, 38.8}, {80, 38.8}, 1);
  g.a.linha_prevista({46, 41}, {46, 79}, 1);
  const CaixaTexto outro{{50.8, 41.5}, 6, 7, 0};
  const CaixaTexto movido = g.coloca(texto(g.livre.x - 3.5, g.livre.y + 6, 65), {outro});
  ASSERT_FALSE(g.a.chamada().empty());
  EXPECT_NEAR(g.a.chamada()[0].first.x, g.livre.x, 1e-9);
  EXPECT_NEAR(g.a.chamada()[0].first.y, g.livre.y, 1e-9);
  for (const auto& [p, q] : g.a.chamada()) {
    EXPECT_GT(std::min(p.y, q.y), 40) << "the leader leaves the groove";
    EXPECT_GT(std::min(p.x, q.x), 46) << "the leader crosses the height line";
  }
  for (const PontoFolha& p : tinta_texto(movido)) {
    EXPECT_GT(p.y, 40 + kFolgaContorno) << "the text stands inside the groove";
    EXPECT_GT(p.x, 46);
  }
  EXPECT_FALSE(textos_sobrepostos(movido, outro));
}

// An angle written at a ridge, in an item with no lines of its own, across the groove's upper wall
// (along y 50) where the vertical centre line (x 50) halves it. A width's extension lines (item 1)
// rise from near the wall at x 42 and 58 to y 30, and below the wall another item's lines 4 mm
// apart leave no room: every place within the usual reach lies across a line. Just past the
// extension lines, a little farther, a place is clear: the text goes there rather than settle
// across the centre line. Where the picture's frame cuts that place off, the text takes the
// nearest place off the wall, across the centre line, as near as before.
TEST(ArranjoTextos, ATextWithNoLinesOfItsOwnGoesOnPastACrowdOfLinesToAClearPlace) {
  struct Caso {
    const char* nome;
    RetanguloFolha area;
    bool livre;
  };
  const Caso casos[] = {
      {"room past the extension lines", {0, 0, 200, 200}, true},
      {"the frame cuts that room off", {36, 0, 64, 200}, false},
  };
  const std::pair<PontoFolha, PontoFolha> centro{{50, 0}, {50, 100}};
  std::vector<std::pair<PontoFolha, PontoFolha>> linhas = {centro, {{42, 30}, {42, 49}}, {{58, 30}, {58, 49}}};
  for (double y = 54; y <= 78; y += 4) linhas.push_back({{0, y}, {100, y}});
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    ArranjoTextos a;
    a.define_area(c.area);
    a.contorno({0, 50}, {100, 50});
    for (size_t i = 0; i < linhas.size(); ++i)
      a.linha_prevista(linhas[i].first, linhas[i].second, i == 0 ? -1 : i < 3 ? 1 : 2);
    const CaixaTexto angulo = texto(46.5, 48.5);
    a.texto_previsto(angulo, 0);
    ASSERT_EQ(a.abre_item(), -1);
    const PontoFolha d = a.coloca(angulo);
    CaixaTexto movido = angulo;
    movido.canto = {angulo.canto.x + d.x, angulo.canto.y + d.y};
    EXPECT_FALSE(texto_perto_de_segmento(movido, {0, 50}, {100, 50}, kFolgaContorno));
    if (c.livre) {
      for (const auto& [p, q] : linhas) EXPECT_FALSE(texto_perto_de_segmento(movido, p, q, 1.1));
      EXPECT_LE(comprimento(d), 15);
      for (const PontoFolha& p : tinta_texto(movido)) EXPECT_LT(p.y, 50) << "the text stays above the wall";
    } else {
      EXPECT_TRUE(texto_perto_de_segmento(movido, centro.first, centro.second, 0));
      EXPECT_LE(comprimento(d), 4);
    }
  }
}

// A leader reads as a second outline where, past its first millimetre, it runs beside a line of
// the outline (along y 40) for a few millimetres nearly parallel to it.
TEST(ArranjoTextos, ALeaderRunsAlongTheOutlineWhenItKeepsNearAndParallelToIt) {
  constexpr double kPi = 3.14159265358979323846;
  using Chamada = std::vector<std::pair<PontoFolha, PontoFolha>>;
  const Chamada contorno = {{{0, 40}, {100, 40}}};
  auto raio = [&](double graus, double comprimento) {
    return Chamada{{{50, 40}, {50 + comprimento * std::cos(graus * kPi / 180), 40 - comprimento * std::sin(graus * kPi / 180)}}};
  };
  struct Caso {
    const char* nome;
    Chamada chamada;
    bool ao_longo;
  };
  const Caso casos[] = {
      {"bent 1 mm out, then 10 mm parallel", {{{50, 40}, {50, 39}}, {{50, 39}, {60, 39}}}, true},
      {"bent 3 mm out, then 10 mm parallel", {{{50, 40}, {50, 37}}, {{50, 37}, {60, 37}}}, false},
      {"straight out at 70 degrees", raio(70, 10), false},
      {"straight out at 10 degrees", raio(10, 10), true},
      {"straight out at 25 degrees", raio(25, 10), false},
      {"parallel for 2 mm only", {{{50, 40}, {50, 38.5}}, {{50, 38.5}, {52, 38.5}}, {{52, 38.5}, {52, 30}}}, false},
      {"no leader", {}, false},
  };
  for (const Caso& c : casos) EXPECT_EQ(chamada_ao_longo_do_contorno(c.chamada, contorno), c.ao_longo) << c.nome;
}

}  // namespace
