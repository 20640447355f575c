/*
 * Computes the horizontal and vertical offsets of radius leaders, their arrowheads and the
 * straight arrowhead. Two helpers project a length, stretched by 1 / cos 15°, onto the axes; the
 * leader functions feed them fixed lengths and angles, 40 and 20 for the screen, 4 and 2 for
 * paper. The caller supplies pi, and results are narrowed to float only at the end.
 */
#include "calc/desenho/setas.h"

#include <cmath>

namespace {

// A leader or flank of `comprimento` / cos 15° at the angle `graus`.
double cos_de(double comprimento, double graus12, double pi) {
  // graus12 is in radians: 7 * pi / 18 is 70°.
  return comprimento / std::cos(pi / 12) * std::cos(graus12);
}
double sen_de(double comprimento, double graus12, double pi) {
  return comprimento / std::cos(pi / 12) * std::sin(graus12);
}

}  // namespace

float calcula_seta_cos70_tela(double pi) { return static_cast<float>(cos_de(40, 7 * pi / 18, pi)); }
float calcula_seta2_cos70_tela(double pi) { return calcula_seta_cos70_tela(pi); }
float calcula_seta_sen70_tela(double pi) { return static_cast<float>(sen_de(40, 7 * pi / 18, pi)); }
float calcula_seta2_sen70_tela(double pi) { return calcula_seta_sen70_tela(pi); }
// 55° and 85° lie 15° either side of the leader's 70°, so dividing by cos 15° makes the head 20
// long measured along the leader.
float calcula_seta_cos55_tela(double pi) { return static_cast<float>(cos_de(20, 11 * pi / 36, pi)); }
float calcula_seta_sen55_tela(double pi) { return static_cast<float>(sen_de(20, 11 * pi / 36, pi)); }
float calcula_seta_cos85_tela(double pi) { return static_cast<float>(cos_de(20, 17 * pi / 36, pi)); }
float calcula_seta_sen85_tela(double pi) { return static_cast<float>(sen_de(20, 17 * pi / 36, pi)); }
// Half the base of an equilateral triangle 20 high: 20 * 0.5 / 0.866 is about 11.55.
float calcula_meia_base_seta_tela(double pi) { return static_cast<float>(20 * std::sin(pi / 6) / std::sin(pi / 3)); }

float calcula_seta_cos70_impressora(double pi) { return static_cast<float>(cos_de(4, 7 * pi / 18, pi)); }
float calcula_seta2_cos70_impressora(double pi) { return calcula_seta_cos70_impressora(pi); }
float calcula_seta_sen70_impressora(double pi) { return static_cast<float>(sen_de(4, 7 * pi / 18, pi)); }
float calcula_seta2_sen70_impressora(double pi) { return calcula_seta_sen70_impressora(pi); }
float calcula_seta_cos55_impressora(double pi) { return static_cast<float>(cos_de(2, 11 * pi / 36, pi)); }
float calcula_seta_sen55_impressora(double pi) { return static_cast<float>(sen_de(2, 11 * pi / 36, pi)); }
float calcula_seta_cos85_impressora(double pi) { return static_cast<float>(cos_de(2, 17 * pi / 36, pi)); }
float calcula_seta_sen85_impressora(double pi) { return static_cast<float>(sen_de(2, 17 * pi / 36, pi)); }
float calcula_meia_base_seta_impressora(double pi) {
  return static_cast<float>(2 * std::sin(pi / 6) / std::sin(pi / 3));
}

// The product is formed in double and rounded once.
float converte_radianos_graus(float a, double pi) { return static_cast<float>(static_cast<double>(a) * (180.0 / pi)); }
