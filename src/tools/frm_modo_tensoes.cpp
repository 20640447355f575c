/*
 * Shows the tension chart of the project beside a legend of coloured squares. ModoTensoes::executa
 * creates the window on the stack for each command; its constructor lays out the widgets, then
 * draws the chart once and writes the texts in the project's language. The window holds the
 * project by const reference and changes nothing in it, so no result is handed back.
 */
#include "tools/frm_modo_tensoes.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/qt/ajuda.h"
#include "platform/qt/interacao.h"
#include "platform/qt/textos.h"
#include "calc/ferramentas/tensoes.h"
#include "model/projeto.h"
#include "platform/qt/chart_view.h"

namespace {
// A QLabel paints no background of its own by default: without the auto fill the palette's Window
// colour would not show. The parent passed in owns the square.
QLabel* quadrado(QWidget* pai, QColor c) {
  auto* l = new QLabel(pai);
  l->setFixedSize(21, 19);
  l->setAutoFillBackground(true);
  QPalette p = l->palette();
  p.setColor(QPalette::Window, c);
  l->setPalette(p);
  return l;
}
}  // namespace

frm_modo_tensoes::frm_modo_tensoes(const Projeto& prj, QWidget* pai) : QDialog(pai), prj_(prj) {
  setObjectName(QStringLiteral("frm_modo_tensoes"));
  define_pagina_ajuda(this, pagina_ajuda::modos);
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  // Child widgets inherit this background; the legend squares keep their colours because each sets
  // its own Window colour.
  QPalette fundo = palette();
  fundo.setColor(QPalette::Window, QColor(0xF0, 0xF0, 0xE0));
  setPalette(fundo);
  resize(834, 440);
  auto* raiz = new QHBoxLayout(this);
  quadro_grafico = new QGroupBox(this);
  quadro_grafico->setObjectName(QStringLiteral("quadro_grafico"));
  graf1 = new platform::ChartView(quadro_grafico);
  graf1->setObjectName(QStringLiteral("graf1"));
  (new QVBoxLayout(quadro_grafico))->addWidget(graf1);
  raiz->addWidget(quadro_grafico, 1);
  auto* lado = new QVBoxLayout;
  botao_fechar = new QPushButton(this);
  botao_fechar->setObjectName(QStringLiteral("botao_fechar"));
  // Push buttons in a QDialog are auto-default, so Enter would otherwise press this one and close
  // the window.
  botao_fechar->setAutoDefault(false);
  lado->addWidget(botao_fechar);
  auto* legenda = new QGridLayout;
  rotulo_tracao = new QLabel(this);
  rotulo_tracao->setObjectName(QStringLiteral("rotulo_tracao"));
  rotulo_laco = new QLabel(this);
  rotulo_laco->setObjectName(QStringLiteral("rotulo_laco"));
  rotulo_fora_da_faixa = new QLabel(this);
  rotulo_fora_da_faixa->setObjectName(QStringLiteral("rotulo_fora_da_faixa"));
  // The legend's colours are fixed here and not read from the chart, so nothing keeps the two in
  // step by itself.
  legenda->addWidget(quadrado(this, QColor(255, 0, 0)), 0, 0);
  legenda->addWidget(rotulo_tracao, 0, 1);
  legenda->addWidget(quadrado(this, QColor(0, 0, 255)), 1, 0);
  legenda->addWidget(rotulo_laco, 1, 1);
  legenda->addWidget(quadrado(this, QColor(255, 220, 0)), 2, 0);
  legenda->addWidget(rotulo_fora_da_faixa, 2, 1);
  lado->addLayout(legenda);
  lado->addStretch(1);
  raiz->addLayout(lado);
  tensoes_motor();
  modifica_labels();
  connect(botao_fechar, &QPushButton::clicked, this, [this] { accept(); });
}

// Draws the project as it stands at the call; a later change shows only after another call.
void frm_modo_tensoes::tensoes_motor() { graf1->show_chart(grafico_tensoes(prj_)); }

void frm_modo_tensoes::modifica_labels() {
  const int d = prj_.deslocamento_idioma;
  setWindowTitle(QStringLiteral("TOV - ") + tx(901, d));
  quadro_grafico->setTitle(tx(900, d));
  rotulo_tracao->setText(tx(902, d));
  rotulo_laco->setText(tx(903, d));
  rotulo_fora_da_faixa->setText(tx(904, d));
  botao_fechar->setText(tx(873, d));
}

void ModoTensoes::executa(Comando) {
  frm_modo_tensoes janela(janela_.projeto(), janela_.janela_principal());
  janela_.interacao().executa(janela);
}
