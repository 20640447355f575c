// Temperature model: the drop of the bar temperature from a pass to the next one (contact with the
// rolls, deformation heat, radiation, water box) and the next pass's bar temperature.
#include <cmath>
#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "calc/calculo.h"
#include "calc/numeros.h"
#include "model/campos.h"
#include "model/chaves_passe.h"
#include "model/consultas.h"
#include "platform/strings.h"
#include "platform/vbnum.h"

namespace {

constexpr double kReferenciaContato = 50;     // °C
constexpr double kDivisorContato = 29880;
constexpr double kFatorDeformacao = 0.72;
constexpr double kTermoAmbiente = 74;         // (293/100)^4, rounded
constexpr double kFatorRadiacao = 0.4;
constexpr double kCalorEspecifico = 0.166;
constexpr double kDivisorRadiacao = 3600000;

}  // namespace

namespace {

double radia(double theta, double fator) {
  const double kelvin = (theta + 273) / 100;
  const double kelvin2 = kelvin * kelvin;
  return theta - (kelvin2 * kelvin2 - kTermoAmbiente) * fator;
}

// n radiation steps. Each step waits for the one before: the loop keeps the temperature in a
// register and does nothing else. Kept out of line: inlined into its caller, the compiler kept the
// temperature on the stack, adding a store and a load to every step's chain.
[[gnu::noinline]] double radia_passos(double theta, int n, double fator) {
  for (int i = 0; i < n; ++i) theta = radia(theta, fator);
  return theta;
}

// The same n steps in v = q·(θ + 273) with q = (f/10⁸)^(1/3), where they read
// v ← (v + 74·f·q) − v²·v²: three dependent operations a step instead of seven with a division.
// Its roundings differ from the steps above by a few units in the last place a step; `erro`
// bounds how far its temperature may lie from theirs. Without a bound (no contraction of the
// steps, a temperature below absolute zero or too high, nothing finite) it gives nothing.
struct RadiacaoRapida {
  double theta = 0;
  double erro = 0;
};

// The scaled steps, compiled twice: with the fused multiply-add where the processor has one (one
// dependent operation and one rounding fewer a step), else as written.
[[gnu::target("fma")]] double passos_escalados_fma(double v, int n, double a) {
  for (int i = 0; i < n; ++i) {
    const double v2 = v * v;
    v = std::fma(-v2, v2, v + a);
  }
  return v;
}
double passos_escalados_simples(double v, int n, double a) {
  for (int i = 0; i < n; ++i) {
    const double v2 = v * v;
    v = (v + a) - v2 * v2;
  }
  return v;
}
double passos_escalados(double v, int n, double a) {
  static const bool fma = __builtin_cpu_supports("fma");
  return fma ? passos_escalados_fma(v, n, a) : passos_escalados_simples(v, n, a);
}
[[gnu::noinline]] std::optional<RadiacaoRapida> radia_passos_rapido(double theta, int n, double fator) {
  if (n <= 0) return RadiacaoRapida{theta, 0};
  if (!(fator > 0) || !std::isfinite(fator) || !(theta > -273) || !(theta < 1e6)) return std::nullopt;
  // The steps move the temperature monotonically towards the ambient fixed point (about 20 °C)
  // when each one contracts (its derivative 1 − 4·f·k³/100 lies in [0, 1]), so |θ| and k stay
  // below their values at the start or at the fixed point, and a difference between the two
  // evaluations is never amplified: n steps differ by at most n times one step's rounding (that of
  // the written steps, that of these and the rounding of q, a few units each).
  const double k = std::max((theta + 273) / 100, 2.94);
  if (!(4 * fator * k * k * k / 100 <= 1)) return std::nullopt;
  constexpr double kEps = std::numeric_limits<double>::epsilon();
  const double incremento = fator * (k * k * k * k + kTermoAmbiente);
  const double passo = 32 * kEps * (std::max(std::fabs(theta), 21.0) + 273 + incremento);
  const double q = std::cbrt(fator / 1e8);
  const double a = q * (kTermoAmbiente * fator);
  const double v = passos_escalados(q * (theta + 273), n, a);
  const double resultado = v / q - 273;
  if (!std::isfinite(resultado)) return std::nullopt;
  // Also the roundings of the way into v and back.
  const double conversao = 4 * kEps * (std::fabs(theta) + std::fabs(resultado) + 546);
  return RadiacaoRapida{resultado, n * passo + conversao};
}

// True when the stand's water-box field says it has none: blank (or Null), or "Não". A number
// there is no such text.
bool sem_caixa_dagua(const Valor& v) {
  if (v.is_null()) return true;
  const std::string* texto = v.text_if();
  if (!texto) return false;
  std::string_view t = *texto;
  while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
  while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
  return t.empty() || t == "Não";
}

}  // namespace

