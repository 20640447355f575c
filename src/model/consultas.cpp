/*
 * Answers questions about the layout by walking trains, then stands, then pass positions in
 * ascending order, without changing the project. Loop limits come from the stored counts clamped
 * to the table sizes, so a damaged count cannot lead outside the arrays. Searches by a pass row go
 * through procura_passe, while the last-pass numbers come from soma_passes. Both rely on
 * numero_passes_da_gaiola for the size of a stand, and gaiola_inativa decides which stands are
 * left out.
 */
#include "model/consultas.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "model/projeto.h"
#include "platform/strings.h"
#include "platform/vbnum.h"

namespace {

int trens_em_uso(const Projeto& prj) { return std::clamp<int>(prj.total_trens, 0, kMaxTrens); }
int gaiolas_em_uso(const RegistroTrem& t) { return std::clamp<int>(t.numero_de_gaiolas, 0, kMaxGaiolas); }

// A key read as a whole number from its leading digits (blanks ignored); nullopt when the text
// has no leading digits.
std::optional<long long> chave_numerica_inicial(const std::string& s) {
  std::size_t i = s.find_first_not_of(" \t");
  if (i == std::string::npos) return std::nullopt;
  long long v = 0;
  // Parsing stops at the first non-digit, so "42a" gives 42. A number too large for long long is
  // an error and gives no key.
  auto r = std::from_chars(s.data() + i, s.data() + s.size(), v);
  if (r.ec != std::errc()) return std::nullopt;
  return v;
}

// The pass's own key read wholly as a whole number (blanks around it allowed).
std::optional<long long> chave_numerica_inteira(const std::string& s) {
  std::size_t a = s.find_first_not_of(" \t");
  if (a == std::string::npos) return std::nullopt;
  std::size_t b = s.find_last_not_of(" \t") + 1;
  long long v = 0;
  auto r = std::from_chars(s.data() + a, s.data() + b, v);
  // The end pointer must reach the last non-blank character, so "42a" is refused here although
  // chave_numerica_inicial accepts it.
  if (r.ec != std::errc() || r.ptr != s.data() + b) return std::nullopt;
  return v;
}

// The defaults double as the not-found answer, so a failed search cannot be told from a hit on the
// first pass of the first stand.
struct Local {
  int trem = 1, gaiola = 1, posicao = 1;
};

Local procura_passe(const Projeto& prj, int passe) {
  if (passe < 0 || passe > kMaxPasses) return {};
  const auto chave = chave_numerica_inteira(prj.dados_equip[passe][20]);
  if (!chave) return {};
  for (int t = 1; t <= trens_em_uso(prj); ++t) {
    const RegistroTrem& trem = prj.trens_laminador[t];
    for (int s = 1; s <= gaiolas_em_uso(trem); ++s) {
      const double passes = numero_passes_da_gaiola(prj, t, s);
      // The count is a double and may exceed the key list, hence the second limit on k.
      for (int k = 1; k <= passes && k <= kMaxPasses; ++k) {
        // Keys are compared as numbers, so a stored "042" matches a row holding "42". Entries
        // without leading digits are skipped, and the first match ends the search.
        const auto guardada = chave_numerica_inicial(trem.gaiolas.id_passes[s][k]);
        if (guardada && *guardada == *chave) return {t, s, k};
      }
    }
  }
  return {};
}

// Sum of the pass counts of the stands, rounded to a whole number after every addition.
double soma_passes(const Projeto& prj, bool so_ativas) {
  double soma = 0;
  for (int t = 1; t <= trens_em_uso(prj); ++t)
    for (int s = 1; s <= gaiolas_em_uso(prj.trens_laminador[t]); ++s) {
      if (so_ativas && gaiola_inativa(prj, t, s)) continue;
      // Rounding at each step can differ from rounding the total: two counts of 1.5 run 1.5 to 2,
      // then 3.5 to 4, not 3.
      soma = platform::round_half_even(soma + numero_passes_da_gaiola(prj, t, s));
    }
  return soma;
}

}  // namespace

std::string nome_arquivo_do_caminho(const std::string& caminho) {
  const std::size_t i = caminho.find_last_of("\\/");
  if (i == std::string::npos) return {};
  return caminho.substr(i + 1);
}

