/*
 * Flattens the project into a list where a parent comes before its children, so a tree can be
 * filled in one pass by looking up each parent's key. Fixed nodes take their text from the
 * interface language, the others their names from the project.
 */
#include "editor/arvore_editor.h"

#include <algorithm>

#include "editor/editor_comum.h"
#include "model/projeto.h"

std::vector<NoArvore> arvore_do_projeto(const Projeto& prj) {
  std::vector<NoArvore> nos;
  const auto pasta = [&](std::string chave, std::string pai, int texto) {
    nos.push_back({std::move(chave), std::move(pai), tx(prj, texto), ImagemNo::pasta, true});
  };
  nos.push_back({"projeto", "", tx(prj, 24), ImagemNo::projeto, false});
  pasta("lamina", "projeto", 492);
  for (auto [chave, texto] : {std::pair{"laminador", 493}, {"materiaprima", 497}, {"secaoinicial", 496},
                              {"processo", 498}, {"perdas", 499}})
    nos.push_back({chave, "lamina", tx(prj, texto), ImagemNo::pagina, false});

  pasta("trens", "projeto", 500);
  // The count comes from the project's data, so it is clamped to the table's limit; a negative one
  // gives an empty folder. Items are numbered from 1.
  for (int t = 1; t <= std::clamp<int>(prj.total_trens, 0, kMaxTrens); ++t) {
    const RegistroTrem& trem = prj.trens_laminador[t];
    nos.push_back({chave_trem(t), "trens", trem.nome_do_trem, ImagemNo::trem, false});
    // Added even for a train without stands.
    pasta(chave_pasta_gaiolas(t), chave_trem(t), 538);
    for (int s = 1; s <= std::clamp<int>(trem.numero_de_gaiolas, 0, kMaxGaiolas); ++s)
      nos.push_back({chave_gaiola(t, s), chave_pasta_gaiolas(t), trem.gaiolas.nome_da_gaiola[s], ImagemNo::gaiola, false});
  }

  pasta("gmotores", "projeto", 501);
  for (int m = 1; m <= std::clamp<int>(prj.quantidade_motores, 0, kMaxMotores); ++m)
    nos.push_back({chave_motor(m), "gmotores", prj.motores_laminador[m].nome_do_motor, ImagemNo::motor_bloco, false});

  pasta("blocos", "projeto", 985);
  for (int b = 1; b <= std::clamp<int>(prj.quantidade_blocos, 0, kMaxBlocos); ++b)
    nos.push_back({chave_bloco(b), "blocos", prj.blocos_laminador[b].nomebloco, ImagemNo::motor_bloco, false});
  return nos;
}
