/*
 * Finds, moves and creates the text keys that tie a rolling pass to its place in the mill. A key
 * sits in column 20 of the equipment tables, where a lookup gives a table row, and in the
 * id_passes of a stand, which linhas_idpasse flattens into an ordered list for questions about
 * neighbours. A pass is parked by copia_passe_para_secundario before remove_passe, and comes back
 * by insere_passe before limpa_passe_secundario, because the second step of each pair erases what
 * the first one reads. Rows count from 1, 0 stands for not found, and a cleared row holds "0" in
 * its cells.
 */
#include "model/chaves_passe.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "model/consultas.h"
#include "model/conversao.h"
#include "model/erro_projeto.h"
#include "model/projeto.h"

namespace {

std::string sem_brancos(const std::string& s) {
  std::size_t a = 0, b = s.size();
  while (a < b && (s[a] == ' ' || s[a] == '\t')) ++a;
  while (b > a && (s[b - 1] == ' ' || s[b - 1] == '\t')) --b;
  return s.substr(a, b - a);
}

// Compares the text exactly, without trimming blanks or leading zeros, and stops at the first
// match. A result of 0 must be tested before it is used as a row.
int procura(const TabelaEquip& t, const std::string& chave) {
  for (int r = 1; r <= kMaxPasses; ++r)
    if (t[r][20] == chave) return r;
  return 0;
}

bool linha_valida(int r) { return r >= 1 && r <= kMaxPasses; }

// The decimal text of a key given as text: blanks removed, and a whole number without its
// leading zeros.
std::string texto_da_chave(const std::string& chave) {
  std::string t = sem_brancos(chave);
  // Only an all-digit text loses its zeros: " 00120 " gives "120" and "000" gives "0", while
  // "012a" keeps its zero and an empty key stays empty.
  if (!t.empty() && std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    std::size_t i = t.find_first_not_of('0');
    t = (i == std::string::npos) ? "0" : t.substr(i);
  }
  return t;
}

// Position (from 1) of the first stored row holding the key; 0 when none.
int posicao_na_tabela(const std::vector<LinhaIdPasse>& linhas, const std::string& chave) {
  const std::string t = texto_da_chave(chave);
  for (std::size_t i = 0; i < linhas.size(); ++i)
    if (sem_brancos(linhas[i].IDpasse) == t) return static_cast<int>(i) + 1;
  return 0;
}

// The row after the key's row (its own row when it is the last); nullptr when absent.
const LinhaIdPasse* linha_seguinte(const std::vector<LinhaIdPasse>& linhas, const std::string& chave) {
  const int p = posicao_na_tabela(linhas, chave);
  if (p == 0) return nullptr;
  // p counts from 1, so used as an index from 0 it already names the following row. With three
  // rows, p = 2 gives index 2, the third row; p = 3 falls back to index 2, its own row.
  const std::size_t i = static_cast<std::size_t>(p) < linhas.size() ? p : p - 1;
  return &linhas[i];
}

}  // namespace

bool existe_id_passe(const Projeto& prj, const std::string& chave) { return procura(prj.dados_equip, chave) != 0; }
int indice_do_id_passe(const Projeto& prj, const std::string& chave) { return procura(prj.dados_equip, chave); }
int indice_do_id_passe_copia(const Projeto& prj, const std::string& chave) { return procura(prj.dados_equip, chave); }
int indice_do_id_passe1(const Projeto& prj, const std::string& chave) { return procura(prj.dados_equip1, chave); }

// Gives column 19, the distance to the next pass, from the first row that holds the key once
// blanks are trimmed. The main table is searched before the secondary one, and a key in neither
// gives 0; a distance that is not a number raises an error instead.
double valor_por_id_passe(const Projeto& prj, const std::string& chave) {
  const std::string k = sem_brancos(chave);
  for (const TabelaEquip* t : {&prj.dados_equip, &prj.dados_equip1}) {
    for (int r = 1; r <= kMaxPasses; ++r) {
      if (sem_brancos((*t)[r][20]) != k) continue;
      const std::string& distancia = (*t)[r][19];
      if (auto v = numero_de(distancia, prj.deslocamento_idioma)) return *v;
      throw ErroValorChave("distância até o passe seguinte não é um número: \"" + distancia + "\"");
    }
  }
  return 0;
}

