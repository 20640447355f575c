// The results of a pass as every view reads them: a pass its last calculation did not calculate
// has none, whatever its result row still holds (zeros, or figures of an earlier calculation).
#pragma once

#include <optional>
#include <string>

#include "model/projeto.h"

// The result row of pass row p (1 the initial section, 2..50 the rolled passes) when the last
// calculation calculated it; nullptr for any other pass or row.
const ResultadoPasse* resultado_calculado(const Projeto& prj, int p);

// Whether pass row p has results: resultado_calculado(prj, p) != nullptr.
bool passe_calculado(const Projeto& prj, int p);

// What a view shows where a figure of pass row p would be when it has none: "Passe não calculado"
// and the calculation's reason, when it gave one.
std::string aviso_sem_resultado(const Projeto& prj, int p);

// The same in words that fit a chart's title line: "Passe não calculado", without the reason.
std::string aviso_sem_resultado_curto();

// Whether the entry temperature pass row p holds (dados_equip column temperatura_barra) is of the
// last calculation: the first rolled pass's is the project's start temperature, every other one
// is written by the calculation of the pass before it; a row that pass did not reach keeps a
// temperature of an earlier calculation, which is no figure. A project without a start temperature
// has its temperatures typed pass by pass: every row's is its own.
bool temperatura_entrada_atual(const Projeto& prj, int p);

// A value typed for a pass as every view shows and names it: its text without the blanks around
// it. A typed 0 is a 0 (the groove columns are cleared when a type is chosen, so a 0 there was
// typed or stands for "not given" in the groove's own rules); only a cell with nothing in it is
// empty, and only it is named "vazio".
std::string valor_digitado(const std::string& celula);

// The motor speed pass row p has typed, as the grid shows it: its roll speed times its stand's gear
// ratio; nullopt when either is not a number or the roll speed is not above 0 (the grid shows it
// empty).
std::optional<double> rotacao_motor_digitada(const Projeto& prj, int p);

// Whether pass row p is a row of the project's passes (1 the initial section up to the last pass
// of the mill): its groove is drawn from its own values whether or not the calculation reached it
// (a value missing or 0 on an earlier pass stops the calculation, not the drawing).
bool linha_de_passe(const Projeto& prj, int p);
