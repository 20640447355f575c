// The groove of a pass without results, laid out from the pass's own values: for every pass of the
// example mills, taken without its results as a calculation leaves a pass it could not calculate,
// the groove chain is the chain the pass draws when calculated, point for point (where the
// calculated bar stays within the groove; a bar that bulges into the fillet moves the fillet's
// points), no figure of the bar is given, and the project is left as it was.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "calc/calculo.h"
#include "calc/contorno/canal_sem_barra.h"
#include "calc/contorno/contorno_test.h"
#include "model/campos.h"
#include "model/consultas.h"
#include "support/exemplos_laminadores.h"
#include "support/fixture_projeto.h"
#include "support/projeto_todos_canais.h"

namespace {

struct Tracado {
  std::vector<SegmentoGravado> segmentos;
  TabelaContorno tabela;
};

Tracado traca_canal(Projeto& prj, int p) {
  Tracado t;
  OpcoesContorno o;
  double rotacao = 0, deslocamento = 0;
  PlotadorGravador plotador;
  ContextoContorno c{t.tabela, o, rotacao, deslocamento};
  c.plotador = &plotador;
  desenha_passe(prj, c, prj.dados_equip[p][col_equip::tipo_canal], p, 1);
  t.segmentos = plotador.segmentos;
  return t;
}

TEST(CanalSemBarra, OCanalDeUmPasseSemResultadosEOQueEleTemCalculado) {
  std::vector<std::pair<std::string, void (*)(Projeto&)>> laminadores = {
      {"Laminador de barras", monta_exemplo_laminador_barras},
      {"Vergalhão com corte", monta_exemplo_vergalhao_com_corte},
      {"Redondos", monta_exemplo_redondos},
      {"Chatos", monta_exemplo_chatos}};
  for (const auto& t : projetos_todos_canais()) laminadores.push_back({t.nome, t.monta});
  int passes = 0, inteiros = 0;
  for (const auto& [nome, monta] : laminadores) {
    auto prj = std::make_unique<Projeto>();
    monta(*prj);
    calcula_laminador(*prj);
    for (int p = 2; p <= prj->passes_analisados; ++p) {
      if (!prj->situacao_calculo_passe[p]) continue;
      SCOPED_TRACE(nome + ", linha " + std::to_string(p) + " " + prj->dados_equip[p][col_equip::tipo_canal]);
      const Tracado calculado = traca_canal(*prj, p);
      ASSERT_FALSE(calculado.segmentos.empty());

      // The pass without results, as a calculation that failed on it leaves it.
      prj->situacao_calculo_passe[p] = false;
      prj->resultados_passe[p].fill(0);
      const auto anterior = prj->resultados_passe[p - 1];
      const auto colunas = prj->dados_passe[p];
      const ResultadoPasse canal = linha_do_canal(*prj, p);
      for (int s : {slot::largura_com_friso, slot::largura_entrada_seguinte, slot::area_saida,
                    slot::largura_alargamento_livre, slot::largura_saida, slot::copia_largura_saida,
                    slot::reducao_area, slot::potencia_total, slot::forca_laminacao, slot::velocidade_saida})
        EXPECT_EQ(canal[s], 0) << "slot " << s;
      const Tracado sem = traca_canal(*prj, p);
      for (double v : prj->resultados_passe[p]) ASSERT_EQ(v, 0);
      EXPECT_EQ(prj->resultados_passe[p - 1], anterior);
      EXPECT_EQ(prj->dados_passe[p], colunas);

      ++passes;
      ASSERT_FALSE(sem.segmentos.empty());
      if (calculado.tabela.caso_concordancia == 0) {
        ++inteiros;
        EXPECT_EQ(sem.segmentos, calculado.segmentos);
        for (const SegmentoGravado& g : calculado.segmentos)
          for (int k : {g.a, g.b, g.centro}) {
            EXPECT_NEAR(sem.tabela.contorno_x[k], calculado.tabela.contorno_x[k], 1e-9) << "ponto " << k;
            EXPECT_NEAR(sem.tabela.contorno_y[k], calculado.tabela.contorno_y[k], 1e-9) << "ponto " << k;
            EXPECT_NEAR(sem.tabela.contorno_r[k], calculado.tabela.contorno_r[k], 1e-9) << "ponto " << k;
          }
      }
      prj->situacao_calculo_passe[p] = true;
      calcula_laminador(*prj);
    }
  }
  EXPECT_GT(passes, 60);
  EXPECT_GT(inteiros, passes / 2);
}

// The groove stands in the result row of a pass without results only while nothing has given the
// pass results: a calculation run while it stands (a window recalculating during a drawing) keeps
// what it wrote, and the pass shows its results after the drawing.
TEST(CanalSemBarra, UmCalculoDuranteODesenhoGuardaOsSeusResultados) {
  auto prj = std::make_unique<Projeto>();
  monta_exemplo_laminador_barras(*prj);
  calcula_laminador(*prj);
  const int p = 7;
  ASSERT_TRUE(prj->situacao_calculo_passe[p]);
  const Celula luz = prj->dados_passe[p - 1][col_passe::luz];
  prj->dados_passe[p - 1][col_passe::luz] = "200";
  calcula_laminador(*prj);
  ASSERT_FALSE(prj->situacao_calculo_passe[p]);
  ResultadoPasse calculado{};
  {
    const CanalSemBarra canal(*prj, p);
    ASSERT_NE(prj->resultados_passe[p][slot::largura_canal_teorico], 0);
    prj->dados_passe[p - 1][col_passe::luz] = luz;
    calcula_laminador(*prj);
    ASSERT_TRUE(prj->situacao_calculo_passe[p]);
    calculado = prj->resultados_passe[p];
  }
  EXPECT_EQ(prj->resultados_passe[p], calculado);
  EXPECT_NE(prj->resultados_passe[p][slot::area_saida], 0);
}

}  // namespace

