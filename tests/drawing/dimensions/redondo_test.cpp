// Dimension lines of round grooves without a side angle, in the three views, on the picture and on
// the sheet.
#include "drawing/dimensions/redondo.h"

#include <gtest/gtest.h>

#include "drawing/dimensions/bancada_cotas_arco.h"

namespace {

using platform::Primitive;

// Diameter 30, empty height, fillet 2; gap and design gap as the test sets them.
struct Redondo : ::testing::Test {
  BancadaCotas b;
  void passe(const char* luz, const char* luz_projeto, const char* raio = "2") {
    b.colunas({luz, luz_projeto, "30", "", "0", raio});
    b.contorno_do_tipo("Redondo");
  }
  const platform::RecordingSurface& s() const { return b.superficie; }
};

// A true circle (empty height, gap text = design-gap text) gets the diameter and its extension
// lines; any other pass leaves exactly those three items out.
TEST_F(Redondo, CanalCirculoVerdadeiroOuNao) {
  struct {
    const char *luz, *luz_projeto;
    SaidaCotas saida;
    RotinaCotas rotina;
    const char* sequencia;
  } casos[] = {
      {"3", "3", SaidaCotas::Tela, desenha_chamadas_redo,
       "LLLLLLLL" "LLLLLR" "LLLLLT" "LLLLLT" "LLLR" "LLLRLL" "LRLL" "LRLL" "LL"},
      {"3", "3,0", SaidaCotas::Tela, desenha_chamadas_redo,
       "LLLLLL" "LLLLLR" "LLLLLT" "LLLR" "LLLRLL" "LRLL" "LRLL" "LL"},
      {"3", "3", SaidaCotas::Papel, desenha_cotas_canal_redo,
       "LLLLLLLL" "LLLLLR" "LLLLLT" "LLLLLT" "LLLR" "LLLRLL" "LRLL" "LRLL" "LL"},
      {"2", "4", SaidaCotas::Papel, desenha_cotas_canal_redo,
       "LLLLLL" "LLLLLR" "LLLLLT" "LLLR" "LLLRLL" "LRLL" "LRLL" "LL"},
  };
  for (const auto& caso : casos) {
    passe(caso.luz, caso.luz_projeto);
    ContextoCotas c = b.contexto(caso.saida, VistaCotas::Canal);
    caso.rotina(c);
    EXPECT_EQ(sequencia(s()), caso.sequencia) << caso.luz << "/" << caso.luz_projeto;
    // The diameter text is a horizontal one.
    int diametros = 0;
    for (const auto& p : s().log()) diametros += p.kind == Primitive::Kind::Text && p.text == "30,00";
    EXPECT_EQ(diametros, std::string(caso.luz) == caso.luz_projeto ? 1 : 0) << caso.luz;
  }
}

TEST_F(Redondo, CanalNaTela) {
  passe("3", "3");
  ContextoCotas c = b.contexto(SaidaCotas::Tela, VistaCotas::Canal);
  desenha_chamadas_redo(c);
  // X(v) = 500 + 10 v, Y(v) = 500 − 10 v; x27 = 1.2 · 16.636.
  const double xl = 500 - 10 * 1.2 * std::sqrt(17.0 * 17 - 3.5 * 3.5);
  EXPECT_TRUE(acha_linha(s(), xl - 120, 650, xl - 120, 350));          // height
  EXPECT_TRUE(acha_linha(s(), 350, 730, 650, 730));                    // diameter
  EXPECT_TRUE(acha_linha(s(), 350.75, 300, 649.25, 300));              // width between ±w0
  EXPECT_TRUE(acha_linha(s(), xl - 52, 515, xl - 52, 565));            // gap leader
  for (const char* t : {"30,00", "29,85", "3", "13,5", "R 2", "R15,00"}) EXPECT_TRUE(acha_texto(s(), t)) << t;
  EXPECT_EQ(b.painel.largura, "29,85");
  EXPECT_EQ(b.painel.profundidade, "13,50");
  EXPECT_EQ(b.painel.raio_do_fundo, "15,00");
  EXPECT_EQ(b.painel.luz, "3");
}

TEST_F(Redondo, Perfil) {
  passe("2", "4", "2,5");
  ContextoCotas c = b.contexto(SaidaCotas::Tela, VistaCotas::Perfil);
  desenha_chamadas_perfil_redo(c);
  EXPECT_EQ(sequencia(s()), "LLLL" "LLLLLT" "LLLRLL" "LRLL" "LRLL" "L");
  for (const char* t : {"29,73", "13", "R 2,5", "R15,00"}) EXPECT_TRUE(acha_texto(s(), t)) << t;

  ContextoCotas papel = b.contexto(SaidaCotas::Papel, VistaCotas::Perfil);
  desenha_cotas_perfil_redo(papel);
  EXPECT_EQ(sequencia(s()), "LLLL" "L" "LLLLLT" "LLLRLL" "LRLL" "LRLL");
  // The centre line from 2 mm above the groove bottom (Y(14) = 96) to 2 mm below the pass line.
  EXPECT_TRUE(acha_linha(s(), 150, 94, 150, 112));
  for (const char* t : {"29,73", "13,00", "R2,5", "R15,00"}) EXPECT_TRUE(acha_texto(s(), t)) << t;
}

// Gap and design gap 3, fillet 2 on the 1:1 sheet: W = 63, Hc = 40, the plate from 118.5 to 181.5,
// its lower edge at 135, the bump's top at 95, the width lines at 135.08 and 164.92.
TEST_F(Redondo, ChapelonaNoPapelExemploResolvido) {
  passe("3", "3");
  ContextoCotas c = b.contexto(SaidaCotas::Papel, VistaCotas::Chapelona);
  desenha_cotas_chapelona_redo(c);
  EXPECT_EQ(sequencia(s()), "LLLLL" "L" "LLLLLLL" "LLLLLT" "LLLLLR" "LLLLLT" "LLLLLR" "LRLL" "LRLL");
  EXPECT_TRUE(acha_linha(s(), 118.5, 135, 181.5, 135));         // lower edge
  EXPECT_TRUE(acha_linha(s(), 150, 93, 150, 137));              // centre line
  EXPECT_TRUE(acha_linha(s(), 135.08, 106.5, 135.08, 88.2));    // E3
  EXPECT_TRUE(acha_linha(s(), 118.5, 142.8, 181.5, 142.8));     // plate width
  EXPECT_TRUE(acha_linha(s(), 135.08, 90, 164.92, 90));         // groove width
  for (const char* t : {"63,00", "40,00", "29,85", "13,50", "R2", "R15,00"}) EXPECT_TRUE(acha_texto(s(), t)) << t;
}

// Gap 2, design gap 4, fillet 3 on the picture: the texts of the worked case.
TEST_F(Redondo, ChapelonaNaTela) {
  passe("2", "4", "3");
  ContextoCotas c = b.contexto(SaidaCotas::Tela, VistaCotas::Chapelona);
  desenha_chamadas_chapelona_redo(c);
  EXPECT_EQ(sequencia(s()), "LLLLL" "L" "LLLLLLL" "LLLLLT" "LLLLLR" "LLLLLT" "LLLLLR" "LRLL" "LRLL");
  const Primitive* base = acha_linha(s(), 185, 760, 815, 760);
  ASSERT_TRUE(base);
  EXPECT_EQ(base->color, platform::rgb(0, 0, 255));
  for (const char* t : {"63,00", "40", "29,73", "13", "R 3", "R15,00"}) EXPECT_TRUE(acha_texto(s(), t)) << t;
}

TEST_F(Redondo, SemCotasSoOQueNaoECota) {
  passe("3", "3");
  EXPECT_EQ(sequencias_sem_cotas(FamiliaCotas::Redondo, b), kSoNaoCotados);
  EXPECT_EQ(b.painel.largura, "29,85");
}

}  // namespace

namespace {

TEST(RedondoDegenerado, NadaEscapaNemCoordenadaInvalida) {
  varre_degenerados(FamiliaCotas::Redondo, "Redondo",
                    {
                        {"colunas vazias", {"", "", "", "", "0", ""}, {}},
                        {"colunas sem número", {"a", "b", "c", "d", "0", "f"}, {}},
                        {"tudo zero", {"0", "0", "0", "0", "0", "0"}, {}},
                        {"luz de projeto acima do diâmetro", {"2", "40", "30", "", "0", "3"}, {}},
                        {"luz acima do diâmetro", {"50", "50", "30", "", "0", "3"}, {}},
                        {"concordância que não alcança o arco", {"2", "4", "30", "", "0", "300"}, {}},
                        {"fundo abaixo da superfície", {"2", "4", "30", "1", "0", "3"}, {}},
                    });
}

}  // namespace