void copia_passe_para_secundario(Projeto& prj, const std::string& chave, int r) {
  if (!linha_valida(r)) return;
  // Row 1 holds the initial section, so the first pass of the mill is row 2.
  int contador = 2;
  int destino = 0;
  for (int t = 1; t <= std::min<int>(prj.total_trens, kMaxTrens) && destino == 0; ++t) {
    const RegistroTrem& trem = prj.trens_laminador[t];
    for (int s = 1; s <= std::min<int>(trem.numero_de_gaiolas, kMaxGaiolas) && destino == 0; ++s) {
      const double passes = numero_passes_da_gaiola(prj, t, s);
      for (int k = 1; k <= passes && k <= kMaxPasses; ++k) {
        // The key is compared with the first key of the stand, so a match falls on that stand's
        // first pass. With stands of 1, 2 and 1 passes, their first keys lead to rows 2, 3 and 5.
        // Without a match destino stays 0 and nothing is copied.
        if (chave == trem.gaiolas.id_passes[s][1]) {
          destino = contador;
          break;
        }
        ++contador;
      }
    }
  }
  if (!linha_valida(destino)) return;
  prj.indice_passe_auxiliar = destino;
  for (int c = 1; c <= kColunasEquip; ++c) prj.dados_equip1[destino][c] = prj.dados_equip[r][c];
  for (int c = 1; c <= kColunasPasse; ++c) prj.dados_passe1[destino][c] = prj.dados_passe[r][c];
}

void remove_passe(Projeto& prj, const std::string&, int r) {
  if (!linha_valida(r)) return;
  // Goes upwards so that each row is read before it is overwritten; the opposite order would
  // spread row 50 over all the rows from r on.
  for (int i = r + 1; i <= kMaxPasses; ++i) {
    for (int c = 1; c <= kColunasEquip; ++c) prj.dados_equip[i - 1][c] = prj.dados_equip[i][c];
    for (int c = 1; c <= kColunasPasse; ++c) prj.dados_passe[i - 1][c] = prj.dados_passe[i][c];
  }
  // The last row is now free: clear it, so that no copy of the last pass is left behind.
  for (int c = 1; c <= kColunasEquip; ++c) prj.dados_equip[kMaxPasses][c] = "0";
  for (int c = 1; c <= kColunasPasse; ++c) prj.dados_passe[kMaxPasses][c] = "0";
}

// The key counts as present only when longer than one character, so the "0" of a cleared row reads
// as free. A row with key "0" is still in use if its type cell holds something other than "0".
bool linha_passe_em_uso(const Projeto& prj, int r) {
  if (!linha_valida(r)) return false;
  const Celula& tipo = prj.dados_equip[r][1];
  return sem_brancos(prj.dados_equip[r][20]).size() > 1 || !(tipo.empty() || tipo == "0");
}

// Returns false with the tables untouched when r is out of range or the last row is taken. For r =
// 6 with parked passes in rows 3 and 5, two rows are missing above it and the pass goes into row
// 4. The parked copy stays in place for the caller to clear.
bool insere_passe(Projeto& prj, const std::string&, int r) {
  if (!linha_valida(r)) return false;
  // Moving the rows down would push the pass in row 50 out of the tables.
  if (linha_passe_em_uso(prj, kMaxPasses)) return false;
  // Parked row r is the pass's layout row; every pass parked above it is missing from the rolling
  // tables, so the pass goes back that many rows higher, between the stands around it.
  const int destino = r - conta_passes_com_copia(prj, r - 2, 1);
  // Goes downwards from row 49 so that no row is overwritten before it has been moved; this opens
  // the gap at destino.
  for (int i = kMaxPasses - 1; i >= destino; --i) {
    for (int c = 1; c <= kColunasEquip; ++c) prj.dados_equip[i + 1][c] = prj.dados_equip[i][c];
    for (int c = 1; c <= kColunasPasse; ++c) prj.dados_passe[i + 1][c] = prj.dados_passe[i][c];
  }
  for (int c = 1; c <= kColunasEquip; ++c) prj.dados_equip[destino][c] = prj.dados_equip1[r][c];
  for (int c = 1; c <= kColunasPasse; ++c) prj.dados_passe[destino][c] = prj.dados_passe1[r][c];
  return true;
}

// The "0" left in the key column also takes the row out of conta_passes_com_copia, and so out of
// the offset insere_passe works out.
void limpa_passe_secundario(Projeto& prj, const std::string&, int r) {
  if (!linha_valida(r)) return;
  for (int c = 1; c <= kColunasEquip; ++c) prj.dados_equip1[r][c] = "0";
  for (int c = 1; c <= kColunasPasse; ++c) prj.dados_passe1[r][c] = "0";
}

