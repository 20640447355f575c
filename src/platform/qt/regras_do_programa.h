// Every rule the program installs on its application, in one call: the rules of input
// (regras_de_entrada.h), the end of a window's dialogs (fim_dos_dialogos.h) and the way-out rule
// (regra_de_saida.h). The program's start-up and the GUI tests both call it, so that a rule added
// here reaches both.
#pragma once

// Installs every rule above on the running application (once each; a second call changes nothing).
void instala_regras_do_programa();
