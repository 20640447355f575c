// The stand page: one stand of one train with its rolling switch, mill spring, type, strands,
// rolls, bearings, idle torque, gear ratio, motor, torque factor, distances, passes, roll position
// and water box. Stand values live in the train record; the equipment values that every pass of
// the stand carries live in the equipment rows of its passes, found through the stand's pass keys. The page fill; the commits are in
// model/edicao_gaiola.h.
#pragma once

#include <string>

#include "editor/pagina.h"

struct Projeto;

// Fills the page of stand `gaiola` of train `trem`. Numbers the stand's first pass and turns an
// empty rolling flag into "Sim" in the project. The diameter check's finding is the page's message.
Pagina abre_gaiola(Projeto& prj, int trem, int gaiola);
