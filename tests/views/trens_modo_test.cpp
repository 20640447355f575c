// The train panels in the main window with the example project: the pass steppers, the train tabs
// and commands, the icon clicks and the stand pop-up, and pictures of the strips.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QHelpEvent>
#include <QMenu>
#include <QSpinBox>
#include <QTabBar>
#include <QToolTip>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSlider>
#include <gtest/gtest.h>

#include <cmath>

#include "model/arquivos_projeto.h"
#include "modos/estado.h"
#include "app/janela_principal_teste.h"
#include "app/novo_calibra.h"
#include "model/banco_projeto.h"
#include "model/gravacao_interno.h"
#include "model/navegacao/faixas.h"
#include "model/navegacao/local_passe.h"
#include "model/projeto.h"
#include "support/fixture_projeto.h"
#include "support/laminador_navegacao.h"
#include "views/janela_teste.h"
#include "calc/simulador/painel_simulador.h"
#include "model/motores.h"
#include "platform/qt/grade.h"
#include "platform/qt/picture_box.h"
#include "views/grade_tecnica_painel.h"
#include "views/modo_simulador.h"
#include "views/modo_tecnico.h"
#include "views/modo_trens.h"
#include "views/trens_faixa.h"

namespace {

struct Escolha {
  int trem, gaiola;
  bool lamina;
  bool operator==(const Escolha&) const = default;
};

// Records the stands the simulator's strip reports.
struct OuveSimulador : Modo {
  std::vector<Escolha> escolhas;
  void notifica(const Evento& e) override {
    if (const auto* g = std::get_if<GaiolaEscolhida>(&e)) escolhas.push_back({g->trem, g->gaiola, g->lamina});
  }
};

class TrensJanela : public JanelaTeste {
 protected:
  void SetUp() override {
    JanelaTeste::SetUp();
    janela->resize(1280, 800);
    janela->show();
    janela->cria_modos();
    modo = janela->modo<ModoTrens>();
    ouvinte = static_cast<OuveSimulador*>(&janela->registra_modo(std::make_unique<OuveSimulador>()));
  }

  void abre(const std::string& arquivo) {
    abre_pelo_menu(arquivo);
    QApplication::processEvents();
  }
  void abre_exemplo() {
    JanelaTeste::abre_exemplo();
    QApplication::processEvents();
  }

  void comando(const char* nome) {
    filho<QAction>(*janela, nome)->trigger();
    QApplication::processEvents();
  }
  int passe() const { return janela->projeto().passe_atual; }
  FaixaTrens& faixa(ModoTrens::Painel p = ModoTrens::Painel::Tecnico) { return modo->faixa(p); }
  QTabBar& ts22() { return *filho<QTabBar>(*janela, "abas_trens"); }

  // The stand of the selected icon of the technical strip; 0 none.
  int gaiola_selecionada(ModoTrens::Painel p = ModoTrens::Painel::Tecnico) {
    const FaixaGaiolas& f = faixa(p).faixa();
    return f.icone_selecionado ? f.icones[f.icone_selecionado - 1].gaiola : 0;
  }
  void clica(ModoTrens::Painel p, int icone, Qt::MouseButton b = Qt::LeftButton) {
    const QPointF ponto = faixa(p).retangulo_icone(icone).center();
    QMouseEvent solta(QEvent::MouseButtonRelease, ponto, faixa(p).mapToGlobal(ponto), b, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&faixa(p), &solta);
    QApplication::processEvents();
  }
  static void grava_figura(QWidget& w, const QString& nome) {
    if (const char* pasta = std::getenv("TOV_RENDER_DIR")) w.grab().save(QDir(pasta).filePath(nome));
  }

