#include "tools/frm_modo_velocidade.h"

#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <gtest/gtest.h>

#include <memory>

#include "calc/calculo.h"
#include "model/campos.h"
#include "model/projeto.h"
#include "platform/qt/chart_view.h"
#include "support/fixture_projeto.h"

namespace {

struct Janela {
  std::unique_ptr<Projeto> prj = exemplo_calculado(2);
  bool modo = false;
  std::unique_ptr<frm_modo_velocidade> w;
  Janela() {
    prj->dados_gerais[campo_geral::producao_continua] = "100";
    calcula_laminador(*prj);
    w = std::make_unique<frm_modo_velocidade>(*prj, [this](bool a) { modo = a; });
  }
  double velocidade() const { return prj->resultados_passe[passe_acabador(*prj)][slot::velocidade_saida]; }
};

TEST(FrmModoVelocidade, AberturaLigaOModo) {
  Janela j;
  EXPECT_TRUE(j.modo);
  EXPECT_EQ(j.w->lbl_vel_lamin_nova->text(), "-");
  EXPECT_EQ(j.w->txt_prod_gap->text(), j.w->lbl_vel_lamin->text());
  EXPECT_EQ(j.w->quadro->posicoes().size(), 10u);
  EXPECT_EQ(j.w->graf1->shown().categories.size(), 10u);
}

// A slider release with a continuous production: field 18 becomes "0" and the speed is applied at
// once (the step runs twice); the new values are shown.
TEST(FrmModoVelocidade, SoltarOSliderAplicaAVelocidade) {
  Janela j;
  const double v0 = j.velocidade();
  j.w->sl1->setValue(static_cast<int>(v0) + 2);
  j.w->sl1_MouseUp();
  EXPECT_EQ(j.prj->dados_gerais[campo_geral::producao_continua], "0");
  EXPECT_NE(j.velocidade(), v0);
  EXPECT_NE(j.w->lbl_vel_lamin_nova->text(), "-");
  EXPECT_EQ(j.w->txt_prod_gap->text(), QString::number(static_cast<int>(v0) + 2));
  j.w->botao_confirmar_Click();
  EXPECT_FALSE(j.modo);
  EXPECT_EQ(j.prj->dados_gerais[campo_geral::producao_continua], "0");
}

// Cancelar restores the production-driven speeds and the results found at opening.
TEST(FrmModoVelocidade, CancelarRestauraTudo) {
  Janela j;
  const auto antes = j.prj->resultados_passe;
  j.w->txt_prod_gap->setText("7,5");
  j.w->txt_prod_gap_Enter();  // first Enter only switches to rpm-driven speeds
  EXPECT_EQ(j.w->lbl_vel_lamin_nova->text(), "-");
  j.w->txt_prod_gap_Enter();
  EXPECT_EQ(j.w->sl1->value(), 8);
  j.w->botao_cancelar_Click();
  EXPECT_FALSE(j.modo);
  EXPECT_EQ(j.prj->dados_gerais[campo_geral::producao_continua], "100");
  EXPECT_EQ(j.prj->resultados_passe, antes);
}

TEST(FrmModoVelocidade, TextoQueNaoENumeroNaoFazNada) {
  Janela j;
  const auto antes = j.prj->resultados_passe;
  for (const char* t : {"abc", "0", "-3", ""}) {
    j.w->txt_prod_gap->setText(t);
    j.w->txt_prod_gap_Enter();
  }
  EXPECT_EQ(j.prj->dados_gerais[campo_geral::producao_continua], "100");
  EXPECT_EQ(j.prj->resultados_passe, antes);
}

TEST(FrmModoVelocidade, Imagem) {
  const QByteArray pasta = qgetenv("TOV_SHOTS");
  if (pasta.isEmpty()) GTEST_SKIP();
  Janela j;
  j.w->show();
  j.w->sl1->setValue(j.w->sl1->value() + 3);
  j.w->sl1_MouseUp();
  j.w->grab().save(QString::fromUtf8(pasta) + "/modo_velocidade.png");
}

}  // namespace
