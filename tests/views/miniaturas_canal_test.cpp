// The groove thumbnail window: its grid, the placing of the passes, the shared scale and the
// captions; and the window itself on a calculated project.
#include "views/miniaturas_canal.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMouseEvent>
#include <memory>

#include "calc/calculo.h"
#include "model/projeto.h"
#include "platform/qt/picture_box.h"
#include "support/fixture_projeto.h"
#include "views/cores.h"

namespace {

TEST(MiniaturasCanal, Grade) {
  struct Caso {
    int n, linhas, colunas, sobra;
  };
  const Caso casos[] = {
      {7, 2, 3, 1},   // r = 2 and r = 3 both give 5: the smaller wins
      {1, 1, 1, 0},
      {2, 1, 2, 0},
      {10, 3, 3, 1},
      {12, 3, 4, 0},
      {0, 0, 0, 0},   // no rolling pass: no grid
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.n);
    const GradeMiniaturas g = grade_miniaturas(k.n);
    EXPECT_EQ(g.linhas, k.linhas);
    EXPECT_EQ(g.colunas, k.colunas);
    EXPECT_EQ(g.sobra, k.sobra);
  }
}

TEST(MiniaturasCanal, PassesSobrandoNasUltimasColunas) {
  struct Esperado {
    int passe, coluna, linha, linhas;
  };
  const std::vector<Esperado> sete = {{2, 0, 0, 2}, {3, 0, 1, 2}, {4, 1, 0, 2}, {5, 1, 1, 2},
                                      {6, 2, 0, 3}, {7, 2, 1, 3}, {8, 2, 2, 3}};
  const std::vector<Esperado> dez = {{2, 0, 0, 3}, {3, 0, 1, 3}, {4, 0, 2, 3}, {5, 1, 0, 3}, {6, 1, 1, 3},
                                     {7, 1, 2, 3}, {8, 2, 0, 4}, {9, 2, 1, 4}, {10, 2, 2, 4}, {11, 2, 3, 4}};
  for (const auto& [total, esperado] : {std::pair{8, sete}, std::pair{11, dez}}) {
    SCOPED_TRACE(total);
    const auto v = posicoes_miniaturas(total);
    ASSERT_EQ(v.size(), esperado.size());
    for (size_t i = 0; i < v.size(); ++i) {
      EXPECT_EQ(v[i].passe, esperado[i].passe);
      EXPECT_EQ(v[i].coluna, esperado[i].coluna) << v[i].passe;
      EXPECT_EQ(v[i].linha, esperado[i].linha) << v[i].passe;
      EXPECT_EQ(v[i].linhas_na_coluna, esperado[i].linhas) << v[i].passe;
    }
  }
  const auto um = posicoes_miniaturas(2);
  ASSERT_EQ(um.size(), 1u);
  EXPECT_EQ(um[0].coluna, 0);
  EXPECT_EQ(um[0].linhas_na_coluna, 1);
  EXPECT_TRUE(posicoes_miniaturas(1).empty());
  EXPECT_TRUE(posicoes_miniaturas(0).empty());
}

TEST(MiniaturasCanal, EscalaDoPrimeiroPasse) {
  auto prj = std::make_unique<Projeto>();
  prj->total_passes = 5;
  prj->resultados_passe[2][10] = 50;  // exit width of pass 2: 60 with the margin
  prj->resultados_passe[2][17] = 20;
  prj->resultados_passe[1][10] = 30;  // the section entering it: 36 with the margin
  prj->dados_passe[1][3] = "30";
  prj->dados_passe[2][3] = "40";
  // The height decides; the section's width 30 is more than 36/1,4, so 42 is framed.
  EXPECT_DOUBLE_EQ(*zoom_miniaturas(*prj, 100, 50), 50.0 / 42);
  // The width decides; the groove width 40 is not more than 60/1,4.
  EXPECT_DOUBLE_EQ(*zoom_miniaturas(*prj, 100, 100), 100.0 / 60);
  prj->dados_passe[2][3] = "50.0";  // read by its leading number, point or comma
  EXPECT_DOUBLE_EQ(*zoom_miniaturas(*prj, 100, 100), 100.0 / 70);
  // A first pass without results gives no scale.
  auto vazio = std::make_unique<Projeto>();
  vazio->total_passes = 3;
  EXPECT_FALSE(zoom_miniaturas(*vazio, 100, 100).has_value());
  EXPECT_FALSE(zoom_miniaturas(*prj, 0, 0).has_value());
}

