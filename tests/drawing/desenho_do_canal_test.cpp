#include <gtest/gtest.h>

#include <QFile>
#include <algorithm>
#include <cstdlib>
#include <QProcess>
#include <cmath>
#include <memory>

#include "calc/calculo.h"
#include "drawing/desenho_do_canal.h"
#include "drawing/folha_desenho.h"
#include "drawing/impressao_desenho.h"
#include "model/campos.h"
#include "model/projeto.h"
#include "platform/qt/relatorio_impressora.h"
#include "platform/qt/superficie_desenho.h"
#include "support/relato_gravacao_teste.h"
#include "support/arquivo_projeto.h"
#include "support/fixture_projeto.h"

using platform::Primitive;
using platform::RecordingSurface;

namespace {

// What a routine saw when it ran.
struct Chamada {
  FamiliaCotas familia;
  VistaCotas vista;
  SaidaCotas saida;
  int passe;
  bool cotar;
  double ponto_23_x;  // a contour point, to see the table is the pass's own
  float fator;
  int modo;
};
std::vector<Chamada> chamadas;

// The picture's trial drawing before each drawn one is not counted.
template <FamiliaCotas F>
void registra_chamada(ContextoCotas& c) {
  if (c.ensaio) return;
  chamadas.push_back({F, c.vista, c.saida, c.passe, c.cotar, c.contorno.contorno_x[23], c.geometria.escala.fator,
                      c.geometria.escala.modo});
  linha(c, 1, 1, 2, 2);
  texto(c, "cota", 3, 3);
}

void falha(ContextoCotas& c) {
  linha(c, 1, 1, 2, 2);
  throw std::runtime_error("falha");
}

TabelaCotas tabela_de_teste() {
  TabelaCotas t{};
  for (VistaCotas v : {VistaCotas::Canal, VistaCotas::Perfil, VistaCotas::Chapelona})
    for (SaidaCotas s : {SaidaCotas::Tela, SaidaCotas::Papel}) {
      registra(t, FamiliaCotas::Caixa, v, s, registra_chamada<FamiliaCotas::Caixa>);
      registra(t, FamiliaCotas::CaixaAbaulado, v, s, registra_chamada<FamiliaCotas::CaixaAbaulado>);
      registra(t, FamiliaCotas::Canteador, v, s, registra_chamada<FamiliaCotas::Canteador>);
      registra(t, FamiliaCotas::CanteadorConvexo, v, s, registra_chamada<FamiliaCotas::CanteadorConvexo>);
      registra(t, FamiliaCotas::Quadrado, v, s, registra_chamada<FamiliaCotas::Quadrado>);
      registra(t, FamiliaCotas::Oval, v, s, falha);
    }
  return t;
}

struct Picture : RecordingSurface {
  Picture() : RecordingSurface(577, 441) {}
};
struct Pagina : RecordingSurface {
  Pagina() : RecordingSurface(1123, 794) { set_scale_mode(platform::ScaleMode::Millimeter); }
  bool tem_texto(const std::string& t) const {
    for (const auto& p : of_kind(Primitive::Kind::Text))
      if (p.text == t) return true;
    return false;
  }
};

// The example mill, calculated: rows 2 "Caixa HV", 3 "Caixa H", 5 "Passe Canteador", 7 "Quadrado",
// 8 "Oval".
struct Bancada {
  std::unique_ptr<Projeto> prj;
  Picture picture;
  TabelaCotas tabela = tabela_de_teste();
  std::unique_ptr<DesenhoDoCanal> d;
  explicit Bancada(int passe) : prj(exemplo_calculado(passe)) {
    d = std::make_unique<DesenhoDoCanal>(*prj, picture);
    d->tabela = &tabela;
    d->carrega();
    chamadas.clear();
  }
};

TEST(DesenhoDoCanal, TheInitialSectionMovesToTheFirstPassBeforeTheOutline) {
  Bancada b(1);
  b.d->selecao_vista();
  EXPECT_EQ(b.prj->passe_atual, 2);
  ASSERT_EQ(chamadas.size(), 1u);
  EXPECT_EQ(chamadas[0].familia, FamiliaCotas::Caixa);  // row 2's groove type
  EXPECT_EQ(chamadas[0].passe, 2);
  EXPECT_EQ(chamadas[0].saida, SaidaCotas::Tela);
  EXPECT_TRUE(b.d->contorno_tracado());
  EXPECT_GT(b.picture.of_kind(Primitive::Kind::Line).size(), 10u);
  // The picture is left in picture units for the routines.
  EXPECT_DOUBLE_EQ(b.picture.scale_width(), 1000);
  EXPECT_DOUBLE_EQ(b.picture.scale_height(), 1000);
}

TEST(DesenhoDoCanal, EachViewReachesItsRoutineWithThePassOwnPoints) {
  Bancada b(7);
  struct Caso { VistaLista lista; VistaCotas vista; };
  for (const Caso& c : {Caso{VistaLista::Canal, VistaCotas::Canal}, Caso{VistaLista::Perfil, VistaCotas::Perfil},
                        Caso{VistaLista::Chapelona, VistaCotas::Chapelona}}) {
    chamadas.clear();
    b.d->escolhe_vista(c.lista);
    ASSERT_EQ(chamadas.size(), 1u);
    EXPECT_EQ(chamadas[0].vista, c.vista);
    EXPECT_EQ(chamadas[0].familia, FamiliaCotas::Quadrado);
    EXPECT_NE(chamadas[0].ponto_23_x, 0);
    EXPECT_EQ(b.d->contexto().entrada.quadrante_oculto[3], 0);  // switches back after the view
    EXPECT_FALSE(b.d->opcoes().desenhando_chapelona);
  }
  // "Imprimir cotas" cleared: the routine still runs, told not to draw.
  chamadas.clear();
  b.d->marca_imp_cotas(false);
  ASSERT_EQ(chamadas.size(), 1u);
  EXPECT_FALSE(chamadas[0].cotar);
}

// A pass beyond the one the calculation stopped at has its own groove: outline and dimensions.
TEST(DesenhoDoCanal, APassTheCalculationDidNotReachHasItsOutlineAndDimensions) {
  Bancada b(7);
  b.prj->passes_analisados = 6;  // pass 7 beyond the passes analysed
  b.prj->situacao_calculo_passe[7] = false;
  b.d->selecao_vista();
  EXPECT_TRUE(b.d->contorno_tracado());
  EXPECT_EQ(chamadas.size(), 1u);
}

// A groove is the pass's own data: a pass without results (its row emptied as a calculation
// leaves it) has the outline and the dimension lines of its groove, with the points it has when
// calculated, on screen and on paper; its result row is left as it was.
TEST(DesenhoDoCanal, APassNotCalculatedHasTheOutlineAndDimensionsOfItsGroove) {
  Bancada calculado(2);
  calculado.d->selecao_vista();
  ASSERT_EQ(chamadas.size(), 1u);
  const double x23 = chamadas[0].ponto_23_x;
  ASSERT_NE(x23, 0);
  const TabelaContorno canal = calculado.d->contexto().saida.contorno;

  Bancada b(2);
  b.prj->situacao_calculo_passe[2] = false;
  b.prj->resultados_passe[2].fill(0);
  b.d->selecao_vista();
  EXPECT_TRUE(b.d->contorno_tracado());
  ASSERT_EQ(chamadas.size(), 1u);
  EXPECT_EQ(chamadas[0].familia, FamiliaCotas::Caixa);
  EXPECT_NEAR(chamadas[0].ponto_23_x, x23, 1e-9);
  EXPECT_GT(b.picture.of_kind(Primitive::Kind::Line).size(), 10u);
  // The groove's points (from 21 on) are those of the calculated pass.
  for (int k = 21; k <= 46; ++k) {
    EXPECT_NEAR(b.d->contexto().saida.contorno.contorno_x[k], canal.contorno_x[k], 1e-9) << k;
    EXPECT_NEAR(b.d->contexto().saida.contorno.contorno_y[k], canal.contorno_y[k], 1e-9) << k;
  }

  chamadas.clear();
  Pagina pagina;
  OpcoesImpressaoDesenho o;
  o.opcao = 0;
  ASSERT_EQ(b.d->imprime(pagina, o, 0), ResultadoImpressao::Impresso);
  ASSERT_FALSE(chamadas.empty());
  EXPECT_EQ(chamadas.back().saida, SaidaCotas::Papel);
  EXPECT_NEAR(chamadas.back().ponto_23_x, x23, 1e-9);
  for (double v : b.prj->resultados_passe[2]) EXPECT_EQ(v, 0);
}

TEST(DesenhoDoCanal, AFailingRoutineLeavesTheOutline) {
  Bancada b(8);  // "Oval": its routine fails after one line
  b.d->selecao_vista();
  EXPECT_TRUE(b.d->contorno_tracado());
  EXPECT_GT(b.picture.of_kind(Primitive::Kind::Line).size(), 10u);
}

TEST(DesenhoDoCanal, TemplateViewOfAPassNotCalculatedIs35High) {
  Bancada b(7);
  b.prj->resultados_passe[7] = {};
  b.d->escolhe_vista(VistaLista::Chapelona);
  // The view was fitted to a drawing 0.1 wide (for 0) and 25 + 10 high, at the fill fraction 0.42.
  EXPECT_NEAR(b.d->contexto().entrada.janela_tela_y[1] * 2 * 0.42, 35, 1e-3);
}

TEST(DesenhoDoCanal, CrownedBottomOfABoxGrooveNeedsAConfirmedValue) {
  Bancada b(2);  // "Caixa HV"
  b.d->selecao_vista();
  EXPECT_TRUE(b.d->abaulado_visivel());
  b.d->marca_abaulado(true);
  EXPECT_TRUE(b.d->mostra_frm_caixa());
  EXPECT_FALSE(b.d->mostra_frm_cape());
  // A view change without a confirmed value gives the crowned bottom up.
  b.d->escolhe_vista(VistaLista::Perfil);
  EXPECT_FALSE(b.d->abaulado_marcado());
  EXPECT_FALSE(b.d->mostra_frm_caixa());

  // "0,5" confirmed as the sagitta is one half, and stays through a view change.
  b.d->marca_abaulado(true);
  b.d->texto_caixa(CaixaAbaulado::FlechaCaixa) = "0,5";
  chamadas.clear();
  EXPECT_FALSE(b.d->confirma_caixa(CaixaAbaulado::FlechaCaixa));
  EXPECT_DOUBLE_EQ(b.d->opcoes().flecha_abaulado, 0.5);
  EXPECT_EQ(b.d->opcoes().ultimo_dado_abaulado, "flecha");
  EXPECT_FALSE(b.d->caixa_vermelha(CaixaAbaulado::FlechaCaixa));
  ASSERT_EQ(chamadas.size(), 1u);
  EXPECT_EQ(chamadas[0].familia, FamiliaCotas::CaixaAbaulado);
  chamadas.clear();
  b.d->escolhe_vista(VistaLista::Canal);
  EXPECT_TRUE(b.d->abaulado_marcado());
  ASSERT_EQ(chamadas.size(), 1u);
  EXPECT_EQ(chamadas[0].familia, FamiliaCotas::CaixaAbaulado);
  // The outline wrote the radius the sagitta gives into the other box.
  EXPECT_FALSE(b.d->texto_caixa(CaixaAbaulado::RaioCaixa).empty());
}

TEST(DesenhoDoCanal, CrownedBottomBoxesRefuseWhatIsNoValue) {
  Bancada b(2);
  b.d->selecao_vista();
  b.d->marca_abaulado(true);
  b.d->texto_caixa(CaixaAbaulado::RaioCaixa) = "80";
  b.d->confirma_caixa(CaixaAbaulado::RaioCaixa);
  chamadas.clear();
  struct Caso { const char* texto; bool seleciona; double guardado; };
  for (const Caso& c : {Caso{"0", true, 0}, Caso{"-3", true, -3}, Caso{"abc", false, -3}, Caso{"", false, -3}}) {
    b.d->texto_caixa(CaixaAbaulado::FlechaCaixa) = c.texto;
    EXPECT_EQ(b.d->confirma_caixa(CaixaAbaulado::FlechaCaixa), c.seleciona) << c.texto;
    EXPECT_TRUE(b.d->caixa_vermelha(CaixaAbaulado::FlechaCaixa)) << c.texto;
    EXPECT_DOUBLE_EQ(b.d->opcoes().flecha_abaulado, c.guardado) << c.texto;
    EXPECT_EQ(b.d->opcoes().ultimo_dado_abaulado, "raio") << c.texto;
  }
  EXPECT_TRUE(chamadas.empty());  // nothing redrawn
}

// A crown that cannot be drawn in the groove is refused like a text that is no number: a radius
// below half the bottom width (the crown arc cannot span the bottom and the outline loops), a
// sagitta deeper than the groove, or one that gives such a radius. Box groove of pass 2: half
// bottom width 59,8, corner radius 15, depth 47,5; edging pass 5: concave half width 34,4, bottom
// width 84, depth 50.
TEST(DesenhoDoCanal, CrownedBottomRefusesACrownTheGrooveCannotHold) {
  struct Caso {
    int passe;
    bool convexo;
    CaixaAbaulado caixa;
    const char* texto;
    bool recusado;
  };
  const Caso casos[] = {
      {2, false, CaixaAbaulado::RaioCaixa, "5", true},     {2, false, CaixaAbaulado::RaioCaixa, "50", true},
      {2, false, CaixaAbaulado::RaioCaixa, "80", false},   {2, false, CaixaAbaulado::FlechaCaixa, "60", true},
      {2, false, CaixaAbaulado::FlechaCaixa, "40", true},  {2, false, CaixaAbaulado::FlechaCaixa, "3", false},
      {5, false, CaixaAbaulado::RaioCape, "20", true},     {5, false, CaixaAbaulado::RaioCape, "60", false},
      {5, true, CaixaAbaulado::RaioCape, "30", true},      {5, true, CaixaAbaulado::RaioCape, "80", false},
      {5, true, CaixaAbaulado::FlechaCape, "60", true},    {5, true, CaixaAbaulado::FlechaCape, "5", false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.passe) + (c.convexo ? " convex " : " ") + c.texto);
    Bancada b(c.passe);
    b.d->selecao_vista();
    b.d->marca_abaulado(true);
    if (c.convexo) b.d->escolhe_convexo();
    else b.d->escolhe_concavo();
    const OpcoesContorno antes = b.d->opcoes();
    chamadas.clear();
    b.d->texto_caixa(c.caixa) = c.texto;
    EXPECT_FALSE(b.d->confirma_caixa(c.caixa));
    EXPECT_EQ(b.d->caixa_vermelha(c.caixa), c.recusado);
    if (c.recusado) {
      EXPECT_EQ(b.d->opcoes().raio_abaulado, antes.raio_abaulado);
      EXPECT_EQ(b.d->opcoes().flecha_abaulado, antes.flecha_abaulado);
      EXPECT_EQ(b.d->opcoes().ultimo_dado_abaulado, antes.ultimo_dado_abaulado);
      EXPECT_TRUE(chamadas.empty());
    } else {
      const bool raio = c.caixa == CaixaAbaulado::RaioCaixa || c.caixa == CaixaAbaulado::RaioCape;
      EXPECT_EQ(b.d->opcoes().ultimo_dado_abaulado, raio ? "raio" : "flecha");
      EXPECT_EQ(raio ? b.d->opcoes().raio_abaulado : b.d->opcoes().flecha_abaulado, std::stod(c.texto));
    }
  }
}

