/*
 * Shows the description and the additional data of a project in an editable dialog and copies them
 * back on OK. The widgets hold working copies from construction on, so Cancel just closes and the
 * project stays as it was. The dialog keeps a reference to the project, which must outlive it.
 */
#include "app/propriedades.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/qt/ajuda.h"
#include "platform/qt/limite_texto.h"
#include "platform/qt/textos.h"
#include "model/projeto.h"

namespace {

// Both texts share this limit, but it is enforced in two places: on the line edit when it is
// built, and on the multi-line box when OK is clicked.
constexpr int kLarguraTextos = 250;  // geral.descricao and geral.dados_adicionais

}  // namespace

propriedades::propriedades(Projeto& prj, QWidget* pai) : QDialog(pai), prj_(prj) {
  setObjectName(QStringLiteral("propriedades"));
  setModal(true);
  // Captions follow the language offset of this project, so it is passed to each tx call here.
  const int d = prj.deslocamento_idioma;
  setWindowTitle(tx(795, d));
  auto* raiz = new QVBoxLayout(this);
  auto* arquivo = new QHBoxLayout;
  arquivo->addWidget(new QLabel(tx(792, d), this));
  lbl_arquivo = new QLabel(qs(prj.caminho_projeto), this);
  lbl_arquivo->setFrameShape(QFrame::Panel);
  lbl_arquivo->setFrameShadow(QFrame::Sunken);
  arquivo->addWidget(lbl_arquivo, 1);
  raiz->addLayout(arquivo);

  raiz->addWidget(new QLabel(tx(793, d), this));
  txt_descricao = new QLineEdit(qs(prj.descricao_projeto.to_text()), this);
  // QPlainTextEdit has no maximum length of its own, which is why the box below is measured in
  // botao_ok_Click instead.
  limita_caracteres(txt_descricao, kLarguraTextos);
  raiz->addWidget(txt_descricao);
  raiz->addWidget(new QLabel(tx(794, d), this));
  txt_dados_adicionais = new QPlainTextEdit(qs(prj.dados_adicionais_projeto.to_text()), this);
  txt_dados_adicionais->setLineWrapMode(QPlainTextEdit::NoWrap);
  raiz->addWidget(txt_dados_adicionais, 1);

  botao_ok = new QPushButton(tx(20, d), this);
  botao_ok->setObjectName(QStringLiteral("botao_ok"));
  botao_cancelar = new QPushButton(tx(27, d), this);
  botao_cancelar->setObjectName(QStringLiteral("botao_cancelar"));
  botao_ajuda = new QPushButton(tx(734, d), this);
  botao_ajuda->setObjectName(QStringLiteral("botao_ajuda"));
  auto* botoes = new QHBoxLayout;
  botoes->addStretch(1);
  botoes->addWidget(botao_ok);
  botoes->addWidget(botao_cancelar);
  botoes->addWidget(botao_ajuda);
  raiz->addLayout(botoes);

  connect(botao_ok, &QPushButton::clicked, this, [this] { botao_ok_Click(); });
  connect(botao_cancelar, &QPushButton::clicked, this, &QDialog::reject);
  // F1 and Ajuda open the page that explains these fields.
  define_pagina_ajuda(this, pagina_ajuda::modos);
  connect(botao_ajuda, &QPushButton::clicked, this, [this] {
    if (!abre_ajuda_da_janela(this))
      QMessageBox::warning(this, windowTitle(),
                           QStringLiteral("A ajuda não pode ser aberta desta janela: abra o arquivo %1 num navegador.")
                               .arg(caminho_pagina_ajuda(QString::fromLatin1(pagina_ajuda::modos))));
  });
  // The next edit removes the red background set by a refused OK, even if the text is still too
  // long.
  connect(txt_dados_adicionais, &QPlainTextEdit::textChanged, this,
          [this] { txt_dados_adicionais->setStyleSheet(QString()); });
}

void propriedades::botao_ok_Click() {
  const std::string adicionais = ss(txt_dados_adicionais->toPlainText());
  // size() counts UTF-16 units, line breaks included: 250 pass, 251 are refused. A character
  // outside the basic plane counts as two.
  if (txt_dados_adicionais->toPlainText().size() > kLarguraTextos) {
    txt_dados_adicionais->setStyleSheet(QStringLiteral("background-color: red;"));
    txt_dados_adicionais->setFocus();
    return;
  }
  // Both fields are written after the check, so a refusal leaves the project wholly unchanged.
  prj_.descricao_projeto = Valor(ss(txt_descricao->text()));
  prj_.dados_adicionais_projeto = Valor(adicionais);
  accept();
}