  ModoTrens* modo = nullptr;
  OuveSimulador* ouvinte = nullptr;
};

TEST_F(TrensJanela, PassosDoPrimeiroAoUltimoPasseEDeVolta) {
  abre_exemplo();
  ASSERT_NE(modo, nullptr);
  ASSERT_EQ(passe(), 2);
  // Rows 2..6 in the two-high train (D1 three passes, D2 two), 7..11 in the continuous one (C2
  // parked between C1 and C3).
  struct Parada {
    int passe, trem, gaiola;
  };
  const std::vector<Parada> paradas = {{2, 1, 1}, {3, 1, 1}, {4, 1, 1}, {5, 1, 2}, {6, 1, 2},
                                       {7, 2, 1}, {8, 2, 3}, {9, 2, 4}, {10, 2, 5}, {11, 2, 6}};
  auto confere = [&](const Parada& e) {
    EXPECT_EQ(passe(), e.passe);
    EXPECT_EQ(ts22().currentIndex() + 1, e.trem) << e.passe;
    EXPECT_EQ(gaiola_selecionada(), e.gaiola) << e.passe;
    EXPECT_EQ(filho<QLabel>(*janela, "rotulo_passe")->text(), QString("Passe %1 de 10").arg(e.passe - 1));
    EXPECT_EQ(filho<QSpinBox>(*janela, "seletor_passe")->value(), e.passe - 1);  // the pass number
    EXPECT_TRUE(faixa().legenda().startsWith(QString("Passe %1/ ").arg(e.passe - 1))) << faixa().legenda().toStdString();
  };
  confere(paradas[0]);
  for (std::size_t i = 1; i < paradas.size(); ++i) {
    comando("mnu_proximo_passe");
    confere(paradas[i]);
    grava_figura(faixa(), QString("tecnico_passe_%1.png").arg(passe(), 2, 10, QChar('0')));
    if (passe() == 9) grava_figura(*janela, "janela_tecnica.png");
  }
  comando("mnu_proximo_passe");  // the last pass of the last train: nothing changes
  confere(paradas.back());
  for (std::size_t i = paradas.size() - 1; i > 0; --i) {
    comando("mnu_passe_anterior");
    confere(paradas[i - 1]);
  }
  comando("mnu_passe_anterior");
  confere(paradas[0]);
}

TEST_F(TrensJanela, PassosNasVistasDeUmPasseEntreOsPassesLaminados) {
  abre_exemplo();
  // Rows 2..11 are the rolled passes: the gap, contact and one-pass views step within them.
  struct Caso {
    Comando modo;
    int de;
    const char* comando;
    int para;
  } casos[] = {
      {Comando::ModoAjusteLuz, 10, "mnu_proximo_passe", 11}, {Comando::ModoAjusteLuz, 11, "mnu_proximo_passe", 11},
      {Comando::ModoAjusteLuz, 2, "mnu_passe_anterior", 2},  {Comando::ModoContato, 5, "mnu_passe_anterior", 4},
      {Comando::ModoContato, 11, "mnu_proximo_passe", 11},   {Comando::UmPasse, 3, "mnu_proximo_passe", 4},
      {Comando::UmPasse, 2, "mnu_passe_anterior", 2},        {Comando::ModoMotor, 5, "mnu_proximo_passe", 5},
  };
  for (const auto& c : casos) {
    ASSERT_TRUE(static_cast<JanelaModos&>(*janela).executa_comando(c.modo)) << static_cast<int>(c.modo);
    QApplication::processEvents();
    ASSERT_TRUE(janela->comando_marcado(c.modo));
    janela->vai_para_passe(c.de);
    comando(c.comando);
    EXPECT_EQ(passe(), c.para) << static_cast<int>(c.modo) << " " << c.de << " " << c.comando;
    EXPECT_EQ(filho<QSpinBox>(*janela, "seletor_passe")->value(), c.para - 1);  // the pass number
    grava_figura(*janela, QString("janela_modo_%1.png").arg(static_cast<int>(c.modo)));
    janela->mnu_modo_tecnico_Click();
  }
}

TEST_F(TrensJanela, PassosNoSimuladorSeguemSuaFaixa) {
  abre_exemplo();
  janela->vai_para_passe(5);
  ASSERT_TRUE(static_cast<JanelaModos&>(*janela).executa_comando(Comando::ModoSimulador));
  QApplication::processEvents();
  ASSERT_TRUE(janela->modos().modo_simulador);
  const auto sim = ModoTrens::Painel::Simulador;
  auto& ts2 = *filho<QTabBar>(*janela, "abas_trens_simulador");
  EXPECT_EQ(ts2.currentIndex(), 0);
  EXPECT_EQ(gaiola_selecionada(sim), 2);  // D2
  comando("mnu_proximo_passe");
  comando("mnu_proximo_passe");
  EXPECT_EQ(passe(), 7);
  EXPECT_EQ(ts2.currentIndex(), 1);
  EXPECT_EQ(gaiola_selecionada(sim), 1);  // C1
  comando("mnu_proximo_passe");
  EXPECT_EQ(passe(), 8);                  // C3: C2 does not roll
  EXPECT_EQ(gaiola_selecionada(sim), 3);
  grava_figura(*janela, "janela_simulador.png");
  comando("mnu_passe_anterior");
  comando("mnu_passe_anterior");
  EXPECT_EQ(passe(), 6);
  EXPECT_EQ(ts2.currentIndex(), 0);
}

TEST_F(TrensJanela, AbasDosTrensEComandosDeTrem) {
  abre_exemplo();
  ASSERT_EQ(ts22().count(), 2);
  EXPECT_EQ(ts22().tabText(0), "Desbaste");
  EXPECT_EQ(filho<QTabBar>(*janela, "abas_trens_simulador")->count(), 2);
  const QMenu* trens = filho<QAction>(*janela, "mnu_trem")->menu();
  ASSERT_NE(trens, nullptr);
  EXPECT_EQ(trens->actions().size(), 2);
  for (int t : {2, 1}) {
    ts22().setCurrentIndex(t - 1);
    QApplication::processEvents();
    EXPECT_EQ(passe(), t == 1 ? 2 : 7);
    EXPECT_EQ(gaiola_selecionada(), 1);
    grava_figura(*filho<QWidget>(*janela, "figura_trens"), QString("tecnico_trem_%1.png").arg(t));
    faixa(ModoTrens::Painel::Simulador).resize(8175 / 15, 170);
    QApplication::processEvents();
    EXPECT_EQ(modo->estado_faixa(ModoTrens::Painel::Simulador).trem, t);
    grava_figura(faixa(ModoTrens::Painel::Simulador), QString("simulador_trem_%1.png").arg(t));
  }
  comando("mnu_trem_anterior");  // on the first train: nothing
  EXPECT_EQ(passe(), 2);
  comando("mnu_proximo_trem");
  EXPECT_EQ(ts22().currentIndex(), 1);
  EXPECT_EQ(passe(), 7);
  comando("mnu_proximo_trem");  // on the last train: nothing
  EXPECT_EQ(passe(), 7);
  trens->actions()[0]->trigger();
  EXPECT_EQ(ts22().currentIndex(), 0);
  EXPECT_EQ(passe(), 2);
}

// What the strips do at the window's steps: the data editor closed shows the first train again; the
// technical mode ticked selects the train tab and stand of the current pass; a new project empties
// both strips.
TEST_F(TrensJanela, PassosDaJanelaNasFaixas) {
  abre_exemplo();
  ts22().setCurrentIndex(1);
  QApplication::processEvents();
  ASSERT_EQ(passe(), 7);
  janela->notifica(EditorDadosFechado{});
  EXPECT_EQ(ts22().currentIndex(), 0);
  EXPECT_EQ(passe(), 2);

  ts22().setCurrentIndex(0);
  QApplication::processEvents();
  janela->projeto().passe_atual = 7;  // made current behind the strip's back
  janela->notifica(ModoTecnicoMarcado{});
  EXPECT_EQ(ts22().currentIndex(), 1);
  EXPECT_EQ(gaiola_selecionada(), 1);

  janela->notifica(ProjetoReiniciado{});
  for (ModoTrens::Painel p : {ModoTrens::Painel::Tecnico, ModoTrens::Painel::Simulador})
    EXPECT_TRUE(faixa(p).faixa().icones.empty());
}

TEST_F(TrensJanela, AbasReconstruidasDosTrensDoProjeto) {
  abre_exemplo();
  Projeto& prj = janela->projeto();
  const QMenu* trens = filho<QAction>(*janela, "mnu_trem")->menu();
  prj.total_trens = 0;
  modo->desenha_trens();
  ASSERT_EQ(ts22().count(), 1);  // never without a tab
  EXPECT_EQ(ts22().tabText(0), "");
  EXPECT_TRUE(trens->actions().isEmpty());
  EXPECT_TRUE(faixa().faixa().icones.empty());
  prj.total_trens = 2;
  modo->desenha_trens();
  modo->desenha_trens();
  ASSERT_EQ(ts22().count(), 2);
  EXPECT_EQ(ts22().tabText(1), "Intermediário");
  EXPECT_EQ(trens->actions().size(), 2);
}

TEST_F(TrensJanela, CliquesNosIconesEMenuDaGaiolaClicada) {
  abre_exemplo();
  ts22().setCurrentIndex(1);
  QApplication::processEvents();
  ASSERT_EQ(faixa().faixa().tipo, TipoTrem::Continuo);
  ASSERT_GE(faixa().faixa().icones.size(), 3u);
  clica(ModoTrens::Painel::Tecnico, 3);  // C3
  EXPECT_EQ(passe(), 8);
  // C2 does not roll: it is shown picked, the current pass stays a rolled pass.
  clica(ModoTrens::Painel::Tecnico, 2);
  EXPECT_EQ(passe(), 8);
  EXPECT_EQ(faixa().legenda(), "Gaiola não lamina");
  EXPECT_EQ(faixa().faixa().icone_selecionado, 2);
  // A redraw of the diagrams (a resize) keeps it shown.
  janela->resize(1200, 760);
  QApplication::processEvents();
  janela->temporizador_redesenho_Timer();
  EXPECT_EQ(faixa().legenda(), "Gaiola não lamina");
  EXPECT_EQ(passe(), 8);
  grava_figura(*filho<QWidget>(*janela, "figura_trens"), "tecnico_gaiola_nao_lamina.png");
  // The right button's pop-up acts on the clicked stand (C2), not on the stand of the current pass.
  Projeto& prj = janela->projeto();
  const std::string c2 = chave_exemplo(2, 2);
  ASSERT_EQ(prj.dados_equip1[kLinhaEstacionadaExemplo][20], c2);
  clica(ModoTrens::Painel::Tecnico, 2, Qt::RightButton);
  auto* menu = filho<QMenu>(*janela, "mnu_dummy");
  EXPECT_TRUE(menu->isVisible());
  filho<QAction>(*janela, "mnu_dummy_menu")->trigger();
  menu->hide();
  QApplication::processEvents();
  EXPECT_TRUE(janela->projeto().dados_equip1[kLinhaEstacionadaExemplo][20].size() <= 1);
  EXPECT_EQ(janela->projeto().dados_equip[8][20], c2);
  // A two-high strip: a pass icon selects its pass, an entry icon nothing.
  ts22().setCurrentIndex(0);
  QApplication::processEvents();
  clica(ModoTrens::Painel::Tecnico, 4);
  EXPECT_EQ(passe(), 3);
  clica(ModoTrens::Painel::Tecnico, 1);
  EXPECT_EQ(passe(), 3);
}

TEST_F(TrensJanela, MenuDaGaiolaSemGaiolaDoPasseAtualNaoMudaNada) {
  abre_exemplo();
  Projeto& prj = janela->projeto();
  const auto antes = prj.dados_equip;
  const auto estacionados = prj.dados_equip1;
  prj.passe_atual = 20;  // a row that no stand holds: not train 1, stand 1
  filho<QAction>(*janela, "mnu_dummy_menu")->trigger();
  EXPECT_EQ(janela->projeto().dados_equip, antes);
  EXPECT_EQ(janela->projeto().dados_equip1, estacionados);
}

TEST_F(TrensJanela, EscolhaNaFaixaDoSimuladorAvisaOsModos) {
  abre_exemplo();
  auto& sim = faixa(ModoTrens::Painel::Simulador);
  sim.resize(8175 / 15, 170);
  filho<QTabBar>(*janela, "abas_trens_simulador")->setCurrentIndex(1);
  QApplication::processEvents();
  ASSERT_EQ(sim.faixa().trem, 2);
  ouvinte->escolhas.clear();
  clica(ModoTrens::Painel::Simulador, 4);  // C4
  clica(ModoTrens::Painel::Simulador, 2);  // C2, which does not roll
  EXPECT_EQ(ouvinte->escolhas, (std::vector<Escolha>{{2, 4, true}, {2, 2, false}}));
  EXPECT_EQ(passe(), 9);
}

// A mill of 49 passes in open three-high trains, some stands not rolling, opened from its file and
// stepped end to end both ways in the technical panel.
TEST_F(TrensJanela, TrioDe50PassesDePontaAPonta) {
  auto modelo = laminador_trio_50_passes();
  const std::string caminho = projetos.arquivo("trio50.tov");
  auto prj = std::make_unique<Projeto>();
  cria_arquivo_projeto_novo(*prj, caminho);
  std::swap(prj->trens_laminador, modelo->trens_laminador);
  std::swap(prj->dados_equip, modelo->dados_equip);
  std::swap(prj->dados_equip1, modelo->dados_equip1);
  std::swap(prj->dados_gerais, modelo->dados_gerais);
  prj->total_trens = modelo->total_trens;
  prj->total_passes = modelo->total_passes;
  prj->primeiro_passe_laminador = modelo->primeiro_passe_laminador;
  grava_projeto(*prj);
  prj->conexao_projeto->close();
  std::vector<int> laminados;
  for (const auto& p : passes_laminados(*prj)) laminados.push_back(p.linha);
  ASSERT_GT(laminados.size(), 30u);
  abre(caminho);
  ASSERT_EQ(janela->projeto().caminho_projeto, caminho);
  ASSERT_EQ(passe(), laminados.front());
  auto confere = [&] {
    const auto l = localiza_passe(janela->projeto(), passe());
    ASSERT_TRUE(l);
    EXPECT_TRUE(gaiola_lamina(janela->projeto(), l->trem, l->gaiola));
    EXPECT_EQ(ts22().currentIndex() + 1, l->trem);
    EXPECT_EQ(gaiola_selecionada(), l->gaiola) << passe();
    EXPECT_FALSE(faixa().faixa().icones.empty());
  };
  std::vector<int> ida{passe()};
  confere();
  grava_figura(*filho<QWidget>(*janela, "figura_trens"), "tecnico_trio50_inicio.png");
  for (std::size_t i = 1; i < laminados.size() + 2; ++i) {
    comando("mnu_proximo_passe");
    if (passe() != ida.back()) ida.push_back(passe());
    confere();
  }
  EXPECT_EQ(ida, laminados);
  grava_figura(*filho<QWidget>(*janela, "figura_trens"), "tecnico_trio50_fim.png");
  std::vector<int> volta{passe()};
  for (std::size_t i = 1; i < laminados.size() + 2; ++i) {
    comando("mnu_passe_anterior");
    if (passe() != volta.back()) volta.push_back(passe());
    confere();
  }
  EXPECT_EQ(std::vector<int>(volta.rbegin(), volta.rend()), laminados);
}

}  // namespace

