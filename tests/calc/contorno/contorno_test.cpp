// The contour dispatch, the fillet at the roll gap, the pass drawing entry, the exit-bar frame and
// the bar corners.
#include "calc/contorno/contorno.h"

#include <gtest/gtest.h>

#include <cmath>

#include "calc/contorno/contorno_test.h"
#include "model/campos.h"

namespace {

constexpr double kTol = 1e-9;

// Every point of the table set to a value that no routine writes.
void marca_tabela(TabelaContorno& t) {
  t.contorno_x.fill(-777);
  t.contorno_y.fill(-777);
  t.contorno_r.fill(-777);
}

// No point of the table holds a value: every one reads 0.
bool tabela_vazia(const TabelaContorno& t) {
  for (int k = 0; k <= 200; ++k)
    if (t.contorno_x[k] != 0 || t.contorno_y[k] != 0 || t.contorno_r[k] != 0) return false;
  return true;
}

// ---------------------------------------------------------------------------------------------
// Dispatch

// A layout starts from an empty table: nothing an earlier layout left stays in it.
TEST(ContornoDespacho, TipoSemContornoDeixaTabelaVaziaECasoZero) {
  for (const char* tipo : {"OVRD", "Oval de Raio Duplo", "", "Qualquer", "Retângulo Horizontal"}) {
    SCOPED_TRACE(tipo);
    AmbienteContorno a;
    a.passe(1, tipo, {"4", "4", "40", "30", "5"});
    marca_tabela(a.tabela);
    a.tabela.caso_concordancia = 2;
    a.tabela.concordancia_ativa = true;
    calcula_contorno_canal(a.prj, a.c, tipo, 1);
    EXPECT_TRUE(tabela_vazia(a.tabela));
    EXPECT_EQ(a.tabela.caso_concordancia, 0);
    EXPECT_FALSE(a.tabela.concordancia_ativa);
  }
}

TEST(ContornoDespacho, RetanguloDaSecaoInicialERetanguloDePasseLaminado) {
  AmbienteContorno a;
  // Row 1: the rectangular initial section, 60 x 40 with corner radius 5.
  a.passe(1, "Retângulo", {"0", "0", "60", "40", "5"});
  calcula_contorno_canal(a.prj, a.c, "Retângulo", 1);
  EXPECT_DOUBLE_EQ(a.x(1), 30);
  EXPECT_DOUBLE_EQ(a.y(2), 15);
  EXPECT_DOUBLE_EQ(a.x(3), 25);
  EXPECT_DOUBLE_EQ(a.y(4), 20);
  EXPECT_DOUBLE_EQ(a.x(5), 25);
  EXPECT_DOUBLE_EQ(a.y(5), 15);
  EXPECT_DOUBLE_EQ(a.r(5), 5);

  // A rolling pass of the same type is a pass between flat rolls: roll surface 21-22 at half the
  // gap, the bar's flat top and bulging side.
  for (const char* tipo : {"Retângulo", "Retângulo Horizontal"}) {
    SCOPED_TRACE(tipo);
    AmbienteContorno b;
    b.passe(3, tipo, {"20", "1", "60", "40", "5"});
    b.slot(3, 10, 70);
    b.slot(3, 22, 15);
    calcula_contorno_canal(b.prj, b.c, tipo, 3);
    EXPECT_DOUBLE_EQ(b.x(21), -1);
    EXPECT_DOUBLE_EQ(b.y(21), 10);
    EXPECT_DOUBLE_EQ(b.x(22), 500);
    EXPECT_NEAR(b.x(2), 35 - 15 + std::sqrt(225 - 100), kTol);
    EXPECT_DOUBLE_EQ(b.y(4), -1);
  }
}

TEST(ContornoDespacho, FalhaDaRotinaGuardaPontosJaCalculadosEDeixaOsOutrosVaziosERestauraRotacao) {
  AmbienteContorno a;
  marca_tabela(a.tabela);
  a.rotacao = 15;
  // Flat roll whose bar radius is smaller than half the gap: point 1 is written, then the square
  // root of point 2 fails.
  a.passe(2, "Mesa Lisa HV", {"20"});
  a.slot(2, 22, 8);
  a.slot(2, 10, 50);
  calcula_contorno_canal(a.prj, a.c, "Mesa Lisa HV", 2);
  EXPECT_DOUBLE_EQ(a.x(1), 0);
  EXPECT_DOUBLE_EQ(a.y(1), 10);
  EXPECT_DOUBLE_EQ(a.x(2), 0);
  EXPECT_DOUBLE_EQ(a.x(4), 0);
  EXPECT_DOUBLE_EQ(a.rotacao, 15);
}

// Every groove type is plotted on the roll of its own pass: the layout sets the roll diameter
// whatever an earlier pass left, also when the layout fails at its first column.
TEST(ContornoDespacho, DiametroDoCilindroDoPasseParaTodoTipo) {
  struct Caso {
    const char* tipo;
    void (*monta)(AmbienteContorno&);
  };
  const Caso casos[] = {
      {"Quadrado", [](AmbienteContorno& a) { passe_quadrado(a); }},
      {"Diamante Horizontal", [](AmbienteContorno& a) { passe_diamante(a); }},
      {"Diamante Torce na Saída", [](AmbienteContorno& a) { passe_diamante(a, 4, 4, "Diamante Torce na Saída"); }},
      {"Oval", [](AmbienteContorno& a) { passe_oval(a); }},
      {"Oval Horizontal", [](AmbienteContorno& a) { passe_oval(a); }},
      {"Quadrado Auto-Centrante", [](AmbienteContorno& a) { passe_quac(a); }},
      {"Slit", [](AmbienteContorno& a) { passe_slit(a); }},
      {"Dogbone", [](AmbienteContorno& a) { passe_dogbone(a); }},
      {"Passe Canteador", [](AmbienteContorno& a) { passe_canteador(a); }},
      {"Redondo", [](AmbienteContorno& a) { passe_redondo(a); }},
      {"Redondo", [](AmbienteContorno& a) { passe_redondo(a, "30"); }},
      {"Redondo Torce na Saída", [](AmbienteContorno& a) { passe_redondo(a); }},
      {"Caixa HV", [](AmbienteContorno& a) { passe_caixa(a); }},
      {"Caixa H", [](AmbienteContorno& a) { passe_caixa(a, "0", "5", "Caixa H"); }},
      {"Oval Sueco", [](AmbienteContorno& a) { passe_caixa(a, "0", "5", "Oval Sueco"); }},
      {"Mesa Lisa HV", [](AmbienteContorno& a) { passe_liso(a); }},
      {"Mesa Lisa H", [](AmbienteContorno& a) { passe_liso(a); }},
      {"Retângulo", [](AmbienteContorno& a) { passe_liso(a); }},
      {"Retângulo Horizontal", [](AmbienteContorno& a) { passe_liso(a); }},
      {"Oval Caixa HV", [](AmbienteContorno& a) { passe_oval_caixa(a); }},
      // Layouts that stop at their first column.
      {"Quadrado", [](AmbienteContorno& a) { passe_quadrado(a); a.coluna(2, 1, "abc"); }},
      {"Slit", [](AmbienteContorno& a) { passe_slit(a); a.coluna(2, 1, "abc"); }},
      {"Oval Caixa HV", [](AmbienteContorno& a) { passe_oval_caixa(a); a.coluna(2, 3, ""); }},
  };
  double diametro = 300;
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.tipo);
    AmbienteContorno a;
    k.monta(a);
    a.prj.dados_equip[2][1] = k.tipo;
    diametro += 10;
    a.slot(2, slot::diametro_nominal, diametro);
    a.deslocamento = 777;  // the roll of the pass drawn before
    calcula_contorno_canal(a.prj, a.c, k.tipo, 2);
    EXPECT_DOUBLE_EQ(a.deslocamento, diametro);
  }
}

