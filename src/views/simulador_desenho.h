// The pass picture of the simulator and of the gap-adjustment mode: the bar entering the current
// pass, its groove, the bar leaving it, the view's axes and the pass caption, on the colour
// scheme's background. The display switches of the toolbar decide what is drawn; drawing never
// changes them.
#pragma once

#include "modos/modo.h"
#include "views/plotagem.h"

namespace platform {
class PictureBox;
}

// The context's inputs from the window: colour scheme, display switches, the mode being drawn
// (`vista`) and the screen.
void sincroniza_contexto_modo(JanelaModos& janela, ContextoDesenho& ctx, VistaDesenhada vista);

// Draws the current pass (raised to `passe_minimo` when below 1) into the picture. The exit bar
// is drawn when its switch is on and the pass reduces the bar's height, or always with
// `barra_saida_sempre`.
void desenha_figura_passe(JanelaModos& janela, ContextoDesenho& ctx, platform::PictureBox& figura,
                          VistaAtualizada legenda, int passe_minimo, bool barra_saida_sempre);
