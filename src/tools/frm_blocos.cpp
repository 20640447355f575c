/*
 * A dialog sets one motor speed for all the passes of a chosen rolling block, and a mode opens it
 * on the open project. On confirmation, plano_bloco checks the typed speed and gives the passes
 * concerned, and the dialog hands them one by one to a callback supplied by the mode. The callback
 * changes the speed, recalculates, saves and notifies. Dialog and callback work on the same
 * Projeto, so the chart drawn after the passes shows the recalculated values. Once the dialog is
 * closed, the mode sends the final notices if a pass was changed.
 */
#include "tools/frm_blocos.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/qt/ajuda.h"
#include "platform/qt/interacao.h"
#include "platform/qt/textos.h"
#include "calc/calculo.h"
#include "calc/edicao_grade.h"
#include "calc/ferramentas/blocos.h"
#include "calc/ferramentas/caixas_janelas.h"
#include "model/campos.h"
#include "model/conversao.h"
#include "model/projeto.h"
#include "platform/qt/caixa_valor.h"
#include "platform/qt/chart_view.h"
#include "tools/comum_ferramentas.h"

frm_blocos::frm_blocos(Projeto& prj, ConfirmaPasse confirma_passe, QWidget* pai)
    : QDialog(pai), prj_(prj), confirma_passe_(std::move(confirma_passe)) {
  setObjectName(QStringLiteral("frm_blocos"));
  // The lambda reads lbl_status when it is called, and the label is created further down, so it
  // must not run before that.
  define_pagina_ajuda(this, pagina_ajuda::modos, [this](const QString& texto) { lbl_status->setText(texto); });
  // The title bar is shown without a close button.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  resize(595, 483);
  auto* raiz = new QHBoxLayout(this);
  auto* esquerda = new QVBoxLayout;
  quadro_velocidade = new QGroupBox(this);
  quadro_velocidade->setObjectName(QStringLiteral("quadro_velocidade"));
  auto* g = new QGridLayout(quadro_velocidade);
  QFont negrito = font();
  negrito.setBold(true);
  rotulo_blocos_ = new QLabel(quadro_velocidade);
  rotulo_velocidade_ = new QLabel(quadro_velocidade);
  auto* rpm = new QLabel(QStringLiteral("rpm"), quadro_velocidade);
  for (QLabel* l : {rotulo_blocos_, rotulo_velocidade_, rpm}) l->setFont(negrito);
  rotulo_velocidade_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  rotulo_blocos_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  cmb_blocos = new QComboBox(quadro_velocidade);
  cmb_blocos->setObjectName(QStringLiteral("cmb_blocos"));
  txt_rpm = new QLineEdit(quadro_velocidade);
  txt_rpm->setObjectName(QStringLiteral("txt_rpm"));
  txt_rpm->setFixedWidth(60);
  g->addWidget(rotulo_blocos_, 0, 0);
  g->addWidget(cmb_blocos, 0, 1);
  g->addWidget(rotulo_velocidade_, 1, 0);
  g->addWidget(txt_rpm, 1, 1);
  g->addWidget(rpm, 1, 2);
  g->setColumnStretch(3, 1);
  esquerda->addWidget(quadro_velocidade);
  lbl_status = new QLabel(this);
  lbl_status->setObjectName(QStringLiteral("lbl_status"));
  lbl_status->setWordWrap(true);
  esquerda->addWidget(lbl_status);
  quadro_grafico = new QGroupBox(this);
  quadro_grafico->setObjectName(QStringLiteral("quadro_grafico"));
  graf_motorMT = new platform::ChartView(quadro_grafico);
  graf_motorMT->setObjectName(QStringLiteral("graf_motorMT"));
  graf_motorMT->hide();  // until the first speed is confirmed
  (new QVBoxLayout(quadro_grafico))->addWidget(graf_motorMT);
  esquerda->addWidget(quadro_grafico, 1);
  raiz->addLayout(esquerda, 1);
  botao_confirmar = new QPushButton(this);
  botao_confirmar->setObjectName(QStringLiteral("botao_confirmar"));
  botao_fechar = new QPushButton(this);
  botao_fechar->setObjectName(QStringLiteral("botao_fechar"));
  raiz->addLayout(coluna_botoes({botao_confirmar, botao_fechar}));

  // Sets texts on the labels, group boxes and buttons, so they must all exist by now.
  modifica_blocos();
  // Blocks are numbered from 1 and list entries from 0, so block 1 is entry 0. Entries must stay
  // in block order without gaps, because the confirmation turns the index back into the block
  // number by adding 1.
  for (int b = 1; b <= std::min<int>(prj_.quantidade_blocos, kMaxBlocos); ++b)
    cmb_blocos->addItem(qs(prj_.blocos_laminador[static_cast<std::size_t>(b)].nomebloco));
  if (cmb_blocos->count() > 0) cmb_blocos->setCurrentIndex(0);
  connect(botao_confirmar, &QPushButton::clicked, this, [this] { botao_confirmar_Click(); });
  connect(botao_fechar, &QPushButton::clicked, this, [this] { accept(); });
  // The buttons are not auto-default, so Enter in this field confirms once and does not also press
  // a button.
  connect(txt_rpm, &QLineEdit::returnPressed, this, [this] { botao_confirmar_Click(); });
  // Red while the typed speed is refused, as every value box of the program.
  connect(txt_rpm, &QLineEdit::textEdited, this, [this] {
    if (const CaixaJanela* c = caixa_janela("frm_blocos", "txt_rpm")) marca_ao_digitar(txt_rpm, prj_, c->regra);
  });
}

