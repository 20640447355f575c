// The simulator mode in the main window, offscreen: entering it on the example project, the panel
// it shows, and one slider move that saves, recalculates and redraws.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QAbstractItemView>
#include <QComboBox>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSlider>
#include <QSpinBox>
#include <QSplitter>
#include <QStatusBar>

#include <memory>
#include <string>
#include <vector>

#include "app/novo_calibra.h"
#include "calc/calculo.h"
#include "calc/simulador/acos_simulador.h"
#include "model/banco_projeto.h"
#include "model/conversao.h"
#include "model/campos.h"
#include "platform/database.h"
#include "model/projeto.h"
#include "platform/qt/picture_box.h"
#include "support/arquivo_projeto.h"
#include "support/fixture_projeto.h"
#include "app/janela_principal_teste.h"
#include "views/janela_teste.h"
#include "views/modo_ajuste_luz.h"
#include "views/modo_simulador.h"
#include "views/simulador_seta.h"

namespace {

class SimuladorNaJanela : public JanelaTeste {
 protected:
  void SetUp() override {
    JanelaTeste::SetUp();
    janela->cria_modos();
    janela->resize(1280, 860);
    janela->show();
    abre_exemplo();
    simulador = janela->modo<ModoSimulador>();
    ASSERT_NE(simulador, nullptr);
  }
  void entra() { filho<QAction>(*janela, "mnu_modo_simulador")->trigger(); }

  ModoSimulador* simulador = nullptr;
};

TEST_F(SimuladorNaJanela, EntrarMostraOPainelDoPasseAtual) {
  Projeto& prj = janela->projeto();
  prj.passe_atual = 5;
  ASSERT_TRUE(filho<QAction>(*janela, "mnu_modo_simulador")->isEnabled());
  entra();
  EXPECT_TRUE(filho<QAction>(*janela, "mnu_modo_simulador")->isChecked());
  EXPECT_FALSE(filho<QAction>(*janela, "mnu_modo_tecnico")->isChecked());
  EXPECT_FALSE(filho<QSplitter>(*janela, "divisor_simulador")->isHidden());
  EXPECT_TRUE(filho<QSplitter>(*janela, "divisor_tecnico")->isHidden());
  // The modes ask for their panel by any of its areas.
  EXPECT_TRUE(janela->painel_visivel(AreaPainel::ValoresSimulador));
  EXPECT_TRUE(janela->painel_visivel(AreaPainel::FiguraSimulador));
  EXPECT_FALSE(janela->painel_visivel(AreaPainel::BarraAjusteLuz));
  EXPECT_FALSE(janela->painel_visivel(AreaPainel::FiguraTecnica));
  EXPECT_TRUE(janela->windowTitle().startsWith("Sistema TOV - Modo Simulador - exemplo.tov"));
  EXPECT_EQ(prj.passe_atual, 5);

  // Pass 5: gap 10 on stand D2 (rolls 600 to 540 mm, motor M1 "CC" up to 1200 rpm).
  EXPECT_EQ(filho<QLabel>(*janela, "rotulo_luz_sem_cedagem_simulador")->text(), "Luz de Ajuste sem Cedagem");
  EXPECT_EQ(filho<QLineEdit>(*janela, "txt_luz_simulador")->text(), "10");
  EXPECT_EQ(filho<QSlider>(*janela, "sl1")->value(), 50);
  EXPECT_EQ(filho<QLabel>(*janela, "luz_sem_cedagem_simulador")->text(), "8,5");
  EXPECT_EQ(filho<QSlider>(*janela, "slider_diametro")->minimum(), 540);
  EXPECT_EQ(filho<QSlider>(*janela, "slider_diametro")->maximum(), 600);
  EXPECT_EQ(filho<QSlider>(*janela, "slider_rotacao")->maximum(), 1200);
  EXPECT_EQ(filho<QSlider>(*janela, "sl2")->maximum(), 1300);
  EXPECT_EQ(filho<QComboBox>(*janela, "cmb_aco_laminado")->count(), 16);
  EXPECT_EQ(filho<QComboBox>(*janela, "cmb_aco_laminado")->currentText(), "1045 a 1070");
  grava_png(*janela, "simulador.png");

  // Entering again while the panel is shown changes nothing.
  janela->setWindowTitle("x");
  entra();
  EXPECT_EQ(janela->windowTitle(), "x");
}

// Entering again shows the pass the program is on, not the one the simulator showed when it was
// left.
TEST_F(SimuladorNaJanela, EntrarDeNovoMostraOPasseDoPrograma) {
  Projeto& prj = janela->projeto();
  prj.passe_atual = 4;
  entra();
  // The simulator is left on pass 4 for the gap mode; the user steps on to pass 6 there.
  filho<QAction>(*janela, "mnu_modo_ajuste_luz")->trigger();
  janela->vai_para_passe(6);
  entra();
  EXPECT_EQ(prj.passe_atual, 6);
  EXPECT_EQ(filho<QLineEdit>(*janela, "txt_luz_simulador")->text().toStdString(), prj.dados_passe[6][1]);
}

TEST_F(SimuladorNaJanela, MoverOSliderDaLuzGravaRecalculaERedesenha) {
  Projeto& prj = janela->projeto();
  prj.passe_atual = 5;
  entra();
  const QImage antes = simulador->figura().surface().image().copy();
  const double altura_antes = prj.resultados_passe[5][17];
  QSlider* sl1 = filho<QSlider>(*janela, "sl1");
  // A click on the groove beside the thumb, on its right: a page step.
  const QPointF ao_lado(sl1->width() - 3, sl1->height() / 2.0);
  QMouseEvent aperta(QEvent::MouseButtonPress, ao_lado, sl1->mapToGlobal(ao_lado), Qt::LeftButton, Qt::LeftButton,
                     Qt::NoModifier);
  QApplication::sendEvent(sl1, &aperta);
  QMouseEvent solta(QEvent::MouseButtonRelease, ao_lado, sl1->mapToGlobal(ao_lado), Qt::LeftButton, Qt::NoButton,
                    Qt::NoModifier);
  QApplication::sendEvent(sl1, &solta);
  const int posicao = sl1->value();
  ASSERT_GT(posicao, 50);
  EXPECT_EQ(filho<QLineEdit>(*janela, "txt_luz_simulador")->text().toStdString(), prj.dados_passe[5][1]);
  EXPECT_DOUBLE_EQ(std::stod(prj.dados_passe[5][1]) * 5, posicao);
  // Recalculated: the exit height follows the wider gap.
  EXPECT_GT(prj.resultados_passe[5][17], altura_antes);
  // Redrawn.
  EXPECT_NE(simulador->figura().surface().image().copy(), antes);
  // Saved: the file holds the new gap.
  Projeto lido;
  le_projeto_gravado(lido, prj.caminho_projeto);
  EXPECT_EQ(lido.dados_passe[5][1], prj.dados_passe[5][1]);
  grava_png(*janela, "simulador_sl1.png");
}

}  // namespace

