// What a groove filling held against the entering bar where it stopped. A filling that finds the
// bar and the groove do not meet ends silently, keeping its values; before it ends it notes the
// groove's measure it compared, so that the pass's reason says what the step saw. The pass
// calculation clears the note before each pass.
#pragma once

#include <string>

void limpa_etapa_sem_resultado();
// Keeps the first note of the pass: the step that stopped the filling.
void anota_etapa_sem_resultado(const std::string& o_que_viu);
const std::string& etapa_sem_resultado();
// A groove higher at its gap than the entering bar: "altura do canal 391,80".
void anota_altura_do_canal(double altura);