double fator_radiacao(double perimetro, double massa_metro) {
  return kFatorRadiacao * perimetro / (massa_metro * kCalorEspecifico * kDivisorRadiacao);
}

double queda_por_radiacao(double t_barra, double theta, std::optional<double> fator, int passos_1, bool caixa,
                          double perda, int passos_2) {
  // The quick steps decide the drop unless their result lies so near a half degree that their
  // rounding could tip it; then, and whenever they give no bound, the steps are taken as written.
  if (fator) {
    const auto r1 = radia_passos_rapido(theta, passos_1, *fator);
    const auto r2 = r1 && caixa ? radia_passos_rapido(r1->theta - perda, passos_2, *fator) : r1;
    if (r1 && r2) {
      const double erro = r1->erro + (caixa ? r2->erro : 0) + 1e-9;
      const double x = t_barra - r2->theta + 0.5;
      if (std::isfinite(x) && std::fabs(x - std::round(x)) > erro) return std::floor(x);
    }
  }
  auto irradia = [&](double t, int n) { return finito(fator ? radia_passos(t, n, *fator) : t); };
  double t = irradia(theta, passos_1);
  if (caixa) t = irradia(t - perda, passos_2);
  return std::floor(finito(t_barra - t) + 0.5);
}

double passo_radiacao(double theta, double perimetro, double massa_metro) {
  if (!(massa_metro > 0)) return theta;
  return finito(radia(theta, fator_radiacao(perimetro, massa_metro)));
}

int passos_radiacao(double segundos) {
  const double passos = platform::round_half_even(finito(10 * segundos));
  if (passos > INT16_MAX || passos < INT16_MIN) throw ErroCalculo("estouro da contagem de passos");
  return static_cast<int>(passos);
}

void calcula_temperatura(Projeto& prj, int p, double peso, double veios, double massa_metro, double area_contato) {
  const int t = DevolveTremAtual(prj, p);
  const std::vector<LinhaIdPasse> linhas = linhas_idpasse(prj);
  calcula_temperatura(prj, p, t, DevolveGaiolaAtual(prj, p, t), IndicePasses(prj, linhas), peso, veios, massa_metro,
                      area_contato);
}

