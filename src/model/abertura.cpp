/*
 * Runs the opening steps in order: the screen size is stored after the constant tables are filled,
 * calculation follows loading, and an unset callback is skipped.
 */
#include "model/abertura.h"

#include "model/banco_projeto.h"
#include "model/projeto.h"

void inicializa_projeto_aberto(Projeto& prj, const EtapasAbertura& etapas) {
  inicializa_tabelas_constantes(prj.constantes);
  prj.constantes.largura_tela_pixels = etapas.largura_tela_pixels;
  prj.constantes.altura_tela_pixels = etapas.altura_tela_pixels;
  if (etapas.mostra_janela_principal) etapas.mostra_janela_principal();
  carrega_projeto(prj, GravacaoDaCarga::SoEmMemoria);
  if (etapas.calcula_laminador) etapas.calcula_laminador();
}
