// The dimension lists of a pass: the bar leaving it (from its results) and its groove inputs (labels
// and units of the gap and groove columns that its groove type takes).
#pragma once

#include <string>

struct Projeto;

// Fills prj.dimensoes_canal for the groove type `tipo` from the results row of pass `passe`.
void lista_dimensoes_canal(Projeto& prj, const std::string& tipo, int passe);

// Fills prj.dados_canal for the groove type `tipo`; for the slitting, dog-bone and box-oval types
// writes "0" into the blank groove columns of pass `passe` that the list marks.
void lista_dados_canal(Projeto& prj, const std::string& tipo, int passe);
