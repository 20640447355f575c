// The error the project file routines raise for the caller to report: a file that cannot be
// loaded, a count out of range, no project open.
#pragma once

#include <stdexcept>

struct ErroProjeto : std::runtime_error {
  using std::runtime_error::runtime_error;
};
