// The main window on the example project as a user drives it through menus, keys and the toolbar:
// the pass label and the pass stepper follow the pass the program is on, the one-pass view's
// stepper steps the passes, the contact view's angle box and caption, the train diagram after a
// cancelled Open, and what the status bar says when a view has nothing to show.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabBar>
#include <QToolBar>
#include <QToolButton>

#include <memory>
#include <string>

#include "model/arquivos_projeto.h"
#include "app/janela_principal_teste.h"
#include "app/novo_calibra.h"
#include "editor/entrada_de_dados.h"
#include "model/banco_projeto.h"
#include "model/projeto.h"
#include "platform/qt/picture_box.h"
#include "support/arquivo_projeto.h"
#include "views/janela_teste.h"
#include "views/modo_contato.h"
#include "views/modo_motor.h"
#include "views/modo_trens.h"
#include "views/todos_passes.h"
#include "views/trens_faixa.h"
#include "views/um_passe.h"

// What a key typed on the keyboard goes through first: the window's shortcuts.
Q_GUI_EXPORT bool qt_sendShortcutOverrideEvent(QObject* o, ulong timestamp, int k, Qt::KeyboardModifiers mods,
                                               const QString& text = QString(), bool autorep = false,
                                               ushort count = 1);

namespace {

class NavegacaoJanela : public JanelaTeste {
 protected:
  void SetUp() override {
    JanelaTeste::SetUp();
    janela->cria_modos();
    inicia_com_exemplo();
    janela->activateWindow();
    QApplication::setActiveWindow(janela.get());
    QApplication::processEvents();
  }

  void menu(const char* nome) {
    filho<QAction>(*janela, nome)->trigger();
    QApplication::processEvents();
  }
  // A key pressed and released on the main window, as the keyboard sends it.
  void tecla(Qt::Key k) {
    QWidget* alvo = QApplication::focusWidget() ? QApplication::focusWidget() : janela.get();
    if (!qt_sendShortcutOverrideEvent(alvo, 0, k, Qt::NoModifier)) {
      QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
      QApplication::sendEvent(alvo, &press);
    }
    QKeyEvent release(QEvent::KeyRelease, k, Qt::NoModifier);
    QApplication::sendEvent(alvo, &release);
    QApplication::processEvents();
  }
  void tecla_em(QWidget* w, Qt::Key k, const QString& texto = {}) {
    QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier, texto);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, k, Qt::NoModifier, texto);
    QApplication::sendEvent(w, &release);
    QApplication::processEvents();
  }
  int passe() const { return janela->projeto().passe_atual; }
  QString legenda() { return filho<QLabel>(*janela, "rotulo_passe")->text(); }
  QSpinBox& ud1() { return *filho<QSpinBox>(*janela, "seletor_passe"); }
  QString status() { return janela->statusBar()->currentMessage(); }
  // Steps with "Próximo passe" until the label shows pass n.
  void vai_ao_passe_mostrado(int n) {
    for (int i = 0; i < 12 && passe() - 1 < n; ++i) menu("mnu_proximo_passe");
    ASSERT_EQ(passe() - 1, n);
  }
  // The label and the stepper show the pass the program is on (first pass number 1, 10 passes).
  void confere_legenda(const std::string& onde) {
    EXPECT_EQ(legenda(), QString("Passe %1 de 10").arg(passe() - 1)) << onde;
    EXPECT_EQ(ud1().value(), passe() - 1) << onde;
  }
};

// The example: rows 2..6 train 1 (open, D1 three passes, D2 two), rows 7..11 train 2 (continuous).

