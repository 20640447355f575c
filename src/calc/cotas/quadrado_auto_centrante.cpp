/*
 * Lays out the upper right half of a self-centring square from one row of columns, in a single
 * pass. The side radius and the concavity are settled first, because the arc angle depends on
 * both, and the points are then chained from the groove bottom round to the roll face. Failure is
 * all or nothing here: a bad input or point drops the whole geometry, and only the fillet points
 * may be missing on their own.
 */
#include "calc/cotas/quadrado_auto_centrante.h"

#include <cmath>
#include <numbers>

#include "calc/arco_lado_quac.h"
#include "calc/numeros.h"
#include "model/projeto.h"

namespace cotas {

namespace {

constexpr double kPi = std::numbers::pi;

bool finito(const PontoMm& p) { return std::isfinite(p.x) && std::isfinite(p.y); }

}  // namespace

std::optional<GeometriaQuadradoAutoCentrante> geometria_quadrado_auto_centrante(const Projeto& prj, int passe) {
  if (passe < 0 || passe > kMaxPasses) return std::nullopt;
  const auto& col = prj.dados_passe[passe];
  const auto s = numero_opcional(col[1]);
  const auto s0 = numero_opcional(col[2]);
  const auto L = numero_opcional(col[3]);
  const auto Rb = numero_opcional(col[4]);
  const auto c = numero_opcional(col[6]);
  if (!s || !s0 || !L || !Rb || !c) return std::nullopt;
  double Rs = 0;
  // A blank column leaves Rs at 0, which selects the concavity branch below, while text that is no
  // number rejects the pass.
  if (!apara(col[5]).empty()) {
    const auto n = numero_opcional(col[5]);
    if (!n) return std::nullopt;
    Rs = *n;
  }

  GeometriaQuadradoAutoCentrante q;
  q.luz = *s;
  q.luz_de_projeto = *s0;
  q.lado = *L;
  q.raio_fundo = *Rb;
  q.raio_concordancia = numero_opcional(col[7]);

  // The side radius decides when it is given; otherwise it follows from the concavity. A side
  // flatter than the arithmetic holds is laid out at its bound.
  const double meio = q.lado / 2 - q.raio_fundo;
  if (Rs != 0) {
    // Half the side less the bottom radius is one leg of a right triangle with hypotenuse Rb + Rs.
    // With L = 50, Rb = 5 and Rs = 20 the root is √(625 − 400) = 15 and the concavity 25 − 15 =
    // 10. The negated test also rejects a NaN.
    const double radicando = (q.raio_fundo + Rs) * (q.raio_fundo + Rs) - meio * meio;
    if (!(radicando >= 0)) return std::nullopt;
    q.raio_lado = Rs;
    q.concavidade = q.raio_fundo + Rs - std::sqrt(radicando);
  } else if (*c != 0) {
    q.concavidade = *c;
    // The same triangle solved for the radius: a concavity of 10 gives (400 + 100 − 100)/20 = 20
    // again.
    q.raio_lado = (meio * meio + *c * *c - 2 * q.raio_fundo * *c) / (2 * *c);
  } else {
    return std::nullopt;
  }
  // Must come before the angle and the points, which are computed from the radius and concavity as
  // they stand after this call.
  limita_arco_do_lado(q.lado, q.raio_fundo, q.raio_lado, q.concavidade);

  const double raiz2 = std::sqrt(2.0);
  const double s45 = std::sin(kPi / 4), c45 = std::cos(kPi / 4);
  const double soma = q.raio_fundo + q.raio_lado;
  if (soma == 0) return std::nullopt;
  const double x = ((q.raio_lado - q.concavidade) * s45 + raiz2 * q.lado / 4) / soma;
  // The arcsine is taken through the arctangent, whose divisor is 0 at ±1.
  if (!std::isfinite(x) || std::fabs(x) == 1) return std::nullopt;
  q.alfa = static_cast<float>(std::atan(x / std::sqrt(std::fabs(1 - x * x))));

  q.d = (q.luz - q.luz_de_projeto) / 2;
  q.h = q.lado / raiz2;
  q.e = q.h - q.luz_de_projeto / 2;
  q.w = q.h + q.d;
  q.yb = q.h - (raiz2 - 1) * q.raio_fundo + q.d;

  const double sa = std::sin(q.alfa), ca = std::cos(q.alfa);
  const double rb = q.raio_fundo, rs = q.raio_lado;
  q.V = {0, q.h + q.d};
  q.B = {0, q.yb};
  q.Cb = {0, q.yb - rb};
  // Each centre is reached through the tangent point before it, along the common normal at alfa,
  // so Cs ends up Rb + Rs away from Cb. T2 swaps sine and cosine because the side arc is symmetric
  // about the 45° line.
  q.T1 = {rb * sa, q.Cb.y + rb * ca};
  q.Cs = {q.T1.x + rs * sa, q.T1.y + rs * ca};
  q.M = {q.Cs.x - rs / raiz2, q.Cs.y - rs / raiz2};
  q.N = {q.M.x + q.concavidade / raiz2, q.M.y + q.concavidade / raiz2};
  q.T2 = {q.Cs.x - rs * ca, q.Cs.y - rs * sa};
  q.Cc = {q.T2.x - rb * ca, q.d};
  q.T3 = {q.Cc.x + rb * c45, q.d + rb * s45};
  q.E = {q.e, q.luz / 2};
  q.W = {q.w, 0};
  const double s20 = std::sin(kPi / 9), c20 = std::cos(kPi / 9);
  q.Pb = {rb * s20, q.Cb.y + rb * c20};
  if (q.raio_concordancia) {
    const double rf = *q.raio_concordancia;
    // A fillet between a 45° flank and the horizontal roll face has its centre rf·tan 22.5° beyond
    // the sharp edge E, 4.14 for a radius of 10.
    const PontoMm cf{q.e + rf * std::tan(kPi / 8), q.luz / 2 + rf};
    q.Cf = cf;
    q.F1 = PontoMm{cf.x - rf * s45, cf.y - rf * c45};
    q.F2 = PontoMm{cf.x, q.luz / 2};
    q.Pf = PontoMm{cf.x - rf * s20, cf.y - rf * c20};
    // Pf is computed from the centre and the radius, so testing it covers the other fillet points
    // too.
    if (!finito(*q.Pf)) q.Cf = q.F1 = q.F2 = q.Pf = std::nullopt;
  }

  for (const PontoMm& p : {q.V, q.B, q.Cb, q.T1, q.Cs, q.M, q.N, q.T2, q.Cc, q.T3, q.E, q.W, q.Pb}) {
    if (!finito(p)) return std::nullopt;
  }
  return q;
}

}  // namespace cotas
