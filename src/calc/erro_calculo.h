// A run-time failure of the calculation (division by zero, square root of a negative, a value that
// does not read as a number, a missing band): the caller's own failure rule applies.
#pragma once

#include <stdexcept>

struct ErroCalculo : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A value the user gives is missing or out of range, so the pass cannot be calculated. The text
// names the value and where it is, as the technical grid's heading shows it ("Peso Inicial vazio
// (Dados de Projeto > Processo)").
struct ValorEmFalta : ErroCalculo {
  using ErroCalculo::ErroCalculo;
};

// A groove whose typed values describe no groove (flanks that cross, a round that cannot close):
// the text names the values in conflict. Said as a value out of its range is, before any bar.
struct CanalImpossivelErro : ValorEmFalta {
  using ValorEmFalta::ValorEmFalta;
};
