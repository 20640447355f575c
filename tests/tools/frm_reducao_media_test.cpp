#include "tools/frm_reducao_media.h"

#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

#include "model/projeto.h"
#include "support/fixture_projeto.h"

namespace {

bool vermelho(QLineEdit* e) { return e->palette().color(QPalette::Text) == QColor(255, 0, 0); }

// "Fechar" stores the range of the last successful calculation, not numbers typed after it; after a
// refusal it stores no range.
TEST(FrmReducaoMedia, FecharGuardaOUltimoCalculo) {
  auto p = exemplo_calculado(2);
  std::vector<RegistroReducaoMedia> lista(1);
  frm_reducao_media w(*p, lista);
  w.txt_passei->setText("1");
  w.txt_passef->setText("3");
  w.Command1_Click();
  EXPECT_TRUE(w.reducao_calculada());
  EXPECT_NE(w.lbl_along_medio->text(), "-");
  w.txt_passef->setText("5");
  w.Command2_Click();
  EXPECT_EQ(lista[0].trem, "Usuário");
  EXPECT_EQ(lista[0].numero_passes, "3");
}

TEST(FrmReducaoMedia, RecusaDeixaVermelhoENaoGuarda) {
  auto p = exemplo_calculado(2);
  std::vector<RegistroReducaoMedia> lista(1);
  frm_reducao_media w(*p, lista);
  w.txt_passei->setText("1");
  w.txt_passef->setText("3");
  w.Command1_Click();
  w.txt_passef->setText("abc");
  w.Command1_Click();
  EXPECT_FALSE(w.reducao_calculada());
  EXPECT_TRUE(vermelho(w.txt_passef));
  EXPECT_FALSE(vermelho(w.txt_passei));
  w.txt_passef->setText("1");
  w.Command1_Click();
  EXPECT_TRUE(vermelho(w.txt_passei));
  w.Command2_Click();
  EXPECT_EQ(lista[0].trem, "nao");
}

}  // namespace
