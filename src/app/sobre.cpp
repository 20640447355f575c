#include "app/sobre.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/configuracao.h"
#include "modos/icones.h"
#include "platform/qt/textos.h"

Cliente sobre::carrega_cliente() {
  const std::string arquivo = arquivo_da_pasta_programa("instalacao.ini");
  Cliente c;
  c.empresa = le_valor_ini("Cliente", "empresa", "", arquivo);
  c.local = le_valor_ini("Cliente", "local", "", arquivo);
  return c;
}

sobre::sobre(const Cliente& cliente, QWidget* pai) : QDialog(pai) {
  setObjectName(QStringLiteral("sobre"));
  setModal(true);
  setWindowTitle(QStringLiteral("Sobre o Sistema TOV"));
  auto* raiz = new QVBoxLayout(this);
  Image1 = new QLabel(this);
  Image1->setPixmap(faixa_tov(380, 64));
  raiz->addWidget(Image1);
  auto* Line1 = new QFrame(this);
  Line1->setFrameShape(QFrame::HLine);
  Line1->setFrameShadow(QFrame::Sunken);
  raiz->addWidget(Line1);

  Label1 = new QLabel(QStringLiteral("Versão: "), this);
  Label3 = new QLabel(QStringLiteral("2.9"), this);
  auto* versao = new QHBoxLayout;
  versao->addWidget(Label1);
  versao->addWidget(Label3);
  versao->addStretch(1);
  raiz->addLayout(versao);

  Label2 = new QLabel(QStringLiteral("Este produto está licenciado para:"), this);
  raiz->addWidget(Label2);
  QFont negrito = font();
  negrito.setBold(true);
  Label4 = new QLabel(qs(cliente.empresa), this);
  Label4->setFont(negrito);
  Label4->setAlignment(Qt::AlignCenter);
  Label4->setWordWrap(true);
  Label5 = new QLabel(qs(cliente.local), this);
  Label5->setFont(negrito);
  Label5->setAlignment(Qt::AlignCenter);
  raiz->addWidget(Label4);
  raiz->addWidget(Label5);
  // Only the configured texts are shown; with neither, the licence line is left out too.
  const bool tem_empresa = !Label4->text().trimmed().isEmpty();
  const bool tem_local = !Label5->text().trimmed().isEmpty();
  Label4->setVisible(tem_empresa);
  Label5->setVisible(tem_local);
  Label2->setVisible(tem_empresa || tem_local);

  Command1 = new QPushButton(QStringLiteral("OK"), this);
  Command1->setDefault(true);
  auto* botoes = new QHBoxLayout;
  botoes->addStretch(1);
  botoes->addWidget(Command1);
  raiz->addLayout(botoes);
  connect(Command1, &QPushButton::clicked, this, &QDialog::accept);
}
