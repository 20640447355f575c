// Every view of a pass the last calculation did not calculate shows only its own data: the motor
// charts (the Motor tab under the trains and the motor mode's copies), every chart of the chart
// window, the three project reports and the printed motor page give it no figure and no operating
// point, and say why where a figure would be; nor do the tools (tensions, a finishing block's
// totals, the gap adjustment grid, the simulator's boxes, the online exchange). What its result row still holds (zeros, or the
// figures of an earlier calculation) reaches no view, nor does an entry temperature an earlier
// calculation left in a row no bar reached.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "calc/analise/motor.h"
#include "calc/calculo.h"
#include "calc/desenho/pagina_motor.h"
#include "calc/ferramentas/blocos.h"
#include "calc/ferramentas/reducao_media.h"
#include "calc/ferramentas/tensoes.h"
#include "calc/simulador/grade_luz.h"
#include "calc/simulador/painel_simulador.h"
#include "calc/graficos/eixo_gaiolas.h"
#include "calc/graficos/lista_graficos.h"
#include "calc/relatorios/linhas_passes.h"
#include "calc/relatorios/relatorio_processo.h"
#include "calc/relatorios/relatorio_projeto.h"
#include "model/campos.h"
#include "model/consultas.h"
#include "model/online.h"
#include "model/projeto.h"
#include "model/resultado_calculado.h"
#include "platform/strings.h"
#include "platform/vbnum.h"
#include "support/exemplos_laminadores.h"