// A crown radius typed with the point reads as with the comma: the same radius, the same sagitta and
// the same dimension texts on the picture, never the point taken for digit grouping.
TEST(DesenhoDoCanal, CrownedBottomReadsThePointAsTheComma) {
  std::vector<std::string> textos[2];
  const char* digitados[2] = {"300,5", "300.5"};
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(digitados[i]);
    Bancada b(2);  // "Caixa HV"
    b.d->tabela = &tabela_cotas();
    b.d->selecao_vista();
    b.d->marca_abaulado(true);
    b.d->texto_caixa(CaixaAbaulado::RaioCaixa) = digitados[i];
    b.picture.clear_log();
    EXPECT_FALSE(b.d->confirma_caixa(CaixaAbaulado::RaioCaixa));
    EXPECT_FALSE(b.d->caixa_vermelha(CaixaAbaulado::RaioCaixa));
    EXPECT_DOUBLE_EQ(b.d->opcoes().raio_abaulado, 300.5);
    for (const auto& p : b.picture.log())
      if (!p.text.empty()) textos[i].push_back(p.text);
  }
  EXPECT_NE(std::find(textos[0].begin(), textos[0].end(), "R300,5"), textos[0].end());
  EXPECT_EQ(textos[1], textos[0]);
}

TEST(DesenhoDoCanal, TheEdgingPassKeepsItsTickAndPicksConvex) {
  Bancada b(5);  // "Passe Canteador"
  b.d->selecao_vista();
  b.d->marca_abaulado(true);
  EXPECT_TRUE(b.d->mostra_frm_cape());
  b.d->escolhe_vista(VistaLista::Perfil);
  EXPECT_TRUE(b.d->abaulado_marcado());
  EXPECT_TRUE(b.d->mostra_frm_cape());
  b.d->escolhe_convexo();
  b.d->texto_caixa(CaixaAbaulado::RaioCape) = "80";
  chamadas.clear();
  b.d->confirma_caixa(CaixaAbaulado::RaioCape);
  ASSERT_EQ(chamadas.size(), 1u);
  EXPECT_EQ(chamadas[0].familia, FamiliaCotas::CanteadorConvexo);
  // Closing switches the crowned bottom off for the other views.
  b.d->descarrega();
  EXPECT_FALSE(b.d->opcoes().fundo_abaulado);
}

