// The data editor driven as a user drives it, inside the main window: typing, picking, opening a
// node; the main window with the editor plugged in and a user answering from a script.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <memory>
#include <string>

#include "app/janela_principal_teste.h"
#include "app/novo_calibra.h"
#include "editor/entrada_de_dados.h"
#include "support/arquivo_projeto.h"
#include "views/modo_tecnico.h"

// Types a value into the row's text box through the window: a click on the value cell, the text,
// Enter.
inline void digita(entrada_de_dados& j, int linha, const std::string& texto) {
  ControladorEditor& c = j.controlador();
  c.clica_celula(linha, 2);
  j.mostra();
  ASSERT_EQ(c.editor().tipo, ControladorEditor::Aberto::texto) << "row " << linha;
  EXPECT_EQ(j.caixa_texto->isVisible(), j.isVisible());
  j.caixa_texto->setText(QString::fromStdString(texto));
  c.altera_texto(texto);
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(j.caixa_texto, &enter);
}

// Picks a list item of the row by its text.
inline void escolhe(entrada_de_dados& j, int linha, const std::string& item) {
  ControladorEditor& c = j.controlador();
  c.clica_celula(linha, 2);
  j.mostra();
  ASSERT_EQ(c.editor().tipo, ControladorEditor::Aberto::lista) << "row " << linha;
  const int i = j.lista->findText(QString::fromStdString(item));
  ASSERT_GE(i, 0) << item;
  c.escolhe(i);
  c.foco_fora();
  j.mostra();
}

inline void abre(entrada_de_dados& j, const std::string& chave) {
  j.controlador().clica_no(chave);
  j.mostra();
}

// The main window with the editor plugged in, a user answering from a script.
class EditorNaJanelaPrincipal : public ::testing::Test {
 protected:
  void SetUp() override {
    usuario = std::make_shared<InteracaoTeste>();
    janela = std::make_unique<novo_calibra>(usuario);
    janela->encerra_programa = [] {};
    janela->cria_modos();
    tecnico = janela->modo<ModoTecnico>();
  }
  void TearDown() override {
    usuario->respostas.assign(5, true);
    janela->hide();
    janela.reset();
  }
  PastaPrograma programa;
  PastaTemporaria projetos;
  std::shared_ptr<InteracaoTeste> usuario;
  std::unique_ptr<novo_calibra> janela;
  ModoTecnico* tecnico = nullptr;
};
