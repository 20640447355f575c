/*
 * Checks the drawing helpers one at a time by letting them draw on a recording surface and
 * comparing the recorded primitives with worked-out coordinates. The tests go from rotated text,
 * groove lines and text placement to the centre lines, then to the dimension helpers, which draw
 * through a ContextoCotas, and last to the table that chooses a dimension routine. Primitives are
 * compared by their place in the log, so the order in which a helper draws is part of what is
 * tested. The log grows until it is cleared, which is why most cases start with a new surface.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "drawing/dimensions/registro_cotas.h"
#include "drawing/eixos_desenho.h"
#include "drawing/primitivas_desenho.h"
#include "model/projeto.h"
#include "platform/qt/superficie_desenho.h"
#include "support/fixture_projeto.h"

using platform::DrawStyle;
using platform::Primitive;
using platform::RecordingSurface;

namespace {

// The drawing window's picture after the outline: 0..1000 both ways.
struct Picture : RecordingSurface {
  // The scale makes coordinates run to 1000 both ways whatever the pixel size, so the expected
  // values below are in these units and not in pixels.
  Picture() : RecordingSurface(800, 600) { scale(0, 0, 1000, 1000); }
};

TEST(TextoGirado, ThePictureKeepsTheSizeItReadsBackForTwoPoints) {
  Picture s;
  s.set_font_size(12);
  // The angle is in tenths of a degree, so 650 is recorded as 65 and, further down, -900 as -90.
  // Here it comes before the optional position.
  escreve_texto_girado(s, "R 12", 650, 300.0, 400.0);
  EXPECT_DOUBLE_EQ(s.font().size, 8.25);  // not 2: later texts stay readable
  const auto t = s.of_kind(Primitive::Kind::RotatedText);
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0].text, "R 12");
  EXPECT_DOUBLE_EQ(t[0].x1, 300);
  EXPECT_DOUBLE_EQ(t[0].y1, 400);
  EXPECT_DOUBLE_EQ(t[0].angle, 65);
  // Without a position it writes at the current one.
  s.set_current_x(10);
  s.set_current_y(20);
  escreve_texto_girado(s, "A", -900);
  // Index 1, because the first text is still in the log.
  EXPECT_DOUBLE_EQ(s.of_kind(Primitive::Kind::RotatedText)[1].x1, 10);
  EXPECT_DOUBLE_EQ(s.of_kind(Primitive::Kind::RotatedText)[1].y1, 20);
  EXPECT_DOUBLE_EQ(s.of_kind(Primitive::Kind::RotatedText)[1].angle, -90);
}

TEST(TextoGirado, ThePrintedTextLeavesFontAndPositionAlone) {
  RecordingSurface s(1169, 827);
  s.set_scale_mode(platform::ScaleMode::Millimeter);
  s.set_font_size(11);
  s.set_font_bold(true);
  s.set_current_x(5);
  s.set_current_y(6);
  // Here the position comes before the angle, the reverse of escreve_texto_girado; 900 is again 90
  // degrees.
  imprime_texto_girado(s, "45,0", 100, 80, 900);
  EXPECT_DOUBLE_EQ(s.font().size, 11);
  EXPECT_TRUE(s.font().bold);
  EXPECT_DOUBLE_EQ(s.current_x(), 5);
  EXPECT_DOUBLE_EQ(s.current_y(), 6);
  const auto t = s.of_kind(Primitive::Kind::RotatedText);
  ASSERT_EQ(t.size(), 1u);
  EXPECT_DOUBLE_EQ(t[0].angle, 90);
}

TEST(LinhaCanal, BlackWhateverTheForeColourInTheCurrentStyle) {
  Picture s;
  s.set_fore_color(platform::rgb(255, 0, 0));
  s.set_draw_style(DrawStyle::Dash);
  // The colour is fixed but the style is the surface's own, so a caller has to set the draw style
  // before the call.
  desenha_linha_canal(s, 1, 2, 3, 4);
  const auto l = s.of_kind(Primitive::Kind::Line);
  ASSERT_EQ(l.size(), 1u);
  EXPECT_EQ(l[0].color, platform::kBlack);
  EXPECT_EQ(l[0].style, DrawStyle::Dash);
}

TEST(ColocacaoTexto, OffsetsMeasuredInArial) {
  const double w = largura_texto_arial("Laminação", 8);
  EXPECT_GT(w, 10);
  EXPECT_LT(w, 20);
  // The result is an offset from the left edge, not a position: the band 222 to 279 is 57 wide,
  // and half of what the text leaves free goes before it.
  EXPECT_NEAR(XCentro(222, 279, "Laminação", 8), (57 - w) / 2, 1e-4);
  // Right alignment stops 2 short of the right edge: in the band 222 to 240 the text ends at 238.
  // The overlong text below keeps to the same rule and ends at 277 in a band that closes at 279.
  EXPECT_NEAR(222 + XDireita(222, 240, "Laminação", 8) + w, 238, 1e-4);
  // A text wider than its band starts left of it.
  EXPECT_LT(XCentro(272, 279, "Revisão muito longa", 8), 0);
  EXPECT_NEAR(272 + XDireita(272, 279, "Revisão muito longa", 8) + largura_texto_arial("Revisão muito longa", 8),
              277, 1e-4);
  const double h = altura_texto_arial("X", 8);
  EXPECT_NEAR(YCentro(114, 117, "X", 8), (3 - h) / 2, 1e-4);
  EXPECT_GT(largura_texto_arial("Laminação", 12), w);
}

// Builds a window of ±50 by ±40 with y running upwards, so its first y limit is the larger one.
// The limits sit at indices 1 and 2, with index 0 left at zero.
GeometriaEixos geometria(float largura, float altura, int modo, float s) {
  GeometriaEixos g;
  g.janela.x = {0, -50, 50};
  g.janela.y = {0, 40, -40};
  g.largura_desenho = largura;
  g.altura_desenho = altura;
  g.escala = {modo, s};
  return g;
}

struct LinhaEsperada { double x1, y1, x2, y2; };

// Compares the recorded lines with the expected ones in drawing order, so swapping the horizontal
// and the vertical line would fail. The count is asserted first to keep l[i] within range; that
// assertion leaves only this function, and the calling test carries on.
void confere(const RecordingSurface& s, std::initializer_list<LinhaEsperada> esperadas, const char* nome) {
  const auto l = s.of_kind(Primitive::Kind::Line);
  ASSERT_EQ(l.size(), esperadas.size()) << nome;
  size_t i = 0;
  for (const LinhaEsperada& e : esperadas) {
    EXPECT_NEAR(l[i].x1, e.x1, 1e-3) << nome << " " << i;
    EXPECT_NEAR(l[i].y1, e.y1, 1e-3) << nome << " " << i;
    EXPECT_NEAR(l[i].x2, e.x2, 1e-3) << nome << " " << i;
    EXPECT_NEAR(l[i].y2, e.y2, 1e-3) << nome << " " << i;
    EXPECT_EQ(l[i].style, DrawStyle::DashDot) << nome << " " << i;
    ++i;
  }
}

TEST(EixosDesenho, CentreLinesOfEveryViewAndDevice) {
  // Drawing 50 × 40 mm in a window of ±50 × ±40: 500 × 500 picture units.
  const GeometriaEixos g = geometria(50, 40, 0, 2);
  // Differs from g only in the scale mode. On paper this moves the centre from x 120 to x 150,
  // while y stays at 110.
  const GeometriaEixos g1 = geometria(50, 40, 1, 2);
  struct Caso {
    const char* nome;
    std::function<void(RecordingSurface&)> desenha;
    std::initializer_list<LinhaEsperada> linhas;
    // Whether the routine puts back the draw style it found. Those marked false leave the surface
    // on Solid, so a caller that needs another style must set it again.
    bool restaura;
  };
  // On the picture the 500 units reach from 250 to 750, and the full vertical line runs 15 further
  // at each end, 235 to 765. On paper both lines overrun by 2 mm: 25 + 2 on each side of 120 gives
  // 93 to 147, and 20 + 2 around 110 gives 88 to 132. The variants with two extra arguments take
  // the ends of the vertical line from them, with no overrun added.
  const Caso casos[] = {
      {"EixosHV", [&](RecordingSurface& s) { EixosHV(s, g); }, {{250, 500, 750, 500}, {500, 235, 500, 765}}, true},
      {"EixosHVEspecial", [&](RecordingSurface& s) { EixosHVEspecial(s, g, 100, 900); },
       {{250, 500, 750, 500}, {500, 100, 500, 900}}, true},
      {"EixosVEspecial", [&](RecordingSurface& s) { EixosVEspecial(s, 10, 20); }, {{500, 10, 500, 20}}, true},
      {"EixosVPerfil", [&](RecordingSurface& s) { EixosVPerfil(s, g); }, {{500, 235, 500, 500}}, true},
      {"EixosHVPrinter auto", [&](RecordingSurface& s) { EixosHVPrinter(s, g); },
       {{93, 110, 147, 110}, {120, 88, 120, 132}}, false},
      {"EixosHVPrinter 1:1", [&](RecordingSurface& s) { EixosHVPrinter(s, g1); },
       {{123, 110, 177, 110}, {150, 88, 150, 132}}, false},
      {"EixosHVPrinterEspecial", [&](RecordingSurface& s) { EixosHVPrinterEspecial(s, g1, 70, 150); },
       {{123, 110, 177, 110}, {150, 70, 150, 150}}, false},
      {"EixosVPrinterDogbone", [&](RecordingSurface& s) { EixosVPrinterDogbone(s, g, 70, 150); },
       {{120, 70, 120, 150}}, false},
      {"EixosVChapelonaPrinter", [&](RecordingSurface& s) { EixosVChapelonaPrinter(s, g1, 70, 150); },
       {{150, 70, 150, 150}}, true},
      {"EixosVPerfilPrinter", [&](RecordingSurface& s) { EixosVPerfilPrinter(s, g, 70, 110); },
       {{120, 70, 120, 110}}, true},
  };
  for (const Caso& c : casos) {
    Picture s;
    // Dot is neither the DashDot of the centre lines nor the Solid some routines leave behind, so
    // a restored style can be told from both.
    s.set_draw_style(DrawStyle::Dot);
    c.desenha(s);
    confere(s, c.linhas, c.nome);
    EXPECT_EQ(s.draw_style(), c.restaura ? DrawStyle::Dot : DrawStyle::Solid) << c.nome;
  }
}

TEST(EixosDesenho, AZeroDrawingStillGetsItsCross) {
  const GeometriaEixos g = geometria(0, 0, 0, 2);
  Picture papel;
  EixosHVPrinter(papel, g);
  confere(papel, {{118, 110, 122, 110}, {120, 108, 120, 112}}, "papel");
  Picture tela;
  EixosHV(tela, g);
  // With no size only the overruns are left. The horizontal line has none on the picture and
  // shrinks to a point, while the vertical one keeps 15 each way.
  confere(tela, {{500, 500, 500, 500}, {500, 485, 500, 515}}, "tela");
}

// --- the routines' helpers and the dispatch -------------------------------------------------------

struct Bancada {
  std::unique_ptr<Projeto> prj = std::make_unique<Projeto>();
  Picture s;
  TabelaContorno contorno;
  OpcoesContorno opcoes;
  PainelCanal painel;
  // Must stay below the members it is built from, since members are initialised in the order of
  // declaration. It starts as the groove view of pass 2 on screen, and tests change its fields as
  // they need.
  ContextoCotas c{*prj, s, SaidaCotas::Tela, VistaCotas::Canal, 2, contorno, opcoes, geometria(50, 40, 0, 2), true,
                  painel};
  Bancada() { monta_projeto_exemplo(*prj); }
};

TEST(AjudantesCotas, DimensionLineWithTwoArrowheads) {
  Bancada b;
  linha_cota(b.c, 100, 500, 300, 500);
  // Five lines are the dimension line itself and two flanks for each head, the head at the first
  // point coming first.
  const auto l = b.s.of_kind(Primitive::Kind::Line);
  ASSERT_EQ(l.size(), 5u);
  EXPECT_DOUBLE_EQ(l[0].x1, 100);
  EXPECT_DOUBLE_EQ(l[0].x2, 300);
  // Left arrowhead: tip at 100, flanks 20 back (to the right) and 11.547 to either side.
  EXPECT_DOUBLE_EQ(l[1].x1, 100);
  EXPECT_NEAR(l[1].x2, 120, 1e-4);
  // 11.547 is 20 times the tangent of 30 degrees, so the head opens 60 degrees in all. The next
  // check has the two flank ends mirrored about y = 500.
  EXPECT_NEAR(std::fabs(l[1].y2 - 500), 11.547, 1e-3);
  EXPECT_NEAR(l[2].y2 + l[1].y2, 1000, 1e-3);
  EXPECT_NEAR(l[3].x2, 280, 1e-4);
  for (const auto& p : l) EXPECT_EQ(p.color, platform::kBlack);
}

TEST(AjudantesCotas, PaperArrowheadsAreATenth) {
  Bancada b;
  b.c.saida = SaidaCotas::Papel;
  // y grows downwards, so the direction (0, -1) points up and the flanks end below the tip, at 50
  // + 2 = 52.
  seta(b.c, 50, 50, 0, -1);  // pointing up
  const auto l = b.s.of_kind(Primitive::Kind::Line);
  ASSERT_EQ(l.size(), 2u);
  EXPECT_NEAR(l[0].y2, 52, 1e-4);
  EXPECT_NEAR(std::fabs(l[0].x2 - 50), 1.1547, 1e-4);
}

TEST(AjudantesCotas, RadiusCallOutAtSeventyDegrees) {
  Bancada b;
  // The two signs send the leader to the right and up from (400, 300). It rises 38.9137 over
  // 14.1634, the slope of 70 degrees.
  const QPointF fim = chamada_raio(b.c, 400, 300, 1, -1);
  EXPECT_NEAR(fim.x(), 414.1634, 1e-3);
  EXPECT_NEAR(fim.y(), 300 - 38.9137, 1e-3);
  const auto l = b.s.of_kind(Primitive::Kind::Line);
  ASSERT_EQ(l.size(), 3u);
  // This head is narrower than that of a dimension line. Going 20 back along the leader gives
  // (406.84, 281.21), and the flank ends lie 5.36 to either side of it, 15 degrees off the leader.
  EXPECT_NEAR(l[1].x2, 411.8762, 1e-3);
  EXPECT_NEAR(l[1].y2, 300 - 16.9610, 1e-3);
  EXPECT_NEAR(l[2].x2, 401.8046, 1e-3);
  EXPECT_NEAR(l[2].y2, 300 - 20.6267, 1e-3);
}

TEST(AjudantesCotas, NothingWhileCotarIsClearedAndBadItemsAreSkipped) {
  Bancada b;
  b.c.cotar = false;
  linha_cota(b.c, 1, 2, 3, 4);
  texto(b.c, "10,0", 5, 5);
  texto_girado(b.c, "R", 900, 5, 5);
  EXPECT_TRUE(b.s.log().empty());
  // The centre lines are drawn whether or not the dimensions are asked for.
  eixos_hv(b.c);
  EXPECT_EQ(b.s.of_kind(Primitive::Kind::Line).size(), 2u);
  // Removes the two centre lines, so that the count at the end covers only the two items.
  b.s.clear_log();
  b.c.cotar = true;
  // A coordinate that is not a number makes item() return false and leaves no line behind, and the
  // next item is still drawn.
  EXPECT_FALSE(item(b.c, [&] { linha(b.c, 0, 0, NAN, 1); }));
  EXPECT_TRUE(item(b.c, [&] { linha(b.c, 0, 0, 1, 1); }));
  EXPECT_EQ(b.s.of_kind(Primitive::Kind::Line).size(), 1u);
}

// The routines are plain functions and cannot capture a local, so the count is kept here and reset
// for each case.
int chamadas = 0;
void rotina_boa(ContextoCotas& c) {
  ++chamadas;
  linha(c, 1, 1, 2, 2);
}
// Draws before it throws, to show that the line already drawn stays and that the exception goes no
// further than the dispatch.
void rotina_que_falha(ContextoCotas& c) {
  ++chamadas;
  linha(c, 1, 1, 2, 2);
  throw std::runtime_error("falha");
}

TEST(DespachoCotas, TheTablePicksOneRoutineAndNoFailureEscapes) {
  // The empty braces clear all the slots, so a combination that is not registered has no routine
  // to run.
  TabelaCotas t{};
  registra(t, FamiliaCotas::Redondo, VistaCotas::Chapelona, SaidaCotas::Tela, rotina_boa);
  registra(t, FamiliaCotas::Oval, VistaCotas::Canal, SaidaCotas::Papel, rotina_que_falha);
  // The last field, roda, is the expected return value as well as whether a routine was called. It
  // is true for the routine that throws, since that one was found and started.
  struct Caso { const char* tipo; VistaCotas v; SaidaCotas s; bool tracado; bool roda; };
  const Caso casos[] = {
      {"Redondo Torce na Saída", VistaCotas::Chapelona, SaidaCotas::Tela, true, true},
      {"Redondo", VistaCotas::Chapelona, SaidaCotas::Tela, true, true},
      {"Redondo", VistaCotas::Chapelona, SaidaCotas::Tela, false, false},  // outline not laid out
      {"Redondo", VistaCotas::Canal, SaidaCotas::Tela, true, false},       // empty slot
      {"Oval de Raio Duplo", VistaCotas::Canal, SaidaCotas::Papel, true, false},
      {"Oval", VistaCotas::Canal, SaidaCotas::Papel, true, true},           // fails after one line
  };
  for (const Caso& c : casos) {
    Bancada b;
    b.c.vista = c.v;
    b.c.saida = c.s;
    chamadas = 0;
    // The type text selects the family: "Redondo Torce na Saída" reaches the routine registered
    // for Redondo, while "Oval de Raio Duplo" does not reach the one for Oval.
    EXPECT_EQ(despacha_cotas(t, b.c, c.tipo, CondicaoCotas{}, c.tracado), c.roda) << c.tipo;
    EXPECT_EQ(chamadas, c.roda ? 1 : 0) << c.tipo;
    EXPECT_EQ(b.s.of_kind(Primitive::Kind::Line).size(), c.roda ? 1u : 0u) << c.tipo;
  }
}

}  // namespace
