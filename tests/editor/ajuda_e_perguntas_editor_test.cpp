// The editor window's Ajuda says in the status bar that its help cannot be shown; a change that
// deletes passes is asked through the window's question, which the main window puts to the user.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <memory>
#include <string>
#include <vector>

#include "editor/editor_na_janela_teste.h"
#include "editor/entrada_de_dados.h"
#include "editor/modo_editor_dados.h"
#include "model/projeto.h"
#include "platform/qt/ajuda.h"
#include "platform/qt/grade.h"
#include "support/fixture_projeto.h"

TEST(EditorAjuda, SemODesktopDizNaBarraDeEstadoQueAPaginaNaoPodeSerAberta) {
  auto prj = std::make_unique<Projeto>();
  monta_projeto_exemplo(*prj);
  entrada_de_dados j(*prj, {});
  j.botao_ajuda_Click();
  EXPECT_EQ(j.texto_estado->text(), QStringLiteral("A página de ajuda %1 não pode ser aberta desta janela.")
                                        .arg(caminho_pagina_ajuda(QStringLiteral("dados.html"))));
}

// No to the question leaves the number of trains and the page as they were.
TEST(EditorPergunta, AJanelaPerguntaAntesDeExcluirTrens) {
  auto prj = std::make_unique<Projeto>();
  monta_projeto_exemplo(*prj);
  std::vector<std::string> perguntas;
  entrada_de_dados::Ganchos g;
  g.pergunta = [&](QWidget* pai, const std::string& t) {
    EXPECT_TRUE(pai);
    perguntas.push_back(t);
    return false;
  };
  entrada_de_dados j(*prj, g);
  abre(j, "laminador");
  digita(j, 5, "1");
  ASSERT_EQ(perguntas.size(), 1u);
  EXPECT_NE(perguntas[0].find("o trem 2"), std::string::npos) << perguntas[0];
  EXPECT_EQ(prj->total_trens, 2);
  EXPECT_EQ(j.grade->TextMatrix(5, 2), QStringLiteral("2"));
  EXPECT_FALSE(j.caixa_texto->isVisible());
}

TEST_F(EditorNaJanelaPrincipal, AJanelaPrincipalPoeAPerguntaAoUsuario) {
  const auto g = janela->modo<ModoEditorDados>()->ganchos();
  ASSERT_TRUE(g.pergunta);
  usuario->respostas = {false};
  EXPECT_FALSE(g.pergunta(janela.get(), "Excluir?"));
  ASSERT_EQ(usuario->perguntas.size(), 1u);
  EXPECT_EQ(usuario->perguntas[0], QStringLiteral("Excluir?"));
}
