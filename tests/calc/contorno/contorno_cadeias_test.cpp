// The segment chains: the groove of every type (and what the template view leaves out), and the
// exit bar of every type in its layouts.
#include "calc/contorno/contorno.h"

#include <gtest/gtest.h>

#include <functional>

#include "calc/contorno/contorno_test.h"

namespace {

using Cadeia = std::vector<SegmentoGravado>;

// ---------------------------------------------------------------------------------------------
// Groove chains

struct CasoCanal {
  // One row per groove type or variant. The type text is what selects the drawing, so the same
  // setup can appear under several names, as the flat-roll setup does under "Mesa Lisa H" and
  // "Retângulo Horizontal".
  const char* nome;
  std::function<void(AmbienteContorno&)> monta;
  const char* tipo;
  Cadeia cadeia;
  // Appended after cadeia outside the template view, so it can only hold segments drawn last.
  // Empty means both views draw the same chain: the box with radius 0,5 keeps its roll surface
  // {28, 27, 0, 2} in both, while with radius 0,51 the template view drops it.
  Cadeia fora_da_chapelona;
};

TEST(ContornoCadeias, CanalPorTipo) {
  auto abaulado = [](bool concavo, bool convexo) {
    // The flags are captured by value because the returned setup runs long after this call has
    // ended; a capture by reference would dangle.
    return [=](AmbienteContorno& a) {
      passe_canteador(a);
      a.opcoes.fundo_abaulado = true;
      a.opcoes.opt_concavo = concavo;
      a.opcoes.opt_convexo = convexo;
    };
  };
  const std::vector<CasoCanal> casos = {
      {"slit", [](auto& a) { passe_slit(a); }, "Slit",
       cadeia({{21, 22, 0, 2}, {23, 22, 0, 3}, {25, 23, 24, 4}, {26, 25, 0, 3}, {28, 26, 27, 5}}),
       cadeia({{29, 28, 0, 2}})},
      {"dogbone", [](auto& a) { passe_dogbone(a); }, "Dogbone",
       cadeia({{23, 21, 22, 5}, {24, 23, 0, 3}, {26, 24, 25, 4}, {27, 26, 0, 2}, {29, 27, 28, 4}, {30, 29, 0, 3},
               {32, 30, 31, 5}}),
       cadeia({{33, 32, 0, 2}})},
      {"auto-centrante", [](auto& a) { passe_quac(a); }, "QUAC",
       cadeia({{23, 21, 22, 4}, {25, 23, 24, 5}, {27, 25, 26, 4}, {28, 27, 0, 3}, {30, 28, 29, 5}}),
       cadeia({{31, 30, 0, 2}})},
      {"diamante", [](auto& a) { passe_diamante(a); }, "Diamante Horizontal",
       cadeia({{23, 22, 21, 4}, {24, 23, 0, 3}, {26, 24, 25, 5}}), cadeia({{27, 26, 0, 2}})},
      {"quadrado", [](auto& a) { passe_quadrado(a); }, "QUAD",
       cadeia({{23, 22, 21, 4}, {24, 23, 0, 3}, {26, 24, 25, 5}}), cadeia({{27, 26, 0, 2}})},
      {"oval", [](auto& a) { passe_oval(a); }, "Oval", cadeia({{23, 21, 22, 4}, {25, 23, 24, 5}}),
       cadeia({{26, 25, 0, 2}})},
      {"redondo com ângulo", [](auto& a) { passe_redondo(a, "30"); }, "Redondo",
       cadeia({{23, 22, 21, 4}, {24, 23, 0, 3}, {25, 24, 26, 5}}), cadeia({{27, 25, 0, 2}})},
      {"redondo sem ângulo", [](auto& a) { passe_redondo(a, "0"); }, "Redondo Torce na Saída",
       cadeia({{23, 22, 21, 4}, {25, 23, 24, 5}}), cadeia({{27, 25, 0, 2}})},
      {"caixa raio 0,5", [](auto& a) { passe_caixa(a, "0", "0,5"); }, "Caixa H",
       cadeia({{22, 21, 0, 2}, {25, 22, 0, 3}, {27, 25, 26, 5}, {28, 27, 0, 2}}), {}},
      {"caixa", [](auto& a) { passe_caixa(a, "0", "0,51"); }, "Oval Sueco",
       cadeia({{22, 21, 0, 2}, {24, 22, 23, 4}, {25, 24, 0, 3}, {27, 25, 26, 5}}), cadeia({{28, 27, 0, 2}})},
      {"caixa abaulada",
       [](auto& a) {
         // The ordinary box setup comes first and the crowned bottom is switched on over it. The
         // same pass then runs through points 11 to 21 instead of 21 to 28.
         passe_caixa(a);
         a.opcoes.fundo_abaulado = true;
       },
       "CAIX",
       cadeia({{13, 11, 12, 5}, {20, 13, 14, 4}, {15, 20, 14, 4}, {16, 15, 0, 3}, {18, 16, 17, 5}, {21, 18, 0, 2}}),
       {}},
      {"canteador", [](auto& a) { passe_canteador(a); }, "Passe Canteador",
       cadeia({{21, 22, 0, 2}, {24, 22, 23, 4}, {25, 24, 0, 3}, {26, 25, 0, 3}, {28, 26, 27, 5}}),
       cadeia({{29, 28, 0, 2}})},
      {"canteador côncavo", abaulado(true, false), "CAPE",
       cadeia({{22, 21, 19, 5}, {14, 22, 13, 4}, {15, 14, 0, 3}, {16, 15, 0, 3}, {18, 16, 17, 5}, {20, 18, 0, 2}}),
       {}},
      {"canteador convexo", abaulado(false, true), "CAPE",
       cadeia({{13, 22, 21, 4}, {14, 13, 0, 3}, {15, 14, 0, 3}, {17, 15, 16, 5}, {18, 17, 0, 2}}), {}},
      {"canteador abaulado sem forma", abaulado(false, false), "CAPE", {}, {}},
      {"mesa lisa", [](auto& a) { passe_liso(a); }, "Mesa Lisa H", cadeia({{21, 22, 0, 2}}), {}},
      {"retângulo horizontal", [](auto& a) { passe_liso(a); }, "Retângulo Horizontal", cadeia({{21, 22, 0, 2}}), {}},
      {"oval caixa", [](auto& a) { passe_oval_caixa(a); }, "Oval Caixa HV",
       cadeia({{21, 22, 25, 4}, {24, 21, 23, 4}, {26, 24, 0, 3}, {27, 26, 28, 5}, {29, 27, 0, 2}}), {}},
      {"oval de raio duplo", [](auto&) {}, "Oval de Raio Duplo", {}, {}},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.nome);
    for (bool chapelona : {false, true}) {
      // A new environment for each view: the recorder, the point table and the options are all
      // changed by a drawing, and leftovers of the groove view would otherwise reach the template
      // view.
      AmbienteContorno a;
      k.monta(a);
      a.opcoes.desenhando_chapelona = chapelona;
      desenha_contorno_canal(a.prj, a.c, k.tipo, 2);
      // Worked on a copy, since the case is used for both views. The slit, for example, expects
      // six segments as a groove (five plus {29, 28, 0, 2}) and five as a template.
      Cadeia esperado = k.cadeia;
      if (!chapelona) esperado.insert(esperado.end(), k.fora_da_chapelona.begin(), k.fora_da_chapelona.end());
      // Equality covers the order of the segments, their direction from point to point, their
      // centres and the plotter letter, so reordering the drawing calls fails here even when the
      // picture looks the same.
      EXPECT_EQ(a.segmentos(), esperado) << (chapelona ? "chapelona" : "canal");
    }
  }
}

