// The dimension lists of a pass: the bar leaving it (from its results) and its groove inputs (labels
// and units of the gap and groove columns that its groove type takes).
#pragma once

#include <string>
#include <vector>

struct Projeto;

// Fills prj.dimensoes_canal for the groove type `tipo` from the results row of pass `passe`.
void lista_dimensoes_canal(Projeto& prj, const std::string& tipo, int passe);

// Fills prj.dados_canal for the groove type `tipo`; for the slitting, dog-bone and box-oval types
// writes "0" into the blank groove columns of pass `passe` that the list marks.
void lista_dados_canal(Projeto& prj, const std::string& tipo, int passe);

enum class TipoCanal;
// The caption numbers of the groove rows of type `t`, in the order of its groove columns from
// column 3 on (the fillet radius and the spread factor follow them).
std::vector<int> rotulos_dados_canal(TipoCanal t);
