// The revision notes of the open project as the reports read them.
#pragma once

#include <string>
#include <vector>

#include "model/notas.h"

struct Projeto;

// Every note of the project, newest first, read through the project's own open connection, so
// that a project file renamed or moved while it is open still gives its notes; a failing read
// raises. A project without an open connection reads its file by its path, and one whose file
// cannot be read has no notes.
std::vector<Nota> notas_do_projeto(const Projeto& prj);

// The revision number the reports print: numrev of the newest note, "" without notes. Raises as
// notas_do_projeto does.
std::string numero_revisao_projeto(const Projeto& prj);
