// Small readers of editor pages for the tests.
#pragma once

#include <string>
#include <vector>

#include "editor/pagina.h"

inline std::vector<std::string> legendas(const Pagina& p) {
  std::vector<std::string> r;
  for (int i = 1; i < p.total_linhas(); ++i) r.push_back(p.linha(i).legenda);
  return r;
}

inline std::vector<std::string> valores(const Pagina& p) {
  std::vector<std::string> r;
  for (int i = 1; i < p.total_linhas(); ++i) r.push_back(p.linha(i).valor);
  return r;
}

// The rows whose value cell is read-only.
inline std::vector<int> linhas_cinzas(const Pagina& p) {
  std::vector<int> r;
  for (int i = 1; i < p.total_linhas(); ++i)
    if (p.linha(i).somente_leitura) r.push_back(i);
  return r;
}

// The row with this caption; 0 when none.
inline int linha_de(const Pagina& p, const std::string& legenda) {
  for (int i = 1; i < p.total_linhas(); ++i)
    if (p.linha(i).legenda == legenda) return i;
  return 0;
}
