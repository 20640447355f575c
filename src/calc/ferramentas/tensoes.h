// Tension between passes: how much the continuous production of a rolled pass differs from that of
// the pass rolled before it, in % of the latter. 0 or more is tension ("Tração"), below 0 loop
// ("Laço"). The chart shows one row per rolled pass and a last row "Lim" with the allowed band.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "platform/chart.h"

struct Projeto;

// Tension of rolling row `passe` (2 = first rolled pass) of stand `gaiola` of train `trem`: 0 for
// the first stand of the first train and when the pass before has no positive production; else
// 100·(Q2 − Q1)/Q1 rounded to two decimals. None when the pass, or (past the first stand) the pass
// before it, was not calculated: it has no production to compare.
std::optional<double> retorna_tensao(const Projeto& prj, int trem, int gaiola, int passe);

// The symmetric value scale −B..B of a set of tensions: the lower bound the largest multiple of 3 not
// above Int(minimum), the upper bound the next multiple of 3 strictly above Int(maximum), then the
// larger magnitude both ways, over the passes that have a tension. No tension at all gives −3..3.
double limite_escala_tensoes(const std::vector<std::optional<double>>& tensoes);
// The major division of that scale: 10 from 100 up, else B.
double divisao_escala_tensoes(double limite);

struct TensoesPasses {
  std::vector<std::optional<double>> tensoes;  // one per rolled pass, rows 2..N + 1; none if not calculated
  double limite = 3;            // B
  // The four stacked values of the row "Lim": tension limit, B − limit, −loop limit,
  // −(B − loop limit).
  std::array<double, 4> linha_limite{};
};
TensoesPasses calcula_tensoes(const Projeto& prj);

// The chart: four stacked series (tension red, out-of-band yellow, loop blue, out-of-band yellow),
// one point per rolled pass labelled with its stand, then the point "Lim"; both value axes −B..B.
platform::ChartDescription grafico_tensoes(const Projeto& prj);
