// The data sets of the process report for the rolls and of the steel structure report: the pass
// schedule's shared fields (campos_passe.h) with each report's own columns, one row for the initial
// section and one per rolled pass (the steel report the first ten only), and the groove legend.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "calc/relatorios/relatorio_projeto.h"

struct Projeto;

const std::vector<std::string>& campos_relatorio_processo();
DadosRelatorioProjeto monta_dados_processo(const Projeto& prj, const std::map<std::string, std::string>& desenhos);

// The inputs of the steel structure report, typed in its parameter window.
struct ParametrosRelatorioAco {
  double fator_transformacao_ebs_el = 0;  // F: the elongation that turns the cast structure into a rolled one
  double fator_aceitavel_produto = 0;     // P: the least accumulated elongation of a saleable product
  int aco_especial = 1;                   // list index of the special-steel choice: 0 "Sim", 1 "Não", -1 none
};

constexpr int kLinhasRelatorioAco = 11;  // the initial section and the first ten rolled passes

const std::vector<std::string>& campos_relatorio_aco();
DadosRelatorioProjeto monta_dados_aco(const Projeto& prj, const ParametrosRelatorioAco& parametros,
                                      const std::map<std::string, std::string>& desenhos);

// The recommended area reduction, %, for an accumulated elongation.
int reducao_recomendada(double alongamento_acumulado, int aco_especial);
