// Temperature model: the drop of the bar temperature from a pass to the next one (contact with the
// rolls, deformation heat, radiation, water box) and the next pass's bar temperature.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "calc/calculo.h"
#include "calc/numeros.h"
#include "platform/vbnum.h"

namespace {

constexpr double kReferenciaContato = 50;     // °C
constexpr double kDivisorContato = 29880;
constexpr double kFatorDeformacao = 0.72;
constexpr double kTermoAmbiente = 74;         // (293/100)^4, rounded
constexpr double kFatorRadiacao = 0.4;
constexpr double kCalorEspecifico = 0.166;
constexpr double kDivisorRadiacao = 3600000;

// One entry of the mill layout: every pass of every stand of every train, in layout order,
// as the pass-key table holds them.
struct PosicaoChave {
  int trem;
  int gaiola;
  std::string chave;
};

int passes_da_gaiola(const RegistroGaiolas& g, int s) {
  const double n = numero_inicial(g.numero_passes[s].to_text());
  if (n <= 0) return 0;
  return n > kMaxPasses ? kMaxPasses : static_cast<int>(n);
}

std::vector<PosicaoChave> disposicao_chaves(const Projeto& prj) {
  std::vector<PosicaoChave> lista;
  for (int t = 1; t <= prj.total_trens && t <= kMaxTrens; ++t) {
    const RegistroTrem& trem = prj.trens_laminador[t];
    for (int s = 1; s <= trem.numero_de_gaiolas && s <= kMaxGaiolas; ++s) {
      const int n = passes_da_gaiola(trem.gaiolas, s);
      for (int i = 1; i <= n; ++i) {
        const std::string chave = apara(trem.gaiolas.id_passes[s][i]);
        if (!chave.empty()) lista.push_back({t, s, chave});
      }
    }
  }
  return lista;
}

// Layout positions from key 1 to key 2 (a key that is absent counts as position 0); 1 when key 2
// is the number 0.
int posicao_do_id_passe(const Projeto& prj, const std::string& chave_a, const std::string& chave_b) {
  if (numero_inicial(chave_b) == 0) return 1;
  const auto lista = disposicao_chaves(prj);
  auto posicao = [&](const std::string& chave) {
    const std::string k = apara(chave);
    for (std::size_t i = 0; i < lista.size(); ++i)
      if (lista[i].chave == k) return static_cast<int>(i) + 1;
    return 0;
  };
  return posicao(chave_b) - posicao(chave_a);
}

// Train and stand of the layout position that follows the key (of the key's own position when it
// is the last); 0 when the key is absent.
const PosicaoChave* posicao_seguinte(const std::vector<PosicaoChave>& lista, const std::string& chave) {
  const std::string k = apara(chave);
  for (std::size_t i = 0; i < lista.size(); ++i)
    if (lista[i].chave == k) return &lista[i + 1 < lista.size() ? i + 1 : i];
  return nullptr;
}

// Column 19 (distance to the next pass, m) of the row holding the key, rolled rows first, then
// the parked ones; 0 when no row holds it.
double valor_por_id_passe(const Projeto& prj, const std::string& chave) {
  const std::string k = apara(chave);
  for (const TabelaEquip* tabela : {&prj.dados_equip, &prj.dados_equip1})
    for (int i = 1; i <= kMaxPasses; ++i)
      if (apara((*tabela)[i][20]) == k) return numero_ou_zero((*tabela)[i][19]);
  return 0;
}

}  // namespace

double passo_radiacao(double theta, double perimetro, double massa_metro) {
  if (!(massa_metro > 0)) return theta;
  const double kelvin = (theta + 273) / 100;
  return finito(theta - (std::pow(kelvin, 4) - kTermoAmbiente) * kFatorRadiacao * perimetro /
                            (massa_metro * kCalorEspecifico * kDivisorRadiacao));
}

int passos_radiacao(double segundos) {
  const double passos = platform::round_half_even(finito(10 * segundos));
  if (passos > INT16_MAX || passos < INT16_MIN) throw ErroCalculo("estouro da contagem de passos");
  return static_cast<int>(passos);
}

