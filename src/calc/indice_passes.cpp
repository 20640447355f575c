#include "calc/indice_passes.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>
#include <string_view>

#include "calc/numeros.h"
#include "model/campos.h"
#include "model/consultas.h"

namespace {

std::string_view sem_brancos(std::string_view s) {
  std::size_t a = 0, b = s.size();
  while (a < b && (s[a] == ' ' || s[a] == '\t')) ++a;
  while (b > a && (s[b - 1] == ' ' || s[b - 1] == '\t')) --b;
  return s.substr(a, b - a);
}

// A key as the key table compares it: without blanks around it, and an all-digit key without its
// leading zeros ("0" for zeros only).
std::string_view texto_da_chave(const std::string& chave) {
  std::string_view t = sem_brancos(chave);
  if (!t.empty() && std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    const std::size_t i = t.find_first_not_of('0');
    t = (i == std::string_view::npos) ? std::string_view("0") : t.substr(i);
  }
  return t;
}

}  // namespace

IndicePasses::IndicePasses(const Projeto& prj, const std::vector<LinhaIdPasse>& linhas) : linhas_(linhas) {
  // Every stand position with a numeric key, in the order the lookup scans them.
  struct PosicaoGaiola {
    long long chave;
    int trem, gaiola;
  };
  std::vector<PosicaoGaiola> posicoes;
  const int trens = std::clamp<int>(prj.total_trens, 0, kMaxTrens);
  for (int t = 1; t <= trens; ++t) {
    const RegistroTrem& trem = prj.trens_laminador[t];
    const int gaiolas = std::clamp<int>(trem.numero_de_gaiolas, 0, kMaxGaiolas);
    for (int s = 1; s <= gaiolas; ++s) {
      const double passes = numero_passes_da_gaiola(prj, t, s);
      for (int k = 1; k <= passes && k <= kMaxPasses; ++k)
        if (const auto c = chave_numerica_inicial(trem.gaiolas.id_passes[s][k])) posicoes.push_back({*c, t, s});
    }
  }
  // The first position in scan order holding a key: sorted by key, the scan order kept among equal
  // keys, it is the first of its key.
  std::stable_sort(posicoes.begin(), posicoes.end(), [](const PosicaoGaiola& a, const PosicaoGaiola& b) { return a.chave < b.chave; });
  for (int p = 0; p <= kMaxPasses; ++p) {
    const auto chave = chave_numerica_inteira(prj.dados_equip[p][col_equip::chave_passe]);
    if (!chave) continue;
    const auto q = std::lower_bound(posicoes.begin(), posicoes.end(), *chave,
                                    [](const PosicaoGaiola& a, long long c) { return a.chave < c; });
    if (q != posicoes.end() && q->chave == *chave) local_[p] = {q->trem, q->gaiola};
  }
  // The barrels of the stands a pass can be rolled in: those of the layout, and the first stand,
  // where a pass no stand holds is taken.
  for (int t = 1; t <= kMaxTrens; ++t)
    for (int s = 1; s <= kMaxGaiolas; ++s)
      if ((t == 1 && s == 1) || (t <= trens && s <= std::clamp<int>(prj.trens_laminador[t].numero_de_gaiolas, 0, kMaxGaiolas)))
        if (const auto v = numero_do_valor(prj.trens_laminador[t].gaiolas.largura_mesa_cilindros[s]); v && *v > 0)
          mesas_[t][s] = v;
  chaves_linhas_.reserve(linhas.size());
  for (const LinhaIdPasse& l : linhas) chaves_linhas_.emplace_back(sem_brancos(l.IDpasse));
  posicoes_.reserve(chaves_linhas_.size());
  for (std::size_t i = 0; i < chaves_linhas_.size(); ++i)
    posicoes_.push_back(posicao_da_chave(chaves_linhas_[i], static_cast<int>(i) + 1));
  std::sort(posicoes_.begin(), posicoes_.end(), antes);
  // Each row's key is looked up once, for its own pass and for the pass before.
  std::array<int, kMaxPasses + 1> posicao_linha{};
  std::array<bool, kMaxPasses + 1> sem_chave{};
  for (int p = 0; p <= kMaxPasses; ++p) {
    const std::string_view k = texto_da_chave(prj.dados_equip[p][col_equip::chave_passe]);
    sem_chave[p] = k.empty() || k == "0";
    posicao_linha[p] = posicao_na_tabela(k);
  }
  for (int p = 0; p <= kMaxPasses; ++p)
    posicao_seguinte_[p] = p == kMaxPasses || sem_chave[p + 1] ? 1 : posicao_linha[p + 1] - posicao_linha[p];
}

