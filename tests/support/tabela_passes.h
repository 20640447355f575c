// What a roll pass designer reads off a calculated mill, pass by pass: the motor's working point
// against its ratings, and a plain-text table of the passes (groove, exit size, reduction,
// elongation, fill, temperature, roll speed, rpm, motor load). Both read the program's own results.
#pragma once

#include <string>

struct Projeto;

// The motor of a pass at its working point.
struct CargaMotor {
  bool tem_motor = false;
  double relacao = 0;          // gear ratio, motor rpm per roll rpm
  double rotacao = 0;          // motor speed, rpm
  double rotacao_base = 0;     // rpm
  double rotacao_maxima = 0;   // rpm
  double potencia = 0;         // kW the pass takes
  double potencia_nominal = 0; // kW
  // Power the motor gives at its speed: the nominal power from the base speed up, in proportion to
  // the speed below it (constant torque).
  double potencia_disponivel = 0;
  double torque_motor = 0;     // kNm at the motor shaft: the rolls' torque through the gear
  double torque_nominal = 0;   // kNm: nominal power at base speed
  // The larger of power / available power and torque / nominal torque (1: the motor's limit).
  double carga = 0;
};
CargaMotor carga_motor(const Projeto& prj, int p);

// The pass table of the whole mill, one line per rolled pass.
std::string tabela_passes(const Projeto& prj);