namespace {

// Whether a picture shows anything but its background.
bool desenhada(const QImage& imagem) {
  if (imagem.isNull()) return false;
  const QRgb fundo = imagem.pixel(0, 0);
  for (int y = 0; y < imagem.height(); y += 2)
    for (int x = 0; x < imagem.width(); x += 2)
      if (imagem.pixel(x, y) != fundo) return true;
  return false;
}

}  // namespace

// A stand that does not roll, picked in either strip: its panel shows no pass (the picture
// emptied), takes no edit (the technical grid, the simulator's rows) and the groove cannot be drawn;
// picking a rolling stand gives all of it back.
TEST_F(TrensJanela, GaiolaQueNaoLaminaNaoDeixaEditarOPasseAnterior) {
  abre_exemplo();
  auto* tecnico = janela->modo<ModoTecnico>();
  auto* simulador = janela->modo<ModoSimulador>();
  ASSERT_TRUE(tecnico && simulador);
  QAction* desenho = filho<QAction>(*janela, "mnu_desenho");
  QAction* imprime = filho<QAction>(*janela, "mnu_imp_desenho_canal");
  ts22().setCurrentIndex(1);
  QApplication::processEvents();
  clica(ModoTrens::Painel::Tecnico, 3);  // C3
  ASSERT_EQ(passe(), 8);
  ASSERT_TRUE(desenho->isEnabled());
  ASSERT_TRUE(desenhada(tecnico->figura().surface().image()));
  clica(ModoTrens::Painel::Tecnico, 2);  // C2 does not roll
  EXPECT_EQ(faixa().legenda(), "Gaiola não lamina");
  EXPECT_FALSE(tecnico->painel().grade->isEnabled());
  EXPECT_FALSE(desenhada(tecnico->figura().surface().image()));
  EXPECT_FALSE(desenho->isEnabled());
  EXPECT_FALSE(imprime->isEnabled());
  // A resize redraws the diagrams: the stand stays picked and its panel empty.
  janela->resize(1200, 760);
  QApplication::processEvents();
  janela->temporizador_redesenho_Timer();
  EXPECT_FALSE(tecnico->painel().grade->isEnabled());
  EXPECT_FALSE(desenhada(tecnico->figura().surface().image()));
  clica(ModoTrens::Painel::Tecnico, 3);
  EXPECT_TRUE(tecnico->painel().grade->isEnabled());
  EXPECT_TRUE(desenhada(tecnico->figura().surface().image()));
  EXPECT_TRUE(desenho->isEnabled());
  EXPECT_TRUE(imprime->isEnabled());

  comando("mnu_modo_simulador");
  ASSERT_TRUE(janela->modos().modo_simulador);
  ASSERT_EQ(gaiola_selecionada(ModoTrens::Painel::Simulador), 3);
  ASSERT_TRUE(desenhada(simulador->figura().surface().image()));
  clica(ModoTrens::Painel::Simulador, 2);
  EXPECT_EQ(faixa(ModoTrens::Painel::Simulador).legenda(), "Gaiola não lamina");
  EXPECT_FALSE(desenhada(simulador->figura().surface().image()));
  for (const char* caixa : {"txt_luz_simulador", "txt_temperatura_simulador", "txt_diametro_simulador",
                            "txt_fator_simulador"})
    EXPECT_FALSE(filho<QLineEdit>(*janela, caixa)->isEnabled()) << caixa;
  EXPECT_FALSE(desenho->isEnabled());
  EXPECT_FALSE(imprime->isEnabled());
  grava_figura(*janela, "simulador_gaiola_nao_lamina.png");
  clica(ModoTrens::Painel::Simulador, 3);
  EXPECT_TRUE(desenhada(simulador->figura().surface().image()));
  EXPECT_TRUE(filho<QLineEdit>(*janela, "txt_luz_simulador")->isEnabled());
  EXPECT_TRUE(desenho->isEnabled());
}