TEST_F(NavegacaoJanela, ARotuloDoPasseMostraOPasseEmQueOProgramaEsta) {
  auto ok_do_editor = [](QDialog& d) {
    auto* j = qobject_cast<entrada_de_dados*>(&d);
    if (!j) return static_cast<int>(QDialog::Rejected);
    j->botao_ok_Click();
    return j->result();
  };
  struct Caminho {
    const char* nome;
    std::function<void()> faz;
  };
  const std::vector<Caminho> caminhos = {
      {"F7 then F3",
       [&] {
         tecla(Qt::Key_F7);
         ASSERT_TRUE(filho<QAction>(*janela, "mnu_modo_motor")->isChecked());
         tecla(Qt::Key_F3);
         ASSERT_TRUE(filho<QAction>(*janela, "mnu_modo_tecnico")->isChecked());
       }},
      {"all passes, second train, then F3",
       [&] {
         menu("mnu_todospasses");
         janela->modo<VistaTodosPasses>()->abas().setCurrentIndex(1);
         QApplication::processEvents();
         tecla(Qt::Key_F3);
       }},
      {"the editor's OK",
       [&] {
         usuario->ao_executar = ok_do_editor;
         menu("mnu_propriedades");
         usuario->ao_executar = nullptr;
       }},
  };
  for (const Caminho& c : caminhos) {
    vai_ao_passe_mostrado(8);
    confere_legenda("before");
    c.faz();
    confere_legenda(c.nome);
    // The next step starts from the pass shown.
    const int antes = passe();
    menu("mnu_proximo_passe");
    EXPECT_EQ(passe(), antes + 1) << c.nome;
    confere_legenda(std::string(c.nome) + ", next pass");
    // Back to the first pass for the next path.
    for (int i = 0; i < 12 && passe() > 2; ++i) menu("mnu_passe_anterior");
  }
}

TEST_F(NavegacaoJanela, NovoProjetoNaoMostraOPasseDoProjetoAnterior) {
  vai_ao_passe_mostrado(8);
  // New: a fresh file whose data the editor is given from the example before its OK.
  usuario->arquivos.push_back(QString::fromStdString(projetos.arquivo("novo.tov")));
  usuario->ao_executar = [this](QDialog& d) {
    auto* j = qobject_cast<entrada_de_dados*>(&d);
    if (!j) return static_cast<int>(QDialog::Rejected);
    Projeto& prj = janela->projeto();
    auto exemplo = std::make_unique<Projeto>();
    grava_exemplo_em_arquivo(*exemplo, projetos.arquivo("dados.tov"));
    exemplo->conexao_projeto->close();
    std::swap(prj.trens_laminador, exemplo->trens_laminador);
    std::swap(prj.dados_equip, exemplo->dados_equip);
    std::swap(prj.dados_equip1, exemplo->dados_equip1);
    std::swap(prj.dados_passe, exemplo->dados_passe);
    std::swap(prj.dados_gerais, exemplo->dados_gerais);
    // The stands name the example's motors: OK takes no stand whose motor is not in the project.
    std::swap(prj.motores_laminador, exemplo->motores_laminador);
    prj.quantidade_motores = exemplo->quantidade_motores;
    prj.total_trens = exemplo->total_trens;
    prj.total_passes = exemplo->total_passes;
    prj.primeiro_passe_laminador = exemplo->primeiro_passe_laminador;
    j->botao_ok_Click();
    return j->result();
  };
  menu("mnu_novo");
  usuario->ao_executar = nullptr;
  ASSERT_EQ(janela->projeto().caminho_projeto, projetos.arquivo("novo.tov"));
  ASSERT_EQ(janela->estado().projeto_aberto, 1);
  confere_legenda("after New");
  menu("mnu_proximo_passe");
  confere_legenda("after New, next pass");
}

TEST_F(NavegacaoJanela, OContadorDaVistaDeUmPasseAndaPelosPasses) {
  vai_ao_passe_mostrado(8);
  menu("mnu_umpasse");
  ASSERT_TRUE(ud1().isVisible());
  // It shows the pass number, within the passes of the rolling stands.
  EXPECT_EQ(ud1().value(), 8);
  EXPECT_EQ(ud1().minimum(), 1);
  EXPECT_EQ(ud1().maximum(), 10);
  VistaUmPasse& v = *janela->modo<VistaUmPasse>();
  const QImage passe8 = v.figura().grab().toImage();

  // The arrow keys of the stepper step the passes and redraw the view.
  ud1().setFocus();
  tecla_em(&ud1(), Qt::Key_Up);
  EXPECT_EQ(passe(), 10);
  confere_legenda("up");
  EXPECT_NE(v.figura().grab().toImage(), passe8);
  tecla_em(&ud1(), Qt::Key_Up);
  tecla_em(&ud1(), Qt::Key_Up);  // the last pass: no further
  EXPECT_EQ(passe(), 11);
  confere_legenda("last");
  tecla_em(&ud1(), Qt::Key_Down);
  EXPECT_EQ(passe(), 10);
  confere_legenda("down");

  // A typed number counts on Enter; 13 of 10 passes is not taken.
  struct Digitado {
    const char* texto;
    int passe;
  };
  for (const Digitado& d : {Digitado{"3", 4}, Digitado{"13", 4}, Digitado{"0", 4}, Digitado{"10", 11}}) {
    QLineEdit* texto_ud1 = ud1().findChild<QLineEdit*>();
    texto_ud1->selectAll();
    texto_ud1->insert(QString::fromLatin1(d.texto));
    tecla_em(&ud1(), Qt::Key_Return, "\r");
    EXPECT_EQ(passe(), d.passe) << d.texto;
    confere_legenda(d.texto);
  }
  EXPECT_TRUE(filho<QAction>(*janela, "mnu_umpasse")->isChecked());
}

