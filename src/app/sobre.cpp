/*
 * Shows a modal About window with a banner, the version and the customer texts it is given.
 * Reading the texts and showing them are separate steps: carrega_cliente reads them from the ini
 * file into a Cliente, and the constructor displays whatever Cliente it receives. The window
 * changes no data and closes by OK.
 */
#include "app/sobre.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/configuracao.h"
#include "modos/icones.h"
#include "platform/qt/textos.h"

// Static, so the texts can be read before a window exists. The file is read again at each call,
// with nothing kept between calls.
Cliente sobre::carrega_cliente() {
  const std::string arquivo = arquivo_da_pasta_programa("instalacao.ini");
  Cliente c;
  c.empresa = le_valor_ini("Cliente", "empresa", "", arquivo);
  c.local = le_valor_ini("Cliente", "local", "", arquivo);
  return c;
}

// The texts are copied into labels here, so the Cliente is not needed once the constructor
// returns.
sobre::sobre(const Cliente& cliente, QWidget* pai) : QDialog(pai) {
  setObjectName(QStringLiteral("sobre"));
  setModal(true);
  setWindowTitle(QStringLiteral("Sobre o Sistema TOV"));
  auto* raiz = new QVBoxLayout(this);
  figura_faixa = new QLabel(this);
  figura_faixa->setObjectName(QStringLiteral("figura_faixa"));
  figura_faixa->setPixmap(faixa_tov(380, 64));
  raiz->addWidget(figura_faixa);
  auto* linha_separadora = new QFrame(this);  // Line1
  linha_separadora->setObjectName(QStringLiteral("linha_separadora"));
  linha_separadora->setFrameShape(QFrame::HLine);
  linha_separadora->setFrameShadow(QFrame::Sunken);
  raiz->addWidget(linha_separadora);

  rotulo_versao = new QLabel(QStringLiteral("Versão: "), this);
  rotulo_versao->setObjectName(QStringLiteral("rotulo_versao"));
  rotulo_numero_versao = new QLabel(QStringLiteral("2.9"), this);
  rotulo_numero_versao->setObjectName(QStringLiteral("rotulo_numero_versao"));
  auto* versao = new QHBoxLayout;
  versao->addWidget(rotulo_versao);
  versao->addWidget(rotulo_numero_versao);
  versao->addStretch(1);
  raiz->addLayout(versao);

  rotulo_licenca = new QLabel(QStringLiteral("Este produto está licenciado para:"), this);
  rotulo_licenca->setObjectName(QStringLiteral("rotulo_licenca"));
  raiz->addWidget(rotulo_licenca);
  // A copy of the window's font is made bold, which leaves the other labels in the normal weight.
  QFont negrito = font();
  negrito.setBold(true);
  rotulo_empresa = new QLabel(qs(cliente.empresa), this);
  rotulo_empresa->setObjectName(QStringLiteral("rotulo_empresa"));
  rotulo_empresa->setFont(negrito);
  rotulo_empresa->setAlignment(Qt::AlignCenter);
  rotulo_empresa->setWordWrap(true);
  rotulo_local = new QLabel(qs(cliente.local), this);
  rotulo_local->setObjectName(QStringLiteral("rotulo_local"));
  rotulo_local->setFont(negrito);
  rotulo_local->setAlignment(Qt::AlignCenter);
  raiz->addWidget(rotulo_empresa);
  raiz->addWidget(rotulo_local);
  // Only the configured texts are shown; with neither, the licence line is left out too.
  const bool tem_empresa = !rotulo_empresa->text().trimmed().isEmpty();
  // Trimming makes a text of blanks count as missing. With a company and a blank place, the
  // company and the licence line show and the place is hidden.
  const bool tem_local = !rotulo_local->text().trimmed().isEmpty();
  // A child hidden explicitly stays hidden when Qt later shows the dialog, so this can be settled
  // during construction.
  rotulo_empresa->setVisible(tem_empresa);
  rotulo_local->setVisible(tem_local);
  rotulo_licenca->setVisible(tem_empresa || tem_local);

  botao_ok = new QPushButton(QStringLiteral("OK"), this);
  botao_ok->setObjectName(QStringLiteral("botao_ok"));
  botao_ok->setDefault(true);
  auto* botoes = new QHBoxLayout;
  botoes->addStretch(1);
  botoes->addWidget(botao_ok);
  raiz->addLayout(botoes);
  // OK is the default button, so Enter closes the window as well.
  connect(botao_ok, &QPushButton::clicked, this, &QDialog::accept);
}
