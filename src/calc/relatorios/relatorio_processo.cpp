/*
 * Fills the process and steel data sets row by row: the shared pass fields first, then the columns
 * common to both reports, then each report's own. Steps write into the last row, so a row is added
 * before its fields, and some steel steps read back values that earlier steps printed. The steel
 * report also carries the accumulated elongation from row to row, so its rows must be taken in
 * rolling order. One legend object lives through the whole loop and is copied out after the last
 * row.
 */
#include "calc/relatorios/relatorio_processo.h"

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

namespace {

// The steel report copies this list and adds five names at its end, so a field added here reaches
// both data sets.
const std::vector<std::string> kCamposComuns = {
    "passes_gaiola", "passes_passe", "passes_forma", "numcanal", "dimensoes_barra_a_quente_1",
    "dimensoes_barra_a_quente_2", "temperatura", "dimensoes_canal_teorico_1", "dimensoes_canal_teorico_2",
    "dimensoes_rluz", "dimensoes_rfundo", "dimensoes_luz", "dimensoes_fa", "deformacoes_area", "deformacoes_red",
    "deformacoes_comp", "deformacoes_along", "diametro_nominal", "diametro_fundo", "diametro_pescoco",
    "diametro_trabalho", "contato_teorico", "contato_fundo", "rpm_cilindro", "rpm_motor", "vel_pontoN", "vel_saida",
    "processo_avanco", "processoTLamin", "processoFcanal", "temp_passe", "temp_perda", "esforcos_forca",
    "esforcos_ft", "torques_lamin", "torques_total", "torques_atrito", "torques_vazio", "potencias_lamin",
    "potencias_total", "potencias_atrito", "potencias_vazio", "prod_vazao", "prod_veios", "prod_conGap",
    "dados_cilindro", "dados_mancal", "largura", "altura", "reducao", "velsaida", "cilrotacao", "diametroefetivo",
    "fdiametroefetivo"};

// Trims spaces only, not tabs; a text of nothing but spaces becomes empty.
std::string apara(const std::string& s) {
  const auto a = s.find_first_not_of(' ');
  if (a == std::string::npos) return {};
  return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

std::shared_ptr<platform::ReportData> novo_conjunto(const std::vector<std::string>& campos) {
  auto dados = std::make_shared<platform::ReportData>();
  for (const auto& c : campos) dados->add_field(c, 100);
  return dados;
}

// The columns of a pass row the process and steel reports add: temperature, exit height and width
// (carried in each other's name), reduction and the effective roll diameter.
void campos_processo(const Projeto& prj, int r, platform::ReportData& dados, bool diametro_zero_se_invalido) {
  const int d = prj.deslocamento_idioma;
  const auto& e = prj.dados_equip[r];
  auto campo = [&](const std::string& nome, const std::function<std::optional<std::string>()>& f) {
    passo_campo(dados, nome, f);
  };
  // Stands before the test for results, so a pass that has none can still show its temperature.
  if (temperatura_entrada_atual(prj, r))
    campo("temperatura", [&] { return mascara_texto(apara(e[col_equip::temperatura_barra]), "0", d); });
  // A pass without results has no exit section, reduction or effective diameter.
  const ResultadoPasse* calculado = resultado_calculado(prj, r);
  if (!calculado) return;
  const ResultadoPasse& R = *calculado;
  // The exchange of the two names is matched on row 1 by monta_dados_processo; changing one place
  // alone would leave the columns inconsistent between rows.
  campo("largura", [&] { return format_mask(R[slot::altura_saida], "0.0"); });
  campo("altura", [&] { return format_mask(R[slot::largura_saida], "0.0"); });
  campo("reducao", [&] { return format_mask(R[slot::reducao_area], "00.00"); });
  // Shared by the two steps below. An exit speed of 2 m/s at 100 rpm gives 120000 / 314 = 382.17,
  // so a roll diameter of 400 shows a difference of 17.83.
  const auto efetivo = diametro_efetivo(R[slot::rotacao_cilindro], R[slot::velocidade_saida]);
  campo("diametroefetivo", [&]() -> std::optional<std::string> {
    if (!efetivo) return std::nullopt;
    return format_mask(*efetivo, "###,##0.00");
  });
  campo("fdiametroefetivo", [&]() -> std::optional<std::string> {
    auto cilindro = numero_de(e[col_equip::diametro_cilindros], d);
    // Only the steel report passes true here: a roll diameter that is not a number then counts as
    // 0 and the field shows the effective diameter with a minus sign. The process report leaves
    // the field empty.
    if (!cilindro && diametro_zero_se_invalido) cilindro = 0;
    if (!efetivo || !cilindro) return std::nullopt;
    return format_mask(*cilindro - *efetivo, "###,##0.00");
  });
}

}  // namespace

const std::vector<std::string>& campos_relatorio_processo() { return kCamposComuns; }

DadosRelatorioProjeto monta_dados_processo(const Projeto& prj, const std::map<std::string, std::string>& desenhos) {
  DadosRelatorioProjeto r;
  r.dados = novo_conjunto(campos_relatorio_processo());
  LegendaCanais legenda;
  RegrasCamposPasse regras;
  regras.mascara_diametro_nominal = "0";
  const int d = prj.deslocamento_idioma;
  for (const LinhaLaminada& l : linhas_passes(prj)) {
    r.dados->add_row();
    escreve_campos_passe(prj, l, desenhos, regras, legenda, *r.dados);
    if (l.indice >= 2) {
      campos_processo(prj, l.indice, *r.dados, false);
      const ResultadoPasse* calculado = resultado_calculado(prj, l.indice);
      if (!calculado) continue;
      const ResultadoPasse& R = *calculado;
      passo_campo(*r.dados, "velsaida", [&] { return format_mask(R[slot::velocidade_saida], "###,##0.0000"); });
      passo_campo(*r.dados, "cilrotacao", [&] { return format_mask(R[slot::rotacao_cilindro], "0.00"); });
      continue;
    }
    // Row 1: the initial section's width and height.
    const auto [largura, altura] = colunas_secao_inicial(prj);
    // A first column of 0 marks a shape without width and height columns, and both fields stay
    // empty.
    if (largura) {
      const auto& p = prj.dados_passe[1];
      passo_campo(*r.dados, "altura", [&] { return mascara_texto(p[largura], "0.0", d); });
      passo_campo(*r.dados, "largura", [&] { return mascara_texto(p[altura], "0.0", d); });
    }
  }
  r.legenda_canais = legenda.legenda_canais;
  return r;
}

const std::vector<std::string>& campos_relatorio_aco() {
  static const std::vector<std::string> campos = [] {
    auto c = kCamposComuns;
    c.insert(c.end(), {"fte", "fap", "reducao_rec", "reducao_ok", "fap_ok"});
    return c;
  }();
  return campos;
}

// Counts the limits that the elongation has reached and uses the count as the index of the
// reduction. A limit itself belongs to the higher band: 1.5 gives band 1, so 22 or 20, and 7 or
// more gives band 5. Only index 1 takes the first table; 0 and -1 both take the second.
int reducao_recomendada(double a, int aco_especial) {
  static const double limites[] = {1.5, 2, 3, 5, 7};
  static const int comum[] = {20, 22, 24, 25, 26, 27};
  static const int especial[] = {18, 20, 22, 24, 25, 25};
  int faixa = 0;
  while (faixa < 5 && a >= limites[faixa]) ++faixa;
  return aco_especial == 1 ? comum[faixa] : especial[faixa];
}

DadosRelatorioProjeto monta_dados_aco(const Projeto& prj, const ParametrosRelatorioAco& par,
                                      const std::map<std::string, std::string>& desenhos) {
  DadosRelatorioProjeto r;
  r.dados = novo_conjunto(campos_relatorio_aco());
  LegendaCanais legenda;
  RegrasCamposPasse regras;
  regras.mascara_diametro_nominal = "0";
  regras.area_comprimento_linha1 = false;
  regras.forma_linha1 = false;
  const int d = prj.deslocamento_idioma;
  auto linhas = linhas_passes(prj);
  // Cuts the list from its end, so row 1 and the earliest passes stay; a shorter list is left as
  // it is.
  if (linhas.size() > static_cast<std::size_t>(kLinhasRelatorioAco)) linhas.resize(kLinhasRelatorioAco);
  double acumulado = 0;
  for (const LinhaLaminada& l : linhas) {
    r.dados->add_row();
    escreve_campos_passe(prj, l, desenhos, regras, legenda, *r.dados);
    if (l.indice < 2) continue;
    platform::ReportData& dados = *r.dados;
    auto campo = [&](const std::string& nome, const std::function<std::optional<std::string>()>& f) {
      passo_campo(dados, nome, f);
    };
    campos_processo(prj, l.indice, dados, true);
    const ResultadoPasse* calculado = resultado_calculado(prj, l.indice);
    if (!calculado) continue;
    const ResultadoPasse& R = *calculado;
    // Row 2 starts the product and later rows multiply it: elongations of 1.3 and 1.25 accumulate
    // to 1.625.
    acumulado = l.indice == 2 ? R[slot::alongamento] : acumulado * R[slot::alongamento];
    const double a = acumulado, f = par.fator_transformacao_ebs_el;
    // In this report these two columns carry the elongation of the pass and the accumulated one,
    // where the process report puts the exit speed and the roll speed.
    campo("velsaida", [&] { return format_mask(R[slot::alongamento], "###,##0.00"); });
    campo("cilrotacao", [&] { return format_mask(a, "###,##0.00"); });
    // How far the cast structure is turned into a rolled one.
    if (a > f) {
      campo("fte", [] { return std::string("0"); });
      campo("fap", [] { return std::string("100"); });
    } else if (a >= 1) {
      campo("fte", [&] { return format_mask(100 * (f - a) / f, "##"); });
      campo("fap", [&] {
        // Taken from the printed value so that the two columns add up to 100, as in 63 and 37; an
        // fte that does not read back as a number counts as 0 and gives 100.
        const auto falta = valor_escrito(dados, "fte");
        return format_mask(100 - falta.value_or(0), "##");
      });
    }
    const int recomendada = reducao_recomendada(a, par.aco_especial);
    campo("reducao_rec", [&] { return std::to_string(recomendada); });
    campo("reducao_ok", [&]() -> std::optional<std::string> {
      // Compares the reduction as campos_processo printed it, at two decimals: 22.004 reads back
      // as 22.00 and still meets a recommended 22. Without a printed reduction the verdict stays
      // empty.
      const auto reducao = valor_escrito(dados, "reducao");
      if (!reducao) return std::nullopt;
      return texto(*reducao <= recomendada ? 808 : 809, d);
    });
    // An accumulated elongation equal to the acceptable factor already takes text 808.
    campo("fap_ok", [&] { return texto(a < par.fator_aceitavel_produto ? 809 : 808, d); });
  }
  r.legenda_canais = legenda.legenda_canais;
  return r;
}
