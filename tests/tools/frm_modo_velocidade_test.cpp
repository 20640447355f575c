#include "tools/frm_modo_velocidade.h"

#include <QBarCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <gtest/gtest.h>

#include <memory>

#include "calc/calculo.h"
#include "model/campos.h"
#include "model/projeto.h"
#include "platform/qt/chart_view.h"
#include "model/constantes.h"
#include "support/exemplos_programa.h"
#include "support/fixture_projeto.h"
#include "platform/qt/rotulos_escritos.h"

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

// A refused speed shows no result for it: the new values read "-", as before any step.
TEST(FrmModoVelocidade, VelocidadeRecusadaMostraTraco) {
  Janela j;
  j.w->txt_prod_gap->setText("7,5");
  j.w->txt_prod_gap_Enter();
  j.w->txt_prod_gap_Enter();
  ASSERT_NE(j.w->lbl_vel_lamin_nova->text(), "-");
  for (const char* t : {"abc", "0"}) {
    SCOPED_TRACE(t);
    j.w->txt_prod_gap->setText(t);
    j.w->txt_prod_gap_Enter();
    EXPECT_FALSE(j.w->lbl_status->text().isEmpty());
    for (QLabel* l : {j.w->lbl_prod_continua_nova, j.w->lbl_vel_lamin_nova, j.w->lbl_gap_tarugos_nova,
                      j.w->lbl_prod_com_gap_nova})
      EXPECT_EQ(l->text(), "-") << l->objectName().toStdString();
    EXPECT_EQ(j.w->sl1->value(), 8);  // the speed in force stays
  }
}

// The 49-stand mill: the stand names under both charts and under the alarm board are thinned to
// what fits, each written whole, none running into the next, from the first stand to the last.
TEST(FrmModoVelocidade, QuarentaENoveGaiolasNomesLegiveis) {
  auto prj = std::make_unique<Projeto>();
  exemplos_programa()[4].monta(*prj);
  inicializa_tabelas_constantes(prj->constantes);
  calcula_laminador(*prj);
  frm_modo_velocidade w(*prj, nullptr);
  w.show();
  const QImage imagem = w.grab().toImage();
  for (platform::ChartView* g : {w.graf1, w.graf2}) {
    QChart* c = g->findChild<QChartView*>()->chart();
    auto* gaiolas = qobject_cast<QBarCategoryAxis*>(c->axes(Qt::Horizontal).front());
    ASSERT_TRUE(gaiolas);
    EXPECT_EQ(gaiolas->count(), 49);
    EXPECT_GE(confere_rotulos_escritos(g->findChild<QChartView*>(), g->shown().categories), 5u);
  }
  const std::vector<bool> escritos = w.quadro->nomes_escritos();
  ASSERT_EQ(escritos.size(), 49u);
  EXPECT_TRUE(escritos.front());
  EXPECT_TRUE(escritos.back());
  const QFontMetrics fm(w.quadro->font());
  double fim_anterior = -1e9;
  int n = 0;
  for (std::size_t k = 0; k < escritos.size(); ++k) {
    if (!escritos[k]) continue;
    ++n;
    const QString nome = QString::fromStdString(w.quadro->posicoes()[k].gaiola);
    const double meio = w.quadro->esquerda_coluna(k) + w.quadro->largura_forma() / 2;
    const double largura = fm.horizontalAdvance(nome);
    EXPECT_GT(meio - largura / 2, fim_anterior) << nome.toStdString();
    fim_anterior = meio + largura / 2;
  }
  EXPECT_GE(n, 10);
  if (const char* dir = std::getenv("TOV_PNG_DIR")) w.grab().save(QString::fromUtf8(dir) + "/velocidade_49.png");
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
