// What the groove-window tests over every example mill share: the window's picture and a printed
// page as recording surfaces, and the mills that between them roll every groove type.
#pragma once

#include <vector>

#include "model/projeto.h"
#include "platform/qt/superficie_desenho.h"
#include "support/fixture_projeto.h"
#include "support/projeto_todos_canais.h"

namespace laminadores_desenho {

// The groove window's picture box.
struct Picture : platform::RecordingSurface {
  Picture() : RecordingSurface(577, 441) {}
};

// A printed A4 landscape page, in millimetres.
struct Pagina : platform::RecordingSurface {
  Pagina() : RecordingSurface(1123, 794) { set_scale_mode(platform::ScaleMode::Millimeter); }
};

struct Laminador {
  const char* nome;
  void (*monta)(Projeto&);
};

// The mills that roll every groove type, then the example mill.
inline std::vector<Laminador> laminadores() {
  std::vector<Laminador> v;
  for (const auto& m : projetos_todos_canais()) v.push_back({m.nome, m.monta});
  v.push_back({"exemplo", monta_projeto_exemplo});
  return v;
}

}  // namespace laminadores_desenho
