// The value axes of the charts as the chart builders set them and as the chart control then shows
// them: the worked examples of each chart's range rule, from the values of the passes through the
// builder to the axis drawn.
#include <QChart>
#include <QValueAxis>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "calc/ferramentas/modo_velocidade.h"
#include "calc/ferramentas/tensoes.h"
#include "calc/graficos/graficos_motores.h"
#include "calc/graficos/graficos_passe.h"
#include "model/campos.h"
#include "model/projeto.h"
#include "platform/chart.h"
#include "platform/qt/chart_view.h"
#include "platform/vbnum.h"
#include "support/fixture_projeto.h"

namespace {

// A number as the interface writes it (comma decimals).
std::string texto_pt(double v) {
  std::string t = platform::plain_number(v);
  for (char& c : t)
    if (c == '.') c = ',';
  return t;
}

struct Mostrado {
  double min = 0, max = 0;
  int divisoes = 0;
};

// The value axis the chart control draws (left, or the right-hand one when the chart has it).
std::optional<Mostrado> eixo_mostrado(const platform::ChartDescription& d, Qt::Alignment lado) {
  std::unique_ptr<QChart> c(platform::build_chart(d));
  for (QAbstractAxis* a : c->axes(Qt::Vertical))
    if (a->alignment() == lado)
      if (auto* v = qobject_cast<QValueAxis*>(a)) return Mostrado{v->min(), v->max(), v->tickCount() - 1};
  return std::nullopt;
}

using Definidor = std::function<void(Projeto&, int passe, double v)>;
using Construtor = platform::ChartDescription (*)(const Projeto&);

void resultado(Projeto& p, int passe, int s, double v) { p.resultados_passe[passe][s] = v; }

// Every stand without a motor name and with gear ratio 1: the motor speed of a pass is its roll
// speed, and no motor rating enters the charts against the motors.
void sem_motores(Projeto& p) {
  for (int t = 1; t <= p.total_trens; ++t)
    for (int g = 1; g <= p.trens_laminador[t].numero_de_gaiolas; ++g) p.trens_laminador[t].gaiolas.motor_de_acionamento[g] = "";
  for (int passe = 2; passe <= 11; ++passe) p.dados_equip[passe][col_equip::relacao_transmissao] = "1";
}

TEST(GraficosEixos, ExemplosDasFaixasComoOGraficoMostra) {
  const Definidor temperatura = [](Projeto& p, int passe, double v) {
    p.dados_equip[passe][col_equip::temperatura_barra] = texto_pt(v);
  };
  const Definidor reducao = [](Projeto& p, int passe, double v) { resultado(p, passe, slot::reducao_area, v); };
  const Definidor largura_altura = [](Projeto& p, int passe, double v) {
    resultado(p, passe, slot::altura_saida, 100);
    resultado(p, passe, slot::largura_saida, 100 * v);
  };
  // Round grooves after round grooves: the ratio is the bottom radius of the pass before over the
  // pass's own, so the radii are chained from row 1 down.
  const Definidor raio = [](Projeto& p, int passe, double v) {
    for (int r = 1; r <= 11; ++r) p.dados_equip[r][col_equip::tipo_canal] = "Redondo";
    if (passe == 2) resultado(p, 1, slot::raio_fundo, 1000);
    resultado(p, passe, slot::raio_fundo, p.resultados_passe[passe - 1][slot::raio_fundo] / v);
  };
  const Definidor largura_canal = [](Projeto& p, int passe, double v) {
    resultado(p, passe, slot::largura_canal, 100);
    resultado(p, passe, slot::largura_saida, 100 * v);
  };
  const Definidor producao = [](Projeto& p, int passe, double v) {
    p.dados_gerais[campo_geral::gap_entre_tarugos] = "0";
    resultado(p, passe, slot::tempo_laminacao, 10);
    resultado(p, passe, slot::producao, v);
  };
  const Definidor velocidade = [](Projeto& p, int passe, double v) { resultado(p, passe, slot::velocidade_saida, v); };
  const Definidor tempo = [](Projeto& p, int passe, double v) { resultado(p, passe, slot::tempo_laminacao, v); };
  const Definidor forca = [](Projeto& p, int passe, double v) { resultado(p, passe, slot::forca_laminacao, v); };
  const Definidor alargamento = [](Projeto& p, int passe, double v) {
    resultado(p, passe - 1, slot::largura_entrada_seguinte, 100);
    resultado(p, passe, slot::largura_saida, 100 + v);
  };
  const Definidor potencia = [](Projeto& p, int passe, double v) {
    sem_motores(p);
    resultado(p, passe, slot::potencia_vazio, 0);
    resultado(p, passe, slot::potencia_laminacao, v);
    resultado(p, passe, slot::potencia_total, v);
  };
  const auto forno = [](std::string capacidade) -> Definidor {
    return [capacidade](Projeto& p, int passe, double v) {
      p.dados_gerais[campo_geral::capacidade_forno] = capacidade;
      p.dados_gerais[campo_geral::gap_entre_tarugos] = "0";
      resultado(p, passe, slot::tempo_laminacao, 10);
      resultado(p, passe, slot::producao, v);
    };
  };
  const Definidor potencia_velocidade = [](Projeto& p, int passe, double v) {
    resultado(p, passe, slot::potencia_total, v);
  };
  const Definidor rotacao_velocidade = [](Projeto& p, int passe, double v) {
    sem_motores(p);
    p.dados_equip[passe][col_equip::rotacao_passe] = texto_pt(v);
  };
  struct Caso {
    const char* nome;
    Construtor construtor;
    Definidor define;
    std::vector<double> valores;  // of the ten rolled passes, repeated in turn
    double min, max;
    int divisoes;
  } casos[] = {
      // Temperature, area reduction and bar ratios: whole numbers 10 below, ratios 0,5 + 0,5.
      {"temperaturas 952,6 a 818,4", grafico_temperatura, temperatura, {952.6, 818.4, 900}, 810, 955, 5},
      {"temperaturas 853,7 a 947,2", grafico_temperatura, temperatura, {853.7, 947.2}, 850, 950, 5},
      {"temperaturas 850 a 950", grafico_temperatura, temperatura, {850, 950}, 840, 955, 5},
      {"reduções 12,3 a 27,8", grafico_reducao_area, reducao, {12.3, 27.8, 20}, 10, 30, 5},
      {"reduções sem cálculo", grafico_reducao_area, reducao, {0}, -10, 5, 5},
      {"reduções negativas", grafico_reducao_area, reducao, {-3, -1}, -10, 5, 5},
      {"largura/altura 1,04 a 1,8", grafico_largura_altura, largura_altura, {1.04, 1.8}, 0, 3, 6},
      {"largura/altura 1,2", grafico_largura_altura, largura_altura, {1.2, 0.5}, 0, 2, 4},
      {"largura/altura 2,5", grafico_largura_altura, largura_altura, {2.5, 0.5}, 0, 4, 8},
      {"largura/altura 0,3", grafico_largura_altura, largura_altura, {0.3, 0.1}, 0, 1, 2},
      {"raio 4,6", grafico_raio_barra, raio, {4.6, 1.1}, 0, 5, 10},
      {"raio acima de 5", grafico_raio_barra, raio, {7.5, 1.1}, 0, 5, 10},
      // Width and angle ratios: 0,2 + 0,4.
      {"largura canal 0,4", grafico_largura_canal, largura_canal, {0.4, 0.2}, 0, 0.6, 3},
      {"largura canal 0,93", grafico_largura_canal, largura_canal, {0.93, 0.8}, 0, 1.6, 8},
      {"largura canal 1,2", grafico_largura_canal, largura_canal, {1.2, 0.8}, 0, 1.6, 8},
      {"largura canal 4,2", grafico_largura_canal, largura_canal, {4.2, 0.8}, 0, 4.6, 23},
      {"largura canal 4,8", grafico_largura_canal, largura_canal, {4.8, 0.8}, 0, 5, 25},
      // Production (10 below, clamped at 0) and exit speed (5 at or below).
      {"produção 23,4 a 61,9", grafico_producao, producao, {23.4, 61.9}, 20, 65, 5},
      {"produção 20 a 45", grafico_producao, producao, {20, 45}, 10, 50, 5},
      {"produção com passe parado", grafico_producao, producao, {0, 45}, 0, 50, 5},
      {"velocidades 0,8 a 12,3", grafico_velocidade_saida, velocidade, {0.8, 12.3}, 0, 15, 5},
      {"velocidades 5 a 10", grafico_velocidade_saida, velocidade, {5, 10}, 5, 15, 5},
      // The frame's lower-bound rules.
      {"tempos 12,3 a 47,8", grafico_tempo_laminacao, tempo, {12.3, 47.8}, 10, 50, 5},
      {"tempos 10 a 25", grafico_tempo_laminacao, tempo, {10, 25}, 5, 30, 5},
      {"tempos zero", grafico_tempo_laminacao, tempo, {0}, 0, 5, 5},
      {"forças 830 a 1490", grafico_forca, forca, {830, 1490}, 690, 1495, 5},
      {"forças 100 a 2100", grafico_forca, forca, {100, 2100}, 100, 2105, 5},
      {"alargamentos 1,234 a 5,678", grafico_alargamento, alargamento, {1.234, 5.678}, 0, 10, 5},
      {"alargamento mínimo 20", grafico_alargamento, alargamento, {20, 31}, 20, 35, 5},
      {"alargamento negativo", grafico_alargamento, alargamento, {-0.5, 3}, 0, 5, 5},
      // Against the motors and the furnace: from 0 to the next multiple of 5 above the largest.
      {"potências zero", grafico_potencia_total, potencia, {0}, 0, 5, 5},
      {"potência máxima 100", grafico_potencia_total, potencia, {100, 40}, 0, 105, 5},
      {"potência máxima 101,7", grafico_potencia_total, potencia, {101.7, 40}, 0, 105, 5},
      {"forno 60", grafico_producao_forno, forno("60"), {40, 55}, 0, 65, 5},
      {"forno 57,9", grafico_producao_forno, forno("57,9"), {40, 55}, 0, 60, 5},
      {"forno vazio", grafico_producao_forno, forno(""), {0}, 0, 5, 5},
      // The speed mode's charts: powers by 5, motor speeds by 25.
      {"potências 312,4 a 987,6", grafico_potencia_velocidade, potencia_velocidade, {312.4, 987.6}, 310, 990, 5},
      {"potências 300 a 1500", grafico_potencia_velocidade, potencia_velocidade, {300, 1500}, 300, 1505, 5},
      {"rotações 612,7 a 900", grafico_rotacao_velocidade, rotacao_velocidade, {612.7, 900}, 600, 925, 5},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    auto p = exemplo_calculado(2);
    for (int passe = 2; passe <= 11; ++passe) c.define(*p, passe, c.valores[static_cast<std::size_t>(passe - 2) % c.valores.size()]);
    const platform::ChartDescription d = c.construtor(*p);
    ASSERT_EQ(d.categories.size(), 10u);
    // Both value axes alike where the chart shows the second one.
    ASSERT_TRUE(eixo_mostrado(d, Qt::AlignLeft));
    for (Qt::Alignment lado : {Qt::AlignLeft, Qt::AlignRight}) {
      const std::optional<Mostrado> e = eixo_mostrado(d, lado);
      if (!e) continue;
      EXPECT_NEAR(e->min, c.min, 1e-9) << lado;
      EXPECT_NEAR(e->max, c.max, 1e-9) << lado;
      EXPECT_EQ(e->divisoes, c.divisoes) << lado;
    }
  }
}

// The temperature chart with one pass whose temperature is not a number: that pass has no value,
// the smallest value counts as 0 and the axis starts at −10.
TEST(GraficosEixos, TemperaturaVaziaComecaEmMenosDez) {
  auto p = exemplo_calculado(2);
  for (int passe = 2; passe <= 11; ++passe) p->dados_equip[passe][col_equip::temperatura_barra] = "950";
  p->dados_equip[5][col_equip::temperatura_barra] = "";
  const platform::ChartDescription d = grafico_temperatura(*p);
  EXPECT_FALSE(d.series[0].values[3]);
  const Mostrado e = eixo_mostrado(d, Qt::AlignLeft).value();
  EXPECT_EQ(e.min, -10);
  EXPECT_EQ(e.max, 955);
  EXPECT_EQ(e.divisoes, 5);
}

// The tension chart: −B..B, with B divisions, or 10 from B = 100 on.
TEST(GraficosEixos, TensoesDeMenosBAteB) {
  struct {
    std::vector<double> producoes;  // of passes 2 to 11
    double b;
    int divisoes;
  } casos[] = {{{100, 100, 100, 101, 102, 103, 104, 105, 106, 107}, 3, 3},  // tensions near 1 %
               {{100, 100, 100, 100, 100, 140, 100, 100, 100, 100}, 42, 42},  // +40 % and −28,6 %
               {{100, 100, 100, 100, 100, 300, 100, 100, 100, 100}, 201, 10}};  // +200 % and −66,7 %
  for (const auto& k : casos) {
    SCOPED_TRACE(k.b);
    auto p = exemplo_calculado(2);
    for (int i = 0; i < 10; ++i) p->resultados_passe[2 + i][slot::producao] = k.producoes[static_cast<std::size_t>(i)];
    const platform::ChartDescription d = grafico_tensoes(*p);
    const Mostrado e = eixo_mostrado(d, Qt::AlignLeft).value();
    EXPECT_EQ(e.min, -k.b);
    EXPECT_EQ(e.max, k.b);
    EXPECT_EQ(e.divisoes, k.divisoes);
  }
}

}  // namespace
