// The analysis modes in the main window on the example project: motor mode, all-passes view,
// one-pass view and contact analysis, each entered by its menu command and drawn, and the technical
// view's motor chart.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSlider>
#include <QStatusBar>
#include <QTabBar>
#include <QToolButton>

#include <cstdlib>
#include <memory>
#include <tuple>

#include "modos/estado.h"
#include "app/janela_principal_teste.h"
#include "app/novo_calibra.h"
#include "editor/entrada_de_dados.h"
#include "model/campos.h"
#include "model/projeto.h"
#include "platform/qt/chart_view.h"
#include "platform/qt/grade.h"
#include "platform/qt/picture_box.h"
#include "views/grade_tecnica_painel.h"
#include "views/janela_teste.h"
#include "views/modo_contato.h"
#include "views/modo_tecnico.h"
#include "views/modo_motor.h"
#include "views/todos_passes.h"
#include "views/um_passe.h"

namespace {

class ModosAnalise : public JanelaTeste {
 protected:
  void SetUp() override {
    JanelaTeste::SetUp();
    janela->cria_modos();
    inicia_com_exemplo();
  }

  void menu(const char* nome) {
    filho<QAction>(*janela, nome)->trigger();
    QApplication::processEvents();
  }
  // The ticked items among the mode items.
  std::vector<std::string> marcados() {
    std::vector<std::string> r;
    for (const char* m : {"mnu_modo_tecnico", "mnu_modo_simulador", "mnu_modo_ajuste_luz", "mnu_modo_contato",
                          "mnu_modo_motor", "mnu_umpasse", "mnu_todospasses"})
      if (filho<QAction>(*janela, m)->isChecked()) r.push_back(m);
    return r;
  }
  void salva(const QImage& img, const char* nome) {
    if (const char* dir = std::getenv("TOV_PNG_DIR")) img.save(QDir(dir).filePath(nome));
  }
};

}  // namespace

TEST_F(ModosAnalise, TheTechnicalMotorChartFollowsTheCurrentPass) {
  platform::ChartView& grafico = janela->modo<ModoMotor>()->graf_motorMT();
  ASSERT_TRUE(grafico.has_chart());
  // Pass 2 (stand D1, motor M1: CC, 2500 kW, 600 / 1200 rpm; 60 rpm x 12,5).
  EXPECT_EQ(grafico.shown().title.substr(0, 37), "Motor CC 2500 kW, 0 - 600 / 1200 rpm\r");
  EXPECT_EQ(grafico.shown().series.size(), 3u);
  salva(grafico.image(QSize(480, 320)), "graf_motorMT_completo.png");
  // A stand with no known motor: the chart never keeps showing the former pass.
  janela->projeto().trens_laminador[1].gaiolas.motor_de_acionamento[1] = std::string("nenhum");
  janela->vai_para_passe(3);
  EXPECT_TRUE(grafico.shown().insufficient_data);
  salva(grafico.image(QSize(480, 320)), "graf_motorMT.png");
}

TEST_F(ModosAnalise, MotorModeShowsAChartPerPassOfTheSelectedTrain) {
  menu("mnu_modo_motor");
  EXPECT_EQ(marcados(), std::vector<std::string>{"mnu_modo_motor"});
  ModoMotor& m = *janela->modo<ModoMotor>();
  ASSERT_EQ(m.abas().count(), 2);
  EXPECT_EQ(m.abas().tabText(1), "Intermediário");
  EXPECT_TRUE(janela->painel_visivel(AreaPainel::ModoMotor));
  EXPECT_GT(m.abas().height(), 0);
  // Train 1 (open): 5 passes from pass 2 in a 3 x 2 grid; the sixth copy hidden.
  ASSERT_EQ(m.copias().size(), 6u);
  EXPECT_EQ(janela->projeto().passe_atual, 2);
  EXPECT_TRUE(m.copias()[4]->isVisible());
  EXPECT_FALSE(m.copias()[5]->isVisible());
  EXPECT_EQ(m.copias()[0]->shown().title.substr(0, 20), "Gaiola D1/ Passe   1");
  EXPECT_EQ(m.copias()[0]->shown().series.size(), 3u);
  salva(janela->grab().toImage(), "modo_motor.png");

  // A pass without groove type leaves its own copy empty; the passes after it are drawn.
  janela->projeto().dados_equip[9][col_equip::tipo_canal] = "";
  m.abas().setCurrentIndex(1);
  ASSERT_EQ(m.copias().size(), 6u);  // C1, C3 to C6: 5 passes
  EXPECT_EQ(janela->projeto().passe_atual, 7);
  EXPECT_FALSE(m.copias()[2]->has_chart());
  EXPECT_TRUE(m.copias()[3]->has_chart());
  EXPECT_NE(m.copias()[3]->shown().title.find("C5"), std::string::npos);
}

