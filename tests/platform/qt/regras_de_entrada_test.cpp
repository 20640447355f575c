// The rules of input on lone widgets, the choices that the class tests over the windows do not make:
// in an open list Return chooses the highlighted item (a key that opened the list chose nothing),
// an empty list opened chooses nothing until an item is moved to, an editable list's text takes
// typing; Return on a focused button presses that button, not the window's default.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include <memory>
#include <vector>

#include "platform/qt/regras_de_entrada.h"
#include "platform/qt/tecla_teste.h"

namespace {

class RegrasDeEntrada : public ::testing::Test {
 protected:
  void SetUp() override {
    janela = std::make_unique<QDialog>();
    auto* layout = new QHBoxLayout(janela.get());
    for (bool editavel : {false, true}) {
      auto* l = new QComboBox(janela.get());
      l->setEditable(editavel);
      l->addItems({QStringLiteral("Aço 1010"), QStringLiteral("Bronze"), QStringLiteral("Cobre"),
                   QStringLiteral("Duplex"), QStringLiteral("Estanho")});
      l->setCurrentIndex(2);
      layout->addWidget(l);
      QObject::connect(l, &QComboBox::activated, [this, l](int i) { escolhas.push_back({l, i}); });
      (editavel ? editavel_ : lista_) = l;
    }
    vazia_ = new QComboBox(janela.get());
    vazia_->addItems({QStringLiteral("Sim"), QStringLiteral("Não")});
    vazia_->setCurrentIndex(-1);
    QObject::connect(vazia_, &QComboBox::activated, [this](int i) { escolhas.push_back({vazia_, i}); });
    layout->addWidget(vazia_);
    janela->show();
    ativa(janela.get());
  }
  // The window made the active one, so that its focused widget has the focus.
  static void ativa(QWidget* w) {
    w->activateWindow();
    QApplication::setActiveWindow(w);
    QApplication::processEvents();
  }
  void TearDown() override { janela.reset(); }

