#include "tools/frm_graficos.h"

#include <QComboBox>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <memory>

#include "model/campos.h"
#include "model/projeto.h"
#include "platform/qt/chart_view.h"
#include "platform/qt/relatorio.h"
#include "support/fixture_projeto.h"

namespace {

struct Janela {
  std::unique_ptr<Projeto> prj = exemplo_calculado(2);
  std::vector<RegistroReducaoMedia> reducoes = std::vector<RegistroReducaoMedia>(1);
};

TEST(FrmGraficos, GruposEnchemALista) {
  Janela j;
  frm_graficos w(*j.prj, j.reducoes, false);
  w.seleciona_grupo(GrupoGraficos::Producao);
  ASSERT_EQ(w.Combo1->count(), 5);
  EXPECT_EQ(w.Combo1->itemText(1).toStdString(), "Produção x Forno");
  EXPECT_EQ(w.nome_grafico(), "Produção (t/h)              ");
  w.Combo1->setCurrentIndex(4);
  w.Combo1_Click();
  EXPECT_EQ(w.nome_grafico(), "Rotação do Passe x Rotação Máxima do Motor (rpm)");
  EXPECT_EQ(w.graf1->shown().series.size(), 2u);
}

// Each activation goes back to the area reduction chart; opened from the mean reduction command
// the first activation shows the mean reductions instead, once.
TEST(FrmGraficos, Ativacao) {
  Janela j;
  j.reducoes[0].trem = "Usuário";
  j.reducoes[0].reducao_media = "10";
  frm_graficos w(*j.prj, j.reducoes, true);
  w.Form_Activate();
  EXPECT_EQ(w.nome_grafico(), "Redução Média (%)");
  EXPECT_EQ(w.graf1->shown().categories.front(), "Usuário");
  ASSERT_EQ(j.reducoes.size(), 1u);
  EXPECT_TRUE(j.reducoes[0].trem.empty());
  w.Form_Activate();
  EXPECT_EQ(w.nome_grafico(), "Redução de Área (%)");
}

std::string legenda(const platform::ReportDesign& r, const char* controle) {
  return r.page_header.control(controle).caption;
}

// The print page: the title after "TOV - Gráfico de ", the file name alone, and the steel lines only
// for the resistance chart or the "Esforços" group.
TEST(FrmGraficos, PaginaImpressa) {
  Janela j;
  j.prj->caminho_projeto = "/tmp/pasta/outra/Linha 2.tov";
  j.prj->dados_gerais[campo_geral::fator_endurecimento] = "1.2";
  j.prj->aco_laminado_projeto = std::string("SAE 1045");
  frm_graficos w(*j.prj, j.reducoes, false);
  w.seleciona_grupo(GrupoGraficos::Deformacao);
  w.Combo1->setCurrentIndex(3);
  w.Combo1_Click();
  auto r = w.relatorio_grafico();
  EXPECT_EQ(legenda(*r, "lbl_titulo"), "TOV - Gráfico de Resistência a Deformação (kgf/mm²)");
  EXPECT_EQ(legenda(*r, "lbl_arquivo"), "Linha 2.tov");
  EXPECT_EQ(legenda(*r, "Label1"), "Material Aço: : SAE 1045");
  EXPECT_EQ(legenda(*r, "Label2"), "Fator de Endurecimento = 1,2");
  EXPECT_EQ(r->page.orientation, platform::PageOrientation::Landscape);
  EXPECT_FALSE(r->page_header.control("Image1").picture.isNull());

  w.Combo1->setCurrentIndex(2);  // temperature in the Deformação group: no steel lines
  w.Combo1_Click();
  EXPECT_EQ(legenda(*w.relatorio_grafico(), "Label1"), "");
  w.opt_esforcos->setChecked(true);
  w.seleciona_grupo(GrupoGraficos::Esforcos);
  w.Combo1->setCurrentIndex(1);
  w.Combo1_Click();
  EXPECT_EQ(legenda(*w.relatorio_grafico(), "Label1"), "Material Aço: : SAE 1045");
}

// Every chart of the window to PNG and the print page to PDF, when TOV_SHOTS names a folder.
TEST(FrmGraficos, Imagens) {
  const QByteArray pasta = qgetenv("TOV_SHOTS");
  if (pasta.isEmpty()) GTEST_SKIP();
  Janela j;
  frm_graficos w(*j.prj, j.reducoes, false);
  w.show();
  int n = 0;
  for (GrupoGraficos g : {GrupoGraficos::Deformacao, GrupoGraficos::Producao, GrupoGraficos::Esforcos,
                          GrupoGraficos::Parametros}) {
    w.seleciona_grupo(g);
    for (int i = 0; i < w.Combo1->count(); ++i) {
      w.Combo1->setCurrentIndex(i);
      w.Combo1_Click();
      w.grab().save(QString::fromUtf8(pasta) + QStringLiteral("/grafico_%1.png").arg(++n, 2, 10, QLatin1Char('0')));
    }
  }
  platform::write_report_pdf(*w.relatorio_grafico(), pasta.toStdString() + "/grafico_impresso.pdf");
}

}  // namespace