// The one-pass view's stepper reads a dot as the comma: "4.0" and "4,0" are pass 4 (never 40), and a
// number that is no whole pass number ("4.5") is refused in words, with the range, the pass kept.
TEST_F(NavegacaoJanela, OContadorLeOPontoComoAVirgulaEDizARecusa) {
  menu("mnu_umpasse");
  ASSERT_TRUE(ud1().isVisible());
  struct Digitado {
    const char* texto;
    int passe;
    bool recusado;
  };
  for (const Digitado& d : {Digitado{"4.0", 5, false}, Digitado{"7,0", 8, false}, Digitado{"4.5", 8, true},
                            Digitado{"2.", 8, true}, Digitado{"1.0.0", 8, true}, Digitado{"2.0", 3, false}}) {
    SCOPED_TRACE(d.texto);
    QLineEdit* texto_ud1 = ud1().findChild<QLineEdit*>();
    texto_ud1->selectAll();
    for (QChar c : QString::fromLatin1(d.texto)) tecla_em(texto_ud1, static_cast<Qt::Key>(c.unicode()), QString(c));
    EXPECT_EQ(texto_ud1->text(), QString::fromLatin1(d.texto)) << "a key typed was dropped";
    tecla_em(&ud1(), Qt::Key_Return, "\r");
    EXPECT_EQ(passe(), d.passe);
    confere_legenda(d.texto);
    EXPECT_EQ(status().contains(QStringLiteral("de 1 a 10")), d.recusado) << status().toStdString();
  }
}

// The contact view's caption line: black text along the top of the picture.
int pontos_da_legenda(platform::PictureBox& figura) {
  const QImage img = figura.grab().toImage();
  int n = 0;
  for (int y = 8; y < std::min(img.height(), 24); ++y)
    for (int x = 0; x < std::min(img.width(), 300); ++x)
      if (qGray(img.pixel(x, y)) < 60) ++n;
  return n;
}

