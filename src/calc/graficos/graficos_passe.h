// The per-pass value charts of the chart window that use the common frame unchanged: rolling time,
// rolling force, spread and resistance to deformation.
#pragma once

#include "platform/chart.h"

struct Projeto;

platform::ChartDescription grafico_tempo_laminacao(const Projeto& prj);  // Tlamin
platform::ChartDescription grafico_forca(const Projeto& prj);            // forca
platform::ChartDescription grafico_alargamento(const Projeto& prj);      // Alargamento
platform::ChartDescription grafico_resistencia(const Projeto& prj);      // Resistencia