// --- printing ------------------------------------------------------------------------------------

TEST(ImpressaoDesenho, AutomaticSheetInItsOrder) {
  Bancada b(7);
  b.d->selecao_vista();
  chamadas.clear();
  Pagina p;
  OpcoesImpressaoDesenho o;
  o.opcao = 0;
  ASSERT_EQ(b.d->imprime(p, o, 0), ResultadoImpressao::Impresso);
  ASSERT_EQ(chamadas.size(), 1u);
  EXPECT_EQ(chamadas[0].saida, SaidaCotas::Papel);
  EXPECT_EQ(chamadas[0].modo, 0);
  EXPECT_TRUE(chamadas[0].cotar);
  EXPECT_TRUE(p.tem_texto("TOV - Desenho Canal"));
  EXPECT_TRUE(p.tem_texto("Quadrado"));
  // The outline around the origin at (120, 110) at the automatic scale.
  const auto l = p.of_kind(Primitive::Kind::Line);
  ASSERT_GT(l.size(), 20u);
  double xmin = 1e9, xmax = -1e9;
  for (size_t i = 11; i < l.size() - 1; ++i) xmin = std::min(xmin, l[i].x1), xmax = std::max(xmax, l[i].x1);
  EXPECT_NEAR((xmin + xmax) / 2, 120, 1.0);
  const std::string razao = texto_razao_escala(chamadas[0].fator / 2);
  ASSERT_FALSE(razao.empty());  // the automatic scale is always one of the labelled ones
  EXPECT_TRUE(p.tem_texto("Escala " + razao));
  // Left as it was: the picture target, the whole outline, no template.
  EXPECT_EQ(b.d->contexto().entrada.destino_desenho, kDestinoModo);
  EXPECT_EQ(b.d->contexto().entrada.quadrante_oculto[4], 0);
}

