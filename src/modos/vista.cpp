/*
 * Each test returns at once, so with two ticks set the later one has no effect on what is redrawn.
 */
#include "modos/vista.h"

VistaAtualizada atualiza_vista_atual(const ModosVista& modos, const RotinasVista& rotinas) {
  if (modos.modo_tecnico) {
    // Calling an empty std::function throws, hence the test; the return stands outside it, so the
    // mode is reported even when nothing was redrawn.
    if (rotinas.atualiza_modo_tecnico) rotinas.atualiza_modo_tecnico(false);
    return VistaAtualizada::Tecnica;
  }
  if (modos.modo_simulador) {
    if (rotinas.atualiza_modo_simulador) rotinas.atualiza_modo_simulador();
    return VistaAtualizada::Simulador;
  }
  if (modos.modo_ajuste_luz) {
    if (rotinas.atualiza_modo_ajuste_luz) rotinas.atualiza_modo_ajuste_luz();
    return VistaAtualizada::AjusteLuz;
  }
  if (modos.modo_contato) {
    if (rotinas.atualiza_modo_contato) rotinas.atualiza_modo_contato();
    return VistaAtualizada::Contato;
  }
  if (modos.desenho) {
    if (rotinas.atualiza_modo_desenho) rotinas.atualiza_modo_desenho();
    return VistaAtualizada::Desenho;
  }
  return VistaAtualizada::Nenhuma;
}
