// Dimension lines of diamond grooves in the three views, on the picture and on the sheet.
#include "drawing/dimensions/diamante.h"

#include <gtest/gtest.h>

#include "drawing/dimensions/bancada_cotas_arco.h"

namespace {

using platform::DrawStyle;
using platform::Primitive;

// The worked pass: D = 60, d = 40, s0 = 4, s = 6, R = 5, rf = 3, B = 63; the outline leaves
// x27 = 1.2 · 27.9083 and y27 = 3. The sheet is 1:1 (X = 150 + v, Y = 110 − v); the picture shows
// ±50 mm (X = 500 + 10 v, Y = 500 − 10 v).
struct Diamante : ::testing::Test {
  BancadaCotas b;
  void SetUp() override {
    b.colunas({"6", "4", "60", "40", "5", "3"});
    b.resultado(16, 63);
    b.contorno_do_tipo("Diamante Horizontal");
  }
  const platform::RecordingSurface& s() const { return b.superficie; }
};

constexpr const char* kSequenciaCanal =
    "LLLLLLLL"  // E1..E8
    "LLLR"      // gap tail, its arrowhead, text
    "LLLLLR"    // depth
    "LLLLLR"    // total height
    "LLLLLT"    // theoretical width
    "LLLLLT"    // width at the roll surface
    "LRLL"      // fillet leader, text, arrowhead
    "LR"        // bottom-radius leader and text
    "T"         // angle
    "LL";       // bottom-radius arrowhead

TEST_F(Diamante, CanalNoPapelExemploResolvido) {
  ContextoCotas c = b.contexto(SaidaCotas::Papel, VistaCotas::Canal);
  desenha_cotas_canal_diam(c);
  EXPECT_EQ(sequencia(s()), std::string(kSequenciaCanal) + "LL");  // + the two centre lines
  struct {
    double x1, y1, x2, y2;
  } linhas[] = {
      {114.51, 107.00, 109.51, 107.00},  // E1
      {148.00, 90.01, 102.71, 90.01},    // E3
      {118.50, 112.00, 118.50, 139.79},  // E5
      {123.00, 105.00, 123.00, 83.21},   // E7
      {111.31, 113.00, 111.31, 118.00},  // gap tail at xA
      {104.51, 129.99, 104.51, 90.01},   // total height at xB
      {118.50, 137.99, 181.50, 137.99},  // theoretical width at yC
      {123.00, 85.01, 177.00, 85.01},    // width at the roll surface at yD
      {178.30, 102.93, 176.88, 106.82},  // fillet leader
      {150.29, 94.20, 151.71, 90.31},    // bottom-radius leader
  };
  for (const auto& l : linhas) EXPECT_TRUE(acha_linha(s(), l.x1, l.y1, l.x2, l.y2, 0.011)) << l.x1 << "," << l.y1;
  for (const char* t : {"6", "16,99", "39,98", "63,00", "54,00", "R3", "R5,0", "56,3°"})
    EXPECT_TRUE(acha_texto(s(), t)) << t;
  // The angle text ends 0.8 mm left of the design-gap edge (x 121.5) with its top 1 mm below the
  // groove bottom.
  const Primitive* angulo = acha_texto(s(), "56,3°");
  ASSERT_TRUE(angulo);
  EXPECT_NEAR(angulo->x1 + b.superficie.text_width("56,3°"), 120.70, 0.011);
  EXPECT_NEAR(angulo->y1, 91.01, 0.011);
  // The arrowhead onto the lower roll surface points up: 2 mm long, 1.1547 mm to either side.
  EXPECT_TRUE(acha_linha(s(), 111.31, 113.00, 112.46, 115.00, 0.011) || acha_linha(s(), 111.31, 113.00, 110.15, 115.00, 0.011));
}

TEST_F(Diamante, CanalNaTela) {
  ContextoCotas c = b.contexto(SaidaCotas::Tela, VistaCotas::Canal);
  desenha_chamadas_diam(c);
  EXPECT_EQ(sequencia(s()), std::string(kSequenciaCanal) + "LL");
  // E1 from 20 to 70 units left of the outline's left end (X(−33.49) = 165.1), at Y(3) = 470.
  EXPECT_TRUE(acha_linha(s(), 145.1, 470, 95.1, 470));
  // E3 at the groove bottom (Y(19.9907) = 300.09) runs to 138 left of that end.
  EXPECT_TRUE(acha_linha(s(), 480, 300.09, 27.1, 300.09));
  // The width at the roll surface at YD = Y(yb) − 50, between X(∓27).
  EXPECT_TRUE(acha_linha(s(), 230, 250.09, 770, 250.09));
  for (const char* t : {"6", "16,99", "39,98", "63,00", "54,00", "R 3", "R5,0", "56,3°"})
    EXPECT_TRUE(acha_texto(s(), t)) << t;
  // The horizontal texts are centred on the picture's middle.
  const Primitive* largura = acha_texto(s(), "63,00");
  ASSERT_TRUE(largura);
  EXPECT_NEAR(largura->x1 + b.superficie.text_width("63,00") / 2, 500, 0.01);
  EXPECT_TRUE(b.painel.preenchido);
  EXPECT_EQ(b.painel.largura, "54,00");
  EXPECT_EQ(b.painel.profundidade, "16,99");
  EXPECT_EQ(b.painel.raio_do_fundo, "5,0");
  EXPECT_EQ(b.painel.luz, "6");
  EXPECT_NEAR(b.prj->passe_em_calculo.angulo_flanco_canal, std::atan(40.0 / 60.0), 1e-12);
}

TEST_F(Diamante, PerfilNoPapelExemploResolvido) {
  ContextoCotas c = b.contexto(SaidaCotas::Papel, VistaCotas::Perfil);
  desenha_cotas_perfil_diam(c);
  EXPECT_EQ(sequencia(s()), "LLLL" "L" "LLLLLR" "LLLLLT" "LRLL" "LR" "T" "LL");
  EXPECT_TRUE(acha_linha(s(), 114.510, 107, 109.510, 107));
  EXPECT_TRUE(acha_linha(s(), 148, 90.009, 109.510, 90.009));
  EXPECT_TRUE(acha_linha(s(), 123, 105, 123, 83.209));
  EXPECT_TRUE(acha_linha(s(), 177, 105, 177, 83.209));
  const Primitive* eixo = acha_linha(s(), 150, 88.009, 150, 112);
  ASSERT_TRUE(eixo);
  EXPECT_EQ(eixo->style, DrawStyle::DashDot);
  for (const char* t : {"16,99", "54,00", "R3", "R5,0", "56,3°"}) EXPECT_TRUE(acha_texto(s(), t)) << t;
}

TEST_F(Diamante, PerfilNaTela) {
  ContextoCotas c = b.contexto(SaidaCotas::Tela, VistaCotas::Perfil);
  desenha_chamadas_perfil_diam(c);
  EXPECT_EQ(sequencia(s()), "LLLL" "LLLLLR" "LLLLLT" "LRLL" "LR" "T" "LL" "L");
  // E3 ends where E1 ends (70 left of the outline's end), not 138.
  EXPECT_TRUE(acha_linha(s(), 480, 300.09, 95.1, 300.09));
  for (const char* t : {"16,99", "54,00", "R 3", "R5,0", "56,3°"}) EXPECT_TRUE(acha_texto(s(), t)) << t;
}

TEST_F(Diamante, ChapelonaNoPapelExemploResolvido) {
  ContextoCotas c = b.contexto(SaidaCotas::Papel, VistaCotas::Chapelona);
  desenha_cotas_chapelona_diam(c);
  EXPECT_EQ(sequencia(s()),
            "LLLLL"    // plate
            "LLLLLLL"  // E1..E7
            "L"        // centre line
            "LLLLLR"   // height
            "LLLLLT"   // width
            "LLLLLR"   // depth
            "LLL"      // E2, E3, E4 again
            "LLLLLT"   // width at the roll surface
            "LRLL" "LR" "T" "LL");
  EXPECT_TRUE(acha_linha(s(), 122.0917, 107, 110, 107));        // P1
  EXPECT_TRUE(acha_linha(s(), 148, 90.0093, 97.2, 90.0093));    // E2
  EXPECT_TRUE(acha_linha(s(), 123, 105, 123, 83.2093));         // E3
  EXPECT_TRUE(acha_linha(s(), 150, 88.0093, 150, 132.0093));    // centre line
  EXPECT_TRUE(acha_linha(s(), 99, 130.0093, 99, 90.0093));      // D1 at XL − 11
  EXPECT_TRUE(acha_linha(s(), 110, 137.8093, 190, 137.8093));   // D2
  EXPECT_TRUE(acha_linha(s(), 104, 107, 104, 90.0093));         // D3
  EXPECT_TRUE(acha_linha(s(), 123, 85.0093, 177, 85.0093));     // D4
  for (const char* t : {"40,00", "80,00", "16,99", "54,00", "R3", "R5,0", "56,3°"}) EXPECT_TRUE(acha_texto(s(), t)) << t;
  EXPECT_EQ(b.superficie.draw_width(), 1);
}

TEST_F(Diamante, ChapelonaNaTela) {
  ContextoCotas c = b.contexto(SaidaCotas::Tela, VistaCotas::Chapelona);
  desenha_chamadas_chapelona_diam(c);
  EXPECT_EQ(sequencia(s()), "LLLLL" "L" "LLLLLLL" "LLLLLR" "LLLLLT" "LLLLLR" "LLLLLT" "LRLL" "LR" "T" "LL");
  // The plate edges in blue: Wt = 80, Ht = 40, yL = −20.0093.
  const Primitive* esquerda = acha_linha(s(), 100, 700.09, 100, 470);
  ASSERT_TRUE(esquerda);
  EXPECT_EQ(esquerda->color, platform::rgb(0, 0, 255));
  EXPECT_EQ(b.superficie.fore_color(), platform::kBlack);
  for (const char* t : {"40", "80,00", "16,99", "54,00", "R 3", "R5,0", "56,3°"}) EXPECT_TRUE(acha_texto(s(), t)) << t;
}

// With the dimension switch cleared only the ungated items remain.
TEST_F(Diamante, SemCotas) {
  struct {
    SaidaCotas saida;
    VistaCotas vista;
    RotinaCotas rotina;
    const char* sequencia;
  } casos[] = {
      {SaidaCotas::Tela, VistaCotas::Canal, desenha_chamadas_diam, "LL"},
      {SaidaCotas::Papel, VistaCotas::Canal, desenha_cotas_canal_diam, "LL"},
      {SaidaCotas::Tela, VistaCotas::Perfil, desenha_chamadas_perfil_diam, "L"},
      {SaidaCotas::Papel, VistaCotas::Perfil, desenha_cotas_perfil_diam, "L"},
      {SaidaCotas::Tela, VistaCotas::Chapelona, desenha_chamadas_chapelona_diam, "LLLLLL"},
      {SaidaCotas::Papel, VistaCotas::Chapelona, desenha_cotas_chapelona_diam, "LLLLLL"},
  };
  for (const auto& caso : casos) {
    b.painel = PainelCanal{};
    ContextoCotas c = b.contexto(caso.saida, caso.vista, false);
    caso.rotina(c);
    EXPECT_EQ(sequencia(s()), caso.sequencia) << static_cast<int>(caso.vista) << static_cast<int>(caso.saida);
  }
  // The panel is filled all the same.
  b.painel = PainelCanal{};
  ContextoCotas c = b.contexto(SaidaCotas::Tela, VistaCotas::Canal, false);
  desenha_chamadas_diam(c);
  EXPECT_TRUE(b.painel.preenchido);
  EXPECT_EQ(b.painel.largura, "54,00");
}

// A flank angle that does not exist closes all six routines; only the profile keeps its centre
// line, which needs no angle.
TEST_F(Diamante, SemAnguloSoOEixoDoPerfil) {
  b.colunas({"6", "4", "0", "40", "5", "3"});
  std::vector<std::string> r;
  for (VistaCotas vista : {VistaCotas::Canal, VistaCotas::Perfil, VistaCotas::Chapelona})
    for (SaidaCotas saida : {SaidaCotas::Tela, SaidaCotas::Papel}) {
      ContextoCotas c = b.contexto(saida, vista);
      tabela_cotas()[slot_cotas(FamiliaCotas::Diamante, vista, saida)](c);
      r.push_back(sequencia(s()));
    }
  EXPECT_EQ(r, (std::vector<std::string>{"", "", "L", "L", "", ""}));
  EXPECT_FALSE(b.painel.preenchido);
  EXPECT_EQ(b.prj->passe_em_calculo.luz, 6);
}

}  // namespace

namespace {

TEST(DiamanteDegenerado, NadaEscapaNemCoordenadaInvalida) {
  varre_degenerados(FamiliaCotas::Diamante, "Diamante Horizontal",
                    {
                        {"colunas vazias", {"", "", "", "", "", ""}, {}},
                        {"colunas sem número", {"a", "b", "c", "d", "e", "f"}, {{16, 63}}},
                        {"tudo zero", {"0", "0", "0", "0", "0", "0"}, {}},
                        {"diagonal maior 0", {"6", "4", "0", "40", "5", "3"}, {{16, 63}}},
                        {"diagonal menor 0", {"6", "4", "60", "0", "5", "3"}, {{16, 63}}},
                        {"concordância vazia", {"6", "4", "60", "40", "5", ""}, {{16, 63}}},
                        {"largura teórica ausente", {"6", "4", "60", "40", "5", "3"}, {}},
                        {"luz acima da altura", {"90", "4", "60", "40", "5", "3"}, {{16, 63}}},
                        {"chapelona acima de 1000", {"6", "4", "3000", "2000", "5", "3"}, {{16, 3000}}},
                    });
}

}  // namespace
