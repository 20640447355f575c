/*
 * Drives the title-block editor, the scale dialog and the main window's print command by filling
 * widgets and calling their click handlers directly. The first editor test stores a row in an
 * example project, opens the window on it, then reads the row back from the same project. The
 * scale tests put a recording function in `imprime`, so the requests that get past the dialog can
 * be counted without a printer. File names and yes/no answers are queued in an `InteracaoTeste`
 * before the command that needs them.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <cstdlib>
#include <memory>

#include "app/janela_principal_teste.h"
#include "app/novo_calibra.h"
#include "drawing/dados_desenho.h"
#include "drawing/frm_escala.h"
#include "model/dados_impressao.h"
#include "model/projeto.h"
#include "platform/qt/limite_texto.h"
#include "platform/qt/impressao.h"
#include "support/relato_gravacao_teste.h"
#include "support/arquivo_projeto.h"
#include "support/fixture_projeto.h"

namespace {

TEST(DadosDesenhoJanela, LoadsTheRowStoresOneAndKeepsTheRevisionWithItsNumber) {
  PastaTemporaria pasta;
  auto prj = std::make_unique<Projeto>();
  grava_exemplo_em_arquivo(*prj, pasta.arquivo("exemplo.tov"));
  // Chosen before the row is stored: neither the store, the editor nor the reload takes a pass
  // number, only the project.
  prj->passe_atual = 4;
  DadosDesenho d;
  d.empresa = "Empresa";
  d.numero_desenho = "N-4";
  d.revisao = "C";
  d.data_visto = "10/11/2024";
  RelatoGravacaoTeste relato;
  ASSERT_EQ(grava_dados_desenho(*prj, relato, d), GravacaoDesenho::Gravado);

  InteracaoTeste usuario;
  dados_desenho w(*prj, relato, usuario);
  EXPECT_EQ(w.txt_empresa->text(), "Empresa");
  EXPECT_EQ(w.txt_revisao->text(), "C");
  // Day first: the stored 10/11/2024 is 10 November. Both numbers are valid months, so a
  // month-first reading would not fail but give 11 October.
  EXPECT_EQ(w.txt_data_visto->date(), QDate(2024, 11, 10));
  EXPECT_EQ(w.txt_data_desenho->date(), QDate::currentDate());  // no date stored: today
  EXPECT_EQ(limite_caracteres(w.txt_numero_desenho), 10);
  EXPECT_EQ(limite_caracteres(w.txt_visto), 20);
  // Emptying the number empties and disables the revision.
  w.txt_numero_desenho->clear();
  EXPECT_FALSE(w.txt_revisao->isEnabled());
  EXPECT_EQ(w.txt_revisao->text(), "");
  // A new number does not bring the cleared revision back: the row is stored with "N-4b" and no
  // revision, not with the old "C".
  w.txt_numero_desenho->setText("N-4b");
  // The apostrophe and the accent must come back unchanged from the stored row.
  w.txt_desenho->setText("D'Ávila");
  w.ok_btn_Click();
  ASSERT_TRUE(w.gravados());
  const DadosDesenho lido = carrega_dados_desenho(*prj);
  EXPECT_EQ(lido.numero_desenho, "N-4b");
  EXPECT_EQ(lido.revisao, "");
  EXPECT_EQ(lido.desenho, "D'Ávila");
  EXPECT_EQ(lido.data_desenho, "");  // shown as today, not changed: the pass still has none
  EXPECT_EQ(lido.data_visto, "10/11/2024");
}

// Every caption of the title-block editor is shown whole and ends before the box it names.
TEST(DadosDesenhoJanela, CaptionsAreShownWholeBeforeTheirBoxes) {
  PastaTemporaria pasta;
  auto prj = std::make_unique<Projeto>();
  grava_exemplo_em_arquivo(*prj, pasta.arquivo("exemplo.tov"));
  RelatoGravacaoTeste relato;
  InteracaoTeste usuario;
  dados_desenho w(*prj, relato, usuario);
  // Shown before measuring, since Qt applies pending layouts when a window is shown and earlier
  // sizes could be provisional.
  w.show();
  for (QLabel* l : w.findChildren<QLabel*>()) {
    SCOPED_TRACE(l->text().toStdString());
    EXPECT_GE(l->width(), l->sizeHint().width());
    // Caption and box are both mapped to window coordinates, so that their rectangles can be
    // compared.
    const QRect r(l->mapTo(&w, QPoint(0, 0)), l->size());
    for (QLineEdit* e : w.findChildren<QLineEdit*>()) {
      // `findChildren` searches nested containers too; only boxes sharing the caption's parent are
      // compared with it.
      if (e->parentWidget() != l->parentWidget()) continue;
      EXPECT_FALSE(r.intersects(QRect(e->mapTo(&w, QPoint(0, 0)), e->size()))) << e->objectName().toStdString();
      // `right()` is left + width - 1 in the parent's coordinates: a box at 10, 90 wide, ends at
      // 99 and fits a parent 100 wide.
      EXPECT_LE(e->geometry().right(), e->parentWidget()->width());
    }
  }
  if (const char* dir = std::getenv("TOV_RENDER_DIR")) w.grab().save(QString::fromUtf8(dir) + "/dados_desenho.png");
}

TEST(FrmEscala, ARefusedRatioBoxIsEmptiedAndTheDialogStaysOpen) {
  frm_escala f;
  EXPECT_TRUE(f.imp_cotas->isChecked());
  std::vector<OpcoesImpressaoDesenho> pedidos;
  // Answers as printing would, naming the box at fault from `recusada`: 1 for the first, 2 for the
  // second.
  f.imprime = [&](const OpcoesImpressaoDesenho& o) {
    pedidos.push_back(o);
    const RazaoLivre r = le_razao_livre(o.esc1, o.esc2);
    return r.recusada == 1   ? ResultadoImpressao::Escala1Recusada
           : r.recusada == 2 ? ResultadoImpressao::Escala2Recusada
                             : ResultadoImpressao::Impresso;
  };
  f.opcao_livre->setChecked(true);
  f.txt_esc1->setText("0");
  f.txt_esc2->setText("3");
  f.botao_imprimir_Click();
  EXPECT_EQ(f.txt_esc1->text(), "");
  EXPECT_EQ(f.txt_esc2->text(), "3");
  f.txt_esc1->setText("1");
  f.botao_imprimir_Click();
  // Two clicks but one request: 0:3 was stopped in the dialog, before `imprime` was called.
  ASSERT_EQ(pedidos.size(), 1u);
  EXPECT_EQ(pedidos[0].opcao, 2);
  EXPECT_EQ(pedidos[0].esc1, "1");
  EXPECT_EQ(f.txt_esc1->text(), "1");
}

// The dialog opens on the automatic scale, so "Imprimir" prints at once; a free ratio that is no
// number, 0 or beyond any sheet is refused with the reason and nothing is printed; a ratio typed
// with the point prints as the comma reads it.
TEST(FrmEscala, OpensOnTheAutomaticScaleAndSaysWhyARatioIsRefused) {
  frm_escala f;
  EXPECT_TRUE(f.opcao_automatica->isChecked());
  std::vector<OpcoesImpressaoDesenho> pedidos;
  f.imprime = [&](const OpcoesImpressaoDesenho& o) {
    pedidos.push_back(o);
    // The ratio counts only for option 2, so the automatic request prints whatever the ratio boxes
    // hold.
    return le_razao_livre(o.esc1, o.esc2).recusada == 0 || o.opcao != 2 ? ResultadoImpressao::Impresso
                                                                           : ResultadoImpressao::Escala1Recusada;
  };
  f.botao_imprimir_Click();
  ASSERT_EQ(pedidos.size(), 1u);
  EXPECT_EQ(pedidos[0].opcao, 0);
  f.opcao_livre->setChecked(true);
  for (const char* recusado : {"abc", "0", "-2", "1e308", ""}) {
    f.txt_esc1->setText(recusado);
    // The second box is kept valid, so that the first alone causes the refusal. The count stays at
    // the 1 left by the automatic print.
    f.txt_esc2->setText("2");
    f.botao_imprimir_Click();
    EXPECT_EQ(pedidos.size(), 1u) << recusado;
    EXPECT_TRUE(f.lbl_status->text().startsWith("Livre: ")) << recusado << " " << f.lbl_status->text().toStdString();
    EXPECT_TRUE(f.txt_esc1->text().isEmpty()) << recusado;
  }
  f.txt_esc1->setText("1.5");
  f.txt_esc2->setText("2,5");
  f.botao_imprimir_Click();
  ASSERT_EQ(pedidos.size(), 2u);
  EXPECT_EQ(pedidos[1].esc1, "1,5");
  EXPECT_EQ(pedidos[1].esc2, "2,5");
  // 1,5 / 2,5 = 0,6, doubled to 1,2 because the drawing factor of a 1:1 sheet is 2.
  EXPECT_DOUBLE_EQ(*le_razao_livre(pedidos[1].esc1, pedidos[1].esc2).fator, 1.2);
  // An accepted print also clears the reason left by the last refusal.
  EXPECT_TRUE(f.lbl_status->text().isEmpty());
  if (const char* dir = std::getenv("TOV_RENDER_DIR")) {
    f.txt_esc1->setText("abc");
    f.botao_imprimir_Click();
    f.grab().save(QString::fromUtf8(dir) + "/frm_escala.png");
  }
}

TEST(ImprimeMotor, TheToolbarCommandPrintsThePageToAChosenPdf) {
  // With a printer the page would go to it: only a machine without one shows the PDF road.
  if (platform::has_default_printer()) GTEST_SKIP() << "a default printer is installed";
  PastaPrograma programa;
  PastaTemporaria projetos;
  auto usuario = std::make_shared<InteracaoTeste>();
  auto janela = std::make_unique<novo_calibra>(usuario);
  janela->cria_modos();
  const std::string caminho = projetos.arquivo("exemplo.tov");
  grava_exemplo(caminho);
  usuario->arquivos.push_back(QString::fromStdString(caminho));
  janela->mnu_abrir_Click();
  // Starts away from 0, so that the 0 expected after the command shows it was reset.
  janela->estado().modo_escala_impressao = 2;
  const std::string pdf = projetos.arquivo("motor.pdf");
  usuario->arquivos.push_back(QString::fromStdString(pdf));
  usuario->respostas = {true};
  janela->barra_ferramentas_ButtonClick(QStringLiteral("impmotor"));
  // Must stop the test here when nothing was asked: `back()` on an empty list is undefined.
  ASSERT_FALSE(usuario->perguntas.empty());
  EXPECT_EQ(usuario->perguntas.back(), "Desejas imprimir?");
  EXPECT_TRUE(QFile::exists(QString::fromStdString(pdf)));
  EXPECT_EQ(janela->estado().modo_escala_impressao, 0);
  EXPECT_TRUE(usuario->mensagens.empty());
  // Keeps yes answers ready in case closing the window asks something.
  usuario->respostas.assign(5, true);
  janela->hide();
}

}  // namespace
