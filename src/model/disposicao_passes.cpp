/*
 * Assigns a table row to each pass, identified by train, stand and position, and rebuilds the pass
 * tables when the mill's records change. disposicao_dos_passes works the rows out from the pass
 * counts alone, while the keys in column 20 tell which row holds a pass's data at present. An edit
 * goes through altera_disposicao: the picture is taken first, then the records change, the new
 * layout is checked, and only then does reorganiza_passes rewrite the tables from the picture.
 * That order matters, because once the counts have changed the old places can no longer be
 * derived.
 */
#include "model/disposicao_passes.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>

#include "model/chaves_passe.h"
#include "model/consultas.h"

namespace {

int trens(const Projeto& prj) { return std::clamp<int>(prj.total_trens, 0, kMaxTrens); }
int gaiolas(const Projeto& prj, int t) { return std::clamp<int>(prj.trens_laminador[t].numero_de_gaiolas, 0, kMaxGaiolas); }
bool linha_valida(int r) { return r >= 2 && r <= kMaxPasses; }

// The equipment values every pass of a stand carries: strands, roll position, distance, roll
// diameter, material, neck, bearing, idle torque, torque factor, gear ratio, mill spring.
constexpr int kColunasDaGaiola[] = {2, 4, 5, 6, 7, 8, 9, 10, 14, 15, 16};

}  // namespace

int passes_da_gaiola(const Projeto& prj, int trem, int gaiola) {
  const double n = numero_passes_da_gaiola(prj, trem, gaiola);
  // Written as a negation so that NaN gives 0 too, along with counts below 1. A count of 2.7 gives
  // 2, and the cap of 1000 keeps the cast to int within range.
  if (!(n >= 1)) return 0;
  return static_cast<int>(std::min(std::floor(n), 1000.0));
}

int Pega_Ultimo_passe_Gaiola_Anterior(const Projeto& prj, int trem, int gaiola, int ppasseverif) {
  int p = 0;
  // Trains before `trem` count with all their stands, `trem` itself only up to the stand before
  // `gaiola`. With ppasseverif 1 and one earlier stand of 3 passes, the result is 1 + 3 - 1 = 3,
  // so this stand starts at pass 4.
  for (int t = 1; t <= std::min(trem, kMaxTrens); ++t) {
    const int ultima = (t < trem) ? gaiolas(prj, t) : std::min(gaiola - 1, kMaxGaiolas);
    for (int s = 1; s <= ultima; ++s) p += passes_da_gaiola(prj, t, s);
  }
  return ppasseverif + p - 1;
}

void limpacamposidpasse(Projeto& prj) {
  for (int t = 1; t <= trens(prj); ++t)
    for (int s = 1; s <= gaiolas(prj, t); ++s)
      for (int k = 1; k <= std::min(passes_da_gaiola(prj, t, s), kMaxPasses); ++k)
        prj.trens_laminador[t].gaiolas.id_passes[s][k].clear();
  for (int r = 1; r <= kMaxPasses; ++r) {
    prj.dados_equip[r][20] = "0";
    prj.dados_equip1[r][20] = "0";
  }
}

std::vector<LinhaPasse> linhas_da_gaiola(const Projeto& prj, int trem, int gaiola) {
  std::vector<LinhaPasse> linhas;
  if (trem < 1 || trem > kMaxTrens || gaiola < 1 || gaiola > kMaxGaiolas) return linhas;
  const auto& chaves = prj.trens_laminador[trem].gaiolas.id_passes[gaiola];
  // One entry is added for every position, so entry k - 1 is pass k. A pass whose key is unset or
  // in neither table keeps row 0, and callers must test for that before using the row. The rolled
  // table is searched first and wins if both hold the key.
  for (int k = 1; k <= std::min(passes_da_gaiola(prj, trem, gaiola), kMaxPasses); ++k) {
    LinhaPasse l;
    if (chave_definida(chaves[k])) {
      if (int r = indice_do_id_passe(prj, chaves[k])) l = {false, r};
      else if (int r1 = indice_do_id_passe1(prj, chaves[k])) l = {true, r1};
    }
    linhas.push_back(l);
  }
  return linhas;
}