TEST_F(NavegacaoJanela, ContatoMantemALegendaAposZoomEMover) {
  tecla(Qt::Key_F5);
  ModoContato& c = *janela->modo<ModoContato>();
  ASSERT_TRUE(filho<QAction>(*janela, "mnu_modo_contato")->isChecked());
  platform::PictureBox& figura = c.figura();
  ASSERT_GT(pontos_da_legenda(figura), 40);
  menu("mnu_zoommais");
  EXPECT_GT(pontos_da_legenda(figura), 40) << "Zoom+";
  menu("mnu_zoommenos");
  EXPECT_GT(pontos_da_legenda(figura), 40) << "Zoom-";
  // Mover on, a drag over the picture, Mover off.
  menu("mnu_mover");
  ASSERT_TRUE(janela->estado().modo_mover);
  const QPointF a(figura.width() / 2.0, figura.height() / 2.0), b = a + QPointF(30, 10);
  QMouseEvent press(QEvent::MouseButtonPress, a, figura.mapToGlobal(a), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(&figura, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, b, figura.mapToGlobal(b), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QApplication::sendEvent(&figura, &release);
  QApplication::processEvents();
  EXPECT_NE(c.contexto().entrada.deslocamento_vista_x, 0);
  EXPECT_GT(pontos_da_legenda(figura), 40) << "Mover";
  menu("mnu_mover");
  EXPECT_GT(pontos_da_legenda(figura), 40) << "Mover off";
}

TEST_F(NavegacaoJanela, AnguloDigitadoSegueARegraDosValores) {
  tecla(Qt::Key_F5);
  ModoContato& c = *janela->modo<ModoContato>();
  QLineEdit& caixa = c.txt_angulo();
  auto digita = [&](const QString& texto) {
    caixa.setFocus();
    caixa.selectAll();
    caixa.insert(texto);
    tecla_em(&caixa, Qt::Key_Return, "\r");
  };
  auto vermelha = [&] { return caixa.styleSheet().contains("255, 0, 0"); };
  // Both decimal separators read as numbers.
  digita("12,5");
  EXPECT_DOUBLE_EQ(c.angulo().angulo, 12.5);
  digita("45.5");
  EXPECT_DOUBLE_EQ(c.angulo().angulo, 45.5);
  EXPECT_EQ(c.slider_angulo().value(), 455);
  EXPECT_FALSE(vermelha());
  // Refused: the box red, the reason in the status bar, the angle in force kept.
  const ControleAngulo em_vigor = c.angulo();
  for (const char* recusado : {"1e308", "abc", "-3", "90,5", "45.5.1"}) {
    digita(recusado);
    EXPECT_EQ(c.angulo(), em_vigor) << recusado;
    EXPECT_EQ(c.slider_angulo().value(), 455) << recusado;
    EXPECT_TRUE(vermelha()) << recusado;
    EXPECT_FALSE(status().isEmpty()) << recusado;
  }
  // An empty box does nothing; an accepted angle clears the mark and the reason.
  digita("");
  EXPECT_EQ(c.angulo(), em_vigor);
  digita("90");
  EXPECT_DOUBLE_EQ(c.angulo().angulo, 90);
  EXPECT_FALSE(vermelha());
  EXPECT_TRUE(status().isEmpty());
  // The arrows step from the angle in force when the box holds a refused text.
  digita("abc");
  c.cmb_varangulo().setCurrentIndex(3);  // 1°
  filho<QToolButton>(*janela, "seta_esquerda_angulo")->click();
  EXPECT_DOUBLE_EQ(c.angulo().angulo, 89);
  EXPECT_FALSE(vermelha());
}

TEST_F(NavegacaoJanela, AbrirCanceladoMantemODiagramaDosTrens) {
  FaixaTrens& faixa = janela->modo<ModoTrens>()->faixa(ModoTrens::Painel::Tecnico);
  ASSERT_FALSE(faixa.faixa().icones.empty());
  const QImage antes = faixa.grab().toImage();
  usuario->arquivos.push_back(QString());  // the file dialog cancelled
  menu("mnu_abrir");
  EXPECT_EQ(janela->projeto().caminho_projeto, caminho);
  EXPECT_FALSE(faixa.faixa().icones.empty());
  EXPECT_EQ(faixa.grab().toImage(), antes);
  confere_legenda("cancelled Open");
}

TEST_F(NavegacaoJanela, UltimosBotoesDaBarraDizemOImpresso) {
  QToolBar& barra = *filho<QToolBar>(*janela, "barra_ferramentas");
  const std::pair<int, const char*> dicas[] = {
      {29, "Imprimir página do motor"},
      {30, "Imprimir relatório de processo"},
      {31, "Relatório de estrutura do aço"},
  };
  for (const auto& [n, dica] : dicas) {
    QAction* a = janela->botao_toolbar(n);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->toolTip(), QString::fromUtf8(dica)) << n;
    EXPECT_EQ(barra.widgetForAction(a)->toolTip(), QString::fromUtf8(dica)) << n;
  }
  EXPECT_EQ(janela->botao_toolbar(28)->toolTip(), "Modo Blocos");
}

// Without blocks the menu item and the toolbar button open the block window all the same.
TEST_F(NavegacaoJanela, ModoBlocosSemBlocosAbreAJanela) {
  ASSERT_EQ(janela->projeto().quantidade_blocos, 0);
  for (const char* comando : {"mnu_modo_blocos", "tb_blocos"}) {
    usuario->janelas.clear();
    menu(comando);
    EXPECT_EQ(usuario->janelas, std::vector<QString>{"frm_blocos"}) << comando;
  }
}

}  // namespace

