#include "tools/frm_graficos.h"

#include <QAbstractBarSeries>
#include <QApplication>
#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>
#include <QProcess>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTemporaryDir>
#include <QValueAxis>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "model/campos.h"
#include "model/projeto.h"
#include "platform/qt/chart_view.h"
#include "platform/qt/relatorio.h"
#include "platform/strings.h"
#include "calc/calculo.h"
#include "calc/graficos/graficos_passe.h"
#include "calc/ferramentas/modo_velocidade.h"
#include "model/constantes.h"
#include "platform/chart.h"
#include "platform/qt/relatorio_visualizacao.h"
#include "support/exemplos_programa.h"
#include "reports/relatorio_teste.h"
#include "views/janela_teste.h"
#include "support/fixture_projeto.h"
#include "platform/qt/rotulos_escritos.h"
#include "platform/qt/chart_textos_legiveis.h"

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

// What every activation of the window shows: the Deformação group, its option ticked, and its
// first chart, the area reduction; opened from the mean reduction command, the first activation
// shows the mean reductions instead, once.
void confere_reducao_de_area(Janela& j, const frm_graficos& w) {
  EXPECT_TRUE(w.opt_deformacao->isChecked());
  for (QRadioButton* b : {w.opt_producao, w.opt_esforcos, w.opt_parametros}) EXPECT_FALSE(b->isChecked());
  const std::vector<int> entradas = entradas_grupo(GrupoGraficos::Deformacao);
  ASSERT_EQ(w.lista_graficos->count(), static_cast<int>(entradas.size()));
  for (int k = 0; k < w.lista_graficos->count(); ++k)
    EXPECT_EQ(w.lista_graficos->itemText(k).toStdString(), texto(entradas[static_cast<std::size_t>(k)]));
  EXPECT_EQ(w.lista_graficos->currentIndex(), 0);
  EXPECT_EQ(w.lista_graficos->currentText().toStdString(), "Redução Área");
  EXPECT_EQ(w.nome_grafico(), "Redução de Área (%)");
  const platform::ChartDescription esperado = construtor_do_texto("Redução Área", 0)(*j.prj, j.reducoes);
  EXPECT_EQ(w.graf1->shown().title, esperado.title);
  EXPECT_EQ(w.graf1->shown().series, esperado.series);
}

TEST(FrmGraficos, Ativacao) {
  for (const bool media : {false, true}) {
    SCOPED_TRACE(media ? "reducao media" : "graficos");
    Janela j;
    j.reducoes[0].trem = "Usuário";
    j.reducoes[0].reducao_media = "10";
    frm_graficos w(*j.prj, j.reducoes, media);
    w.Form_Activate();
    EXPECT_TRUE(w.opt_deformacao->isChecked());
    if (media) {
      EXPECT_EQ(w.lista_graficos->currentIndex(), 4);
      EXPECT_EQ(w.nome_grafico(), "Redução Média (%)");
      EXPECT_EQ(w.graf1->shown().categories.front(), "Usuário");
      ASSERT_EQ(j.reducoes.size(), 1u);
      EXPECT_TRUE(j.reducoes[0].trem.empty());
    } else {
      confere_reducao_de_area(j, w);
    }
    // Another group and chart chosen, then the window active again.
    w.opt_producao->click();
    w.lista_graficos->setCurrentIndex(2);
    w.lista_graficos_Click();
    ASSERT_EQ(w.nome_grafico(), "Velocidade de Saída (m/s)   ");
    w.Form_Activate();
    confere_reducao_de_area(j, w);
  }
}

// The focus gone to another program and back: no window of this program was active between, so the
// window keeps the group and the chart chosen.
TEST(FrmGraficos, VoltaDeOutroProgramaMantemOGrafico) {
  Janela j;
  frm_graficos w(*j.prj, j.reducoes, false);
  w.show();
  QApplication::setActiveWindow(&w);
  QApplication::processEvents();
  w.opt_producao->click();
  w.lista_graficos->setCurrentIndex(2);
  w.lista_graficos_Click();
  ASSERT_EQ(w.nome_grafico(), "Velocidade de Saída (m/s)   ");
  QApplication::setActiveWindow(nullptr);  // another program active
  QApplication::processEvents();
  ASSERT_FALSE(w.isActiveWindow());
  QApplication::setActiveWindow(&w);
  QApplication::processEvents();
  ASSERT_TRUE(w.isActiveWindow());
  EXPECT_TRUE(w.opt_producao->isChecked());
  EXPECT_EQ(w.lista_graficos->currentText().toStdString(), "Velocidade Saída");
  EXPECT_EQ(w.nome_grafico(), "Velocidade de Saída (m/s)   ");
}

