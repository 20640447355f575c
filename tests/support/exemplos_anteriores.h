// Mills as the program shipped them earlier, kept because users' own mills resemble them and
// because they show faults the current examples no longer have. Each is a project file under
// tests/fixtures, written once by the builders of its day through the program's saver; the
// functions below read it.
#pragma once

struct Projeto;

// Each fills a fresh project (cleared first) with its mill as the file holds it, with the
// constant tables, and calculates it. Leaves the path and the connection alone.

// "Laminador de barras": a 150 mm square billet through an open roughing train (boxes, flat,
// edging, a 170 x 88 diamond) and a continuous train of a square, ovals and rounds to 33 mm.
void monta_anterior_laminador_barras(Projeto& prj);
// "Vergalhão com corte": boxes, a flat pass, edging, dog-bone and slitting, then an oval and a
// round pass to 20 mm.
void monta_anterior_vergalhao_com_corte(Projeto& prj);
// "Laminador contínuo de 49 passes": five box passes and ovals and rounds in three continuous
// trains of 14, 18 and 17 stands, to a 10 mm round bar typed at its cold size.
void monta_anterior_49_passes(Projeto& prj);
// The slitting mill "Vergalhão com corte" before its redesign: a 140 mm billet through ten box
// passes, a flat pass, an edger, a dog-bone and a slitting pass, then two strands through an oval
// and a round pass to 20 mm. It shows its strands after the slit, its edger (whose flat bar's
// faces pass over the groove's corner radii once the mill runs a little faster or hotter) and the
// bar its dog-bone hands to the slitting pass.
void laminador_vergalhao_corte_antigo(Projeto& prj);
