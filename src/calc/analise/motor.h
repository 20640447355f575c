// The motor chart of a pass: the pass's operating point set against the power envelope of the
// motor that drives its stand, and the two chart descriptions drawn from it (the technical view's
// chart and a copy of the motor-mode grid).
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/chart.h"

struct Projeto;

// "azul" when the point (x rpm, y kW) lies on or under the envelope of a motor with base speed
// `rotbase` and nominal power `potnominal` and not beyond the regulation limit `rpmax`; else
// "vermelho". A base speed of 0 or less puts the nominal power from speed 0 on; a point at speed
// 0 or less is blue only without power.
std::string pega_cor_bola(double x, double y, double rotbase, double potnominal, double rpmax);

using PontosXY = std::vector<std::pair<double, double>>;

// The arithmetic of the motor chart of one pass.
struct PontoMotor {
  int trem = 1;
  int gaiola = 1;
  int motor = 0;  // index in motores_laminador; 0: the stand names no motor of the project

  // The motor speed of the pass: roll speed x gear ratio as a whole number of rpm ("#####"); empty
  // when either text is not a number or the product rounds to 0.
  std::string texto_rotacao;
  std::optional<double> rotacao;  // n, from texto_rotacao
  double potencia = 0;            // P, the total power of the pass (kW)
  // The pass has results (or a power was given): only then is there an operating point.
  bool calculado = false;

  // Motor values by their leading number (an empty or non-numeric text reads 0).
  double rotacao_base = 0;     // nb
  double potencia_nominal = 0; // Pn
  double rotacao_maxima = 0;   // nmax
  double fator_regulagem = 0;  // f, %
  double limite_regulagem = 0; // nr = nmax (1 - f / 100)
  bool rotacao_maxima_numerica = false;  // the maximum speed text reads as a number as a whole

  // The base speed, nominal power and maximum speed texts are not empty and n exists.
  bool dados_suficientes = false;
  std::string cor;  // pega_cor_bola of the point, when the data are sufficient

  PontosXY envelope;  // (0, 0), (nb, Pn), (nmax, Pn), (nmax, 0)
  PontosXY limite;    // (nr, Pn), (nr, 0)
  PontosXY ponto;     // (n, P), (n, P + 1); none without results
  double x_maximo = 0;  // 1.15 x the larger of nmax and n
  double y_maximo = 0;  // 1.15 x the larger of Pn and P
};

// The motor chart's arithmetic for pass index p (2..50; other rows give a pass with no motor).
PontoMotor ponto_motor(const Projeto& prj, int p);
// The same with the power of the operating point given (a finishing block's total power).
PontoMotor ponto_motor(const Projeto& prj, int p, std::optional<double> potencia);

// The settings every motor chart shares (XY, no legend, the plot's background, the title size) and
// its three series (envelope, regulation limit, operating point) with the axis ranges.
platform::ChartDescription base_grafico_motor(double fonte_titulo);
void series_grafico_motor(platform::ChartDescription& d, const PontoMotor& m);

// Caption line n (1, 2, 3) of pass p as the motor-mode grid titles its charts: stand, pass and
// drawing number; dimensions; area reduction. Any other n: "". `numero_desenho` is the pass's
// drawing number ("" for none). A pass without results has "Passe não calculado" and its whole
// reason as line 2 and an empty line 3.
std::string legenda_grafico_motor(const Projeto& prj, int p, int n, const std::string& numero_desenho);

// The technical chart of pass p. Without a motor for the pass the chart says "Dados insuficientes"
// (it never keeps showing another pass), as it does when the data are insufficient.
platform::ChartDescription grafico_motor_tecnico(const Projeto& prj, int p);

// A copy of the motor-mode grid for pass p, titled with `legenda` (the three caption lines). No
// motor speed, no motor or a maximum speed that is not a number: the caption alone.
platform::ChartDescription grafico_motor_copia(const Projeto& prj, int p, const std::string& legenda);

// The three caption lines joined as a copy's title: line 1, a line break, line 2, three blanks and
// line 3; a pass without results has line 1 and "Passe não calculado" (a small chart's title line).
std::string titulo_copia_motor(const Projeto& prj, int p, const std::string& numero_desenho);