namespace {

// The online exchange's values reach the project on the tick, but a box the user is typing in
// keeps what is typed, and its quantity waits.
TEST_F(SimuladorNaJanela, ValoresOnlineNaoSobrescrevemCaixaEmEdicao) {
  Projeto& prj = janela->projeto();
  prj.passe_atual = 5;
  entra();
  janela->activateWindow();
  QLineEdit* luz = filho<QLineEdit>(*janela, "txt_luz_simulador");
  luz->setFocus();
  QApplication::processEvents();
  if (!luz->hasFocus()) GTEST_SKIP() << "no keyboard focus on this platform";
  luz->selectAll();
  luz->insert("9,");
  ValoresOnline v;
  v[kOnlineSpeed] = "784";
  v[kOnlineGap] = "8,5";
  v[kOnlineTemp] = "1040";
  simulador->notifica(ValoresOnlineLidos{v});
  EXPECT_EQ(luz->text(), "9,");
  EXPECT_EQ(prj.dados_passe[5][1], "10");
  EXPECT_EQ(prj.dados_equip[5][11], "80");  // 784 rpm of the motor / 9,8
  EXPECT_EQ(filho<QLineEdit>(*janela, "txt_rotacao_simulador")->text(), "784");
  EXPECT_EQ(prj.passe_atual, 5);
}

}  // namespace

namespace {

// A pass that does not reduce the bar's height shows no exit bar, and the user's exit-bar switch
// stays as it was for the other views.
TEST_F(SimuladorNaJanela, RefrescoNaoMudaAsChavesDeExibicao) {
  Projeto& prj = janela->projeto();
  prj.passe_atual = 5;
  entra();
  ASSERT_TRUE(janela->estado().mostra_barra_saida);
  prj.resultados_passe[5][66] = 0;
  janela->atualiza_vista_atual();
  EXPECT_TRUE(janela->estado().mostra_barra_saida);
}

// Opening a project fills the steel list from its file again.
TEST_F(SimuladorNaJanela, ListaDeAcosRelidaAoAbrir) {
  entra();
  ASSERT_EQ(filho<QComboBox>(*janela, "cmb_aco_laminado")->count(), 16);
  {
    platform::DbConnection db;
    db.open(janela->projeto().caminho_projeto);
    db.execute("update acolaminados set estalistado = 2 where idacolaminados > 10");
  }
  usuario->arquivos.push_back(QString::fromStdString(janela->projeto().caminho_projeto));
  janela->mnu_abrir_Click();
  EXPECT_EQ(filho<QComboBox>(*janela, "cmb_aco_laminado")->count(), 10);
}

// A new project (New, Open, start-up) empties the panel: no steel list, no values.
TEST_F(SimuladorNaJanela, ProjetoNovoEsvaziaOPainel) {
  entra();
  ASSERT_EQ(filho<QComboBox>(*janela, "cmb_aco_laminado")->count(), 16);
  ASSERT_FALSE(filho<QLineEdit>(*janela, "txt_luz_simulador")->text().isEmpty());
  janela->notifica(ProjetoReiniciado{});
  EXPECT_EQ(filho<QComboBox>(*janela, "cmb_aco_laminado")->count(), 0);
  EXPECT_TRUE(filho<QLineEdit>(*janela, "txt_luz_simulador")->text().isEmpty());
}

}  // namespace

