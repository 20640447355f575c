/*
 * Builds the project report by adding a row for each entry of linhas_passes and filling it in
 * place. The shared pass fields come from escreve_campos_passe; this code adds the hot and cold
 * bar dimensions, from the results on pass rows and from the typed section data on row 1. A single
 * legend object is handed through the rows, so a groove type met again is not listed twice, and
 * its text is copied out at the end.
 */
#include "calc/relatorios/relatorio_projeto.h"

#include <functional>

#include "calc/relatorios/campos_passe.h"
#include "calc/relatorios/linhas_passes.h"
#include "calc/relatorios/textos_relatorio.h"
#include "model/campos.h"
#include "model/conversao.h"
#include "model/projeto.h"
#include "model/resultado_calculado.h"
#include "platform/strings.h"
#include "platform/vbnum.h"

using platform::format_mask;

const std::vector<std::string>& campos_relatorio_projeto() {
  static const std::vector<std::string> campos = {
      "passes_gaiola", "passes_passe", "passes_forma", "numcanal", "dimensoes_barra_a_quente_1",
      "dimensoes_barra_a_quente_2", "dimensoes_barra_a_frio_1", "dimensoes_barra_a_frio_2",
      "dimensoes_canal_teorico_1", "dimensoes_canal_teorico_2", "dimensoes_rluz", "dimensoes_rfundo",
      "dimensoes_luz", "dimensoes_fa", "deformacoes_area", "deformacoes_red", "deformacoes_comp",
      "deformacoes_along", "diametro_nominal", "diametro_fundo", "diametro_pescoco", "diametro_trabalho",
      "contato_teorico", "contato_fundo", "rpm_cilindro", "rpm_motor", "vel_pontoN", "vel_saida",
      "processo_avanco", "processoTLamin", "processoFcanal", "temp_passe", "temp_perda", "esforcos_forca",
      "esforcos_ft", "torques_lamin", "torques_total", "torques_atrito", "torques_vazio", "potencias_lamin",
      "potencias_total", "potencias_atrito", "potencias_vazio", "prod_vazao", "prod_veios", "prod_conGap",
      "dados_cilindro", "dados_mancal"};
  return campos;
}

namespace {

// Writes into the last row of the data set, so the caller must add the row first.
void preenche_linha(const Projeto& prj, const LinhaLaminada& linha, const std::map<std::string, std::string>& desenhos,
                    LegendaCanais& legenda, platform::ReportData& dados) {
  const int d = prj.deslocamento_idioma;
  const int r = linha.indice;
  const auto& p = prj.dados_passe[r];
  auto campo = [&](const std::string& nome, const std::function<std::optional<std::string>()>& f) {
    passo_campo(dados, nome, f);
  };
  // The default rules apply: one decimal in the nominal diameter, and row 1 with its area, bar
  // length and section abbreviation. This comes before the returns below, so a pass without
  // results keeps its shared fields.
  escreve_campos_passe(prj, linha, desenhos, RegrasCamposPasse{}, legenda, dados);

  // Bar dimensions: hot as the bar leaves the pass, cold the hot ones / 1.013.
  if (r >= 2) {
    // A pass without results has no bar to give dimensions of.
    const ResultadoPasse* calculado = resultado_calculado(prj, r);
    if (!calculado) return;
    const ResultadoPasse& R = *calculado;
    // Width goes to the first dimension and height to the second. The cold value is taken from the
    // unrounded hot one: 101.3 hot gives 100.0 cold.
    for (auto [quente, frio, s] : {std::tuple{"dimensoes_barra_a_quente_1", "dimensoes_barra_a_frio_1", slot::largura_saida},
                                   std::tuple{"dimensoes_barra_a_quente_2", "dimensoes_barra_a_frio_2", slot::altura_saida}}) {
      campo(quente, [&] { return format_mask(R[s], "0.0"); });
      campo(frio, [&] { return format_mask(R[s] / 1.013, "0.0"); });
    }
    return;
  }
  // A square or round section gives the same column twice, so both dimensions show the same value.
  const auto [c1, c2] = colunas_secao_inicial(prj);
  if (!c1) return;
  for (auto [quente, frio, c] : {std::tuple{"dimensoes_barra_a_quente_1", "dimensoes_barra_a_frio_1", c1},
                                 std::tuple{"dimensoes_barra_a_quente_2", "dimensoes_barra_a_frio_2", c2}}) {
    // The two fields part ways on a text that is not a number: the hot one prints it as typed,
    // while the cold one, which needs a division, stays empty. A typed 130 prints 130.0 and 128.3.
    campo(quente, [&] { return mascara_texto(p[c], "0.0", d); });
    campo(frio, [&]() -> std::optional<std::string> {
      const auto n = numero_de(p[c], d);
      if (!n) return std::nullopt;
      return format_mask(*n / 1.013, "0.0");
    });
  }
}

}  // namespace

DadosRelatorioProjeto monta_dados_relatorio(const Projeto& prj, const std::map<std::string, std::string>& desenhos) {
  DadosRelatorioProjeto r;
  r.dados = std::make_shared<platform::ReportData>();
  for (const auto& c : campos_relatorio_projeto()) r.dados->add_field(c, 100);
  LegendaCanais legenda;
  for (const LinhaLaminada& l : linhas_passes(prj)) {
    r.dados->add_row();
    preenche_linha(prj, l, desenhos, legenda, *r.dados);
  }
  r.legenda_canais = legenda.legenda_canais;
  return r;
}
