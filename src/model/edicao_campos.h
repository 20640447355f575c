// The commit of a value typed into a field of the project data editor and of an item chosen in a
// field's list, dispatched by the field's page. Nothing is saved.
#pragma once

#include <string>
#include <vector>

#include "model/edicao_dados.h"
#include "model/edicao_dados_projeto.h"

struct Projeto;
struct RetratoPasses;

// Checks a typed value against the field's rule, then lets its page store it. `fora` keeps the
// passes that a lowered count drops while the editor is open (model/disposicao_passes.h).
Resultado confirma_campo(Projeto& prj, const CampoEditado& campo, const std::string& texto,
                         RetratoPasses* fora = nullptr);
// Stores an item chosen in the field's list; `acos` are the steels the process page offers.
Resultado escolhe_campo(Projeto& prj, const std::vector<ItemAco>& acos, const CampoEditado& campo,
                        const std::string& item, RetratoPasses* fora = nullptr);