namespace {

// A gap the grid refuses, typed and confirmed with Enter: the box keeps the refused text, red,
// the status bar gives the grid's reason, the gap in force stands and no other box is emptied.
TEST_F(SimuladorNaJanela, LuzRecusadaFicaMarcadaSemEsvaziarAsOutras) {
  Projeto& prj = janela->projeto();
  prj.passe_atual = 5;
  entra();
  QLineEdit* luz = filho<QLineEdit>(*janela, "txt_luz_simulador");
  const int sl1_maximo = filho<QSlider>(*janela, "sl1")->maximum();
  const std::string gap = prj.dados_passe[5][1];
  luz->setText("500");
  luz->setModified(true);
  emit luz->returnPressed();
  EXPECT_EQ(luz->text(), "500");
  EXPECT_TRUE(luz->styleSheet().contains(QStringLiteral("255, 0, 0")));
  EXPECT_EQ(prj.dados_passe[5][1], gap);
  EXPECT_EQ(filho<QSlider>(*janela, "sl1")->maximum(), sl1_maximo);
  EXPECT_EQ(janela->statusBar()->currentMessage(), "Valor máximo permitido: 300");
  for (const char* caixa : {"txt_temperatura_simulador", "txt_rotacao_simulador", "txt_diametro_simulador"})
    EXPECT_FALSE(filho<QLineEdit>(*janela, caixa)->text().isEmpty()) << caixa;
}

// A value taken that leaves the pass not calculated says so where the user looks, as the technical
// grid's heading does: the status line gives the reason, the picture draws no bar leaving the pass;
// once the pass calculates again the reason goes.
TEST_F(SimuladorNaJanela, PasseNaoCalculadoDizPorQueNaLinhaDeEstado) {
  Projeto& prj = janela->projeto();
  prj.passe_atual = 2;
  entra();
  QLineEdit* luz = filho<QLineEdit>(*janela, "txt_luz_simulador");
  const QString luz_antes = luz->text();
  luz->setText("200");
  luz->setModified(true);
  emit luz->returnPressed();
  ASSERT_FALSE(prj.situacao_calculo_passe[2]);
  EXPECT_EQ(janela->statusBar()->currentMessage().toStdString(), "Passe não calculado: " + prj.motivo_nao_calculado[2]);
  luz->setText(luz_antes);
  luz->setModified(true);
  emit luz->returnPressed();
  ASSERT_TRUE(prj.situacao_calculo_passe[2]);
  EXPECT_EQ(janela->statusBar()->currentMessage(), QString());
}

// A row no bar reached has no temperature: its box is empty and its slider shows none, standing
// at its lowest end and, with its arrows, taking no input; once the bar reaches the row again the
// slider shows the row's temperature and takes input.
TEST_F(SimuladorNaJanela, TemperaturaDeLinhaQueABarraNaoAlcancouNaoApareceNoSlider) {
  Projeto& prj = janela->projeto();
  ASSERT_FALSE(prj.dados_gerais[campo_geral::temperatura_inicial_projeto].empty());
  prj.passe_atual = 3;
  entra();
  QSlider* sl2 = filho<QSlider>(*janela, "sl2");
  QLineEdit* caixa = filho<QLineEdit>(*janela, "txt_temperatura_simulador");
  QWidget* setas[] = {filho<QWidget>(*janela, "seta_temp_esquerda"), filho<QWidget>(*janela, "seta_temp_direita")};
  const int temperatura = sl2->value();
  ASSERT_GT(temperatura, sl2->minimum());
  ASSERT_TRUE(sl2->isEnabled());

  filho<QAction>(*janela, "mnu_passe_anterior")->trigger();
  ASSERT_EQ(prj.passe_atual, 2);
  QLineEdit* luz = filho<QLineEdit>(*janela, "txt_luz_simulador");
  const QString luz_antes = luz->text();
  luz->setText("200");
  luz->setModified(true);
  emit luz->returnPressed();
  ASSERT_FALSE(prj.situacao_calculo_passe[2]);
  filho<QAction>(*janela, "mnu_proximo_passe")->trigger();
  ASSERT_EQ(prj.passe_atual, 3);
  EXPECT_TRUE(caixa->text().isEmpty());
  EXPECT_EQ(sl2->value(), sl2->minimum());
  EXPECT_FALSE(sl2->isEnabled());
  for (QWidget* s : setas) EXPECT_FALSE(s->isEnabled());

  filho<QAction>(*janela, "mnu_passe_anterior")->trigger();
  luz->setText(luz_antes);
  luz->setModified(true);
  emit luz->returnPressed();
  ASSERT_TRUE(prj.situacao_calculo_passe[2]);
  filho<QAction>(*janela, "mnu_proximo_passe")->trigger();
  EXPECT_EQ(sl2->value(), temperatura);
  EXPECT_TRUE(sl2->isEnabled());
  EXPECT_FALSE(caixa->text().isEmpty());
  for (QWidget* s : setas) EXPECT_TRUE(s->isEnabled());
}

}  // namespace

