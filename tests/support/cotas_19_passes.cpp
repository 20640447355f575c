/*
 * Builds the Redondos mill first, then overwrites its name and some groove cells.
 */
#include "support/cotas_19_passes.h"

#include "model/projeto.h"
#include "support/projeto_todos_canais.h"

void monta_redondos_sem_angulo(Projeto& prj) {
  monta_redondos(prj);
  prj.nome_laminador = "Redondos sem ângulo lateral";
  // Starts at 2 because row 1 holds the initial section.
  for (int p = 2; p <= prj.total_passes; ++p) {
    const std::string& tipo = prj.dados_equip[p][1];
    if (tipo == "Redondo" || tipo == "Redondo Torce na Saída") prj.dados_passe[p][5] = "0";
  }
  prj.dados_passe[7][4] = "";
  prj.dados_passe[7][2] = prj.dados_passe[7][1];
}
