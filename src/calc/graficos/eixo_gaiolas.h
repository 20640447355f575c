// The frame of the per-pass charts: the stand axis (one point per rolled pass, in rolling order,
// labelled with the stand that rolls it), the running bounds of the values and the rounded value
// scale, and the one-series bar chart that most charts of the chart window are.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/chart.h"

struct Projeto;

// The stand axis: point n (1..N) shows pass index n + 1 and carries the name of its stand.
struct EixoGaiolas {
  std::vector<int> passes;           // pass index of each point
  std::vector<std::string> rotulos;  // label of each point
  int numero_pontos() const { return static_cast<int>(passes.size()); }
};
EixoGaiolas monta_eixo_gaiolas(const Projeto& prj);

// How a chart moves its lower bound below the smallest value m (M the largest), after both were
// cut to whole numbers.
enum class RegraLimiteInferior {
  CincoAbaixo,          // next multiple of 5 strictly below m
  DezAbaixo,            // next multiple of 10 strictly below m
  DezNoOuAbaixo,        // largest multiple of 10 not above m
  DezAbaixoComMargem,   // first multiple of 10 down to m − 200 lying more than 0,2·(M − m) below m, else m
};
int limite_inferior(RegraLimiteInferior regra, int m, int M);

// The value scale of `valores`: lower bound by the rule (never below 0), upper bound the next
// multiple of 5 strictly above Int(max), 5 major divisions. With no value, or when every value lies
// below 0, the scale is 0..5.
struct EscalaValores {
  double minimo = 0, maximo = 5, divisao = 5;  // divisao: number of major divisions
};
EscalaValores ajusta_escala_valores(const std::vector<double>& valores, RegraLimiteInferior regra);

// The whole-number range of the charts of the parameter groups: lower bound the first multiple of
// `passo` strictly below Int(min) (or at or below it), clamped at 0 when asked; upper bound the next
// multiple of 5 strictly above Int(max) (max counted from 0); 5 divisions. `minimo_inicial` is where
// the tracked smallest value starts (it stands when there is no value). No value at all, or a lower
// bound not below the upper one, gives 0..5.
EscalaValores escala_numeros_inteiros(const std::vector<double>& valores, int passo, bool no_ou_abaixo, bool limita_zero);
// The ratio range: 0 up to the largest value rounded (a half up) + passo + deslocamento, at most 5;
// divisions every `passo`. A ratio above 5 (an outlier) does not stretch the range: its bar is drawn
// cut at the top.
EscalaValores escala_razao(const std::vector<double>& valores, double passo, double deslocamento);

// The chart's colour of the per-pass bars.
inline constexpr platform::Rgb kAzulBarras{65, 105, 225};

// A one-series bar chart over the stand axis: `valor` gives the value of a pass index (nothing: the
// point gets no value and counts as 0 for the scale), `escala` the value scale of the values.
using EscalaDe = std::function<EscalaValores(const std::vector<double>&)>;
platform::ChartDescription grafico_por_passe(const Projeto& prj, const std::string& titulo, const std::string& legenda,
                                             const std::function<std::optional<double>(int)>& valor,
                                             const EscalaDe& escala);
platform::ChartDescription grafico_por_passe(const Projeto& prj, const std::string& titulo, const std::string& legenda,
                                             const std::function<double(int)>& valor, RegraLimiteInferior regra);
platform::ChartDescription grafico_por_passe(const Projeto& prj, const std::string& titulo, const std::string& legenda,
                                             const std::function<std::optional<double>(int)>& valor,
                                             RegraLimiteInferior regra);
