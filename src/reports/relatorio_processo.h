// The process report for the rolls (design relatorio_processo) and the steel structure report
// (design relatorio_aco): the heading table in the page header, fourteen columns per pass row in the
// detail band, groove legend, page numbers, revision and company in the page footer.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "calc/relatorios/relatorio_processo.h"
#include "platform/qt/relatorio.h"

struct Projeto;

std::shared_ptr<platform::ReportDesign> desenho_relatorio_processo();
void posiciona_linhas_cabecalho_processo(platform::ReportDesign& r, int d);
void posiciona_linhas_colunas_processo(platform::ReportDesign& r, int d);
void preenche_cabecalho_processo(platform::ReportDesign& r, const Projeto& prj, int d, const std::string& empresa,
                                 const std::string& unidade);
void posiciona_campos_dados_processo(platform::ReportDesign& r, int d);
void monta_dados_processo(platform::ReportDesign& r, const Projeto& prj, int d);
// What a failing routine of the process report command says (the failure's description).
using RelataFalha = std::function<void(const std::string& motivo)>;
// The process report command's routines, in its order, on the design `r`: a routine that fails is
// reported through `relata` (its first failure) and the command goes on with the next, so that the
// report is built as far as the data allow.
void monta_relatorio_processo(platform::ReportDesign& r, const Projeto& prj, int deslocamento_x,
                              const std::string& empresa, const std::string& unidade, const RelataFalha& relata);
std::shared_ptr<platform::ReportDesign> cria_relatorio_processo(const Projeto& prj, int deslocamento_x,
                                                                const std::string& empresa,
                                                                const std::string& unidade,
                                                                const RelataFalha& relata = {});

std::shared_ptr<platform::ReportDesign> desenho_relatorio_aco();
void posiciona_linhas_cabecalho_aco(platform::ReportDesign& r, int d);
void posiciona_linhas_colunas_aco(platform::ReportDesign& r, int d);
void preenche_cabecalho_aco(platform::ReportDesign& r, const Projeto& prj, const ParametrosRelatorioAco& parametros,
                            int d, const std::string& empresa, const std::string& unidade);
void posiciona_campos_dados_aco(platform::ReportDesign& r, int d);
void monta_dados_aco(platform::ReportDesign& r, const Projeto& prj, const ParametrosRelatorioAco& parametros, int d);
// The steel structure report for the parameters typed in its window, on the paper offset d.
std::shared_ptr<platform::ReportDesign> cria_relatorio_aco(const Projeto& prj, const ParametrosRelatorioAco& parametros,
                                                           int deslocamento_x, const std::string& empresa,
                                                           const std::string& unidade);