int IndicePasses::posicao_na_tabela(std::string_view chave) const {
  // The first entry of the key is its first position in the table.
  const Posicao procurada = posicao_da_chave(chave, 0);
  const auto it = std::lower_bound(posicoes_.begin(), posicoes_.end(), procurada, antes);
  return it != posicoes_.end() && it->tamanho == procurada.tamanho && it->prefixo == procurada.prefixo &&
                 it->chave == chave
             ? it->posicao
             : 0;
}

IndicePasses::Posicao IndicePasses::posicao_da_chave(std::string_view chave, int posicao) {
  std::uint64_t prefixo = 0;
  if (!chave.empty()) std::memcpy(&prefixo, chave.data(), std::min<std::size_t>(chave.size(), sizeof prefixo));
  return {chave.size(), prefixo, chave, posicao};
}

bool IndicePasses::antes(const Posicao& a, const Posicao& b) {
  if (a.tamanho != b.tamanho) return a.tamanho < b.tamanho;
  if (a.prefixo != b.prefixo) return a.prefixo < b.prefixo;
  if (a.tamanho > sizeof a.prefixo) {
    const int c = a.chave.compare(b.chave);
    if (c != 0) return c < 0;
  }
  return a.posicao < b.posicao;
}

int IndicePasses::posicao(const std::string& chave1, const std::string& chave2) const {
  const std::string_view k2 = texto_da_chave(chave2);
  if (k2.empty() || k2 == "0") return 1;
  return posicao_na_tabela(k2) - posicao_na_tabela(texto_da_chave(chave1));
}

namespace {

// The layout the index was built from, in reading order, compared and brought up to date in one
// pass: `mudou` turns true at the first difference, after which every value is only copied.
class LeituraDoLaminador {
 public:
  explicit LeituraDoLaminador(std::vector<std::string>& textos, std::vector<double>& numeros)
      : textos_(textos), numeros_(numeros) {}
  void texto(const std::string& t) { le(textos_, it_, t, [](const std::string& a, const std::string& b) { return a == b; }); }
  // A stand value: its kind, and its text or number.
  void valor(const Valor& v) {
    if (const std::string* t = v.text_if()) {
      numero(1);
      texto(*t);
    } else if (v.is_integer() || v.is_real()) {
      numero(2);
      numero(v.to_double());
    } else {
      numero(0);
    }
  }
  void numero(double n) {
    // Two NaN counts are the same count.
    le(numeros_, in_, n, [](double a, double b) { return a == b || (a != a && b != b); });
  }
  // True when anything differed, or the layout read is shorter than the one kept.
  bool termina() {
    if (it_ != textos_.size() || in_ != numeros_.size()) mudou_ = true;
    textos_.resize(it_);
    numeros_.resize(in_);
    return mudou_;
  }

 private:
  template <typename T, typename Igual>
  void le(std::vector<T>& guardados, std::size_t& i, const T& valor, Igual igual) {
    if (i < guardados.size()) {
      if (!mudou_ && igual(guardados[i], valor)) {
        ++i;
        return;
      }
      guardados[i++] = valor;
    } else {
      guardados.push_back(valor);
      ++i;
    }
    mudou_ = true;
  }

  std::vector<std::string>& textos_;
  std::vector<double>& numeros_;
  std::size_t it_ = 0, in_ = 0;
  bool mudou_ = false;
};

struct IndiceGuardado {
  std::vector<std::string> textos;
  std::vector<double> numeros;
  std::vector<LinhaIdPasse> linhas;
  std::unique_ptr<IndicePasses> indice;
};

}  // namespace

const IndicePasses& indice_do_laminador(const Projeto& prj) {
  static thread_local IndiceGuardado guardado;
  LeituraDoLaminador leitura(guardado.textos, guardado.numeros);
  const int trens = std::clamp<int>(prj.total_trens, 0, kMaxTrens);
  leitura.numero(trens);
  for (int t = 1; t <= trens; ++t) {
    const RegistroTrem& trem = prj.trens_laminador[t];
    const int gaiolas = std::clamp<int>(trem.numero_de_gaiolas, 0, kMaxGaiolas);
    leitura.numero(gaiolas);
    for (int s = 1; s <= gaiolas; ++s) {
      const double passes = numero_passes_da_gaiola(prj, t, s);
      leitura.numero(passes);
      for (int k = 1; k <= passes && k <= kMaxPasses; ++k) leitura.texto(trem.gaiolas.id_passes[s][k]);
      leitura.valor(trem.gaiolas.largura_mesa_cilindros[s]);
    }
  }
  leitura.valor(prj.trens_laminador[1].gaiolas.largura_mesa_cilindros[1]);
  for (int p = 0; p <= kMaxPasses; ++p) leitura.texto(prj.dados_equip[p][col_equip::chave_passe]);
  if (leitura.termina() || !guardado.indice) {
    guardado.indice.reset();
    guardado.linhas = linhas_idpasse(prj);
    guardado.indice = std::make_unique<IndicePasses>(prj, guardado.linhas);
  }
  return *guardado.indice;
}
