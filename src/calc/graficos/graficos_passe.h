// The per-pass value charts of the chart window that use the common frame unchanged: rolling time,
// rolling force, spread and resistance to deformation.
#pragma once

#include "platform/chart.h"

struct Projeto;

platform::ChartDescription grafico_tempo_laminacao(const Projeto& prj);  // Tlamin
platform::ChartDescription grafico_forca(const Projeto& prj);            // forca
platform::ChartDescription grafico_alargamento(const Projeto& prj);      // Alargamento
platform::ChartDescription grafico_resistencia(const Projeto& prj);      // Resistencia

// The charts of the parameter and production groups with their own value ranges.
platform::ChartDescription grafico_temperatura(const Projeto& prj);          // Temperatura_Passe
platform::ChartDescription grafico_reducao_area(const Projeto& prj);         // Reducao_Area
platform::ChartDescription grafico_raio_barra(const Projeto& prj);           // raiobarra_raiofundo
platform::ChartDescription grafico_largura_altura(const Projeto& prj);       // larg_barra_alt_barra
platform::ChartDescription grafico_largura_canal(const Projeto& prj);        // larg_barra_larg_reducao
platform::ChartDescription grafico_angulo_contato(const Projeto& prj);       // ang_contato_ang_agarre
platform::ChartDescription grafico_producao(const Projeto& prj);             // Producao
platform::ChartDescription grafico_velocidade_saida(const Projeto& prj);     // Velocidade_Saida

// The radius of the bar entering pass `passe` over the groove bottom radius of the pass; 0 when
// there is none (flat rolls and slit, a pass before whose type gives no radius, a bottom radius of 0).
double pega_raiobarra(const Projeto& prj, int passe);