TEST(ContornoDespacho, FimDaSuperficieDoCilindroNaJanelaDeDesenho) {
  AmbienteContorno a;
  a.passe(2, "Mesa Lisa H", {"20"});
  a.slot(2, 22, 15);
  a.slot(2, 10, 50);
  a.c.desenho_canal = true;
  a.c.zoom_contato = 2;
  calcula_contorno_canal(a.prj, a.c, "LISH", 2);
  EXPECT_DOUBLE_EQ(a.x(22), 15);  // 30 mm of the picture at zoom 2
}

// ---------------------------------------------------------------------------------------------
// Fillet case and fillet points

struct CasoRegra {
  double w, wt, x_fim, luz;
  int caso;
};

TEST(ContornoConcordancia, RegraDoCaso) {
  const CasoRegra casos[] = {
      {10, 10, 20, 4, 0},     // not wider than the theoretical groove
      {10.1, 10, 20, 4, 1},   // edge on the fillet
      {40, 10, 20, 4, 1},     // exactly at the fillet's end
      {44, 10, 20, 4, 2},     // half a gap beyond it
      {44.2, 10, 20, 4, 3},   // more than half a gap
      {100, 120, 20, 4, 0},   // far beyond the fillet but within the theoretical width
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.w);
    EXPECT_EQ(caso_concordancia_de(k.w, k.wt, k.x_fim, k.luz), k.caso);
  }
}

