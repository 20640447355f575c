// The data set of the equipment report: one row per stand of every train, rolling or not, with the
// stand, roll, reducer and motor data, the motor's nominal torque and the torque at the rolls. A
// stand's pass row is found by its first pass key (linhas_passes.h), in every train type. Every field
// is filled on its own: a step that fails leaves that field empty.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/report_data.h"

struct Projeto;

const std::vector<std::string>& campos_relatorio_equipamento();
std::shared_ptr<platform::ReportData> monta_dados_relat_equip(const Projeto& prj);
