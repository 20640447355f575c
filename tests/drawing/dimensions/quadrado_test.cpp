// Dimension lines of square grooves and of flat rolls, in the three views, on the picture and on the
// sheet.
#include "drawing/dimensions/quadrado.h"

#include <gtest/gtest.h>

#include "drawing/dimensions/bancada_cotas_arco.h"
#include "drawing/dimensions/mesa_lisa.h"

namespace {

using platform::Primitive;

// Side 20·√2 (half diagonal 20), bottom radius 2, fillet 3, gap 4: the groove bottom at
// H = 22 − 2√2, the groove edges at ±18, the fillet centre at x 18 + 3(√2 − 1).
struct Quadrado : ::testing::Test {
  BancadaCotas b;
  void SetUp() override {
    b.colunas({"4", "4", "28,2842712474619", "2", "3"});
    b.resultado(9, 20 * std::sqrt(2.0));
    b.resultado(4, 31);
    b.contorno_do_tipo("Quadrado");
  }
  const platform::RecordingSurface& s() const { return b.superficie; }
};

TEST_F(Quadrado, Canal) {
  struct {
    SaidaCotas saida;
    RotinaCotas rotina;
    std::vector<const char*> textos;
  } casos[] = {
      {SaidaCotas::Tela, desenha_chamadas_quad, {"4", "17,17", "38,34", "40,00", "36,00", "28,28", "R 3", "R2,0", "45°"}},
      {SaidaCotas::Papel, desenha_cotas_canal_quad, {"4", "17,17", "38,34", "40,00", "36,00", "28,28", "R3", "R2,0", "45°"}},
  };
  for (const auto& caso : casos) {
    ContextoCotas c = b.contexto(caso.saida, VistaCotas::Canal);
    caso.rotina(c);
    EXPECT_EQ(sequencia(s()),
              "LLLLLLLL" "LLLR" "LLLLLR" "LLLLLR" "LLLLLT" "LLLLLT" "LR" "LRLL" "LR" "T" "LL" "LL" "LL" "LL");
    for (const char* t : caso.textos) EXPECT_TRUE(acha_texto(s(), t)) << t;
    // The side is written along the diagonal, at 45°.
    const Primitive* lado = acha_texto(s(), "28,28");
    ASSERT_TRUE(lado);
    EXPECT_EQ(lado->angle, 45);
  }
  // On the 1:1 sheet: the roll-surface extension line left of X(−1.2·x26) and the side's arrowhead
  // strokes at the upper end of the diagonal (X(s), Y(s)) = (160, 100).
  const double xe = 150 - 1.2 * (18 + 3 * (std::sqrt(2.0) - 1));
  EXPECT_TRUE(acha_linha(s(), xe - 2, 108, xe - 7, 108));
  EXPECT_TRUE(acha_linha(s(), 159.2, 102.5, 160, 100));
  EXPECT_TRUE(acha_linha(s(), 157.5, 100.8, 160, 100));
  // The diagonal through the centre.
  EXPECT_TRUE(acha_linha(s(), 140, 120, 160, 100));
}

TEST_F(Quadrado, PainelComLado) {
  ContextoCotas c = b.contexto(SaidaCotas::Tela, VistaCotas::Canal, false);
  desenha_chamadas_quad(c);
  EXPECT_EQ(sequencia(s()), "LL");
  EXPECT_EQ(b.painel.largura, "36,00");
  EXPECT_EQ(b.painel.profundidade, "17,17");
  EXPECT_EQ(b.painel.raio_do_fundo, "2,0");
  EXPECT_TRUE(b.painel.mostra_lado);
  EXPECT_EQ(b.painel.lado, "28,28");
  EXPECT_EQ(b.prj->passe_em_calculo.largura_alargamento_livre, 31);
}

TEST_F(Quadrado, Perfil) {
  ContextoCotas c = b.contexto(SaidaCotas::Tela, VistaCotas::Perfil);
  desenha_chamadas_perfil_quad(c);
  EXPECT_EQ(sequencia(s()), "LLLL" "LLLLLT" "LLLLLR" "LRLL" "LR" "T" "LL" "L");
  ContextoCotas papel = b.contexto(SaidaCotas::Papel, VistaCotas::Perfil);
  desenha_cotas_perfil_quad(papel);
  EXPECT_EQ(sequencia(s()), "LLLL" "L" "LLLLLR" "LLLLLT" "LRLL" "LR" "T" "LL");
  for (const char* t : {"17,17", "36,00", "R3", "R2,0", "45°"}) EXPECT_TRUE(acha_texto(s(), t)) << t;
  // The "45°" label 8.5 mm left of the right groove edge.
  EXPECT_NEAR(acha_texto(s(), "45°")->x1, 150 + 18 - 8.5, 0.01);
}

// Plate: W = 63 (from 58.49), HT = 40 (from 37.17), its far edge at H − 40.
TEST_F(Quadrado, Chapelona) {
  ContextoCotas papel = b.contexto(SaidaCotas::Papel, VistaCotas::Chapelona);
  desenha_cotas_chapelona_quad(papel);
  const char* seq = "LLLLL" "LLLLLLL" "L" "LLLLLR" "LLLLLT" "LLLLLR" "LLLLLT" "LRLL" "LR" "T" "LL";
  EXPECT_EQ(sequencia(s()), seq);
  const double pt = 110 - (22 - 2 * std::sqrt(2.0)), pb = pt + 40;
  EXPECT_TRUE(acha_linha(s(), 118.5, pb, 181.5, pb));            // far edge
  EXPECT_TRUE(acha_linha(s(), 150, pt - 2, 150, pb + 2));        // centre line
  EXPECT_TRUE(acha_linha(s(), 107.5, pb, 107.5, pt));            // plate height at xl − 11
  for (const char* t : {"40,00", "63,00", "17,17", "36,00", "R3", "R2,0", "45°"}) EXPECT_TRUE(acha_texto(s(), t)) << t;

  ContextoCotas tela = b.contexto(SaidaCotas::Tela, VistaCotas::Chapelona);
  desenha_chamadas_chapelona_quad(tela);
  EXPECT_EQ(sequencia(s()), seq);
  EXPECT_EQ(s().log().front().color, platform::rgb(0, 0, 255));
  for (const char* t : {"40,00", "63,00", "17,17", "36,00", "R 3", "R2,0", "45°"}) EXPECT_TRUE(acha_texto(s(), t)) << t;
}

// Flat rolls: gap 2,5; the outline leaves point 22 at (30 / scale, 1.25).
struct MesaLisa : ::testing::Test {
  BancadaCotas b;
  void SetUp() override {
    b.colunas({"2,5", "2,5"});
    b.contorno.contorno_x[22] = 30;
    b.contorno.contorno_y[22] = 1.25;
  }
  const platform::RecordingSurface& s() const { return b.superficie; }
};

TEST_F(MesaLisa, LuzNaVistaDoCanal) {
  ContextoCotas c = b.contexto(SaidaCotas::Tela, VistaCotas::Canal);
  desenha_chamadas_liso(c);
  EXPECT_EQ(sequencia(s()), "LL" "LLLLLR");
  // X(30) = 800: extension lines from 820 to 890 at Y(±1.25) = 487.5 and 512.5; the dimension
  // line 18 inside their ends.
  EXPECT_TRUE(acha_linha(s(), 820, 487.5, 890, 487.5));
  EXPECT_TRUE(acha_linha(s(), 820, 512.5, 890, 512.5));
  EXPECT_TRUE(acha_linha(s(), 872, 487.5, 872, 512.5));
  const Primitive* t = acha_texto(s(), "2,50");
  ASSERT_TRUE(t);
  EXPECT_EQ(t->kind, Primitive::Kind::RotatedText);
  EXPECT_TRUE(b.painel.laminador_plano);
  EXPECT_EQ(b.painel.luz, "2,50");

  ContextoCotas papel = b.contexto(SaidaCotas::Papel, VistaCotas::Canal);
  desenha_cotas_canal_liso(papel);
  EXPECT_EQ(sequencia(s()), "LL" "LLLLLR");
  EXPECT_TRUE(acha_linha(s(), 182, 108.75, 189, 108.75));  // X(30) = 180 on the 1:1 sheet
  EXPECT_TRUE(acha_linha(s(), 187.2, 108.75, 187.2, 111.25));
}

TEST_F(MesaLisa, ChamadaDaSuperficie) {
  struct {
    VistaCotas vista;
    SaidaCotas saida;
    RotinaCotas rotina;
    double x1, y1, x2, y2;  // the leader
  } casos[] = {
      {VistaCotas::Perfil, SaidaCotas::Tela, desenha_chamadas_perfil_liso, 760, 487.5, 760, 287.5},
      {VistaCotas::Chapelona, SaidaCotas::Tela, desenha_chamadas_chapelona_liso, 760, 487.5, 760, 287.5},
      {VistaCotas::Perfil, SaidaCotas::Papel, desenha_cotas_perfil_liso, 176, 108.75, 176, 88.75},
      {VistaCotas::Chapelona, SaidaCotas::Papel, desenha_cotas_chapelona_liso, 176, 108.75, 176, 88.75},
  };
  for (const auto& caso : casos) {
    ContextoCotas c = b.contexto(caso.saida, caso.vista);
    caso.rotina(c);
    EXPECT_EQ(sequencia(s()), "LLLRR");
    EXPECT_TRUE(acha_linha(s(), caso.x1, caso.y1, caso.x2, caso.y2));
    EXPECT_TRUE(acha_texto(s(), "Diâmetro"));
    EXPECT_TRUE(acha_texto(s(), "Cilindro"));
  }
}

TEST_F(Quadrado, SemCotasSoOQueNaoECota) {
  EXPECT_EQ(sequencias_sem_cotas(FamiliaCotas::Quadrado, b), kSoNaoCotados);
}

// Flat rolls keep nothing but their panel: no centre lines, no plate.
TEST_F(MesaLisa, SemCotasNada) {
  EXPECT_EQ(sequencias_sem_cotas(FamiliaCotas::MesaLisa, b), std::vector<std::string>(6, ""));
  EXPECT_TRUE(b.painel.laminador_plano);
}

}  // namespace

namespace {

TEST(QuadradoDegenerado, NadaEscapaNemCoordenadaInvalida) {
  varre_degenerados(FamiliaCotas::Quadrado, "Quadrado",
                    {
                        {"colunas vazias", {"", "", "", "", ""}, {}},
                        {"colunas sem número", {"a", "b", "c", "d", "e"}, {{9, 28}}},
                        {"lado não calculado", {"4", "4", "28", "2", "3"}, {}},
                        {"tudo zero", {"0", "0", "0", "0", "0"}, {}},
                        {"luz acima do lado", {"80", "4", "28", "2", "3"}, {{9, 28}}},
                    });
  varre_degenerados(FamiliaCotas::MesaLisa, "Mesa Lisa HV",
                    {
                        {"luz vazia", {""}, {}},
                        {"luz sem número", {"abc"}, {}},
                        {"luz 0", {"0"}, {}},
                    });
}

}  // namespace