// Points 24 (10, 3), 25 (11, 4) and 26 (11, 2), gap 4, fillet radius 2.
void prepara_concordancia(AmbienteContorno& a, double w) {
  a.tabela.contorno_x[24] = 10;
  a.tabela.contorno_y[24] = 3;
  a.tabela.contorno_x[25] = 11;
  a.tabela.contorno_y[25] = 4;
  a.tabela.contorno_x[26] = 11;
  a.tabela.contorno_y[26] = 2;
  a.prj.passe_em_calculo.luz = 4;
  a.slot(2, 4, w);
  a.slot(2, 20, w - 1);
}

TEST(ContornoConcordancia, PontosDosTresCasos) {
  {
    AmbienteContorno a;
    marca_tabela(a.tabela);
    prepara_concordancia(a, 20);
    calcula_raio_na_luz(a.prj, a.c, 1, 24, 25, 26, 2, "2", "Quadrado");
    EXPECT_DOUBLE_EQ(a.x(41), 10);
    EXPECT_DOUBLE_EQ(a.r(41), 2);
    EXPECT_DOUBLE_EQ(a.x(42), 11);
    EXPECT_DOUBLE_EQ(a.r(42), 2);
    EXPECT_DOUBLE_EQ(a.x(43), 10);
    EXPECT_NEAR(a.y(43), 4 - std::sqrt(3.0), kTol);  // on the fillet circle at x = w/2
    EXPECT_DOUBLE_EQ(a.x(44), 10);
    EXPECT_DOUBLE_EQ(a.y(44), 0);
    EXPECT_DOUBLE_EQ(a.x(45), -777);
    EXPECT_DOUBLE_EQ(a.x(46), -777);
    EXPECT_DOUBLE_EQ(a.prj.passe_em_calculo.largura_alargamento_livre, 20);
    EXPECT_DOUBLE_EQ(a.prj.passe_em_calculo.largura_saida, 19);
  }
  {
    AmbienteContorno a;
    marca_tabela(a.tabela);
    prepara_concordancia(a, 24);
    calcula_raio_na_luz(a.prj, a.c, 2, 24, 25, 26, 2, "2", "Quadrado");
    EXPECT_DOUBLE_EQ(a.x(43), 11);
    EXPECT_DOUBLE_EQ(a.y(43), 2);
    EXPECT_DOUBLE_EQ(a.x(45), 12);
    EXPECT_DOUBLE_EQ(a.y(45), 0);
    EXPECT_DOUBLE_EQ(a.r(44), 2.5);  // circle through 43 and 45 centred on the pass line
    EXPECT_DOUBLE_EQ(a.x(44), 9.5);
    EXPECT_DOUBLE_EQ(a.x(46), -777);
  }
  {
    AmbienteContorno a;
    marca_tabela(a.tabela);
    prepara_concordancia(a, 30);
    calcula_raio_na_luz(a.prj, a.c, 3, 24, 25, 26, 2, "2", "Quadrado");
    EXPECT_DOUBLE_EQ(a.x(44), 13);
    EXPECT_DOUBLE_EQ(a.y(44), 2);
    EXPECT_DOUBLE_EQ(a.x(45), 13);
    EXPECT_DOUBLE_EQ(a.r(45), 2);
    EXPECT_DOUBLE_EQ(a.x(46), 15);
    EXPECT_DOUBLE_EQ(a.y(46), 0);
  }
  {
    AmbienteContorno a;
    marca_tabela(a.tabela);
    prepara_concordancia(a, 30);
    calcula_raio_na_luz(a.prj, a.c, 0, 24, 25, 26, 2, "2", "Quadrado");
    for (int k = 41; k <= 46; ++k) EXPECT_DOUBLE_EQ(a.x(k), -777);
  }
}

