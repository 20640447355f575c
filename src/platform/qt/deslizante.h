// The one way a slider that writes a value is connected, in every window.
//
// A slider writes only when the user's gesture ends with its thumb at another position than the one
// showing the value in force: a press on the thumb without a move, a drag back to where it started,
// or a step that cannot go further writes nothing. A drag (or a hold beside the thumb) writes once,
// at the release over the slider; a thumb released off the slider goes back to the value in force.
// The position the program sets (setValue, setRange) is the value in force; it is never written.
//
// A slider takes its keys (the arrows, Home, End, Page Up, Page Down) only while its focus is drawn,
// that is while it holds the focus the keyboard gave it: a click does not give it the focus, and a
// key on a slider whose focus is not shown does nothing.
#pragma once

#include <functional>

class QSlider;

// The rule above on one slider, with nothing to write: the key half (its focus by the keyboard only,
// its keys only while its focus is drawn) and the thumb put back when released off it. Installed
// by the application's rule on every slider (regras_de_entrada.h) as it is first shown, so that no
// slider of any window escapes it; a second call changes nothing.
void aplica_regra_do_deslizante(QSlider* deslizante);

// The window's way to say what the slider writes: `escreve` receives the position the thumb ended at
// whenever a gesture ends elsewhere than the value in force (the rule is applied first if it was
// not yet). The slider's tracking is switched off (the value follows the thumb at the release).
void liga_deslizante(QSlider* deslizante, std::function<void(int posicao)> escreve);

// Whether the slider's focus is drawn: it holds the focus and its window shows keyboard focus.
bool foco_desenhado(const QSlider* deslizante);
