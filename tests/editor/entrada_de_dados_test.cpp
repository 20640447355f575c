// The editor window offscreen: the whole path of a new user, from a new project file to a mill that
// loads and calculates; OK, Cancel and the close box; a picture of the stand page.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSplitter>
#include <QTreeWidget>
#include <algorithm>
#include <cstdlib>

#include "app/janela_principal_teste.h"
#include "app/frm_aco.h"
#include "app/novo_calibra.h"
#include "calc/calculo.h"
#include "platform/qt/grade.h"
#include "views/grade_tecnica_painel.h"
#include "views/modo_tecnico.h"
#include "editor/entrada_de_dados.h"
#include "editor/modo_editor_dados.h"
#include "editor/paginas.h"
#include "model/banco_projeto.h"
#include "model/gravacao_interno.h"
#include "model/campos.h"
#include "model/chaves_passe.h"
#include "model/conversao.h"
#include "model/edicao_dados.h"
#include "model/projeto.h"
#include "platform/database.h"
#include "support/arquivo_projeto.h"
#include "support/fixture_projeto.h"
#include "editor/editor_na_janela_teste.h"
#include "support/relato_gravacao_teste.h"

namespace {


// What a new user types to describe a continuous train of three stands rolling a 150 mm square
// billet, driven by one motor.
void descreve_laminador(entrada_de_dados& j) {
  EXPECT_EQ(j.windowTitle(), QStringLiteral("Dados de Projeto"));
  abre(j, "laminador");
  digita(j, 1, "Laminador Novo");
  digita(j, 5, "1");
  digita(j, 6, "Acabador");
  EXPECT_EQ(j.arvore->findItems(QStringLiteral("Acabador"), Qt::MatchRecursive).size(), 1);

  abre(j, "trem 1");
  escolhe(j, 1, "Contínuo");
  digita(j, 2, "3");
  digita(j, 3, "F1");
  digita(j, 4, "F2");
  digita(j, 5, "F3");

  abre(j, "gmotores");
  digita(j, 1, "1");
  digita(j, 2, "M1");
  abre(j, "motor  1");
  escolhe(j, 1, "CC");
  digita(j, 2, "1500");
  digita(j, 3, "1000");
  digita(j, 4, "1500");
  digita(j, 5, "1500");

  const char* nomes[] = {"F1", "F2", "F3"};
  const char* relacoes[] = {"20", "15", "11"};
  for (int s = 1; s <= 3; ++s) {
    abre(j, "gaiola 1 " + std::to_string(s));
    EXPECT_EQ(j.grade->TextMatrix(0, 1).toStdString(), std::string("Gaiola ") + nomes[s - 1]);
    digita(j, 4, "1");
    digita(j, 5, "480");
    digita(j, 6, "420");
    digita(j, 8, "700");
    escolhe(j, 9, "Ferro Fundido Nodular");
    digita(j, 12, relacoes[s - 1]);
    digita(j, 13, "M1");
    digita(j, 15, "3,5");
    EXPECT_EQ(j.texto_estado->text(), QString());
  }

  abre(j, "materiaprima");
  escolhe(j, 1, "Tarugo Quadrado");
  digita(j, 2, "150");
  digita(j, 3, "10");
  digita(j, 4, "12");
  abre(j, "secaoinicial");
  escolhe(j, 1, "Sim");

  abre(j, "processo");
  digita(j, 3, "1100");
  digita(j, 4, "2100");
  digita(j, 8, "1");
  abre(j, "perdas");
  digita(j, 1, "1,5");
}

TEST_F(EditorNaJanelaPrincipal, ANewUserDescribesAOneTrainMillThatLoadsCalculatesAndShows) {
  int editores = 0;
  usuario->ao_executar = [&](QDialog& d) {
    auto* j = qobject_cast<entrada_de_dados*>(&d);
    if (!j) return static_cast<int>(QDialog::Rejected);
    ++editores;
    descreve_laminador(*j);
    j->botao_ok_Click();
    return j->result();
  };
  usuario->arquivos.push_back(QString::fromStdString(projetos.arquivo("laminador")));
  janela->mnu_novo_Click();
  ASSERT_EQ(editores, 1);
  const std::string caminho = projetos.arquivo("laminador.TOV");

  // The main window shows the project in the technical mode.
  EXPECT_EQ(janela->estado().projeto_aberto, 1);
  EXPECT_TRUE(filho<QAction>(*janela, "mnu_modo_tecnico")->isChecked());
  EXPECT_FALSE(filho<QAction>(*janela, "mnu_modo_simulador")->isChecked());
  EXPECT_FALSE(filho<QSplitter>(*janela, "divisor_tecnico")->isHidden());
  EXPECT_TRUE(filho<QSplitter>(*janela, "divisor_simulador")->isHidden());
  // The title names the new project at once, as after an open.
  EXPECT_TRUE(janela->windowTitle().startsWith(QStringLiteral("Sistema TOV - Modo Técnico - laminador.TOV")))
      << janela->windowTitle().toStdString();
  // The project menus.
  EXPECT_TRUE(filho<QAction>(*janela, "mnu_laminador")->isVisible() &&
              filho<QAction>(*janela, "mnu_exibir")->isVisible());
  EXPECT_EQ(janela->projeto().caminho_projeto, caminho);
  EXPECT_EQ(janela->projeto().nome_laminador, "Laminador Novo");
  EXPECT_TRUE(janela->projeto().situacao_calculo_passe[1]);  // loaded and calculated
  // The technical grid shows the current pass's sections.
  const platform::GridControl& grade = *tecnico->painel().grade;
  ASSERT_GT(grade.Rows(), 2);
  EXPECT_EQ(grade.TextMatrix(0, 1), QStringLiteral("Variável"));
  EXPECT_EQ(grade.TextMatrix(1, 1), QStringLiteral("Canal"));

  // The file holds the project: a second project read from it has the mill as described.
  Projeto lido;
  le_projeto_gravado(lido, caminho);
  EXPECT_EQ(lido.nome_laminador, "Laminador Novo");
  EXPECT_EQ(lido.total_trens, 1);
  EXPECT_EQ(lido.trens_laminador[1].tipo_do_trem, "Contínuo");
  EXPECT_EQ(lido.trens_laminador[1].numero_de_gaiolas, 3);
  EXPECT_EQ(lido.quantidade_motores, 1);
  EXPECT_EQ(lido.dados_equip[1][1], "Quadrado");
  EXPECT_EQ(lido.dados_passe[1][3], "150");
  EXPECT_EQ(lido.dados_passe[1][4], "10");
  const char* relacoes[] = {"20", "15", "11"};
  ASSERT_EQ(linhas_idpasse(lido).size(), 3u);
  for (int s = 1; s <= 3; ++s) {
    EXPECT_EQ(lido.dados_equip[s + 1][20], lido.trens_laminador[1].gaiolas.id_passes[s][1]) << s;
    EXPECT_EQ(lido.dados_equip[s + 1][15], relacoes[s - 1]) << s;
    EXPECT_EQ(lido.dados_equip[s + 1][7], "2") << s;
    EXPECT_EQ(lido.dados_equip[s + 1][6], "480") << s;  // the maximum diameter, by the basis
  }
  EXPECT_EQ(lido.dados_gerais[16], "1100");

  // With grooves typed into its passes (the technical grid's work) every pass calculates.
  const std::vector<std::vector<const char*>> canais = {
      {"Caixa HV", "20", "20", "165", "115", "15", "10", "12", "1"},
      {"Caixa H", "18", "18", "125", "120", "12", "10", "10", "1"},
      {"Mesa Lisa HV", "80", "1"}};
  for (int s = 1; s <= 3; ++s) {
    const auto& c = canais[static_cast<std::size_t>(s - 1)];
    lido.dados_equip[s + 1][1] = c[0];
    lido.dados_equip[s + 1][11] = "60";    // roll speed, rpm
    lido.dados_equip[s + 1][12] = "1090";  // bar temperature, °C
    for (std::size_t k = 1; k < c.size(); ++k) lido.dados_passe[s + 1][k] = c[k];
  }
  grava_projeto(lido);
  carrega_projeto(lido);
  calcula_laminador(lido);
  EXPECT_EQ(lido.passes_analisados, 4);  // the initial section and three passes
  for (int r = 2; r <= 4; ++r) EXPECT_TRUE(lido.situacao_calculo_passe[r]) << r;
}

TEST_F(EditorNaJanelaPrincipal, CancelOnANewProjectClosesItsFile) {
  usuario->ao_executar = [&](QDialog& d) {
    auto* j = qobject_cast<entrada_de_dados*>(&d);
    if (!j) return static_cast<int>(QDialog::Rejected);
    abre(*j, "laminador");
    digita(*j, 1, "Descartado");
    j->botao_cancelar_Click();
    return j->result();
  };
  usuario->arquivos.push_back(QString::fromStdString(projetos.arquivo("laminador")));
  janela->mnu_novo_Click();
  ASSERT_TRUE(janela->projeto().conexao_projeto);
  EXPECT_FALSE(janela->projeto().conexao_projeto->is_open());
  EXPECT_EQ(janela->estado().projeto_aberto, 0);
}

TEST_F(EditorNaJanelaPrincipal, DadosDeProjetoOpensTheEditorOnTheOpenProject) {
  const std::string caminho = projetos.arquivo("exemplo.tov");
  grava_exemplo(caminho);
  usuario->arquivos.push_back(QString::fromStdString(caminho));
  janela->mnu_abrir_Click();
  ASSERT_EQ(janela->estado().projeto_aberto, 1);
  std::vector<std::string> chaves;
  usuario->ao_executar = [&](QDialog& d) {
    auto* j = qobject_cast<entrada_de_dados*>(&d);
    if (!j) return static_cast<int>(QDialog::Rejected);
    for (const NoArvore& n : j->controlador().arvore()) chaves.push_back(n.chave);
    abre(*j, "laminador");
    digita(*j, 1, "Descartado");
    j->botao_cancelar_Click();
    return j->result();
  };
  ASSERT_TRUE(filho<QAction>(*janela, "mnu_propriedades")->isEnabled());
  filho<QAction>(*janela, "mnu_propriedades")->trigger();
  EXPECT_NE(std::find(chaves.begin(), chaves.end(), "gaiola 2 6"), chaves.end());
  EXPECT_EQ(janela->projeto().nome_laminador, "Laminador de Barras Exemplo");  // Cancel reloaded it
  EXPECT_TRUE(janela->projeto().conexao_projeto->is_open());
}

// A steel added by "Novo aço" in the steel window opened from Processo's list is offered by the list
// at once, however the steel window was closed, and its name typed in the row is that steel with
// its factor; the row shows the project's steel again, never the command that opened the window.
TEST_F(EditorNaJanelaPrincipal, AcoNovoDaListaOferecidoLogoETomadoPeloNome) {
  const std::string caminho = projetos.arquivo("exemplo.tov");
  grava_exemplo(caminho);
  usuario->arquivos.push_back(QString::fromStdString(caminho));
  janela->mnu_abrir_Click();
  ASSERT_EQ(janela->estado().projeto_aberto, 1);
  Projeto& prj = janela->projeto();
  const std::string aco_antes = texto_do_valor(prj.aco_laminado_projeto, 0);
  bool lista_aberta = false;
  usuario->ao_executar = [&](QDialog& d) {
    if (auto* novo = qobject_cast<frm_addaco*>(&d)) {
      novo->caixa_descricao->setText(QStringLiteral("Aço Novo 77"));
      novo->caixa_fator->setText(QStringLiteral("1,45"));
      novo->botao_ok_Click();
      novo->reject();  // Esc
      return novo->result();
    }
    if (auto* acos = qobject_cast<frm_aco*>(&d)) {
      lista_aberta = true;
      acos->botao_novo_aco_Click();
      acos->reject();  // Esc
      return acos->result();
    }
    auto* j = qobject_cast<entrada_de_dados*>(&d);
    if (!j) return static_cast<int>(QDialog::Rejected);
    j->show();
    abre(*j, "processo");
    ControladorEditor& c = j->controlador();
    const int linha = linha_da_legenda(c.pagina(), tx(prj, 508));
    EXPECT_GT(linha, 0);
    c.clica_celula(linha, 2);
    j->mostra();
    EXPECT_EQ(c.editor().tipo, ControladorEditor::Aberto::lista);
    const int comando = j->lista->findText(QString::fromStdString(tx(prj, 819)));
    EXPECT_GE(comando, 0);
    emit j->lista->activated(comando);
    QApplication::processEvents();
    EXPECT_TRUE(lista_aberta);
    EXPECT_EQ(c.pagina().linha(linha).valor, aco_antes) << "the row does not show the project's steel";
    EXPECT_EQ(j->focusWidget(), j->grade) << "the keyboard is not back in the grid";
    if (j->lista->isVisible()) {
      EXPECT_NE(j->lista->currentText().toStdString(), tx(prj, 819)) << "the list shows the command as its value";
    }
    c.clica_celula(linha, 2);
    j->mostra();
    EXPECT_GE(j->lista->findText(QStringLiteral("Aço Novo 77")), 0) << "the new steel is not offered";
    // Its name typed, Enter.
    if (j->lista->isEditable()) {
      j->lista->setEditText(QStringLiteral("Aço Novo 77"));
      c.altera_texto("Aço Novo 77");
      QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
      QApplication::sendEvent(j->lista->lineEdit(), &enter);
    } else {
      c.escolhe(j->lista->findText(QStringLiteral("Aço Novo 77")));
      c.foco_fora();
    }
    EXPECT_EQ(j->texto_estado->text().toStdString(), "");
    EXPECT_EQ(texto_do_valor(prj.aco_laminado_projeto, 0), "Aço Novo 77");
    EXPECT_EQ(prj.dados_gerais[5], "1,45");
    j->botao_ok_Click();
    return j->result();
  };
  filho<QAction>(*janela, "mnu_propriedades")->trigger();
  Projeto lido;
  le_projeto_gravado(lido, caminho);
  EXPECT_EQ(texto_do_valor(lido.aco_laminado_projeto, 0), "Aço Novo 77");
  EXPECT_EQ(lido.dados_gerais[5], "1,45");
}

TEST(EntradaDeDados, CancelLeavesTheFileAsItWas) {
  PastaTemporaria pasta;
  const std::string caminho = pasta.arquivo("exemplo.tov");
  Projeto prj;
  grava_exemplo_em_arquivo(prj, caminho);
  const std::string antes = conteudo_arquivo(caminho);
  {
    entrada_de_dados j(prj, {[] { return true; }, {}, {}, {}});
    abre(j, "gaiola 1 1");
    digita(j, 16, "4");  // the number of passes: keys and rows move in memory only
    abre(j, "laminador");
    digita(j, 1, "Outro");
    EXPECT_EQ(prj.nome_laminador, "Outro");
    j.botao_cancelar_Click();
    EXPECT_EQ(j.result(), QDialog::Rejected);
  }
  EXPECT_TRUE(conteudo_arquivo(caminho) == antes);
  EXPECT_EQ(prj.nome_laminador, "Laminador de Barras Exemplo");  // reloaded from the file
  EXPECT_EQ(prj.trens_laminador[1].gaiolas.numero_passes[1].to_text(), "3");
}

TEST(EntradaDeDados, TheCloseBoxCancelsAndOkCommitsTheOpenValue) {
  PastaTemporaria pasta;
  const std::string caminho = pasta.arquivo("exemplo.tov");
  Projeto prj;
  grava_exemplo_em_arquivo(prj, caminho);
  const std::string antes = conteudo_arquivo(caminho);
  {
    entrada_de_dados j(prj, {[] { return true; }, {}, {}, {}});
    j.show();
    abre(j, "laminador");
    digita(j, 1, "Fechado");
    j.close();
  }
  EXPECT_TRUE(conteudo_arquivo(caminho) == antes);
  EXPECT_EQ(prj.nome_laminador, "Laminador de Barras Exemplo");

  entrada_de_dados j(prj, {[] { return true; }, {}, &sem_falha(), {}});
  abre(j, "laminador");
  j.controlador().clica_celula(1, 2);
  j.controlador().altera_texto("Confirmado");  // still open in the text box
  j.botao_ok_Click();
  Projeto lido;
  lido.caminho_projeto = caminho;
  abre_banco_projeto(lido);
  carrega_projeto(lido);
  EXPECT_EQ(lido.nome_laminador, "Confirmado");
}

TEST(EntradaDeDados, KeysOfTheTextBox) {
  Projeto prj;
  monta_projeto_exemplo(prj);
  entrada_de_dados j(prj, {});
  j.show();
  abre(j, "laminador");
  const auto tecla = [&](QWidget* alvo, int k) {
    QKeyEvent e(QEvent::KeyPress, k, Qt::NoModifier);
    QApplication::sendEvent(alvo, &e);
  };
  j.controlador().clica_celula(2, 2);
  j.mostra();
  j.caixa_texto->setText(QStringLiteral("Tabulado"));
  j.controlador().altera_texto("Tabulado");
  tecla(j.caixa_texto, Qt::Key_Tab);  // commits and opens the next editable row, the number of trains
  EXPECT_EQ(prj.descricao_projeto.to_text(), "Tabulado");
  EXPECT_EQ(j.controlador().editor().linha, 5);
  EXPECT_TRUE(j.caixa_texto->isVisible());
  EXPECT_EQ(j.caixa_texto->text(), QStringLiteral("2"));
  j.controlador().altera_texto("9");
  tecla(j.caixa_texto, Qt::Key_Escape);  // the old value back, nothing stored
  EXPECT_EQ(prj.total_trens, 2);
  EXPECT_FALSE(j.caixa_texto->isVisible());
  tecla(&j, Qt::Key_Escape);  // Esc outside an editor does not close the window
  EXPECT_TRUE(j.isVisible());
  EXPECT_EQ(prj.descricao_projeto.to_text(), "Tabulado");
}

// The text box's red mark follows the row's value rule while the user types, key by key: a number on
// its way ("45." before "45.5") is never marked, a text the rule refuses is, and a box refused on
// Enter turns plain again as soon as its text is sound.
TEST(EntradaDeDados, TheBoxMarkFollowsTheRuleWhileTyping) {
  Projeto prj;
  monta_projeto_exemplo(prj);
  entrada_de_dados j(prj, {});
  j.show();
  abre(j, "processo");
  const Pagina& p = j.controlador().pagina();
  int peso = 0, primeiro = 0;
  for (int r = 1; r < p.total_linhas(); ++r) {
    if (p.linha(r).legenda == tx(prj, 81)) peso = r;
    if (p.linha(r).legenda == tx(prj, 516)) primeiro = r;
  }
  ASSERT_GT(peso, 0);
  ASSERT_GT(primeiro, 0);
  const auto vermelha = [&] { return j.caixa_texto->styleSheet().contains(QStringLiteral("red")); };
  // Types into the open box as the keyboard does; the marks after each key.
  const auto digita_teclas = [&](const QString& texto) {
    std::string marcas;
    for (QChar ch : texto) {
      QKeyEvent k(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
      QApplication::sendEvent(j.caixa_texto, &k);
      marcas += vermelha() ? 'V' : '-';
    }
    return marcas;
  };
  const auto enter = [&] {
    QKeyEvent k(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(j.caixa_texto, &k);
  };

  j.controlador().clica_celula(peso, 2);
  j.mostra();
  j.caixa_texto->selectAll();
  EXPECT_EQ(digita_teclas(QStringLiteral("45.5")), "----");
  enter();
  EXPECT_EQ(j.controlador().linha_recusada(), 0);
  EXPECT_EQ(prj.dados_gerais[campo_geral::peso_inicial], "45,5");

  j.controlador().clica_celula(peso, 2);
  j.mostra();
  j.caixa_texto->selectAll();
  EXPECT_EQ(digita_teclas(QStringLiteral("4x")), "-V");
  enter();  // refused: the box stays open and red
  EXPECT_EQ(j.controlador().linha_recusada(), peso);
  EXPECT_TRUE(vermelha());
  j.caixa_texto->selectAll();
  EXPECT_EQ(digita_teclas(QStringLiteral("12,5")), "----");
  enter();
  EXPECT_EQ(prj.dados_gerais[campo_geral::peso_inicial], "12,5");

  // A whole number: "45." is still on its way to "45", "45.5" is refused by the rule.
  j.controlador().clica_celula(primeiro, 2);
  j.mostra();
  j.caixa_texto->selectAll();
  EXPECT_EQ(digita_teclas(QStringLiteral("45.5")), "---V");
}

TEST(EntradaDeDados, PictureOfTheStandPage) {
  Projeto prj;
  monta_projeto_exemplo(prj);
  entrada_de_dados j(prj, {});
  j.show();
  QTreeWidgetItem* d1 = nullptr;
  for (QTreeWidgetItem* i : j.arvore->findItems(QStringLiteral("D1"), Qt::MatchRecursive)) d1 = i;
  ASSERT_NE(d1, nullptr);
  j.arvore->expandAll();
  abre(j, "gaiola 1 1");
  j.controlador().clica_celula(9, 2);  // the roll material list open over its cell
  j.mostra();
  EXPECT_TRUE(j.lista->isVisible());
  EXPECT_EQ(j.grade->Rows(), 23);
  EXPECT_EQ(j.grade->backColor(17, 2), 13160664);  // the first pass number, read-only
  EXPECT_EQ(j.grade->foreColor(9, 1), 0xFF0000);    // the caption of the row being edited
  EXPECT_FALSE(j.grade->picture(9, 0).isNull());     // and its marker
  const QImage imagem = j.grab().toImage();
  EXPECT_FALSE(imagem.isNull());
  const char* pasta = std::getenv("TOV_SCREENSHOT_DIR");
  if (pasta) imagem.save(QString::fromLocal8Bit(pasta) + QStringLiteral("/entrada_de_dados_gaiola.png"));
}

}  // namespace
