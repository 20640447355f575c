/*
 * Checks how a pass is placed on the power and speed chart of its motor. Text fields of the motor
 * and of the stand's row, together with the pass's total power, become an envelope, a regulation
 * limit, a point with its colour and two axis ranges. The same figures are then expected in the
 * technical chart, while the copy chart is checked for what it still shows when data are missing.
 * The fixture's motor and pass supply the starting values throughout, and tests change single
 * fields from there.
 */
#include "calc/analise/motor.h"

#include <gtest/gtest.h>

#include "model/campos.h"
#include "model/projeto.h"
#include "support/fixture_projeto.h"

namespace {

TEST(PegaCorBola, BlueOnOrUnderTheEnvelopeAndWithinTheRegulationLimit) {
  // Motor 750 rpm base, 500 kW, 1500 rpm maximum, regulation factor 5 %: limit 1425 rpm.
  struct Caso {
    double x, y;
    const char* cor;
  };
  // Below the base speed the allowed power rises in a straight line from the origin: at 400 rpm it
  // is 500 × 400 / 750 = 266.7 kW, so 266 is blue and 267 red. From 750 rpm on it stays at 500 kW,
  // and 1430 rpm is red at any power because it passes the limit.
  const Caso casos[] = {
      {1000, 500, "azul"},      {1000, 501, "vermelho"}, {1430, 100, "vermelho"},
      {400, 266, "azul"},       {400, 267, "vermelho"},  {750, 500, "azul"},
      {1425, 500, "azul"},      {0, 0, "azul"},          {0, 10, "vermelho"},
  };
  for (const auto& c : casos) EXPECT_EQ(pega_cor_bola(c.x, c.y, 750, 500, 1425), c.cor) << c.x << " " << c.y;
  // A base speed of 0: the nominal power from speed 0 on, no division.
  EXPECT_EQ(pega_cor_bola(100, 400, 0, 500, 1425), "azul");
  EXPECT_EQ(pega_cor_bola(100, 600, 0, 500, 1425), "vermelho");
}

// The example project on pass 2 (stand D1, motor M1) with the motor of the worked example.
struct MotorExemplo : ::testing::Test {
  // GoogleTest builds a new fixture for each test, so a test may change the project freely without
  // affecting the others.
  std::unique_ptr<Projeto> prj = exemplo_calculado(2);
  void SetUp() override {
    prj->motores_laminador[1] = {"M1", "CC", "500", "750", "", "", "1500", "5"};
    // Pass speed times transmission ratio gives the motor speed: 100 × 10 = 1000 rpm.
    prj->dados_equip[2][col_equip::rotacao_passe] = "100";
    prj->dados_equip[2][col_equip::relacao_transmissao] = "10";
    prj->resultados_passe[2][slot::potencia_total] = 245.37;
  }
};

TEST_F(MotorExemplo, PointListsAndAxisRanges) {
  const PontoMotor m = ponto_motor(*prj, 2);
  ASSERT_EQ(m.motor, 1);
  EXPECT_EQ(m.texto_rotacao, "1000");
  EXPECT_EQ(m.envelope, (PontosXY{{0, 0}, {750, 500}, {1500, 500}, {1500, 0}}));
  EXPECT_EQ(m.limite, (PontosXY{{1425, 500}, {1425, 0}}));
  // The power keeps its decimals.
  EXPECT_EQ(m.ponto, (PontosXY{{1000, 245.37}, {1000, 246.37}}));
  // Each axis ends 15 % past the larger of the motor's value and the point's: 1.15 × 1500 = 1725
  // and 1.15 × 500 = 575.
  EXPECT_DOUBLE_EQ(m.x_maximo, 1725);
  EXPECT_DOUBLE_EQ(m.y_maximo, 575);
  EXPECT_EQ(m.cor, "azul");
}

TEST_F(MotorExemplo, MotorSpeedAndRangesWidenForAPointBeyondTheMotor) {
  struct Caso {
    const char *rotacao, *relacao;
    const char* texto;  // the motor speed's text; "" none
    double potencia;
    double x_maximo, y_maximo;
  };
  // The motor speed is rounded to a whole number: 100 × 12,346 = 1234.6 gives 1235. Without a
  // usable speed the X range falls back to the motor's own maximum.
  const Caso casos[] = {
      {"100", "12,346", "1235", 100, 1.15 * 1500, 1.15 * 500},
      {"100", "18", "1800", 100, 1.15 * 1800, 1.15 * 500},  // beyond nmax: X widens
      {"100", "10", "1000", 800, 1.15 * 1500, 1.15 * 800},  // above Pn: Y widens
      {"0,4", "1", "", 100, 1.15 * 1500, 1.15 * 500},      // rounds to 0: no speed
      {"100", "", "", 100, 1.15 * 1500, 1.15 * 500},
      {"100", "abc", "", 100, 1.15 * 1500, 1.15 * 500},
  };
  for (const auto& c : casos) {
    prj->dados_equip[2][col_equip::rotacao_passe] = c.rotacao;
    prj->dados_equip[2][col_equip::relacao_transmissao] = c.relacao;
    prj->resultados_passe[2][slot::potencia_total] = c.potencia;
    const PontoMotor m = ponto_motor(*prj, 2);
    EXPECT_EQ(m.texto_rotacao, c.texto) << c.rotacao << " x " << c.relacao;
    EXPECT_EQ(m.dados_suficientes, *c.texto != '\0');
    EXPECT_DOUBLE_EQ(m.x_maximo, c.x_maximo) << c.relacao;
    EXPECT_DOUBLE_EQ(m.y_maximo, c.y_maximo) << c.relacao;
  }
  // The pass speed is still the 100 left by the last case, so the ratio 18 gives 1800 rpm. At 100
  // kW the power is well within the envelope; the speed beyond 1425 alone makes the point red.
  prj->dados_equip[2][col_equip::relacao_transmissao] = "18";
  prj->resultados_passe[2][slot::potencia_total] = 100;
  EXPECT_EQ(ponto_motor(*prj, 2).cor, "vermelho");
}

TEST_F(MotorExemplo, MotorTextsByTheirLeadingNumberAndTheLaterOfTwoNamesakes) {
  prj->motores_laminador[1].fatorregulagem = "";
  EXPECT_DOUBLE_EQ(ponto_motor(*prj, 2).limite_regulagem, 1500);  // no factor: the maximum speed
  prj->motores_laminador[1].rotacao_base_nominal = "7,5 rpm";
  EXPECT_DOUBLE_EQ(ponto_motor(*prj, 2).rotacao_base, 7.5);
  prj->motores_laminador[1].rotacao_base_nominal = "x";
  EXPECT_DOUBLE_EQ(ponto_motor(*prj, 2).rotacao_base, 0);
  EXPECT_TRUE(ponto_motor(*prj, 2).dados_suficientes);  // not empty: drawn with 0
  // Stand D1 names its motor "M1", yet "m1" is found: names match without regard to case, and the
  // higher index wins.
  prj->motores_laminador[2] = {"m1", "CA com inversor", "900", "600", "", "", "1200", ""};
  EXPECT_EQ(ponto_motor(*prj, 2).motor, 2);
}

TEST_F(MotorExemplo, TechnicalChartTitleSeriesAndColour) {
  const platform::ChartDescription d = grafico_motor_tecnico(*prj, 2);
  ASSERT_FALSE(d.insufficient_data);
  EXPECT_EQ(d.title, "Motor CC 500 kW, 0 - 750 / 1500 rpm\rPasse  245,37 kW a 1000 rpm");
  EXPECT_EQ(d.title_font_size, 10);
  EXPECT_FALSE(d.legend);
  EXPECT_EQ(d.plot_background, (platform::Rgb{240, 224, 232}));
  EXPECT_DOUBLE_EQ(d.x_axis.max.value_or(0), 1725);
  EXPECT_DOUBLE_EQ(d.y_axis.max.value_or(0), 575);
  ASSERT_EQ(d.series.size(), 3u);
  // The envelope needs four points, and the two shorter series are padded to the same number of
  // rows.
  for (const auto& s : d.series) EXPECT_EQ(s.points.size(), 4u);  // the chart's 4 rows
  // Rows 3 and 4 of the regulation limit and the point are empty cells, not zeros.
  for (int s : {1, 2})
    for (int row : {2, 3}) EXPECT_FALSE(d.series[s].points[row].x || d.series[s].points[row].y);
  EXPECT_EQ(d.series[1].color, (platform::Rgb{0, 0, 205}));
  EXPECT_EQ(d.series[1].marker.style, platform::MarkerStyle::None);
  EXPECT_EQ(d.series[2].marker.style, platform::MarkerStyle::Ball);
  EXPECT_EQ(d.series[2].marker.fill, (platform::Rgb{0, 0, 255}));
  // One kilowatt above the 500 kW plateau at an allowed speed of 1000 rpm, so the power alone
  // turns the ball red.
  prj->resultados_passe[2][slot::potencia_total] = 501;
  EXPECT_EQ(grafico_motor_tecnico(*prj, 2).series[2].marker.fill, (platform::Rgb{255, 0, 0}));
  // The same pass drawn twice gives the same chart.
  EXPECT_EQ(grafico_motor_tecnico(*prj, 2), grafico_motor_tecnico(*prj, 2));
}

TEST_F(MotorExemplo, WhatEachChartShowsWhenDataAreMissing) {
  // SoLegenda is a chart that is not flagged as insufficient but has no series, so only its title
  // remains.
  enum Mostra { Completo, Insuficiente, SoLegenda };
  struct Caso {
    const char* nome;
    void (*muda)(Projeto&);
    Mostra tecnico, copia;
  };
  // The two charts react differently. A missing ratio or an unknown motor flags the technical
  // chart but leaves the copy with its caption, whereas an empty base speed flags both. A maximum
  // speed of "1500 rpm" still draws the technical chart, but not the copy's curves.
  const Caso casos[] = {
      {"completo", [](Projeto&) {}, Completo, Completo},
      {"sem relação", [](Projeto& p) { p.dados_equip[2][col_equip::relacao_transmissao] = ""; }, Insuficiente,
       SoLegenda},
      {"sem rotação base", [](Projeto& p) { p.motores_laminador[1].rotacao_base_nominal = ""; }, Insuficiente,
       Insuficiente},
      // No known motor: the technical chart never keeps the former pass's chart.
      {"motor desconhecido",
       [](Projeto& p) { p.trens_laminador[1].gaiolas.motor_de_acionamento[1] = std::string("XX"); }, Insuficiente,
       SoLegenda},
      {"rotação máxima não numérica", [](Projeto& p) { p.motores_laminador[1].rotacao_maxima = "1500 rpm"; },
       Completo, SoLegenda},
  };
  for (const auto& c : casos) {
    // Each case starts from a new project, so one case's change cannot reach the next; only the
    // motor and the pass's equipment row are taken from the fixture.
    auto p = exemplo_calculado(2);
    p->motores_laminador[1] = prj->motores_laminador[1];
    p->dados_equip[2] = prj->dados_equip[2];
    c.muda(*p);
    const auto t = grafico_motor_tecnico(*p, 2);
    const auto g = grafico_motor_copia(*p, 2, "legenda");
    auto mostra = [](const platform::ChartDescription& d) {
      return d.insufficient_data ? Insuficiente : d.series.empty() ? SoLegenda : Completo;
    };
    EXPECT_EQ(mostra(t), c.tecnico) << c.nome;
    EXPECT_EQ(mostra(g), c.copia) << c.nome;
    EXPECT_EQ(g.title, "legenda") << c.nome;
    EXPECT_EQ(g.title_font_size, 7);
  }
}

TEST_F(MotorExemplo, CopyCaptionLines) {
  // Numbers are printed with a point for thousands, a decimal comma and two decimals; the
  // reduction is also padded to two whole digits, so 7.5 reads 07,50.
  prj->resultados_passe[2][slot::largura_alargamento_livre] = 1234.5;
  prj->resultados_passe[2][slot::altura_saida] = 98.765;
  prj->resultados_passe[2][slot::reducao_area] = 7.5;
  EXPECT_EQ(legenda_grafico_motor(*prj, 2, 1, ""), "Gaiola D1/ Passe   1");
  EXPECT_EQ(legenda_grafico_motor(*prj, 2, 1, "A-12"), "Gaiola D1/ Passe   1/ Canal  A-12");
  EXPECT_EQ(legenda_grafico_motor(*prj, 2, 2, ""), "Dimensões 1.234,50 x 98,77 mm");
  EXPECT_EQ(legenda_grafico_motor(*prj, 2, 3, ""), "Redução: 07,50%");
  EXPECT_EQ(legenda_grafico_motor(*prj, 2, 4, ""), "");
  EXPECT_EQ(titulo_copia_motor(*prj, 2, ""), "Gaiola D1/ Passe   1\rDimensões 1.234,50 x 98,77 mm   Redução: 07,50%");
}

}  // namespace
