#include "calc/etapa_sem_resultado.h"

#include "platform/vbnum.h"

namespace {

// One calculation runs on one thread; each thread keeps its own note.
thread_local std::string nota;

}  // namespace

void limpa_etapa_sem_resultado() { nota.clear(); }

void anota_etapa_sem_resultado(const std::string& o_que_viu) {
  if (nota.empty()) nota = o_que_viu;
}

const std::string& etapa_sem_resultado() { return nota; }

void anota_altura_do_canal(double altura) {
  anota_etapa_sem_resultado("altura do canal " + platform::format_mask(altura, "0.00"));
}
