// The mill page ("Geral": name, description, products, passes, trains and their names) and the
// train page (type, first-pass position, number of stands, stand names).
#pragma once

#include <string>

#include "editor/pagina.h"

struct Projeto;
struct RetratoPasses;

Pagina abre_laminador(const Projeto& prj);
// A count that drops passes keeps them in `fora` (model/disposicao_passes.h), which gives them back.
Resultado EditaCelulaLaminador(Projeto& prj, const Pagina& pagina, int linha, const std::string& texto,
                               RetratoPasses* fora = nullptr);

Pagina abre_trem(const Projeto& prj, int trem);
Resultado EditaCelulaTrem(Projeto& prj, const Pagina& pagina, int trem, int linha, const std::string& texto,
                          RetratoPasses* fora = nullptr);
// The type list (row "Tipo do Trem") and the first-pass position list ("Posição do Primeiro Passe").
Resultado escolhe_trem(Projeto& prj, const Pagina& pagina, int trem, int linha, const std::string& item);