// The row is not checked here: with row 0, meaning the pass lies nowhere, this would hand out the
// header row for writing.
std::array<Celula, kColunasEquip + 1>& linha_equip(Projeto& prj, const LinhaPasse& l) {
  return l.estacionado ? prj.dados_equip1[l.linha] : prj.dados_equip[l.linha];
}
const std::array<Celula, kColunasEquip + 1>& linha_equip(const Projeto& prj, const LinhaPasse& l) {
  return l.estacionado ? prj.dados_equip1[l.linha] : prj.dados_equip[l.linha];
}

// -------------------------------------------------------------------------------------------------
// Layout.

std::vector<PosicaoPasse> disposicao_dos_passes(const Projeto& prj) {
  std::vector<PosicaoPasse> posicoes;
  // `rolada` is the next free rolled row, `completa` the full row of the current stand's first
  // pass. Take stands A, B, C of 3 passes with B not rolling: A gets rolled 2 to 4; B gets parked
  // 5 and rolled 5 and 6; C starts at rolled 7, while `completa` has reached 8.
  int rolada = 2;
  int completa = 2;
  for (int t = 1; t <= trens(prj); ++t)
    for (int s = 1; s <= gaiolas(prj, t); ++s) {
      const int n = std::min(passes_da_gaiola(prj, t, s), kMaxPasses);
      const bool inativa = gaiola_inativa(prj, t, s);
      for (int k = 1; k <= n; ++k) {
        PosicaoPasse p{t, s, k, {}};
        if (inativa && k == 1) p.onde = {true, completa};
        else p.onde = {false, rolada++};
        posicoes.push_back(p);
      }
      // Advances by all the stand's passes, parked one included, which is why it can run ahead of
      // `rolada`. Neither counter stops at the table's end, so rows beyond it do appear in the
      // result and disposicao_cabe can detect them.
      completa += n;
    }
  return posicoes;
}

bool disposicao_cabe(const Projeto& prj) {
  // Rows 2 to 50 hold 49 rolled passes; a 50th would land on row 51 and make the layout fail.
  for (const PosicaoPasse& p : disposicao_dos_passes(prj))
    if (!linha_valida(p.onde.linha)) return false;
  return true;
}

RetratoPasses retrato_dos_passes(const Projeto& prj) {
  RetratoPasses retrato;
  const std::vector<PosicaoPasse> posicoes = disposicao_dos_passes(prj);
  std::set<std::pair<bool, int>> usadas;

  // The rows found through the keys first: they hold their passes whatever the layout says.
  std::vector<const PosicaoPasse*> sem_linha;
  for (const PosicaoPasse& p : posicoes) {
    const std::string& chave = prj.trens_laminador[p.trem].gaiolas.id_passes[p.gaiola][p.posicao];
    LinhaPasse l;
    if (chave_definida(chave)) {
      if (int r = indice_do_id_passe(prj, chave)) l = {false, r};
      else if (int r1 = indice_do_id_passe1(prj, chave)) l = {true, r1};
    }
    // A row belongs to one pass only. When two passes carry the same key, the first in layout
    // order takes the row and the second is left to the fallback below. Row 0 is tested first so
    // that it never enters `usadas`.
    if (l.linha == 0 || !usadas.insert({l.estacionado, l.linha}).second) {
      sem_linha.push_back(&p);
      continue;
    }
    ConteudoPasse c;
    c.equip = linha_equip(prj, l);
    c.passe = l.estacionado ? prj.dados_passe1[l.linha] : prj.dados_passe[l.linha];
    retrato.passes[{p.trem, p.gaiola, p.posicao}] = c;
  }

  // A pass without a key of its own holds the row of its place, unless another pass's key holds it.
  std::set<std::string> chaves_em_uso;
  for (const PosicaoPasse& p : posicoes) {
    const std::string& chave = prj.trens_laminador[p.trem].gaiolas.id_passes[p.gaiola][p.posicao];
    if (chave_definida(chave)) chaves_em_uso.insert(chave);
  }
  // The fallback runs after all key lookups, so a pass without a usable key cannot take a row that
  // a later pass's key points to. A pass that finds no row here is absent from the picture, and
  // reorganiza_passes then treats it as new.
  for (const PosicaoPasse* p : sem_linha) {
    const LinhaPasse& l = p->onde;
    if (!linha_valida(l.linha) || usadas.count({l.estacionado, l.linha})) continue;
    const auto& equip = linha_equip(prj, l);
    if (chave_definida(equip[20]) && chaves_em_uso.count(equip[20])) continue;
    usadas.insert({l.estacionado, l.linha});
    ConteudoPasse c;
    c.equip = equip;
    c.passe = l.estacionado ? prj.dados_passe1[l.linha] : prj.dados_passe[l.linha];
    c.equip[20] = "0";  // the key it may carry is no pass's key
    retrato.passes[{p->trem, p->gaiola, p->posicao}] = c;
  }
  return retrato;
}