TEST(ImpressaoDesenho, FreeScaleAtTheTrueRatio) {
  Bancada b(7);
  b.d->escolhe_vista(VistaLista::Canal);
  struct Caso { const char* e1; const char* e2; ResultadoImpressao r; float fator; };
  const Caso casos[] = {
      {"1", "3", ResultadoImpressao::Impresso, 2.0f / 3.0f},
      {"2,5", "1", ResultadoImpressao::Impresso, 5.0f},
      {"1", "8", ResultadoImpressao::Impresso, 0.25f},
      {"0", "2", ResultadoImpressao::Escala1Recusada, 0},
      {"-1", "2", ResultadoImpressao::Escala1Recusada, 0},
      {"um", "2", ResultadoImpressao::Escala1Recusada, 0},
      {"1", "0", ResultadoImpressao::Escala2Recusada, 0},
      {"1", "", ResultadoImpressao::Escala2Recusada, 0},
  };
  for (const Caso& c : casos) {
    chamadas.clear();
    Pagina p;
    OpcoesImpressaoDesenho o{2, c.e1, c.e2, true};
    EXPECT_EQ(b.d->imprime(p, o, 0), c.r) << c.e1 << ":" << c.e2;
    if (c.r != ResultadoImpressao::Impresso) {
      EXPECT_TRUE(p.log().empty());
      continue;
    }
    ASSERT_EQ(chamadas.size(), 1u);
    EXPECT_FLOAT_EQ(chamadas[0].fator, c.fator) << c.e1 << ":" << c.e2;
    EXPECT_EQ(chamadas[0].modo, 2);
    EXPECT_TRUE(p.tem_texto("Escala  " + std::string(c.e1) + ":" + c.e2));
  }
  Pagina p;
  EXPECT_EQ(b.d->imprime(p, OpcoesImpressaoDesenho{}, 0), ResultadoImpressao::NadaEscolhido);
  EXPECT_TRUE(p.log().empty());
}

