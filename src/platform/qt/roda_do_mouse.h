// The mouse wheel chooses nothing. Over a widget that holds a value the user chooses (a list, a spin
// box, a slider) the wheel changes no value and takes no focus: it scrolls what lies under the
// widget (the grid it is laid over, the page, the window), as it does over a label. One rule for
// the whole program, installed on the application, so that every such widget has it, those made
// later included.
#pragma once

class QObject;
class QWidget;

// Whether a widget holds a value the user chooses: a combo box, a spin box (dates included) or a
// slider; a scroll bar scrolls and is none.
bool controle_de_valor(const QObject* objeto);

// Installs the rule on the running application (once; a second call changes nothing).
void instala_regra_da_roda();
