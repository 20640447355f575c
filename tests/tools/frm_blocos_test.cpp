#include "tools/frm_blocos.h"

#include <QComboBox>
#include <QLineEdit>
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
  std::vector<std::pair<std::string, int>> confirmados;
  std::unique_ptr<frm_blocos> w;
  Janela() {
    prj->quantidade_blocos = 2;
    prj->blocos_laminador[1] = RegistroBloco{"B1", 2, "C5"};
    prj->blocos_laminador[2] = RegistroBloco{"B2", 2, "C1"};  // C2 does not roll
    w = std::make_unique<frm_blocos>(*prj, [this](const std::string& rpm, int p) {
      confirmados.emplace_back(rpm, p);
      prj->dados_equip[p][col_equip::rotacao_passe] = "1";
      calcula_laminador(*prj);
      return true;
    });
  }
};

// Each stand of the block is committed once, by its own pass row; the chart shows the block's motor.
TEST(FrmBlocos, ConfirmarGravaCadaGaiolaDoBloco) {
  Janela j;
  EXPECT_EQ(j.w->cmb_blocos->count(), 2);
  EXPECT_TRUE(j.w->graf_motorMT->isHidden());
  j.w->txt_rpm->setText("1200");
  EXPECT_TRUE(j.w->botao_confirmar_Click());
  EXPECT_EQ(j.confirmados, (std::vector<std::pair<std::string, int>>{{"1200", 10}, {"1200", 11}}));
  EXPECT_EQ(j.prj->dados_gerais[campo_geral::producao_continua], "0");
  EXPECT_FALSE(j.w->graf_motorMT->isHidden());
  EXPECT_EQ(j.w->graf_motorMT->shown().series.size(), 3u);
}

// A speed that is not a number, or a block with a stand that does not roll: nothing changes.
TEST(FrmBlocos, RecusasNaoMudamNada) {
  Janela j;
  const std::string producao = j.prj->dados_gerais[campo_geral::producao_continua];
  j.w->txt_rpm->setText("abc");
  EXPECT_FALSE(j.w->botao_confirmar_Click());
  EXPECT_TRUE(j.w->txt_rpm->text().isEmpty());
  j.w->txt_rpm->setText("1200");
  j.w->cmb_blocos->setCurrentIndex(1);
  EXPECT_FALSE(j.w->botao_confirmar_Click());
  EXPECT_TRUE(j.confirmados.empty());
  EXPECT_EQ(j.prj->dados_gerais[campo_geral::producao_continua], producao);
  EXPECT_TRUE(j.w->graf_motorMT->isHidden());
}

}  // namespace