void reorganiza_passes(Projeto& prj, const RetratoPasses& antes) {
  // New tables: the header row and the initial section stay, every other row starts empty.
  auto equip = std::make_unique<TabelaEquip>();
  auto equip1 = std::make_unique<TabelaEquip>();
  auto passe = std::make_unique<TabelaPasse>();
  auto passe1 = std::make_unique<TabelaPasse>();
  for (auto* t : {equip.get(), equip1.get()})
    for (auto& l : *t) l.fill("0");
  for (auto* t : {passe.get(), passe1.get()})
    for (auto& l : *t) l.fill("0");
  for (int r = 0; r <= 1; ++r) {
    (*equip)[r] = prj.dados_equip[r];
    (*equip1)[r] = prj.dados_equip1[r];
    (*passe)[r] = prj.dados_passe[r];
    (*passe1)[r] = prj.dados_passe1[r];
  }

  // Every key list is emptied, also for stands outside the mill, so no key stays behind at a place
  // that lost its pass. The keys to be kept survive in column 20 of the picture.
  for (RegistroTrem& trem : prj.trens_laminador)
    for (auto& chaves : trem.gaiolas.id_passes)
      for (auto& k : chaves) k.clear();

  std::vector<PosicaoPasse> sem_chave;
  std::set<std::string> chaves_postas;
  for (const PosicaoPasse& p : disposicao_dos_passes(prj)) {
    if (!linha_valida(p.onde.linha)) continue;
    ConteudoPasse c;
    // Contents follow the place, not the row. If stand 1 grows from 2 to 3 passes, the first pass
    // of a rolling stand 2 moves from row 4 to row 5 with its data and key, and row 4 goes to the
    // new pass.
    if (auto it = antes.passes.find({p.trem, p.gaiola, p.posicao}); it != antes.passes.end()) {
      c = it->second;
    } else {
      c.equip.fill("0");
      c.passe.fill("0");
      // A new pass of a stand takes the stand's equipment values from the stand's other passes.
      for (int k = 1; k <= kMaxPasses; ++k)
        if (auto o = antes.passes.find({p.trem, p.gaiola, k}); o != antes.passes.end()) {
          for (int col : kColunasDaGaiola) c.equip[col] = o->second.equip[col];
          break;
        }
      c.equip[20] = "0";
    }
    auto& destino_equip = p.onde.estacionado ? (*equip1)[p.onde.linha] : (*equip)[p.onde.linha];
    auto& destino_passe = p.onde.estacionado ? (*passe1)[p.onde.linha] : (*passe)[p.onde.linha];
    destino_equip = c.equip;
    destino_passe = c.passe;
    destino_equip[0] = "0";
    destino_passe[0] = "0";
    const std::string chave = c.equip[20];
    // The first pass to present a key keeps it; a repeated or unset key is cleared from the row
    // and the pass waits for a new one.
    if (chave_definida(chave) && chaves_postas.insert(chave).second) {
      prj.trens_laminador[p.trem].gaiolas.id_passes[p.gaiola][p.posicao] = chave;
    } else {
      destino_equip[20] = "0";
      sem_chave.push_back(p);
    }
  }
  prj.dados_equip = *equip;
  prj.dados_equip1 = *equip1;
  prj.dados_passe = *passe;
  prj.dados_passe1 = *passe1;

  // New keys are drawn only now, when `prj` holds the new tables and all kept keys. Each one is
  // stored in the equipment row, the groove row and the stand's list before the next is requested.
  for (const PosicaoPasse& p : sem_chave) {
    const std::string chave = pegachave(prj);
    auto& e = p.onde.estacionado ? prj.dados_equip1[p.onde.linha] : prj.dados_equip[p.onde.linha];
    auto& g = p.onde.estacionado ? prj.dados_passe1[p.onde.linha] : prj.dados_passe[p.onde.linha];
    e[20] = chave;
    g[30] = chave;
    prj.trens_laminador[p.trem].gaiolas.id_passes[p.gaiola][p.posicao] = chave;
  }
  atualiza_posicao_passes(prj, prj.primeiro_passe_laminador);
}

