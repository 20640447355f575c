#include "tools/frm_modo_tensoes.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/qt/interacao.h"
#include "platform/qt/textos.h"
#include "calc/ferramentas/tensoes.h"
#include "model/projeto.h"
#include "platform/qt/chart_view.h"

namespace {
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
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  QPalette fundo = palette();
  fundo.setColor(QPalette::Window, QColor(0xF0, 0xF0, 0xE0));
  setPalette(fundo);
  resize(834, 440);
  auto* raiz = new QHBoxLayout(this);
  Frame2 = new QGroupBox(this);
  graf1 = new platform::ChartView(Frame2);
  graf1->setObjectName(QStringLiteral("graf1"));
  (new QVBoxLayout(Frame2))->addWidget(graf1);
  raiz->addWidget(Frame2, 1);
  auto* lado = new QVBoxLayout;
  Command1 = new QPushButton(this);
  Command1->setAutoDefault(false);
  lado->addWidget(Command1);
  auto* legenda = new QGridLayout;
  Label1 = new QLabel(this);
  Label2 = new QLabel(this);
  Label3 = new QLabel(this);
  legenda->addWidget(quadrado(this, QColor(255, 0, 0)), 0, 0);
  legenda->addWidget(Label1, 0, 1);
  legenda->addWidget(quadrado(this, QColor(0, 0, 255)), 1, 0);
  legenda->addWidget(Label2, 1, 1);
  legenda->addWidget(quadrado(this, QColor(255, 220, 0)), 2, 0);
  legenda->addWidget(Label3, 2, 1);
  lado->addLayout(legenda);
  lado->addStretch(1);
  raiz->addLayout(lado);
  tensoes_motor();
  modifica_labels();
  connect(Command1, &QPushButton::clicked, this, [this] { accept(); });
}

void frm_modo_tensoes::tensoes_motor() { graf1->show_chart(grafico_tensoes(prj_)); }

void frm_modo_tensoes::modifica_labels() {
  const int d = prj_.deslocamento_idioma;
  setWindowTitle(QStringLiteral("TOV - ") + tx(901, d));
  Frame2->setTitle(tx(900, d));
  Label1->setText(tx(902, d));
  Label2->setText(tx(903, d));
  Label3->setText(tx(904, d));
  Command1->setText(tx(873, d));
}

void ModoTensoes::executa(Comando) {
  frm_modo_tensoes janela(janela_.projeto(), janela_.janela_principal());
  janela_.interacao().executa(janela);
}