double numero_passes_da_gaiola(const Projeto& prj, int trem, int gaiola) {
  if (trem < 0 || trem > kMaxTrens || gaiola < 0 || gaiola > kMaxGaiolas) return 0;
  const Valor& v = prj.trens_laminador[trem].gaiolas.numero_passes[gaiola];
  // A whole number, or a text of a few digits only (the common cases), is the number the leading
  // digits give, read without building or scanning a text.
  if (v.is_integer()) return v.to_double();
  // Fifteen digits at most keep n far from overflow and exactly representable as a double. Empty,
  // longer or mixed texts take the general route below.
  if (const std::string* texto = v.text_if();
      texto && !texto->empty() && texto->size() <= 15 &&
      std::all_of(texto->begin(), texto->end(), [](char c) { return c >= '0' && c <= '9'; })) {
    long long n = 0;
    for (char c : *texto) n = n * 10 + (c - '0');
    return static_cast<double>(n);
  }
  return platform::leading_number(v.to_text());
}

bool gaiola_inativa(const Projeto& prj, int trem, int gaiola) {
  if (trem < 0 || trem > kMaxTrens || gaiola < 0 || gaiola > kMaxGaiolas) return false;
  // The stored text is compared with the word in the project's current language, so the answer
  // depends on deslocamento_idioma matching the language the text was written in.
  return prj.trens_laminador[trem].gaiolas.laminagaiola[gaiola].to_text() == texto(809, prj.deslocamento_idioma);
}

std::string nome_gaiola_do_id_passe(const Projeto& prj, const std::string& chave) {
  for (int t = 1; t <= trens_em_uso(prj); ++t) {
    const RegistroTrem& trem = prj.trens_laminador[t];
    for (int s = 1; s <= gaiolas_em_uso(trem); ++s)
      if (chave == trem.gaiolas.id_passes[s][1]) return trem.gaiolas.nome_da_gaiola[s];
  }
  return {};
}

std::string nome_gaiola_do_numero_passe(const Projeto& prj, int p) {
  // The counter starts at 1, so p = 1 looks for pass 0 and ends in "-". With stands of 2 and 3
  // passes, p = 4 looks for pass 3 and returns the second stand.
  const int alvo = p - 1;
  int contador = 1;
  for (int t = 1; t <= trens_em_uso(prj); ++t) {
    const RegistroTrem& trem = prj.trens_laminador[t];
    for (int s = 1; s <= gaiolas_em_uso(trem); ++s) {
      const double passes = numero_passes_da_gaiola(prj, t, s);
      for (int k = 1; k <= passes && k <= kMaxPasses; ++k) {
        if (contador == alvo) return trem.gaiolas.nome_da_gaiola[s];
        ++contador;
      }
    }
  }
  return "-";
}

int ultimo_passe_gaiolas_ativas(const Projeto& prj) {
  const double s = soma_passes(prj, true);
  if (s < 1 || prj.primeiro_passe_laminador < 1) return 0;
  // With first pass 3 and 5 active passes the last one is 3 + 5 - 1 = 7;
  // ultimo_passe_gaiolas_ativas2 returns 5 for the same project.
  return platform::saturated_integer<int>(prj.primeiro_passe_laminador + s - 1);
}

int ultimo_passe_gaiolas_ativas2(const Projeto& prj) {
  const double s = soma_passes(prj, true);
  if (s <= 0 || prj.primeiro_passe_laminador <= 0) return 0;
  return platform::saturated_integer<int>(s);
}

int ultimo_passe_laminador(const Projeto& prj) {
  // There is no zero guard here: first pass 1 with no passes at all gives 0.
  return platform::saturated_integer<int>(prj.primeiro_passe_laminador + soma_passes(prj, false) - 1);
}

// Each of these three calls repeats the whole search, so asking for all three values of one pass
// walks the layout three times.
int DevolveTremAtual(const Projeto& prj, int passe) { return procura_passe(prj, passe).trem; }
int DevolveGaiolaAtual(const Projeto& prj, int passe, int) { return procura_passe(prj, passe).gaiola; }
int DevolvePasseAtualdaGaiola(const Projeto& prj, int passe, int) { return procura_passe(prj, passe).posicao; }

int conta_gaiolas_inativas(const Projeto& prj, int trem, int gaiola) {
  if (trem <= 1 && gaiola <= 1) return 0;
  int n = 0;
  // For train 2, stand 3 this loop covers train 1 and the next one stands 1 and 2 of train 2. The
  // min keeps an oversized argument inside the tables.
  for (int t = 1; t < std::min(trem, kMaxTrens + 1); ++t)
    for (int s = 1; s <= gaiolas_em_uso(prj.trens_laminador[t]); ++s)
      if (gaiola_inativa(prj, t, s)) ++n;
  if (trem >= 1 && trem <= kMaxTrens)
    for (int s = 1; s < std::min(gaiola, kMaxGaiolas + 1); ++s)
      if (gaiola_inativa(prj, trem, s)) ++n;
  return n;
}