  std::unique_ptr<QDialog> janela;
  QComboBox* lista_ = nullptr;
  QComboBox* editavel_ = nullptr;
  QComboBox* vazia_ = nullptr;
  std::vector<std::pair<QComboBox*, int>> escolhas;
};

TEST_F(RegrasDeEntrada, UmaTeclaAbreAListaEReturnEscolheOItemRealcado) {
  for (QComboBox* l : {lista_, editavel_}) {
    escolhas.clear();
    l->setFocus();
    tecla(l, Qt::Key_Down);
    ASSERT_TRUE(lista_aberta(*l)) << l->isEditable();
    EXPECT_TRUE(escolhas.empty());
    EXPECT_EQ(l->currentIndex(), 2);
    EXPECT_EQ(l->view()->currentIndex().row(), 2);
    if (!l->isEditable()) {
      // A letter: the open list highlights the item it begins; nothing is chosen.
      tecla(l->view(), Qt::Key_Escape);
      tecla(l, Qt::Key_E, Qt::NoModifier, QStringLiteral("e"));
      ASSERT_TRUE(lista_aberta(*l));
      EXPECT_EQ(l->view()->currentIndex().row(), 4);
      EXPECT_EQ(l->currentIndex(), 2);
      tecla(l->view(), Qt::Key_Up);
      EXPECT_EQ(l->view()->currentIndex().row(), 3);
      tecla(l->view(), Qt::Key_Up);
      EXPECT_TRUE(escolhas.empty());
    }
    tecla(l->view(), Qt::Key_Down);
    EXPECT_EQ(l->currentIndex(), 2);
    tecla(l->view(), Qt::Key_Return);
    EXPECT_FALSE(lista_aberta(*l));
    EXPECT_EQ(l->currentIndex(), 3);
    ASSERT_EQ(escolhas.size(), 1u);
    EXPECT_EQ(escolhas[0], std::make_pair(l, 3));
  }
}

TEST_F(RegrasDeEntrada, ListaEditavelTomaOTextoDigitado) {
  editavel_->setFocus();
  tecla(editavel_, Qt::Key_Z, Qt::NoModifier, QStringLiteral("z"));
  tecla(editavel_, Qt::Key_Z, Qt::NoModifier, QStringLiteral("z"));
  EXPECT_FALSE(lista_aberta(*editavel_));
  EXPECT_EQ(editavel_->currentText(), QStringLiteral("Cobrezz"));  // typed after the shown text
  EXPECT_EQ(editavel_->currentIndex(), 2);
  tecla(editavel_, Qt::Key_Home);  // the text's cursor, not the item
  tecla(editavel_, Qt::Key_Up);
  EXPECT_TRUE(lista_aberta(*editavel_));
  EXPECT_TRUE(escolhas.empty());
}

TEST_F(RegrasDeEntrada, ListaVaziaAbertaNadaEscolheAteUmItemRealcado) {
  vazia_->setFocus();
  tecla(vazia_, Qt::Key_Down);
  ASSERT_TRUE(lista_aberta(*vazia_));
  EXPECT_FALSE(vazia_->view()->currentIndex().isValid());
  tecla(vazia_->view(), Qt::Key_Return);
  EXPECT_EQ(vazia_->currentIndex(), -1);
  EXPECT_TRUE(escolhas.empty());
  if (lista_aberta(*vazia_)) tecla(vazia_->view(), Qt::Key_Escape);
  // A letter on the closed list: opened on the item it begins, nothing chosen.
  tecla(vazia_, Qt::Key_N, Qt::NoModifier, QStringLiteral("n"));
  ASSERT_TRUE(lista_aberta(*vazia_));
  EXPECT_EQ(vazia_->view()->currentIndex().row(), 1);
  EXPECT_EQ(vazia_->currentIndex(), -1);
  tecla(vazia_->view(), Qt::Key_Escape);
  EXPECT_FALSE(lista_aberta(*vazia_));
  EXPECT_EQ(vazia_->currentIndex(), -1);
  EXPECT_TRUE(escolhas.empty());
  // Opened again with nothing highlighted; Down moves to the first item, Return chooses it.
  tecla(vazia_, Qt::Key_Up);
  ASSERT_TRUE(lista_aberta(*vazia_));
  EXPECT_FALSE(vazia_->view()->currentIndex().isValid());
  tecla(vazia_->view(), Qt::Key_Down);
  tecla(vazia_->view(), Qt::Key_Return);
  EXPECT_EQ(vazia_->currentIndex(), 0);
  ASSERT_EQ(escolhas.size(), 1u);
  EXPECT_EQ(escolhas[0], std::make_pair(vazia_, 0));
}

TEST_F(RegrasDeEntrada, ReturnPressionaOBotaoComFoco) {
  // A dialog's default button and another, neither pressed by Return by itself; and a button of a
  // window that is no dialog.
  auto* ok = new QPushButton(QStringLiteral("OK"), janela.get());
  auto* outro = new QPushButton(QStringLiteral("Cancelar"), janela.get());
  ok->setDefault(true);
  for (QPushButton* b : {ok, outro}) b->setAutoDefault(false);
  janela->layout()->addWidget(ok);
  janela->layout()->addWidget(outro);
  QWidget solta;
  auto* botao = new QPushButton(QStringLiteral("Calcular"), &solta);
  solta.show();
  int oks = 0, outros = 0, soltos = 0;
  QObject::connect(ok, &QPushButton::clicked, [&] { ++oks; });
  QObject::connect(outro, &QPushButton::clicked, [&] { ++outros; });
  QObject::connect(botao, &QPushButton::clicked, [&] { ++soltos; });
  ativa(janela.get());
  outro->setFocus();
  tecla(outro, Qt::Key_Return);
  tecla(outro, Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_EQ(outros, 2);
  EXPECT_EQ(oks, 0);
  ativa(&solta);
  botao->setFocus();
  tecla(botao, Qt::Key_Return);
  EXPECT_EQ(soltos, 1);
  tecla(botao, Qt::Key_Return, Qt::ControlModifier);  // not the plain key: left to the window
  EXPECT_EQ(soltos, 1);
}

}  // namespace