// Each chart of each group, printed: the preview opens over the window and Esc closes it; the
// window, active again, is back on the Deformação group and the area reduction chart.
TEST(FrmGraficos, PreviaFechadaVoltaAReducaoDeArea) {
  Janela j;
  frm_graficos w(*j.prj, j.reducoes, false);
  w.show();
  QApplication::setActiveWindow(&w);
  QApplication::processEvents();
  for (auto [g, opcao] : {std::pair{GrupoGraficos::Deformacao, w.opt_deformacao},
                          std::pair{GrupoGraficos::Producao, w.opt_producao},
                          std::pair{GrupoGraficos::Esforcos, w.opt_esforcos},
                          std::pair{GrupoGraficos::Parametros, w.opt_parametros}}) {
    const std::vector<int> entradas = entradas_grupo(g);
    for (int i = 0; i < static_cast<int>(entradas.size()); ++i) {
      opcao->click();
      w.lista_graficos->setCurrentIndex(i);
      w.lista_graficos_Click();
      const std::string lista = texto(entradas[static_cast<std::size_t>(i)]);
      SCOPED_TRACE(opcao->text().toStdString() + " / " + lista);
      ASSERT_EQ(w.nome_grafico(), construtor_do_texto(lista, 0)(*j.prj, j.reducoes).title);
      bool fechada = false;
      QTimer::singleShot(0, &w, [&] {
        QList<QPointer<platform::ReportPreview>> vistas;
        for (QWidget* t : QApplication::topLevelWidgets())
          if (auto* v = qobject_cast<platform::ReportPreview*>(t); v && v->isVisible()) vistas.append(v);
        for (QPointer<platform::ReportPreview> p : vistas) {
          QApplication::setActiveWindow(p);
          QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
          QApplication::sendEvent(&p->pages_view(), &esc);
          QApplication::processEvents();
          fechada = !p || !p->isVisible();
          if (p && p->isVisible()) p->close();  // never left waiting
        }
      });
      w.botao_imprimir->click();
      EXPECT_TRUE(fechada);
      QApplication::setActiveWindow(&w);  // the chart window active again, as when the preview closes
      QApplication::processEvents();
      ASSERT_TRUE(w.isActiveWindow());
      confere_reducao_de_area(j, w);
    }
  }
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
      saida_do_programa(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf}).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  // Two heading lines, then one line per picture: the logo (64 x 64) alone.
  int grandes = 0;
  for (qsizetype i = 2; i < imagens.size(); ++i) {
    const QStringList c = imagens[i].simplified().split(QLatin1Char(' '));
    if (c.size() > 4 && (c[3].toInt() > 64 || c[4].toInt() > 64)) ++grandes;
  }
  EXPECT_EQ(grandes, 0) << imagens.join(QLatin1Char('\n')).toStdString();
  const QString texto = saida_do_programa(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
  EXPECT_TRUE(texto.contains(QString::fromStdString(texto_gaiolas()))) << texto.toStdString();
  if (const char* dir = std::getenv("TOV_PNG_DIR"))
    saida_do_programa(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("80"), pdf,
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

// Every chart of the window, and of the speed window, shows the value axes its builder set (range
// and divisions, neither taken down to 0 nor rounded); every bar reaches at most the top of its
// axis, or, for a ratio above the top of 5, stands up to that top and is marked cut. A flat pass
// with a width/height ratio above 5 and a production equal in every pass are part of the mill.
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
      const platform::Axis& descrito = s.secondary_axis ? d.y2_axis : d.y_axis;
      ASSERT_TRUE(descrito.min && descrito.max);
      EXPECT_EQ(y->min(), *descrito.min);
      EXPECT_EQ(y->max(), *descrito.max);
      EXPECT_EQ(y->tickCount(), descrito.tick_count);
      const std::vector<platform::CutBar> cortadas = platform::cut_bars(d);
      for (std::size_t r = 0; r < s.values.size(); ++r) {
        const auto& v = s.values[r];
        if (!v) continue;
        ++barras;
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

void tecla(QWidget* w, int k) {
  QKeyEvent aperta(QEvent::KeyPress, k, Qt::NoModifier);
  QKeyEvent solta(QEvent::KeyRelease, k, Qt::NoModifier);
  QApplication::sendEvent(w, &aperta);
  QApplication::sendEvent(w, &solta);
}

QChartView* vista(const frm_graficos& w) { return w.graf1->findChild<QChartView*>(); }

QValueAxis* eixo_valores(QChart* c) {
  for (QAbstractAxis* a : c->axes(Qt::Vertical))
    if (a->alignment() == Qt::AlignLeft) return qobject_cast<QValueAxis*>(a);
  return nullptr;
}

QBarSet* barras(QChart* c) {
  for (QAbstractSeries* s : c->series())
    if (auto* b = qobject_cast<QAbstractBarSeries*>(s))
      if (!b->barSets().isEmpty()) return b->barSets().front();
  return nullptr;
}

// The pixel of the chart view's picture at a value of the chart (category, value).
QColor pixel(QChartView* v, const QImage& imagem, double categoria, double valor, double dy = 0) {
  QChart* c = v->chart();
  QAbstractSeries* serie = c->series().front();
  const QPointF p = v->mapFromScene(c->mapToScene(c->mapToPosition(QPointF(categoria, valor), serie)));
  return imagem.pixelColor(static_cast<int>(p.x()), static_cast<int>(p.y() + dy));
}

bool azul(const QColor& c) { return c.blue() > 150 && c.red() < 120; }

std::string pdf_da_pagina(const frm_graficos& w, const QTemporaryDir& pasta) {
  const QString pdf = pasta.filePath(QStringLiteral("pagina.pdf"));
  if (!platform::write_report_pdf(*w.relatorio_grafico(), pdf.toStdString())) return {};
  return saida_do_programa(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}).toStdString();
}

// A ratio far above the others (a groove bottom radius nearly 0) leaves the ratio chart on its
// range of 0 to 5, where ratios of 0,1 to 1,4 read: the outlier's bar stands up to the top, with
// the band that marks it cut, and its value is written beside it, on the window and on the page.
// Through the window's own controls: "Parâmetros do Passe", then the list back onto its first entry.
TEST(FrmGraficos, RazaoForaDaEscalaFicaCortadaNoTopo) {
  Janela j;
  auto& r = j.prj->resultados_passe;
  r[8][slot::raio_fundo] = r[7][slot::raio_fundo] / 180;  // pass 8 (an oval after a square): ratio 180
  ASSERT_NEAR(pega_raiobarra(*j.prj, 8), 180, 1e-9);
  frm_graficos w(*j.prj, j.reducoes, false);
  w.show();
  clica_no_meio(w.opt_parametros);
  tecla(w.lista_graficos, Qt::Key_Down);
  tecla(w.lista_graficos, Qt::Key_Up);
  ASSERT_EQ(w.lista_graficos->currentText().toStdString(), "Raio barra / Raio fundo canal");
  ASSERT_EQ(w.nome_grafico(), "Raio barra / Raio fundo canal");
  QChart* c = vista(w)->chart();
  QValueAxis* y = eixo_valores(c);
  ASSERT_TRUE(y);
  EXPECT_EQ(y->min(), 0);
  EXPECT_EQ(y->max(), 5);
  QBarSet* b = barras(c);
  ASSERT_TRUE(b);
  const int ponto = 6;  // point n shows pass n + 1
  EXPECT_EQ(b->at(ponto), 5);
  EXPECT_LT(b->at(ponto - 1), 5);
  // Drawn: blue up to the top, crossed by a white band just below it.
  const QImage imagem = vista(w)->grab().toImage();
  const double faixa = std::min(12.0, c->plotArea().height() / 4);
  EXPECT_TRUE(azul(pixel(vista(w), imagem, ponto, 5, faixa + 12))) << pixel(vista(w), imagem, ponto, 5, faixa + 12).name().toStdString();
  EXPECT_EQ(pixel(vista(w), imagem, ponto, 5, faixa + 2), QColor(Qt::white));
  if (const char* dir = std::getenv("TOV_PNG_DIR")) w.grab().save(QString::fromUtf8(dir) + "/razao_cortada.png");
  QTemporaryDir pasta;
  EXPECT_NE(pdf_da_pagina(w, pasta).find("180,00"), std::string::npos);
}

// A width ratio of 4,8 puts the ratio chart on 0 to 5 in 25 divisions, more labels than the
// window's height holds: every division keeps its tick and grid line, and the labels written are
// the whole units, at one even step.
TEST(FrmGraficos, RazaoDeZeroACincoTodasAsDivisoes) {
  Janela j;
  auto& r = j.prj->resultados_passe;
  r[5][slot::largura_canal] = r[5][slot::largura_saida] / 4.8;
  frm_graficos w(*j.prj, j.reducoes, false);
  w.show();
  QApplication::processEvents();  // the activation, on the area reduction chart
  w.opt_parametros->click();
  w.lista_graficos->setCurrentIndex(1);
  w.lista_graficos_Click();
  QApplication::processEvents();
  ASSERT_EQ(w.nome_grafico(), "Largura barra / Largura canal");
  const platform::ChartDescription& d = w.graf1->shown();
  ASSERT_EQ(d.y_axis.max, 5);
  ASSERT_EQ(d.y_axis.tick_count, 26);
  confere_textos_legiveis(vista(w), d);
  std::vector<std::string> escritos;
  for (const platform::WrittenLabel& l : platform::written_value_labels(vista(w)->chart(), Qt::AlignLeft))
    escritos.push_back(l.text.toStdString());
  EXPECT_EQ(escritos, (std::vector<std::string>{"0,00", "1,00", "2,00", "3,00", "4,00", "5,00"}));
  if (const char* dir = std::getenv("TOV_PNG_DIR")) w.grab().save(QString::fromUtf8(dir) + "/razao_0_5.png");
}

// The 49-pass mill: every pass has its bar, drawn up from the bottom of the value axis its builder
// set, and the stand names are thinned to what fits, written whole, from the first to the last.
TEST(FrmGraficos, CinquentaPassesTemTodasAsBarras) {
  auto prj = std::make_unique<Projeto>();
  exemplos_programa()[4].monta(*prj);
  inicializa_tabelas_constantes(prj->constantes);
  calcula_laminador(*prj);
  std::vector<RegistroReducaoMedia> reducoes(1);
  frm_graficos w(*prj, reducoes, false);
  w.show();
  for (QRadioButton* grupo : {w.opt_deformacao, w.opt_esforcos}) {
    clica_no_meio(grupo);
    SCOPED_TRACE(w.nome_grafico());
    const platform::ChartDescription& d = w.graf1->shown();
    ASSERT_EQ(d.categories.size(), 49u);
    QChart* c = vista(w)->chart();
    QBarSet* b = barras(c);
    ASSERT_TRUE(b);
    ASSERT_EQ(b->count(), 49);
    QValueAxis* y = eixo_valores(c);
    ASSERT_TRUE(y);
    EXPECT_EQ(y->min(), *d.y_axis.min);
    EXPECT_EQ(y->max(), *d.y_axis.max);
    const QImage imagem = vista(w)->grab().toImage();
    for (int i = 0; i < 49; ++i) {
      ASSERT_TRUE(d.series[0].values[static_cast<std::size_t>(i)]);
      EXPECT_GT(*d.series[0].values[static_cast<std::size_t>(i)], 0);
      EXPECT_EQ(b->at(i), *d.series[0].values[static_cast<std::size_t>(i)]);
      EXPECT_LE(b->at(i), y->max());
      EXPECT_GE(b->at(i), y->min());
      EXPECT_TRUE(azul(pixel(vista(w), imagem, i, y->min(), -2))) << "point " << i;
    }
    EXPECT_GE(confere_rotulos_escritos(vista(w), d.categories), 8u);
  }
  if (const char* dir = std::getenv("TOV_PNG_DIR")) w.grab().save(QString::fromUtf8(dir) + "/cinquenta_passes.png");
}

// Clicks "Imprimir..." of a chart window placed at `onde`: the preview opens where the program
// puts it, not where the window system would: centred on the chart window, moved inside the
// available screen.
void confere_previa(QPoint onde) {
  Janela j;
  frm_graficos w(*j.prj, j.reducoes, false);
  w.move(onde);
  w.show();
  QRect previa;
  QTimer::singleShot(0, &w, [&] {
    for (QWidget* t : QApplication::topLevelWidgets())
      if (auto* p = qobject_cast<platform::ReportPreview*>(t); p && p->isVisible()) {
        previa = p->frameGeometry();
        p->close();
      }
  });
  clica_no_meio(w.botao_imprimir);
  ASSERT_FALSE(previa.isEmpty());
  const QRect tela = w.screen()->availableGeometry();
  EXPECT_TRUE(tela.contains(previa)) << previa.x() << "," << previa.y();
  QRect esperado(QPoint(0, 0), previa.size());
  esperado.moveCenter(w.frameGeometry().center());
  esperado.moveLeft(std::clamp(esperado.left(), tela.left(), tela.right() - esperado.width() + 1));
  esperado.moveTop(std::clamp(esperado.top(), tela.top(), tela.bottom() - esperado.height() + 1));
  EXPECT_NEAR(previa.left(), esperado.left(), 2);
  EXPECT_NEAR(previa.top(), esperado.top(), 2);
}

// The print preview is given its place by the program: inside the available screen, centred on
// the chart window as far as the screen allows.
TEST(FrmGraficos, PreviaDentroDaTela) {
  const QRect tela(0, 0, 1600, 962);
  struct Caso {
    QSize desejado;
    QRect janela;
    QMargins moldura;
    QRect esperado;
  } casos[] = {
      // Centred on the chart window.
      {{1000, 700}, {300, 100, 650, 570}, {1, 22, 1, 1}, {125, 45, 1000, 700}},
      // A chart window low on the screen: centred on it the preview would reach below.
      {{1000, 700}, {466, 400, 650, 570}, {1, 22, 1, 1}, {291, 261, 1000, 700}},
      // A screen smaller than the preview: as large as it allows.
      {{1000, 700}, {0, 0, 650, 570}, {1, 22, 1, 1}, {1, 22, 798, 577}},
  };
  for (const Caso& c : casos) {
    const QRect pequena(0, 0, 800, 600);
    const QRect disponivel = c.esperado.width() < 1000 ? pequena : tela;
    const QRect g = geometria_previa(c.desejado, disponivel, c.janela, c.moldura);
    EXPECT_EQ(g, c.esperado);
    EXPECT_TRUE(disponivel.contains(g.marginsAdded(c.moldura)));
  }

  confere_previa(QPoint(0, 0));

  // On a screen of 1600 x 1000, where the preview fits as it is: the program still gives it its
  // place. Run in a process of its own on such a screen.
  QTemporaryDir pasta;
  const QString config = pasta.filePath(QStringLiteral("tela.json"));
  QFile f(config);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(R"({"screens": [{"name": "Grande", "x": 0, "y": 0, "width": 1600, "height": 1000,
              "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
  f.close();
  QProcess p;
  QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
  ambiente.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=") + config);
  ambiente.insert(QStringLiteral("TOV_TELA_GRANDE"), QStringLiteral("1"));
  p.setProcessEnvironment(ambiente);
  p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=FrmGraficos.PreviaNumaTelaGrande")});
  ASSERT_TRUE(p.waitForFinished(60000));
  const QString saida = QString::fromUtf8(p.readAllStandardOutput());
  EXPECT_EQ(p.exitCode(), 0) << saida.toStdString();
  EXPECT_TRUE(saida.contains(QStringLiteral("[       OK ] FrmGraficos.PreviaNumaTelaGrande"))) << saida.toStdString();
}

// Run by the test above on a large screen.
TEST(FrmGraficos, PreviaNumaTelaGrande) {
  if (qgetenv("TOV_TELA_GRANDE").isEmpty()) GTEST_SKIP();
  ASSERT_EQ(QApplication::primaryScreen()->availableGeometry(), QRect(0, 0, 1600, 1000));
  confere_previa(QPoint(800, 400));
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
  EXPECT_TRUE(platform::write_report_pdf(*w.relatorio_grafico(), pasta.toStdString() + "/grafico_impresso.pdf"));
  // The temperature and area reduction charts of two shipped examples, on the window and printed.
  for (std::size_t e : {0u, 2u}) {
    auto prj = std::make_unique<Projeto>();
    exemplos_programa()[e].monta(*prj);
    inicializa_tabelas_constantes(prj->constantes);
    calcula_laminador(*prj);
    std::vector<RegistroReducaoMedia> reducoes(1);
    frm_graficos x(*prj, reducoes, false);
    x.show();
    x.seleciona_grupo(GrupoGraficos::Deformacao);
    for (int i : {0, 2}) {  // "Redução Área", "Temperatura"
      x.lista_graficos->setCurrentIndex(i);
      x.lista_graficos_Click();
      const QString nome = QStringLiteral("/exemplo%1_grafico%2").arg(e).arg(i);
      x.grab().save(QString::fromUtf8(pasta) + nome + QStringLiteral(".png"));
      EXPECT_TRUE(platform::write_report_pdf(*x.relatorio_grafico(), pasta.toStdString() + nome.toStdString() + ".pdf"));
    }
  }
}

}  // namespace
