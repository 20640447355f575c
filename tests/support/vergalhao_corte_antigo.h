// The slitting mill "Vergalhão com corte" as shipped before its redesign, kept because it shows the
// faults of the strands after the slit, of the edger that the bar fits and of the dog-bone's bar.
#pragma once

struct Projeto;

// Fills a fresh project (cleared first) with that mill: a 140 mm billet through ten box passes, a
// flat pass, an edger, a dog-bone and a slitting pass, then two strands through an oval and a round
// pass to 20 mm. Leaves the path and the connection alone.
void laminador_vergalhao_corte_antigo(Projeto& prj);
