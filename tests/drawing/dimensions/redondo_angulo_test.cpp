// Dimension lines of round grooves with a side angle, in the three views, on the picture and on the
// sheet.
#include "drawing/dimensions/redondo_angulo.h"

#include <gtest/gtest.h>

#include "drawing/dimensions/bancada_cotas_arco.h"

namespace {

using platform::Primitive;

// D = 20, H = 20, side angle 30°, fillet 2; the gap as the test sets it (design gap 2).
struct RedondoAngulo : ::testing::Test {
  BancadaCotas b;
  void passe(const char* luz) {
    b.colunas({luz, "2", "20", "20", "30", "2"});
    b.contorno_do_tipo("Redondo");
  }
  const platform::RecordingSurface& s() const { return b.superficie; }
};

// The worked example on paper: with g = gp = 2 the total height 20.00, the widths 21.94 at the roll
// surface and 23.09 on the gap centre line, the depth 9.00; with g = 4 the height 22.00 and the
// centre-line width 24.25, the rest unchanged.
TEST_F(RedondoAngulo, CanalNoPapelExemploResolvido) {
  struct {
    const char* luz;
    std::vector<const char*> textos;
  } casos[] = {{"2", {"20,00", "23,09", "21,94", "2", "9,00", "R10,0", "R2", "30,0°"}},
               {"4", {"22,00", "24,25", "21,94", "4", "9,00", "R10,0", "R2", "30,0°"}}};
  for (const auto& caso : casos) {
    passe(caso.luz);
    ContextoCotas c = b.contexto(SaidaCotas::Papel, VistaCotas::Canal);
    desenha_cotas_canal_redo_angulo(c);
    EXPECT_EQ(sequencia(s()), "LLLLLLLL" "LLLLLR" "LLLLLT" "LLLLLT" "LLLR" "LLLLLR" "LRLL" "LRLL" "T" "LL") << caso.luz;
    for (const char* t : caso.textos) EXPECT_TRUE(acha_texto(s(), t)) << caso.luz << " " << t;
  }
  // g = 4: the angle text 1.5 mm right of the roll-surface edge X(w) = 150 + 10.97, at the height
  // g/2 + (h − g/2)·cos 30° = 2 + 9·0.866.
  const Primitive* angulo = acha_texto(s(), "30,0°");
  ASSERT_TRUE(angulo);
  EXPECT_NEAR(angulo->x1, 150 + 10.9697 + 1.5, 0.01);
  EXPECT_NEAR(angulo->y1, 110 - (2 + 9 * std::cos(M_PI / 6)), 0.01);
}

TEST_F(RedondoAngulo, CanalNaTela) {
  passe("2");
  ContextoCotas c = b.contexto(SaidaCotas::Tela, VistaCotas::Canal);
  desenha_chamadas_redo_angulo(c);
  EXPECT_EQ(sequencia(s()), "LLLLLLLL" "LLLLLR" "LLLLLT" "LLLLLT" "LLLR" "LLLLLR" "LRLL" "LRLL" "T" "LL");
  // Width at the roll surface 50 above the groove bottom (Y(10) = 400), between X(∓10.97).
  EXPECT_TRUE(acha_linha(s(), 390.30, 350, 609.70, 350));
  for (const char* t : {"20", "23,09", "21,94", "2", "9", "R10,00", "R 2", "30,0°"}) EXPECT_TRUE(acha_texto(s(), t)) << t;
  EXPECT_EQ(b.painel.largura, "21,94");
  EXPECT_EQ(b.painel.profundidade, "9,00");
  EXPECT_EQ(b.painel.raio_do_fundo, "10,0");
}

TEST_F(RedondoAngulo, Perfil) {
  passe("2");
  ContextoCotas c = b.contexto(SaidaCotas::Tela, VistaCotas::Perfil);
  desenha_chamadas_perfil_redo_angulo(c);
  EXPECT_EQ(sequencia(s()), "LLLL" "LLLLLT" "LLLLLR" "LRLL" "LRLL" "T" "L");
  for (const char* t : {"21,94", "9", "R10,0", "R 2", "30,0°"}) EXPECT_TRUE(acha_texto(s(), t)) << t;

  ContextoCotas papel = b.contexto(SaidaCotas::Papel, VistaCotas::Perfil);
  desenha_cotas_perfil_redo_angulo(papel);
  EXPECT_EQ(sequencia(s()), "LLLL" "L" "LLLLLT" "LLLLLR" "LRLL" "LRLL" "T");
  EXPECT_TRUE(acha_linha(s(), 150, 98, 150, 112));  // centre line
  for (const char* t : {"21,94", "9,00", "R10,0", "R2", "30,0°"}) EXPECT_TRUE(acha_texto(s(), t)) << t;
}

// Plate: W from 2·x26 + 20 and Ht = 40 (from 9 + 20); the angle stands at the bump's top.
TEST_F(RedondoAngulo, Chapelona) {
  passe("2");
  ContextoCotas papel = b.contexto(SaidaCotas::Papel, VistaCotas::Chapelona);
  desenha_cotas_chapelona_redo_angulo(papel);
  EXPECT_EQ(sequencia(s()), "LLLLL" "L" "LLLLLLL" "LLLLLT" "LLLLLR" "LLLLLT" "LLLLLR" "LRLL" "LRLL" "T");
  EXPECT_TRUE(acha_linha(s(), 150, 98, 150, 142));  // centre line: bump top 100, lower edge 140
  for (const char* t : {"40,00", "21,94", "9,00", "R10,00", "R2", "30,0°"}) EXPECT_TRUE(acha_texto(s(), t)) << t;
  const Primitive* angulo = acha_texto(s(), "30,0°");
  ASSERT_TRUE(angulo);
  EXPECT_NEAR(angulo->y1, 100, 0.01);

  ContextoCotas tela = b.contexto(SaidaCotas::Tela, VistaCotas::Chapelona);
  desenha_chamadas_chapelona_redo_angulo(tela);
  EXPECT_EQ(sequencia(s()), "LLLLL" "L" "LLLLLLL" "LLLLLT" "LLLLLR" "LLLLLT" "LLLLLR" "LRLL" "LRLL" "T");
  for (const char* t : {"40", "21,94", "9", "R10,00", "R 2", "30,0°"}) EXPECT_TRUE(acha_texto(s(), t)) << t;
}

TEST_F(RedondoAngulo, SemCotasSoOQueNaoECota) {
  passe("2");
  EXPECT_EQ(sequencias_sem_cotas(FamiliaCotas::RedondoAngulo, b), kSoNaoCotados);
  EXPECT_EQ(b.painel.largura, "21,94");
}

}  // namespace

namespace {

TEST(RedondoAnguloDegenerado, NadaEscapaNemCoordenadaInvalida) {
  varre_degenerados(FamiliaCotas::RedondoAngulo, "Redondo",
                    {
                        {"colunas vazias", {"", "", "", "", "30", ""}, {}},
                        {"colunas sem número", {"a", "b", "c", "d", "30", "f"}, {}},
                        {"ângulo sem número", {"2", "2", "20", "20", "x", "2"}, {}},
                        {"90°", {"2", "2", "20", "20", "90", "2"}, {}},
                        {"quase 90°", {"2", "2", "20", "20", "89,9999999", "2"}, {}},
                        {"-90°", {"2", "2", "20", "20", "-90", "2"}, {}},
                        {"luz acima do diâmetro", {"50", "50", "20", "20", "30", "2"}, {}},
                        {"diâmetro 0", {"2", "2", "0", "0", "30", "2"}, {}},
                    });
}

}  // namespace
