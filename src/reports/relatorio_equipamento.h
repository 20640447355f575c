// The equipment report (design relat_equip): a ruled column heading in the page header, one line per
// stand in the detail band, revision and company in the page footer.
#pragma once

#include <memory>
#include <string>

#include "platform/qt/relatorio.h"

struct Projeto;

std::shared_ptr<platform::ReportDesign> desenho_relat_equip();
void posiciona_linhas_relat_equip(platform::ReportDesign& r, int d);
void posiciona_campos_relat_equip(platform::ReportDesign& r, int d);
void preenche_cabecalho_relat_equip(platform::ReportDesign& r, const Projeto& prj, int d, const std::string& empresa,
                                    const std::string& unidade);
// The data set, the detail fields, the page set-up and the binding.
void monta_dados_relat_equip(platform::ReportDesign& r, const Projeto& prj, int d);

std::shared_ptr<platform::ReportDesign> cria_relatorio_equipamento(const Projeto& prj, int deslocamento_x,
                                                                   const std::string& empresa,
                                                                   const std::string& unidade);
