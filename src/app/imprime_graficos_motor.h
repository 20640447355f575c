// The motor page: one landscape page for the current pass with the emblem and title, the frame with
// the file name and the company line, the data column of the stand, its motor and the pass, and the
// motor chart.
#pragma once

#include <string>

#include "drawing/impressao_desenho.h"
#include "platform/chart.h"

struct Cliente;
struct EstadoPrograma;
struct Projeto;

// Composes the page on an open page (mm) for margin `m` (0 A4, 20 Letter). `grafico` is the motor
// chart as the technical view shows it; without one the chart's box stays empty.
void imprime_pagina_motor(platform::DrawingSurface& p, int m, const Projeto& prj, const Cliente& cliente,
                          const platform::ChartDescription* grafico);

// Sets the printer up from `folhapadrao` (as the groove sheet does), sets the print scale mode to
// automatic and prints the page on a job from `abre_trabalho` (no job: nothing printed). A failure
// aborts the job and is raised to the caller (a page the printer refused or a PDF file that could not
// be written as platform::PrintFailed, saying why). True when a page was printed.
bool imprime_graficos_motor(const Projeto& prj, EstadoPrograma& estado, const std::string& folhapadrao,
                            const AbreTrabalhoImpressao& abre_trabalho, const platform::ChartDescription* grafico);
