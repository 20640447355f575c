#include "tools/frm_blocos.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QKeyEvent>
#include <QStatusBar>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "calc/calculo.h"
#include "model/campos.h"
#include "model/projeto.h"
#include "platform/qt/chart_view.h"
#include "model/banco_projeto.h"
#include "platform/database.h"
#include "support/arquivo_projeto.h"
#include "support/compara_projeto.h"
#include "support/fixture_projeto.h"
#include "views/janela_teste.h"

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

bool vermelha(const QLineEdit* caixa) { return caixa->styleSheet().contains(QStringLiteral("255, 0, 0")); }

// Keys typed into a box, one by one, as the user types them.
void digita(QLineEdit* caixa, const QString& teclas) {
  for (const QChar ch : teclas) {
    QKeyEvent k(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
    QApplication::sendEvent(caixa, &k);
  }
}

void apaga(QLineEdit* caixa) {
  QKeyEvent k(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
  QApplication::sendEvent(caixa, &k);
}

// A speed that is not a number, or a block with a stand that does not roll: nothing changes.
TEST(FrmBlocos, RecusasNaoMudamNada) {
  Janela j;
  const std::string producao = j.prj->dados_gerais[campo_geral::producao_continua];
  j.w->txt_rpm->setText("abc");
  EXPECT_FALSE(j.w->botao_confirmar_Click());
  EXPECT_EQ(j.w->txt_rpm->text(), QStringLiteral("abc"));
  j.w->txt_rpm->setText("1200");
  j.w->cmb_blocos->setCurrentIndex(1);
  EXPECT_FALSE(j.w->botao_confirmar_Click());
  EXPECT_TRUE(j.confirmados.empty());
  EXPECT_EQ(j.prj->dados_gerais[campo_geral::producao_continua], producao);
  EXPECT_TRUE(j.w->graf_motorMT->isHidden());
}

// A refused speed stays in its box as typed, red, and the status line names the range; the box
// turns plain as soon as what is typed is taken, and the next Confirmar takes it.
TEST(FrmBlocos, VelocidadeRecusadaFicaMarcadaNaCaixa) {
  for (const char* recusada : {"1e308", "12000", "0", "-5", "abc", ""}) {
    SCOPED_TRACE(recusada);
    Janela j;
    j.w->txt_rpm->setText(QString::fromUtf8(recusada));
    EXPECT_FALSE(j.w->botao_confirmar_Click());
    EXPECT_EQ(j.w->txt_rpm->text(), QString::fromUtf8(recusada));
    EXPECT_TRUE(vermelha(j.w->txt_rpm));
    EXPECT_EQ(j.w->lbl_status->text(),
              QStringLiteral("Velocidade do motor: Valor inválido: informe um número maior que 0 e até 10000"));
    EXPECT_TRUE(j.confirmados.empty());
    j.w->txt_rpm->selectAll();
    digita(j.w->txt_rpm, QStringLiteral("99999"));
    EXPECT_TRUE(vermelha(j.w->txt_rpm));
    apaga(j.w->txt_rpm);
    EXPECT_FALSE(vermelha(j.w->txt_rpm));  // 9999 is a motor speed
    // but not one the block's motor (M2, up to 1800 rpm) runs at: Confirmar says so.
    EXPECT_FALSE(j.w->botao_confirmar_Click());
    EXPECT_EQ(j.w->lbl_status->text().toStdString(),
              "Velocidade do motor: Valor inválido: informe um número maior que 0 e até 1800");
    EXPECT_TRUE(j.confirmados.empty());
    j.w->txt_rpm->selectAll();
    digita(j.w->txt_rpm, QStringLiteral("1500"));
    EXPECT_TRUE(j.w->botao_confirmar_Click());
    EXPECT_FALSE(vermelha(j.w->txt_rpm));
    EXPECT_TRUE(j.w->lbl_status->text().isEmpty());
    EXPECT_EQ(j.confirmados.size(), 2u);
  }
}

// The window opened from the main window's menu on a file of the example mill with a finishing
// block of stands C5 and C6 (pass rows 10 and 11).
class BlocosNaJanela : public JanelaTeste {
 protected:
  void SetUp() override {
    JanelaTeste::SetUp();
    janela->resize(1280, 800);
    janela->show();
    janela->cria_modos();
    caminho = projetos.arquivo("blocos.tov");
    grava_laminador_em_arquivo(monta_exemplo_com_bloco, caminho);
    abre_pelo_menu(caminho);
    QApplication::processEvents();
    ASSERT_EQ(janela->estado().projeto_aberto, 1);
    ASSERT_EQ(janela->projeto().quantidade_blocos, 1);
  }
  // Ferramentas > Modo Blocos: the motor speed `rpm` confirmed, then Fechar.
  void confirma(const char* rpm) {
    usuario->ao_executar = [=](QDialog& d) {
      auto* w = qobject_cast<frm_blocos*>(&d);
      if (!w) return static_cast<int>(QDialog::Rejected);
      w->txt_rpm->setText(QString::fromLatin1(rpm));
      w->botao_confirmar->click();
      w->botao_fechar->click();
      return w->result();
    };
    filho<QAction>(*janela, "mnu_modo_blocos")->trigger();
    QApplication::processEvents();
    ASSERT_EQ(usuario->janelas.size(), 1u);
  }
};

// Confirmar saves each stand's new roll speed: when the window closes the file holds what memory
// holds and the title carries no mark of unsaved work.
TEST_F(BlocosNaJanela, ConfirmarGravaNoArquivo) {
  const std::string antes = conteudo_arquivo(caminho);
  const std::string rotacao = janela->projeto().dados_equip[10][col_equip::rotacao_passe];
  confirma("1200");
  const Projeto& prj = janela->projeto();
  ASSERT_NE(prj.dados_equip[10][col_equip::rotacao_passe], rotacao);
  EXPECT_TRUE(conteudo_arquivo(caminho) != antes) << "the file was not written";
  Projeto lido;
  le_projeto_gravado(lido, caminho);
  espera_projetos_iguais(lido, prj);
  EXPECT_EQ(lido.dados_gerais[campo_geral::producao_continua], "0");
  EXPECT_FALSE(prj.gravacao_falhou);
  EXPECT_FALSE(janela->windowTitle().startsWith('*'));
  EXPECT_TRUE(usuario->mensagens.empty());
}

// With the file moved away the saves fail: one box says so, and the status bar and the title's mark;
// the new speeds stay in memory and the moved file keeps what it held.
TEST_F(BlocosNaJanela, ConfirmarComGravacaoFalhaDiz) {
  const std::string renomeado = projetos.arquivo("renomeado.tov");
  std::filesystem::rename(caminho, renomeado);
  const std::string antes = conteudo_arquivo(renomeado);
  const std::string rotacao = janela->projeto().dados_equip[10][col_equip::rotacao_passe];
  confirma("1200");
  EXPECT_NE(janela->projeto().dados_equip[10][col_equip::rotacao_passe], rotacao);
  const platform::DbError movido(platform::DbErrorKind::Moved, "moved");
  const QString falha = QString::fromStdString(mensagem_falha_gravacao(caminho, movido));
  ASSERT_EQ(usuario->mensagens.size(), 1u);
  EXPECT_EQ(usuario->mensagens.back().texto, falha);
  EXPECT_EQ(janela->statusBar()->currentMessage(), falha);
  EXPECT_TRUE(janela->windowTitle().startsWith('*'));
  EXPECT_TRUE(conteudo_arquivo(renomeado) == antes) << "the moved file was written";
}

// A project without blocks: the menu command opens the window with an empty block list, and
// Confirmar says that a block is to be chosen and changes nothing.
class SemBlocosNaJanela : public JanelaTeste {};

TEST_F(SemBlocosNaJanela, ComandoAbreAJanelaVazia) {
  janela->resize(1280, 800);
  janela->show();
  janela->cria_modos();
  abre_exemplo();
  QApplication::processEvents();
  ASSERT_EQ(janela->projeto().quantidade_blocos, 0);
  const std::string antes = conteudo_arquivo(caminho);
  int blocos = -1;
  QString motivo;
  usuario->ao_executar = [&](QDialog& d) {
    auto* w = qobject_cast<frm_blocos*>(&d);
    if (!w) return static_cast<int>(QDialog::Rejected);
    blocos = w->cmb_blocos->count();
    w->txt_rpm->setText("1200");
    EXPECT_FALSE(w->botao_confirmar_Click());
    motivo = w->lbl_status->text();
    w->botao_fechar->click();
    return w->result();
  };
  filho<QAction>(*janela, "mnu_modo_blocos")->trigger();
  QApplication::processEvents();
  ASSERT_EQ(usuario->janelas, std::vector<QString>{"frm_blocos"});
  EXPECT_EQ(blocos, 0);
  EXPECT_EQ(motivo, "Escolha um bloco do laminador");
  EXPECT_TRUE(conteudo_arquivo(caminho) == antes) << "the file was written";
}

}  // namespace
