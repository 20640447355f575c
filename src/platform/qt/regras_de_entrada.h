// The program's rules of input, one per gesture, each in one place that every widget passes: the
// mouse wheel (roda_do_mouse.h), the keys of a list, a slider's gestures (deslizante.h) and Return
// on a button. Installed on the application, so that every widget of every window has them, those
// made later included.
#pragma once

class QComboBox;

// A list changes only by a choice. On a closed list the keys that would step its item (Up, Down,
// PageUp, PageDown, and on a list that takes no typed text Home, End and typed characters) open it
// instead, with its current item highlighted (none on an empty list; a typed character highlights
// the item it begins, as in the open list): nothing is chosen. In the open list the arrows move the
// highlight, Return or a click on an item chooses it, Esc or a click outside closes it as it was. An
// editable list's text takes typing as before.
void instala_regra_das_listas();

// Return (or the keypad's Enter) on a focused button presses it, as Space does, in every window:
// a push or tool button is clicked, a check box toggles, a radio button is chosen. It never reaches
// the window, so that no other button (a dialog's default one) is pressed for it.
void instala_regra_dos_botoes();

// Every slider of every window takes the slider rule (deslizante.h) as it is first shown; the window
// says what a slider writes with liga_deslizante.
void instala_regra_dos_deslizantes();

// Every rule of input above, the wheel's included (once each; a second call changes nothing).
void instala_regras_de_entrada();

// Whether the list's items are shown (its drop-down open).
bool lista_aberta(const QComboBox& lista);
