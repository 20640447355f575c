/*
 * Builds, clears, copies and compares the in-memory project. The constructor and limpa_projeto
 * share one routine for everything outside the trains; limpa_projeto then also empties each train
 * in place, while a new project's trains are already built empty. Stand values are reached through
 * a single list of field pointers, so building and clearing cover the same fields. The pass keys
 * are kept in lists allocated on demand, and copying, comparing and clearing them creates no list
 * for a stand that has none.
 */
#include "model/projeto.h"

namespace {

// The stored-value fields of a stand block.
std::array<std::array<Valor, kMaxGaiolas + 1>*, 14> campos_valor(RegistroGaiolas& g) {
  // A stored-value array added to RegistroGaiolas has to be listed here and the 14 raised;
  // otherwise it starts as Null and limpa_projeto leaves the earlier project's values in it. The
  // pointers lead into `g` and last only as long as it does.
  return {&g.diametro_max_cilindros, &g.diametro_min_cilindros, &g.largura_mesa_cilindros,
          &g.motor_de_acionamento,   &g.distancia_passe_seguinte, &g.distancia_gaiola_seguinte,
          &g.numero_passes,          &g.numero_primeiro_passe,  &g.laminagaiola,
          &g.caixadagua,             &g.distanciaateagua,       &g.comprimentocaixa,
          &g.perdacaixa,             &g.IDgaiola};
}

const Valor& texto_vazio() {
  static const Valor vazio("");
  return vazio;
}

// Everything but the trains (a new project's trains are built empty).
void limpa_fora_dos_trens(Projeto& prj) {
  for (auto& campo : prj.dados_gerais) campo.clear();
  // Table cells are reset to the text "0", unlike the general data, which become empty.
  for (auto* t : {&prj.dados_equip, &prj.dados_equip1})
    for (auto& linha : *t) linha.fill("0");
  for (auto* t : {&prj.dados_passe, &prj.dados_passe1})
    for (auto& linha : *t) linha.fill("0");

  // No result of an earlier project or calculation may survive: every slot of every row.
  for (auto& linha : prj.resultados_passe) linha.fill(0.0);
  prj.situacao_calculo_passe.fill(false);
  for (auto& motivo : prj.motivo_nao_calculado) motivo.clear();
  prj.passe_em_calculo.velocidade_saida = 0;

  for (auto& m : prj.motores_laminador) m = RegistroMotor{};
  for (auto& b : prj.blocos_laminador) b = RegistroBloco{};

  prj.nome_laminador.clear();
  prj.aco_laminado_projeto = Valor("");
  prj.descricao_projeto = Valor("");
  prj.dados_adicionais_projeto = Valor("");
  prj.numero_despontes_projeto = Valor(0);
  prj.quantidade_produtos = 0;
  prj.total_passes = 0;
  prj.passes_analisados = 0;
  prj.total_trens = 0;
  prj.quantidade_motores = 0;
  prj.quantidade_blocos = 0;
  prj.passe_atual = 0;
}

}  // namespace

ChavesGaiolas::ChavesGaiolas(const ChavesGaiolas& o) { *this = o; }

// Each list is duplicated, so the two objects never share keys. The pointers are read directly
// because the changeable operator[] would allocate a list for every stand it touched.
ChavesGaiolas& ChavesGaiolas::operator=(const ChavesGaiolas& o) {
  if (this == &o) return *this;
  for (std::size_t s = 0; s < size(); ++s)
    listas_[s] = o.listas_[s] ? std::make_unique<Lista>(*o.listas_[s]) : nullptr;
  return *this;
}

// Frees the lists themselves, so a reference obtained earlier from operator[] must not be used
// afterwards.
void ChavesGaiolas::limpa() {
  for (auto& l : listas_) l.reset();
}

// Both sides are const here, so a stand without a list reads as the shared empty one and equals a
// stand whose list holds 51 empty keys.
bool ChavesGaiolas::operator==(const ChavesGaiolas& o) const {
  for (std::size_t s = 0; s < size(); ++s)
    if ((*this)[s] != o[s]) return false;
  return true;
}

const ChavesGaiolas::Lista& ChavesGaiolas::vazia() {
  static const Lista lista{};
  return lista;
}

RegistroGaiolas::RegistroGaiolas() {
  // Texts, keys and numbers are built empty; only the values need the empty text instead of Null.
  for (auto* campo : campos_valor(*this)) campo->fill(texto_vazio());
}

Projeto::Projeto() {
  limpa_fora_dos_trens(*this);
  // The constant tables are filled only here; limpa_projeto does not touch them.
  inicializa_tabelas_constantes(constantes);
}

void limpa_projeto(Projeto& prj) {
  limpa_fora_dos_trens(prj);
  for (auto& trem : prj.trens_laminador) {
    trem.nome_do_trem.clear();
    trem.tipo_do_trem.clear();
    trem.numero_de_gaiolas = 0;
    trem.primeiro_passe = "0";
    RegistroGaiolas& g = trem.gaiolas;
    // Index 0 is cleared along with stands 1 to 50, whatever number of stands the train had.
    for (int s = 0; s <= kMaxGaiolas; ++s) {
      g.nome_da_gaiola[s].clear();
      g.numero_da_gaiola[s] = 0;
      g.tipo_da_gaiola[s].clear();
      for (auto* campo : campos_valor(g)) (*campo)[s] = texto_vazio();
      // The saver writes these copies back for stands without a pass row, so any left over would
      // carry one project's equipment into the next.
      g.equipamento_lido[s] = {};
    }
    g.id_passes.limpa();
  }
}
