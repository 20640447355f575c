// The charts that set each rolled pass against the motor of its stand (total power, total torque,
// motor speed), and the furnace production chart. The load series are stacked into one bar per
// pass; the motor series stands beside it on the secondary value axis. Both value axes run from 0
// to the next multiple of 5 above the largest value.
#pragma once

#include <vector>

#include "platform/chart.h"

struct Projeto;

platform::ChartDescription grafico_potencia_total(const Projeto& prj);  // Potencia_Total
platform::ChartDescription grafico_torque_total(const Projeto& prj);    // Torque_Total
platform::ChartDescription grafico_rotacao_motor(const Projeto& prj);   // rpm_passe
platform::ChartDescription grafico_producao_forno(const Projeto& prj);  // producao_forno

// 0..next multiple of 5 strictly above Int(maior), 5 divisions, on both value axes.
void escala_a_partir_de_zero(platform::ChartDescription& d, double maior);

// How many stands of the mill name motor `indice` as their drive (exact names).
int ngaiolasmotor(const Projeto& prj, int indice);