TEST(ContornoConcordancia, RedondoComAnguloLateralTomaOPrimeiroPontoComoCentro) {
  AmbienteContorno a;
  prepara_concordancia(a, 20);
  a.coluna(2, 3, "10");  // diameter
  a.coluna(2, 5, "30");  // side angle above 20°
  a.tabela.contorno_x[40] = 2;
  a.slot(2, 20, 40);     // 40 - 2*2 > 10*cos 30°
  calcula_raio_na_luz(a.prj, a.c, 1, 24, 25, 26, 2, "2", "Redondo");
  EXPECT_NEAR(a.y(43), 4 - std::sqrt(4.0 - 0.0), kTol);  // centre x = x(24) = w/2
  calcula_raio_na_luz(a.prj, a.c, 1, 24, 25, 26, 2, "2", "Redondo Torce na Saída");
  EXPECT_NEAR(a.y(43), 4 - std::sqrt(3.0), kTol);  // the twisting type never takes it
  a.coluna(2, 5, "20");
  calcula_raio_na_luz(a.prj, a.c, 1, 24, 25, 26, 2, "2", "Redondo");
  EXPECT_NEAR(a.y(43), 4 - std::sqrt(3.0), kTol);  // 20° is not above 20°
}

TEST(ContornoConcordancia, ColunaNaoNumericaOuRaizNegativaFalham) {
  AmbienteContorno a;
  prepara_concordancia(a, 20);
  a.coluna(2, 5, "abc");
  EXPECT_ANY_THROW(calcula_raio_na_luz(a.prj, a.c, 0, 24, 25, 26, 2, "2", "Quadrado"));
  a.coluna(2, 5, "0");
  prepara_concordancia(a, 30);  // case 1 with w/2 = 15 beyond the fillet circle
  EXPECT_ANY_THROW(calcula_raio_na_luz(a.prj, a.c, 1, 24, 25, 26, 2, "2", "Quadrado"));
}

// ---------------------------------------------------------------------------------------------
// The pass drawing entry

TEST(ContornoDesenhaPasse, SoPassesCalculados) {
  struct Caso {
    int analisados, o_que;
    bool desenha;
    bool calculado = true;  // whether the last calculation calculated the pass
  };
  const Caso casos[] = {
      {2, 1, true}, {2, 2, true}, {2, 3, false}, {3, 3, true},
      {1, 1, false}, {1, 2, false}, {5, 4, false}, {5, 0, false},
      // A pass reached but not calculated: its groove is drawn, no bar leaving it or handed on.
      {3, 1, true, false}, {3, 2, false, false}, {3, 3, false, false},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(testing::Message() << k.analisados << " " << k.o_que << " " << k.calculado);
    AmbienteContorno a;
    passe_quadrado(a);
    a.prj.passes_analisados = k.analisados;
    a.prj.situacao_calculo_passe[2] = k.calculado;
    desenha_passe(a.prj, a.c, "Quadrado", 2, k.o_que);
    const bool desenhou = !a.segmentos().empty() || !a.plotador.eventos.empty();
    EXPECT_EQ(desenhou, k.desenha);
  }
  AmbienteContorno a;
  a.prj.situacao_calculo_passe[2] = true;
  desenha_passe(a.prj, a.c, "Quadrado", 2, 3);
  ASSERT_EQ(a.plotador.eventos.size(), 1u);
  EXPECT_EQ(a.plotador.eventos[0], "entrada Quadrado 2");
  desenha_passe(a.prj, a.c, "Quadrado", 51, 1);  // beyond the per-pass tables: nothing
  desenha_passe(a.prj, a.c, "Quadrado", -1, 2);
  EXPECT_EQ(a.plotador.eventos.size(), 1u);
}

