#include "app/preferencias.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/frm_diretorio.h"
#include "platform/qt/interacao.h"
#include "platform/qt/textos.h"
#include "platform/ini.h"

std::function<QPixmap(int)> preferencias::desenha_amostra;

namespace {

constexpr int kTextosAcoes[kQuantidadeAcoesInicio] = {609, 717, 718, 719, 748, 749};
constexpr int kTextosEsquemas[kQuantidadeEsquemas] = {597, 601, 602, 603, 604, 605, 606, 607, 608};

}  // namespace

preferencias::preferencias(InteracaoUsuario& interacao, int& esquema_cores, std::function<void()> redesenha,
                           QWidget* pai)
    : QDialog(pai), interacao_(interacao), esquema_cores_(esquema_cores), redesenha_(std::move(redesenha)) {
  setObjectName(QStringLiteral("preferencias"));
  setModal(true);
  auto* raiz = new QVBoxLayout(this);

  for (auto*& f : frames_) f = new QGroupBox(this);
  cmb_preferencias = new QComboBox(frames_[0]);
  (new QVBoxLayout(frames_[0]))->addWidget(cmb_preferencias);

  txt_pastapadrao = new QLineEdit(frames_[1]);
  Command1 = new QPushButton(frames_[1]);
  auto* pasta = new QHBoxLayout(frames_[1]);
  pasta->addWidget(txt_pastapadrao, 1);
  pasta->addWidget(Command1);

  cmb_folha = new QComboBox(frames_[2]);
  (new QVBoxLayout(frames_[2]))->addWidget(cmb_folha);

  cmb_amostra = new QComboBox(frames_[3]);
  Label1 = new QLabel(frames_[3]);
  pic_amostra = new QLabel(frames_[3]);
  pic_amostra->setFixedSize(160, 90);
  pic_amostra->setFrameShape(QFrame::Panel);
  pic_amostra->setFrameShadow(QFrame::Sunken);
  pic_amostra->setAlignment(Qt::AlignCenter);
  auto* amostra = new QHBoxLayout(frames_[3]);
  amostra->addWidget(cmb_amostra, 1, Qt::AlignTop);
  amostra->addWidget(Label1, 0, Qt::AlignTop);
  amostra->addWidget(pic_amostra);

  for (auto* f : frames_) raiz->addWidget(f);

  Command2 = new QPushButton(this);
  Command3 = new QPushButton(this);
  Command4 = new QPushButton(this);
  Command4->setEnabled(false);  // the help button has no action
  Command2->setDefault(true);
  auto* botoes = new QHBoxLayout;
  botoes->addStretch(1);
  botoes->addWidget(Command2);
  botoes->addWidget(Command3);
  botoes->addWidget(Command4);
  raiz->addLayout(botoes);

  // Loading: the lists, then the stored values.
  for (int t : kTextosEsquemas) cmb_amostra->addItem(tx(t));
  for (int t : kTextosAcoes) cmb_preferencias->addItem(tx(t));
  cmb_folha->addItem(QStringLiteral("A4 - 29.7 x 21.0 (cm)"));
  cmb_folha->addItem(QStringLiteral("Letter - 27.94 x 21.59 (cm)"));

  const std::string ini = caminho_ini();
  const Preferencias p = le_preferencias(ini, platform::program_folder());
  esquema_cores_ = p.amostra;
  cmb_preferencias->setCurrentIndex(p.aoiniciar);
  cmb_amostra->setCurrentIndex(esquema_cores_);
  cmb_folha->setCurrentIndex(p.folhapadrao);
  txt_pastapadrao->setText(qs(p.pastapadrao));
  cmb_amostra_Click();
  modifica_preferencias();

  connect(cmb_amostra, &QComboBox::currentIndexChanged, this, [this] { cmb_amostra_Click(); });
  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
  connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
}

void preferencias::modifica_preferencias() {
  setWindowTitle(tx(764));
  frames_[0]->setTitle(tx(787));
  frames_[1]->setTitle(tx(788));
  frames_[2]->setTitle(tx(861));
  frames_[3]->setTitle(tx(789));
  Command1->setText(tx(790));
  Label1->setText(tx(791));
  Command2->setText(tx(20));
  Command3->setText(tx(27));
  Command4->setText(tx(734));
}

void preferencias::cmb_amostra_Click() {
  if (desenha_amostra) pic_amostra->setPixmap(desenha_amostra(cmb_amostra->currentIndex()));
  else pic_amostra->clear();
}

void preferencias::Command1_Click() {
  frm_diretorio janela(txt_pastapadrao->text(), this);
  if (interacao_.executa(janela) == QDialog::Accepted) txt_pastapadrao->setText(janela.pasta());
}

void preferencias::Command2_Click() {
  Preferencias p;
  p.amostra = cmb_amostra->currentIndex();
  p.aoiniciar = cmb_preferencias->currentIndex();
  p.pastapadrao = ss(txt_pastapadrao->text());
  p.folhapadrao = cmb_folha->currentIndex();
  grava_preferencias(p, caminho_ini());
  esquema_cores_ = p.amostra;
  if (redesenha_) redesenha_();
  accept();
}

void preferencias::Command3_Click() { reject(); }
