#include "tools/frm_graficos.h"

#include <QBarSet>
#include <QChart>
#include <QComboBox>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTemporaryDir>
#include <QValueAxis>
#include <gtest/gtest.h>

#include <memory>

#include "model/campos.h"
#include "model/projeto.h"
#include "platform/qt/chart_view.h"
#include "platform/qt/relatorio.h"
#include "platform/strings.h"
#include "calc/ferramentas/modo_velocidade.h"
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
  ASSERT_EQ(w.lista_graficos->count(), 5);
  EXPECT_EQ(w.lista_graficos->itemText(1).toStdString(), "Produção x Forno");
  EXPECT_EQ(w.nome_grafico(), "Produção (t/h)              ");
  w.lista_graficos->setCurrentIndex(4);
  w.lista_graficos_Click();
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

std::string texto_gaiolas() { return texto(569); }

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
  w.lista_graficos->setCurrentIndex(3);
  w.lista_graficos_Click();
  auto r = w.relatorio_grafico();
  EXPECT_EQ(legenda(*r, "lbl_titulo"), "TOV - Gráfico de Resistência a Deformação (kgf/mm²)");
  EXPECT_EQ(legenda(*r, "lbl_arquivo"), "Linha 2.tov");
  EXPECT_EQ(legenda(*r, "lbl_aco"), "Material Aço: : SAE 1045");
  EXPECT_EQ(legenda(*r, "lbl_fator_endurecimento"), "Fator de Endurecimento = 1,2");
  EXPECT_EQ(r->page.orientation, platform::PageOrientation::Landscape);
  EXPECT_TRUE(r->page_header.control("img_grafico").drawing);

  w.lista_graficos->setCurrentIndex(2);  // temperature in the Deformação group: no steel lines
  w.lista_graficos_Click();
  EXPECT_EQ(legenda(*w.relatorio_grafico(), "lbl_aco"), "");
  w.opt_esforcos->setChecked(true);
  w.seleciona_grupo(GrupoGraficos::Esforcos);
  w.lista_graficos->setCurrentIndex(1);
  w.lista_graficos_Click();
  EXPECT_EQ(legenda(*w.relatorio_grafico(), "lbl_aco"), "Material Aço: : SAE 1045");
}

QString executa(const QString& programa, const QStringList& args) {
  QProcess p;
  p.start(programa, args);
  p.waitForFinished(30000);
  return QString::fromUtf8(p.readAllStandardOutput());
}

// The printed chart: drawn on the page as lines and text (the PDF holds no picture but the small
// logo, and the chart's texts as text), at the proportions of the window's chart control
// (163,3 x 110,3 mm), as large as the picture's box allows and centred in it.
TEST(FrmGraficos, GraficoImpressoEmVetorNaProporcaoDoControle) {
  Janela j;
  frm_graficos w(*j.prj, j.reducoes, false);
  w.seleciona_grupo(GrupoGraficos::Producao);
  const auto r = w.relatorio_grafico();
  const auto paginas = platform::lay_out(*r);
  ASSERT_EQ(paginas.size(), 1u);
  const platform::PlacedItem* grafico = nullptr;
  for (const auto& it : paginas[0].items)
    if (it.control == "img_grafico") grafico = &it;
  ASSERT_TRUE(grafico);
  const QRectF caixa(1440 + 360, 1440 + 840, 9615, 4800);  // the picture's box on the page
  EXPECT_NEAR(grafico->rect.width() / grafico->rect.height(), 9255.0 / 6255.0, 0.005);
  EXPECT_NEAR(grafico->rect.height(), caixa.height(), 1);
  EXPECT_NEAR(grafico->rect.center().x(), caixa.center().x(), 1);
  EXPECT_TRUE(caixa.adjusted(-1, -1, 1, 1).contains(grafico->rect));

  QTemporaryDir pasta;
  const QString pdf = pasta.filePath(QStringLiteral("grafico.pdf"));
  ASSERT_TRUE(platform::write_report_pdf(*r, pdf.toStdString()));
  const QStringList imagens =
      executa(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf}).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  // Two heading lines, then one line per picture: the logo (64 x 64) alone.
  int grandes = 0;
  for (qsizetype i = 2; i < imagens.size(); ++i) {
    const QStringList c = imagens[i].simplified().split(QLatin1Char(' '));
    if (c.size() > 4 && (c[3].toInt() > 64 || c[4].toInt() > 64)) ++grandes;
  }
  EXPECT_EQ(grandes, 0) << imagens.join(QLatin1Char('\n')).toStdString();
  const QString texto = executa(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
  EXPECT_TRUE(texto.contains(QString::fromStdString(texto_gaiolas()))) << texto.toStdString();
  if (const char* dir = std::getenv("TOV_PNG_DIR"))
    executa(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("80"), pdf,
                                         QString::fromUtf8(dir) + QStringLiteral("/grafico_impresso")});
}

