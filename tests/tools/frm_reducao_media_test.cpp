#include "tools/frm_reducao_media.h"

#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

#include "model/projeto.h"
#include "support/fixture_projeto.h"

namespace {

bool vermelho(QLineEdit* e) { return e->styleSheet().contains("255, 0, 0"); }

// "Fechar" stores the range of the last successful calculation, not numbers typed after it; after a
// refusal it stores no range.
TEST(FrmReducaoMedia, FecharGuardaOUltimoCalculo) {
  auto p = exemplo_calculado(2);
  std::vector<RegistroReducaoMedia> lista(1);
  frm_reducao_media w(*p, lista);
  w.txt_passei->setText("1");
  w.txt_passef->setText("3");
  w.botao_calcular_Click();
  EXPECT_TRUE(w.reducao_calculada());
  EXPECT_NE(w.lbl_along_medio->text(), "-");
  w.txt_passef->setText("5");
  w.botao_fechar_Click();
  EXPECT_EQ(lista[0].trem, "Usuário");
  EXPECT_EQ(lista[0].numero_passes, "3");
}

TEST(FrmReducaoMedia, RecusaDeixaVermelhoENaoGuarda) {
  auto p = exemplo_calculado(2);
  std::vector<RegistroReducaoMedia> lista(1);
  frm_reducao_media w(*p, lista);
  w.txt_passei->setText("1");
  w.txt_passef->setText("3");
  w.botao_calcular_Click();
  w.txt_passef->setText("abc");
  w.botao_calcular_Click();
  EXPECT_FALSE(w.reducao_calculada());
  EXPECT_TRUE(vermelho(w.txt_passef));
  EXPECT_FALSE(vermelho(w.txt_passei));
  w.txt_passef->setText("1");
  w.botao_calcular_Click();
  EXPECT_TRUE(vermelho(w.txt_passei));
  w.botao_fechar_Click();
  EXPECT_EQ(lista[0].trem, "nao");
}

// A refused range, and two empty boxes, take the last result off the window and say why; a pass
// number with a fraction is refused.
TEST(FrmReducaoMedia, RecusaTiraOResultadoAnterior) {
  auto p = exemplo_calculado(2);
  std::vector<RegistroReducaoMedia> lista(1);
  frm_reducao_media w(*p, lista);
  const std::pair<const char*, const char*> recusados[] = {{"2.5", "4"}, {"", ""}, {"1", "2,5"}, {"4", "2"}};
  for (const auto& [i, f] : recusados) {
    w.txt_passei->setText("1");
    w.txt_passef->setText("3");
    w.botao_calcular_Click();
    ASSERT_NE(w.lbl_along_medio->text(), "-");
    EXPECT_TRUE(w.lbl_status->text().isEmpty());
    w.txt_passei->setText(i);
    w.txt_passef->setText(f);
    w.botao_calcular_Click();
    EXPECT_FALSE(w.reducao_calculada()) << i << "-" << f;
    EXPECT_EQ(w.lbl_along_medio->text(), "-") << i << "-" << f;
    EXPECT_EQ(w.lbl_reduc_media->text(), "-") << i << "-" << f;
    EXPECT_FALSE(w.lbl_status->text().isEmpty()) << i << "-" << f;
  }
}

}  // namespace
