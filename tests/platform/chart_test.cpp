#include "platform/chart.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

ChartDescription categorias(std::vector<std::string> cats, std::vector<std::vector<std::optional<double>>> cols) {
  ChartDescription d;
  d.categories = std::move(cats);
  for (auto& c : cols) {
    Series s;
    s.style = SeriesStyle::Bars;
    s.values = std::move(c);
    d.series.push_back(std::move(s));
  }
  return d;
}

TEST(Chart, ColourFromBgrNotationHasRedInTheLowestByte) {
  EXPECT_EQ(rgb_from_bgr(0x000000FF), (Rgb{255, 0, 0}));
  EXPECT_EQ(rgb_from_bgr(0x00FF0000), (Rgb{0, 0, 255}));
  EXPECT_EQ(rgb_from_bgr(0x00E8E0F0), (Rgb{240, 224, 232}));
}

TEST(Chart, GridHasOneRowPerCategoryAndOneColumnPerSeries) {
  const auto d = categorias({"F1", "F2", "F3"}, {{1.0, 2.0, 3.0}, {4.0}});
  const ChartGrid g = grid_of(d);
  ASSERT_EQ(g.rows(), 3);
  ASSERT_EQ(g.columns(), 2);
  EXPECT_EQ(g.at(2, 0), 3.0);
  EXPECT_EQ(g.at(0, 1), 4.0);
  EXPECT_FALSE(g.at(1, 1));  // not written: an empty cell
  EXPECT_FALSE(g.at(5, 0));  // outside the grid
  ChartDescription xy;
  xy.type = ChartType::XY;
  xy.series.push_back(Series{});
  xy.series[0].points = {{1.0, 2.0, {}}};
  EXPECT_EQ(grid_of(xy).rows(), 0);
}

TEST(Chart, KeptGridFillsOnlyTheCellsTheNextChartLeavesEmptyAndOnlyWhenAsked) {
  const ChartGrid anterior = grid_of(categorias({"a", "b", "c"}, {{1.0, 2.0, 3.0}, {7.0, 8.0, 9.0}}));
  auto proximo = categorias({"a", "b", "c", "d"}, {{10.0, std::nullopt}, {std::nullopt, 20.0, 30.0, 40.0}});

  // Without the choice the new chart stands as it is.
  EXPECT_EQ(apply_kept_grid(proximo, anterior), proximo);

  proximo.keep_grid = true;
  const ChartGrid g = grid_of(apply_kept_grid(proximo, anterior));
  struct Caso { int linha, coluna; std::optional<double> valor; };
  const Caso casos[] = {
      {0, 0, 10.0},          // written: the new value
      {1, 0, 2.0},           // left empty: the kept value
      {2, 0, 3.0},           // beyond the written values: kept
      {3, 0, std::nullopt},  // a row the former chart did not have stays empty
      {0, 1, 7.0},
      {1, 1, 20.0},
      {3, 1, 40.0},
  };
  for (const auto& c : casos) EXPECT_EQ(g.at(c.linha, c.coluna), c.valor) << c.linha << "," << c.coluna;
}

TEST(Chart, ShownTitleTurnsCarriageReturnsIntoLineBreaksAndSaysWhenDataAreMissing) {
  ChartDescription d;
  d.title = "Gaiola 1\rDimensões\r\nRedução";
  EXPECT_EQ(shown_title(d), "Gaiola 1\nDimensões\nRedução");
  d.insufficient_data = true;
  EXPECT_EQ(shown_title(d), "Dados insuficientes");
  d.keep_grid = true;
  d.categories = {"a"};
  d.series.push_back(Series{});
  EXPECT_EQ(grid_of(d).rows(), 0);
}

