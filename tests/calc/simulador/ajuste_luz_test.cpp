// The gap-adjustment mode's controls and its grid of the following passes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "calc/simulador/ajuste_luz.h"
#include "calc/simulador/grade_luz.h"
#include "model/projeto.h"
#include "platform/strings.h"
#include "support/fixture_projeto.h"

namespace {

using Passos = std::vector<std::string>;

// One pass of the example mill in gap-adjustment mode, with steps that only write their names into
// passos. The lambdas capture this, so an Ajuste must stay where it was built and not be moved.
struct Ajuste {
  std::unique_ptr<Projeto> prj;
  PainelAjusteLuz painel;
  Passos passos;
  PassosAjusteLuz ciclo;
  explicit Ajuste(int passe) : prj(exemplo_calculado(passe)) {
    ciclo.ciclo = {[this] { passos.push_back("grava"); },
                   [this] {
                     passos.push_back("carrega");
                     // Acts like a real reload, which loses the current pass; the controls have to
                     // put it back.
                     prj->passe_atual = 2;
                   },
                   [this] { passos.push_back("calcula"); }, [this] { passos.push_back("redesenha"); }, {}};
    ciclo.preenche_grade = [this] { passos.push_back("grade"); };
    entra_ajuste_luz(*prj, painel);
  }
};

TEST(AjusteLuz, SetaEsquerdaParaEmZero) {
  Ajuste a(8);  // an oval pass
  a.prj->dados_passe[8][1] = "0,6";
  // The gap was changed behind the panel's back, so the panel is filled again before the arrow is
  // used.
  entra_ajuste_luz(*a.prj, a.painel);
  seta_ajuste_luz(*a.prj, a.painel, false, a.ciclo);
  EXPECT_EQ(a.prj->dados_passe[8][1], "0,5");
  // The thumb takes whole millimetres and a half goes to the even number: 0,5 to 0, 7,5 to 8 and
  // 12,5 to 12.
  EXPECT_EQ(a.painel.slider_luz.posicao, 0);
  EXPECT_EQ(a.passos, (Passos{"calcula", "grava", "carrega", "calcula", "redesenha", "grade"}));
  // Still 8 although the reload step set it to 2.
  EXPECT_EQ(a.prj->passe_atual, 8);
  a.passos.clear();
  // With the thumb at 0 the left arrow stops, so the gap stays at 0,5 and is not taken down to
  // 0,4.
  seta_ajuste_luz(*a.prj, a.painel, false, a.ciclo);
  EXPECT_EQ(a.prj->dados_passe[8][1], "0,5");
  EXPECT_TRUE(a.passos.empty());
}

TEST(AjusteLuz, SetaDireitaNoMaximoECaixaAcimaDele) {
  Ajuste a(8);
  a.prj->dados_passe[8][1] = "50";
  entra_ajuste_luz(*a.prj, a.painel);
  ASSERT_EQ(a.painel.slider_luz.maximo, 50);
  seta_ajuste_luz(*a.prj, a.painel, true, a.ciclo);
  EXPECT_TRUE(a.passos.empty());
  // A typed gap may pass the slider's maximum, which then grows to hold it; the arrow above could
  // not go past it.
  a.painel.txt_luz = "60";
  confirma_txt_luz(*a.prj, a.painel, a.ciclo);
  EXPECT_EQ(a.painel.slider_luz.maximo, 60);
  EXPECT_EQ(a.painel.slider_luz.posicao, 60);
  // Unlike the arrow, the box saves without reloading and calculates once.
  EXPECT_EQ(a.passos, (Passos{"calcula", "grava", "redesenha", "grade"}));
}

TEST(AjusteLuz, MaximoPelaLuzDeProjeto) {
  struct Caso {
    const char* tipo;
    const char* luz_de_projeto;
    const char* digitado;
    int maximo, posicao;
  };
  // For the ovals the maximum is three times the design gap: 10 gives 30 and 5 gives 15. The flat
  // roll keeps 50 with the same design gap of 5.
  const Caso casos[] = {
      {"Oval", "10", "12,5", 30, 12},
      {"Oval", "5", "8", 15, 8},
      {"Mesa Lisa HV", "5", "8", 50, 8},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.tipo) + " " + c.digitado);
    Ajuste a(8);
    a.prj->dados_equip[8][1] = c.tipo;
    a.prj->dados_passe[8][2] = c.luz_de_projeto;
    a.painel.txt_luz = c.digitado;
    confirma_txt_luz(*a.prj, a.painel, a.ciclo);
    // The project keeps the text as typed, 12,5, even where the thumb can show just 12.
    EXPECT_EQ(a.prj->dados_passe[8][1], c.digitado);
    EXPECT_EQ(a.painel.slider_luz.maximo, c.maximo);
    EXPECT_EQ(a.painel.slider_luz.posicao, c.posicao);
  }
}

