#include "drawing/frm_escala.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "app/textos.h"

namespace {
int px(int twips) { return twips / 15; }
}  // namespace

frm_escala::frm_escala(QWidget* pai) : QDialog(pai) {
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
  setFixedSize(px(5355), px(2295));
  setWindowTitle(tx(28));
  auto* Frame1 = new QGroupBox(tx(799) + ":", this);
  Frame1->setGeometry(px(120), px(120), px(5055), px(2055));
  Option1 = new QRadioButton(tx(880), Frame1);
  Option1->setGeometry(px(240), px(360), px(1335), px(255));
  Option2 = new QRadioButton(tx(31) + " 1:1", Frame1);
  Option2->setGeometry(px(240), px(720), px(1335), px(255));
  Option3 = new QRadioButton(tx(881), Frame1);
  Option3->setGeometry(px(240), px(1080), px(855), px(255));
  txt_esc1 = new QLineEdit(Frame1);
  txt_esc1->setGeometry(px(1320), px(1080), px(375), px(285));
  txt_esc2 = new QLineEdit(Frame1);
  txt_esc2->setGeometry(px(1800), px(1080), px(375), px(285));
  imp_cotas = new QCheckBox(tx(882), Frame1);
  imp_cotas->setGeometry(px(240), px(1560), px(1695), px(255));
  imp_cotas->setChecked(true);
  Command1 = new QPushButton(tx(7), Frame1);
  Command1->setGeometry(px(3840), px(360), px(975), px(375));
  Command2 = new QPushButton(tx(744), Frame1);
  Command2->setGeometry(px(3840), px(840), px(975), px(375));
  connect(Command1, &QPushButton::clicked, this, &frm_escala::Command1_Click);
  connect(Command2, &QPushButton::clicked, this, &QDialog::accept);
}

OpcoesImpressaoDesenho frm_escala::opcoes() const {
  OpcoesImpressaoDesenho o;
  o.opcao = Option1->isChecked() ? 0 : Option2->isChecked() ? 1 : Option3->isChecked() ? 2 : -1;
  o.esc1 = ss(txt_esc1->text());
  o.esc2 = ss(txt_esc2->text());
  o.cotar = imp_cotas->isChecked();
  return o;
}

void frm_escala::Command1_Click() {
  if (!imprime) return;
  const ResultadoImpressao r = imprime(opcoes());
  QLineEdit* recusada = r == ResultadoImpressao::Escala1Recusada   ? txt_esc1
                        : r == ResultadoImpressao::Escala2Recusada ? txt_esc2
                                                                   : nullptr;
  if (recusada) {
    recusada->clear();
    recusada->setFocus();
  }
}