std::string pegachave(const Projeto& prj, std::mt19937& gerador) {
  constexpr int kMenor = 100, kMaior = 999999;
  std::uniform_int_distribution<int> sorteio(kMenor, kMaior);
  // Parked passes count too: their keys return to the main table with them and would otherwise
  // clash with a new one.
  auto em_uso = [&](const std::string& k) { return procura(prj.dados_equip, k) != 0 || procura(prj.dados_equip1, k) != 0; };
  // At most 100 keys are in use among 999900: a free one is found within a few draws. The bound
  // only keeps the loop finite.
  for (int tentativa = 0; tentativa < 10000; ++tentativa) {
    // Drawn keys have three to six digits and no leading zero, so they pass the length tests for a
    // present key and match the form texto_da_chave gives.
    std::string k = std::to_string(sorteio(gerador));
    if (!em_uso(k)) return k;
  }
  for (int v = kMenor; v <= kMaior; ++v) {
    std::string k = std::to_string(v);
    if (!em_uso(k)) return k;
  }
  return std::to_string(kMenor);
}

std::string pegachave(const Projeto& prj) {
  // Seeded once, at the first call; later calls carry the same sequence on. The overload above
  // lets the caller supply the generator.
  static std::mt19937 gerador{std::random_device{}()};
  return pegachave(prj, gerador);
}

bool chave_definida(const std::string& chave) {
  // Defined when something else than blanks around zeros is there.
  std::string_view k = chave;
  while (!k.empty() && (k.front() == ' ' || k.front() == '\t')) k.remove_prefix(1);
  while (!k.empty() && (k.back() == ' ' || k.back() == '\t')) k.remove_suffix(1);
  // "", " 0 " and "000" are undefined, while "10" and "0a" are defined.
  return k.find_first_not_of('0') != std::string_view::npos;
}

// Rows come out in mill order: train, stand, pass. Undefined keys are skipped but the pass number
// still counts them, so it remains the index into id_passes. The position lookups rely on this
// order.
std::vector<LinhaIdPasse> linhas_idpasse(const Projeto& prj) {
  std::vector<LinhaIdPasse> linhas;
  for (int t = 1; t <= std::min<int>(prj.total_trens, kMaxTrens); ++t) {
    const RegistroTrem& trem = prj.trens_laminador[t];
    for (int s = 1; s <= std::min<int>(trem.numero_de_gaiolas, kMaxGaiolas); ++s) {
      const double passes = numero_passes_da_gaiola(prj, t, s);
      for (int i = 1; i <= passes && i <= kMaxPasses; ++i) {
        const std::string& k = trem.gaiolas.id_passes[s][i];
        if (chave_definida(k)) linhas.push_back({t, s, i, k});
      }
    }
  }
  return linhas;
}

void carrega_ids_da_gaiola(Projeto& prj, int trem, int gaiola) {
  if (trem < 1 || trem > kMaxTrens || gaiola < 1 || gaiola > kMaxGaiolas)
    throw ErroProjeto("número de trem ou de gaiola fora dos limites");
  if (!prj.conexao_projeto || !prj.conexao_projeto->is_open()) throw ErroProjeto("nenhum projeto aberto");
  platform::DbRowSet rs = prj.conexao_projeto->open_rowset(
      "select * from idpasse where numerotrem = ? and numerogaiola = ? order by numeropasse", {trem, gaiola});
  // Checked before the first write, because k below runs once per row and would pass the end of
  // the stand's list.
  if (rs.record_count() > kMaxPasses) throw ErroProjeto("mais de 50 chaves de passe numa gaiola");
  auto& lista = prj.trens_laminador[trem].gaiolas.id_passes[gaiola];
  int k = 1;
  for (rs.move_first(); !rs.eof(); rs.move_next()) {
    const Valor& v = rs.field("IDpasse");
    // Keys fill consecutive places in numeropasse order, whatever the numbers are: rows numbered 1
    // and 3 land in places 1 and 2. Places beyond the last row read keep their former text.
    lista[k++] = texto_do_valor(v, prj.deslocamento_idioma);
  }
  rs.close();
}

// Distance in list rows from chave1 to chave2: positions 3 and 5 give 2. An empty or zero chave2
// gives 1, and a key not in the list counts as position 0.
int posicao_do_id_passe(const Projeto& prj, const std::string& chave1, const std::string& chave2) {
  const std::string k2 = texto_da_chave(chave2);
  if (k2.empty() || k2 == "0") return 1;
  const auto linhas = linhas_idpasse(prj);
  return posicao_na_tabela(linhas, k2) - posicao_na_tabela(linhas, chave1);
}

int numero_trem_do_id_passe(const Projeto& prj, const std::string& chave) {
  // The list needs a name here: linha_seguinte returns a pointer into it, which must stay valid
  // until the number is read.
  const auto linhas = linhas_idpasse(prj);
  const LinhaIdPasse* l = linha_seguinte(linhas, chave);
  return l ? l->numerotrem : 0;
}

