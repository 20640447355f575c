// The strip state of each train panel of the main window: which train it shows, which page, and a
// stand that does not roll when one was picked. The current pass itself is the project's
// passe_atual; the strips, pages and selections are derived from it (model/navegacao/faixas.h), never kept as counters that could drift from it.
#pragma once

#include <optional>

// What one train panel shows.
struct EstadoFaixaGaiolas {
  int trem = 0;    // the selected tab's train; 0 before a diagram is drawn
  int pagina = 1;  // the page of the strip shown, from 1
  // A stand that does not roll, picked in the strip: it is shown selected ("Gaiola não lamina")
  // while the current pass stays the rolled pass it was.
  std::optional<int> gaiola_nao_laminada;
};