TEST(ContornoDesenhaPasse, TipoSemCadeiaFazOsPreparativosSemDesenhar) {
  AmbienteContorno a;
  a.rotacao = 7.5;
  desenha_contorno_canal(a.prj, a.c, "Oval de Raio Duplo", 2);
  EXPECT_TRUE(a.segmentos().empty());
  ASSERT_EQ(a.plotador.eventos.size(), 1u);
  EXPECT_EQ(a.plotador.eventos[0], "prepara");
  EXPECT_DOUBLE_EQ(a.opcoes.angulo_primeiro_contato, 7.5);  // first contact taken from the rotation
  a.rotacao = 9;
  desenha_contorno_canal(a.prj, a.c, "OVRD", 2);
  EXPECT_DOUBLE_EQ(a.opcoes.angulo_primeiro_contato, 7.5);  // known already: kept
}

// ---------------------------------------------------------------------------------------------
// Exit-bar frame

TEST(ContornoBarraSaida, LarguraRotacaoEPreenchimento) {
  AmbienteContorno a;
  passe_quadrado(a);
  a.rotacao = 12;
  a.plotador.rotacao = &a.rotacao;
  desenha_barra_saida(a.prj, a.c, "Quadrado", 2);
  ASSERT_FALSE(a.segmentos().empty());
  for (double r : a.plotador.rotacao_ao_desenhar) EXPECT_EQ(r, 0);  // drawn unturned
  EXPECT_DOUBLE_EQ(a.rotacao, 12);
  const std::vector<std::string> esperado{"largura 2 com miniatura", "largura 1", "preenche"};
  EXPECT_EQ(a.plotador.eventos, esperado);

  // While the entry-bar drawing draws it, the section is filled there.
  AmbienteContorno b;
  passe_quadrado(b);
  b.c.desenhando_barra_entrada = true;
  desenha_barra_saida(b.prj, b.c, "Quadrado", 2);
  const std::vector<std::string> sem_preencher{"largura 2 com miniatura", "largura 1"};
  EXPECT_EQ(b.plotador.eventos, sem_preencher);
}

TEST(ContornoBarraSaida, TipoDesconhecidoSoPreencheEAjustaLarguras) {
  AmbienteContorno a;
  desenha_barra_saida(a.prj, a.c, "Oval de Raio Duplo", 2);
  EXPECT_TRUE(a.segmentos().empty());
  const std::vector<std::string> esperado{"largura 2 com miniatura", "largura 1", "preenche"};
  EXPECT_EQ(a.plotador.eventos, esperado);
}

TEST(ContornoBarraSaida, RedondoAposRedondoTorceDependeDoPasseDesenhado) {
  // Pass 2 is drawn while the current pass is 5, whose predecessor does not twist; pass 2's own
  // predecessor twisted the bar, so it lies turned: the bar plotter.
  AmbienteContorno a;
  passe_redondo(a);
  a.prj.dados_equip[1][1] = "Redondo Torce na Saída";
  a.prj.dados_equip[4][1] = "Oval";
  a.prj.passe_atual = 5;
  desenha_barra_saida(a.prj, a.c, "Redondo", 2);
  EXPECT_EQ(a.segmentos(), cadeia({{3, 2, 1, 4}, {4, 3, 5, 4}}, 'B'));

  // The same pass while the current pass follows a twisting pass: pass 2's own predecessor
  // decides, so it is drawn unturned.
  AmbienteContorno b;
  passe_redondo(b);
  b.prj.dados_equip[1][1] = "Oval";
  b.prj.dados_equip[4][1] = "Redondo Torce na Saída";
  b.prj.passe_atual = 5;
  desenha_barra_saida(b.prj, b.c, "Redondo", 2);
  EXPECT_EQ(b.segmentos(), cadeia({{3, 2, 1, 4}, {4, 3, 5, 4}}));
}

