// A dialog ends with the window it belongs to. A window hidden by any way (its title bar, Alt+F4,
// Esc, a button, the program) ends every modal dialog still open over it, its nested ones first:
// a modal dialog left open over a window that is gone keeps its event loop running and the whole
// program blocked with no window to answer it. A window whose screen window the window system
// destroyed (a window manager's close that does not ask the program) is closed in the program
// too, with the same effect on its dialogs. One rule for the whole program, installed on the
// application, so that every dialog has it, those made later included. A window minimised is not
// hidden by this rule's measure: its dialogs stay.
#pragma once

class QWidget;

// Ends (as a cancel) every visible modal dialog whose chain of parents holds `janela`.
void encerra_dialogos_da_janela(QWidget* janela);

// What the program does when the window system destroyed the screen window of `janela`, shown:
// a dialog ends as a cancel, any other window closes.
void janela_destruida_pelo_sistema(QWidget* janela);

// Installs the rule on the running application (once; a second call changes nothing).
void instala_regra_dos_dialogos();