TEST(AjusteLuz, SetaComecaDoTextoDigitado) {
  Ajuste a(8);
  // Typed but not confirmed: the arrow must step from this text, not from the gap stored in the
  // project.
  a.painel.txt_luz = "7,3";
  seta_ajuste_luz(*a.prj, a.painel, true, a.ciclo);
  EXPECT_EQ(a.prj->dados_passe[8][1], "7,4");
  EXPECT_EQ(a.painel.txt_luz, "7,4");
}

TEST(AjusteLuz, LuzNaoPositivaERecusada) {
  for (const char* t : {"0", "-1", "x", ""}) {
    SCOPED_TRACE(t);
    Ajuste a(8);
    const std::string antes = a.prj->dados_passe[8][1];
    a.painel.txt_luz = t;
    confirma_txt_luz(*a.prj, a.painel, a.ciclo);
    EXPECT_EQ(a.prj->dados_passe[8][1], antes);
    EXPECT_TRUE(a.passos.empty());
  }
  // A thumb at 0 (a gap below 0,5 mm shown) writes nothing and goes back to the gap in force.
  Ajuste a(8);
  a.prj->dados_passe[8][1] = "7,5";
  a.painel.slider_luz.mostra(0);
  a.painel.slider_luz.define_posicao(0);
  // Releasing the thumb is what applies its position; here the 0 is refused and both thumb and box
  // return to the gap in force.
  solta_slider_luz(*a.prj, a.painel, a.ciclo);
  EXPECT_TRUE(a.passos.empty());
  EXPECT_EQ(a.prj->dados_passe[8][1], "7,5");
  EXPECT_EQ(a.painel.slider_luz.posicao, 8);
  EXPECT_EQ(a.painel.txt_luz, "7,5");
}

TEST(AjusteLuz, SliderEOLimite) {
  Ajuste a(8);
  a.painel.slider_luz.define_posicao(7);
  solta_slider_luz(*a.prj, a.painel, a.ciclo);
  EXPECT_EQ(a.prj->dados_passe[8][1], "7");
  EXPECT_EQ(a.painel.txt_luz, "7");
  EXPECT_EQ(a.passos, (Passos{"calcula", "grava", "redesenha", "grade"}));

  a.passos.clear();
  // A new limit is stored for the pass and runs the calculation, the save and the grid, but no
  // redraw.
  muda_limite_luz(*a.prj, a.painel, 90, a.ciclo);
  EXPECT_EQ(a.prj->dados_equip[8][18], "90");
  EXPECT_EQ(a.passos, (Passos{"calcula", "grava", "grade"}));
}

TEST(AjusteLuz, LimiteVazioOuZeroVira95) {
  for (const char* v : {"", "0", "abc"}) {
    SCOPED_TRACE(v);
    auto prj = exemplo_calculado(4);
    prj->dados_equip[4][18] = v;
    PainelAjusteLuz painel;
    // A value other than 95, so the test sees the default replace what the panel held before.
    painel.udluz = 50;
    entra_ajuste_luz(*prj, painel);
    EXPECT_EQ(painel.udluz, 95);
    EXPECT_EQ(prj->dados_equip[4][18], "95");
  }
}

// ---------------------------------------------------------------------------------------------
// The grid

TEST(GradeLuz, CoresPeloLimite) {
  struct Caso {
    double razao;
    CorLinhaLuz cor;
  };
  // The limit itself is already red, while bold starts above 100: 100,0 is red and not bold.
  const Caso casos[] = {
      {94.9, {kCorPretaLuz, false}}, {95.0, {kCorVermelhaLuz, false}}, {100.0, {kCorVermelhaLuz, false}},
      {101.3, {kCorVermelhaLuz, true}},
  };
  for (const Caso& c : casos) EXPECT_EQ(cor_ajuste_luz(c.razao, 95), c.cor) << c.razao;
}

// A project whose passes after the current one have the given bar and groove widths.
std::unique_ptr<Projeto> com_larguras(const std::vector<std::pair<double, double>>& larguras) {
  auto prj = exemplo_calculado(2);
  for (std::size_t k = 0; k < larguras.size(); ++k) {
    // Slot 10 takes the bar width and slot 63 the groove width. The first pair goes to index 3,
    // the pass after the current one.
    prj->resultados_passe[3 + k][10] = larguras[k].first;
    prj->resultados_passe[3 + k][63] = larguras[k].second;
  }
  // This is the index of the last pass, not a count of the pairs: five pairs give 7, and the grid
  // then shows indexes 3 to 7.
  prj->passes_analisados = static_cast<std::int16_t>(2 + larguras.size());
  return prj;
}

