#include "tools/frm_modo_velocidade.h"

#include <QBarCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QSlider>
#include <QStatusBar>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "calc/calculo.h"
#include "model/campos.h"
#include "model/projeto.h"
#include "platform/qt/chart_view.h"
#include "model/constantes.h"
#include "support/exemplos_programa.h"
#include "support/fixture_projeto.h"
#include "platform/qt/rotulos_escritos.h"
#include "model/banco_projeto.h"
#include "platform/database.h"
#include "platform/qt/grade.h"
#include "support/arquivo_projeto.h"
#include "support/compara_projeto.h"
#include "views/grade_tecnica.h"
#include "views/grade_tecnica_painel.h"
#include "views/janela_teste.h"
#include "views/modo_tecnico.h"

namespace {

// Text typed over what the box held, as the user types it.
void digita(QLineEdit* caixa, const QString& texto) {
  caixa->selectAll();
  caixa->insert(texto);
}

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
  digita(j.w->txt_prod_gap, "7,5");
  j.w->txt_prod_gap_Enter();  // switches to rpm-driven speeds and applies the typed one
  EXPECT_NE(j.w->lbl_vel_lamin_nova->text(), "-");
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
    digita(j.w->txt_prod_gap, t);
    j.w->txt_prod_gap_Enter();
  }
  EXPECT_EQ(j.prj->dados_gerais[campo_geral::producao_continua], "100");
  EXPECT_EQ(j.prj->resultados_passe, antes);
}

// A refused speed shows no result for it: the new values read "-", as before any step.
TEST(FrmModoVelocidade, VelocidadeRecusadaMostraTraco) {
  Janela j;
  digita(j.w->txt_prod_gap, "7,5");
  j.w->txt_prod_gap_Enter();
  j.w->txt_prod_gap_Enter();
  ASSERT_NE(j.w->lbl_vel_lamin_nova->text(), "-");
  for (const char* t : {"abc", "0"}) {
    SCOPED_TRACE(t);
    digita(j.w->txt_prod_gap, t);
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

// The window opened from the main window's menu on the example project's file: a new finishing
// speed typed with Enter, then Confirmar.
class VelocidadeNaJanela : public JanelaTeste {
 protected:
  void SetUp() override {
    JanelaTeste::SetUp();
    janela->cria_modos();
    inicia_com_exemplo();
    ASSERT_EQ(janela->estado().projeto_aberto, 1);
    // The grid's operational results, which show the pass's speeds, opened.
    PainelGradeTecnica& painel = janela->modo<ModoTecnico>()->painel();
    const int resultados = painel.conteudo().linha_do_rotulo(titulo_secao(SecaoGrade::Resultados, 0));
    ASSERT_GT(resultados, 0);
    clica_celula(*painel.grade, resultados, 1);
    ASSERT_GT(painel.conteudo().linha_do_rotulo("Velocidade de Saída"), 0);
  }
  // Ferramentas > Modo Velocidade: `velocidade` typed, Enter, then the button `botao`.
  void usa_janela(const char* velocidade, const char* botao) {
    usuario->ao_executar = [=, this](QDialog& d) {
      auto* w = qobject_cast<frm_modo_velocidade*>(&d);
      if (!w) return static_cast<int>(QDialog::Rejected);
      EXPECT_TRUE(janela->estado().modo_velocidade_ativo);
      digita(w->txt_prod_gap, QString::fromLatin1(velocidade));
      w->txt_prod_gap_Enter();
      filho<QPushButton>(*w, botao)->click();
      return w->result();
    };
    filho<QAction>(*janela, "mnu_modovelocidade")->trigger();
    QApplication::processEvents();
    ASSERT_EQ(usuario->janelas.size(), 1u);
    EXPECT_FALSE(janela->estado().modo_velocidade_ativo);
  }
  // Every cell of the technical grid as it is shown.
  std::vector<QString> grade_mostrada() {
    platform::GridControl& g = *janela->modo<ModoTecnico>()->painel().grade;
    std::vector<QString> t;
    for (int r = 0; r < g.Rows(); ++r)
      for (int c = 0; c < g.Cols(); ++c) t.push_back(g.TextMatrix(r, c));
    return t;
  }
  // The screen shows the project in memory: a fresh refresh of the view changes nothing in it.
  void tela_igual_a_memoria() {
    const std::vector<QString> mostrada = grade_mostrada();
    janela->atualiza_vista_atual();
    EXPECT_EQ(grade_mostrada(), mostrada);
  }
  double velocidade_acabador() {
    const Projeto& prj = janela->projeto();
    return prj.resultados_passe[passe_acabador(prj)][slot::velocidade_saida];
  }
};

// Confirmar saves what the window changed: the file then holds the new roll speeds, the title
// carries no mark of unsaved work and the main window shows the recalculated mill.
TEST_F(VelocidadeNaJanela, ConfirmarGravaNoArquivo) {
  const std::string antes = conteudo_arquivo(caminho);
  const double v0 = velocidade_acabador();
  usa_janela("7", "botao_confirmar");
  const Projeto& prj = janela->projeto();
  ASSERT_NEAR(velocidade_acabador(), 7, 0.01);
  ASSERT_NE(v0, velocidade_acabador());
  EXPECT_TRUE(conteudo_arquivo(caminho) != antes) << "the file was not written";
  Projeto lido;
  le_projeto_gravado(lido, caminho);
  espera_projetos_iguais(lido, prj);
  EXPECT_FALSE(prj.gravacao_falhou);
  EXPECT_FALSE(janela->windowTitle().startsWith('*'));
  EXPECT_TRUE(usuario->mensagens.empty());
  tela_igual_a_memoria();
}

// Cancelar puts back what the window changed: the file is not written and the speeds are those
// found at opening.
TEST_F(VelocidadeNaJanela, CancelarNaoGrava) {
  const std::string antes = conteudo_arquivo(caminho);
  const double v0 = velocidade_acabador();
  usa_janela("7", "botao_cancelar");
  EXPECT_NEAR(velocidade_acabador(), v0, 0.01);
  EXPECT_TRUE(conteudo_arquivo(caminho) == antes) << "the file was written";
  tela_igual_a_memoria();
}

// With the file moved away, the save of Confirmar fails: the failure is said in a box, in the
// status bar and by the title's mark; the new speeds stay in memory and on screen, and the moved
// file keeps what it held.
TEST_F(VelocidadeNaJanela, ConfirmarComGravacaoFalhaDiz) {
  const std::string renomeado = projetos.arquivo("renomeado.tov");
  std::filesystem::rename(caminho, renomeado);
  const std::string antes = conteudo_arquivo(renomeado);
  usa_janela("7", "botao_confirmar");
  EXPECT_NEAR(velocidade_acabador(), 7, 0.01);
  const platform::DbError movido(platform::DbErrorKind::Moved, "moved");
  const QString falha = QString::fromStdString(mensagem_falha_gravacao(caminho, movido));
  ASSERT_EQ(usuario->mensagens.size(), 1u);
  EXPECT_EQ(usuario->mensagens.back().texto, falha);
  EXPECT_EQ(janela->statusBar()->currentMessage(), falha);
  EXPECT_TRUE(janela->windowTitle().startsWith('*'));
  EXPECT_TRUE(janela->projeto().gravacao_falhou);
  EXPECT_TRUE(conteudo_arquivo(renomeado) == antes) << "the moved file was written";
  tela_igual_a_memoria();
}

}  // namespace
