// Editing the technical grid on its rows: the key filter of the edit box and the commits of a
// typed value into a row of the grid as last filled. The commits themselves and the commit cycle
// are calc/edicao_grade.h; here a grid row becomes the cell they take.
#pragma once

#include <string>

#include "calc/edicao_grade.h"
#include "views/grade_tecnica.h"

// Keys the edit box takes: the characters of every value box (caracter_de_valor), Backspace (8),
// Enter (13), Esc (27).
bool tecla_aceita_edicao(char32_t tecla);

// The cell of grid row `linha_grade`; a row outside the groove section edits no groove column.
CelulaEditada celula_da_grade(const ConteudoGrade& grade, int linha_grade);

// Commits the text typed into row `linha_grade` of the groove section of `grade` (the grid as
// last filled for the current pass).
ResultadoEdicao EditaCelulaCanal(Projeto& prj, const ConteudoGrade& grade, int linha_grade, const std::string& texto);

// The commit of an Enter in the edit box, chosen by the kind of the row; nothing for a row
// outside the grid.
ResultadoEdicao EditaLinhaDaGrade(Projeto& prj, const ConteudoGrade& grade, int linha_grade, const std::string& texto);