// The simulator on pass 8, however it got there (entering the mode, a click on the pass's stand,
// a step away and back), shows the same values: the pass's motor speed, even above its motor's
// rated speed, with every slider on its value. Entering the mode again shows the pass the program
// is on, the one its pass label names.
TEST_F(TrensJanela, SimuladorMostraOMesmoPassePorQualquerCaminho) {
  abre_exemplo();
  Projeto& prj = janela->projeto();
  janela->vai_para_passe(8);
  // The stand's motor is rated below the speed the pass runs at.
  const int motor = indice_motor(prj, prj.trens_laminador[2].gaiolas.motor_de_acionamento[3].to_text());
  ASSERT_GT(motor, 0);
  prj.motores_laminador[motor].tipo_do_motor = "CC";
  prj.motores_laminador[motor].rotacao_maxima = "100";
  struct Mostrado {
    QString rotacao, luz, temperatura, diametro;
    int sl1, sl2, rpm, diam;
    bool operator==(const Mostrado&) const = default;
  };
  auto mostrado = [&] {
    return Mostrado{filho<QLineEdit>(*janela, "txt_rotacao_simulador")->text(),
                    filho<QLineEdit>(*janela, "txt_luz_simulador")->text(),
                    filho<QLineEdit>(*janela, "txt_temperatura_simulador")->text(),
                    filho<QLineEdit>(*janela, "txt_diametro_simulador")->text(),
                    filho<QSlider>(*janela, "sl1")->value(),
                    filho<QSlider>(*janela, "sl2")->value(),
                    filho<QSlider>(*janela, "slider_rotacao")->value(),
                    filho<QSlider>(*janela, "slider_diametro")->value()};
  };
  comando("mnu_modo_simulador");
  ASSERT_EQ(passe(), 8);
  const Mostrado entrando = mostrado();
  const int rpm = static_cast<int>(std::lround(rotacao_mostrada(prj, 8)));
  ASSERT_GT(rpm, 100);
  EXPECT_EQ(entrando.rotacao, QString::number(rpm));
  EXPECT_EQ(entrando.rpm, rpm);
  ASSERT_EQ(gaiola_selecionada(ModoTrens::Painel::Simulador), 3);
  clica(ModoTrens::Painel::Simulador, 3);  // C3, the stand of pass 8
  ASSERT_EQ(passe(), 8);
  EXPECT_EQ(mostrado(), entrando);
  comando("mnu_passe_anterior");
  ASSERT_EQ(passe(), 7);
  comando("mnu_proximo_passe");
  ASSERT_EQ(passe(), 8);
  EXPECT_EQ(mostrado(), entrando);

  // Left for the technical mode on pass 8, stepped back to pass 7 there: the simulator shows 7.
  comando("mnu_modo_tecnico");
  comando("mnu_passe_anterior");
  ASSERT_EQ(passe(), 7);
  const QString legenda = filho<QLabel>(*janela, "rotulo_passe")->text();
  comando("mnu_modo_simulador");
  EXPECT_EQ(passe(), 7);
  EXPECT_EQ(filho<QLabel>(*janela, "rotulo_passe")->text(), legenda);
  EXPECT_EQ(filho<QLineEdit>(*janela, "txt_luz_simulador")->text().toStdString(), prj.dados_passe[7][1]);
}