// The "Mostrar" list shows every chart name of every group whole.
TEST(FrmGraficos, ListaMostraCadaNomeInteiro) {
  Janela j;
  frm_graficos w(*j.prj, j.reducoes, false);
  w.show();
  for (GrupoGraficos g : {GrupoGraficos::Deformacao, GrupoGraficos::Producao, GrupoGraficos::Esforcos,
                          GrupoGraficos::Parametros}) {
    w.seleciona_grupo(g);
    for (int i = 0; i < w.lista_graficos->count(); ++i) {
      w.lista_graficos->setCurrentIndex(i);
      QStyleOptionComboBox opcao;
      opcao.initFrom(w.lista_graficos);
      opcao.currentText = w.lista_graficos->currentText();
      const QRect campo = w.lista_graficos->style()->subControlRect(QStyle::CC_ComboBox, &opcao,
                                                                    QStyle::SC_ComboBoxEditField, w.lista_graficos);
      EXPECT_GE(campo.width(), w.lista_graficos->fontMetrics().horizontalAdvance(w.lista_graficos->currentText()))
          << w.lista_graficos->currentText().toStdString();
    }
  }
  // The row of the window still holds the list and both buttons.
  EXPECT_LE(w.lista_graficos->geometry().right(), w.botao_imprimir->geometry().left());
  EXPECT_LE(w.cmd_fechar->geometry().right(), w.width());
}

// Every bar of every chart of the window, and of the speed window, is drawn from 0: its axis goes
// from 0 (or below) to at least its value, or, for a ratio above the top of 5, the bar stands up to
// that top and is marked cut. A flat pass with a width/height ratio above 5 and a production equal
// in every pass are part of the mill.
TEST(FrmGraficos, BarrasInteiras) {
  Janela j;
  j.prj->resultados_passe[6][slot::altura_saida] = j.prj->resultados_passe[6][slot::largura_saida] / 7.3;
  const std::vector<std::pair<std::string, platform::ChartDescription>> velocidade = {
      {"potência (velocidade)", grafico_potencia_velocidade(*j.prj)},
      {"rotação (velocidade)", grafico_rotacao_velocidade(*j.prj)}};
  frm_graficos w(*j.prj, j.reducoes, false);
  std::vector<std::pair<std::string, platform::ChartDescription>> graficos = velocidade;
  for (GrupoGraficos g : {GrupoGraficos::Deformacao, GrupoGraficos::Producao, GrupoGraficos::Esforcos,
                          GrupoGraficos::Parametros}) {
    w.seleciona_grupo(g);
    for (int i = 0; i < w.lista_graficos->count(); ++i) {
      w.lista_graficos->setCurrentIndex(i);
      w.lista_graficos_Click();
      graficos.emplace_back(w.lista_graficos->currentText().toStdString(), w.graf1->shown());
    }
  }
  int barras = 0;
  for (const auto& [nome, d] : graficos) {
    SCOPED_TRACE(nome);
    std::unique_ptr<QChart> chart(platform::build_chart(d));
    for (const platform::Series& s : d.series) {
      if (s.style != platform::SeriesStyle::Bars) continue;
      QValueAxis* y = nullptr;
      for (QAbstractAxis* a : chart->axes(Qt::Vertical))
        if (a->alignment() == (s.secondary_axis ? Qt::AlignRight : Qt::AlignLeft)) y = qobject_cast<QValueAxis*>(a);
      ASSERT_TRUE(y);
      const std::vector<platform::CutBar> cortadas = platform::cut_bars(d);
      for (std::size_t r = 0; r < s.values.size(); ++r) {
        const auto& v = s.values[r];
        if (!v) continue;
        ++barras;
        EXPECT_LE(y->min(), std::min(0.0, *v)) << *v;
        const bool cortada = std::any_of(cortadas.begin(), cortadas.end(), [&](const platform::CutBar& c) {
          return c.row == r && d.series[c.series].values == s.values;
        });
        if (cortada)
          EXPECT_EQ(y->max(), 5) << *v;
        else
          EXPECT_GE(y->max(), *v) << *v;
      }
    }
  }
  EXPECT_GT(barras, 100);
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
    for (int i = 0; i < w.lista_graficos->count(); ++i) {
      w.lista_graficos->setCurrentIndex(i);
      w.lista_graficos_Click();
      w.grab().save(QString::fromUtf8(pasta) + QStringLiteral("/grafico_%1.png").arg(++n, 2, 10, QLatin1Char('0')));
    }
  }
  platform::write_report_pdf(*w.relatorio_grafico(), pasta.toStdString() + "/grafico_impresso.pdf");
}

}  // namespace