namespace {

// Keys typed into a widget as the keyboard sends them.
void digita(QWidget* w, const QString& texto) {
  for (QChar c : texto) {
    QKeyEvent k(QEvent::KeyPress, c.toUpper().unicode(), Qt::NoModifier, QString(c));
    QApplication::sendEvent(w, &k);
  }
}

void tecla(QWidget* w, int k, Qt::KeyboardModifiers m = Qt::NoModifier) {
  QKeyEvent e(QEvent::KeyPress, k, m, k == Qt::Key_Return ? QStringLiteral("\r") : QString());
  QApplication::sendEvent(w, &e);
}

bool vermelha(const QLineEdit* caixa) { return caixa->styleSheet().contains(QStringLiteral("255, 0, 0")); }

// The bytes a project file holds, with its write-ahead log: what any save changes.
[[maybe_unused]] std::string bytes_do_projeto(const std::string& caminho) {
  return conteudo_arquivo(caminho) + conteudo_arquivo(caminho + "-wal");
}

// A hardening factor of 0, letters, nothing or one beyond its range (99999, 1e308, which would make
// the loads overflow), typed and confirmed with Enter: refused in words with the range, the box red
// while it holds the refused text and after Enter, the project and its file untouched. The same for
// the gap box.
TEST_F(SimuladorNaJanela, FatorZeroLetrasEVazioRecusadosPelasTeclas) {
  Projeto& prj = janela->projeto();
  prj.passe_atual = 5;
  entra();
  const std::string arquivo = bytes_do_projeto(prj.caminho_projeto);
  const std::string fator = prj.dados_gerais[5];
  const double torque = prj.resultados_passe[5][35];
  ASSERT_GT(torque, 0);
  QLineEdit* caixa_fator = filho<QLineEdit>(*janela, "txt_fator_simulador");
  const QString fator_mostrado = caixa_fator->text();
  ASSERT_FALSE(fator_mostrado.isEmpty());
  for (const char* digitado : {"0", "abc", "0,0", "", "99999", "1e308"}) {
    SCOPED_TRACE(digitado);
    janela->statusBar()->clearMessage();
    tecla(caixa_fator, Qt::Key_A, Qt::ControlModifier);
    tecla(caixa_fator, Qt::Key_Backspace);
    digita(caixa_fator, QString::fromUtf8(digitado));
    EXPECT_TRUE(vermelha(caixa_fator));
    tecla(caixa_fator, Qt::Key_Return);
    EXPECT_EQ(janela->statusBar()->currentMessage(), "Valor inválido: informe um número maior que 0 e até 5");
    EXPECT_EQ(caixa_fator->text(), QString::fromUtf8(digitado));
    EXPECT_TRUE(vermelha(caixa_fator));
    EXPECT_EQ(prj.dados_gerais[5], fator);
    EXPECT_EQ(prj.resultados_passe[5][35], torque);
    EXPECT_TRUE(bytes_do_projeto(prj.caminho_projeto) == arquivo);
  }
  QLineEdit* luz = filho<QLineEdit>(*janela, "txt_luz_simulador");
  tecla(luz, Qt::Key_A, Qt::ControlModifier);
  digita(luz, QStringLiteral("abc"));
  EXPECT_TRUE(vermelha(luz));
  tecla(luz, Qt::Key_Return);
  EXPECT_EQ(luz->text(), "abc");
  EXPECT_TRUE(vermelha(luz));
  EXPECT_FALSE(janela->statusBar()->currentMessage().isEmpty());
  EXPECT_TRUE(bytes_do_projeto(prj.caminho_projeto) == arquivo);
  // A value accepted afterwards, typed with the point, empties the refusal; no key on its way marks
  // the box ("9." before "9.5").
  tecla(luz, Qt::Key_A, Qt::ControlModifier);
  digita(luz, QStringLiteral("9."));
  EXPECT_FALSE(vermelha(luz));
  digita(luz, QStringLiteral("5"));
  EXPECT_FALSE(vermelha(luz));
  tecla(luz, Qt::Key_Return);
  EXPECT_EQ(prj.dados_passe[5][1], "9,5");
  EXPECT_EQ(janela->statusBar()->currentMessage(), QString());
}

// Enter on a box left at the value in force writes nothing, in every box of the panel: the file
// byte for byte as it was, the project's data unchanged, the roll-diameter basis as it was.
TEST_F(SimuladorNaJanela, EnterNoValorEmVigorNaoGravaNada) {
  Projeto& prj = janela->projeto();
  prj.passe_atual = 5;
  entra();
  const std::string arquivo = bytes_do_projeto(prj.caminho_projeto);
  const auto gerais = prj.dados_gerais;
  const auto equip = prj.dados_equip;
  const auto colunas = prj.dados_passe;
  ASSERT_NE(prj.dados_gerais[campo_geral::base_diametro_cilindros], "3");
  for (const char* nome : {"txt_luz_simulador", "txt_temperatura_simulador", "txt_rotacao_simulador",
                           "txt_diametro_simulador", "txt_fator_simulador"}) {
    SCOPED_TRACE(nome);
    QLineEdit* caixa = filho<QLineEdit>(*janela, nome);
    const QString mostrado = caixa->text();
    ASSERT_FALSE(mostrado.isEmpty());
    caixa->setFocus();
    tecla(caixa, Qt::Key_Return);
    EXPECT_EQ(caixa->text(), mostrado);
    EXPECT_TRUE(bytes_do_projeto(prj.caminho_projeto) == arquivo);
    EXPECT_TRUE(prj.dados_gerais == gerais);
    EXPECT_TRUE(prj.dados_equip == equip);
    EXPECT_TRUE(prj.dados_passe == colunas);
  }
}

// A refusal's words end with the navigation that leaves its box: a click on another stand, a step
// to another pass.
TEST_F(SimuladorNaJanela, ARecusaTerminaComANavegacao) {
  Projeto& prj = janela->projeto();
  prj.passe_atual = 5;
  entra();
  QLineEdit* diametro = filho<QLineEdit>(*janela, "txt_diametro_simulador");
  const auto recusa = [&] {
    tecla(diametro, Qt::Key_A, Qt::ControlModifier);
    digita(diametro, QStringLiteral("9999"));
    tecla(diametro, Qt::Key_Return);
    const QString dito = janela->statusBar()->currentMessage();
    EXPECT_TRUE(dito.contains(QStringLiteral("540"))) << dito.toStdString();  // the stand's range
    return dito;
  };
  const QString dito = recusa();
  janela->notifica(GaiolaEscolhida{1, 1, true});
  EXPECT_NE(janela->statusBar()->currentMessage().toStdString(), dito.toStdString());
  prj.passe_atual = 5;
  janela->atualiza_vista_atual();
  const QString outra = recusa();
  janela->vai_para_passe(7);
  EXPECT_NE(janela->statusBar()->currentMessage().toStdString(), outra.toStdString());
}

}  // namespace

