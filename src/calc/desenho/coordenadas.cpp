/*
 * Converts drawing millimetres to picture units, picture lengths back to millimetres, and drawing
 * coordinates to sheet millimetres.
 */
#include "calc/desenho/coordenadas.h"

#include <cmath>

double calcula_x_tela(const JanelaTela& j, float x) {
  // The left edge is expected at or below 0, so its absolute value completes the width: -50 and 50
  // give 10 units per mm.
  const float r = static_cast<float>(1000.0 / (j.x[2] + std::fabs(j.x[1])));
  return static_cast<double>(r) * std::fabs(static_cast<double>(x) - j.x[1]);
}

double calcula_y_tela(const JanelaTela& j, float y) {
  const float r = static_cast<float>(1000.0 / (j.y[1] + std::fabs(j.y[2])));
  return static_cast<double>(r) * std::fabs(j.y[1] - static_cast<double>(y));
}

double calcula_fator_x_tela(const JanelaTela& j, float a) {
  // Twice the left edge stands for the width, which holds for a view centred on x = 0.
  return static_cast<double>(a) * std::fabs(2.0 * j.x[1]) / 1000.0;
}

double calcula_fator_y_tela(const JanelaTela& j, float a) {
  return static_cast<double>(a) * std::fabs(2.0 * j.y[1]) / 1000.0;
}

float centro_folha_x(int modo_escala_impressao) { return modo_escala_impressao == 0 ? 120.0f : 150.0f; }

float calcula_x_impressora(int modo_escala_impressao, float x, float s) {
  return centro_folha_x(modo_escala_impressao) + x * s / 2.0f;
}

float calcula_y_impressora(float y, float s) { return 30.0f + (160.0f - y * s) / 2.0f; }
