// The project report (the pass schedule): the design relatorio_ with its page header (title block,
// column heading), its detail band of two text lines per pass and its page footer (groove legend,
// page numbers, revision, company), placed for the paper offset, and its data set bound.
#pragma once

#include <memory>
#include <string>

#include "platform/qt/relatorio.h"

struct Projeto;

// The design with its controls at their design values, before any placement.
std::shared_ptr<platform::ReportDesign> desenho_relatorio_projeto();

// The layout routines, each on the design for the paper offset d (mm).
void posiciona_linhas_cabecalho_relatorio(platform::ReportDesign& r, int d);
void posiciona_linhas_colunas_relatorio(platform::ReportDesign& r, int d);
void preenche_cabecalho_relatorio(platform::ReportDesign& r, const Projeto& prj, int d, const std::string& empresa,
                                  const std::string& unidade);
void preenche_titulos_colunas_relatorio(platform::ReportDesign& r, int d, int deslocamento_idioma);
void posiciona_campos_dados_relatorio(platform::ReportDesign& r, int d);
// Builds the data set, places the detail boxes, shows the legend, fixes the page and binds the data.
void monta_dados_relatorio(platform::ReportDesign& r, const Projeto& prj, int d);

// The whole report as the project report command builds it: a failing layout routine raises (the
// command then shows no report), a failing data step is skipped.
std::shared_ptr<platform::ReportDesign> cria_relatorio_projeto(const Projeto& prj, int deslocamento_x,
                                                               const std::string& empresa,
                                                               const std::string& unidade);
