#include "calc/graficos/lista_graficos.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>

#include "model/campos.h"
#include "model/projeto.h"
#include "platform/strings.h"
#include "support/fixture_projeto.h"

namespace {

// Every entry of every group reaches a builder, and the 17 distinct texts reach 17 builders.
TEST(ListaGraficos, CadaEntradaTemSeuConstrutor) {
  std::set<ConstrutorGrafico> construtores;
  for (GrupoGraficos g : {GrupoGraficos::Deformacao, GrupoGraficos::Producao, GrupoGraficos::Esforcos,
                          GrupoGraficos::Parametros})
    for (int n : entradas_grupo(g)) {
      const ConstrutorGrafico c = construtor_do_texto(texto(n, 0), 0);
      ASSERT_NE(c, nullptr) << n;
      construtores.insert(c);
    }
  EXPECT_EQ(construtores.size(), 17u);
  EXPECT_EQ(construtor_do_texto("Alargamento", 0), nullptr);  // the entry ends in a space
}

// Every chart of the window draws on the example mill without a NaN and with a scale that has room.
TEST(ListaGraficos, TodosOsGraficosNoExemplo) {
  auto p = exemplo_calculado(2);
  for (GrupoGraficos g : {GrupoGraficos::Deformacao, GrupoGraficos::Producao, GrupoGraficos::Esforcos,
                          GrupoGraficos::Parametros})
    for (int n : entradas_grupo(g)) {
      std::vector<RegistroReducaoMedia> lista(1);
      const platform::ChartDescription d = construtor_do_texto(texto(n, 0), 0)(*p, lista);
      SCOPED_TRACE(texto(n, 0));
      ASSERT_FALSE(d.series.empty());
      EXPECT_LT(*d.y_axis.min, *d.y_axis.max);
      for (const auto& s : d.series)
        for (const auto& v : s.values)
          if (v) EXPECT_TRUE(std::isfinite(*v));
    }
}

TEST(ListaGraficos, ReducaoMediaConsomeALinhaDoUsuario) {
  auto p = exemplo_calculado(2);
  std::vector<RegistroReducaoMedia> lista(1);
  lista[0].trem = "Usuário";
  lista[0].reducao_media = "12,5";
  const platform::ChartDescription g = grafico_reducao_media(*p, lista);
  ASSERT_EQ(g.categories.size(), 3u);
  EXPECT_EQ(g.categories[0], "Usuário");
  EXPECT_EQ(g.categories[1], "Desbaste");
  EXPECT_EQ(*g.series[0].values[0], 12.5);
  EXPECT_EQ(*g.series[1].values[0], *g.series[1].values[2]);
  EXPECT_GT(*g.series[1].values[0], 0);
  EXPECT_EQ(g.x_axis.title, "Trem");
  ASSERT_EQ(lista.size(), 1u);
  EXPECT_TRUE(lista[0].trem.empty());
  // Without a calculated mill the mill value is 0 and the axes run 0..5.
  auto vazio = std::make_unique<Projeto>();
  std::vector<RegistroReducaoMedia> l2(1);
  l2[0].trem = "nao";
  const platform::ChartDescription v = grafico_reducao_media(*vazio, l2);
  ASSERT_EQ(v.categories.size(), 1u);
  EXPECT_EQ(v.categories[0], "nao");
  EXPECT_EQ(*v.y_axis.max, 5);
}

}  // namespace
