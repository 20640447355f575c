// The groove-type questions of the calculation (is this text the code or name of that type, of a
// type of that family, the name of that type), answered as model/tipo_canal.h answers them but
// without comparing the text with every code and name each time: the answers for a text are found
// once, as a set of types, and kept for the next question about the same text.
#pragma once

#include <bit>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>

#include "model/celula.h"
#include "model/tipo_canal.h"

bool e_tipo(const std::string& tipo, TipoCanal t, int deslocamento_idioma);
bool e_tipo(const std::string& tipo, std::initializer_list<TipoCanal> tipos, int deslocamento_idioma);
bool e_familia(const std::string& tipo, FamiliaCanal f, int deslocamento_idioma);
bool e_nome_tipo(const std::string& tipo, TipoCanal t, int deslocamento_idioma);
// The same questions about a table cell: its answers are kept in the cell until its text changes.
bool e_tipo(const Celula& tipo, TipoCanal t, int deslocamento_idioma);
bool e_tipo(const Celula& tipo, std::initializer_list<TipoCanal> tipos, int deslocamento_idioma);
bool e_familia(const Celula& tipo, FamiliaCanal f, int deslocamento_idioma);
// The cell, without the blanks around it, is the code or name of some type (identifica_tipo_canal
// of its trimmed text), answered from the kept reading where the text has no blanks to trim.
bool de_algum_tipo(const Celula& tipo, int deslocamento_idioma);

// The same answers for one text, found once for a chain of questions about it.
class TiposDoTexto {
 public:
  TiposDoTexto(const std::string& tipo, int deslocamento_idioma);
  TiposDoTexto(const Celula& tipo, int deslocamento_idioma);
  bool e(TipoCanal t) const { return (codigo_ou_nome_ & bit(t)) != 0; }
  bool e(std::initializer_list<TipoCanal> tipos) const {
    std::uint32_t m = 0;
    for (TipoCanal t : tipos) m |= bit(t);
    return (codigo_ou_nome_ & m) != 0;
  }
  bool familia(FamiliaCanal f) const;
  // The text names some type.
  bool algum() const { return codigo_ou_nome_ != 0; }
  // The one type the text names, when it names exactly one.
  std::optional<TipoCanal> unico() const {
    if (codigo_ou_nome_ == 0 || (codigo_ou_nome_ & (codigo_ou_nome_ - 1)) != 0) return std::nullopt;
    return static_cast<TipoCanal>(std::countr_zero(codigo_ou_nome_) + kPrimeiroTextoTipoCanal);
  }

 private:
  static constexpr std::uint32_t bit(TipoCanal t) { return 1u << (static_cast<int>(t) - kPrimeiroTextoTipoCanal); }
  std::uint32_t codigo_ou_nome_ = 0;
};
