// The data set of the project report (the pass schedule): 48 text fields, one row for the initial
// section and one per rolled pass (calc/relatorios/linhas_passes.h), with the groove legend the rows
// build. Every field is filled on its own: a step that fails leaves that field empty and the row
// goes on.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/report_data.h"

struct Projeto;

// The 48 fields in their order.
const std::vector<std::string>& campos_relatorio_projeto();

struct DadosRelatorioProjeto {
  std::shared_ptr<platform::ReportData> dados;
  std::string legenda_canais;  // the footer's groove legend
};

// `desenhos`: the drawing number of each pass key (textos_relatorio.h, numeros_desenho).
DadosRelatorioProjeto monta_dados_relatorio(const Projeto& prj, const std::map<std::string, std::string>& desenhos);
