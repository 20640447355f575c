// The commits of the mill page (name, description, number of trains, train names) and of a train
// page (type, first-pass position, number of stands, stand names) of the project data editor.
// Nothing is saved.
#pragma once

#include <string>
#include <vector>

#include "model/edicao_dados.h"

struct Projeto;
struct RetratoPasses;
struct PosicaoPasse;

// A count that drops passes keeps them in `fora` (model/disposicao_passes.h), which gives them back.
Resultado EditaCelulaLaminador(Projeto& prj, const CampoEditado& campo, const std::string& texto,
                               RetratoPasses* fora = nullptr);

// The train `campo.pagina.trem`: its number of stands, or the name of its stand `campo.indice`.
Resultado EditaCelulaTrem(Projeto& prj, const CampoEditado& campo, const std::string& texto,
                          RetratoPasses* fora = nullptr);
// The type list (row "Tipo do Trem") and the first-pass position list ("Posição do Primeiro Passe").
Resultado escolhe_trem(Projeto& prj, const CampoEditado& campo, const std::string& item);

// The passes of the layout `antes` (taken before a change) that the project's layout no longer has,
// named as the user knows them: a train that leaves whole with its stands and passes, a stand that
// leaves whole with its passes, the passes a remaining stand loses. The question to put before the
// change is kept; empty when no pass leaves.
std::string pergunta_passes_excluidos(const Projeto& prj, const std::vector<PosicaoPasse>& antes);