TEST(ContornoBarraSaida, RedondoTorceDesenhadoComoBarraDeEntradaSaiVirado) {
  // Drawn as the entry bar of the next pass, the bar of a twisting round lies turned; the bar of a
  // round after a twisting round, handed on unturned, does not. The current pass plays no part.
  struct Caso {
    const char* tipo_passe_1;
    const char* tipo_passe_2;
    char plotador;
  };
  for (const Caso& caso : {Caso{"Oval", "Redondo Torce na Saída", 'B'}, Caso{"Redondo Torce na Saída", "Redondo", 'C'},
                           Caso{"Oval", "Redondo", 'C'}}) {
    SCOPED_TRACE(caso.tipo_passe_2);
    AmbienteContorno a;
    passe_redondo(a);
    a.prj.dados_equip[1][1] = caso.tipo_passe_1;
    a.prj.dados_equip[2][1] = caso.tipo_passe_2;
    a.prj.passe_atual = 7;
    a.c.desenhando_barra_entrada = true;
    desenha_barra_saida(a.prj, a.c, caso.tipo_passe_2, 2);
    EXPECT_EQ(a.segmentos(), cadeia({{3, 2, 1, 4}, {4, 3, 5, 4}}, caso.plotador));
  }
}

// ---------------------------------------------------------------------------------------------
// Bar corners

void prepara_cantos(AmbienteContorno& a, double w) {
  a.slot(2, 4, w);
  a.slot(2, 20, w);
  a.coluna(2, 3, "10");
  a.coluna(2, 5, "0");
}

TEST(ContornoCantos, CadeiasPorCaso) {
  struct Caso {
    int caso;
    const char* tipo;
    std::vector<SegmentoGravado> esperado;
  };
  const std::vector<Caso> casos = {
      {0, "", {}},
      {1, "", cadeia({{43, 41, 42, 5}, {43, 44, 0, 1}})},
      {2, "", cadeia({{43, 41, 42, 5}, {45, 43, 44, 4}})},
      {3, "", cadeia({{43, 41, 42, 5}, {44, 43, 0, 2}, {46, 44, 45, 4}})},
      {2, "Redondo", cadeia({{25, 24, 26, 5}, {43, 41, 42, 5}, {45, 43, 44, 4}})},
      {3, "Redondo", cadeia({{25, 24, 26, 5}, {43, 41, 42, 5}, {44, 43, 0, 2}, {46, 44, 45, 4}})},
      {4, "", {}},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(testing::Message() << k.caso << " " << k.tipo);
    AmbienteContorno a;
    prepara_cantos(a, 20);
    desenha_cantos_barra(a.prj, a.c, k.caso, 24, 25, 26, 2, "2", k.tipo);
    EXPECT_EQ(a.segmentos(), k.esperado);
    EXPECT_DOUBLE_EQ(a.prj.passe_em_calculo.largura_alargamento_livre, 20);
  }
  // Round with the side-angle condition: the fillet arc around point 41.
  AmbienteContorno a;
  prepara_cantos(a, 40);
  a.coluna(2, 5, "30");
  desenha_cantos_barra(a.prj, a.c, 1, 26, 24, 25, 2, "2", "Redondo");
  EXPECT_EQ(a.segmentos(), cadeia({{43, 42, 41, 5}, {44, 43, 0, 1}}));
  // The second form draws the same with the bar plotter.
  AmbienteContorno b;
  prepara_cantos(b, 20);
  desenha_cantos_barra2(b.prj, b.c, 3, 24, 25, 26, 2, "2", "");
  EXPECT_EQ(b.segmentos(), cadeia({{43, 41, 42, 5}, {44, 43, 0, 2}, {46, 44, 45, 4}}, 'B'));
}

