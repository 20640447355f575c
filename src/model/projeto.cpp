#include "model/projeto.h"

Projeto::Projeto() {
  for (auto* t : {&dados_equip, &dados_equip1})
    for (auto& row : *t) row.fill("0");
  for (auto* t : {&dados_passe, &dados_passe1})
    for (auto& row : *t) row.fill("0");
}