TEST(ImpressaoDesenho, OneToOneTemplateWithoutDimensionLines) {
  Bancada b(7);
  b.d->escolhe_vista(VistaLista::Chapelona);
  chamadas.clear();
  Pagina p;
  OpcoesImpressaoDesenho o{1, "", "", false};
  ASSERT_EQ(b.d->imprime(p, o, 20), ResultadoImpressao::Impresso);
  ASSERT_EQ(chamadas.size(), 1u);
  EXPECT_FALSE(chamadas[0].cotar);
  EXPECT_FLOAT_EQ(chamadas[0].fator, 2);
  EXPECT_FALSE(p.tem_texto("cota"));
  EXPECT_TRUE(p.tem_texto("TOV - Desenho Chapelona"));
  EXPECT_TRUE(p.tem_texto("Escala  1 : 1"));
  const auto l = p.of_kind(Primitive::Kind::Line);
  EXPECT_DOUBLE_EQ(l[3].x1, 259);  // the plain frame's right edge on Letter
}

TEST(ImpressaoDesenho, ToPdfAndAbortedWhenThePageFails) {
  PastaTemporaria pasta;
  Bancada b(7);
  grava_exemplo_em_arquivo(*b.prj, pasta.arquivo("exemplo.tov"));
  calcula_laminador(*b.prj);
  b.prj->passe_atual = 7;
  DadosDesenho dados;
  dados.empresa = "Siderúrgica Exemplo";
  dados.numero_desenho = "D-0007";
  dados.revisao = "B";
  dados.desenho = "Ana";
  dados.data_desenho = "03/02/2025";
  RelatoGravacaoTeste relato;
  ASSERT_EQ(grava_dados_desenho(*b.prj, relato, dados), GravacaoDesenho::Gravado);
  b.d->selecao_vista();
  const char* ver = std::getenv("TOV_RENDER_DIR");
  const std::string pdf = ver ? std::string(ver) + "/folha_com_dados.pdf" : pasta.arquivo("folha.pdf");
  auto abre = [&](const platform::PrintJobOptions& o) { return platform::PrintJob::to_pdf(pdf, o); };
  ASSERT_EQ(imprime_folha_desenho(*b.d, OpcoesImpressaoDesenho{0, "", "", true}, "", abre),
            ResultadoImpressao::Impresso);
  ASSERT_TRUE(QFile::exists(QString::fromStdString(pdf)));
  QProcess texto;
  texto.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QString::fromStdString(pdf), QStringLiteral("-")});
  if (texto.waitForFinished(10000) && texto.exitCode() == 0) {
    const QString t = QString::fromUtf8(texto.readAllStandardOutput());
    EXPECT_TRUE(t.contains(QStringLiteral("TOV - Desenho Canal")));
    EXPECT_TRUE(t.contains(QStringLiteral("Quadrado")));
    EXPECT_TRUE(t.contains(QStringLiteral("Siderúrgica Exemplo")));
    EXPECT_TRUE(t.contains(QStringLiteral("D-0007")));
    EXPECT_TRUE(t.contains(QStringLiteral("exemplo.tov")));
  }
  // A page that fails half-way is not sent: the file goes.
  const std::string falho = pasta.arquivo("falho.pdf");
  auto job = platform::PrintJob::to_pdf(falho, {});
  EXPECT_THROW(platform::print_one_page(*job,
                                        [](platform::DrawingSurface& p) {
                                          p.line(0, 0, 10, 10);
                                          throw std::runtime_error("impressora");
                                        }),
               std::runtime_error);
  EXPECT_FALSE(job->open());
  EXPECT_FALSE(QFile::exists(QString::fromStdString(falho)));
}