// The mill of 49 one-pass stands in one continuous train, opened by the Open command in a shown
// window: its strip has pages.
class Janela49Gaiolas : public JanelaTeste {
 protected:
  void SetUp() override {
    JanelaTeste::SetUp();
    janela->cria_modos();
    const std::string arquivo = projetos.arquivo("cinquenta.tov");
    grava_laminador_50_passes(arquivo);
    janela->resize(1280, 800);
    janela->show();
    abre_pelo_menu(arquivo);
    QApplication::processEvents();
    ASSERT_EQ(janela->estado().projeto_aberto, 1);
  }
};

// New, and Open of a file without data: while the editor describes the project, and after its
// Cancel, no pass or train stepper of the former project is left on screen, and the pass label
// names no pass.
TEST_F(Janela49Gaiolas, ProjetoSemDadosNaoMostraOsPassosDoProjetoAnterior) {
  const char* const trens[] = {"seletor_passe", "rotulo_trem", "seletor_trem", "rotulo_trem_simulador", "seletor_trem_simulador"};
  for (const char* comando : {"mnu_novo", "mnu_abrir"}) {
    abre_pelo_menu(projetos.arquivo("cinquenta.tov"));
    QApplication::processEvents();
    ASSERT_TRUE(filho<QLabel>(*janela, "rotulo_trem")->isVisible()) << comando;
    const std::string sem_dados = projetos.arquivo(std::string(comando) + ".tov");
    if (std::string(comando) == "mnu_abrir") cria_arquivo_projeto(sem_dados);
    usuario->arquivos.push_back(QString::fromStdString(sem_dados));
    std::vector<std::string> visiveis;
    QString legenda_no_editor;
    usuario->ao_executar = [&](QDialog&) {  // the editor, then its Cancel
      for (const char* nome : trens)
        if (filho<QWidget>(*janela, nome)->isVisible()) visiveis.push_back(nome);
      legenda_no_editor = filho<QLabel>(*janela, "rotulo_passe")->text();
      return static_cast<int>(QDialog::Rejected);
    };
    filho<QAction>(*janela, comando)->trigger();
    QApplication::processEvents();
    usuario->ao_executar = nullptr;
    ASSERT_EQ(usuario->janelas.back(), "entrada_de_dados") << comando;
    EXPECT_EQ(visiveis, std::vector<std::string>{}) << comando;
    for (const char* nome : trens) EXPECT_FALSE(filho<QWidget>(*janela, nome)->isVisible()) << comando << nome;
    const QLabel& legenda = *filho<QLabel>(*janela, "rotulo_passe");
    EXPECT_TRUE(legenda.isHidden() || legenda.text().isEmpty()) << comando << legenda.text().toStdString();
    EXPECT_FALSE(legenda_no_editor.contains("Passe")) << comando << legenda_no_editor.toStdString();
  }
}

// The all-passes view of the mill: the status bar says why no thumbnail is drawn.
TEST_F(Janela49Gaiolas, TodosOsPassesDeUmTremGrandeDemaisDizPorque) {
  filho<QAction>(*janela, "mnu_todospasses")->trigger();
  QApplication::processEvents();
  EXPECT_TRUE(janela->modo<VistaTodosPasses>()->miniaturas().empty());
  const QString s = janela->statusBar()->currentMessage();
  EXPECT_TRUE(s.contains("49")) << s.toStdString();
  EXPECT_TRUE(s.contains("20")) << s.toStdString();
}

// The motor mode lays its charts on the same grid: a train too long for it says so as well.
TEST_F(Janela49Gaiolas, ModoMotorDeUmTremGrandeDemaisDizPorque) {
  filho<QAction>(*janela, "mnu_modo_motor")->trigger();
  QApplication::processEvents();
  EXPECT_TRUE(janela->modo<ModoMotor>()->copias().empty());
  const QString s = janela->statusBar()->currentMessage();
  EXPECT_TRUE(s.startsWith("Modo Motor")) << s.toStdString();
  EXPECT_TRUE(s.contains("49")) << s.toStdString();
  EXPECT_TRUE(s.contains("20")) << s.toStdString();
}
