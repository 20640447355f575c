#include "calc/relatorios/campos_passe.h"

#include "calc/relatorios/linhas_passes.h"
#include "calc/relatorios/textos_relatorio.h"
#include "model/campos.h"
#include "model/conversao.h"
#include "model/listas_canal.h"
#include "model/projeto.h"
#include "model/resultado_calculado.h"
#include "model/tipo_canal.h"
#include "platform/strings.h"
#include "platform/vbnum.h"

using platform::format_mask;

void passo_campo(platform::ReportData& dados, const std::string& campo,
                 const std::function<std::optional<std::string>()>& f) {
  try {
    if (auto v = f()) dados.set(campo, std::move(v));
  } catch (const std::exception&) {
  }
}

std::optional<double> valor_escrito(const platform::ReportData& dados, const std::string& campo) {
  const auto v = dados.value(dados.row_count() - 1, campo);
  if (!v) return std::nullopt;
  return platform::parse_number_pt(*v);
}

std::optional<double> diametro_efetivo(double rotacao, double velocidade_saida) {
  const auto n = platform::parse_number_pt(format_mask(rotacao, "###,##0.00000"));
  const auto v = platform::parse_number_pt(format_mask(velocidade_saida, "###,##0.000000"));
  double d = 0.01;
  if (n && v) {
    if (3.14 * *n == 0) return std::nullopt;
    d = 60000 * *v / (3.14 * *n);
  }
  return platform::parse_number_pt(format_mask(d, "###.00")).value_or(0);
}

std::pair<int, int> colunas_secao_inicial(const Projeto& prj) {
  using T = TipoCanal;
  const int d = prj.deslocamento_idioma;
  const Celula& s = prj.dados_equip[1][col_equip::tipo_canal];
  // Names compared as they stand: a name the language lacks is "", which the empty text matches.
  auto nome = [d](T t) -> const std::string& { return nome_tipo_canal(t, d); };
  // Square and round by code and by their names of the older list, the round by its display name too.
  if (s == codigo_tipo_canal(T::Quadrado) || s == codigo_tipo_canal(T::Redondo) ||
      s == texto(kTextoAntigoQuadrado, d) || s == texto(kTextoAntigoRedondo, d) || s == nome(T::Redondo))
    return {col_passe::secao_inicial::lado, col_passe::secao_inicial::lado};
  // Flat rolls by code, rectangles by display name.
  if (s == codigo_tipo_canal(T::MesaLisaHV) || s == codigo_tipo_canal(T::MesaLisaH) ||
      s == nome(T::RetanguloHorizontal) || s == nome(T::Retangulo))
    return {col_passe::secao_inicial::largura, col_passe::secao_inicial::altura};
  return {0, 0};
}

namespace {

// The groove a pass has typed, as the grid shows it, each value for the heading a calculated pass
// prints it under: the width (its first groove column), the height (its "Altura" or minor
// diagonal; a side or diameter where it has none), the bottom radius (where the type has one: a
// calculated pass prints it under "R fundo") and the spread factor (the column after the fillet;
// the flat rolls' factor in column 2). The fillet has no heading of its own: "R luz" is the bar's
// free side, which only a calculation gives.
struct CanalDigitado {
  std::string largura, altura, raio_fundo, fator;
};

// The column of a groove's bottom radius, by its layout; 0 for a layout without one (an oval's and a
// round's bottom radius follow from their width and height).
int coluna_raio_fundo(TipoCanal t) {
  switch (leiaute_tipo_canal(t)) {
    case LeiauteColunas::Diamante: return col_passe::diamante::raio_fundo;
    case LeiauteColunas::OvalCaixa: return col_passe::oval_caixa::raio_fundo;
    case LeiauteColunas::Quadrado: return col_passe::quadrado::raio_fundo;
    case LeiauteColunas::Caixa: return col_passe::caixa::raio_fundo;
    case LeiauteColunas::Canteador: return col_passe::canteador::raio_fundo;
    case LeiauteColunas::AutoCentrante: return col_passe::quadrado_auto_centrante::raio_fundo;
    case LeiauteColunas::Dogbone: return col_passe::dogbone::raio_fundo;
    case LeiauteColunas::Oval:
    case LeiauteColunas::Redondo:
    case LeiauteColunas::Slit:
    case LeiauteColunas::Plano:
    case LeiauteColunas::OvalRaioDuplo: return 0;
  }
  return 0;
}

CanalDigitado canal_digitado(const Projeto& prj, int r) {
  CanalDigitado c;
  const int d = prj.deslocamento_idioma;
  const auto& col = prj.dados_passe[r];
  const auto t = identifica_tipo_canal(prj.dados_equip[r][col_equip::tipo_canal], d);
  if (!t) return c;
  if (e_familia_canal(prj.dados_equip[r][col_equip::tipo_canal], FamiliaCanal::MesaLisa, d)) {
    c.fator = valor_digitado(col[col_passe::mesa_lisa::fator_alargamento]);
    return c;
  }
  const std::vector<int> rotulos = rotulos_dados_canal(*t);
  if (rotulos.empty()) return c;
  c.largura = valor_digitado(col[3]);
  for (std::size_t i = 0; i < rotulos.size(); ++i)
    if (rotulos[i] == 247 || rotulos[i] == 242 || rotulos[i] == 420) {
      c.altura = valor_digitado(col[3 + static_cast<int>(i)]);
      break;
    }
  const auto altura = numero_de(c.altura, d);
  if (!altura || !(*altura > 0)) c.altura = c.largura;
  if (const int r = coluna_raio_fundo(*t)) c.raio_fundo = valor_digitado(col[r]);
  const int n = 3 + static_cast<int>(rotulos.size());
  if (n + 1 <= kColunasPasse) c.fator = valor_digitado(col[n + 1]);
  return c;
}

}  // namespace