void calcula_temperatura(Projeto& prj, int p, int t, int s, const IndicePasses& indice, double peso, double veios,
                         double massa_metro, double area_contato) {
  if (t < 1 || t > kMaxTrens || s < 1 || s > kMaxGaiolas) throw ErroCalculo("gaiola do passe fora da tabela");
  PasseEmCalculo& pc = prj.passe_em_calculo;
  const auto& equip = prj.dados_equip[p];
  const bool ha_seguinte = p < kMaxPasses;

  // 1. Perimeter from the stored row when the groove routine left none.
  if (pc.perimetro == 0) pc.perimetro = prj.resultados_passe[p][slot::perimetro];

  const double t_barra = pc.temperatura_passe;
  if (pc.temperatura_inicial == 0) {
    // 2. No model: the drop is the difference of the temperatures typed for the two passes.
    if (p == prj.passes_analisados || !ha_seguinte)
      pc.queda_temperatura = 0;
    else
      pc.queda_temperatura = numero_ou_zero(equip[col_equip::temperatura_barra]) - numero_ou_zero(prj.dados_equip[p + 1][col_equip::temperatura_barra]);
  } else {
    // 3. The stand of the pass (train t, stand s).
    const RegistroTrem& trem = prj.trens_laminador[t];
    const RegistroGaiolas& gaiolas = trem.gaiolas;
    const double v = pc.velocidade_saida;
    const double t_col = numero_ou_zero(equip[col_equip::tempo_passe_seguinte]);
    const Celula& chave = equip[col_equip::chave_passe];
    const auto distancia_gaiola = numero_do_valor(gaiolas.distancia_gaiola_seguinte[s]);
    const auto passes_gaiola = numero_do_valor(gaiolas.numero_passes[s]);
    const bool gaiola_de_um_passe = passes_gaiola && *passes_gaiola == 1;

    // 4. Time t_n and distance d to the next pass.
    double t_n = 0;
    double d = 0;
    if (trem.tipo_do_trem == "Contínuo") {
      t_n = t_col;
      if (t_n == 0) {
        const int q = indice.posicao_seguinte(p);
        if (std::abs(q) > 1) {
          // Stands that do not roll lie between the two passes: add up their distances.
          std::string k = chave;
          d = distancia_gaiola ? *distancia_gaiola : valor_por_id_passe(prj, k);
          const std::vector<LinhaIdPasse>& linhas = indice.linhas();
          for (int i = 1; i < std::abs(q); ++i) {
            const int t2 = numero_trem_do_id_passe(linhas, k);
            const int s2 = numero_gaiola_do_id_passe(linhas, k);
            if (t2 < 1 || t2 > kMaxTrens || s2 < 1 || s2 > kMaxGaiolas)
              throw ErroCalculo("chave de passe ausente da disposição");
            const RegistroGaiolas& g = prj.trens_laminador[t2].gaiolas;
            const std::string primeira = g.id_passes[s2][1];
            const auto dist = numero_do_valor(g.distancia_gaiola_seguinte[s2]);
            d += dist ? *dist : valor_por_id_passe(prj, primeira);
            k = primeira;
          }
        } else if (gaiola_de_um_passe && distancia_gaiola) {
          d = *distancia_gaiola;
        } else {
          d = valor_por_id_passe(prj, chave);
        }
        t_n = (v > 0) ? divide(d, v) : 0;
      }
    } else {
      if (gaiola_de_um_passe && distancia_gaiola) {
        d = *distancia_gaiola;
        t_n = divide(d, v);
      } else {
        t_n = t_col;
        if (t_n == 0) {
          d = numero_ou_zero(equip[col_equip::distancia_ate_passe_seguinte]);
          t_n = divide(d, v);
        }
      }
    }

    // 5. Cooling by contact with the rolls; 6. heating by the deformation work.
    const double t_r = pc.tempo_laminacao;
    if (peso == 0) {
      if (numero_inicial(prj.dados_gerais[campo_geral::peso_inicial]) == 0)
        throw ValorEmFalta(motivo_campo_geral(prj, campo_geral::peso_inicial));
      throw ValorEmFalta("Peso Inicial após as perdas 0 (Dados de Projeto > Perdas)");
    }
    if (veios == 0) throw ValorEmFalta(motivo_valor(texto(322, prj.deslocamento_idioma), "0", onde_gaiola(prj, p)));
    const double t1 = t_barra - divide((t_barra - kReferenciaContato) * t_r * area_contato, peso * kDivisorContato);
    const double t2 = t1 + kFatorDeformacao * divide(divide(pc.potencia_laminacao, veios) * t_r, peso);

    // 7., 8. Radiation in steps of 0.1 s, with the water box when the stand has one.
    const double fator = massa_metro > 0 ? fator_radiacao(pc.perimetro, massa_metro) : 0.0;
    int passos_1 = 0, passos_2 = 0;
    double perda = 0;
    const bool caixa = !sem_caixa_dagua(gaiolas.caixadagua[s]);
    if (!caixa) {
      passos_1 = passos_radiacao(t_n);
    } else {
      // The water box's values of the stand's page, each a number.
      const auto da_caixa = [&](const Valor& v, int rotulo) {
        if (const auto n = numero_do_valor(v)) return *n;
        throw ValorEmFalta(motivo_valor(texto(rotulo, prj.deslocamento_idioma), v.to_text(), onde_gaiola(prj, p)));
      };
      const double ate_agua = da_caixa(gaiolas.distanciaateagua[s], 992);
      const double comprimento = da_caixa(gaiolas.comprimentocaixa[s], 993);
      perda = da_caixa(gaiolas.perdacaixa[s], 994);
      passos_1 = passos_radiacao(divide(ate_agua, v));
      passos_2 = passos_radiacao(divide(d - ate_agua - comprimento, v));
    }
    pc.queda_temperatura = queda_por_radiacao(t_barra, t2, massa_metro > 0 ? std::optional<double>(fator) : std::nullopt, passos_1, caixa, perda, passos_2);
  }

  // 9. The next pass's bar temperature. The last row of the table has no next pass.
  if (ha_seguinte) escreve_numero(prj.dados_equip[p + 1][col_equip::temperatura_barra], t_barra - pc.queda_temperatura);
}
