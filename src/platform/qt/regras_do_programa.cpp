/*
 * Calls the installers for input, dialogs and way out in turn, keeping no state.
 */
#include "platform/qt/regras_do_programa.h"

#include "platform/qt/fim_dos_dialogos.h"
#include "platform/qt/regra_de_saida.h"
#include "platform/qt/regras_de_entrada.h"

void instala_regras_do_programa() {
  instala_regras_de_entrada();
  instala_regra_dos_dialogos();
  instala_regra_de_saida();
}
