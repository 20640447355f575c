// A short labelled list of dimensions of a pass: a title and up to 30 rows of label, value and
// unit. A row with an empty label is not part of the list.
#pragma once

#include <array>
#include <string>

struct ListaDimensoes {
  static constexpr int kLinhas = 30;
  std::string titulo;
  std::array<std::string, kLinhas + 1> rotulo;  // rows 1..30; index 0 unused
  std::array<double, kLinhas + 1> valor{};
  std::array<std::string, kLinhas + 1> unidade;
  // The string-table number of each row's label (0 for a row without one): what the row is, in any
  // interface language.
  std::array<int, kLinhas + 1> texto_rotulo{};

  // Number of rows that carry a label.
  int linhas_com_rotulo() const {
    int n = 0;
    for (int i = 1; i <= kLinhas; ++i)
      if (!rotulo[i].empty()) ++n;
    return n;
  }
};
