// The notes window never drops a typed text without a question: a click on another note of the
// list, Nova and Fechar ask first, and No keeps the text on its note; Apagar asks before a note
// goes from the file (No by default), and the text box follows the list.
#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTextCursor>

#include "app/frm_notas.h"
#include "app/janela_principal_teste.h"
#include "model/notas.h"
#include "model/projeto.h"
#include "support/arquivo_projeto.h"
#include "support/relato_gravacao_teste.h"
#include "views/janela_teste.h"

namespace {

class NotasDoProjeto : public ::testing::Test {
 protected:
  void SetUp() override {
    caminho = pasta.arquivo("notas.tov");
    grava_exemplo_em_arquivo(prj, caminho);
    ASSERT_TRUE(adiciona_nota(prj, sem_falha(), "2024-03-01", "R1", "Ana", "primeira"));
    ASSERT_TRUE(adiciona_nota(prj, sem_falha(), "2024-05-02", "R2", "Rui", "segunda"));
    janela = std::make_unique<frm_notas>(prj, usuario, sem_falha());
    janela->show();
    QApplication::processEvents();
    ASSERT_EQ(janela->lista_datas->count(), 2);
    ASSERT_EQ(janela->txt_texto->toPlainText(), "segunda");  // the newest first
  }
  void digita_no_fim(const QString& texto) {
    janela->txt_texto->moveCursor(QTextCursor::End);
    janela->txt_texto->insertPlainText(texto);
  }
  void clica_na_nota(int linha) {
    QListWidget* l = janela->lista_datas;
    clica(l->viewport(), l->visualItemRect(l->item(linha)).center());
    QApplication::processEvents();
  }
  std::vector<std::string> textos_no_arquivo() {
    std::vector<std::string> r;
    for (const Nota& n : le_notas(prj)) r.push_back(n.textorev);
    return r;
  }

  PastaTemporaria pasta;
  std::string caminho;
  Projeto prj;
  InteracaoTeste usuario;
  std::unique_ptr<frm_notas> janela;
};

}  // namespace

// A click on the other note with " XYZ" typed: the question, No keeps the text on its note; Yes
// shows the other note, and the first comes back as the file holds it, with no more questions.
TEST_F(NotasDoProjeto, CliqueEmOutraNotaPerguntaAntesDeDescartarOTexto) {
  digita_no_fim(QStringLiteral(" XYZ"));
  usuario.respostas = {false};
  clica_na_nota(1);
  ASSERT_EQ(usuario.perguntas_exclusao.size(), 1u);
  QApplication::processEvents();
  EXPECT_EQ(janela->lista_datas->currentRow(), 0);
  EXPECT_TRUE(janela->lista_datas->item(0)->isSelected());  // the list marks the note whose text is typed
  EXPECT_FALSE(janela->lista_datas->item(1)->isSelected());
  EXPECT_EQ(janela->txt_texto->toPlainText(), "segunda XYZ");

  usuario.respostas = {true};
  clica_na_nota(1);
  EXPECT_EQ(usuario.perguntas_exclusao.size(), 2u);
  EXPECT_EQ(janela->lista_datas->currentRow(), 1);
  EXPECT_EQ(janela->txt_texto->toPlainText(), "primeira");
  clica_na_nota(0);
  EXPECT_EQ(usuario.perguntas_exclusao.size(), 2u);  // nothing typed: no question
  EXPECT_EQ(janela->txt_texto->toPlainText(), "segunda");
  EXPECT_EQ(textos_no_arquivo(), (std::vector<std::string>{"segunda", "primeira"}));
}

// Fechar with a typed text asks as the list does: No keeps the window and the text.
TEST_F(NotasDoProjeto, FecharComTextoDigitadoPergunta) {
  digita_no_fim(QStringLiteral(" XYZ"));
  usuario.respostas = {false};
  janela->botao_fechar_Click();
  EXPECT_EQ(usuario.perguntas_exclusao.size(), 1u);
  EXPECT_TRUE(janela->isVisible());
  EXPECT_EQ(janela->txt_texto->toPlainText(), "segunda XYZ");
  usuario.respostas = {true};
  janela->botao_fechar_Click();
  EXPECT_FALSE(janela->isVisible());
  EXPECT_EQ(textos_no_arquivo(), (std::vector<std::string>{"segunda", "primeira"}));
}

// Apagar asks a question whose Yes deletes (No is its default): No deletes nothing; Yes deletes
// the note shown, and with the last note gone the text box is empty.
TEST_F(NotasDoProjeto, ApagarPerguntaENaoNaoApagaNada) {
  usuario.respostas = {false};
  janela->botao_apagar_Click();
  ASSERT_EQ(usuario.perguntas_exclusao.size(), 1u);
  EXPECT_NE(usuario.perguntas_exclusao[0].indexOf(QStringLiteral("R2")), -1) << usuario.perguntas_exclusao[0].toStdString();
  EXPECT_EQ(textos_no_arquivo(), (std::vector<std::string>{"segunda", "primeira"}));
  EXPECT_EQ(janela->lista_datas->count(), 2);

  usuario.respostas = {true};
  janela->botao_apagar_Click();
  EXPECT_EQ(textos_no_arquivo(), (std::vector<std::string>{"primeira"}));
  EXPECT_EQ(janela->txt_texto->toPlainText(), "primeira");
  usuario.respostas = {true};
  janela->botao_apagar_Click();
  EXPECT_TRUE(textos_no_arquivo().empty());
  EXPECT_EQ(janela->lista_datas->count(), 0);
  EXPECT_EQ(janela->txt_texto->toPlainText(), "");
  EXPECT_EQ(usuario.perguntas_exclusao.size(), 3u);
}
