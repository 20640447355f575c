// The pages of the project data editor, dispatched by the key of their tree node.
//
// preenche_pagina builds the page of a node from the project (a page fill may complete the project:
// the stand page renumbers the stand's first pass and sets an empty rolling flag to "Sim", the
// initial-section page turns an empty answer into "Não"). confirma_celula stores a value typed into
// a row's text box; escolhe_item stores an item chosen in a row's list. Each turns the row into the
// field it shows and hands it to the model's commit (model/edicao_campos.h), which stores that one
// field or refuses the value with a reason for the status bar. Nothing is saved.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "editor/pagina.h"
#include "editor/paginas_comum.h"
#include "model/edicao_dados_projeto.h"

struct Projeto;
struct RetratoPasses;

// The steels of table acolaminados offered in the list (estalistado 1), in table order, built-in
// steels under their names in the interface language, then "Modificar lista" with id 0. Read
// through a short-lived connection of its own; a file that cannot be read gives the last entry only.
std::vector<ItemAco> carrega_combo_acos(const Projeto& prj);
// The name of every stand of every train, train by train.
std::vector<std::string> nomes_das_gaiolas(const Projeto& prj);
ContextoEditor contexto_do_editor(const Projeto& prj);

// Whether a node opens a page (the root and the folders do not).
bool tem_pagina(const std::string& chave);

// The row of the page with this caption; 0 when none.
int linha_da_legenda(const Pagina& pagina, const std::string& legenda);

// The grid's columns as designed, in twips: marker, caption, value, unit.
inline constexpr std::array<int, 4> kLargurasColunas{350, 2700, 2100, 450};
// The widths in twips the page's columns are shown at: the designed ones, the caption and unit
// columns wider where one of the program's own captions or units needs it, the value column wider
// only where a number needs it. A longer text in the value column (a name, a description, a list
// item) is cut, so the numbers stay in view. `largura` gives the width in twips a cell needs to
// show a text whole.
std::array<int, 4> larguras_das_colunas(const Projeto& prj, const Pagina& pagina,
                                        const std::function<int(const std::string&)>& largura);

// The field a row of the page edits, as the model's commits know it.
CampoEditado campo_da_linha(const Projeto& prj, const Pagina& pagina, int linha);

Pagina preenche_pagina(Projeto& prj, const ContextoEditor& ctx, const std::string& chave);
// `fora` keeps the passes that a lowered count drops while the editor is open (model/disposicao_passes.h).
Resultado confirma_celula(Projeto& prj, const ContextoEditor& ctx, const Pagina& pagina, int linha,
                          const std::string& texto, RetratoPasses* fora = nullptr);
Resultado escolhe_item(Projeto& prj, const ContextoEditor& ctx, const Pagina& pagina, int linha,
                       const std::string& item, RetratoPasses* fora = nullptr);