int numero_gaiola_do_id_passe(const Projeto& prj, const std::string& chave) {
  const auto linhas = linhas_idpasse(prj);
  const LinhaIdPasse* l = linha_seguinte(linhas, chave);
  return l ? l->numerogaiola : 0;
}

// Same result as the project overload, from a list the caller already has, which saves rebuilding
// it for each question.
int posicao_do_id_passe(const std::vector<LinhaIdPasse>& linhas, const std::string& chave1, const std::string& chave2) {
  const std::string k2 = texto_da_chave(chave2);
  if (k2.empty() || k2 == "0") return 1;
  return posicao_na_tabela(linhas, k2) - posicao_na_tabela(linhas, chave1);
}

int numero_trem_do_id_passe(const std::vector<LinhaIdPasse>& linhas, const std::string& chave) {
  const LinhaIdPasse* l = linha_seguinte(linhas, chave);
  return l ? l->numerotrem : 0;
}

int numero_gaiola_do_id_passe(const std::vector<LinhaIdPasse>& linhas, const std::string& chave) {
  const LinhaIdPasse* l = linha_seguinte(linhas, chave);
  return l ? l->numerogaiola : 0;
}

int passe_em_gaiola_inativa(const Projeto& prj, int n) {
  double soma = 0;
  for (int t = 1; t <= std::min<int>(prj.total_trens, kMaxTrens); ++t) {
    const RegistroTrem& trem = prj.trens_laminador[t];
    for (int s = 1; s <= std::min<int>(trem.numero_de_gaiolas, kMaxGaiolas); ++s) {
      const double passes = numero_passes_da_gaiola(prj, t, s);
      // A stand without passes still takes one place. With stands of 1, 0 and 1 passes, the third
      // stand answers for n = 3; a stand with several passes never gives 1.
      soma += passes > 0 ? passes : 1;
      if (passes == 1 && soma == n) return gaiola_inativa(prj, t, s) ? 1 : 0;
    }
  }
  return 0;
}

int passe_unico_em_gaiola_inativa(const Projeto& prj, int n) {
  double soma = 0;
  for (int t = 1; t <= std::min<int>(prj.total_trens, kMaxTrens); ++t) {
    const RegistroTrem& trem = prj.trens_laminador[t];
    for (int s = 1; s <= std::min<int>(trem.numero_de_gaiolas, kMaxGaiolas); ++s) {
      const double passes = numero_passes_da_gaiola(prj, t, s);
      // Here an empty stand takes no place, unlike in passe_em_gaiola_inativa: with stands of 1, 0
      // and 1 passes, the third answers for n = 2.
      soma += passes;
      if (passes == 1 && gaiola_inativa(prj, t, s) && soma == n) return 1;
    }
  }
  return 0;
}

int conta_passes_com_copia(const Projeto& prj, int inicio, int fim) {
  int n = 0;
  // The scan starts one row past inicio and includes fim, so (4, 1) tests rows 5 down to 1. The
  // wider type keeps the addition from overflowing, and the limits hold the scan between rows 0
  // and 50; a start below fim counts nothing.
  const long long de = std::min<long long>(static_cast<long long>(inicio) + 1, kMaxPasses);
  const long long ate = std::max(fim, 0);
  for (long long i = de; i >= ate; --i) {
    if (prj.dados_equip1[i][20].size() > 1) ++n;
  }
  return n;
}

// Reads the number at the start and ignores what follows: " 120a" gives 120. Blank text, text with
// no leading number and a number too large for the type give no value.
std::optional<long long> chave_numerica_inicial(const std::string& s) {
  const std::size_t i = s.find_first_not_of(" \t");
  if (i == std::string::npos) return std::nullopt;
  long long v = 0;
  const auto r = std::from_chars(s.data() + i, s.data() + s.size(), v);
  if (r.ec != std::errc()) return std::nullopt;
  return v;
}

std::optional<long long> chave_numerica_inteira(const std::string& s) {
  const std::size_t a = s.find_first_not_of(" \t");
  if (a == std::string::npos) return std::nullopt;
  const std::size_t b = s.find_last_not_of(" \t") + 1;
  long long v = 0;
  const auto r = std::from_chars(s.data() + a, s.data() + b, v);
  // The number must end exactly where the trimmed text ends: " 120 " gives 120, but "120a" and "12
  // 0" give no value.
  if (r.ec != std::errc() || r.ptr != s.data() + b) return std::nullopt;
  return v;
}