namespace {

constexpr int kPasse6 = 7;  // row of pass 6 (Ø40)
constexpr int kUltimaLinha = 15;

// "Laminador de barras" as shipped, calculated, then pass 6 (Ø40) opened to a gap of 200 and
// calculated again: its groove no longer reduces the bar, no bar reaches the passes after it, and
// their rows keep the entry temperatures the first calculation wrote.
std::unique_ptr<Projeto> barras_sem_passe_6() {
  auto prj = std::make_unique<Projeto>();
  monta_exemplo_laminador_barras(*prj);
  calcula_laminador(*prj);
  prj->dados_passe[kPasse6][col_passe::luz] = "200";
  calcula_laminador(*prj);
  return prj;
}

// The same project with every result row of a pass without results full of a figure no view may
// show.
void suja_linhas_sem_resultado(Projeto& prj) {
  for (int p = 1; p <= kMaxPasses; ++p)
    if (!passe_calculado(prj, p)) prj.resultados_passe[p].fill(777.25);
}

std::string descreve(const platform::ChartDescription& d) {
  std::ostringstream o;
  o << d.title << "|" << d.insufficient_data << "|" << d.y_axis.min.value_or(-1) << "," << d.y_axis.max.value_or(-1);
  for (const auto& s : d.series) {
    o << "\n" << s.name << ":";
    for (const auto& v : s.values) o << (v ? std::to_string(*v) : "-") << " ";
    for (const auto& p : s.points) o << (p.x ? std::to_string(*p.x) : "-") << "/" << (p.y ? std::to_string(*p.y) : "-") << " ";
  }
  return o.str();
}

std::string descreve(const platform::ReportData& d) {
  std::ostringstream o;
  for (std::size_t r = 0; r < d.row_count(); ++r) {
    for (const auto& f : d.fields()) o << f << "=" << d.value(r, f).value_or("<nulo>") << ";";
    o << "\n";
  }
  return o.str();
}

class PasseSemResultado : public ::testing::Test {
 protected:
  void SetUp() override {
    prj = barras_sem_passe_6();
    ASSERT_TRUE(passe_calculado(*prj, kPasse6 - 1));
    for (int p = kPasse6; p <= kUltimaLinha; ++p) ASSERT_FALSE(passe_calculado(*prj, p)) << p;
    ASSERT_FALSE(prj->motivo_nao_calculado[kPasse6].empty());
    // The rows no bar reached still hold the temperatures of the first calculation.
    ASSERT_NE(apara(prj->dados_equip[kPasse6 + 2][col_equip::temperatura_barra]), "0");
  }
  static std::string apara(const std::string& s) {
    const auto a = s.find_first_not_of(' ');
    return a == std::string::npos ? std::string() : s.substr(a, s.find_last_not_of(' ') - a + 1);
  }
  std::unique_ptr<Projeto> prj;
};

TEST_F(PasseSemResultado, OsGraficosDoMotorNaoTemPontoDeOperacao) {
  // The calculated pass before it keeps its point and its figures.
  const auto tecnico_calculado = grafico_motor_tecnico(*prj, kPasse6 - 1);
  EXPECT_NE(tecnico_calculado.title.find("kW a"), std::string::npos);
  EXPECT_FALSE(ponto_motor(*prj, kPasse6 - 1).ponto.empty());
  for (int p = kPasse6; p <= kUltimaLinha; ++p) {
    SCOPED_TRACE(p);
    const PontoMotor m = ponto_motor(*prj, p);
    EXPECT_FALSE(m.calculado);
    EXPECT_TRUE(m.ponto.empty());
    EXPECT_FALSE(m.envelope.empty());  // the motor is the stand's own

    const auto tecnico = grafico_motor_tecnico(*prj, p);
    EXPECT_FALSE(tecnico.insufficient_data);
    EXPECT_EQ(tecnico.title.find("kW a"), std::string::npos) << tecnico.title;
    // The chart says the pass has no results in words its title holds on one line; the reason is
    // the caption's and the grid's.
    EXPECT_EQ(tecnico.title.substr(tecnico.title.find('\r') + 1), "Passe não calculado") << tecnico.title;
    ASSERT_EQ(tecnico.series.size(), 3u);
    for (const auto& ponto : tecnico.series[2].points) EXPECT_FALSE(ponto.x.has_value());

    const std::string titulo = titulo_copia_motor(*prj, p, "");
    EXPECT_EQ(titulo.find(texto(554, 0)), std::string::npos) << titulo;  // "Dimensões"
    EXPECT_EQ(titulo.find(texto(283, 0)), std::string::npos) << titulo;  // "Redução"
    EXPECT_EQ(titulo.substr(titulo.find('\r') + 1), "Passe não calculado") << titulo;
    const auto copia = grafico_motor_copia(*prj, p, titulo);
    ASSERT_EQ(copia.series.size(), 3u);
    for (const auto& ponto : copia.series[2].points) EXPECT_FALSE(ponto.x.has_value());
    EXPECT_EQ(legenda_grafico_motor(*prj, p, 3, ""), "");
    // The caption line the contact and one-pass headers and the thumbnails share gives the reason
    // whole.
    const std::string& motivo = prj->motivo_nao_calculado[static_cast<std::size_t>(p)];
    ASSERT_FALSE(motivo.empty());
    EXPECT_EQ(legenda_grafico_motor(*prj, p, 2, ""), "Passe não calculado: " + motivo);
  }
}

TEST_F(PasseSemResultado, OsGraficosNaoTemBarraDoPasse) {
  // The equipment series (the motors' ratings and speeds, the furnace) belong to the stand.
  const std::set<std::string> do_equipamento = {texto(573, 0), texto(578, 0), texto(545, 0), texto(589, 0)};
  const EixoGaiolas eixo = monta_eixo_gaiolas(*prj);
  const std::vector<LinhaLaminada> linhas = linhas_passes(*prj);
  auto sujo = barras_sem_passe_6();
  suja_linhas_sem_resultado(*sujo);
  int graficos = 0;
  for (GrupoGraficos g : {GrupoGraficos::Deformacao, GrupoGraficos::Producao, GrupoGraficos::Esforcos,
                          GrupoGraficos::Parametros})
    for (int n : entradas_grupo(g)) {
      const ConstrutorGrafico construtor = construtor_do_texto(texto(n, 0), 0);
      if (!construtor) continue;
      SCOPED_TRACE(texto(n, 0));
      std::vector<RegistroReducaoMedia> lista, lista_suja;
      const platform::ChartDescription d = construtor(*prj, lista);
      if (d.categories.empty()) continue;
      ++graficos;
      EXPECT_EQ(descreve(d), descreve(construtor(*sujo, lista_suja)));
      for (const auto& s : d.series) {
        if (do_equipamento.count(s.name)) continue;
        // The mean reduction chart is by train: its stale figures are caught by the comparison above.
        if (s.values.size() != eixo.passes.size() && s.values.size() + 1 != linhas.size()) continue;
        for (std::size_t i = 0; i < s.values.size(); ++i) {
          const int p = s.values.size() == eixo.passes.size() ? eixo.passes[i] : linhas[i + 1].indice;
          // A row's entry temperature is of this calculation only when the pass before it was calculated.
          const bool mostra = d.title == texto(568, 0) ? temperatura_entrada_atual(*prj, p) : passe_calculado(*prj, p);
          if (!mostra && p >= 2) EXPECT_FALSE(s.values[i].has_value()) << s.name << " linha " << p;
          if (p == kPasse6 - 1) EXPECT_TRUE(s.values[i].has_value()) << s.name;
        }
      }
    }
  EXPECT_GE(graficos, 12);
}

TEST_F(PasseSemResultado, OsRelatoriosDaoAoPasseSoOsSeusDados) {
  // What a row of a pass without results may show: the stand, the pass, the groove, the gap and
  // the stand's data; its entry temperature only when the calculation of the pass before it wrote it.
  // Its groove (width, height, bottom radius), spread factor, roll and neck diameters and motor
  // speed are typed: they are printed as the grid shows them.
  const std::set<std::string> proprios = {"passes_gaiola", "passes_passe", "passes_forma", "numcanal",
                                          "dimensoes_luz", "esforcos_ft",  "prod_veios",   "dados_cilindro",
                                          "dados_mancal",  "temp_passe",   "temperatura",
                                          "dimensoes_canal_teorico_1", "dimensoes_canal_teorico_2",
                                          "dimensoes_rfundo", "dimensoes_fa", "diametro_nominal",
                                          "diametro_pescoco", "rpm_motor"};
  const std::vector<const char*> digitados = {"dimensoes_canal_teorico_1", "dimensoes_canal_teorico_2",
                                              "dimensoes_fa", "diametro_nominal"};
  auto sujo = barras_sem_passe_6();
  suja_linhas_sem_resultado(*sujo);
  ParametrosRelatorioAco aco{4, 3, 1};
  const std::vector<LinhaLaminada> linhas = linhas_passes(*prj);
  struct Relatorio {
    const char* nome;
    DadosRelatorioProjeto limpo, sujo;
  } relatorios[] = {
      {"projeto", monta_dados_relatorio(*prj, {}), monta_dados_relatorio(*sujo, {})},
      {"processo", monta_dados_processo(*prj, {}), monta_dados_processo(*sujo, {})},
      {"aço", monta_dados_aco(*prj, aco, {}), monta_dados_aco(*sujo, aco, {})},
  };
  for (const Relatorio& r : relatorios) {
    SCOPED_TRACE(r.nome);
    const platform::ReportData& d = *r.limpo.dados;
    EXPECT_EQ(descreve(d), descreve(*r.sujo.dados));
    int linhas_sem_resultado = 0;
    for (std::size_t i = 0; i < d.row_count() && i < linhas.size(); ++i) {
      const int p = linhas[i].indice;
      if (passe_calculado(*prj, p)) {
        if (p == kPasse6 - 1) EXPECT_TRUE(d.value(i, "deformacoes_red").has_value());
        continue;
      }
      ++linhas_sem_resultado;
      for (const auto& f : d.fields())
        if (d.value(i, f)) EXPECT_TRUE(proprios.count(f)) << "linha " << p << ": " << f << " = " << *d.value(i, f);
      for (const char* t : digitados)
        if (d.field_index(t) >= 0)
          EXPECT_TRUE(d.value(i, t).has_value()) << "linha " << p << " " << t << "\n" << descreve(d);
      for (const char* t : {"temp_passe", "temperatura"}) {
        if (d.field_index(t) < 0) continue;
        EXPECT_EQ(d.value(i, t).has_value(), p == kPasse6) << "linha " << p << " " << t;
      }
    }
    EXPECT_GE(linhas_sem_resultado, 1);
  }
}

TEST_F(PasseSemResultado, APaginaDoMotorDizPorQueNaoTemValores) {
  for (int p : {kPasse6, kPasse6 + 1}) {
    SCOPED_TRACE(p);
    prj->passe_atual = static_cast<std::int16_t>(p);
    // The reason takes the bar's rows (110 to 125), in lines that stay left of the chart.
    std::string aviso;
    for (const LinhaPaginaMotor& l : linhas_pagina_motor(*prj, "")) {
      if (l.y >= 110 && l.y <= 125) {
        aviso += (aviso.empty() ? "" : " ") + l.rotulo;
        std::size_t caracteres = 0;
        for (unsigned char c : l.rotulo) caracteres += (c & 0xC0) != 0x80;
        EXPECT_LE(caracteres, kCaracteresLinhaAvisoMotor) << l.rotulo;
        EXPECT_EQ(l.valor, "");
        EXPECT_EQ(l.unidade, "");
      } else if (l.y == 140) {
        EXPECT_EQ(l.valor.empty(), p != kPasse6) << l.valor;  // the entry temperature pass 5 wrote
      } else if (l.y == 145) {
        // The roll diameter the pass has typed.
        EXPECT_EQ(l.valor, platform::format_mask(*platform::parse_number_pt(prj->dados_equip[p][col_equip::diametro_cilindros]), "0.0"));
        EXPECT_EQ(l.unidade, "mm");
      } else if (l.y == 165) {
        // The motor speed the grid shows the pass has typed.
        const auto n = rotacao_motor_digitada(*prj, p);
        ASSERT_TRUE(n);
        EXPECT_EQ(l.valor, numero_impresso(std::round(*n * 10) / 10)) << l.valor;
        EXPECT_EQ(l.unidade, "rpm");
      } else if (l.y >= 115 && l.y != 135) {
        EXPECT_EQ(l.valor, "") << l.rotulo;
        EXPECT_EQ(l.unidade, "") << l.rotulo;
      }
    }
    const std::string inteiro = aviso_sem_resultado(*prj, p);
    if (aviso.size() >= 3 && aviso.compare(aviso.size() - 3, 3, "…") == 0)
      EXPECT_EQ(inteiro.rfind(aviso.substr(0, aviso.size() - 3), 0), 0u) << aviso;
    else
      EXPECT_EQ(aviso, inteiro);
  }
  prj->passe_atual = kPasse6 - 1;
  for (const LinhaPaginaMotor& l : linhas_pagina_motor(*prj, ""))
    if (l.y == 160) EXPECT_NE(l.valor, "");
}

std::string descreve(const PainelSimulador& p) {
  std::ostringstream o;
  for (const LinhaSimulador* l : {&p.luz, &p.temperatura, &p.rotacao, &p.diametro})
    o << l->caixa << "|" << l->deslizante.minimo << "," << l->deslizante.maximo << "," << l->deslizante.posicao << ";";
  return o.str();
}

TEST_F(PasseSemResultado, AsFerramentasNaoMostramValoresDoPasse) {
  auto sujo = barras_sem_passe_6();
  suja_linhas_sem_resultado(*sujo);

  // Tensions: the pass and the one after it have none (no bar), the pass before keeps its own.
  const TensoesPasses t = calcula_tensoes(*prj);
  EXPECT_EQ(descreve(grafico_tensoes(*prj)), descreve(grafico_tensoes(*sujo)));
  ASSERT_GE(t.tensoes.size(), static_cast<std::size_t>(kUltimaLinha - 1));
  EXPECT_TRUE(t.tensoes[kPasse6 - 3].has_value());
  for (int p = kPasse6; p <= kUltimaLinha; ++p) EXPECT_FALSE(t.tensoes[static_cast<std::size_t>(p - 2)]) << p;

  // A finishing block over the pass before it and the pass: no totals.
  const std::vector<int> bloco = {kPasse6 - 1, kPasse6};
  EXPECT_EQ(totais_bloco(*prj, bloco).sem_resultado, kPasse6);
  EXPECT_EQ(descreve(grafico_motor_bloco(*prj, bloco)), descreve(grafico_motor_bloco(*sujo, bloco)));

  // The gap adjustment grid of the pass before: the rows after it have no width and no fill; their
  // width cell says they were not calculated and the row gives each one's reason whole.
  for (Projeto* q : {prj.get(), sujo.get()}) q->passe_atual = kPasse6 - 1;
  const GradeAjusteLuz luz = conf_grid_ajusteluz(*prj, 95);
  const GradeAjusteLuz luz_suja = conf_grid_ajusteluz(*sujo, 95);
  ASSERT_EQ(luz.linhas.size(), luz_suja.linhas.size());
  ASSERT_GE(luz.linhas.size(), 2u);
  for (std::size_t i = 0; i < luz.linhas.size(); ++i) {
    const int p = kPasse6 + static_cast<int>(i);
    EXPECT_EQ(luz.linhas[i].textos, luz_suja.linhas[i].textos) << i;
    EXPECT_EQ(luz.linhas[i].textos[2], "não calculado") << i;
    EXPECT_EQ(luz.linhas[i].textos[3], "") << i;
    const std::string& motivo = prj->motivo_nao_calculado[static_cast<std::size_t>(p)];
    ASSERT_FALSE(motivo.empty()) << p;
    EXPECT_EQ(luz.linhas[i].motivo, "Passe não calculado: " + motivo) << p;
  }
  // A calculated pass's row has no reason.
  prj->passe_atual = kPasse6 - 2;
  EXPECT_EQ(conf_grid_ajusteluz(*prj, 95).linhas.front().motivo, "");

  // The simulator's boxes: the pass keeps the temperature the pass before wrote; a row no bar
  // reached shows none.
  for (int p = kPasse6; p <= kPasse6 + 2; ++p) {
    SCOPED_TRACE(p);
    PainelSimulador limpo, sujo_painel;
    for (auto [q, painel] : {std::pair{prj.get(), &limpo}, std::pair{sujo.get(), &sujo_painel}}) {
      q->passe_atual = static_cast<std::int16_t>(p);
      const int trem = DevolveTremAtual(*q, p);
      conf_min_max_slider(*q, *painel, trem, DevolveGaiolaAtual(*q, p, trem));
      escreve_valores_simulador(*q, *painel);
    }
    EXPECT_EQ(descreve(limpo), descreve(sujo_painel));
    EXPECT_EQ(limpo.temperatura.caixa.empty(), p != kPasse6) << limpo.temperatura.caixa;

    // The online exchange has no correction to give.
    EXPECT_EQ(pega_fdiametroefetivo(*prj, p), "");
  }
  EXPECT_NE(pega_fdiametroefetivo(*prj, kPasse6 - 1), "");
}

}  // namespace