TEST(GradeLuz, PercentagemComoNumero) {
  // 94,9 % stays black (the fraction counts); 95 % is red; 101,3 % is red and bold.
  auto prj = com_larguras({{94.9, 100}, {95, 100}, {101.3, 100}, {0, 100}, {50, 0}});
  // A groove width of 100 makes each bar width its own percentage.
  const GradeAjusteLuz g = conf_grid_ajusteluz(*prj, 95);
  ASSERT_EQ(g.linhas.size(), 5u);
  EXPECT_EQ(g.linhas[0].cor, (CorLinhaLuz{kCorPretaLuz, false}));
  EXPECT_EQ(g.linhas[0].textos[2], "94,90");
  EXPECT_EQ(g.linhas[1].cor, (CorLinhaLuz{kCorVermelhaLuz, false}));
  EXPECT_EQ(g.linhas[1].textos[3], "95");
  EXPECT_EQ(g.linhas[2].cor, (CorLinhaLuz{kCorVermelhaLuz, true}));
  EXPECT_EQ(g.linhas[2].textos[3], "101");
  // A pass not calculated, or without a groove width: no percentage, no colour.
  for (int r : {3, 4}) {
    EXPECT_EQ(g.linhas[r].textos[3], "");
    EXPECT_EQ(g.linhas[r].cor, (CorLinhaLuz{kCorPretaLuz, false}));
  }
  EXPECT_EQ(g.cabecalho[0], texto(265));
  EXPECT_EQ(g.cabecalho[3], texto(833));
  EXPECT_EQ(g.rotulo_limite, texto(834));
}

TEST(GradeLuz, UltimoPasseAnalisadoMostraUmaLinhaVazia) {
  // Index 11 is the example's last pass and 12 lies beyond it; in both cases no pass follows.
  for (int atual : {11, 12}) {
    auto prj = exemplo_calculado(2);
    prj->passe_atual = static_cast<std::int16_t>(atual);
    const GradeAjusteLuz g = conf_grid_ajusteluz(*prj, 95);
    ASSERT_EQ(g.linhas.size(), 1u);
    for (const std::string& t : g.linhas[0].textos) EXPECT_EQ(t, "");
    EXPECT_EQ(g.status, StatusLegendaLuz::Limpa);
  }
}

TEST(GradeLuz, NumerosDosPassesELegenda) {
  auto prj = exemplo_calculado(3);
  prj->dados_equip[9][1] = "Oval";  // after the oval of row 8: one legend entry for both
  const GradeAjusteLuz g = conf_grid_ajusteluz(*prj, 95);
  // First pass number 1: index 4 is pass 3.
  ASSERT_EQ(g.linhas.size(), 8u);
  // The printed number is the index plus the project's first pass number less 2: 4 + 1 - 2 = 3.
  EXPECT_EQ(g.linhas[0].textos[0], "3");
  EXPECT_EQ(g.linhas[0].textos[1], "LT");  // Mesa Lisa HV
  EXPECT_EQ(g.linhas[7].textos[0], "10");
  EXPECT_EQ(g.legenda,
            "LT = Mesa Lisa HV CG = Passe Canteador DT = Diamante Torce na Saída QD = Quadrado OV = Oval "
            "OS = Oval Sueco QC = Quadrado Auto-Centrante ");
  EXPECT_EQ(g.status, StatusLegendaLuz::Escreve);
}

TEST(GradeLuz, LegendaQuebraAposADecimaEntradaEAceitaTipoSemCodigo) {
  auto prj = exemplo_calculado(2);
  const char* tipos[] = {"Oval",       "Quadrado",     "Redondo",  "Caixa HV", "Caixa H",     "Oval Sueco",
                         "Mesa Lisa H", "Passe Canteador", "Dogbone", "Slit",  "Oval Horizontal"};
  // Eleven different types, from the pass after the current one on, so that one entry falls after
  // the break behind the tenth.
  for (int k = 0; k < 11; ++k) {
    prj->dados_equip[3 + k][1] = tipos[k];
    prj->resultados_passe[3 + k][10] = 10;
    prj->resultados_passe[3 + k][63] = 20;
  }
  prj->passes_analisados = 13;
  const GradeAjusteLuz g = conf_grid_ajusteluz(*prj, 95);
  const std::string quebra = "SL = Slit \r\n";
  ASSERT_NE(g.legenda.find(quebra), std::string::npos);
  EXPECT_EQ(g.legenda.substr(g.legenda.find(quebra) + quebra.size()), " = Oval Horizontal ");
}

TEST(GradeLuz, PrimeiroPasseDoProjeto) {
  auto prj = exemplo_calculado(3);
  // With 5 as first pass number, index 4 prints as 4 + 5 - 2 = 7.
  prj->dados_gerais[19] = "5";
  const GradeAjusteLuz g = conf_grid_ajusteluz(*prj, 95);
  EXPECT_EQ(g.linhas[0].textos[0], "7");
}

}  // namespace
