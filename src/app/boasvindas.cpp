#include "app/boasvindas.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "model/configuracao.h"
#include "modos/icones.h"
#include "platform/qt/interacao.h"
#include "platform/qt/textos.h"

bool existe_arquivo(const QString& caminho) {
  if (caminho.isEmpty()) return false;
  const QFileInfo info(caminho);
  return info.exists() && info.isFile();
}

boasvindas::boasvindas(InteracaoUsuario& interacao, std::function<void()> abre_ajuda, QWidget* pai)
    : QDialog(pai), interacao_(interacao), abre_ajuda_(std::move(abre_ajuda)) {
  setObjectName(QStringLiteral("boasvindas"));
  setModal(true);
  auto* raiz = new QVBoxLayout(this);
  Image1 = new QLabel(this);
  Image1->setPixmap(faixa_tov(440, 64));
  raiz->addWidget(Image1);

  Frame1 = new QGroupBox(this);
  auto* grade = new QGridLayout(Frame1);
  QToolButton** botoes[] = {&Command3, &Command4, &Command5, &Command6};
  QLabel** rotulos[] = {&Label1, &Label2, &Label3, &Label4};
  for (int i = 0; i < 4; ++i) {
    *botoes[i] = new QToolButton(Frame1);
    (*botoes[i])->setIconSize(QSize(32, 32));
    (*botoes[i])->setAutoRaise(true);
    *rotulos[i] = new QLabel(Frame1);
    grade->addWidget(*botoes[i], i, 0);
    grade->addWidget(*rotulos[i], i, 1);
    (*rotulos[i])->setCursor(Qt::PointingHandCursor);
    (*rotulos[i])->installEventFilter(this);
  }
  Command3->setIcon(icone_toolbar(QStringLiteral("abrir")));
  Command4->setIcon(icone_toolbar(QStringLiteral("novo")));
  Command5->setIcon(icone_toolbar(QStringLiteral("abrir")));
  Command6->setIcon(icone_programa());
  grade->setColumnStretch(1, 1);
  raiz->addWidget(Frame1);

  check1 = new QCheckBox(this);
  raiz->addWidget(check1);
  Command1 = new QPushButton(QStringLiteral("OK"), this);
  Command2 = new QPushButton(this);
  Command1->setDefault(true);
  auto* linha = new QHBoxLayout;
  linha->addStretch(1);
  linha->addWidget(Command1);
  linha->addWidget(Command2);
  raiz->addLayout(linha);

  modifica_boasvindas();

  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
  connect(Command3, &QToolButton::clicked, this, [this] { Command3_Click(); });
  connect(Command4, &QToolButton::clicked, this, [this] { Command4_Click(); });
  connect(Command5, &QToolButton::clicked, this, [this] { Command5_Click(); });
  connect(Command6, &QToolButton::clicked, this, [this] { Command6_Click(); });
}

bool boasvindas::eventFilter(QObject* alvo, QEvent* evento) {
  if (evento->type() == QEvent::MouseButtonRelease) {
    const auto* clique = static_cast<QMouseEvent*>(evento);
    const std::pair<QLabel*, QToolButton*> pares[] = {
        {Label1, Command3}, {Label2, Command4}, {Label3, Command5}, {Label4, Command6}};
    for (const auto& [rotulo, botao] : pares) {
      if (alvo == rotulo && clique->button() == Qt::LeftButton && rotulo->rect().contains(clique->position().toPoint())) {
        botao->click();
        return true;
      }
    }
  }
  return QDialog::eventFilter(alvo, evento);
}

void boasvindas::modifica_boasvindas() {
  setWindowTitle(tx(716));
  Frame1->setTitle(tx(715));
  Label1->setText(tx(717));
  Label2->setText(tx(718));
  Label3->setText(tx(719));
  Label4->setText(tx(720));
  check1->setText(tx(721));
  Command2->setText(tx(27));
}

void boasvindas::Command1_Click() {
  grava_valor_ini("BoasVindas", "abrir", check1->isChecked() ? "nao" : "sim", caminho_ini());
  accept();
}

void boasvindas::Command2_Click() { reject(); }

void boasvindas::Command3_Click() {
  const QString caminho = qs(le_valor_ini("UltimoProjetoAberto", "arquivo", "", caminho_ini()));
  if (!existe_arquivo(caminho)) {
    interacao_.mensagem(this, tx(451), tx(452), InteracaoUsuario::Icone::Aviso);
    return;
  }
  caminho_ = caminho;
  escolha_ = Escolha::UltimoProjeto;
  accept();
}

void boasvindas::Command4_Click() {
  escolha_ = Escolha::NovoProjeto;
  accept();
}

void boasvindas::Command5_Click() {
  escolha_ = Escolha::AbrirProjeto;
  accept();
}

void boasvindas::Command6_Click() {
  if (abre_ajuda_) abre_ajuda_();
}
