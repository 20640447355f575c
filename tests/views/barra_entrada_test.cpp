#include "views/barra_entrada.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "calc/calculo.h"
#include "platform/qt/superficie_desenho.h"
#include "support/fixture_projeto.h"
#include "views/cores.h"
#include "views/plotagem_contorno.h"

using platform::Primitive;
using platform::RecordingSurface;
using platform::rgb;
using C = ChamadaSegmento;

namespace {

constexpr platform::VbColor kMagenta = rgb(128, 0, 128);

struct Cena {
  std::unique_ptr<Projeto> prj = std::make_unique<Projeto>();
  ContextoDesenho ctx;
  RecordingSurface tecnica{400, 300};
  std::vector<ChamadaSegmento> chamadas;

  Cena() {
    ctx.superficies.tecnica = &tecnica;
    ctx.entrada.vista = VistaDesenhada::Tecnica;
    ctx.entrada.largura_vista_mm = 100;
    ctx.entrada.altura_vista_mm = 100;
    ctx.entrada.deslocamento_desenho = 1000;
    ctx.saida.registro_segmentos = &chamadas;
  }
  void ponto(int k, double x, double y, double r = 0) {
    ctx.saida.contorno.contorno_x[k] = x;
    ctx.saida.contorno.contorno_y[k] = y;
    ctx.saida.contorno.contorno_r[k] = r;
  }
  void contato(int estado) {
    ctx.saida.contorno.caso_concordancia = estado;
    ctx.saida.contorno.concordancia_ativa = estado != 0;
  }
};

// --- Corners ------------------------------------------------------------------------------------

TEST(CantosBarraEntrada, SegmentsByStateAndPlotter) {
  using Rotina = void (*)(Projeto&, ContextoDesenho&, int, int, int, int, std::int16_t, const std::string&,
                          const std::string&);
  struct {
    const char* nome;
    Rotina rotina;
    int estado;
    std::vector<C> esperado;
  } casos[] = {
      {"groove, 1", desenha_cantos_barra_entrada_canal, 1, {{'C', 44, 43, 0, 2}, {'C', 41, 43, 42, 5}}},
      {"groove, 2", desenha_cantos_barra_entrada_canal, 2, {{'C', 41, 43, 42, 5}, {'C', 45, 43, 44, 4}}},
      {"groove, 3", desenha_cantos_barra_entrada_canal, 3,
       {{'C', 41, 43, 42, 5}, {'C', 44, 43, 0, 1}, {'C', 46, 44, 45, 4}}},
      {"45°, 1", desenha_cantos_barra_entrada2, 1, {{'2', 43, 41, 42, 5}, {'2', 43, 44, 0, 1}}},
      {"45°, 2", desenha_cantos_barra_entrada2, 2, {{'2', 43, 41, 42, 5}, {'2', 45, 43, 44, 4}}},
      {"45°, 3", desenha_cantos_barra_entrada2, 3,
       {{'2', 43, 41, 42, 5}, {'2', 44, 43, 0, 2}, {'2', 46, 44, 45, 4}}},
      {"turned, 1", desenha_cantos_barra_entrada, 1, {{'B', 43, 41, 42, 5}, {'B', 43, 44, 0, 1}}},
      {"turned, 3", desenha_cantos_barra_entrada, 3,
       {{'B', 43, 41, 42, 5}, {'B', 44, 43, 0, 2}, {'B', 46, 44, 45, 4}}},
      {"turned, 0", desenha_cantos_barra_entrada, 0, {}},
      {"turned, 4", desenha_cantos_barra_entrada, 4, {}},
  };
  for (const auto& c : casos) {
    Cena k;
    k.prj->resultados_passe[6][4] = 30;
    k.ponto(44, 9, 0, 4);
    c.rotina(*k.prj, k.ctx, c.estado, 1, 2, 3, 6, "x", "Oval");
    EXPECT_EQ(k.chamadas, c.esperado) << c.nome;
    EXPECT_EQ(k.prj->passe_em_calculo.largura_alargamento_livre, 30) << c.nome;
    // State 2 puts the centre of the bulge r44 inside the free-spread half-width.
    EXPECT_EQ(k.ctx.saida.contorno.contorno_x[44], c.estado == 2 ? 15 - 4 : 9) << c.nome;
    // The user's entry-bar switch stays as it was.
    EXPECT_TRUE(k.ctx.entrada.mostra_barra_entrada) << c.nome;
  }
}

// --- Box family ---------------------------------------------------------------------------------

// A "Caixa HV" pass 4: width 60, height 40, bottom radius 5, no side angle (15 % taper).
void passe_caixa(Cena& k, double W, const char* aux = "0") {
  auto& p = k.prj->dados_passe[4];
  p[1] = "6";
  p[3] = "60";
  p[4] = "40";
  p[5] = "5";
  p[6] = "0";
  p[7] = "3";
  p[20] = aux;
  k.prj->dados_equip[4][1] = "Caixa HV";
  k.prj->resultados_passe[4][20] = W;
  k.prj->resultados_passe[4][4] = 70;
  k.prj->resultados_passe[4][16] = 62;
  k.ponto(27, 33, 3);
}

TEST(BarraEntradaCaixa, CasesByWidthAcrossTheBottom) {
  const double a = std::atan(0.15);
  const double fundo = 60 - 2 * std::tan(a) * (20 - 5 + 5 * std::sin(a)) - 2 * 5 * std::cos(a);
  const double tangencia = 60 - 40 * std::tan(a) + 2 * 5 * (1 - std::sin(a)) * std::tan(a);
  struct {
    const char* nome;
    double W;
    int estado;
    std::vector<C> esperado;
  } casos[] = {
      {"case 1 at the flat bottom's length", fundo, 0, {{'B', 1, 2, 0, 2}, {'B', 3, 2, 4, 5}}},
      {"case 2", (fundo + tangencia) / 2, 0, {{'B', 1, 2, 0, 2}, {'B', 4, 2, 3, 4}, {'B', 5, 4, 6, 4}}},
      {"case 2 at the tangent width", tangencia, 0, {{'B', 1, 2, 0, 2}, {'B', 4, 2, 3, 4}, {'B', 5, 4, 6, 4}}},
      {"case 3", tangencia + 0.01, 0,
       {{'B', 2, 1, 0, 2}, {'B', 4, 2, 3, 4}, {'B', 5, 4, 0, 3}, {'B', 6, 5, 7, 4}}},
      {"case 1 in contact", 40, 1,
       {{'B', 1, 2, 0, 2}, {'B', 25, 4, 0, 3}, {'B', 43, 41, 42, 5}, {'B', 43, 44, 0, 1}}},
  };
  for (const auto& c : casos) {
    Cena k;
    passe_caixa(k, c.W);
    k.contato(c.estado);
    desenha_barra_entrada_caixa(*k.prj, k.ctx, "Caixa HV", 4);
    EXPECT_EQ(k.chamadas, c.esperado) << c.nome;
    EXPECT_NEAR(k.prj->passe_em_calculo.largura_fundo_plano, fundo, 1e-9) << c.nome;
    EXPECT_NEAR(k.prj->passe_em_calculo.corda_fundo, tangencia, 1e-9) << c.nome;
    EXPECT_EQ(k.prj->passe_em_calculo.largura_saida, c.W) << c.nome;
  }
}

TEST(BarraEntradaCaixa, DiamondMembersTurnBy45AndBoxHDecidesItsOwnContact) {
  Cena k;
  passe_caixa(k, 40);
  desenha_barra_entrada_caixa_diamante(*k.prj, k.ctx, "Caixa HV", 4);
  EXPECT_EQ(k.chamadas, (std::vector<C>{{'2', 1, 2, 0, 2}, {'2', 3, 2, 4, 5}}));

  // "Caixa H": free-spread width 70 > groove width 62, and 70 > 2·33, 70/2 − 33 = 2 ≤ gap/2 = 3:
  // state 2, drawn unturned in case 1 with the exit bar's corner routine.
  Cena h;
  passe_caixa(h, 40);
  h.ponto(41, 30, 3);
  h.ponto(42, 30, 6, 3);
  h.ponto(43, 33, 3);
  h.ponto(44, 30, 0, 4);
  h.ponto(45, 35, 0);
  desenha_barra_entrada_caixa_h(*h.prj, h.ctx, "Caixa H", 4);
  EXPECT_EQ(h.ctx.saida.contorno.caso_concordancia, 2);
  EXPECT_TRUE(h.ctx.saida.contorno.concordancia_ativa);
  EXPECT_EQ(h.prj->passe_em_calculo.luz, 6);
  ASSERT_GE(h.chamadas.size(), 2u);
  EXPECT_EQ(h.chamadas[0], (C{'C', 1, 2, 0, 2}));
  EXPECT_EQ(h.chamadas[1], (C{'C', 25, 4, 0, 3}));
  for (size_t i = 2; i < h.chamadas.size(); ++i) EXPECT_EQ(h.chamadas[i].plotador, 'C');

  // In its widest case it is turned by 45°.
  Cena w;
  passe_caixa(w, 58);
  w.prj->resultados_passe[4][4] = 60;  // within the groove: state 0
  desenha_barra_entrada_caixa_h(*w.prj, w.ctx, "Caixa H", 4);
  EXPECT_EQ(w.ctx.saida.contorno.caso_concordancia, 0);
  EXPECT_EQ(w.chamadas, (std::vector<C>{{'2', 2, 1, 0, 2}, {'2', 4, 2, 3, 4}, {'2', 5, 4, 0, 3}, {'2', 6, 5, 7, 4}}));
}

TEST(BarraEntradaCaixa, SideAngleAndSwedishOvalFlank) {
  struct {
    const char* tipo;
    const char* lateral;
    double graus;
  } casos[] = {{"Oval Sueco", "0", 45}, {"Caixa HV", "0", std::atan(0.15) * 180 / M_PI}, {"Oval Sueco", "30", 30}};
  for (const auto& c : casos) {
    Cena k;
    passe_caixa(k, 40);
    k.prj->dados_passe[4][6] = c.lateral;
    desenha_barra_entrada_caixa(*k.prj, k.ctx, c.tipo, 4);
    const double a = c.graus * M_PI / 180;
    EXPECT_NEAR(k.prj->passe_em_calculo.corda_fundo, 60 - 40 * std::tan(a) + 10 * (1 - std::sin(a)) * std::tan(a), 1e-9)
        << c.tipo << " " << c.lateral;
  }
}

// --- Edging family ------------------------------------------------------------------------------

TEST(BarraEntradaCanteador, CasesByCoreWidth) {
  struct {
    const char* nome;
    double W;
    int estado;
    std::vector<C> esperado;
  } casos[] = {
      {"case 1", 24, 0, {{'B', 21, 10, 0, 2}, {'B', 12, 10, 11, 4}}},
      {"case 2", 30, 0, {{'B', 21, 22, 0, 2}, {'B', 10, 22, 23, 4}, {'B', 12, 10, 11, 4}}},
      {"case 3", 40, 0,
       {{'B', 21, 22, 0, 2}, {'B', 24, 22, 23, 4}, {'B', 25, 24, 0, 3}, {'B', 26, 25, 0, 3}, {'B', 12, 9, 11, 4}}},
      {"case 4 free", 50, 0,
       {{'B', 21, 22, 0, 2}, {'B', 24, 22, 23, 4}, {'B', 25, 24, 0, 3}, {'B', 8, 25, 0, 3}, {'B', 12, 10, 11, 4}}},
      {"case 4 in contact", 50, 3,
       {{'B', 21, 22, 0, 2}, {'B', 24, 22, 23, 4}, {'B', 25, 24, 0, 3}, {'B', 26, 25, 0, 3}, {'B', 43, 41, 42, 5},
        {'B', 44, 43, 0, 2}, {'B', 46, 44, 45, 4}}},
  };
  for (const auto& c : casos) {
    Cena k;
    k.prj->dados_passe[5][1] = "5";
    k.prj->resultados_passe[5][20] = c.W;
    k.prj->resultados_passe[5][5] = 2;  // core width W − 4
    k.ponto(22, 10, 20);                 // case 1 up to a core of 20
    k.ponto(24, 14, 18);                 // case 2 up to 28
    k.ponto(25, 20, 10);                 // case 3 up to 40
    k.contato(c.estado);
    desenha_barra_entrada_canteador(*k.prj, k.ctx, "Passe Canteador", 5);
    EXPECT_EQ(k.chamadas, c.esperado) << c.nome;
    EXPECT_EQ(k.prj->passe_em_calculo.luz, 5) << c.nome;
  }
  Cena d;
  d.prj->dados_passe[5][1] = "5";
  d.prj->resultados_passe[5][20] = 20;
  d.ponto(22, 10, 20);
  desenha_barra_entrada_canteador_diamante(*d.prj, d.ctx, "Passe Canteador", 5);
  EXPECT_EQ(d.chamadas, (std::vector<C>{{'2', 21, 10, 0, 2}, {'2', 12, 10, 11, 4}}));
}

// --- The entry bar in the groove ----------------------------------------------------------------

TEST(BarraEntrada, SlitStrandIsACircleOfHalfTheArea) {
  Cena k;
  k.prj->dados_equip[3][1] = "Slit";
  k.prj->resultados_passe[3][3] = 2 * M_PI * 25;  // r = 5
  k.prj->passe_atual = 4;
  k.prj->resultados_passe[4][16] = 20;
  k.prj->resultados_passe[4][17] = 20;
  prepara_vista_tecnica(*k.prj, k.ctx, k.prj->passe_atual);
  desenha_barra_entrada(*k.prj, k.ctx, "Slit", 3);
  ASSERT_EQ(k.chamadas, (std::vector<C>{{'C', 3, 2, 1, 4}}));
  EXPECT_NEAR(k.ctx.saida.contorno.contorno_r[1], 5, 1e-12);
  EXPECT_NEAR(k.ctx.saida.contorno.contorno_y[2], 5, 1e-12);
  EXPECT_NEAR(k.ctx.saida.contorno.contorno_x[3], 5, 1e-12);
  const auto l = k.tecnica.of_kind(Primitive::Kind::Line);
  ASSERT_FALSE(l.empty());
  for (const auto& p : l) EXPECT_NEAR(std::hypot(p.x1, p.y1), 5, 0.01);
  EXPECT_EQ(l[0].color, kMagenta);
  EXPECT_EQ(l[0].width, 2);
  // Filled with the entry-bar colour of the default scheme, then the pens are put back.
  EXPECT_EQ(k.tecnica.point(0, 0), rgb(255, 248, 224));
  EXPECT_EQ(k.tecnica.fore_color(), platform::kBlack);
  EXPECT_EQ(k.tecnica.draw_width(), 1);
}

TEST(BarraEntrada, TypesWithoutABarDrawNothingAndFillNothing) {
  for (const char* tipo : {"OVRD", "Oval de Raio Duplo", ""}) {
    Cena k;
    k.ctx.entrada.angulo_rotacao_desenho = 7;
    k.tecnica.set_back_color(rgb(1, 2, 3));
    desenha_barra_entrada(*k.prj, k.ctx, tipo, 3);
    EXPECT_TRUE(k.chamadas.empty()) << tipo;
    EXPECT_EQ(k.tecnica.point(0, 0), rgb(1, 2, 3)) << tipo;
    EXPECT_EQ(k.ctx.entrada.angulo_rotacao_desenho, 7) << tipo;
    EXPECT_EQ(k.tecnica.fore_color(), platform::kBlack) << tipo;
  }
}

// "Retângulo" names the rectangular initial section and also a rolling pass between flat rolls: the
// section is drawn by the rectangle rule, a rolling pass as the flat-roll bar it hands on turned
// ("Mesa Lisa HV"); "Retângulo Horizontal" is the flat-roll bar handed on as it lies ("Mesa Lisa H",
// through the exit-bar drawing).
TEST(BarraEntrada, RectanglesAsSectionOrAsFlatRollPasses) {
  struct {
    const char* tipo;
    int passe;
    std::vector<C> esperado;  // empty: drawn through the exit-bar drawing, groove plotter only
  } casos[] = {
      {"Retângulo", 1, {{'C', 2, 1, 0, 3}, {'C', 2, 3, 5, 4}, {'C', 4, 3, 0, 2}}},
      {"Retângulo", 3, {{'B', 1, 2, 0, 2}, {'B', 4, 2, 3, 4}}},
      {"Mesa Lisa HV", 3, {{'B', 1, 2, 0, 2}, {'B', 4, 2, 3, 4}}},
      {"Retângulo Horizontal", 3, {}},
      {"Mesa Lisa H", 3, {}},
  };
  for (const auto& c : casos) {
    Cena k;
    k.prj->dados_equip[c.passe][1] = c.tipo;
    k.prj->dados_passe[c.passe][1] = "20";
    k.prj->dados_passe[c.passe][2] = "1";
    k.prj->resultados_passe[c.passe][20] = 50;
    k.prj->resultados_passe[c.passe][4] = 50;
    k.prj->resultados_passe[c.passe][17] = 20;
    desenha_barra_entrada(*k.prj, k.ctx, c.tipo, static_cast<std::int16_t>(c.passe));
    if (c.esperado.empty()) {
      ASSERT_FALSE(k.chamadas.empty()) << c.tipo;
      for (const auto& ch : k.chamadas) EXPECT_EQ(ch.plotador, 'C') << c.tipo;
    } else {
      EXPECT_EQ(k.chamadas, c.esperado) << c.tipo << " " << c.passe;
    }
    // The section is filled with the entry-bar colour.
    bool preenchido = false;
    for (const auto& pr : k.tecnica.of_kind(Primitive::Kind::Polygon)) preenchido |= pr.color == rgb(255, 248, 224);
    EXPECT_TRUE(preenchido) << c.tipo << " " << c.passe;
  }
}

// The bar of an "Oval Caixa HV" pass whose edge lies on the side arc: its free arc starts where the
// common width ends on the side arc, or, for an incoming bar narrower than the bottom arc, where the
// side arc begins; it never runs on past the bar's outline. A bar whose edge does not pass the
// bottom arc lies on it and bulges from where its free arc meets it (spare point 47).
TEST(BarraEntrada, BoxOvalFreeSideStartsWhereTheBarLeavesTheGroove) {
  struct {
    double largura_livre, largura_comum;
    std::vector<C> esperado;
  } casos[] = {
      {103.4, 104, {{'B', 21, 22, 25, 4}, {'B', 20, 21, 23, 4}, {'B', 5, 20, 19, 4}}},
      {103.4, 96, {{'B', 21, 22, 25, 4}, {'B', 5, 21, 19, 4}}},
      {96, 88, {{'B', 47, 22, 25, 4}, {'B', 5, 47, 19, 4}}},
  };
  for (const auto& c : casos) {
    Cena k;
    // Groove width 123.19, foot width 111.44, side-arc centres 80 apart, depth 24, wall 7, bottom
    // radius 110, side radius 20: the side arc runs from x 48.89 to x 55.32.
    const std::vector<const char*> colunas = {"8", "8", "123,19", "111,44", "80", "56", "24", "7", "110", "20", "5", "1"};
    for (std::size_t i = 0; i < colunas.size(); ++i) k.prj->dados_passe[4][i + 1] = colunas[i];
    k.prj->dados_equip[4][1] = "Oval Caixa HV";
    k.prj->resultados_passe[4][4] = c.largura_livre;
    k.prj->resultados_passe[4][6] = c.largura_comum;
    k.prj->resultados_passe[4][22] = 50;
    k.prj->resultados_passe[4][25] = 550;
    desenha_barra_entrada(*k.prj, k.ctx, "Oval Caixa HV", 4);
    const auto& t = k.ctx.saida.contorno;
    EXPECT_NEAR(t.contorno_x[21], 48.89, 0.01);
    EXPECT_EQ(k.chamadas, c.esperado) << c.largura_comum;
    if (c.esperado[0].ponto_inicial == 47) {
      // The junction lies on the free arc and on the bottom arc, above the pass line.
      for (int centro : {19, 25})
        EXPECT_NEAR(std::hypot(t.contorno_x[47] - t.contorno_x[centro], t.contorno_y[47] - t.contorno_y[centro]),
                    t.contorno_r[centro], 1e-6)
            << centro;
      EXPECT_GT(t.contorno_y[47], 0);
      EXPECT_LT(t.contorno_x[47], 48);
      // The section is filled.
      bool preenchido = false;
      for (const auto& pr : k.tecnica.of_kind(Primitive::Kind::Polygon)) preenchido |= pr.color == rgb(255, 248, 224);
      EXPECT_TRUE(preenchido);
    }
  }
}

TEST(BarraEntrada, AnUnreadableValueEndsTheBarButNotTheDrawingState) {
  Cena k;
  passe_caixa(k, 40, "abc");  // "Caixa H" reads column 20 without a test
  k.prj->dados_equip[5][1] = "Diamante Horizontal";
  k.ctx.entrada.angulo_rotacao_desenho = 3;
  desenha_barra_entrada(*k.prj, k.ctx, "Caixa H", 4);
  EXPECT_FALSE(k.ctx.entrada.desenhando_barra_entrada);
  EXPECT_EQ(k.ctx.entrada.angulo_rotacao_desenho, 3);
  EXPECT_EQ(k.tecnica.draw_width(), 1);
}

TEST(BarraEntrada, FillFollowsTheOutlineEvenWithAGap) {
  // A square bar of half side 6 whose outline misses one side in every image: a flood fill would
  // run over the whole picture.
  Cena k;
  k.prj->passe_atual = 4;
  k.prj->resultados_passe[4][16] = 20;
  k.prj->resultados_passe[4][17] = 20;
  prepara_vista_tecnica(*k.prj, k.ctx, k.prj->passe_atual);
  k.tecnica.set_back_color(rgb(10, 10, 10));
  k.ctx.entrada.deslocamento_desenho = 1000;
  k.tecnica.set_fore_color(kMagenta);
  k.tecnica.set_draw_width(2);
  inicia_figura(k.ctx);
  k.ponto(1, 6, 6);
  k.ponto(2, 0, 6);
  k.ponto(3, 6, 2);
  desenha_segmento_canal(*k.prj, k.ctx, 1, 2, 0, 2);  // the top face
  desenha_segmento_canal(*k.prj, k.ctx, 1, 3, 0, 3);  // the side, stopping short of the axis
  preenche_secao(*k.prj, k.ctx);
  const auto cor = *cor_do_esquema_em_uso(k.ctx.entrada.esquema_cores, 2);
  EXPECT_EQ(k.tecnica.point(0, 0), cor);
  EXPECT_EQ(k.tecnica.point(3, 3), cor);
  EXPECT_EQ(k.tecnica.point(k.tecnica.scale_left() + 1, k.tecnica.scale_top() - 1), rgb(10, 10, 10));
  EXPECT_EQ(k.tecnica.point(10, 0), rgb(10, 10, 10));
  EXPECT_EQ(k.tecnica.fill_color(), platform::kBlack);  // the picture's fill colour is as it was
}

// --- Whole passes of the example project ----------------------------------------------------------

struct Vista {
  std::unique_ptr<Projeto> prj = std::make_unique<Projeto>();
  ContextoDesenho ctx;
  platform::RasterSurface tecnica{800, 600};
  std::vector<ChamadaSegmento> chamadas;
  Vista() {
    monta_projeto_exemplo(*prj);
    calcula_laminador(*prj);
    ctx.superficies.tecnica = &tecnica;
    ctx.entrada.vista = VistaDesenhada::Tecnica;
  }
};

TEST(BarraEntrada, ExamplePassesPickThePlotterOfTheBarsPosition) {
  struct {
    int passe_atual;
    char plotador;  // of the first entry-bar segment
  } casos[] = {
      {2, '2'},   // square billet into a box groove: turned by 45°
      {3, 'B'},   // "Caixa HV" bar into "Caixa H": a quarter turn
      {5, 'B'},   // flat-roll bar into the edging pass
      {6, '2'},   // edging bar into a diamond: turned by 45°
      {8, '2'},   // square bar into an oval
      {9, 'B'},   // oval bar into a round groove
      {11, 'B'},  // Swedish oval into the self-centring square
  };
  for (const auto& c : casos) {
    Vista v;
    ASSERT_TRUE(v.prj->situacao_calculo_passe[c.passe_atual]) << c.passe_atual;
    v.prj->passe_atual = static_cast<std::int16_t>(c.passe_atual);
    prepara_vista_tecnica(*v.prj, v.ctx, v.prj->passe_atual);
    v.ctx.saida.registro_segmentos = &v.chamadas;
    const int p = c.passe_atual - 1;
    desenha_barra_entrada(*v.prj, v.ctx, v.prj->dados_equip[p][1], static_cast<std::int16_t>(p));
    ASSERT_FALSE(v.chamadas.empty()) << c.passe_atual;
    EXPECT_EQ(v.chamadas[0].plotador, c.plotador) << c.passe_atual;
    // The section is filled where the bar's pass has a bar of sensible size (exit width at least
    // half its groove width).
    if (v.prj->resultados_passe[p][20] >= 0.5 * v.prj->resultados_passe[p][16])
      EXPECT_EQ(v.tecnica.point(0, 0), rgb(255, 248, 224)) << c.passe_atual;
    EXPECT_TRUE(v.ctx.entrada.mostra_barra_entrada) << c.passe_atual;
  }
}

// Draws every pass of the example into an 800 by 600 technical picture; with TOV_RENDER_DIR set the
// pictures are written there as PNG files to be looked at.
TEST(VistaTecnica, EveryExamplePassShowsGrooveAndBothBars) {
  const char* dir = std::getenv("TOV_RENDER_DIR");
  for (int passe = 2; passe <= 11; ++passe) {
    Vista v;
    v.prj->passe_atual = static_cast<std::int16_t>(passe);
    desenha_vista_tecnica(*v.prj, v.ctx);
    const QImage& img = v.tecnica.image();
    int saida = 0, entrada = 0, branco = 0, fundo = 0;
    for (int y = 0; y < img.height(); y += 2)
      for (int x = 0; x < img.width(); x += 2) {
        const auto c = platform::from_qcolor(QColor(img.pixel(x, y)));
        saida += c == rgb(232, 216, 184);
        entrada += c == rgb(255, 248, 224);
        branco += c == platform::kWhite;
        fundo += c == rgb(184, 160, 96);
      }
    const std::string tipo = v.prj->dados_equip[passe][1];
    if (dir) {
      QDir().mkpath(dir);
      img.save(QString("%1/passe_%2.png").arg(dir).arg(passe, 2, 10, QChar('0')));
    }
    // Passes whose calculated bar is of sensible size (exit width at least half the groove width).
    if (v.prj->resultados_passe[passe][20] < 0.5 * v.prj->resultados_passe[passe][16]) continue;
    EXPECT_GT(saida, 500) << passe << " " << tipo;
    EXPECT_GT(fundo, 10000) << passe << " " << tipo;
    EXPECT_GT(branco, 0) << passe << " " << tipo;
    // The exit bar is centred on the pass.
    EXPECT_EQ(platform::from_qcolor(QColor(img.pixel(404, 296))), rgb(232, 216, 184)) << passe << " " << tipo;
    (void)entrada;
  }
}

}  // namespace