bool altera_disposicao(Projeto& prj, const std::function<void()>& mudanca, const std::function<void()>& desfaz,
                       RetratoPasses* fora) {
  // Until reorganiza_passes runs, the pass tables are untouched, so on a refusal `desfaz` has only
  // to reverse what `mudanca` did. `fora` is left as it was in that case.
  RetratoPasses antes = retrato_dos_passes(prj);
  mudanca();
  if (!disposicao_cabe(prj)) {
    desfaz();
    return false;
  }
  // Passes that left earlier come back at their places; what the mill holds now comes first. A pass
  // that comes back to a stand still in the mill takes the stand's equipment values as they are now.
  if (fora)
    for (const auto& [lugar, conteudo] : fora->passes) {
      if (antes.passes.count(lugar)) continue;
      ConteudoPasse volta = conteudo;
      const auto [t, s, k] = lugar;
      for (int outro = 1; outro <= kMaxPasses; ++outro)
        if (auto o = antes.passes.find({t, s, outro}); outro != k && o != antes.passes.end()) {
          for (int col : kColunasDaGaiola) volta.equip[col] = o->second.equip[col];
          break;
        }
      antes.passes.emplace(lugar, std::move(volta));
    }
  reorganiza_passes(prj, antes);
  if (fora) {
    // All of `fora` was merged into `antes`, so it is refilled with whatever still has no place.
    // Lowering a count from 5 to 3 stores positions 4 and 5; raising it to 4 brings back position
    // 4 and keeps 5 stored. Moving the contents out is fine here because the tables are already
    // rebuilt.
    std::set<std::tuple<int, int, int>> lugares;
    for (const PosicaoPasse& p : disposicao_dos_passes(prj)) lugares.insert({p.trem, p.gaiola, p.posicao});
    fora->passes.clear();
    for (auto& [lugar, conteudo] : antes.passes)
      if (!lugares.count(lugar)) fora->passes.emplace(lugar, std::move(conteudo));
  }
  return true;
}

void da_chaves_aos_passes(Projeto& prj) {
  std::set<std::string> em_uso;
  const std::vector<PosicaoPasse> posicoes = disposicao_dos_passes(prj);
  for (const PosicaoPasse& p : posicoes) {
    const std::string& chave = prj.trens_laminador[p.trem].gaiolas.id_passes[p.gaiola][p.posicao];
    if (chave_definida(chave)) em_uso.insert(chave);
  }
  for (const PosicaoPasse& p : posicoes) {
    // A reference into the stand's list, so assigning the new key below stores it there as well.
    std::string& chave = prj.trens_laminador[p.trem].gaiolas.id_passes[p.gaiola][p.posicao];
    // A key counts only if it leads to a row; one found in neither table is replaced like a
    // missing one.
    if (chave_definida(chave) && (indice_do_id_passe(prj, chave) || indice_do_id_passe1(prj, chave))) continue;
    if (!linha_valida(p.onde.linha)) continue;
    auto& e = p.onde.estacionado ? prj.dados_equip1[p.onde.linha] : prj.dados_equip[p.onde.linha];
    if (chave_definida(e[20]) && em_uso.count(e[20])) continue;  // the row is another pass's
    chave = pegachave(prj);
    e[20] = chave;
    (p.onde.estacionado ? prj.dados_passe1 : prj.dados_passe)[p.onde.linha][30] = chave;
    em_uso.insert(chave);
  }
}
