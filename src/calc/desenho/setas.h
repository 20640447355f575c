// Arrowheads and radius leaders of the dimension lines: the horizontal and vertical extents the
// routines add to an end point, in picture units (screen) and in sheet mm (paper, one tenth).
// Each is computed from the program's pi and rounded to single precision.
//
// Straight arrowhead: 20 (2 mm) long with a 60° tip; its half base is meia_base_seta.
// Radius leader: 40 / cos 15° (4 / cos 15° mm) long at 70° to the horizontal; its arrowhead has
// flanks 20 / cos 15° (2 / cos 15° mm) long at 55° and 85°.
#pragma once

float calcula_seta_cos70_tela(double pi);
float calcula_seta2_cos70_tela(double pi);
float calcula_seta_sen70_tela(double pi);
float calcula_seta2_sen70_tela(double pi);
float calcula_seta_cos55_tela(double pi);
float calcula_seta_sen55_tela(double pi);
float calcula_seta_cos85_tela(double pi);
float calcula_seta_sen85_tela(double pi);
float calcula_meia_base_seta_tela(double pi);

float calcula_seta_cos70_impressora(double pi);
float calcula_seta2_cos70_impressora(double pi);
float calcula_seta_sen70_impressora(double pi);
float calcula_seta2_sen70_impressora(double pi);
float calcula_seta_cos55_impressora(double pi);
float calcula_seta_sen55_impressora(double pi);
float calcula_seta_cos85_impressora(double pi);
float calcula_seta_sen85_impressora(double pi);
float calcula_meia_base_seta_impressora(double pi);

// Radians to degrees: a · (180 / pi), rounded to single precision.
float converte_radianos_graus(float a, double pi);

// Length of the straight arrowhead along its line: 20 picture units, 2 sheet mm.
constexpr float kComprimentoSetaTela = 20.0f;
constexpr float kComprimentoSetaImpressora = 2.0f;
