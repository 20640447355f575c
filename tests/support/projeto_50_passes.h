// A 50-row project for benchmarks: a continuous mill of 49 one-pass stands after a 160 mm square
// billet.
#pragma once

struct Projeto;

// Six box passes, then oval and round grooves in turn, with the temperature model on and the roll
// speeds given. No motors, no roll diameter limits.
void monta_laminador_50_passes(Projeto& prj);

// Adds what the grid and the save need on top of it: the row count, one motor driving every stand,
// the roll diameter limits and the stand data that go with them; the current pass is 25.
void completa_acionamento_50_passes(Projeto& prj);
