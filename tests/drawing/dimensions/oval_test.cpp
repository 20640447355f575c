// Dimension lines of oval grooves in the three views, on the picture and on the sheet.
#include "drawing/dimensions/oval.h"

#include <gtest/gtest.h>

#include "drawing/dimensions/bancada_cotas_arco.h"

namespace {

using platform::Primitive;

// w = 60, h = 20, g = 4, rc = 3, slot 49 = 50; the outline puts the groove edge at x 28 and the
// end of the roll surface at 33.6. Sheet 1:1 (X = 150 + v, Y = 110 − v); picture ±50 mm.
struct Oval : ::testing::Test {
  BancadaCotas b;
  void SetUp() override {
    b.colunas({"4", "4", "60", "20", "3"});
    b.resultado(16, 60);
    b.resultado(21, 20);
    b.resultado(49, 50);
    b.resultado(4, 7.5);
    b.contorno_do_tipo("Oval");
  }
  const platform::RecordingSurface& s() const { return b.superficie; }
};

TEST_F(Oval, CanalNoPapelExemploResolvido) {
  ContextoCotas c = b.contexto(SaidaCotas::Papel, VistaCotas::Canal);
  desenha_cotas_canal_oval(c);
  EXPECT_EQ(sequencia(s()), "LLLLLLLL" "LLLLLR" "LLLLLT" "LLLLLT" "LLLR" "LLLLLR" "LRLL" "LRLL" "LL");
  struct {
    double x1, y1, x2, y2;
  } linhas[] = {
      {114.4, 108, 109.4, 108},        // extension line 1
      {104.4, 120, 104.4, 100},        // height
      {120, 128, 180, 128},            // theoretical width
      {122.87, 94, 177.13, 94},        // width at the roll surface
      {111.2, 112, 111.2, 117},        // gap leader
  };
  for (const auto& l : linhas) EXPECT_TRUE(acha_linha(s(), l.x1, l.y1, l.x2, l.y2)) << l.x1 << "," << l.y1;
  // The call-out tips: P on the oval arc, Q on the fillet.
  int em_p = 0, em_q = 0;
  for (const auto& p : s().log()) {
    if (p.kind != Primitive::Kind::Line) continue;
    if (std::abs(p.x2 - 167.10) < 0.01 && std::abs(p.y2 - 103.02) < 0.01) ++em_p;
    if (std::abs(p.x2 - 176.97) < 0.01 && std::abs(p.y2 - 107.82) < 0.01) ++em_q;
  }
  EXPECT_EQ(em_p, 3);
  EXPECT_EQ(em_q, 3);
  for (const char* t : {"20,00", "60,00", "54,26", "4", "8,00", "R50,0", "R3,0"}) EXPECT_TRUE(acha_texto(s(), t)) << t;
  EXPECT_EQ(b.prj->passe_em_calculo.luz, 4);
  EXPECT_EQ(b.prj->passe_em_calculo.largura_alargamento_livre, 7.5);
}

TEST_F(Oval, CanalNaTela) {
  ContextoCotas c = b.contexto(SaidaCotas::Tela, VistaCotas::Canal);
  desenha_chamadas_oval(c);
  EXPECT_EQ(sequencia(s()), "LLLLLLLL" "LLLRLL" "LLLLLT" "LLLLLT" "LLLR" "LLLLLR" "LRLL" "LRLL" "LL");
  // X(−33.6) = 164: extension line 1 from 144 to 94 at Y(2) = 480; the height at 44.
  EXPECT_TRUE(acha_linha(s(), 144, 480, 94, 480));
  EXPECT_TRUE(acha_linha(s(), 44, 600, 44, 400));
  // Width at the roll surface 60 above the top (Y(10) = 400).
  EXPECT_TRUE(acha_linha(s(), 228.71, 340, 771.29, 340));
  for (const char* t : {"20", "60,00", "54,26", "4", "8", "R50,0", "R 3"}) EXPECT_TRUE(acha_texto(s(), t)) << t;
  EXPECT_EQ(b.painel.largura, "54,26");
  EXPECT_EQ(b.painel.profundidade, "8,00");
  EXPECT_EQ(b.painel.raio_do_fundo, "50,0");
  EXPECT_EQ(b.painel.luz, "4");
}

TEST_F(Oval, Perfil) {
  ContextoCotas c = b.contexto(SaidaCotas::Tela, VistaCotas::Perfil);
  desenha_chamadas_perfil_oval(c);
  EXPECT_EQ(sequencia(s()), "LLLL" "LLLLLT" "LLLLLR" "LRLL" "LRLL" "L");
  EXPECT_TRUE(acha_linha(s(), 480, 400, 94, 400));  // bottom extension ends where the gap-line one ends
  for (const char* t : {"54,26", "8", "R50,0", "R 3"}) EXPECT_TRUE(acha_texto(s(), t)) << t;

  ContextoCotas papel = b.contexto(SaidaCotas::Papel, VistaCotas::Perfil);
  desenha_cotas_perfil_oval(papel);
  EXPECT_EQ(sequencia(s()), "LLLL" "L" "LLLLLT" "LLLLLR" "LRLL" "LRLL");
  EXPECT_TRUE(acha_linha(s(), 148, 100, 109.4, 100));
  EXPECT_TRUE(acha_linha(s(), 150, 98, 150, 112));  // centre line
  EXPECT_TRUE(acha_linha(s(), 111.2, 108, 111.2, 100));  // depth at xe + 1.8
  for (const char* t : {"54,26", "8,00", "R50,0", "R3,0"}) EXPECT_TRUE(acha_texto(s(), t)) << t;
}

// The plate: Wt = 80 (from 2·28 + 20), Ht = 40 (from 10 − 2 + 20), lower edge at −30.
TEST_F(Oval, Chapelona) {
  b.contorno_do_tipo("Oval");
  ContextoCotas c = b.contexto(SaidaCotas::Papel, VistaCotas::Chapelona);
  desenha_cotas_chapelona_oval(c);
  EXPECT_EQ(sequencia(s()), "LLLLL" "LLLLLLL" "L" "LLLLLT" "LLLLLT" "LLLLLR" "LLLLLR" "LRLL" "LRLL");
  EXPECT_TRUE(acha_linha(s(), 122, 108, 110, 108));        // surface, left
  EXPECT_TRUE(acha_linha(s(), 110, 140, 190, 140));        // lower edge
  EXPECT_TRUE(acha_linha(s(), 150, 98, 150, 142));         // centre line
  EXPECT_TRUE(acha_linha(s(), 99, 140, 99, 100));          // plate height at xL − 11
  EXPECT_TRUE(acha_linha(s(), 110, 147.8, 190, 147.8));    // plate width
  for (const char* t : {"80,00", "54,26", "40,00", "8,00", "R50,0", "R3,0"}) EXPECT_TRUE(acha_texto(s(), t)) << t;

  ContextoCotas tela = b.contexto(SaidaCotas::Tela, VistaCotas::Chapelona);
  desenha_chamadas_chapelona_oval(tela);
  EXPECT_EQ(sequencia(s()), "LLLLL" "L" "LLLLLLL" "LLLLLT" "LLLLLT" "LLLLLR" "LLLLLR" "LRLL" "LRLL");
  const Primitive* inferior = acha_linha(s(), 100, 800, 900, 800);
  ASSERT_TRUE(inferior);
  EXPECT_EQ(inferior->color, platform::rgb(0, 0, 255));
  for (const char* t : {"80,00", "54,26", "40", "8", "R50,0", "R 3"}) EXPECT_TRUE(acha_texto(s(), t)) << t;
}

// With "Imprimir cotas" / "Cotar" cleared only the centre lines and the plate remain; the panel and
// the working values are set all the same.
TEST_F(Oval, SemCotasSoOQueNaoECota) {
  EXPECT_EQ(sequencias_sem_cotas(FamiliaCotas::Oval, b), kSoNaoCotados);
  EXPECT_EQ(b.painel.largura, "54,26");
  EXPECT_EQ(b.prj->passe_em_calculo.luz, 4);
}

}  // namespace

namespace {

TEST(OvalDegenerado, NadaEscapaNemCoordenadaInvalida) {
  varre_degenerados(FamiliaCotas::Oval, "Oval",
                    {
                        {"colunas vazias", {"", "", "", "", ""}, {}},
                        {"colunas sem número", {"x", "y", "z", "w", "v"}, {{16, 60}, {21, 20}, {49, 50}}},
                        {"altura 0 (passe sem cálculo)", {"4", "4", "60", "20", "3"}, {{16, 60}}},
                        {"luz acima da altura", {"30", "4", "60", "20", "3"}, {{16, 60}, {21, 20}, {49, 50}}},
                        {"concordância vazia", {"4", "4", "60", "20", ""}, {{16, 60}, {21, 20}, {49, 50}}},
                        {"tudo zero", {"0", "0", "0", "0", "0"}, {}},
                    });
}

}  // namespace
