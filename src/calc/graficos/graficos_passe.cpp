#include "calc/graficos/graficos_passe.h"

#include "calc/graficos/eixo_gaiolas.h"
#include "model/campos.h"
#include "model/conversao.h"
#include "model/projeto.h"
#include "platform/strings.h"
#include "platform/vbnum.h"

namespace {

double resultado(const Projeto& prj, int passe, int s) {
  if (passe < 1 || passe > kMaxPasses) return 0;
  return prj.resultados_passe[static_cast<std::size_t>(passe)][static_cast<std::size_t>(s)];
}

}  // namespace

platform::ChartDescription grafico_tempo_laminacao(const Projeto& prj) {
  const int d = prj.deslocamento_idioma;
  return grafico_por_passe(prj, texto(163, d), texto(296, d),
                           [&](int p) { return resultado(prj, p, slot::tempo_laminacao); },
                           RegraLimiteInferior::CincoAbaixo);
}

platform::ChartDescription grafico_forca(const Projeto& prj) {
  const int d = prj.deslocamento_idioma;
  return grafico_por_passe(prj, texto(590, d), texto(591, d),
                           [&](int p) { return resultado(prj, p, slot::forca_laminacao); },
                           RegraLimiteInferior::DezAbaixoComMargem);
}

platform::ChartDescription grafico_alargamento(const Projeto& prj) {
  const int d = prj.deslocamento_idioma;
  return grafico_por_passe(
      prj, texto(171, d), texto(282, d),
      [&](int p) {
        const double v = resultado(prj, p, slot::largura_saida) - resultado(prj, p - 1, slot::largura_entrada_seguinte);
        // As the chart received it: the text of the mask read back, so rounded to two decimals.
        return platform::parse_number_pt(platform::format_mask(v, "###,##0.00")).value_or(0);
      },
      RegraLimiteInferior::DezNoOuAbaixo);
}

platform::ChartDescription grafico_resistencia(const Projeto& prj) {
  const int d = prj.deslocamento_idioma;
  const auto fator = numero_de(prj.dados_gerais[campo_geral::fator_endurecimento], d);
  return grafico_por_passe(prj, texto(592, d), texto(593, d),
                           [&](int p) {
                             const double r = resultado(prj, p, slot::resistencia_deformacao);
                             return fator ? r * *fator : r;
                           },
                           RegraLimiteInferior::DezAbaixo);
}
