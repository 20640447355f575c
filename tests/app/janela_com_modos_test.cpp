// The main window with the program's own modes, driven by clicks on its toolbar and keys typed into
// its controls: what a cancelled New leaves on screen, the status texts of the views, the pass
// stepper of the one-pass view.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabBar>
#include <QSpinBox>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "model/arquivos_projeto.h"
#include "app/janela_principal_teste.h"
#include "app/novo_calibra.h"
#include "model/banco_projeto.h"
#include "model/conversao.h"
#include "model/projeto.h"
#include "platform/database.h"
#include "platform/qt/grade.h"
#include "support/arquivo_projeto.h"
#include "views/janela_teste.h"
#include "views/grade_tecnica.h"
#include "views/grade_tecnica_painel.h"
#include "views/modo_tecnico.h"
#include "views/modo_trens.h"
#include "views/trens_faixa.h"

namespace {

// Keys typed into a widget as the keyboard sends them, the text there first selected.
void digita(QWidget* w, const QString& texto) {
  QKeyEvent tudo(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier);
  QApplication::sendEvent(w, &tudo);
  for (QChar c : texto) {
    QKeyEvent k(QEvent::KeyPress, c.toUpper().unicode(), Qt::NoModifier, QString(c));
    QApplication::sendEvent(w, &k);
  }
}

void enter(QWidget* w) {
  QKeyEvent k(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
  QApplication::sendEvent(w, &k);
  QApplication::processEvents();
}

// The window with every mode, shown; the project is opened by each fixture.
class JanelaComModos : public JanelaTeste {
 protected:
  void SetUp() override {
    JanelaTeste::SetUp();
    janela->cria_modos();
  }
  // A click on the toolbar button of `chave`, as the mouse gives it.
  void botao(const char* chave) {
    QAction* a = janela->botao_toolbar(QString::fromLatin1(chave));
    ASSERT_NE(a, nullptr) << chave;
    QWidget* b = filho<QToolBar>(*janela, "barra_ferramentas")->widgetForAction(a);
    ASSERT_NE(b, nullptr) << chave;
    ASSERT_TRUE(b->isEnabled()) << chave;
    clica(b);
    QApplication::processEvents();
  }
  std::string status() { return janela->statusBar()->currentMessage().toStdString(); }
};

class JanelaExemplo : public JanelaComModos {
 protected:
  void SetUp() override {
    JanelaComModos::SetUp();
    inicia_com_exemplo();
    ASSERT_EQ(janela->estado().projeto_aberto, 1);
  }
};

// The example project open, with the gap of the current pass typed into the technical grid, and the
// question asked when the program ends with unsaved work answered button by button.
class JanelaEdicaoNaoGravada : public JanelaExemplo {
 protected:
  void SetUp() override {
    JanelaExemplo::SetUp();
    janela->encerra_programa = [this] { ++encerrado; };
    usuario->ao_executar = [this](QDialog& d) {
      auto* caixa = qobject_cast<QMessageBox*>(&d);
      if (!caixa || botoes.empty()) return static_cast<int>(QDialog::Rejected);
      perguntas.push_back(caixa->text());
      filho<QPushButton>(*caixa, botoes.front())->click();
      botoes.pop_front();
      return caixa->result();
    };
  }
  // The gap of the current pass typed into its cell, with Enter: the project holds it.
  void edita_luz(const char* valor) {
    JanelaTeste::edita_luz(valor);
    const Projeto& prj = janela->projeto();
    ASSERT_EQ(prj.dados_passe[prj.passe_atual][1], valor);
  }
  void sair() {
    filho<QAction>(*janela, "mnu_sair")->trigger();
    QApplication::processEvents();
  }
  // The model's words for a save into a file moved while open.
  QString falha_movido(const char* nome) {
    const platform::DbError movido(platform::DbErrorKind::Moved, "moved");
    return QString::fromStdString(mensagem_falha_gravacao(projetos.arquivo(nome), movido));
  }

  std::deque<const char*> botoes;  // the buttons to click in the questions to come
  std::vector<QString> perguntas;  // the texts of the questions answered
  int encerrado = 0;
};

// The mill of 49 one-pass stands in one continuous train ("Laminador de 50 passes").
class JanelaLaminador50 : public JanelaComModos {
 protected:
  void SetUp() override {
    JanelaComModos::SetUp();
    const std::string arquivo = projetos.arquivo("laminador50.tov");
    grava_laminador_50_passes(arquivo);
    janela->resize(1280, 800);
    janela->show();
    abre_pelo_menu(arquivo);
    QApplication::processEvents();
    ASSERT_EQ(janela->estado().projeto_aberto, 1);
  }
};

}  // namespace

// New cancelled in its save dialog: the project stays open and shown, its train strip with its
// stands and the simulator's steel list with its steels.
TEST_F(JanelaExemplo, NovoCanceladoMantemOProjetoNaTela) {
  FaixaTrens& faixa = janela->modo<ModoTrens>()->faixa(ModoTrens::Painel::Tecnico);
  ASSERT_FALSE(faixa.faixa().icones.empty());
  QComboBox& acos = *filho<QComboBox>(*janela, "cmb_aco_laminado");
  ASSERT_EQ(acos.count(), 16);
  const std::string aberto = janela->projeto().caminho_projeto;
  usuario->arquivos.push_back(QString());  // the save dialog cancelled
  botao("novo");
  EXPECT_EQ(usuario->titulos_arquivo.back(), "Criar novo projeto");
  EXPECT_EQ(janela->projeto().caminho_projeto, aberto);
  EXPECT_EQ(janela->estado().projeto_aberto, 1);
  EXPECT_FALSE(faixa.faixa().icones.empty());
  EXPECT_EQ(acos.count(), 16);
  grava_png(*janela, "novo_cancelado.png");
}

// A cancelled New or Open changes nothing on the screen: the technical grid's sections stay as the
// user opened them, and a stand that does not roll, picked in the strip, stays shown picked. By the
// toolbar buttons, whose click ends with the view refresh, and by the menu items, which have none.
TEST_F(JanelaExemplo, NovoEAbrirCanceladosNaoMudamAsSecoesNemAGaiolaEscolhida) {
  ModoTecnico* tecnico = janela->modo<ModoTecnico>();
  ASSERT_NE(tecnico, nullptr);
  FaixaTrens& faixa = janela->modo<ModoTrens>()->faixa(ModoTrens::Painel::Tecnico);
  QTabBar& abas = *filho<QTabBar>(*janela, "abas_trens");
  const auto canal_aberta = [&] {
    const ConteudoGrade& c = tecnico->painel().conteudo();
    const LinhaGrade* l = c.linha(c.linha_do_rotulo("Canal"));
    return l && l->aberta;
  };
  const auto clica_icone = [&](int icone) {
    const QPointF ponto = faixa.retangulo_icone(icone).center();
    QMouseEvent solta(QEvent::MouseButtonRelease, ponto, faixa.mapToGlobal(ponto), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
    QApplication::sendEvent(&faixa, &solta);
    QApplication::processEvents();
  };
  const auto menu = [&](const char* item) {
    filho<QAction>(*janela, item)->trigger();
    QApplication::processEvents();
  };
  struct Caminho {
    const char* nome;
    std::function<void()> cancelado;
    const char* titulo;  // of the file dialog
  };
  const Caminho caminhos[] = {
      {"novo, toolbar", [&] { botao("novo"); }, "Criar novo projeto"},
      {"novo, menu", [&] { menu("mnu_novo"); }, "Criar novo projeto"},
      {"abrir, toolbar", [&] { botao("abrir"); }, "Abrir um projeto existente"},
      {"abrir, menu", [&] { menu("mnu_abrir"); }, "Abrir um projeto existente"},
  };
  for (const auto& [nome, cancelado, titulo] : caminhos) {
    SCOPED_TRACE(nome);
    clica_celula(*tecnico->painel().grade, tecnico->painel().conteudo().linha_do_rotulo("Canal"), 1);
    ASSERT_TRUE(canal_aberta());
    const int linhas = tecnico->painel().grade->Rows();
    usuario->arquivos.push_back(QString());
    cancelado();
    EXPECT_EQ(usuario->titulos_arquivo.back(), titulo);
    EXPECT_TRUE(canal_aberta());
    EXPECT_EQ(tecnico->painel().grade->Rows(), linhas);
    // Closed again by the user, for the next way in.
    clica_celula(*tecnico->painel().grade, tecnico->painel().conteudo().linha_do_rotulo("Canal"), 1);
    ASSERT_FALSE(canal_aberta());

    // C2 of the continuous train does not roll: picked, it is shown so while the pass stays C3's.
    abas.setCurrentIndex(1);
    QApplication::processEvents();
    clica_icone(3);
    ASSERT_EQ(janela->projeto().passe_atual, 8);
    clica_icone(2);
    ASSERT_EQ(faixa.legenda(), "Gaiola não lamina");
    const int selecionado = faixa.faixa().icone_selecionado;
    usuario->arquivos.push_back(QString());
    cancelado();
    EXPECT_EQ(janela->projeto().passe_atual, 8);
    EXPECT_EQ(faixa.legenda(), "Gaiola não lamina");
    EXPECT_EQ(faixa.faixa().icone_selecionado, selecionado);
    EXPECT_EQ(janela->estado().projeto_aberto, 1);
    clica_icone(3);  // back to the stand that rolls, for the next way in
    abas.setCurrentIndex(0);
    QApplication::processEvents();
  }
}

// The motor mode and the all-passes view explain in the status bar why a train of 49 passes leaves
// them empty; the text goes when the technical mode comes back, by its toolbar button or by its
// menu item (which ticks itself as it is clicked). A report of the window's own stays.
TEST_F(JanelaLaminador50, TextoDaVistaSaiComAVista) {
  struct Caso {
    const char* botao;  // the toolbar button of the view
    const char* item;   // its menu item
  };
  for (const Caso& c : {Caso{"modo_motor", "mnu_modo_motor"}, Caso{"todospasses", "mnu_todospasses"}}) {
    SCOPED_TRACE(c.botao);
    botao(c.botao);
    EXPECT_NE(status().find("tem 49 passes"), std::string::npos) << status();
    grava_png(*janela, (std::string(c.botao) + "_49_passes.png").c_str());
    botao("modotecnico");
    EXPECT_EQ(status(), "");
    filho<QAction>(*janela, c.item)->trigger();
    QApplication::processEvents();
    EXPECT_NE(status().find("tem 49 passes"), std::string::npos) << status();
    filho<QAction>(*janela, "mnu_modo_tecnico")->trigger();
    QApplication::processEvents();
    EXPECT_EQ(status(), "");
  }
  // A text of the window's own (no browser took the help page) stays when another mode is ticked.
  usuario->abre_externo = false;
  filho<QAction>(*janela, "mnu_ajuda_contexto")->trigger();
  const std::string ajuda = status();
  ASSERT_EQ(ajuda.rfind("Nenhum navegador abriu a página de ajuda", 0), 0u) << ajuda;
  botao("modocontato");
  EXPECT_EQ(status(), ajuda);
}

// A refusal in the status bar goes when the next value is accepted or another mode is ticked.
TEST_F(JanelaExemplo, RecusaSaiComOValorAceitoOuComOModo) {
  struct Caso {
    const char* nome;
    const char* modo;   // the toolbar button of the mode
    const char* caixa;  // the box the refused text is typed into
    std::function<void()> depois;
  };
  const Caso casos[] = {
      {"simulator, then an arrow", "modosimulador", "txt_luz_simulador",
       [&] { clica(filho<QWidget>(*janela, "seta_luz_direita")); }},
      {"simulator, then the contact mode", "modosimulador", "txt_luz_simulador", [&] { botao("modocontato"); }},
      {"contact, then an arrow", "modocontato", "txt_angulo",
       [&] { clica(filho<QWidget>(*janela, "seta_direita_angulo")); }},
      {"contact, then the technical mode", "modocontato", "txt_angulo", [&] { botao("modotecnico"); }},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    botao(c.modo);
    janela->statusBar()->clearMessage();
    QLineEdit* caixa = filho<QLineEdit>(*janela, c.caixa);
    digita(caixa, QStringLiteral("abc"));
    enter(caixa);
    ASSERT_EQ(status().rfind("Valor inválido", 0), 0u) << status();
    c.depois();
    QApplication::processEvents();
    EXPECT_EQ(status(), "");
    botao("modotecnico");
  }
  // A refusal gone with its view is not taken back later over a text of the window's own.
  botao("modocontato");
  digita(filho<QLineEdit>(*janela, "txt_angulo"), QStringLiteral("abc"));
  enter(filho<QLineEdit>(*janela, "txt_angulo"));
  botao("modotecnico");
  usuario->abre_externo = false;
  filho<QAction>(*janela, "mnu_ajuda_contexto")->trigger();
  const std::string ajuda = status();
  ASSERT_FALSE(ajuda.empty());
  botao("modocontato");
  clica(filho<QWidget>(*janela, "seta_direita_angulo"));
  EXPECT_EQ(status(), ajuda);
}

// The pass stepper of the one-pass view takes the pass numbers of the mill (1 to 10): a number
// outside them is refused in the status bar and the stepper keeps its pass; the refusal goes with
// the next pass taken, or with the view.
TEST_F(JanelaExemplo, SeletorDoUmPasseRecusaNumeroForaDoLaminador) {
  botao("umpasse");
  QSpinBox& seletor = *filho<QSpinBox>(*janela, "seletor_passe");
  ASSERT_TRUE(seletor.isVisible());
  janela->vai_para_passe(4);
  const int passe = janela->projeto().passe_atual;
  const int numero = seletor.value();
  ASSERT_EQ(numero, 3);
  for (const char* digitado : {"11", "0", "99"}) {
    SCOPED_TRACE(digitado);
    janela->statusBar()->clearMessage();
    digita(&seletor, QString::fromLatin1(digitado));
    enter(&seletor);
    EXPECT_EQ(janela->projeto().passe_atual, passe);
    EXPECT_EQ(seletor.value(), numero);
    EXPECT_EQ(status(), "Valor inválido: informe um número inteiro de 1 a 10");
  }
  digita(&seletor, QStringLiteral("5"));
  enter(&seletor);
  EXPECT_EQ(janela->projeto().passe_atual, 6);  // pass number 5 is row 6
  EXPECT_EQ(seletor.value(), 5);
  EXPECT_EQ(status(), "");
  digita(&seletor, QStringLiteral("11"));
  enter(&seletor);
  ASSERT_FALSE(status().empty());
  botao("modotecnico");
  EXPECT_EQ(status(), "");
}

// The project file renamed while open: every edit says in a box and in the status bar that its save
// failed, the title carries the mark of unsaved work and the renamed file keeps what it held. Exit
// and closing the window ask what to do with the work in place of "Sair do TOV?": Cancelar keeps the
// program and the project; Duplicar with its dialog cancelled asks again; Duplicar to a name writes
// what is on screen into the copy and ends the program.
TEST_F(JanelaEdicaoNaoGravada, CadaEdicaoNaoGravadaEDitaEASaidaPergunta) {
  const std::string renomeado = projetos.arquivo("renomeado.tov");
  std::filesystem::rename(caminho, renomeado);
  const std::string arquivo = conteudo_arquivo(renomeado);
  const QString titulo = janela->windowTitle();
  ASSERT_TRUE(titulo.startsWith("Sistema TOV - Modo Técnico - exemplo.tov")) << titulo.toStdString();
  std::size_t caixas = 0;
  for (const char* luz : {"12", "13", "14"}) {
    SCOPED_TRACE(luz);
    edita_luz(luz);
    ASSERT_EQ(usuario->mensagens.size(), ++caixas);
    EXPECT_EQ(usuario->mensagens.back().texto, falha_movido("exemplo.tov"));
    EXPECT_EQ(janela->statusBar()->currentMessage(), falha_movido("exemplo.tov"));
    EXPECT_EQ(janela->windowTitle(), "*" + titulo);
  }
  EXPECT_EQ(conteudo_arquivo(renomeado), arquivo);

  botoes = {"cancelar"};
  sair();
  botoes = {"cancelar"};
  EXPECT_FALSE(janela->close());
  EXPECT_EQ(encerrado, 0);
  EXPECT_TRUE(usuario->perguntas.empty());
  ASSERT_EQ(perguntas.size(), 2u);
  EXPECT_TRUE(perguntas[0].startsWith("As alterações feitas no projeto \"exemplo.tov\" não estão gravadas no arquivo."));
  EXPECT_NE(perguntas[0].indexOf(falha_movido("exemplo.tov")), -1);
  EXPECT_EQ(janela->estado().projeto_aberto, 1);
  EXPECT_TRUE(janela->projeto().conexao_projeto->is_open());

  const std::string copia = projetos.arquivo("salvo.tov");
  usuario->arquivos = {QString(), QString::fromStdString(copia)};
  botoes = {"duplicar", "duplicar"};
  sair();
  EXPECT_EQ(perguntas.size(), 4u);
  EXPECT_EQ(encerrado, 1);
  Projeto lido;
  le_projeto_gravado(lido, copia);
  EXPECT_EQ(lido.dados_passe[janela->projeto().passe_atual][1], "14");
  EXPECT_EQ(conteudo_arquivo(renomeado), arquivo);
}

// A failed save belongs to its project: another project opened after it (going on without saving
// when asked) starts with a clean status bar and title, and its own first failed save is said in a box naming it. Leaving without saving
// ends the program and leaves the renamed file as it was.
TEST_F(JanelaEdicaoNaoGravada, OutroProjetoAbertoComecaSemAFalhaDoAnterior) {
  std::filesystem::rename(caminho, projetos.arquivo("renomeado.tov"));
  edita_luz("12");
  ASSERT_EQ(usuario->mensagens.size(), 1u);
  ASSERT_TRUE(janela->windowTitle().startsWith('*'));

  const std::string outro = projetos.arquivo("outro.tov");
  grava_exemplo(outro);
  botoes = {"continuar_sem_gravar"};
  abre_pelo_menu(outro);
  ASSERT_EQ(perguntas.size(), 1u);
  ASSERT_EQ(janela->projeto().caminho_projeto, outro);
  EXPECT_EQ(janela->statusBar()->currentMessage(), QString());
  EXPECT_TRUE(janela->windowTitle().startsWith("Sistema TOV - Modo Técnico - outro.tov")) << janela->windowTitle().toStdString();

  const std::string renomeado = projetos.arquivo("outro renomeado.tov");
  std::filesystem::rename(outro, renomeado);
  const std::string arquivo = conteudo_arquivo(renomeado);
  edita_luz("13");
  ASSERT_EQ(usuario->mensagens.size(), 2u);
  EXPECT_EQ(usuario->mensagens.back().texto, falha_movido("outro.tov"));
  EXPECT_TRUE(janela->windowTitle().startsWith("*Sistema TOV - Modo Técnico - outro.tov"));

  botoes = {"sair_sem_gravar"};
  sair();
  EXPECT_EQ(encerrado, 1);
  EXPECT_EQ(conteudo_arquivo(renomeado), arquivo);
}

// Edits outside the grid save too: a failed save of the simulator's gap arrow marks the title.
TEST_F(JanelaEdicaoNaoGravada, GravacaoQueFalhaNoSimuladorMarcaOTitulo) {
  botao("modosimulador");
  ASSERT_TRUE(filho<QAction>(*janela, "mnu_modo_simulador")->isChecked());
  std::filesystem::rename(caminho, projetos.arquivo("renomeado.tov"));
  const QString titulo = janela->windowTitle();
  ASSERT_FALSE(titulo.startsWith('*'));
  clica(filho<QWidget>(*janela, "seta_luz_direita"));
  QApplication::processEvents();
  EXPECT_TRUE(janela->projeto().gravacao_falhou);
  EXPECT_EQ(janela->windowTitle(), "*" + titulo);
}

// Every save path other than the grid says its failed save the same way, through the main window:
// one box with the model's words, the same words in the status bar, the title's mark; the edit
// stays on screen and the renamed file keeps what it held. The simulator's gap box and arrow reload
// the project after saving: after a failed save they do not, so the edit is not lost.
enum class CaminhoGravacao { CaixaLuzSimulador, SetaLuzSimulador, CaixaLuzAjuste, OkEditorDados };

class GravacaoQueFalha : public JanelaEdicaoNaoGravada, public ::testing::WithParamInterface<CaminhoGravacao> {
 protected:
  // Keys and Enter in a value box of the panel shown.
  void tecla(const char* caixa, const char* texto) {
    auto* c = filho<QLineEdit>(*janela, caixa);
    c->setFocus();
    digita(c, QString::fromLatin1(texto));
    enter(c);
  }
};

TEST_P(GravacaoQueFalha, DizAFalhaComoAGradeEGuardaAEdicao) {
  const CaminhoGravacao caminho_gravacao = GetParam();
  switch (caminho_gravacao) {
    case CaminhoGravacao::CaixaLuzSimulador:
    case CaminhoGravacao::SetaLuzSimulador: botao("modosimulador"); break;
    case CaminhoGravacao::CaixaLuzAjuste: botao("modoluz"); break;
    case CaminhoGravacao::OkEditorDados: break;
  }
  const Projeto& prj = janela->projeto();
  const std::string luz_antes = prj.dados_passe[prj.passe_atual][1];
  const std::string renomeado = projetos.arquivo("renomeado.tov");
  std::filesystem::rename(caminho, renomeado);
  const std::string arquivo = conteudo_arquivo(renomeado);
  ASSERT_FALSE(janela->windowTitle().startsWith('*'));

  std::string luz;  // the gap the edit leaves on screen
  switch (caminho_gravacao) {
    case CaminhoGravacao::CaixaLuzSimulador:
      tecla("txt_luz_simulador", "12");
      luz = "12";
      break;
    case CaminhoGravacao::SetaLuzSimulador: {
      clica(filho<QWidget>(*janela, "seta_luz_direita"));
      QApplication::processEvents();
      std::string antes = luz_antes;
      std::replace(antes.begin(), antes.end(), ',', '.');
      luz = texto_numero(std::stod(antes) + 0.1, 0);
      break;
    }
    case CaminhoGravacao::CaixaLuzAjuste:
      tecla("txt_luz", "12");
      luz = "12";
      break;
    case CaminhoGravacao::OkEditorDados:
      // The editor edits the project in place: the gap as its pass page would store it, then OK.
      usuario->ao_executar = [this](QDialog& d) {
        if (d.objectName() != "entrada_de_dados") return static_cast<int>(QDialog::Rejected);
        janela->projeto().dados_passe[janela->projeto().passe_atual][1] = "12";
        filho<QPushButton>(d, "botao_ok")->click();
        return d.result();
      };
      botao("dadosprojeto");
      ASSERT_EQ(usuario->janelas.back(), "entrada_de_dados");
      luz = "12";
      break;
  }
  ASSERT_EQ(usuario->mensagens.size(), 1u);
  EXPECT_EQ(usuario->mensagens.back().texto, falha_movido("exemplo.tov"));
  EXPECT_EQ(janela->statusBar()->currentMessage(), falha_movido("exemplo.tov"));
  EXPECT_TRUE(janela->windowTitle().startsWith("*Sistema TOV")) << janela->windowTitle().toStdString();
  EXPECT_EQ(prj.dados_passe[prj.passe_atual][1], luz);
  if (caminho_gravacao == CaminhoGravacao::SetaLuzSimulador)
    EXPECT_EQ(filho<QLineEdit>(*janela, "txt_luz_simulador")->text().toStdString(), luz);
  EXPECT_EQ(conteudo_arquivo(renomeado), arquivo);
}

std::string nome_caminho(CaminhoGravacao c) {
  switch (c) {
    case CaminhoGravacao::CaixaLuzSimulador: return "CaixaLuzSimulador";
    case CaminhoGravacao::SetaLuzSimulador: return "SetaLuzSimulador";
    case CaminhoGravacao::CaixaLuzAjuste: return "CaixaLuzAjuste";
    case CaminhoGravacao::OkEditorDados: return "OkEditorDados";
  }
  return "?";
}
void PrintTo(CaminhoGravacao c, std::ostream* os) { *os << nome_caminho(c); }
std::string nome_do_caso(const ::testing::TestParamInfo<CaminhoGravacao>& i) { return nome_caminho(i.param); }

INSTANTIATE_TEST_SUITE_P(Caminhos, GravacaoQueFalha,
                         ::testing::Values(CaminhoGravacao::CaixaLuzSimulador, CaminhoGravacao::SetaLuzSimulador,
                                           CaminhoGravacao::CaixaLuzAjuste, CaminhoGravacao::OkEditorDados),
                         nome_do_caso);

// After a failed save, Open and New ask before another project takes the place of the one whose
// file lacks what is on screen; Cancelar leaves everything as it was: no file dialog, the same
// project and edit on screen, the title's mark.
TEST_F(JanelaEdicaoNaoGravada, AbrirENovoPerguntamAntesDeSubstituirOProjeto) {
  std::filesystem::rename(caminho, projetos.arquivo("renomeado.tov"));
  edita_luz("12");
  const QString titulo = janela->windowTitle();
  ASSERT_TRUE(titulo.startsWith('*'));
  const std::string outro = projetos.arquivo("outro.tov");
  grava_exemplo(outro);
  for (const char* item : {"mnu_abrir", "mnu_novo"}) {
    SCOPED_TRACE(item);
    const std::size_t antes = perguntas.size();
    usuario->arquivos = {QString::fromStdString(outro)};
    botoes = {"cancelar"};
    filho<QAction>(*janela, item)->trigger();
    QApplication::processEvents();
    ASSERT_EQ(perguntas.size(), antes + 1);
    EXPECT_TRUE(perguntas.back().startsWith("As alterações feitas no projeto \"exemplo.tov\" não estão gravadas no arquivo."));
    EXPECT_EQ(usuario->arquivos.size(), 1u);  // no file dialog
    EXPECT_EQ(janela->projeto().caminho_projeto, caminho);
    EXPECT_EQ(janela->projeto().dados_passe[janela->projeto().passe_atual][1], "12");
    EXPECT_EQ(janela->estado().projeto_aberto, 1);
    EXPECT_EQ(janela->windowTitle(), titulo);
  }
}

// The saves of one action that fail one after the other (the block window saves once per stand of
// the block) are said in one box; the next action's failed save in a box of its own.
TEST_F(JanelaEdicaoNaoGravada, UmaCaixaPorAcao) {
  std::filesystem::rename(caminho, projetos.arquivo("renomeado.tov"));
  const auto bloco = [this] {
    for (int gaiola = 0; gaiola < 3; ++gaiola) {
      const auto r = EditaCelulaRotacaoPorPasse(janela->projeto(), *janela, "500", janela->projeto().passe_atual);
      ASSERT_TRUE(r && !r->gravado);
      janela->notifica(ProjetoRecalculado{*r});
    }
    QApplication::processEvents();
  };
  bloco();
  EXPECT_EQ(usuario->mensagens.size(), 1u);
  EXPECT_TRUE(janela->windowTitle().startsWith('*'));
  bloco();
  EXPECT_EQ(usuario->mensagens.size(), 2u);
  EXPECT_EQ(janela->statusBar()->currentMessage(), falha_movido("exemplo.tov"));
}
