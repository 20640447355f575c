#include "tools/frm_modo_aco.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

namespace {

bool vermelho(QLineEdit* e) { return e->palette().color(QPalette::Text) == QColor(255, 0, 0); }

TEST(FrmModoAco, CaixasRecusadasFicamVermelhas) {
  int relatorios = 0;
  frm_modo_aco w(0, [&](const ParametrosRelatorioAco&) { ++relatorios; });
  EXPECT_EQ(w.Combo1->currentText().toStdString(), "Não");
  EXPECT_TRUE(w.Text1->toPlainText().startsWith("Legenda:"));
  EXPECT_FALSE(w.Command1_Click());  // both empty: the first box only
  EXPECT_TRUE(vermelho(w.txt_passei));
  EXPECT_FALSE(vermelho(w.txt_passef));
  w.txt_passei->setText("3");
  w.txt_passef->setText("abc");
  EXPECT_FALSE(w.Command1_Click());
  EXPECT_TRUE(vermelho(w.txt_passef));
  EXPECT_EQ(relatorios, 0);
}

// Factors typed with the comma keep their decimals; "Sim" is 0, "Não" 1.
TEST(FrmModoAco, GuardaOsFatoresEMostraORelatorio) {
  ParametrosRelatorioAco recebido;
  frm_modo_aco w(0, [&](const ParametrosRelatorioAco& p) { recebido = p; });
  w.txt_passei->setText(" 4,5 ");
  w.txt_passef->setText("2.5");
  w.Combo1->setCurrentIndex(0);
  EXPECT_TRUE(w.Command1_Click());
  EXPECT_DOUBLE_EQ(recebido.fator_transformacao_ebs_el, 4.5);
  EXPECT_DOUBLE_EQ(recebido.fator_aceitavel_produto, 2.5);
  EXPECT_EQ(recebido.aco_especial, 0);
  EXPECT_FALSE(vermelho(w.txt_passei));
}

}  // namespace
