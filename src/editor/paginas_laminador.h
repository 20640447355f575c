// The mill page ("Geral": name, description, products, passes, trains and their names) and the
// train page (type, first-pass position, number of stands, stand names): the page fills. Their commits are
// in model/edicao_laminador.h.
#pragma once

#include <string>

#include "editor/pagina.h"

struct Projeto;

Pagina abre_laminador(const Projeto& prj);

Pagina abre_trem(const Projeto& prj, int trem);
