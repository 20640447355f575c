#include "calc/analise/contato.h"

#include <algorithm>
#include <cmath>

#include "calc/numeros.h"
#include "platform/vbnum.h"

namespace {

// The sum of the steps, with the binary noise of adding tenths taken off: a zoom that lies on a
// tenth but for that noise is put on it.
double limita_zoom(double z) {
  const double decimos = std::round(z * 10);
  if (std::fabs(z * 10 - decimos) < 1e-7) z = decimos / 10;
  return std::clamp(z, 0.3, 34.0);
}

// The slider's position set from the program: held within its range.
int posicao_deslizante(const ControleAngulo& c, double decimos) {
  const double r = platform::round_half_even(decimos);
  return static_cast<int>(std::clamp(r, 0.0, static_cast<double>(std::max(c.maximo, 0))));
}

// The maximum for an angle: widened to show it, else back to 350.
int maximo_para(double angulo) {
  const double decimos = 10 * angulo;
  return decimos > 350 ? platform::saturated_integer<int>(platform::round_half_even(decimos)) : 350;
}

}  // namespace

double zoom_mais(double zoom) { return limita_zoom(zoom + (zoom >= 1 ? 0.5 : 0.1)); }

double zoom_menos(double zoom) { return limita_zoom(zoom - (zoom <= 1 ? 0.1 : 0.5)); }

double zoom_de_entrada(double zoom) { return std::max(1.0, std::floor(zoom)); }

DeslocamentoVista arrasta_vista(DeslocamentoVista d, double x0, double y0, double x, double y) {
  d.x += x - x0;
  const double vertical = platform::round_half_even(std::fabs(y - y0));
  d.y += y > y0 ? vertical : -vertical;
  if (std::fabs(d.y) > 200) d.y = 0;
  if (std::fabs(d.x) > 200) d.x = 0;
  return d;
}

double passo_angulo(const std::string& texto_passo) { return numero_opcional(texto_passo).value_or(0.1); }

ControleAngulo seta_angulo(ControleAngulo c, double passo, bool direita) {
  c.texto = platform::round_half_even(c.texto + (direita ? passo : -passo), 10);
  if (direita) c.maximo = maximo_para(c.texto);
  const int posicao = posicao_deslizante(c, 10 * c.texto);
  if (posicao != c.posicao) {
    c.posicao = posicao;
    c.texto = posicao / 10.0;  // the slider's change rewrites the text
  }
  c.angulo = c.texto;
  return c;
}

std::optional<ControleAngulo> angulo_digitado(ControleAngulo c, const std::string& texto) {
  const auto angulo = numero_opcional(texto);
  if (!angulo) return std::nullopt;
  c.texto = *angulo;
  c.maximo = maximo_para(*angulo);
  const int posicao = posicao_deslizante(c, 10 * *angulo);
  if (posicao != c.posicao) {
    c.posicao = posicao;
    c.texto = posicao / 10.0;
  }
  c.angulo = c.posicao / 10.0;
  return c;
}