// A file dialog given up (no job) is the user's cancel: nothing is printed and nothing is asked
// of the scale the user had chosen.
TEST(DesenhoDoCanal, AFileDialogGivenUpIsACancelNotAMissingScale) {
  Bancada b(7);
  calcula_laminador(*b.prj);
  b.prj->passe_atual = 7;
  b.d->selecao_vista();
  int pedidos = 0;
  auto sem_trabalho = [&](const platform::PrintJobOptions&) -> std::unique_ptr<platform::PrintJob> {
    ++pedidos;
    return nullptr;
  };
  for (int opcao : {0, 1})
    EXPECT_EQ(imprime_folha_desenho(*b.d, OpcoesImpressaoDesenho{opcao, "", "", true}, "", sem_trabalho),
              ResultadoImpressao::Cancelado)
        << opcao;
  EXPECT_EQ(pedidos, 2);
}

// The dark stretches (mm) of the band of rows around y_mm of a page rendered at `dpi`, between x1 and
// x2 mm: a pixel column is dark when any row of the band is.
std::vector<double> tracos_na_linha(const QImage& img, double dpi, double y_mm, double x1, double x2) {
  const double px = dpi / 25.4;
  const int yc = static_cast<int>(std::lround(y_mm * px));
  std::vector<double> tracos;
  int inicio = -1;
  for (int x = static_cast<int>(x1 * px); x <= static_cast<int>(x2 * px); ++x) {
    bool escuro = false;
    for (int y = yc - 2; y <= yc + 2; ++y) escuro |= qGray(img.pixel(x, y)) < 160;
    if (escuro && inicio < 0) inicio = x;
    if (!escuro && inicio >= 0) {
      tracos.push_back((x - inicio) / px);
      inicio = -1;
    }
  }
  if (inicio >= 0) tracos.push_back((x2 * px - inicio) / px);
  return tracos;
}

