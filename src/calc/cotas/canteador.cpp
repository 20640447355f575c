/*
 * Turns eight columns and two result slots of one pass into the levels, half widths and arc
 * centres its dimension lines need. geometria_canteador has to run first, because the crown and
 * template functions work only from the struct it fills and the few numbers passed beside it. No
 * state is kept between calls.
 */
#include "calc/cotas/canteador.h"

#include <cmath>
#include <numbers>

#include "calc/numeros.h"
#include "model/projeto.h"

namespace cotas {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kGrau = kPi / 180;

bool finitos(std::initializer_list<double> valores) {
  for (double v : valores) {
    if (!std::isfinite(v)) return false;
  }
  return true;
}

}  // namespace

std::optional<GeometriaCanteador> geometria_canteador(const Projeto& prj, int passe) {
  if (passe < 0 || passe > kMaxPasses) return std::nullopt;
  const auto& colunas = prj.dados_passe[passe];
  // Index 0 stays unused so that v[c] matches column c.
  double v[9] = {};
  for (int c = 1; c <= 8; ++c) {
    const auto n = numero_opcional(colunas[c]);
    if (!n) return std::nullopt;
    v[c] = *n;
  }
  GeometriaCanteador g;
  g.luz = v[1];
  g.luz_texto = colunas[1];
  g.luz_de_projeto = v[2];
  g.largura_fundo = v[3];
  g.altura_canal = v[4];
  g.raio_fundo = v[5];
  g.angulo_luz = v[6] * kGrau;
  g.angulo_fundo = v[7] * kGrau;
  g.raio_concordancia = v[8];
  g.altura_saida = prj.resultados_passe[passe][17];
  g.largura_alargamento_livre = prj.resultados_passe[passe][4];

  // A missing side angle takes the other one; both missing, a taper of 15 %.
  double& al = g.angulo_luz;
  double& af = g.angulo_fundo;
  // The order matters: each angle first borrows from the other, so the taper applies only when
  // both were 0. Angles of 0 and 10° become 10° and 10°. The references write the result back into
  // g.
  if (al == 0) al = af;
  if (af == 0) af = al;
  if (al == 0) al = std::atan(15.0 / 100);
  if (af == 0) af = std::atan(15.0 / 100);

  const double ta = std::tan(af), tl = std::tan(al), sl = std::sin(al);
  const double gp = g.luz_de_projeto, rc = g.raio_concordancia, r = g.raio_fundo, w = g.largura_fundo;

  // With a groove height of 100, a design gap of 20 and an actual gap of 16, each flank half is 20
  // high, the bottom lies at 48 and the break at 28, which is 20 above the roll face at 8.
  g.meia_profundidade = (g.altura_canal - gp) / 4;
  g.nivel_fundo = g.altura_canal / 2 - (gp - g.luz) / 2;
  g.nivel_meio_flanco = g.nivel_fundo - g.meia_profundidade;
  g.meia_largura_meio_flanco = w / 2 + ta * g.meia_profundidade;
  // A fillet touching both the roll face and the flank leaves the flank rc·(1 − sin al) above the
  // face: 5 mm for a radius of 10 at 30°.
  g.nivel_inicio_concordancia = g.luz / 2 + rc * (1 - sl);
  g.meia_largura_inicio_concordancia = g.meia_largura_meio_flanco + tl * (g.meia_profundidade - rc * (1 - sl));
  g.meia_largura_eixo = g.meia_largura_inicio_concordancia + tl * g.nivel_inicio_concordancia;
  // The fillet terms cancel out here, leaving the break half width plus tl times the half depth,
  // so the radius does not change this width.
  g.meia_largura_luz = g.meia_largura_eixo - tl * g.luz / 2;
  g.meia_largura_fundo = w / 2;
  g.meia_altura_saida = g.altura_saida / 2;
  g.meia_luz = g.luz / 2;

  const double s20 = std::sin(kPi / 9), c20 = std::cos(kPi / 9);
  g.meia_profundidade_saida = (g.altura_saida - gp) / 4;
  g.meia_largura_meio_flanco_saida = w / 2 + ta * g.meia_profundidade_saida;
  g.nivel_meio_flanco_saida = g.meia_altura_saida - g.meia_profundidade_saida;
  // From the point where the fillet leaves the flank, the centre lies one radius away along the
  // flank's normal, hence rc·cos(al) in x.
  g.centro_concordancia = {g.meia_largura_meio_flanco_saida + tl * (g.meia_profundidade_saida - rc * (1 - sl)) +
                               rc * std::cos(al),
                           g.luz / 2 + rc};
  g.ponto_raio_concordancia = {g.centro_concordancia.x - rc * s20, g.centro_concordancia.y - rc * c20};
  // The corner centre always takes the defaulted bottom angle, as the outline does.
  g.centro_raio_fundo = {w / 2 + r * ta * (1 - std::sin(af)) - r * std::cos(af), g.meia_altura_saida - r};
  g.ponto_raio_fundo = {g.centro_raio_fundo.x + r * s20, g.centro_raio_fundo.y + r * c20};

  // One NaN or infinity among these drops the whole geometry, not just the quantity concerned.
  if (!finitos({g.meia_largura_eixo, g.meia_largura_luz, g.meia_largura_meio_flanco, g.nivel_meio_flanco,
                g.meia_altura_saida, g.centro_concordancia.x, g.ponto_raio_concordancia.x, g.ponto_raio_concordancia.y,
                g.centro_raio_fundo.x, g.ponto_raio_fundo.x, g.ponto_raio_fundo.y, g.meia_largura_meio_flanco_saida})) {
    return std::nullopt;
  }
  return g;
}

CoroaConcava coroa_concava(const GeometriaCanteador& g, double R, double f, double alpha) {
  CoroaConcava k;
  k.nivel_fundo_abaulado = g.meia_altura_saida - f;
  const double r = g.raio_fundo;
  if (R + r != 0) {
    // The crown's centre lies on the axis, so similar triangles scale the corner centre's x by
    // R/(R + r): 50 becomes −45 for R = 90 and r = 10, negative for the left side.
    const PontoMm p{-g.centro_raio_fundo.x * R / (R + r), g.meia_altura_saida - r + r * std::cos(alpha)};
    if (std::isfinite(p.x) && std::isfinite(p.y)) k.ponto_tangencia = p;
  }
  return k;
}

CoroaConvexa coroa_convexa(const GeometriaCanteador& g, double R, double f) {
  CoroaConvexa k;
  k.nivel_canto_fundo = g.meia_altura_saida - f;
  k.meia_largura_canto_fundo =
      g.meia_largura_meio_flanco_saida - std::tan(g.angulo_fundo) * (k.nivel_canto_fundo - g.nivel_meio_flanco_saida);
  // The apex hangs from the groove height and the crown's ends from the exit height; the two
  // bottoms agree when the exit height equals groove height − design gap + gap.
  k.nivel_centro_abaulamento = g.nivel_fundo - R;
  k.ponto_raio_abaulamento = {R * std::sin(kPi / 36), k.nivel_centro_abaulamento + R * std::cos(kPi / 36)};
  return k;
}

MedidasChapelona medidas_chapelona_canteador(const GeometriaCanteador& g, double x28) {
  MedidasChapelona m;
  // The limit is inclusive: 99.9 gives 20 and 100 gives 40.
  m.margem = g.meia_largura_luz >= 100 ? 40 : 20;
  m.largura_requerida = 2 * x28 + m.margem;
  m.altura_requerida = g.meia_altura_saida - g.luz / 2 + 20;
  return m;
}

}  // namespace cotas
