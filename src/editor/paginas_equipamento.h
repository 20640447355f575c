// The motor pages (the motors list and one motor's type and ratings) and the finishing-block
// pages (the blocks list and one block's number of stands and first stand): the page fills. Their
// commits are in model/edicao_equipamento.h.
#pragma once

#include <string>

#include "editor/pagina.h"

struct Projeto;
struct ContextoEditor;

Pagina abre_motor(const Projeto& prj);  // motors list
Pagina abre_motores(const Projeto& prj, int numeromotor);  // one motor

Pagina abre_blocos(const Projeto& prj);  // blocks list
Pagina abre_bloco(const Projeto& prj, const ContextoEditor& ctx, int numerobloco);  // one block
