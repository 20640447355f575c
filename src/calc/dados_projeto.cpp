/*
 * Ends an edit of the project by OK or Cancel; calcula_laminador runs last on each path that
 * saves, reloads or restores, so the results match the data then held.
 */
#include "calc/dados_projeto.h"

#include "calc/calculo.h"
#include "model/banco_projeto.h"
#include "model/disposicao_passes.h"
#include "model/gravacao.h"
#include "model/projeto.h"
#include "platform/database.h"

void confirma_dados_projeto(Projeto& prj, RelatoGravacao& relato) {
  atualiza_posicao_passes(prj, prj.primeiro_passe_laminador);
  // Keys are given before the save, so that new passes are written with theirs.
  da_chaves_aos_passes(prj);
  if (grava_projeto(prj, relato)) carrega_projeto(prj);
  calcula_laminador(prj);
}

void cancela_dados_projeto(Projeto& prj, bool vista_projeto_visivel, const RetratoProjeto& aberto) {
  if (vista_projeto_visivel) {
    if (prj.gravacao_falhou) {
      aberto.repoe(prj);
    } else {
      recarrega_projeto(prj);
    }
    calcula_laminador(prj);
    return;
  }
  if (prj.conexao_projeto && prj.conexao_projeto->is_open()) prj.conexao_projeto->close();
}
