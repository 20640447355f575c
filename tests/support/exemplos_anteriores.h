// The example mills as shipped earlier, kept because users' own mills resemble them.
#pragma once

struct Projeto;

// "Laminador de barras": a 150 mm square billet through an open roughing train (boxes, flat,
// edging, a 170 x 88 diamond) and a continuous train of a square, ovals and rounds to 33 mm.
void monta_anterior_laminador_barras(Projeto& prj);
// "Vergalhão com corte": boxes, a flat pass, edging, dog-bone and slitting, then an oval and a
// round pass to 20 mm.
void monta_anterior_vergalhao_com_corte(Projeto& prj);
// "Laminador contínuo de 49 passes": five box passes and ovals and rounds in three continuous
// trains of 14, 18 and 17 stands, to a 10 mm round bar typed at its cold size.
void monta_anterior_49_passes(Projeto& prj);
