/*
 * Puts flat rolls in the place of the example's diamond and gives the edger before them its
 * height.
 */
#include "support/plano_apos_canteador.h"

#include "model/projeto.h"
#include "support/fixture_projeto.h"

void monta_plano_apos_canteador(Projeto& prj) {
  monta_projeto_exemplo(prj);
  prj.dados_passe[kCanteadorAntesDoPlano][4] = "130";
  prj.dados_equip[kPlanoAposCanteador][1] = "Mesa Lisa H";
  prj.dados_passe[kPlanoAposCanteador][1] = "60";
  prj.dados_passe[kPlanoAposCanteador][2] = "1";
  // Clears what the diamond had there.
  for (int c = 3; c <= 14; ++c) prj.dados_passe[kPlanoAposCanteador][c] = "";
}