// The printed centre lines are dash-dot as on the screen, not a hair of printer dots that reads as
// a solid line: the horizontal centre line of a 1:1 sheet, rendered from the PDF, is broken into
// dashes and dots none of them longer than a few millimetres.
TEST(ImpressaoDesenho, PrintedCentreLinesAreDashDot) {
  PastaTemporaria pasta;
  Bancada b(7);  // "Quadrado"
  b.d->tabela = &tabela_cotas();
  b.d->selecao_vista();
  const char* ver = std::getenv("TOV_RENDER_DIR");
  const std::string pdf = ver ? std::string(ver) + "/folha_eixos.pdf" : pasta.arquivo("folha_eixos.pdf");
  auto abre = [&](const platform::PrintJobOptions& o) { return platform::PrintJob::to_pdf(pdf, o); };
  ASSERT_EQ(imprime_folha_desenho(*b.d, OpcoesImpressaoDesenho{1, "", "", false}, "", abre),
            ResultadoImpressao::Impresso);
  constexpr double kDpi = 144;
  const QString png = QString::fromStdString(pdf + "_p");
  QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(kDpi),
                                                 QStringLiteral("-singlefile"), QString::fromStdString(pdf), png});
  const QImage img(png + QStringLiteral(".png"));
  if (img.isNull()) GTEST_SKIP() << "pdftoppm is not installed";
  // The centre line runs along y = 110 mm across the groove (x = 150 mm): left of the vertical centre
  // line, inside the roll gap.
  const std::vector<double> tracos = tracos_na_linha(img, kDpi, 110, 120, 148);
  ASSERT_FALSE(tracos.empty());
  EXPECT_GE(tracos.size(), 8u);
  EXPECT_LT(*std::max_element(tracos.begin(), tracos.end()), 3.0);
}