TEST(ContornoCadeias, DogboneSemFlancoInternoDesenhaDosPontosAnteriores) {
  // A layout that fails at once leaves the points of the last drawing; there points 23 and 24
  // coincide in y, and the short inner flank between them is left out.
  AmbienteContorno a;
  passe_dogbone(a);
  // Text that is not a number stops the layout at its first column. The failure does not leave the
  // drawing call as an exception: the chain is still drawn from whatever the table holds.
  a.coluna(2, 1, "x");
  a.tabela.contorno_x[23] = 4;
  a.tabela.contorno_y[23] = 10;
  a.tabela.contorno_x[24] = 6;
  a.tabela.contorno_y[24] = 10;
  desenha_contorno_canal(a.prj, a.c, "Dogbone", 2);
  // Compared with the eight segments of the ordinary dogbone, only {24, 23, 0, 3} is missing. The
  // other seven do not depend on the layout having succeeded.
  EXPECT_EQ(a.segmentos(), cadeia({{23, 21, 22, 5}, {26, 24, 25, 4}, {27, 26, 0, 2}, {29, 27, 28, 4}, {30, 29, 0, 3},
                                   {32, 30, 31, 5}, {33, 32, 0, 2}}));
}

// ---------------------------------------------------------------------------------------------
// Exit bars

