// What the calculation looks up about the mill layout for every pass, read once per calculation:
// the train and stand that hold each pass row's key, and the table positions of the pass keys.
// The layout does not change while the mill is calculated; the answers are those of the model's
// lookups (DevolveTremAtual, DevolveGaiolaAtual, posicao_do_id_passe), without scanning every
// stand and copying every key again for each pass.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/chaves_passe.h"
#include "model/projeto.h"

class IndicePasses {
 public:
  IndicePasses(const Projeto& prj, const std::vector<LinhaIdPasse>& linhas);
  IndicePasses(const IndicePasses&) = delete;
  IndicePasses& operator=(const IndicePasses&) = delete;

  // Train and stand of row p's key (1 and 1 when no stand holds it), as DevolveTremAtual and
  // DevolveGaiolaAtual answer.
  int trem(int p) const { return local_[p].trem; }
  int gaiola(int p) const { return local_[p].gaiola; }
  // The barrel length of that stand, when it is a number above 0 (read when the index is built:
  // the stands' barrels are part of the layout it is kept for).
  std::optional<double> mesa(int p) const { return mesas_[local_[p].trem][local_[p].gaiola]; }

  // The difference of the table positions of two keys, as posicao_do_id_passe answers on `linhas`.
  int posicao(const std::string& chave1, const std::string& chave2) const;

  // posicao of row p's key and the next row's key (of "0" after the last row), found when the
  // index is built: the keys of the rows do not change during a calculation.
  int posicao_seguinte(int p) const { return posicao_seguinte_[p]; }

  const std::vector<LinhaIdPasse>& linhas() const { return linhas_; }

 private:
  struct Local {
    int trem = 1;
    int gaiola = 1;
  };
  // Position (from 1) of the first row whose key is `chave` as the key table compares it; 0 when none.
  int posicao_na_tabela(std::string_view chave) const;

  const std::vector<LinhaIdPasse>& linhas_;
  std::array<Local, kMaxPasses + 1> local_{};
  std::array<std::array<std::optional<double>, kMaxGaiolas + 1>, kMaxTrens + 1> mesas_{};
  std::vector<std::string> chaves_linhas_;  // each row's key without the blanks around it
  // Those keys with their positions (from 1), for a binary search: sorted by a cheap order of the
  // keys (length, then the first eight letters as a number, then the text) and then by position.
  struct Posicao {
    std::size_t tamanho;
    std::uint64_t prefixo;
    std::string_view chave;
    int posicao;
  };
  static Posicao posicao_da_chave(std::string_view chave, int posicao);
  static bool antes(const Posicao& a, const Posicao& b);
  std::vector<Posicao> posicoes_;
  std::array<int, kMaxPasses + 1> posicao_seguinte_{};
};

// The index of the project's mill layout with its pass-key rows. Kept per thread and built again
// only when the layout read for it (trains, stands, their pass counts and keys, the rows' keys)
// differs from the one it was built from: a recalculation after a value was edited finds the same
// layout. Valid until the next call on the same thread.
const IndicePasses& indice_do_laminador(const Projeto& prj);
