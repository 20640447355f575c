// The finishing-block motor speed: one motor drives every stand of a block; a motor speed typed for
// it becomes each stand's roll speed through the stand's gear ratio, and the block's total power is
// set against the motor's power limits.
#pragma once

#include <string>
#include <vector>

#include "platform/chart.h"

struct Projeto;

enum class RecusaBloco {
  Nenhuma,
  Velocidade,           // the box's rule refuses the motor speed
  SemBloco,             // no block of that number
  PrimeiraGaiola,       // the block's first stand is not a rolling stand of the mill
  GaiolaSemPasse,       // a stand of the block does not roll or its first pass is not among the rolled passes
};

// The passes of a block, found stand by stand from its first stand by each stand's first pass key.
struct PlanoBloco {
  RecusaBloco recusa = RecusaBloco::Nenhuma;
  std::string motivo;  // why it was refused, as the window's status line shows it
  double rpm = 0;
  std::vector<int> linhas;  // the pass row of each stand of the block, in order
};
PlanoBloco plano_bloco(const Projeto& prj, int bloco, const std::string& rpm);

// The block's motor speed `rpm` given to pass row `passe`: its roll speed becomes the motor speed
// over the pass's gear ratio. False, with nothing written, for a speed that is not a number of 0 or
// more, a row outside the table or a gear ratio that is not a number above 0.
bool rotacao_motor_no_passe(Projeto& prj, const std::string& rpm, int passe);

// The chart of the block's motor: the motor of the stand of pass `referencia` (the block's last
// stand), its power envelope and regulation limit, and the block's working point (the motor speed of
// that pass, the total power). "Dados insuficientes" without a base speed, nominal power or maximum
// speed, or with a base speed of 0.
platform::ChartDescription grafico_motor_bloco(const Projeto& prj, int referencia, double potencia, double torque,
                                               double producao);

// The block's totals over its pass rows: power and torque summed, the production of its last pass.
// A pass of the block not calculated leaves the block without totals: `sem_resultado` is its row
// and the figures are 0.
struct TotaisBloco {
  double potencia = 0;
  double torque = 0;
  double producao = 0;
  int sem_resultado = 0;
};
TotaisBloco totais_bloco(const Projeto& prj, const std::vector<int>& linhas);

// The block's chart from its pass rows, the last one the reference: with its totals when every pass
// was calculated; else the motor alone, no operating point, and the pass without results with its
// reason where the figures would be.
platform::ChartDescription grafico_motor_bloco(const Projeto& prj, const std::vector<int>& linhas);
