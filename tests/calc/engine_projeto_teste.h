// Small projects for the calculation tests. A Projeto is large: tests hold it on the heap.
#pragma once

#include <memory>
#include <string>

#include "model/projeto.h"

namespace engine_teste {

inline std::unique_ptr<Projeto> novo_projeto() { return std::make_unique<Projeto>(); }

// One train with `gaiolas` one-pass stands; stand s holds the pass of row s + 1 with key "k<s>".
inline void monta_trem(Projeto& prj, int gaiolas, const std::string& tipo_trem = "Aberto Duo") {
  prj.total_trens = 1;
  RegistroTrem& t = prj.trens_laminador[1];
  t.tipo_do_trem = tipo_trem;
  t.numero_de_gaiolas = static_cast<std::int16_t>(gaiolas);
  for (int s = 1; s <= gaiolas; ++s) {
    const std::string chave = std::to_string(100 + s);
    t.gaiolas.nome_da_gaiola[s] = "G" + std::to_string(s);
    t.gaiolas.numero_passes[s] = "1";
    t.gaiolas.laminagaiola[s] = "Sim";
    t.gaiolas.caixadagua[s] = "Não";
    t.gaiolas.id_passes[s][1] = chave;
    prj.dados_equip[s + 1][20] = chave;
  }
}

// A pass that no groove routine fills (its type is not a groove type): the calculation then works
// from the pass's own stored row, which this sets up so that the spread step has what it needs.
//   incoming bar (row p-1): width 100, height 100, area 10000
//   stored row p: common width 100, groove area 7000 (mean height 70), bar area 10000,
//                 groove-bottom diameter 335 (exit height 70), exit area 7500
//   roll diameter 400, gap 5, cast-steel rolls, 1 strand, 100 rpm, 1000 °C
inline void monta_passe_sem_canal(Projeto& prj, int p) {
  auto& ant = prj.resultados_passe[p - 1];
  ant[2] = 100;
  ant[3] = 10000;
  ant[50] = 100;
  auto& r = prj.resultados_passe[p];
  r[6] = 100;
  r[7] = 7000;
  r[8] = 10000;
  r[26] = 335;
  r[3] = 7500;
  r[2] = 100;
  r[15] = 350;
  auto& e = prj.dados_equip[p];
  e[1] = "";
  e[2] = "1";
  e[6] = "400";
  e[7] = "1";
  e[8] = "250";
  e[9] = "2";
  e[10] = "4";
  e[11] = "100";
  e[12] = "1000";
  e[14] = "0";
  prj.dados_passe[p][1] = "5";
  prj.passe_em_calculo.largura_canal_teorico = 1000;
}

}  // namespace engine_teste
