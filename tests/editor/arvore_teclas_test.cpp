// The data editor's tree opens the page it marks, by its keys as by a click: after every key that
// moves the mark the page shown is the marked node's, its heading the marked item's, and a value
// typed then goes into that item. Return opens the page's first box, so that a mill is typed from
// the keyboard.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <memory>
#include <string>

#include "editor/editor_na_janela_teste.h"
#include "editor/entrada_de_dados.h"
#include "model/projeto.h"
#include "platform/qt/grade.h"
#include "support/fixture_projeto.h"

namespace {

QTreeWidgetItem* no(entrada_de_dados& j, const std::string& chave) {
  for (QTreeWidgetItemIterator it(j.arvore); *it; ++it)
    if ((*it)->data(0, Qt::UserRole).toString().toStdString() == chave) return *it;
  return nullptr;
}

std::string marcado(entrada_de_dados& j) {
  return j.arvore->currentItem() ? j.arvore->currentItem()->data(0, Qt::UserRole).toString().toStdString() : "";
}

void tecla(QWidget* w, int k) {
  QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier, k == Qt::Key_Space ? QStringLiteral(" ") : QString());
  QApplication::sendEvent(w, &press);
  QKeyEvent release(QEvent::KeyRelease, k, Qt::NoModifier);
  QApplication::sendEvent(w, &release);
  QApplication::processEvents();
}

class ArvoreTeclas : public ::testing::Test {
 protected:
  void SetUp() override {
    monta_projeto_exemplo(*prj);
    j = std::make_unique<entrada_de_dados>(*prj, entrada_de_dados::Ganchos{});
    j->show();
    j->arvore->expandAll();
    QApplication::processEvents();
  }
  // The page shown names the node the tree marks: the controller's page and the grid's heading.
  void confere_mesmo_item(const std::string& onde) {
    const std::string chave = marcado(*j);
    EXPECT_EQ(j->controlador().no_atual(), chave) << onde;
    const Pagina& p = j->controlador().pagina();
    if (tem_pagina(chave)) EXPECT_EQ(p.chave, chave) << onde;
    else EXPECT_EQ(p.total_linhas(), 1) << onde << ": a folder shows no page";
    EXPECT_EQ(j->grade->TextMatrix(0, 1).toStdString(), p.cabecalho[1]) << onde;
    EXPECT_EQ(j->grade->Rows(), std::max(1, p.total_linhas())) << onde;
  }
  std::unique_ptr<Projeto> prj = std::make_unique<Projeto>();
  std::unique_ptr<entrada_de_dados> j;
};

// The example's second train "Intermediário" has the stands C1 to C6.
TEST_F(ArvoreTeclas, CadaTeclaQueMoveAMarcaAbreAPaginaMarcada) {
  const struct {
    const char* nome;
    int tecla;
  } teclas[] = {{"Down", Qt::Key_Down},         {"Down", Qt::Key_Down},     {"Up", Qt::Key_Up},
                {"PageDown", Qt::Key_PageDown}, {"PageUp", Qt::Key_PageUp}, {"End", Qt::Key_End},
                {"Home", Qt::Key_Home},         {"Down", Qt::Key_Down},     {"Down", Qt::Key_Down}};
  QTreeWidgetItem* c3 = no(*j, "gaiola 2 3");
  ASSERT_NE(c3, nullptr);
  j->arvore->setFocus();
  j->arvore->setCurrentItem(c3);
  QApplication::processEvents();
  confere_mesmo_item("C3");
  EXPECT_EQ(j->grade->TextMatrix(0, 1), QStringLiteral("Gaiola C3"));
  for (const auto& t : teclas) {
    const std::string antes = marcado(*j);
    tecla(j->arvore, t.tecla);
    confere_mesmo_item(std::string(t.nome) + " from " + antes);
  }
}

// Down from C3 marks C4 and shows its page; what is typed then changes C4, not C3.
TEST_F(ArvoreTeclas, UmValorDigitadoDepoisDaTeclaVaiParaOItemMarcado) {
  QTreeWidgetItem* c3 = no(*j, "gaiola 2 3");
  ASSERT_NE(c3, nullptr);
  j->arvore->setFocus();
  j->arvore->setCurrentItem(c3);
  tecla(j->arvore, Qt::Key_Down);
  ASSERT_EQ(marcado(*j), "gaiola 2 4");
  EXPECT_EQ(j->grade->TextMatrix(0, 1), QStringLiteral("Gaiola C4"));
  const int linha = linha_da_legenda(j->controlador().pagina(), "Cedagem da gaiola");
  ASSERT_GT(linha, 0);
  const std::string c3_antes = j->controlador().pagina().linha(linha).valor;
  digita(*j, linha, "0,5");
  EXPECT_EQ(j->controlador().pagina().linha(linha).valor, "0,5");
  j->controlador().clica_no("gaiola 2 3");
  EXPECT_EQ(j->controlador().pagina().linha(linha).valor, c3_antes);
}

// Space opens the marked page as a click does; Return opens it with its first box, whose Tab walks
// the page; an open box is ended by a key in the tree as by a click on another node, its typed text
// taken as Tab would take it.
TEST_F(ArvoreTeclas, EspacoEReturnAbremAPaginaEReturnSuaPrimeiraCaixa) {
  j->arvore->setFocus();
  {
    const QSignalBlocker sem_sinal(j->arvore);  // the mark moved from code, as before a key
    j->arvore->setCurrentItem(no(*j, "laminador"));
  }
  EXPECT_EQ(j->controlador().no_atual(), "projeto");
  tecla(j->arvore, Qt::Key_Space);
  confere_mesmo_item("Space");
  EXPECT_EQ(j->controlador().editor().tipo, ControladorEditor::Aberto::nenhum);
  tecla(j->arvore, Qt::Key_Return);
  confere_mesmo_item("Return");
  ASSERT_EQ(j->controlador().editor().tipo, ControladorEditor::Aberto::texto);
  EXPECT_EQ(j->controlador().editor().linha, 1);
  EXPECT_EQ(QApplication::focusWidget(), j->caixa_texto);
  // Typed and left open, then a key in the tree: the text is taken, never dropped.
  j->caixa_texto->setText(QStringLiteral("Tomado"));
  j->controlador().altera_texto("Tomado");
  j->arvore->setFocus();
  QApplication::processEvents();
  tecla(j->arvore, Qt::Key_Down);
  confere_mesmo_item("Down with a box open");
  EXPECT_EQ(prj->nome_laminador, "Tomado");
  EXPECT_FALSE(j->caixa_texto->isVisible());
}

}  // namespace
