/*
 * Looks up a picture colour by scheme and element, first as decimal text and then as an optional
 * number for the views. The stored list index is turned into a scheme number before the lookup. On
 * that path the scheme is in range, so an empty text can come from the element alone.
 */
#include "views/cores.h"

namespace {

struct Rgb {
  int r, g, b;
};

// Background, entry-bar fill and exit-bar fill of schemes 1..9.
constexpr Rgb kEsquemas[9][3] = {
    {{160, 128, 144}, {248, 224, 240}, {216, 176, 200}},  // Vinho
    {{200, 152, 136}, {248, 232, 224}, {248, 184, 176}},  // Goiaba
    {{240, 224, 232}, {248, 144, 112}, {240, 192, 120}},  // TOV 1
    {{224, 240, 240}, {152, 200, 248}, {168, 216, 240}},  // TOV 2
    {{192, 192, 192}, {152, 152, 152}, {168, 168, 168}},  // Mono
    {{128, 176, 96}, {224, 255, 224}, {184, 232, 192}},   // Musgo
    {{184, 160, 96}, {255, 248, 224}, {232, 216, 184}},   // Ocre
    {{255, 255, 255}, {255, 0, 0}, {192, 0, 0}},          // Tradicional
    {{128, 128, 160}, {224, 232, 248}, {192, 192, 224}},  // Ardósia
};

}  // namespace

std::string cor_do_esquema(double esquema, double elemento) {
  // Element first, then scheme: element 4 is no colour in every scheme, 5 and 6 are fixed.
  if (elemento == 4) return "";
  // The cast comparison refuses fractions: 2.5 becomes 2 and differs. The range is tested first,
  // so the cast gets a number it can hold.
  const bool esquema_ok = esquema >= 1 && esquema <= 9 && esquema == static_cast<int>(esquema);
  if (!esquema_ok) return "";
  if (elemento == 5) return std::to_string(platform::rgb(64, 64, 64));
  if (elemento == 6) return "0";
  if (elemento == 1 || elemento == 2 || elemento == 3) {
    const Rgb& c = kEsquemas[static_cast<int>(esquema) - 1][static_cast<int>(elemento) - 1];
    return std::to_string(platform::rgb(c.r, c.g, c.b));
  }
  return "";
}

int esquema_em_uso(int esquema_cores) {
  return esquema_cores >= 0 && esquema_cores <= 8 ? esquema_cores + 1 : 7;
}

std::optional<platform::VbColor> cor_do_esquema_em_uso(int esquema_cores, int elemento) {
  const std::string t = cor_do_esquema(esquema_em_uso(esquema_cores), elemento);
  // std::stol would throw on an empty text; black is "0" and passes.
  if (t.empty()) return std::nullopt;
  return static_cast<platform::VbColor>(std::stol(t));
}