// A free scale whose drawing runs over the frame and the heading is printed only when the user
// says so; a drawing that fits, and the other scales, are printed without a question. The square
// groove of pass 7 (about 99 by 92 mm) is too tall for the sheet at 2:1 and fits at 1:1 and 1:2.
TEST(ImpressaoDesenho, AFreeScaleTooLargeForTheSheetAsksFirst) {
  struct Caso {
    OpcoesImpressaoDesenho opcoes;
    bool cabe;
    bool resposta;
    ResultadoImpressao resultado;
  };
  const Caso casos[] = {
      {{2, "2", "1", true}, false, false, ResultadoImpressao::Cancelado},
      {{2, "2", "1", true}, false, true, ResultadoImpressao::Impresso},
      {{2, "2", "1", false}, false, false, ResultadoImpressao::Cancelado},
      {{2, "1", "1", true}, true, false, ResultadoImpressao::Impresso},
      {{2, "1", "2", true}, true, false, ResultadoImpressao::Impresso},
      {{1, "", "", true}, true, false, ResultadoImpressao::Impresso},
      {{0, "", "", true}, true, false, ResultadoImpressao::Impresso},
  };
  PastaTemporaria pasta;
  Bancada b(7);  // "Quadrado"
  b.d->tabela = &tabela_cotas();
  b.d->selecao_vista();
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.opcoes.opcao) + " " + c.opcoes.esc1 + ":" + c.opcoes.esc2 +
                 (c.resposta ? " sim" : " não"));
    if (c.opcoes.opcao == 2) EXPECT_EQ(b.d->folha_cabe(c.opcoes, 0), c.cabe);
    int perguntas = 0, trabalhos = 0;
    const ResultadoImpressao r = imprime_folha_desenho(
        *b.d, c.opcoes, "",
        [&](const platform::PrintJobOptions& o) {
          ++trabalhos;
          return platform::PrintJob::to_pdf(pasta.arquivo("folha.pdf"), o);
        },
        [&] {
          ++perguntas;
          return c.resposta;
        });
    EXPECT_EQ(r, c.resultado);
    EXPECT_EQ(perguntas, c.cabe ? 0 : 1);
    EXPECT_EQ(trabalhos, r == ResultadoImpressao::Impresso ? 1 : 0);
  }
}

TEST(ImpressaoDesenho, PaperChoice) {
  struct Caso { const char* folha; int margem; platform::PaperSize papel; };
  platform::printer_defaults().paper = platform::PaperSize::A4;
  for (const Caso& c : {Caso{"", 0, platform::PaperSize::A4}, Caso{"0", 0, platform::PaperSize::A4},
                        Caso{"1", 20, platform::PaperSize::Letter}, Caso{"2", 0, platform::PaperSize::Letter}}) {
    const auto s = platform::direct_print_setup(c.folha);
    EXPECT_EQ(s.margin, c.margem) << c.folha;
    EXPECT_EQ(s.options.paper, c.papel) << c.folha;
    EXPECT_EQ(s.options.orientation, platform::PageOrientation::Landscape);
  }
  platform::printer_defaults().paper = platform::PaperSize::A4;
}

}  // namespace
