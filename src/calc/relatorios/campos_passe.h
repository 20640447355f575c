// The fields the pass schedules share (project, process and steel reports): one row per pass row
// (linhas_passes.h), each field set on its own so that a failing step leaves only that field empty.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "platform/report_data.h"

struct Projeto;
struct LinhaLaminada;
struct LegendaCanais;

struct RegrasCamposPasse {
  const char* mascara_diametro_nominal = "0.0";
  bool area_comprimento_linha1 = true;  // row 1 also shows the area and the bar length
  bool forma_linha1 = true;             // row 1 also shows the initial section's abbreviation
};

// Writes the shared fields of a row into the last row of `dados`: the groove abbreviation (and the
// legend entry) and the two radii on every row; on pass rows the stand, pass number, drawing
// number, theoretical groove, gap, spread, deformations, diameters, contact angles, speeds, slip,
// rolling time, groove value, temperatures, loads, torques, powers, production, roll material and
// bearing.
void escreve_campos_passe(const Projeto& prj, const LinhaLaminada& linha,
                          const std::map<std::string, std::string>& desenhos, const RegrasCamposPasse& regras,
                          LegendaCanais& legenda, platform::ReportData& dados);

// One field step: the value is set when the step gives one; a failure leaves the field empty.
void passo_campo(platform::ReportData& dados, const std::string& campo,
                 const std::function<std::optional<std::string>()>& f);
// A number already written in the last row, read back in the Portuguese format.
std::optional<double> valor_escrito(const platform::ReportData& dados, const std::string& campo);

// The effective roll diameter of a pass, 60000 x v / (3,14 x n) from the exit speed v (m/s) and roll
// speed n (rpm) taken at six and five decimals, rounded to two decimals; 0,01 when a speed does not
// read as a number; no value for a roll speed of 0.
std::optional<double> diametro_efetivo(double rotacao, double velocidade_saida);

// The columns of row 1 of the groove table that hold the initial section's width and height: the
// side or diameter twice for a square or round section, width and height for a rectangle; {0, 0}
// for any other shape.
std::pair<int, int> colunas_secao_inicial(const Projeto& prj);
