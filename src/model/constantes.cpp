/*
 * Fills the shared table of angle factors and increment bands, and finds the band a value falls
 * in.
 */
#include "model/constantes.h"

#include <cmath>

void inicializa_tabelas_constantes(TabelasConstantes& c) {
  c.tabela_faixas_acrescimo = {};
  c.tabela_faixas_acrescimo[0] = {0.0, 0.025};
  c.tabela_faixas_acrescimo[1] = {0.05, 0.05};
  c.tabela_faixas_acrescimo[2] = {0.15, 0.075};
  c.tabela_faixas_acrescimo[3] = {0.3, 0.1};
  c.tabela_faixas_acrescimo[4] = {0.5, 0.125};
  c.pi = 4.0 * std::atan(1.0);
  c.radianos_por_grau = c.pi / 180.0;
  c.graus_por_radiano = 180.0 / c.pi;
}

int linha_faixa_acrescimo(const TabelasConstantes& c, double v) {
  // Thresholds ascend, so scanning downwards meets the largest one first: 0.2 gives row 2, exactly
  // 0.15 gives row 1.
  for (int i = 4; i >= 0; --i)
    if (v > c.tabela_faixas_acrescimo[i].limite) return i;
  return -1;
}