namespace {

// In a small main window every value box still shows its whole number (1100, not "100"), and the
// steel list highlights the project's steel.
TEST_F(SimuladorNaJanela, JanelaPequenaMostraONumeroInteiroEOAcoDoProjeto) {
  Projeto& prj = janela->projeto();
  prj.passe_atual = 2;
  janela->resize(420, 400);
  QApplication::processEvents();
  entra();
  QApplication::processEvents();
  for (const char* nome : {"txt_luz_simulador", "txt_temperatura_simulador", "txt_rotacao_simulador",
                           "txt_diametro_simulador", "txt_fator_simulador"}) {
    QLineEdit* caixa = filho<QLineEdit>(*janela, nome);
    EXPECT_GE(caixa->width(), caixa->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 8) << nome;
  }
  EXPECT_EQ(filho<QLineEdit>(*janela, "txt_temperatura_simulador")->text(), "1100");
  grava_png(*janela, "simulador_pequeno.png");
  QComboBox* acos = filho<QComboBox>(*janela, "cmb_aco_laminado");
  ASSERT_GT(acos->count(), 1);
  EXPECT_EQ(acos->currentIndex(), acos->findText("1045 a 1070"));
  EXPECT_NE(acos->currentIndex(), -1);
}

}  // namespace

namespace {

// A motor speed the box shows rounded (623,73 shown as 624), retyped as shown: the speed typed is
// written, in full, not compared with the display; Enter with nothing typed writes nothing.
TEST_F(SimuladorNaJanela, RotacaoDigitadaIgualAoArredondadoEGravada) {
  Projeto& prj = janela->projeto();
  prj.passe_atual = 5;
  entra();
  QLineEdit* rotacao = filho<QLineEdit>(*janela, "txt_rotacao_simulador");
  tecla(rotacao, Qt::Key_A, Qt::ControlModifier);
  digita(rotacao, QStringLiteral("623,73"));
  tecla(rotacao, Qt::Key_Return);
  ASSERT_EQ(rotacao->text(), "624");
  const std::string guardada = prj.dados_equip[5][col_equip::rotacao_passe];
  const std::string arquivo = bytes_do_projeto(prj.caminho_projeto);
  tecla(rotacao, Qt::Key_Return);
  EXPECT_EQ(prj.dados_equip[5][col_equip::rotacao_passe], guardada);
  EXPECT_TRUE(bytes_do_projeto(prj.caminho_projeto) == arquivo) << "Enter with nothing typed wrote";
  tecla(rotacao, Qt::Key_A, Qt::ControlModifier);
  digita(rotacao, QStringLiteral("624"));
  tecla(rotacao, Qt::Key_Return);
  EXPECT_NE(prj.dados_equip[5][col_equip::rotacao_passe], guardada) << "the speed typed was not written";
  EXPECT_EQ(caixa_em_vigor(prj, LinhaValor::Rotacao), "624");
  Projeto lido;
  le_projeto_gravado(lido, prj.caminho_projeto);
  EXPECT_EQ(lido.dados_equip[5][col_equip::rotacao_passe], prj.dados_equip[5][col_equip::rotacao_passe]);
}

// Text typed into a box and dropped by Esc gives way to the value in force, in every box of the
// panel; the pass keeps its value and nothing is written. Left for another box, it is taken as Tab
// would take it, or refused in words.
TEST_F(SimuladorNaJanela, CaixaDeixadaSemEnterMostraOValorEmVigorOuTomaODigitado) {
  Projeto& prj = janela->projeto();
  prj.passe_atual = 5;
  entra();
  janela->activateWindow();
  QApplication::setActiveWindow(janela.get());
  QApplication::processEvents();
  const std::string arquivo = bytes_do_projeto(prj.caminho_projeto);
  QLineEdit* outra = filho<QLineEdit>(*janela, "txt_diametro_simulador");
  for (const char* nome : {"txt_luz_simulador", "txt_temperatura_simulador", "txt_rotacao_simulador",
                           "txt_diametro_simulador", "txt_fator_simulador"}) {
    QLineEdit* caixa = filho<QLineEdit>(*janela, nome);
    if (caixa->isReadOnly() || !caixa->isEnabled()) continue;
    const QString mostrado = caixa->text();
    for (const bool esc : {true, false}) {
      SCOPED_TRACE(std::string(nome) + (esc ? " Esc" : " focus elsewhere"));
      caixa->setFocus();
      QApplication::processEvents();
      if (!caixa->hasFocus()) GTEST_SKIP() << "no keyboard focus on this platform";
      tecla(caixa, Qt::Key_A, Qt::ControlModifier);
      digita(caixa, QStringLiteral("3"));
      ASSERT_EQ(caixa->text(), "3");
      if (esc) {
        tecla(caixa, Qt::Key_Escape);
      } else {
        // Left for another box, the text is taken as Tab would take it: written, or refused in words.
        janela->statusBar()->clearMessage();
        (caixa == outra ? filho<QLineEdit>(*janela, "txt_luz_simulador") : outra)->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        const bool tomou = !(bytes_do_projeto(prj.caminho_projeto) == arquivo);
        EXPECT_TRUE(tomou || !janela->statusBar()->currentMessage().isEmpty()) << "dropped without a word";
        EXPECT_FALSE(caixa->isModified());
        if (tomou) return;  // what follows starts from another project
        continue;
      }
      EXPECT_EQ(caixa->text(), mostrado);
      EXPECT_FALSE(vermelha(caixa));
      EXPECT_TRUE(bytes_do_projeto(prj.caminho_projeto) == arquivo);
    }
  }
}

// The steel list changes only by a choice. Down on the closed list writes nothing and the list shows
// the steel in force; a choice in the open list applies the steel with its factor, also the steel
// shown; the name of a steel typed and confirmed with Enter is the choice of that steel, also the
// name shown; a name the list does not hold is refused in words and the steel in force is shown.
TEST_F(SimuladorNaJanela, AcoSoMudaPorUmaEscolha) {
  Projeto& prj = janela->projeto();
  prj.passe_atual = 5;
  entra();
  auto* aco = filho<QComboBox>(*janela, "cmb_aco_laminado");
  QLineEdit* fator = filho<QLineEdit>(*janela, "txt_fator_simulador");
  const QString em_vigor = aco->currentText();
  const int i = aco->findText(em_vigor);
  ASSERT_GE(i, 0);
  const auto fator_da_lista = fator_do_aco(prj, aco->itemData(i).toInt());
  ASSERT_TRUE(fator_da_lista);
  const std::string fator_do_aco_em_vigor = texto_convertido(*fator_da_lista, prj.deslocamento_idioma);
  const auto fator_outro = [&] {
    tecla(fator, Qt::Key_A, Qt::ControlModifier);
    digita(fator, QStringLiteral("1,7"));
    tecla(fator, Qt::Key_Return);
    ASSERT_EQ(prj.dados_gerais[campo_geral::fator_endurecimento], "1,7");
  };

  const std::string arquivo = bytes_do_projeto(prj.caminho_projeto);
  const std::string fator_antes = prj.dados_gerais[campo_geral::fator_endurecimento];
  for (int k : {Qt::Key_Down, Qt::Key_Up, Qt::Key_PageDown}) tecla(aco, k);
  QApplication::processEvents();
  EXPECT_EQ(prj.aco_laminado_projeto, em_vigor.toStdString());
  EXPECT_EQ(prj.dados_gerais[campo_geral::fator_endurecimento], fator_antes);
  EXPECT_TRUE(bytes_do_projeto(prj.caminho_projeto) == arquivo) << "a key on the closed list wrote";
  EXPECT_EQ(aco->currentText(), em_vigor);

  // The steel shown chosen in the open list: its factor is applied.
  fator_outro();
  aco->showPopup();
  QApplication::processEvents();
  aco->view()->setCurrentIndex(aco->model()->index(i, 0));
  tecla(aco->view(), Qt::Key_Return);
  QApplication::processEvents();
  EXPECT_EQ(prj.dados_gerais[campo_geral::fator_endurecimento], fator_do_aco_em_vigor);

  // The name shown typed again, Enter: the choice of that steel, with its factor.
  fator_outro();
  tecla(aco->lineEdit(), Qt::Key_A, Qt::ControlModifier);
  digita(aco->lineEdit(), em_vigor);
  tecla(aco->lineEdit(), Qt::Key_Return);
  QApplication::processEvents();
  EXPECT_EQ(prj.aco_laminado_projeto, em_vigor.toStdString());
  EXPECT_EQ(prj.dados_gerais[campo_geral::fator_endurecimento], fator_do_aco_em_vigor);

  // A name the list does not hold.
  const std::string antes = bytes_do_projeto(prj.caminho_projeto);
  tecla(aco->lineEdit(), Qt::Key_A, Qt::ControlModifier);
  digita(aco->lineEdit(), QStringLiteral("Aco Z"));
  tecla(aco->lineEdit(), Qt::Key_Return);
  QApplication::processEvents();
  EXPECT_TRUE(janela->statusBar()->currentMessage().contains(QStringLiteral("Aco Z")))
      << janela->statusBar()->currentMessage().toStdString();
  EXPECT_EQ(aco->currentText(), em_vigor);
  EXPECT_EQ(prj.aco_laminado_projeto, em_vigor.toStdString());
  EXPECT_TRUE(bytes_do_projeto(prj.caminho_projeto) == antes);
}

// The cells of the file's tables that a recalculation of the file's own inputs writes otherwise:
// "tabela[passe][coluna] guardado -> recalculado", the first few, and how many.
std::string diferencas_do_recalculo(const std::string& caminho) {
  Projeto guardado;
  le_projeto_gravado(guardado, caminho);
  Projeto recalculado;
  le_projeto_gravado(recalculado, caminho);
  calcula_laminador(recalculado);
  std::string r;
  int n = 0;
  const auto compara = [&](const char* nome, const auto& a, const auto& b) {
    for (std::size_t p = 0; p < a.size(); ++p)
      for (std::size_t c = 0; c < a[p].size(); ++c)
        if (a[p][c].texto() != b[p][c].texto() && ++n <= 5)
          r += std::string(nome) + "[" + std::to_string(p) + "][" + std::to_string(c) + "] " + a[p][c].texto() +
               " -> " + b[p][c].texto() + "; ";
  };
  compara("dados_passe", guardado.dados_passe, recalculado.dados_passe);
  compara("dados_equip", guardado.dados_equip, recalculado.dados_equip);
  compara("dados_passe1", guardado.dados_passe1, recalculado.dados_passe1);
  compara("dados_equip1", guardado.dados_equip1, recalculado.dados_equip1);
  return n == 0 ? std::string() : std::to_string(n) + " cells: " + r;
}

// A steel of another factor chosen in the simulator's list, by the open list and by its name typed:
// the file holds the results of that steel, those a recalculation of the saved file gives.
TEST_F(SimuladorNaJanela, AcoEscolhidoGuardaOsResultadosDoSeuFator) {
  Projeto& prj = janela->projeto();
  prj.passe_atual = 5;
  entra();
  auto* aco = filho<QComboBox>(*janela, "cmb_aco_laminado");
  // The factor in force confirmed in its box: the file then holds its results.
  QLineEdit* fator = filho<QLineEdit>(*janela, "txt_fator_simulador");
  tecla(fator, Qt::Key_A, Qt::ControlModifier);
  digita(fator, QStringLiteral("1,2"));
  tecla(fator, Qt::Key_Return);
  QApplication::processEvents();
  ASSERT_EQ(prj.dados_gerais[campo_geral::fator_endurecimento], "1,2");
  ASSERT_EQ(diferencas_do_recalculo(prj.caminho_projeto), "");
  // Two steels whose factors differ from each other's and from the factor in force.
  std::vector<int> outros;
  std::string fator_visto = prj.dados_gerais[campo_geral::fator_endurecimento];
  for (int i = 0; i < aco->count() && outros.size() < 2; ++i) {
    const auto f = fator_do_aco(prj, aco->itemData(i).toInt());
    if (!f) continue;
    const std::string fator = texto_convertido(*f, prj.deslocamento_idioma);
    if (fator == fator_visto) continue;
    outros.push_back(i);
    fator_visto = fator;
  }
  ASSERT_EQ(outros.size(), 2u);

  const std::string fator_antes = prj.dados_gerais[campo_geral::fator_endurecimento];
  aco->showPopup();
  QApplication::processEvents();
  aco->view()->setCurrentIndex(aco->model()->index(outros[0], 0));
  tecla(aco->view(), Qt::Key_Return);
  QApplication::processEvents();
  ASSERT_NE(prj.dados_gerais[campo_geral::fator_endurecimento], fator_antes) << "no steel of another factor chosen";
  EXPECT_EQ(diferencas_do_recalculo(prj.caminho_projeto), "") << "chosen in the open list";

  tecla(aco->lineEdit(), Qt::Key_A, Qt::ControlModifier);
  digita(aco->lineEdit(), aco->itemText(outros[1]));
  tecla(aco->lineEdit(), Qt::Key_Return);
  QApplication::processEvents();
  ASSERT_EQ(prj.aco_laminado_projeto, aco->itemText(outros[1]).toStdString());
  EXPECT_EQ(diferencas_do_recalculo(prj.caminho_projeto), "") << "typed by name";
}


// A click on `w` at `ponto`, pressed and released there.
void clica_em(QWidget* w, QPointF ponto) {
  QMouseEvent aperta(QEvent::MouseButtonPress, ponto, w->mapToGlobal(ponto), Qt::LeftButton, Qt::LeftButton,
                     Qt::NoModifier);
  QApplication::sendEvent(w, &aperta);
  QMouseEvent solta(QEvent::MouseButtonRelease, ponto, w->mapToGlobal(ponto), Qt::LeftButton, Qt::NoButton,
                    Qt::NoModifier);
  QApplication::sendEvent(w, &solta);
  QApplication::processEvents();
}

// Every control of the simulator's panel and of Ajuste de Luz's bar that writes, found by walking
// them: each slider's page step (a click on its groove away from the thumb), each arrow, each value
// box given another number with Enter, the fill limit stepped. After each, the file holds the
// results that a recalculation of its own inputs gives, so that the screen is what a fresh open of
// the file shows.
TEST_F(SimuladorNaJanela, CadaEscritaGuardaOsResultadosDoQueGrava) {
  Projeto& prj = janela->projeto();
  prj.passe_atual = 5;
  std::string escritos;  // the controls whose gesture wrote the file
  const auto confere = [&](QWidget* controle, auto&& gesto) {
    const std::string antes = bytes_do_projeto(prj.caminho_projeto);
    gesto();
    QApplication::processEvents();
    const std::string nome = controle->objectName().toStdString();
    // A step that cannot go further writes nothing; the count below keeps the walk from being empty.
    if (bytes_do_projeto(prj.caminho_projeto) != antes) escritos += nome + " ";
    EXPECT_EQ(diferencas_do_recalculo(prj.caminho_projeto), "") << nome;
  };
  const auto percorre = [&](QWidget* area) {
    for (QSlider* s : area->findChildren<QSlider*>()) {
      if (!s->isEnabled()) continue;
      // Beside the thumb on the side it can still go.
      const bool direita = s->value() < s->maximum();
      confere(s, [&] { clica_em(s, QPointF(direita ? s->width() - 3 : 3, s->height() / 2.0)); });
    }
    for (SetaClicavel* seta : area->findChildren<SetaClicavel*>()) {
      if (!seta->isEnabled()) continue;
      confere(seta, [&] { clica_em(seta, QPointF(seta->width() / 2.0, seta->height() / 2.0)); });
    }
    for (QLineEdit* caixa : area->findChildren<QLineEdit*>()) {
      // A list's or a spin box's own text is its owner's.
      if (qobject_cast<QComboBox*>(caixa->parentWidget()) || qobject_cast<QAbstractSpinBox*>(caixa->parentWidget()))
        continue;
      if (!caixa->isEnabled() || caixa->isReadOnly()) continue;
      const double n = caixa->text().replace(',', '.').toDouble();
      ASSERT_GT(n, 0) << caixa->objectName().toStdString();
      const QString novo = QString::number(n * 0.95, 'f', 2).replace('.', ',');
      confere(caixa, [&] {
        tecla(caixa, Qt::Key_A, Qt::ControlModifier);
        digita(caixa, novo);
        tecla(caixa, Qt::Key_Return);
      });
    }
    for (QSpinBox* caixa : area->findChildren<QSpinBox*>()) {
      if (!caixa->isEnabled()) continue;
      confere(caixa, [&] { caixa->stepBy(-1); });
    }
  };

  entra();
  percorre(filho<QWidget>(*janela, "valores_simulador_linhas"));
  for (const char* nome : {"sl1", "slider_diametro", "seta_luz_esquerda", "seta_luz_direita", "txt_luz_simulador",
                           "txt_diametro_simulador", "txt_fator_simulador"})
    EXPECT_NE(escritos.find(std::string(nome) + " "), std::string::npos) << nome << " wrote nothing; " << escritos;

  escritos.clear();
  filho<QAction>(*janela, "mnu_modo_ajuste_luz")->trigger();
  QApplication::processEvents();
  percorre(filho<QWidget>(*janela, "barra_ajuste_luz_controles"));
  percorre(filho<QWidget>(*janela, "frm_controlegridluz"));
  for (const char* nome : {"slider_luz", "seta_esquerda_ajuste", "seta_direita_ajuste", "txt_luz", "udluz"})
    EXPECT_NE(escritos.find(std::string(nome) + " "), std::string::npos) << nome << " wrote nothing; " << escritos;
}

}  // namespace
