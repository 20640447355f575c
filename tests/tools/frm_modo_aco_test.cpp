#include "tools/frm_modo_aco.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

#include <memory>

#include "model/projeto.h"

namespace {

bool vermelho(QLineEdit* e) { return e->styleSheet().contains("255, 0, 0"); }

const Projeto& pt() {
  static const auto p = std::make_unique<Projeto>();
  return *p;
}

TEST(FrmModoAco, CaixasRecusadasFicamVermelhas) {
  int relatorios = 0;
  frm_modo_aco w(pt(), [&](const ParametrosRelatorioAco&) { ++relatorios; });
  EXPECT_EQ(w.lista_aco_especial->currentText().toStdString(), "Não");
  EXPECT_TRUE(w.texto_legenda->toPlainText().startsWith("Legenda:"));
  EXPECT_FALSE(w.botao_calcular_Click());  // both empty: the first box only
  EXPECT_TRUE(vermelho(w.txt_passei));
  EXPECT_FALSE(vermelho(w.txt_passef));
  w.txt_passei->setText("3");
  w.txt_passef->setText("abc");
  EXPECT_FALSE(w.botao_calcular_Click());
  EXPECT_TRUE(vermelho(w.txt_passef));
  EXPECT_EQ(relatorios, 0);
}

// Each box's mark follows its own value: a box refused before is plain again once it holds a sound
// value, also when the other box is refused now.
TEST(FrmModoAco, CadaCaixaSegueOProprioValor) {
  frm_modo_aco w(pt(), [](const ParametrosRelatorioAco&) {});
  w.txt_passei->setText("4");
  w.txt_passef->setText("x");
  EXPECT_FALSE(w.botao_calcular_Click());
  EXPECT_TRUE(vermelho(w.txt_passef));
  w.txt_passei->setText("y");
  w.txt_passef->setText("3");
  EXPECT_FALSE(w.botao_calcular_Click());
  EXPECT_TRUE(vermelho(w.txt_passei));
  EXPECT_FALSE(vermelho(w.txt_passef));
  w.txt_passei->setText("4.5");
  EXPECT_TRUE(w.botao_calcular_Click());
  EXPECT_FALSE(vermelho(w.txt_passei));
  EXPECT_FALSE(vermelho(w.txt_passef));
}

// A factor beyond any mill, or one below 1, is refused with the reason; nothing is stored or printed.
TEST(FrmModoAco, FatorForaDaFaixaEhRecusado) {
  for (const char* valor : {"1E+308", "-3", "0", "0,5"}) {
    int relatorios = 0;
    frm_modo_aco w(pt(), [&](const ParametrosRelatorioAco&) { ++relatorios; });
    w.txt_passei->setText("8");
    w.txt_passef->setText(valor);
    EXPECT_FALSE(w.botao_calcular_Click()) << valor;
    EXPECT_TRUE(vermelho(w.txt_passef)) << valor;
    EXPECT_FALSE(vermelho(w.txt_passei)) << valor;
    EXPECT_FALSE(w.lbl_status->text().isEmpty()) << valor;
    EXPECT_EQ(relatorios, 0) << valor;
  }
}

// Factors typed with the comma keep their decimals; "Sim" is 0, "Não" 1.
TEST(FrmModoAco, GuardaOsFatoresEMostraORelatorio) {
  ParametrosRelatorioAco recebido;
  frm_modo_aco w(pt(), [&](const ParametrosRelatorioAco& p) { recebido = p; });
  w.txt_passei->setText(" 4,5 ");
  w.txt_passef->setText("2.5");
  w.lista_aco_especial->setCurrentIndex(0);
  EXPECT_TRUE(w.botao_calcular_Click());
  EXPECT_DOUBLE_EQ(recebido.fator_transformacao_ebs_el, 4.5);
  EXPECT_DOUBLE_EQ(recebido.fator_aceitavel_produto, 2.5);
  EXPECT_EQ(recebido.aco_especial, 0);
  EXPECT_FALSE(vermelho(w.txt_passei));
}

}  // namespace
