// The slitting mill "Vergalhão com corte" as shipped before its redesign, kept because it shows these faults.
//
// Its strands after the slit, its edger (whose flat bar's faces pass over the groove's corner radii
// once the mill runs a little faster or hotter) and the bar its dog-bone hands to the slitting pass.
// The grooves and the drive are typed as the example's builder worked them out, so the mill stays
// what it was whatever the calculation does.
#pragma once

struct Projeto;

// Fills a fresh project (cleared first) with that mill: a 140 mm billet through ten box passes, a
// flat pass, an edger, a dog-bone and a slitting pass, then two strands through an oval and a round
// pass to 20 mm. Leaves the path and the connection alone.
void laminador_vergalhao_corte_antigo(Projeto& prj);
