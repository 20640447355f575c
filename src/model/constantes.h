// Constant tables of the geometry and the drawings: pi and the angle factors, the increment bands
// read by the box and flat-roll filling, and the screen size in pixels.
#pragma once

#include <array>

struct FaixaAcrescimo {
  double limite = 0;  // threshold
  double fator = 0;
};

struct TabelasConstantes {
  double pi = 0;
  double radianos_por_grau = 0;
  double graus_por_radiano = 0;
  // Rows 0..4 hold the bands; rows 5..10 stay empty.
  std::array<FaixaAcrescimo, 11> tabela_faixas_acrescimo{};
  int largura_tela_pixels = 0;
  int altura_tela_pixels = 0;
};

// Fills the bands, then pi = 4·atan(1), then the two angle factors. May run any number of times.
void inicializa_tabelas_constantes(TabelasConstantes& c);

// Row of the band table for a value v: the row with the largest threshold strictly below v,
// scanning rows 4 down to 0; -1 when v lies at or below every threshold (no row).
int linha_faixa_acrescimo(const TabelasConstantes& c, double v);
