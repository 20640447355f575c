/*
 * Drives the real main window inside a test, with no person at the screen. Answers for dialogs are
 * queued on the scripted user before the action that asks for them, and clicks and Enter are sent
 * as Qt events straight to the target widget. The larger helpers build on the smaller ones:
 * start-up needs the example file written first, and editing the gap needs its box opened by grid
 * clicks. Pending events are processed after many of the steps, so that queued work is done before
 * a test looks at the result.
 */
#include "janela_teste.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QWidget>

#include <cstdlib>

#include <QKeyEvent>
#include <QLineEdit>

#include "platform/qt/grade.h"
#include "views/grade_tecnica_painel.h"
#include "views/modo_tecnico.h"

void JanelaTeste::SetUp() {
  usuario = std::make_shared<InteracaoTeste>();
  janela = std::make_unique<novo_calibra>(usuario);
  janela->encerra_programa = [] {};
}

void JanelaTeste::TearDown() {
  // Replaces whatever answers the test left over, so a leftover No cannot reach the questions
  // asked on closing. The window is destroyed here, while the temporary folders, members of the
  // fixture, still exist.
  usuario->respostas.assign(5, true);
  janela->hide();
  janela.reset();
}

void JanelaTeste::grava_exemplo_em_projetos() {
  caminho = projetos.arquivo("exemplo.tov");
  grava_exemplo(caminho);
}

void JanelaTeste::abre_pelo_menu(const std::string& arquivo) {
  usuario->arquivos.push_back(QString::fromStdString(arquivo));
  janela->mnu_abrir_Click();
}

QLineEdit* JanelaTeste::abre_caixa_da_luz() {
  PainelGradeTecnica& painel = janela->modo<ModoTecnico>()->painel();
  int luz = painel.conteudo().linha_do_rotulo("Luz");
  // A row number of 0 or less means the grid does not show the row. Only then is the "Canal" row
  // clicked, and the gap's row is looked up again because the click changes the content.
  if (luz <= 0) {
    clica_celula(*painel.grade, painel.conteudo().linha_do_rotulo("Canal"), 1);
    luz = painel.conteudo().linha_do_rotulo("Luz");
  }
  if (luz <= 0) return nullptr;
  clica_celula(*painel.grade, luz, 2);
  return painel.caixa_valor->isVisible() ? painel.caixa_valor : nullptr;
}

void JanelaTeste::abre_cada_janela(std::initializer_list<Comando> mais) {
  for (Comando c : {Comando::DadosProjeto, Comando::ModoVelocidade, Comando::ModoTensoes, Comando::ModoBlocos,
                    Comando::CanalUsinado, Comando::Graficos, Comando::GraficoReducaoMedia, Comando::ModoAco,
                    Comando::ReducaoMediaPasses}) {
    static_cast<JanelaModos&>(*janela).executa_comando(c);
    QApplication::processEvents();
  }
  for (Comando c : mais) {
    static_cast<JanelaModos&>(*janela).executa_comando(c);
    QApplication::processEvents();
  }
  janela->mnu_preferencias_Click();
  janela->abre_notas();
  janela->abre_lista_acos();
  janela->abre_ir_para();
  janela->abre_propriedades();
  QApplication::processEvents();
}

void JanelaTeste::edita_luz(const char* valor) {
  PainelGradeTecnica& painel = janela->modo<ModoTecnico>()->painel();
  // A failed ASSERT leaves only this helper; the calling test goes on.
  ASSERT_NE(abre_caixa_da_luz(), nullptr);
  // Typed over the selected text, as the user types it (a text the program sets is no edit).
  painel.caixa_valor->selectAll();
  painel.caixa_valor->insert(QString::fromLatin1(valor));
  QKeyEvent k(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
  QApplication::sendEvent(painel.caixa_valor, &k);
  QApplication::processEvents();
}

void JanelaTeste::abre_exemplo() {
  grava_exemplo_em_projetos();
  abre_pelo_menu(caminho);
}

void JanelaTeste::inicia_com_exemplo() {
  grava_exemplo_em_projetos();
  // Must be written before Form_Load, and after the example is saved, since that sets `caminho`.
  escreve_arquivo(pasta.ini(), "[BoasVindas]\nabrir=nao\n[Preferencias]\naoiniciar=1\n[UltimoProjetoAberto]\narquivo=" +
                                   caminho + "\n");
  janela->Form_Load();
  janela->showNormal();
  janela->resize(1280, 800);
  QApplication::processEvents();
}

void JanelaTeste::inicia_ativa_com_modos() {
  janela->cria_modos();
  inicia_com_exemplo();
  janela->resize(1600, 900);
  // One processEvents call handles only what is already pending; looping for 300 ms also lets
  // timers that fall due in that time run.
  QElapsedTimer espera;
  espera.start();
  while (espera.elapsed() < 300) QApplication::processEvents();  // the redraw after a resize
  janela->activateWindow();
  QApplication::setActiveWindow(janela.get());
  QApplication::processEvents();
}

void clica(QWidget* w, QPointF p) {
  QMouseEvent press(QEvent::MouseButtonPress, p, w->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(w, &press);
  // The button state is NoButton because Qt reports the buttons still held after the event.
  QMouseEvent release(QEvent::MouseButtonRelease, p, w->mapToGlobal(p), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QApplication::sendEvent(w, &release);
}

void clica_no_meio(QWidget* w) { clica(w, QPointF(w->width() / 2.0, w->height() / 2.0)); }

void clica_celula(platform::GridControl& grade, int linha, int coluna) {
  QWidget* vp = grade.viewport();
  // The cell's centre is moved into viewport coordinates: with the viewport at (1, 1), a centre of
  // (60, 30) is clicked at (59, 29).
  clica(vp, grade.cellRect(linha, coluna).center() - vp->pos());
}

void grava_png(QWidget& w, const char* nome) {
  const char* pasta = std::getenv("TOV_PNG");
  if (!pasta) return;
  QDir().mkpath(QString::fromLocal8Bit(pasta));
  w.grab().save(QString::fromLocal8Bit(pasta) + QStringLiteral("/") + QString::fromLatin1(nome));
}
