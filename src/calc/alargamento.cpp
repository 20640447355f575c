#include "calc/alargamento.h"

#include <cmath>

#include "calc/etapa_sem_resultado.h"
#include "calc/numeros.h"
#include "calc/tipos_do_texto.h"
#include "model/campos.h"
#include "model/tipo_canal.h"
#include "model/projeto.h"

namespace {

// Roll factor of the friction coefficient by roll material code.
double fator_material(double material) {
  if (material == 1) return 1.0;
  if (material == 2) return 0.9;
  if (material == 3 || material == 4 || material == 5) return 0.8;
  return 0.0;
}

}  // namespace

bool resolve_ekelund(double b0, double k, double q, double& b1) {
  double b = b0;
  for (int passo = 0; passo <= kPassosMaximosEkelund; ++passo) {
    if (!std::isfinite(b) || b <= 0.0) return false;
    const double f = b * b + k * std::log(b) + q;
    if (!std::isfinite(f)) return false;
    if (std::fabs(f) <= 1e-6) {
      b1 = b;
      return true;
    }
    if (passo == kPassosMaximosEkelund) break;
    const double derivada = 2.0 * b + k / b;
    if (derivada == 0.0 || !std::isfinite(derivada)) return false;
    b -= f / derivada;
  }
  return false;
}

void calcula_alargamento(Projeto& prj, int p) {
  PasseEmCalculo& pc = prj.passe_em_calculo;
  if (p < 2 || p > kMaxPasses) return;
  auto& linha = prj.resultados_passe[p];
  const auto& anterior = prj.resultados_passe[p - 1];
  const auto& equip = prj.dados_equip[p];
  try {
    // 1. Values the groove routine left at 0 come from this pass's last stored results.
    if (pc.largura_comum == 0) pc.largura_comum = linha[slot::largura_comum];
    if (pc.area_comum_canal == 0) pc.area_comum_canal = linha[slot::area_comum_canal];
    if (pc.area_comum_barra == 0) pc.area_comum_barra = linha[slot::area_comum_barra];

    // 2. Roll diameter and gap. The gap must read as a number where it enters the arithmetic.
    const double diametro = numero_inicial(equip[col_equip::diametro_cilindros]);
    pc.diametro_nominal = diametro;
    const auto luz_lida = numero_opcional(prj.dados_passe[p][col_passe::luz]);
    const bool luz_numerica = luz_lida.has_value();
    if (luz_numerica) pc.luz = *luz_lida;
    auto luz = [&]() {
      if (!luz_numerica) throw ErroCalculo("folga não numérica");
      return pc.luz;
    };

    // 3. Exit height from the stored groove-bottom diameter.
    if (pc.altura_saida == 0) pc.altura_saida = (luz() + diametro) - linha[slot::diametro_fundo_canal];

    // 4. Entry height at the groove centre and entry width from the bar coming in.
    const double altura_entrada_centro = anterior[slot::altura_entrada_seguinte];
    if (pc.largura_entrada == 0) pc.largura_entrada = anterior[slot::largura_entrada_seguinte];

    // 5. Mean heights over the common width.
    if (pc.largura_comum > 0) {
      pc.altura_media_saida = pc.area_comum_canal / pc.largura_comum;
      pc.altura_media_entrada = pc.area_comum_barra / pc.largura_comum;
    }

    // 6., 7. Mean draft and the draft at the centre, stored in the row at once.
    const double dh = pc.altura_media_entrada - pc.altura_media_saida;
    pc.reducao_altura_media = dh;
    linha[slot::reducao_altura_media] = dh;
    const double reducao_centro = altura_entrada_centro - pc.altura_saida;
    linha[slot::reducao_altura] = reducao_centro < 0 ? 0.0 : reducao_centro;

    // 8. Roll diameters at the groove bottom and at the working point.
    pc.diametro_fundo_canal = (luz() + diametro) - pc.altura_saida;
    pc.diametro_trabalho = (luz() + diametro) - pc.altura_media_saida;
    pc.diametro_pescoco = numero_inicial(equip[col_equip::diametro_pescoco_cilindros]);

    // 9. Projected contact length.
    const double ld = raiz(dh * pc.diametro_trabalho / 2.0);
    pc.comprimento_contato = ld;

    // 10. Without any temperature there is no friction and no spread.
    pc.temperatura_passe = numero_inicial(equip[col_equip::temperatura_barra]);
    pc.temperatura_inicial = numero_inicial(prj.dados_gerais[campo_geral::temperatura_inicial_projeto]);
    if (pc.temperatura_passe == 0 && pc.temperatura_inicial == 0) return;

    // 11., 12. Friction coefficient from the roll material and the bar temperature.
    pc.material_cilindro = numero_inicial(equip[col_equip::material_cilindros]);
    const double mu = fator_material(pc.material_cilindro) * (1.05 - 0.0005 * pc.temperatura_passe);
    pc.coeficiente_atrito = mu;

    // 13. Ekelund factor.
    const double soma_alturas = pc.altura_media_entrada + pc.altura_media_saida;
    const double m = divide(1.6 * mu * ld - 1.2 * dh, soma_alturas);
    pc.fator_ekelund = m;

    // 14., 15. Ekelund's spread equation b1^2 + K ln b1 + Q = 0, by Newton's method from b0.
    pc.metodo_alargamento = "Ekelund";
    const double b0 = pc.largura_entrada;
    const double k = finito(4.0 * m * soma_alturas * ld);
    const double q = finito(-b0 * b0 - 8.0 * m * ld * dh - k * logaritmo(b0));
    double b1 = 0;
    if (!resolve_ekelund(b0, k, q, b1)) {
      // No width satisfies the equation within the step limit: the pass cannot be calculated.
      pc.alargamento_sem_solucao = true;
      return;
    }

    // 16. The spread factor of the groove scales the free spread.
    pc.largura_saida = finito(b0 + pc.fator_alargamento_canal * (b1 - b0));

    // 17. Overfill: the groove width limits the spread, except on flat rolls.
    pc.largura_alargamento_livre = pc.largura_saida;
    if (!e_familia(equip[col_equip::tipo_canal], FamiliaCanal::MesaLisa, prj.deslocamento_idioma) && pc.largura_saida >= pc.largura_canal_teorico) {
      pc.largura_com_friso = pc.largura_saida;
      pc.largura_saida = pc.largura_canal_teorico;
    }
    anota_alargamento(pc.largura_saida, b0);
  } catch (const std::exception&) {
    // A failing step ends the spread; what was set so far stays, and the pass is not calculated.
    pc.alargamento_com_falha = true;
  }
}