void calcula_temperatura(Projeto& prj, int p, double peso, double veios, double massa_metro, double area_contato) {
  PasseEmCalculo& pc = prj.passe_em_calculo;
  const auto& equip = prj.dados_equip[p];
  const bool ha_seguinte = p < kMaxPasses;

  // 1. Perimeter from the stored row when the groove routine left none.
  if (pc.perimetro == 0) pc.perimetro = prj.resultados_passe[p][15];

  const double t_barra = pc.temperatura_passe;
  if (pc.temperatura_inicial == 0) {
    // 2. No model: the drop is the difference of the temperatures typed for the two passes.
    if (p == prj.passes_analisados || !ha_seguinte)
      pc.queda_temperatura = 0;
    else
      pc.queda_temperatura = numero_ou_zero(equip[12]) - numero_ou_zero(prj.dados_equip[p + 1][12]);
  } else {
    // 3. The stand of the pass.
    const int t = trem_do_passe(prj, p);
    const int s = gaiola_do_passe(prj, p);
    const RegistroTrem& trem = prj.trens_laminador[t];
    const RegistroGaiolas& gaiolas = trem.gaiolas;
    const double v = pc.velocidade_saida;
    const double t_col = numero_ou_zero(equip[13]);
    const std::string chave = equip[20];
    const std::string chave_seguinte = ha_seguinte ? prj.dados_equip[p + 1][20] : std::string("0");
    const auto distancia_gaiola = numero_do_valor(gaiolas.distancia_gaiola_seguinte[s]);
    const auto passes_gaiola = numero_do_valor(gaiolas.numero_passes[s]);
    const bool gaiola_de_um_passe = passes_gaiola && *passes_gaiola == 1;

    // 4. Time t_n and distance d to the next pass.
    double t_n = 0;
    double d = 0;
    if (trem.tipo_do_trem == "Contínuo") {
      t_n = t_col;
      if (t_n == 0) {
        const int q = posicao_do_id_passe(prj, chave, chave_seguinte);
        if (std::abs(q) > 1) {
          // Stands that do not roll lie between the two passes: add up their distances.
          const auto lista = disposicao_chaves(prj);
          std::string k = chave;
          d = distancia_gaiola ? *distancia_gaiola : valor_por_id_passe(prj, k);
          for (int i = 1; i < std::abs(q); ++i) {
            const PosicaoChave* seguinte = posicao_seguinte(lista, k);
            if (!seguinte) throw ErroCalculo("chave de passe ausente da disposição");
            const RegistroGaiolas& g = prj.trens_laminador[seguinte->trem].gaiolas;
            const std::string primeira = g.id_passes[seguinte->gaiola][1];
            const auto dist = numero_do_valor(g.distancia_gaiola_seguinte[seguinte->gaiola]);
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
          d = numero_ou_zero(equip[19]);
          t_n = divide(d, v);
        }
      }
    }

    // 5. Cooling by contact with the rolls; 6. heating by the deformation work.
    const double t_r = pc.tempo_laminacao;
    const double t1 = t_barra - divide((t_barra - kReferenciaContato) * t_r * area_contato, peso * kDivisorContato);
    const double t2 = t1 + kFatorDeformacao * divide(divide(pc.potencia_laminacao, veios) * t_r, peso);

    // 7., 8. Radiation in steps of 0.1 s, with the water box when the stand has one.
    auto irradia = [&](double theta, double segundos) {
      const int n = passos_radiacao(segundos);
      for (int i = 0; i < n; ++i) theta = passo_radiacao(theta, pc.perimetro, massa_metro);
      return theta;
    };
    const std::string caixa = apara(gaiolas.caixadagua[s].to_text());
    double theta = t2;
    if (caixa.empty() || caixa == "Não") {
      theta = irradia(theta, t_n);
    } else {
      const double ate_agua = numero_estrito(gaiolas.distanciaateagua[s]);
      const double comprimento = numero_estrito(gaiolas.comprimentocaixa[s]);
      const double perda = numero_estrito(gaiolas.perdacaixa[s]);
      theta = irradia(theta, divide(ate_agua, v));
      theta -= perda;
      theta = irradia(theta, divide(d - ate_agua - comprimento, v));
    }
    pc.queda_temperatura = std::floor(finito(t_barra - theta) + 0.5);
  }

  // 9. The next pass's bar temperature. The last row of the table has no next pass.
  if (ha_seguinte) prj.dados_equip[p + 1][12] = texto_do_numero(t_barra - pc.queda_temperatura);
}