struct CasoBarra {
  const char* nome;
  // Most setups lay down a standard pass and then overwrite single slots or columns, so the
  // overrides must come after the passe_ call. In this table slot 4 is the free-spread width, slot
  // 20 the exit width and slot 22 the radius of the bar's side.
  std::function<void(AmbienteContorno&)> monta;
  const char* tipo;
  Cadeia cadeia;
};

TEST(ContornoCadeias, BarraDeSaidaPorTipo) {
  const std::vector<CasoBarra> casos = {
      // Square: the rounded edge inside the bottom arc; the flank; the fillet case 1.
      {"quadrado fundo",
       [](auto& a) {
         passe_quadrado(a);
         // With an exit width of only 10 the bar leaves the groove on the bottom arc, so the arc
         // stops at contact point 4 instead of running on to 23, and no flank follows.
         a.slot(2, 20, 10);
         a.slot(2, 22, 3);
       },
       "Quadrado", cadeia({{4, 22, 21, 4}, {5, 4, 6, 4}})},
      {"quadrado flanco", [](auto& a) { passe_quadrado(a); }, "Quadrado",
       cadeia({{23, 22, 21, 4}, {4, 23, 0, 3}, {5, 4, 6, 4}})},
      {"quadrado concordância",
       [](auto& a) {
         passe_quadrado(a);
         // A free-spread width of 50 reaches the fillet: its arc runs from 41 to 43, where x is
         // half the width, 25, and the vertical {43, 44, 0, 1} closes the bar down to the pass
         // line.
         a.slot(2, 4, 50);
         a.slot(2, 16, 45);
         a.slot(2, 20, 50);
       },
       "Quadrado", cadeia({{23, 22, 21, 4}, {24, 23, 0, 3}, {43, 41, 42, 5}, {43, 44, 0, 1}})},
      // Diamond: contact on the bottom arc; on the flank; fillet case 2.
      {"diamante fundo",
       [](auto& a) {
         passe_diamante(a);
         a.slot(2, 20, 8);
         a.slot(2, 22, 3);
       },
       "DIAH", cadeia({{23, 22, 21, 4}, {24, 23, 0, 3}, {10, 24, 0, 3}, {12, 10, 11, 4}})},
      {"diamante flanco", [](auto& a) { passe_diamante(a); }, "DIAH",
       cadeia({{23, 22, 21, 4}, {10, 23, 0, 3}, {12, 10, 11, 4}})},
      {"diamante concordância",
       [](auto& a) {
         passe_diamante(a);
         // Only the free-spread width changes here. At 58 the bar passes the fillet's end by no
         // more than half the gap per side, so the fillet is drawn whole and one arc centred on
         // the pass line joins 43 to 45, at x = 29.
         a.slot(2, 4, 58);
       },
       "DIAH", cadeia({{23, 22, 21, 4}, {24, 23, 0, 3}, {43, 41, 42, 5}, {45, 43, 44, 4}})},
      // Oval: free side; fillet case 3.
      {"oval livre", [](auto& a) { passe_oval(a); }, "Oval", cadeia({{2, 3, 1, 4}, {4, 3, 5, 4}})},
      {"oval concordância",
       [](auto& a) {
         passe_oval(a);
         // At 70 the bar goes more than half a gap past the fillet on each side. It then follows
         // the roll surface from 43 to 44 and ends in a corner arc of half the gap, reaching the
         // pass line at x = 35.
         a.slot(2, 4, 70);
       },
       "Oval Horizontal", cadeia({{2, 23, 1, 4}, {43, 41, 42, 5}, {44, 43, 0, 2}, {46, 44, 45, 4}})},
      // Self-centring square: contact on the bottom arc; on the side arc with a short bulge; on the
      // straight side with fillet case 1.
      {"auto-centrante fundo",
       [](auto& a) {
         passe_quac(a);
         a.slot(2, 20, 10);
       },
       "QUAC", cadeia({{12, 21, 22, 4}, {15, 12, 13, 4}})},
      {"auto-centrante lado", [](auto& a) { passe_quac(a); }, "QUAC",
       cadeia({{23, 21, 22, 4}, {12, 23, 24, 5}, {15, 12, 0, 3}})},
      {"auto-centrante lado reto",
       [](auto& a) {
         passe_quac(a);
         // Both widths are raised together: the exit width decides which part of the groove the
         // bar touches, the free-spread width whether it enters the fillet. Raising only one would
         // leave a different chain.
         a.slot(2, 20, 54);
         a.slot(2, 4, 54);
       },
       "QUAC",
       cadeia({{23, 21, 22, 4}, {25, 23, 24, 5}, {27, 25, 26, 4}, {28, 27, 0, 3}, {43, 41, 42, 5}, {43, 44, 0, 1}})},
      // Slitting: web only; side flank free; side flank with fillet case 2.
      {"slit alma",
       [](auto& a) {
         passe_slit(a);
         a.slot(2, 20, 2);
         // Columns hold the text as typed, with a decimal comma, while slots hold calculated
         // numbers.
         a.coluna(2, 20, "0,5");
       },
       "Slit", cadeia({{2, 1, 0, 2}, {4, 2, 3, 4}})},
      {"slit flanco", [](auto& a) { passe_slit(a); }, "Slit",
       cadeia({{1, 2, 0, 2}, {3, 2, 0, 3}, {5, 3, 4, 4}, {6, 5, 0, 3}, {8, 6, 7, 4}})},
      {"slit concordância",
       [](auto& a) {
         passe_slit(a);
         // Slot 16 alone moves this bar from the free flank of the case above into the fillet; its
         // widths stay those of the standard slit.
         a.slot(2, 16, 44);
       },
       "Slit", cadeia({{1, 2, 0, 2}, {3, 2, 0, 3}, {5, 3, 4, 4}, {26, 25, 0, 3}, {43, 41, 42, 5}, {45, 43, 44, 4}})},
      // Dog-bone: on the ridge arc; on the flat bottom; on the side flank with fillet case 2.
      {"dogbone crista",
       [](auto& a) {
         passe_dogbone(a);
         // The dogbone takes its contact from slot 10, not from slot 20 as the square or the box
         // does: 6 ends on the ridge arc, the standard value on the flat bottom, 120 on the side
         // flank.
         a.slot(2, 10, 6);
         a.slot(2, 55, 0.5);
       },
       "Dogbone", cadeia({{14, 21, 22, 5}, {16, 14, 15, 4}})},
      {"dogbone fundo", [](auto& a) { passe_dogbone(a); }, "Dogbone",
       cadeia({{23, 21, 22, 5}, {24, 23, 0, 3}, {26, 24, 25, 4}, {14, 26, 0, 2}, {16, 14, 15, 4}})},
      {"dogbone concordância",
       [](auto& a) {
         passe_dogbone(a);
         a.slot(2, 10, 120);
         a.slot(2, 4, 124);
       },
       "Dogbone",
       cadeia({{23, 21, 22, 5}, {24, 23, 0, 3}, {26, 24, 25, 4}, {27, 26, 0, 2}, {29, 27, 28, 4}, {30, 29, 0, 3},
               {43, 41, 42, 5}, {45, 43, 44, 4}})},
      // Edging pass: by the band of the exit width.
      {"canteador estreito",
       [](auto& a) {
         passe_canteador(a);
         // The edger cases step the exit width through its bands: 38 draws nothing, the standard
         // width touches the corners, 42 the lower flank, 45 the upper flank, 48 goes past the
         // groove and 55 again draws nothing. Each limit lies between two neighbouring values, so
         // a changed groove in the setup can move a case into another band.
         a.slot(2, 20, 38);
       },
       "Passe Canteador", {}},
      {"canteador cantos", [](auto& a) { passe_canteador(a); }, "Passe Canteador",
       cadeia({{21, 22, 0, 2}, {12, 8, 11, 4}})},
      {"canteador flanco inferior",
       [](auto& a) {
         passe_canteador(a);
         a.slot(2, 20, 42);
       },
       "CAPE", cadeia({{21, 22, 0, 2}, {24, 22, 23, 4}, {25, 9, 0, 3}, {12, 9, 11, 4}})},
      {"canteador flanco superior",
       [](auto& a) {
         passe_canteador(a);
         a.slot(2, 20, 45);
       },
       "CAPE", cadeia({{21, 22, 0, 2}, {24, 22, 23, 4}, {25, 24, 0, 3}, {26, 25, 0, 3}, {12, 9, 11, 4}})},
      {"canteador além do canal",
       [](auto& a) {
         passe_canteador(a);
         a.slot(2, 20, 48);
       },
       "CAPE", cadeia({{21, 22, 0, 2}, {24, 22, 23, 4}, {25, 24, 0, 3}, {8, 25, 0, 3}, {12, 8, 11, 4}})},
      {"canteador largo demais",
       [](auto& a) {
         passe_canteador(a);
         a.slot(2, 20, 55);
       },
       "CAPE", {}},
      // Round: without side angle; plain round; with side angle; the initial section.
      {"redondo", [](auto& a) { passe_redondo(a); }, "Redondo", cadeia({{3, 2, 1, 4}, {4, 3, 5, 4}})},
      {"redondo ângulo vazio",
       [](auto& a) {
         passe_redondo(a);
         // A blank side angle counts as 0, so the chain is that of the plain setup; text that is
         // not a number, in the next case, stops the bar before its first segment.
         a.coluna(2, 5, "");
       },
       "Redondo", cadeia({{3, 2, 1, 4}, {4, 3, 5, 4}})},
      {"redondo ângulo ilegível",
       [](auto& a) {
         passe_redondo(a);
         a.coluna(2, 5, "x");
       },
       "Redondo", {}},
      {"redondo simples",
       [](auto& a) {
         passe_redondo(a);
         // Height 0 leaves the bar a plain round: a single arc about point 2, without the bulging
         // side arc {4, 3, 5, 4}.
         a.coluna(2, 4, "0");
       },
       "Redondo", cadeia({{3, 1, 2, 5}})},
      // A blank height is the diameter, not the text "0": the bar with its bulges is drawn.
      {"redondo altura em branco",
       [](auto& a) {
         passe_redondo(a);
         a.coluna(2, 4, "");
       },
       "Redondo", cadeia({{3, 2, 1, 4}, {4, 3, 5, 4}})},
      {"redondo com ângulo",
       [](auto& a) {
         passe_redondo(a, "30");
         // An exit width of 30 is more than the diameter of 20, so the contact cannot lie on the
         // circle and the chain gains the flank {6, 3, 0, 3}.
         a.slot(2, 20, 30);
       },
       "Redondo", cadeia({{2, 3, 1, 4}, {6, 3, 0, 3}, {4, 6, 5, 4}})},
      // Box: contact on the bottom, the corner, the flank; the flank with fillet case 1.
      {"caixa fundo", [](auto& a) { passe_caixa(a); }, "Caixa HV", cadeia({{1, 2, 0, 2}, {3, 2, 4, 5}})},
      {"caixa canto",
       [](auto& a) {
         passe_caixa(a);
         // The box moves outward with the exit width alone: the standard width ends on the bottom,
         // 52 on the corner arc, 60 on the flank.
         a.slot(2, 20, 52);
       },
       "Caixa HV", cadeia({{1, 2, 0, 2}, {4, 2, 3, 4}, {5, 4, 6, 4}})},
      {"caixa flanco",
       [](auto& a) {
         passe_caixa(a);
         a.slot(2, 20, 60);
       },
       "Caixa HV", cadeia({{2, 1, 0, 2}, {4, 2, 3, 4}, {5, 4, 0, 3}, {6, 5, 7, 4}})},
      {"caixa concordância",
       [](auto& a) {
         passe_caixa(a);
         a.slot(2, 20, 60);
         // The exit width of 60 already gives contact on the flank; the free-spread width of 62
         // adds the fillet, and the flank then runs to the groove's own point 25 instead of
         // contact point 5.
         a.slot(2, 4, 62);
       },
       "Caixa HV", cadeia({{2, 1, 0, 2}, {4, 2, 3, 4}, {25, 4, 0, 3}, {43, 41, 42, 5}, {43, 44, 0, 1}})},
      {"caixa ângulo ilegível",
       [](auto& a) { passe_caixa(a, "x"); },
       "Caixa HV", {}},
      // Flat rolls and their rectangle types.
      {"mesa lisa", [](auto& a) { passe_liso(a); }, "Mesa Lisa HV", cadeia({{1, 2, 0, 2}, {4, 2, 3, 4}})},
      {"retângulo", [](auto& a) { passe_liso(a); }, "Retângulo", cadeia({{1, 2, 0, 2}, {4, 2, 3, 4}})},
      // Oval-box: by the free-spread width against the bottom arc, the side arc and the wall.
      {"oval caixa fundo",
       [](auto& a) {
         passe_oval_caixa(a);
         // Just under the 32 at which the bottom arc ends (twice x21), so the smallest step below
         // that limit is what leaves the chain empty.
         a.slot(2, 4, 31.9);
       },
       "OVCA", {}},
      {"oval caixa arco lateral", [](auto& a) { passe_oval_caixa(a); }, "OVCA",
       cadeia({{21, 22, 25, 4}, {20, 21, 23, 4}, {5, 20, 19, 4}})},
      {"oval caixa largura comum no fundo",
       [](auto& a) {
         passe_oval_caixa(a);
         a.slot(2, 6, 30);  // the common width ends on the bottom arc (2 x21 = 32)
       },
       "OVCA", cadeia({{21, 22, 25, 4}, {5, 21, 19, 4}})},
      {"oval caixa parede",
       [](auto& a) {
         passe_oval_caixa(a);
         // At 50 the side arc is drawn whole, to 24, and the bulge starts there; at 60, in the
         // next case, the wall {26, 24, 0, 3} comes in between.
         a.slot(2, 4, 50);
       },
       "OVCA", cadeia({{21, 22, 25, 4}, {24, 21, 23, 4}, {5, 24, 19, 4}})},
      {"oval caixa além da parede",
       [](auto& a) {
         passe_oval_caixa(a);
         a.slot(2, 4, 60);
       },
       "OVCA", cadeia({{21, 22, 25, 4}, {24, 21, 23, 4}, {26, 24, 0, 3}, {5, 26, 19, 4}})},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.nome);
    AmbienteContorno a;
    k.monta(a);
    desenha_barra_saida(a.prj, a.c, k.tipo, 2);
    EXPECT_EQ(a.segmentos(), k.cadeia);
    // Checked for the empty chains too: a bar that cannot be drawn must still close its frame with
    // the fill. Reading the last event is valid because the frame records its line widths even
    // when no segment is drawn.
    EXPECT_EQ(a.plotador.eventos.back(), "preenche");
  }
}