TEST_F(ModosAnalise, AllPassesViewDrawsTheThumbnailsAndAClickPicksAPass) {
  menu("mnu_todospasses");
  EXPECT_EQ(marcados(), std::vector<std::string>{"mnu_todospasses"});
  EXPECT_EQ(janela->estado().projeto_aberto, 1);  // from the technical mode
  VistaTodosPasses& v = *janela->modo<VistaTodosPasses>();
  ASSERT_EQ(v.miniaturas().size(), 6u);
  EXPECT_EQ(v.passes_trem_visualizacao(), 5);
  salva(janela->grab().toImage(), "todos_passes.png");
  // Every thumbnail of a pass has its drawing: not a plain background.
  const QImage img = v.miniaturas()[0]->grab().toImage();
  std::set<QRgb> cores;
  for (int y = 0; y < img.height(); y += 3)
    for (int x = 0; x < img.width(); x += 3) cores.insert(img.pixel(x, y));
  EXPECT_GT(cores.size(), 3u);

  clica(v.miniaturas()[2]);
  EXPECT_EQ(janela->projeto().passe_atual, 4);
  clica(v.miniaturas()[5]);  // beyond the train's passes
  EXPECT_EQ(janela->projeto().passe_atual, 4);
  // Into the motor mode: the thumbnails go.
  menu("mnu_modo_motor");
  EXPECT_TRUE(v.miniaturas().empty());
}

TEST_F(ModosAnalise, OnePassViewShowsTheCurrentPassAndNoOtherPanel) {
  menu("mnu_modo_motor");
  janela->projeto().passe_atual = 1;
  menu("mnu_umpasse");
  EXPECT_EQ(marcados(), std::vector<std::string>{"mnu_umpasse"});
  EXPECT_EQ(janela->projeto().passe_atual, 2);  // the initial section shows the first pass
  EXPECT_TRUE(janela->painel_visivel(AreaPainel::UmPasse));
  EXPECT_FALSE(janela->painel_visivel(AreaPainel::ModoMotor));
  EXPECT_TRUE(janela->modo<ModoMotor>()->copias().empty());
  VistaUmPasse& v = *janela->modo<VistaUmPasse>();
  EXPECT_TRUE(v.barra_saida_desenhada());
  salva(v.figura().grab().toImage(), "um_passe.png");

  // A pass that does not reduce the height: no exit bar, and the user's switch stays on.
  janela->projeto().resultados_passe[3][32] = 0;
  janela->vai_para_passe(3);
  EXPECT_FALSE(v.barra_saida_desenhada());
  EXPECT_TRUE(janela->estado().mostra_barra_saida);
  janela->vai_para_passe(4);
  EXPECT_TRUE(v.barra_saida_desenhada());
}