// Wherever the calculation stopped (a value typed 0, a stand without its roll diameter), every pass
// after it draws its own groove from its own values, and the reason names a typed 0 as 0.
TEST(CanalSemBarra, CadaPasseDesenhaOSeuCanalOndeQuerQueOCalculoParou) {
  struct Caso {
    const char* nome;
    void (*edita)(Projeto&);
    int parou;  // the row the calculation stops at
    const char* motivo;
  };
  const Caso casos[] = {
      {"canteador com ângulo lateral na luz 0",
       [](Projeto& p) { p.dados_passe[5][col_passe::canteador::angulo_lateral_luz] = "0"; }, 5,
       "Ângulo Lateral na Luz 0 (um flanco fica acima de 0°)"},
      {"gaiola sem diâmetro dos cilindros", [](Projeto& p) { p.dados_equip[3][col_equip::diametro_cilindros] = ""; },
       3, "Diâmetro dos Cilindros vazio"},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nome);
    auto prj = std::make_unique<Projeto>();
    monta_projeto_exemplo(*prj);
    ASSERT_EQ(prj->dados_equip[5][col_equip::tipo_canal], "Passe Canteador");
    k.edita(*prj);
    calcula_laminador(*prj);
    ASSERT_FALSE(prj->situacao_calculo_passe[k.parou]);
    EXPECT_EQ(prj->motivo_nao_calculado[k.parou].rfind(k.motivo, 0), 0u) << prj->motivo_nao_calculado[k.parou];
    const int ultima = ultimo_passe_laminador(*prj) + 1;
    ASSERT_GT(ultima, k.parou + 2);
    int desenhados = 0;
    for (int p = k.parou; p <= ultima; ++p) {
      if (prj->dados_equip[p][col_equip::tipo_canal] == "0") continue;  // a row of the mill with no pass typed
      ++desenhados;
      SCOPED_TRACE(p);
      EXPECT_FALSE(traca_canal(*prj, p).segmentos.empty()) << prj->dados_equip[p][col_equip::tipo_canal];
    }
    EXPECT_GE(desenhados, 5);
  }
}