void escreve_campos_passe(const Projeto& prj, const LinhaLaminada& linha,
                          const std::map<std::string, std::string>& desenhos, const RegrasCamposPasse& regras,
                          LegendaCanais& legenda, platform::ReportData& dados) {
  const int d = prj.deslocamento_idioma;
  const int r = linha.indice;
  const auto& e = prj.dados_equip[r];
  const auto& p = prj.dados_passe[r];
  // A row the last calculation did not calculate writes only its own data: no figure of 0 and no
  // figure of an earlier calculation.
  const ResultadoPasse* calculado = resultado_calculado(prj, r);
  const ResultadoPasse& R = calculado ? *calculado : prj.resultados_passe[0];
  const bool passe = r >= 2;
  auto campo = [&](const std::string& nome, const std::function<std::optional<std::string>()>& f) {
    passo_campo(dados, nome, f);
  };
  // A field computed from the results.
  auto calculo = [&](const std::string& nome, const std::function<std::optional<std::string>()>& f) {
    if (calculado) passo_campo(dados, nome, f);
  };
  auto resultado = [&](const std::string& nome, int s, const char* mascara, bool todas = false) {
    if (passe || todas) calculo(nome, [&] { return format_mask(R[s], mascara); });
  };

  if (passe) {
    campo("passes_gaiola", [&] { return linha.gaiola; });
    campo("passes_passe", [&]() -> std::optional<std::string> {
      const auto primeiro = numero_de(prj.dados_gerais[campo_geral::primeiro_passe_projeto], d);
      if (!primeiro) return std::nullopt;
      return texto_numero((r - 2) + *primeiro, d);
    });
  }
  if (passe || regras.forma_linha1)
    campo("passes_forma", [&] { return abreviatura_canal(e[col_equip::tipo_canal], d); });
  legenda.registra(e[col_equip::tipo_canal], d);
  if (passe)
    campo("numcanal", [&]() -> std::optional<std::string> {
      const auto it = desenhos.find(e[col_equip::chave_passe]);
      if (it == desenhos.end()) return std::nullopt;
      return it->second;
    });
  // A pass without results prints what it has typed where its figures would be, each under its own
  // heading: its groove, its spread factor, its roll and neck diameters and its motor speed, as
  // the grid shows them.
  if (passe && !calculado) {
    const CanalDigitado c = canal_digitado(prj, r);
    auto digitado = [&](const std::string& nome, const std::string& texto, const char* mascara) {
      if (numero_de(texto, d)) campo(nome, [&] { return mascara_texto(texto, mascara, d); });
    };
    digitado("dimensoes_canal_teorico_1", c.largura, "0.0");
    digitado("dimensoes_canal_teorico_2", c.altura, "0.0");
    digitado("dimensoes_rfundo", c.raio_fundo, "0.0");
    digitado("dimensoes_fa", c.fator, "0.00");
    digitado("diametro_nominal", e[col_equip::diametro_cilindros], regras.mascara_diametro_nominal);
    digitado("diametro_pescoco", e[col_equip::diametro_pescoco_cilindros], "0.0");
    campo("rpm_motor", [&]() -> std::optional<std::string> {
      const auto n = rotacao_motor_digitada(prj, r);
      if (!n) return std::nullopt;
      return format_mask(*n, "0");
    });
  }
  if (passe) {
    calculo("dimensoes_canal_teorico_1", [&] {
      const std::string a = abreviatura_canal(e[col_equip::tipo_canal], d);
      const bool redondo_quadrado = a == texto(abreviatura_tipo_canal(TipoCanal::Redondo), d) ||
                                    a == texto(abreviatura_tipo_canal(TipoCanal::Quadrado), d);
      return format_mask(R[redondo_quadrado ? slot::altura_saida : slot::copia_largura_canal_teorico], "0.0");
    });
    resultado("dimensoes_canal_teorico_2", slot::altura_saida, "0.0");
  }
  resultado("dimensoes_rluz", slot::raio_luz, "0.0", true);
  resultado("dimensoes_rfundo", slot::raio_fundo, "0.0", true);
  if (passe) campo("dimensoes_luz", [&] { return mascara_texto(p[col_passe::luz], "0.00", d); });
  resultado("dimensoes_fa", slot::fator_alargamento, "0.00");
  resultado("deformacoes_area", slot::area_saida, "######.0", regras.area_comprimento_linha1);
  resultado("deformacoes_red", slot::reducao_area, "0.0");
  resultado("deformacoes_comp", slot::comprimento_barra, "0.0", regras.area_comprimento_linha1);
  resultado("deformacoes_along", slot::alongamento, "0.00");
  if (!passe) return;

  resultado("diametro_nominal", slot::diametro_nominal, regras.mascara_diametro_nominal);
  resultado("diametro_fundo", slot::diametro_fundo_canal, "0.0");
  resultado("diametro_pescoco", slot::diametro_pescoco, "0.0");
  resultado("diametro_trabalho", slot::copia_diametro_trabalho, "0.0");
  calculo("contato_teorico", [&] {
    return format_mask(converte_radianos_graus(static_cast<float>(R[slot::angulo_contato])), "###,##0.0");
  });
  calculo("contato_fundo", [&] {
    return format_mask(converte_radianos_graus(static_cast<float>(R[slot::angulo_contato_fundo])), "###,##0.0");
  });
  resultado("rpm_cilindro", slot::rotacao_cilindro, "0.0");
  calculo("rpm_motor", [&]() -> std::optional<std::string> {
    const auto i = numero_de(e[col_equip::relacao_transmissao], d);
    if (!i) return std::nullopt;
    return format_mask(*i * R[slot::rotacao_cilindro], "0");
  });
  resultado("vel_pontoN", slot::velocidade_ponto_neutro, "0.00");
  resultado("vel_saida", slot::velocidade_saida, "0.00");
  calculo("processo_avanco", [&] {
    const double n = R[slot::velocidade_ponto_neutro];
    return format_mask(n > 0 ? (R[slot::velocidade_saida] / n - 1) * 100 : 0.0, "0.00");
  });
  resultado("processoTLamin", slot::tempo_laminacao, "0.0");
  calculo("processoFcanal", [&]() -> std::optional<std::string> {
    const auto nominal = valor_escrito(dados, "diametro_nominal"), trabalho = valor_escrito(dados, "diametro_trabalho");
    if (!nominal || !trabalho) return std::nullopt;
    return format_mask(*nominal - *trabalho, "0.0");
  });
  if (temperatura_entrada_atual(prj, r)) campo("temp_passe", [&] { return mascara_texto(e[col_equip::temperatura_barra], "0", d); });
  calculo("temp_perda", [&] { return format_mask(R[slot::queda_temperatura] * -1, "0"); });
  resultado("esforcos_forca", slot::forca_laminacao, "0");
  campo("esforcos_ft", [&] { return mascara_texto(e[col_equip::fator_de_torque], "0", d); });
  resultado("torques_lamin", slot::torque_laminacao, "0.0");
  resultado("torques_total", slot::torque_total, "0.0");
  resultado("torques_atrito", slot::torque_atrito, "0.0");
  resultado("torques_vazio", slot::torque_vazio, "0.0");
  resultado("potencias_lamin", slot::potencia_laminacao, "0");
  resultado("potencias_total", slot::potencia_total, "0");
  calculo("potencias_atrito", [&] {
    return format_mask(R[slot::potencia_total] - R[slot::potencia_laminacao] - R[slot::potencia_vazio], "0");
  });
  resultado("potencias_vazio", slot::potencia_vazio, "0");
  resultado("prod_vazao", slot::producao, "0.0");
  campo("prod_veios", [&] { return mascara_texto(e[col_equip::numero_de_veios], "0", d); });
  calculo("prod_conGap", [&]() -> std::optional<std::string> {
    const auto g = numero_de(prj.dados_gerais[campo_geral::gap_entre_tarugos], d);
    const auto prod = valor_escrito(dados, "prod_vazao"), t = valor_escrito(dados, "processoTLamin");
    double v = 0;
    if (g && (*g > 0 || t.value_or(0) != 0)) {
      if (!prod || !t || *t + *g == 0) return std::nullopt;
      v = *prod * *t / (*t + *g);
    }
    return format_mask(v, "0.0");
  });
  campo("dados_cilindro", [&]() -> std::optional<std::string> {
    const std::string& c = e[col_equip::material_cilindros];
    for (int i = 1; i <= 5; ++i)
      if (c == std::to_string(i)) return texto(698 + i, d);
    return std::nullopt;
  });
  campo("dados_mancal", [&]() -> std::optional<std::string> {
    const std::string& c = e[col_equip::tipo_de_mancal];
    if (c == "1") return texto(462, d);
    if (c == "2") return texto(704, d);
    if (c == "3") return texto(705, d);
    return std::nullopt;
  });
}
