// The pages of the project's data folder besides the mill page: raw material, initial section,
// process and losses.
#pragma once

#include <string>

#include "editor/pagina.h"

struct Projeto;
struct ContextoEditor;

// Raw material: kind (list), section, corner radius, length, furnace.
Pagina abre_materiaprima(const Projeto& prj);
Resultado EditaMateriaPrima(Projeto& prj, const Pagina& pagina, int linha, const std::string& texto);
Resultado cmb_tarugo_Click(Projeto& prj, const std::string& item);

// Initial section: whether it is the raw material (list), its shape (list) and dimensions. Laying
// the page out turns an empty answer into "Não" and, while the answer is "Sim", copies the raw
// material into row 1 of the per-pass tables.
Pagina abre_secao_inicial(Projeto& prj);
Resultado EditaCelulaSecaoInicial(Projeto& prj, const Pagina& pagina, int linha, const std::string& texto);
Resultado escolhe_secao_inicial(Projeto& prj, const Pagina& pagina, int linha, const std::string& item);
// The raw material copied into the initial section (shape and dimensions of row 1), as stored.
void copia_materia_prima_para_secao_inicial(Projeto& prj);
// The bulge of the rounded ends of a rectangle of height `altura` and corner radius `raio` greater
// than half the height, as column 20 of row 1 stores it; "" when the radius is not greater.
std::string bojo_retangulo(double altura, double raio);

// Process: steel (list with typed text), hardening factor of a free steel, description,
// temperatures, weight, production, gap, first pass, passes analysed, roll-diameter basis (list),
// tension and loop limits.
Pagina abre_processo(const Projeto& prj, const ContextoEditor& ctx);
Resultado EditaCelulaProcesso(Projeto& prj, const Pagina& pagina, int linha, const std::string& texto);
Resultado escolhe_processo(Projeto& prj, const ContextoEditor& ctx, const Pagina& pagina, int linha,
                           const std::string& item);

// Losses: scale, scrap and ends, number of crop shears with the pass and loss of each.
Pagina abre_perdas(const Projeto& prj);
Resultado EditaCelulaPerdas(Projeto& prj, const Pagina& pagina, int linha, const std::string& texto);