TEST(MiniaturasCanal, Legenda) {
  auto prj = std::make_unique<Projeto>();
  prj->primeiro_passe_laminador = 1;
  prj->resultados_passe[6][1] = 42;  // overfilled
  prj->resultados_passe[6][19] = 7.5;
  prj->resultados_passe[3][19] = 23.456;
  prj->situacao_calculo_passe[3] = prj->situacao_calculo_passe[6] = true;
  EXPECT_EQ(legenda_miniatura(*prj, 6), (std::vector<std::string>{"Passe 5 *** FRISO *** ", "Redução 07,50"}));
  EXPECT_EQ(legenda_miniatura(*prj, 3), (std::vector<std::string>{"Passe 2", "Redução 23,46"}));
  // A pass without results says why where its reduction would be, whatever its row still holds.
  prj->resultados_passe[4][19] = 12.5;
  prj->motivo_nao_calculado[4] = "luz 200 fora do alcance do canal";
  EXPECT_EQ(legenda_miniatura(*prj, 4),
            (std::vector<std::string>{"Passe 3", "Passe não calculado: luz 200 fora do alcance do canal"}));
  prj->primeiro_passe_laminador = 11;
  EXPECT_EQ(legenda_miniatura(*prj, 3)[0], "Passe 12");
}

}  // namespace

namespace {

// A platform-neutral colour of a thumbnail pixel.
platform::VbColor cor(const QImage& img, int x, int y) {
  const QRgb c = img.pixel(x, y);
  return platform::rgb(qRed(c), qGreen(c), qBlue(c));
}

TEST(MiniaturasCanal, JanelaDesenhaTodosOsPasses) {
  auto prj = std::make_unique<Projeto>();
  monta_projeto_exemplo(*prj);
  calcula_laminador(*prj);
  ASSERT_EQ(prj->total_passes, 11);
  ContextoDesenho base;
  VeCanais janela(*prj, base);
  EXPECT_EQ(janela.windowTitle(), QString("Visualização de Canais"));
  janela.resize(900, 600);
  janela.VeTodos();
  if (const char* pasta = std::getenv("TOV_RENDER_DIR")) janela.grab().save(QString(pasta) + "/ve_canais.png");

  // Ten rolling passes: three rows and three columns, the last column with four.
  EXPECT_EQ(janela.miniatura(1), nullptr);
  const auto fundo_exit = cor_do_esquema_em_uso(base.entrada.esquema_cores, 3);
  for (int p = 2; p <= 11; ++p) {
    SCOPED_TRACE(p);
    platform::PictureBox* pic = janela.miniatura(p);
    ASSERT_NE(pic, nullptr);
    EXPECT_EQ(pic->x(), p <= 7 ? (p - 2) / 3 * 300 : 600);
    EXPECT_EQ(pic->height(), p <= 7 ? 200 : 150);
    // The exit bar is filled around the thumbnail's centre.
    const QImage& img = pic->surface().image();
    EXPECT_EQ(cor(img, img.width() / 2 + 4, img.height() / 2 + 3), *fundo_exit);
  }
  // The working values hold the pass drawn last.
  EXPECT_DOUBLE_EQ(prj->passe_em_calculo.largura_saida, prj->resultados_passe[11][20]);
}

TEST(MiniaturasCanal, ProjetoSemPasseLaminadoAbreVazio) {
  auto prj = std::make_unique<Projeto>();
  prj->total_passes = 1;
  ContextoDesenho base;
  VeCanais janela(*prj, base);
  janela.resize(300, 200);
  janela.VeTodos();
  EXPECT_EQ(janela.miniatura(2), nullptr);
  EXPECT_TRUE(janela.findChildren<platform::PictureBox*>().isEmpty());
}

TEST(MiniaturasCanal, DuploCliqueEscolheOPasseEFecha) {
  auto prj = std::make_unique<Projeto>();
  monta_projeto_exemplo(*prj);
  calcula_laminador(*prj);
  ContextoDesenho base;
  VeCanais janela(*prj, base);
  janela.resize(600, 400);
  janela.show();
  int escolhido = 0;
  QObject::connect(&janela, &VeCanais::passe_escolhido, [&](int p) { escolhido = p; });
  platform::PictureBox* pic = janela.miniatura(4);
  ASSERT_NE(pic, nullptr);
  QMouseEvent direito(QEvent::MouseButtonPress, QPointF(5, 5), pic->mapToGlobal(QPointF(5, 5)), Qt::RightButton,
                      Qt::RightButton, Qt::NoModifier);
  QCoreApplication::sendEvent(pic, &direito);
  EXPECT_EQ(escolhido, 4);
  EXPECT_TRUE(janela.isVisible());
  QMouseEvent duplo(QEvent::MouseButtonDblClick, QPointF(5, 5), pic->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(janela.miniatura(6), &duplo);
  EXPECT_EQ(escolhido, 6);
  EXPECT_FALSE(janela.isVisible());
  EXPECT_EQ(janela.result(), QDialog::Accepted);
}

}  // namespace