void frm_blocos::modifica_blocos() {
  const int d = prj_.deslocamento_idioma;
  setWindowTitle(tx(941, d));
  rotulo_blocos_->setText(tx(985, d));
  quadro_velocidade->setTitle(tx(943, d));
  quadro_grafico->setTitle(tx(851, d));
  rotulo_velocidade_->setText(tx(944, d));
  botao_confirmar->setText(tx(940, d));
  botao_fechar->setText(tx(873, d));
}

// Returns true only when the plan was accepted and its passes were handed on. With an empty block
// list the index is -1, so block 0 is asked for.
bool frm_blocos::botao_confirmar_Click() {
  const PlanoBloco plano = plano_bloco(prj_, cmb_blocos->currentIndex() + 1, ss(txt_rpm->text()));
  // Called on every confirmation, with true only when the speed itself was refused.
  marca_recusa(txt_rpm, plano.recusa == RecusaBloco::Velocidade);
  lbl_status->setText(qs(plano.motivo));
  if (plano.recusa != RecusaBloco::Nenhuma) {
    // Nothing is changed: a refused speed stays in its box, marked and selected for the next one;
    // the block list is focused for a block whose passes cannot be found.
    if (plano.recusa == RecusaBloco::Velocidade) {
      txt_rpm->selectAll();
      txt_rpm->setFocus();
    } else {
      cmb_blocos->setFocus();
    }
    return false;
  }
  // Set after the refusals, which must leave the project alone, and before the loop, so that each
  // recalculation and save already includes it.
  prj_.dados_gerais[campo_geral::producao_continua] = "0";
  // The passes get the plan's number written for the project's language, not the text as typed.
  const std::string rpm = texto_numero(plano.rpm, prj_.deslocamento_idioma);
  // As the window always did: the project saved and recalculated once per stand of the block.
  for (int linha : plano.linhas) {
    // The result is not read: a pass that returns false does not stop the ones after it.
    if (confirma_passe_) confirma_passe_(rpm, linha);
  }
  // Drawn after the loop, since it reads the project the callback has just recalculated.
  graf_motorMT->show_chart(grafico_motor_bloco(prj_, plano.linhas));
  graf_motorMT->show();
  return true;
}

void ModoBlocos::executa(Comando) {
  Projeto& prj = janela_.projeto();
  bool alterado = false;
  frm_blocos janela(
      prj,
      [this, &prj, &alterado](const std::string& rpm, int passe) {
        // On false the pass is neither recalculated nor saved, and alterado keeps its value.
        if (!rotacao_motor_no_passe(prj, rpm, passe)) return false;
        alterado = true;
        // Recalculated, then saved through the main window (which says a failure): the file holds
        // the stand's new speed with the mill as it is shown. The one-pass view is redrawn.
        calcula_laminador(prj);
        // Saving comes after the recalculation, so the file gets the new results.
        janela_.grava();
        ResultadoCiclo ciclo;
        // For a block of three passes, all accepted, this sends three notices without a view
        // update; the full ones follow once, after the dialog.
        ciclo.atualiza_vista = false;
        janela_.notifica(ProjetoRecalculado{ciclo});
        return true;
      },
      janela_.janela_principal());
  // The callback holds alterado by reference and it is read just below, so this call must return
  // only after the window has closed. How the window was closed makes no difference, because
  // confirmed passes are already saved.
  janela_.interacao().executa(janela);
  // The main window's views and pass caption show the mill the window left.
  if (!alterado) return;
  janela_.notifica(ProjetoRecalculado{});
  janela_.notifica(DadosPasseAlterados{});
}
