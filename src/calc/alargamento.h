// The spread step (Ekelund) of a pass.
#pragma once

struct Projeto;

// Computes the exit width of pass p from the working values and the pass's data; writes slots
// 32 and 66 of the pass's row. A failure inside ends it silently.
void calcula_alargamento(Projeto& prj, int p);