// A bar above the top of its axis is cut there; stacked bars and bars within the axis are not.
TEST(Chart, BarsAboveTheTopOfTheirAxisAreCut) {
  ChartDescription d = categorias({"G1", "G2", "G3"}, {{0.6, 162.914, 1.2}, {7.0, 1.0}});
  d.y_axis.min = 0;
  d.y_axis.max = 5;
  d.y_axis.tick_count = 11;
  const std::vector<CutBar> cortadas = cut_bars(d);
  EXPECT_EQ(cortadas, (std::vector<CutBar>{{0, 1, 162.914}, {1, 0, 7.0}}));
  EXPECT_EQ(cut_bar_text(162.914), "162,91");
  EXPECT_EQ(cut_bar_text(1234.5), "1.234,50");
  d.series[1].stack_group = 1;
  EXPECT_EQ(cut_bars(d).size(), 1u);
  d.y_axis.max.reset();  // a range that follows the data cuts nothing
  d.y_axis.min.reset();
  EXPECT_TRUE(cut_bars(d).empty());
}

// Labels that do not fit their slots are thinned to every k-th; the first and the last are always
// written.
TEST(Chart, LabelsThatDoNotFitAreThinned) {
  auto marcados = [](const std::vector<bool>& v) {
    std::string s;
    for (bool b : v) s += b ? 'x' : '.';
    return s;
  };
  struct Caso {
    const char* nome;
    std::vector<double> larguras;
    double vao;
    std::string esperado;
  } casos[] = {
      {"cabem", std::vector<double>(6, 10), 20, "xxxxxx"},
      {"dois por rotulo", std::vector<double>(7, 20), 15, "x.x.x.x"},
      {"ultimo no lugar do anterior", std::vector<double>(8, 20), 15, "x.x.x..x"},
      {"tres por rotulo", std::vector<double>(10, 30), 12, "x..x..x..x"},
      // Labels wider than the slots at either end are written too.
      {"primeiro e ultimo largos", {20, 10, 10, 10, 10, 10, 10, 20}, 8, "x..x...x"},
      {"so o primeiro", std::vector<double>(3, 50), 10, "x.."},
      {"vazio", {}, 10, ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    EXPECT_EQ(marcados(shown_labels(c.larguras, c.vao, 4)), c.esperado);
  }
}

// A value axis whose divisions give more labels than fit writes every k-th one, at one even step:
// a round step of values where one serves, else one that reaches both ends, else the smallest
// that fits; its divisions stay those described (the labels are only thinned).
TEST(Chart, ValueLabelsThatDoNotFitAreWrittenAtOneEvenStep) {
  struct Caso {
    const char* nome;
    double min, max;
    int divisoes;
    double comprimento;
    std::vector<int> esperado;
  } casos[] = {
      {"cabem", 0, 5, 10, 300, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
      // -72..72 in 72 divisions of 2 on 300 px: 5 divisions fit a label, every 10 from zero.
      {"tensoes", -72, 72, 72, 300, {1, 6, 11, 16, 21, 26, 31, 36, 41, 46, 51, 56, 61, 66, 71}},
      // -99..99 in 99 divisions: no division falls on a round value; every 9th, from end to end.
      {"tensoes de B impar", -99, 99, 99, 320, {0, 9, 18, 27, 36, 45, 54, 63, 72, 81, 90, 99}},
      // 0..5 in 25 divisions of 0,2: 2 fit a label, but the even step is 1, so every 5th.
      {"razao ate 5", 0, 5, 25, 240, {0, 5, 10, 15, 20, 25}},
      {"razao ate 4,6", 0, 4.6, 23, 150, {0, 5, 10, 15, 20}},
      // -9..9 in 9 divisions of 2: no round step lands on a division; every 3rd reaches both ends.
      {"zero fora das divisoes", -9, 9, 9, 60, {0, 3, 6, 9}},
      // A round step that would leave fewer than three labels gives way to one that reaches both ends.
      {"passo redondo com poucos rotulos", -10, 35, 9, 60, {0, 3, 6, 9}},
      // Neither a round step nor one from end to end: the smallest that fits, from the minimum.
      {"sem passo redondo", 0.3, 7.2, 23, 100, {0, 5, 10, 15, 20}},
      {"so as pontas", -51, 51, 51, 20, {0, 51}},
      {"sem divisoes", 0, 1, 0, 100, {}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    EXPECT_EQ(shown_value_ticks(c.min, c.max, c.divisoes, c.comprimento, 14, 4), c.esperado);
  }
}

}  // namespace
}  // namespace platform