namespace {

// The sections of the technical grid shown open, by their header rows.
int secoes_abertas(const PainelGradeTecnica& painel) {
  int n = 0;
  for (const LinhaGrade& l : painel.conteudo().linhas) n += l.cabecalho && l.aberta;
  return n;
}

// Value cells of the grid that show a value.
int valores_mostrados(platform::GridControl& grade) {
  int n = 0;
  for (int r = 1; r < grade.Rows(); ++r) n += !grade.TextMatrix(r, 2).isEmpty();
  return n;
}

}  // namespace

// Every section of the technical grid opened by clicks on their titles; the Intermediário tab, then
// C1, C2 (does not roll) and C3 clicked. At C2 the grid is disabled with its sections closed and no
// value; the sections the user opened come back with C3, and stay on later stands, trains and modes.
TEST_F(TrensJanela, GaiolaQueNaoLaminaNaoFechaAsSecoesDaGradeDeVez) {
  abre_exemplo();
  auto* tecnico = janela->modo<ModoTecnico>();
  ASSERT_NE(tecnico, nullptr);
  PainelGradeTecnica& painel = tecnico->painel();
  platform::GridControl& grade = *painel.grade;
  const int d = janela->projeto().deslocamento_idioma;
  // From the last section up, so that the rows of the titles still to click stay where they are.
  for (int s = kSecoesGrade; s >= 1; --s) {
    const int linha = painel.conteudo().linha_do_rotulo(titulo_secao(static_cast<SecaoGrade>(s), d));
    ASSERT_GT(linha, 0) << s;
    clica_celula(grade, linha, 1);
  }
  ASSERT_EQ(secoes_abertas(painel), kSecoesGrade);
  grava_figura(*janela, "grade_secoes_abertas.png");

  ::clica(&ts22(), ts22().tabRect(1).center());
  QApplication::processEvents();
  ASSERT_EQ(ts22().currentIndex(), 1);
  clica(ModoTrens::Painel::Tecnico, 1);  // C1
  ASSERT_EQ(passe(), 7);
  EXPECT_EQ(secoes_abertas(painel), kSecoesGrade);
  clica(ModoTrens::Painel::Tecnico, 2);  // C2 does not roll
  ASSERT_EQ(faixa().legenda(), "Gaiola não lamina");
  EXPECT_FALSE(grade.isEnabled());
  EXPECT_EQ(secoes_abertas(painel), 0);
  EXPECT_EQ(valores_mostrados(grade), 0);
  grava_figura(*janela, "grade_gaiola_nao_lamina.png");
  // A resize redraw while the stand is shown keeps the grid closed and disabled.
  janela->temporizador_redesenho_Timer();
  EXPECT_FALSE(grade.isEnabled());
  EXPECT_EQ(secoes_abertas(painel), 0);

  clica(ModoTrens::Painel::Tecnico, 3);  // C3
  ASSERT_EQ(passe(), 8);
  EXPECT_TRUE(grade.isEnabled());
  EXPECT_EQ(secoes_abertas(painel), kSecoesGrade);
  EXPECT_GT(valores_mostrados(grade), 40);
  grava_figura(*janela, "grade_gaiola_seguinte.png");
  clica(ModoTrens::Painel::Tecnico, 4);  // C4
  EXPECT_EQ(secoes_abertas(painel), kSecoesGrade);
  ::clica(&ts22(), ts22().tabRect(0).center());  // Desbaste
  QApplication::processEvents();
  ASSERT_EQ(ts22().currentIndex(), 0);
  EXPECT_EQ(secoes_abertas(painel), kSecoesGrade);
  comando("mnu_modo_simulador");
  comando("mnu_modo_tecnico");
  EXPECT_EQ(secoes_abertas(painel), kSecoesGrade);
  EXPECT_GT(valores_mostrados(grade), 40);

  // Left for the simulator while C2 is shown: the technical mode comes back with the sections.
  ::clica(&ts22(), ts22().tabRect(1).center());
  QApplication::processEvents();
  clica(ModoTrens::Painel::Tecnico, 2);
  ASSERT_EQ(secoes_abertas(painel), 0);
  comando("mnu_modo_simulador");
  comando("mnu_modo_tecnico");
  EXPECT_TRUE(grade.isEnabled());
  EXPECT_EQ(secoes_abertas(painel), kSecoesGrade);
  EXPECT_GT(valores_mostrados(grade), 40);
}

