// A text fitted into the width of its cell on paper: as it is where it fits, else printed smaller
// down to a least size, and then cut short with "…".
#pragma once

#include <functional>
#include <string>

struct TextoAjustado {
  std::string texto;
  double tamanho = 0;  // points
};

// `mede(texto, tamanho)` gives the width of one line of the text at that size, in the units of
// `largura`. A cell of no width takes no text.
TextoAjustado ajusta_a_largura(const std::string& texto, double tamanho, double menor, double largura,
                               const std::function<double(const std::string&, double)>& mede);
