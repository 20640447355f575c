// The groove type text of a pass row, as the pass pictures and the technical grid read it.
#pragma once

#include <string>

#include "model/campos.h"
#include "model/projeto.h"

// The groove type text of row p of the equipment table, or a blank text for a row outside
// `primeira_linha`..kMaxPasses. Row 0 is no pass: the pass pictures read it as blank, while the
// technical grid, the entry bar and the thumbnails read what it holds (primeira_linha 0).
inline const std::string& tipo_do_passe(const Projeto& prj, int p, int primeira_linha = 1) {
  static const std::string vazio;
  return p >= primeira_linha && p <= kMaxPasses ? prj.dados_equip[p][col_equip::tipo_canal].texto() : vazio;
}
