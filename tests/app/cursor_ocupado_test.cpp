// The busy pointer: a toolbar button or a menu item shows it while its window is built and after
// the window has closed, never while the window waits for the user.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QTimer>

#include <memory>

#include "platform/qt/interacao.h"
#include "app/novo_calibra.h"
#include "janela_principal_teste.h"

namespace {

// The pointer shape the program shows now (-1: none of its own).
int cursor_agora() {
  const QCursor* c = QApplication::overrideCursor();
  return c ? static_cast<int>(c->shape()) : -1;
}

}  // namespace

TEST(CursorOcupado, OcupadoAteOFimELivreEnquantoAJanelaEspera) {
  ASSERT_EQ(cursor_agora(), -1);
  {
    CursorOcupado fora;
    CursorOcupado dentro;
    EXPECT_EQ(cursor_agora(), Qt::WaitCursor);
    {
      CursorLivre livre;
      EXPECT_EQ(cursor_agora(), -1);
    }
    EXPECT_EQ(cursor_agora(), Qt::WaitCursor);
  }
  EXPECT_EQ(cursor_agora(), -1);
}

// The desktop's modal window runs with the pointer of its own.
TEST(CursorOcupado, JanelaModalDaTelaSemCursorOcupado) {
  CursorOcupado ocupado;
  QDialog janela;
  int durante = 0;
  QTimer::singleShot(0, &janela, [&] {
    durante = cursor_agora();
    janela.reject();
  });
  InteracaoTela tela;
  tela.executa(janela);
  EXPECT_EQ(durante, -1);
  EXPECT_EQ(cursor_agora(), Qt::WaitCursor);
}

TEST(CursorOcupado, BotaoEMenuMostramOCursorOcupadoAoAbrirAJanela) {
  PastaPrograma pasta;
  PastaTemporaria projetos;
  const std::string arquivo = projetos.arquivo("exemplo.tov");
  grava_exemplo(arquivo);
  auto usuario = std::make_shared<InteracaoTeste>();
  auto janela = std::make_unique<novo_calibra>(usuario);
  janela->cria_modos();
  usuario->arquivos.push_back(QString::fromStdString(arquivo));
  janela->mnu_abrir_Click();
  ASSERT_EQ(janela->estado().projeto_aberto, 1);

  std::vector<int> ao_abrir;
  usuario->ao_executar = [&](QDialog&) {
    ao_abrir.push_back(cursor_agora());
    return static_cast<int>(QDialog::Rejected);
  };
  janela->barra_ferramentas_ButtonClick("modo_tensoes");
  filho<QAction>(*janela, "mnu_modo_tensoes")->trigger();
  EXPECT_EQ(ao_abrir, (std::vector<int>{Qt::WaitCursor, Qt::WaitCursor}));
  EXPECT_EQ(cursor_agora(), -1);
  usuario->respostas.assign(5, true);
  janela->hide();
}
