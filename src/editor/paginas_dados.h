// The pages of the project's data folder besides the mill page: raw material, initial section,
// process and losses: the page fills. Their commits are in model/edicao_dados_projeto.h.
#pragma once

#include <string>

#include "editor/pagina.h"

struct Projeto;
struct ContextoEditor;

// Raw material: kind (list), section, corner radius, length, furnace.
Pagina abre_materiaprima(const Projeto& prj);

// Initial section: whether it is the raw material (list), its shape (list) and dimensions. Laying
// the page out turns an empty answer into "Não" and, while the answer is "Sim", copies the raw
// material into row 1 of the per-pass tables.
Pagina abre_secao_inicial(Projeto& prj);

// Process: steel (list with typed text), hardening factor of a free steel, description,
// temperatures, weight, production, gap, first pass, passes analysed, roll-diameter basis (list),
// tension and loop limits.
Pagina abre_processo(const Projeto& prj, const ContextoEditor& ctx);

// Losses: scale, scrap and ends, number of crop shears with the pass and loss of each.
Pagina abre_perdas(const Projeto& prj);