TEST(ContornoCadeias, RedondoComAlturaPropriaSemAnguloTemOsFlancosDe30GrausDoCalculo) {
  // Height 18 against a diameter of 20: the round filling gives a blank or 0 side angle 30 degree
  // flanks, and so must the groove and its exit bar.
  const struct {
    const char* nome;
    // Free-spread width goes to slot 4 and exit width to slot 20. Against the diameter of 20, 19
    // and 19 stay on the circle, an exit width of 30 moves the contact to the flanks, and 30 for
    // both also brings in the fillet.
    double largura_livre, largura_saida;
  } casos[] = {
      {"contato no círculo", 19, 19},
      {"contato nos flancos", 19, 30},
      {"concordância na luz", 30, 30},
  };
  struct Desenho {
    std::vector<SegmentoGravado> canal, barra;
    // Taken from the bar's run, so it holds the bar's points as well as the groove's; the flank
    // angle below comes from the groove's run.
    TabelaContorno tabela;
    double angulo_flanco = 0;
  };
  auto desenha = [](const auto& k, const char* angulo) {
    Desenho d;
    for (bool barra : {false, true}) {
      AmbienteContorno a;
      passe_redondo(a, angulo);
      // Set after the standard setup, which would otherwise overwrite it. A height different from
      // the diameter is what brings in the default flanks.
      a.coluna(2, 4, "18");
      a.slot(2, 4, k.largura_livre);
      a.slot(2, 20, k.largura_saida);
      if (barra) {
        desenha_barra_saida(a.prj, a.c, "Redondo", 2);
        d.barra = a.segmentos();
        d.tabela = a.tabela;
      } else {
        desenha_contorno_canal(a.prj, a.c, "Redondo", 2);
        d.canal = a.segmentos();
        d.angulo_flanco = a.prj.passe_em_calculo.angulo_flanco_canal;
      }
    }
    return d;
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.nome);
    const Desenho trinta = desenha(k, "30");
    // Stops the test here because the next line indexes the second segment.
    ASSERT_EQ(trinta.canal.size(), 4u);  // arc, flank, fillet, roll surface
    // Proves that the reference really has a flank; without this, the comparisons below could pass
    // with two drawings that both lack one.
    EXPECT_EQ(trinta.canal[1], (SegmentoGravado{'C', 24, 23, 0, 3}));
    for (const char* angulo : {"", " ", "0"}) {
      SCOPED_TRACE(std::string("ângulo '") + angulo + "'");
      const Desenho d = desenha(k, angulo);
      EXPECT_EQ(d.canal, trinta.canal);
      EXPECT_EQ(d.barra, trinta.barra);
      EXPECT_EQ(d.angulo_flanco, trinta.angulo_flanco);
      // Compared exactly, without tolerance: a blank or 0 angle must become the same 30 before any
      // arithmetic, so each point has to come out identical, including those left unwritten.
      EXPECT_EQ(d.tabela.contorno_x, trinta.tabela.contorno_x);
      EXPECT_EQ(d.tabela.contorno_y, trinta.tabela.contorno_y);
      EXPECT_EQ(d.tabela.contorno_r, trinta.tabela.contorno_r);
      EXPECT_EQ(d.tabela.caso_concordancia, trinta.tabela.caso_concordancia);
    }
  }
}