// A stand that does not roll picked in the simulator's strip disables the groove drawing; the
// contact mode entered afterwards shows the current pass and enables it again.
TEST_F(TrensJanela, ContatoHabilitaODesenhoAposGaiolaQueNaoLaminaNoSimulador) {
  abre_exemplo();
  QAction* desenho = filho<QAction>(*janela, "mnu_desenho");
  QAction* imprime = filho<QAction>(*janela, "mnu_imp_desenho_canal");
  comando("mnu_modo_simulador");
  QTabBar* ts2 = filho<QTabBar>(*janela, "abas_trens_simulador");
  ::clica(ts2, ts2->tabRect(1).center());
  QApplication::processEvents();
  ASSERT_EQ(ts2->currentIndex(), 1);
  clica(ModoTrens::Painel::Simulador, 2);  // C2 does not roll
  ASSERT_EQ(faixa(ModoTrens::Painel::Simulador).legenda(), "Gaiola não lamina");
  ASSERT_FALSE(desenho->isEnabled());
  comando("mnu_modo_contato");
  ASSERT_TRUE(filho<QAction>(*janela, "mnu_modo_contato")->isChecked());
  EXPECT_TRUE(desenho->isEnabled());
  EXPECT_TRUE(imprime->isEnabled());
  EXPECT_TRUE(filho<QAction>(*janela, "tb_desenho_do_canal")->isEnabled());
}

