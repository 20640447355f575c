// A run-time failure of the calculation (division by zero, square root of a negative, a value that
// does not read as a number, a missing band): the caller's own failure rule applies.
#pragma once

#include <stdexcept>

struct ErroCalculo : std::runtime_error {
  using std::runtime_error::runtime_error;
};
