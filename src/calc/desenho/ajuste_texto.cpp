#include "calc/desenho/ajuste_texto.h"

#include <algorithm>
#include <cmath>

namespace {

// The text without its last character (a whole UTF-8 sequence).
void tira_ultimo(std::string& t) {
  while (!t.empty()) {
    const unsigned char c = static_cast<unsigned char>(t.back());
    t.pop_back();
    if ((c & 0xC0) != 0x80) break;
  }
}

}  // namespace

TextoAjustado ajusta_a_largura(const std::string& texto, double tamanho, double menor, double largura,
                               const std::function<double(const std::string&, double)>& mede) {
  TextoAjustado r{texto, tamanho};
  if (!(largura > 0)) return {std::string(), tamanho};
  const double w = mede(texto, tamanho);
  if (!(w > largura)) return r;
  // Smaller, with some room to spare: widths do not scale exactly with the size.
  const double cabe = 0.97 * largura;
  r.tamanho = std::max(menor, std::floor(tamanho * cabe / w * 20) / 20);
  // The size found by proportion is checked: a text still too wide is printed smaller by steps.
  while (r.tamanho > menor && mede(texto, r.tamanho) > largura) r.tamanho = std::max(menor, r.tamanho - 0.25);
  if (!(mede(texto, r.tamanho) > largura)) return r;
  std::string t = texto;
  while (!t.empty() && mede(t + "\u2026", r.tamanho) > largura) tira_ultimo(t);
  while (!t.empty() && t.back() == ' ') t.pop_back();
  r.texto = t.empty() ? std::string() : t + "\u2026";
  return r;
}