namespace {

// The main window started as the program starts, with the example project as the last one opened.
class TrensInicio : public JanelaTeste {
 protected:
  void SetUp() override {
    JanelaTeste::SetUp();
    janela->cria_modos();
    inicia_com_exemplo();
  }
  void comando(const char* nome) {
    filho<QAction>(*janela, nome)->trigger();
    QApplication::processEvents();
  }
  QTabBar& ts2() { return *filho<QTabBar>(*janela, "abas_trens_simulador"); }
  QSpinBox& udtrens_s() { return *filho<QSpinBox>(*janela, "seletor_trem_simulador"); }
  QLabel& sstrens_s() { return *filho<QLabel>(*janela, "rotulo_trem_simulador"); }
};

}  // namespace

// The program started, the Go-to window's pass 8 (in the second train), then the simulator: its
// strip has the tab of every train above the stands, and a click on a tab shows that train.
TEST_F(TrensInicio, SimuladorMostraAsAbasDosTrensAposIrParaUmPasse) {
  janela->vai_para_passe(8);
  QApplication::processEvents();
  comando("mnu_modo_simulador");
  ASSERT_TRUE(janela->modos().modo_simulador);
  grava_png(*janela, "simulador_abas_passe_8.png");
  ASSERT_EQ(ts2().count(), 2);
  EXPECT_EQ(ts2().tabText(0), "Desbaste");
  EXPECT_EQ(ts2().tabText(1), "Intermediário");
  EXPECT_EQ(ts2().currentIndex(), 1);
  EXPECT_TRUE(ts2().isVisible());
  EXPECT_GE(ts2().height(), ts2().sizeHint().height());
  const QWidget* faixa = filho<QWidget>(*janela, "figura_trens_simulador");
  EXPECT_GE(faixa->y(), ts2().geometry().bottom());
  ::clica(&ts2(), ts2().tabRect(0).center());
  QApplication::processEvents();
  EXPECT_EQ(ts2().currentIndex(), 0);
  EXPECT_EQ(janela->projeto().passe_atual, 2);
}

