// The navigation state of the main window: the flags of a running pass step or redraw, and the
// strip state of each train panel (which train it shows, which page, and a stand that does not
// roll when one was picked). The current pass itself is the project's passe_atual; the strips,
// pages and selections are derived from it (model/navegacao/faixas.h), never kept as counters
// that could drift from it.
#pragma once

#include <optional>

struct EstadoNavegacao {
  // True from the start to the end of a pass step; cleared at the end of every step.
  bool passo_em_andamento = false;
  // True while the simulator mode command replays pass steps: a step then leaves the pass as it is.
  bool repetindo_passos = false;
  // Which pass a train entered from a tab selects: 1 its first pass that is rolled, 2 its last.
  int origem_troca_trem = 1;
  // A pass to keep current across a redraw of the train diagrams; 0 none.
  int passe_a_reselecionar = 0;
  // True while the resize timer redraws the technical train diagram (the pass is then kept).
  bool redesenho_apos_redimensionar = false;
};

// What one train panel shows.
struct EstadoFaixaGaiolas {
  int trem = 0;    // the selected tab's train; 0 before a diagram is drawn
  int pagina = 1;  // the page of the strip shown, from 1
  // A stand that does not roll, picked in the strip: it is shown selected ("Gaiola não lamina")
  // while the current pass stays the rolled pass it was.
  std::optional<int> gaiola_nao_laminada;
};