TEST_F(ModosAnalise, ContactModeAngleZoomAndDrag) {
  ModoContato& c = *janela->modo<ModoContato>();
  ASSERT_EQ(c.cmb_varangulo().count(), 7);
  EXPECT_EQ(c.cmb_varangulo().itemText(0), "0,1");
  EXPECT_EQ(c.cmb_varangulo().itemText(3), "1");
  EXPECT_EQ(c.cmb_varangulo().currentText(), "10");

  c.contexto().entrada.zoom_contato = 2.7;
  janela->projeto().passe_atual = 4;
  menu("mnu_modo_contato");
  EXPECT_EQ(marcados(), std::vector<std::string>{"mnu_modo_contato"});
  EXPECT_TRUE(janela->painel_visivel(AreaPainel::FiguraContato));
  EXPECT_FALSE(janela->painel_visivel(AreaPainel::FiguraTecnica));
  EXPECT_EQ(janela->windowTitle().toStdString().substr(0, 52),
            "Sistema TOV - Modo Análise de Contato - exemplo.tov");
  EXPECT_EQ(janela->projeto().passe_atual, 4);
  salva(janela->grab().toImage(), "modo_contato.png");
  // The control strip over the picture has its own pale background.
  const QImage barra = janela->area(AreaPainel::BarraContato)->grab().toImage();
  EXPECT_EQ(barra.pixelColor(1, 1), QColor(0xF0, 0xF0, 0xE0));

  // The slider draws the groove turned; the arrows step by the chosen increment.
  c.slider_angulo().setValue(300);
  EXPECT_DOUBLE_EQ(c.contexto().entrada.angulo_rotacao_desenho, 30);
  EXPECT_EQ(c.txt_angulo().text(), "30");
  filho<QToolButton>(*janela, "seta_direita_angulo")->click();
  EXPECT_EQ(c.txt_angulo().text(), "40");
  EXPECT_EQ(c.slider_angulo().maximum(), 400);
  EXPECT_EQ(c.slider_angulo().value(), 400);
  salva(c.figura().grab().toImage(), "contato_40.png");
  c.txt_angulo().setText("12,34");
  QMetaObject::invokeMethod(&c.txt_angulo(), "returnPressed");
  EXPECT_EQ(c.slider_angulo().value(), 123);
  EXPECT_DOUBLE_EQ(c.angulo().angulo, 12.3);
  salva(c.figura().grab().toImage(), "contato_12.png");

  QApplication::processEvents();
  const double zoom = c.contexto().entrada.zoom_contato;
  filho<QAction>(*janela, "mnu_zoommais")->trigger();
  EXPECT_DOUBLE_EQ(c.contexto().entrada.zoom_contato, zoom >= 1 ? zoom + 0.5 : zoom + 0.1);

  // A drag moves the drawing only in the move mode; 250 mm sideways is too far.
  platform::PictureBox& pic = c.figura();
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(10, 10), pic.mapToGlobal(QPointF(10, 10)), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QMouseEvent release(QEvent::MouseButtonRelease, QPointF(60, 10), pic.mapToGlobal(QPointF(60, 10)), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(&pic, &press);
  QApplication::sendEvent(&pic, &release);
  EXPECT_EQ(c.contexto().entrada.deslocamento_vista_x, 0);
  menu("mnu_mover");
  ASSERT_TRUE(janela->estado().modo_mover);
  QApplication::sendEvent(&pic, &press);
  QApplication::sendEvent(&pic, &release);
  EXPECT_GT(c.contexto().entrada.deslocamento_vista_x, 0);

  // A pass step starts again from 0°, no offset and a fitted zoom.
  janela->vai_para_passe(5);
  EXPECT_EQ(c.slider_angulo().value(), 0);
  EXPECT_EQ(c.txt_angulo().text(), "0");
  EXPECT_EQ(c.contexto().entrada.deslocamento_vista_x, 0);
  // Leaving for the one-pass view hides the contact panel.
  menu("mnu_umpasse");
  EXPECT_FALSE(janela->painel_visivel(AreaPainel::FiguraContato));
}

// Every mode titles the window "<mode> - <file>", then " - company" and " - site" only when they
// are given; the gap mode's legend of groove abbreviations leaves the status bar with its mode.
TEST_F(ModosAnalise, EveryModeTitlesTheWindowAndTheGapLegendGoesWithItsMode) {
  struct Caso {
    const char* menu;
    QString titulo;
  };
  const Caso casos[] = {
      {"mnu_modo_simulador", "Sistema TOV - Modo Simulador - exemplo.tov"},
      {"mnu_modo_ajuste_luz", "Sistema TOV - Modo Ajuste de Luz - exemplo.tov"},
      {"mnu_modo_contato", "Sistema TOV - Modo Análise de Contato - exemplo.tov"},
      {"mnu_modo_motor", "Sistema TOV - Modo Motor - exemplo.tov"},
      {"mnu_todospasses", "Sistema TOV - Todos os passes - exemplo.tov"},
      {"mnu_umpasse", "Sistema TOV - Um passe - exemplo.tov"},
      {"mnu_modo_tecnico", "Sistema TOV - Modo Técnico - exemplo.tov"},
  };
  for (const auto& [empresa, local, resto] :
       {std::tuple<std::string, std::string, QString>{"", "", ""}, {"Usina Sul", " ", " - Usina Sul"},
        {"Usina Sul", "Recife", " - Usina Sul - Recife"}}) {
    janela->estado().cliente.empresa = empresa;
    janela->estado().cliente.local = local;
    for (const Caso& c : casos) {
      menu(c.menu);
      EXPECT_EQ(janela->windowTitle(), c.titulo + resto) << c.menu;
    }
  }
  janela->projeto().passe_atual = 3;
  menu("mnu_modo_ajuste_luz");
  ASSERT_TRUE(janela->statusBar()->currentMessage().startsWith("LT = "));
  for (const char* outro : {"mnu_modo_contato", "mnu_modo_motor"}) {
    menu("mnu_modo_ajuste_luz");
    menu(outro);
    EXPECT_FALSE(janela->statusBar()->currentMessage().startsWith("LT = ")) << outro;
  }
}

TEST_F(ModosAnalise, TheEditorsOkBuildsTheMotorGridOfTheFirstTrainAgain) {
  menu("mnu_modo_motor");
  ModoMotor& m = *janela->modo<ModoMotor>();
  m.abas().setCurrentIndex(1);
  ASSERT_EQ(janela->projeto().passe_atual, 7);
  usuario->ao_executar = [](QDialog& d) {
    auto* j = qobject_cast<entrada_de_dados*>(&d);
    if (!j) return static_cast<int>(QDialog::Rejected);
    j->botao_ok_Click();
    return j->result();
  };
  filho<QAction>(*janela, "mnu_propriedades")->trigger();
  EXPECT_EQ(m.abas().currentIndex(), 0);
  EXPECT_EQ(janela->projeto().passe_atual, 2);
  ASSERT_EQ(m.copias().size(), 6u);
  EXPECT_EQ(m.copias()[0]->shown().title.substr(0, 20), "Gaiola D1/ Passe   1");
}

TEST_F(ModosAnalise, EditingACellInTheOnePassViewRedrawsThePassWithTheNewValue) {
  menu("mnu_umpasse");
  VistaUmPasse& v = *janela->modo<VistaUmPasse>();
  const QImage antes = v.figura().grab().toImage();
  PainelGradeTecnica& painel = janela->modo<ModoTecnico>()->painel();
  clica_celula(*painel.grade, 1, 1);  // opens the groove section
  const int luz = painel.conteudo().linha_do_rotulo("Luz");
  ASSERT_GT(luz, 0);
  clica_celula(*painel.grade, luz, 2);
  ASSERT_TRUE(painel.caixa_valor->isVisible());
  painel.caixa_valor->selectAll();
  painel.caixa_valor->insert("40");  // typed over the selection
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
  QApplication::sendEvent(painel.caixa_valor, &enter);
  ASSERT_EQ(janela->projeto().dados_passe[2][1], "40");
  EXPECT_TRUE(filho<QAction>(*janela, "mnu_umpasse")->isChecked());
  EXPECT_NE(v.figura().grab().toImage(), antes);
}