TEST(ContornoCantos, BarraAlemDaFiguraCortadaSemAlterarATabela) {
  AmbienteContorno a;
  prepara_cantos(a, 20);
  a.tabela.contorno_x[44] = 50;
  a.tabela.contorno_x[46] = 60;
  a.plotador.meia_largura = 40;
  a.plotador.tabela = &a.tabela;
  desenha_cantos_barra(a.prj, a.c, 3, 24, 25, 26, 2, "2", "");
  EXPECT_EQ(a.segmentos(), cadeia({{43, 41, 42, 5}, {44, 43, 0, 2}, {46, 44, 45, 4}, {46, 44, 0, 1}}));
  // The cut line was drawn just inside the picture's edge ...
  ASSERT_EQ(a.plotador.x44_x46_ao_desenhar.size(), 4u);
  EXPECT_DOUBLE_EQ(a.plotador.x44_x46_ao_desenhar[3].first, 40 - 0.404);
  EXPECT_DOUBLE_EQ(a.plotador.x44_x46_ao_desenhar[3].second, 40 - 0.404);
  // ... in width 1, and the table keeps the bar's real points for later readers.
  EXPECT_EQ(a.plotador.eventos, std::vector<std::string>{"largura 1"});
  EXPECT_DOUBLE_EQ(a.x(44), 50);
  EXPECT_DOUBLE_EQ(a.x(46), 60);
}

TEST(ContornoCantos, ColunaNaoNumericaInterrompe) {
  AmbienteContorno a;
  prepara_cantos(a, 20);
  a.coluna(2, 3, "x");
  EXPECT_ANY_THROW(desenha_cantos_barra(a.prj, a.c, 1, 24, 25, 26, 2, "2", ""));
  EXPECT_TRUE(a.segmentos().empty());
}

}  // namespace

// A picture that shows only the inside of the groove (a view zoomed in, here 1 mm wide): the
// roll-surface line still starts at the fillet's end or beyond it, never inside the groove, from
// where it would be drawn back across the groove.
TEST(ContornoDespacho, SuperficieDoCilindroNaoComecaDentroDoCanal) {
  struct Caso {
    const char* tipo;
    void (*monta)(AmbienteContorno&);
    int fim, concordancia;  // the line's outer point and the fillet's end on the roll surface
  };
  const Caso casos[] = {
      {"Quadrado", [](AmbienteContorno& a) { passe_quadrado(a); }, 27, 26},
      {"Diamante Horizontal", [](AmbienteContorno& a) { passe_diamante(a); }, 27, 25},
      {"Oval", [](AmbienteContorno& a) { passe_oval(a); }, 26, 25},
      {"Quadrado Auto-Centrante", [](AmbienteContorno& a) { passe_quac(a); }, 31, 30},
      {"Caixa HV", [](AmbienteContorno& a) { passe_caixa(a); }, 28, 27},
      {"Passe Canteador", [](AmbienteContorno& a) { passe_canteador(a); }, 29, 28},
      {"Redondo", [](AmbienteContorno& a) { passe_redondo(a); }, 27, 25},
      {"Oval Caixa HV", [](AmbienteContorno& a) { passe_oval_caixa(a); }, 29, 28},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.tipo);
    AmbienteContorno a;
    k.monta(a);
    a.c.largura_vista = 1;
    calcula_contorno_canal(a.prj, a.c, k.tipo, 2);
    ASSERT_GT(a.x(k.concordancia), 1);
    EXPECT_DOUBLE_EQ(a.x(k.fim), a.x(k.concordancia));
    // A picture wider than the groove: the line runs out to it.
    a.c.largura_vista = 500;
    calcula_contorno_canal(a.prj, a.c, k.tipo, 2);
    EXPECT_DOUBLE_EQ(a.x(k.fim), 500);
  }
}