TEST(ContornoCadeias, RedondoDaSecaoInicialComAngulo) {
  // The initial section with a side angle is the plain round; after a twisting pass it is drawn
  // like any pass, with the bar plotter.
  AmbienteContorno a;
  passe_redondo(a, "30");
  a.slot(2, 20, 30);
  a.prj.dados_equip[1][1] = "Redondo";
  // The whole rows of pass 2 are copied, so row 1 has the same diameter, angle and widths. Any
  // difference in the chain then comes from its being the initial section.
  a.prj.dados_passe[1] = a.prj.dados_passe[2];
  a.prj.resultados_passe[1] = a.prj.resultados_passe[2];
  desenha_barra_saida(a.prj, a.c, "Redondo", 1);
  EXPECT_EQ(a.segmentos(), cadeia({{3, 1, 2, 5}}));
  // Half the diameter of 20. Had the exit width of 30 been used, the point would lie at 15.
  EXPECT_DOUBLE_EQ(a.x(3), 10);

  AmbienteContorno b;
  passe_redondo(b, "30");
  b.slot(2, 20, 30);
  // Only the type of the row before changes. The chain is that of the round with a side angle, but
  // each segment must carry the letter B of the bar plotter instead of the default C.
  b.prj.dados_equip[1][1] = "Redondo Torce na Saída";
  desenha_barra_saida(b.prj, b.c, "Redondo", 2);
  EXPECT_EQ(b.segmentos(), cadeia({{2, 3, 1, 4}, {6, 3, 0, 3}, {4, 6, 5, 4}}, 'B'));
}

}  // namespace