namespace {

// Modo Tensões says why a pass has no bar; Redução Média over a range that reaches a pass without
// results takes the passes before it and names the ones it leaves out.
TEST_F(PasseSemResultado, TensoesEReducaoMediaDizemQuaisPassesNaoTemResultado) {
  const platform::ChartDescription t = grafico_tensoes(*prj);
  EXPECT_EQ(t.title, "Sem tensão nos passes de 6 a 14: " + aviso_sem_resultado(*prj, kPasse6)) << t.title;

  const ReducaoEntrePasses r = calcula_reducao_entre_passes(*prj, "2", "10");
  const ReducaoEntrePasses so_calculados = calcula_reducao_entre_passes(*prj, "2", "5");
  ASSERT_EQ(so_calculados.recusa, ReducaoEntrePasses::Recusa::Nenhuma);
  EXPECT_EQ(r.recusa, ReducaoEntrePasses::Recusa::Nenhuma);
  EXPECT_EQ(r.motivo, "Sem resultados de cálculo para os passes de 6 a 10: média dos passes de 2 a 5");
  EXPECT_EQ(r.numero_passes, 4);
  EXPECT_EQ(r.reducao, so_calculados.reducao);
  EXPECT_EQ(r.alongamento, so_calculados.alongamento);
  EXPECT_EQ(r.area_final, so_calculados.area_final);
  // A range with no pass that has results is refused, naming it whole.
  const ReducaoEntrePasses nenhum = calcula_reducao_entre_passes(*prj, "6", "10");
  EXPECT_EQ(nenhum.recusa, ReducaoEntrePasses::Recusa::SemCalculo);
  EXPECT_EQ(nenhum.motivo, "Sem resultados de cálculo para os passes de 6 a 10");
}

}  // namespace