// The program started, the simulator, the technical mode and the simulator again: the first train
// needs more than one page, and its page stepper stands by its caption again, turning the page.
TEST_F(TrensInicio, SimuladorDeNovoMostraOPassadorDePaginas) {
  comando("mnu_modo_simulador");
  comando("mnu_modo_tecnico");
  comando("mnu_modo_simulador");
  grava_png(*janela, "simulador_paginas_de_novo.png");
  const int paginas = udtrens_s().maximum();
  ASSERT_GT(paginas, 1);
  EXPECT_EQ(sstrens_s().text(), QString("Desbaste 1/%1").arg(paginas));
  EXPECT_TRUE(sstrens_s().isVisible());
  EXPECT_TRUE(udtrens_s().isVisible());
  EXPECT_TRUE(udtrens_s().isEnabled());
  udtrens_s().stepUp();
  QApplication::processEvents();
  EXPECT_EQ(sstrens_s().text(), QString("Desbaste 2/%1").arg(paginas));
  EXPECT_TRUE(udtrens_s().isVisible());
}

TEST(FaixaTrensLegenda, ALongCaptionIsCutWithAnEllipsisAndWholeInTheBandsTooltip) {
  FaixaTrens f;
  f.resize(300, 90);
  f.show();
  const QString longo = QStringLiteral(
      "Passe 7/ Passe não calculado: a barra não é reduzida: altura do canal 133,14 não menor que a altura "
      "131,13 da barra (gaiola M4)");
  f.mostra(FaixaGaiolas{}, [&] { return longo; });
  EXPECT_EQ(f.legenda(), longo);
  const QString visivel = f.legenda_visivel();
  EXPECT_TRUE(visivel.endsWith(QChar(0x2026))) << visivel.toStdString();
  EXPECT_TRUE(longo.startsWith(visivel.chopped(1))) << visivel.toStdString();
  // Over the band the tooltip is the whole caption; below it, over the icons, none.
  EXPECT_EQ(f.dica_em(QPointF(20, 5)), longo);
  EXPECT_EQ(f.dica_em(QPointF(20, 60)), QString());
  QHelpEvent dica(QEvent::ToolTip, QPoint(20, 5), f.mapToGlobal(QPoint(20, 5)));
  QApplication::sendEvent(&f, &dica);
  EXPECT_EQ(QToolTip::text(), longo);
  QToolTip::hideText();
  // A caption that fits is shown as it is.
  f.mostra(FaixaGaiolas{}, [] { return QStringLiteral("Passe 7"); });
  EXPECT_EQ(f.legenda_visivel(), QStringLiteral("Passe 7"));
}
