// The stand page: one stand of one train with its rolling switch, mill spring, type, strands,
// rolls, bearings, idle torque, gear ratio, motor, torque factor, distances, passes, roll position
// and water box. Stand values live in the train record; the equipment values that every pass of
// the stand carries live in the equipment rows of its passes, found through the stand's pass keys.
#pragma once

#include <string>

#include "editor/pagina.h"

struct Projeto;
struct RetratoPasses;

// Fills the page of stand `gaiola` of train `trem`. Numbers the stand's first pass and turns an
// empty rolling flag into "Sim" in the project. The diameter check's finding is the page's message.
Pagina abre_gaiola(Projeto& prj, int trem, int gaiola);

// Stores a value typed on the stand page (the row's own field only).
// A number of passes that drops passes keeps them in `fora` (model/disposicao_passes.h), which gives them back.
Resultado EditaCelulaGaiola(Projeto& prj, const Pagina& pagina, int trem, int gaiola, int linha,
                            const std::string& texto, RetratoPasses* fora = nullptr);
// Stores an item chosen in one of the stand page's lists: rolling switch (parks or brings back
// the stand's first pass), stand type, roll material, bearing type, roll position, mounting, disc
// position, water box.
Resultado escolhe_gaiola(Projeto& prj, const Pagina& pagina, int trem, int gaiola, int linha,
                         const std::string& item, RetratoPasses* fora = nullptr);

// Writes "2" strands into the rolled rows from `posicao` to the last pass analysed.
void Completa_Numero_Veios(Projeto& prj, int posicao);

// The roll-position code a choice stores, from the code the pass row holds: the roll position list
// (items 1 horizontal, 2 vertical, 3 convertible, 4 finishing block) keeps the second digit after 3
// and 4; the mounting list (1 horizontal, 2 vertical) and the disc list (1 to 4) keep the first.
enum class ListaPosicao { posicionamento, conversivel, bloco };
std::string compoe_posicao(const std::string& antigo, ListaPosicao lista, int item);
