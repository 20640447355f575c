// Which motor drives a stand: the one lookup the calculation, the technical grid and the editor share.
#pragma once

#include <optional>
#include <string>

struct Projeto;

// Upper case of a UTF-8 text as motor names are compared: the ASCII letters and the accented letters
// of Latin-1 ("é" -> "É"); every other byte is kept.
std::string maiusculas_motor(const std::string& texto);

// Index (1 to quantidade_motores) of the motor named `nome`: blanks around `nome` are dropped and
// case is ignored; when several motors match, the last one wins. 0 for an empty name or no match.
int indice_motor(const Projeto& prj, const std::string& nome);

// The motor of stand `gaiola` of train `trem` (its motor_de_acionamento looked up as above); 0 when
// the stand is out of range or names no motor of the project.
int motor_da_gaiola(const Projeto& prj, int trem, int gaiola);

// The nominal torque of a motor, kNm: 9.55 x power (kW) / speed (rpm), worked out in double
// precision and kept in single precision. No value for a speed of 0.
std::optional<float> calcula_torque(float rotacao, float potencia);
