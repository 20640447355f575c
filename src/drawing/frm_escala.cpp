/*
 * Lays out the print options dialog at fixed pixel positions and runs its print button. A click
 * clears the marks of the last try, checks the two ratio boxes when the free scale is chosen, and
 * then passes a snapshot of the widgets to the imprime callback. Refusals found here and refusals
 * returned by the callback go through the same helper, so both leave the dialog in the same state.
 * No print result closes the dialog.
 */
#include "drawing/frm_escala.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <memory>

#include "platform/qt/ajuda.h"
#include "platform/qt/textos.h"
#include "calc/ferramentas/caixas_janelas.h"
#include "model/conversao.h"
#include "model/projeto.h"
#include "platform/qt/caixa_valor.h"

namespace {
// Twips to pixels at 96 dpi: 1440 / 96 = 15 twips a pixel. The division truncates, so px(2295) is
// 153.
int px(int twips) { return twips / 15; }
// Two lines of reasons under the frame.
constexpr int kAlturaStatus = 30;

// A project in the Portuguese interface, for a dialog opened without one.
const Projeto& projeto_padrao() {
  // Built on the first call and kept until the program ends, so the reference a dialog stores in
  // prj_ stays valid.
  static const auto p = std::make_unique<Projeto>();
  return *p;
}
}  // namespace

// prj_ is a reference, not a copy: a project passed in must outlive the dialog.
frm_escala::frm_escala(QWidget* pai, const Projeto* prj) : QDialog(pai), prj_(prj ? *prj : projeto_padrao()) {
  setObjectName(QStringLiteral("frm_escala"));
  // lbl_status is still null here. The lambda reads the member when it is called, so it must not
  // run before the label is created below.
  define_pagina_ajuda(this, pagina_ajuda::impressos, [this](const QString& texto) { lbl_status->setText(texto); });
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
  setFixedSize(px(5355), px(2295) + kAlturaStatus);
  setWindowTitle(tx(28));
  auto* quadro_opcoes = new QGroupBox(tx(799) + ":", this);  // Frame1
  quadro_opcoes->setObjectName(QStringLiteral("quadro_opcoes"));
  quadro_opcoes->setGeometry(px(120), px(120), px(5055), px(2055));
  lbl_status = new QLabel(this);
  lbl_status->setObjectName(QStringLiteral("lbl_status"));
  lbl_status->setWordWrap(true);
  lbl_status->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // The frame ends at 8 + 137 = 145 px; the label starts 2 px below, at 147, and is 28 px high. It
  // ends at 175 in a dialog 183 px high, which leaves the same 8 px margin as at the top.
  lbl_status->setGeometry(px(120), px(120) + px(2055) + 2, px(5055), kAlturaStatus - 2);
  // The three radio buttons share the frame as parent, which is what makes Qt keep them mutually
  // exclusive.
  opcao_automatica = new QRadioButton(tx(880), quadro_opcoes);
  opcao_automatica->setObjectName(QStringLiteral("opcao_automatica"));
  opcao_automatica->setGeometry(px(240), px(360), px(1335), px(255));
  opcao_escala_1_1 = new QRadioButton(tx(31) + " 1:1", quadro_opcoes);
  opcao_escala_1_1->setObjectName(QStringLiteral("opcao_escala_1_1"));
  opcao_escala_1_1->setGeometry(px(240), px(720), px(1335), px(255));
  opcao_livre = new QRadioButton(tx(881), quadro_opcoes);
  opcao_livre->setObjectName(QStringLiteral("opcao_livre"));
  opcao_livre->setGeometry(px(240), px(1080), px(855), px(255));
  txt_esc1 = new QLineEdit(quadro_opcoes);
  txt_esc1->setObjectName(QStringLiteral("txt_esc1"));
  txt_esc1->setGeometry(px(1320), px(1080), px(375), px(285));
  txt_esc2 = new QLineEdit(quadro_opcoes);
  txt_esc2->setObjectName(QStringLiteral("txt_esc2"));
  txt_esc2->setGeometry(px(1800), px(1080), px(375), px(285));
  // The automatic scale is chosen when the dialog opens: "Imprimir" always has a scale to print at.
  opcao_automatica->setChecked(true);
  // textEdited fires for the user's typing only, not for clear() or setText(), so the emptying
  // done by recusa does not take its own mark away.
  for (QLineEdit* e : {txt_esc1, txt_esc2}) connect(e, &QLineEdit::textEdited, this, [e] { marca_recusa(e, false); });
  imp_cotas = new QCheckBox(tx(882), quadro_opcoes);
  imp_cotas->setGeometry(px(240), px(1560), px(1695), px(255));
  imp_cotas->setChecked(true);
  botao_imprimir = new QPushButton(tx(7), quadro_opcoes);
  botao_imprimir->setObjectName(QStringLiteral("botao_imprimir"));
  botao_imprimir->setGeometry(px(3840), px(360), px(975), px(375));
  botao_fechar = new QPushButton(tx(744), quadro_opcoes);
  botao_fechar->setObjectName(QStringLiteral("botao_fechar"));
  botao_fechar->setGeometry(px(3840), px(840), px(975), px(375));
  connect(botao_imprimir, &QPushButton::clicked, this, &frm_escala::botao_imprimir_Click);
  connect(botao_fechar, &QPushButton::clicked, this, &QDialog::accept);
}

OpcoesImpressaoDesenho frm_escala::opcoes() const {
  OpcoesImpressaoDesenho o;
  // The numbers are a contract with the print: 2 is the value for which it asks about a drawing
  // that does not fit. -1 stands for no button checked.
  o.opcao = opcao_automatica->isChecked() ? 0 : opcao_escala_1_1->isChecked() ? 1 : opcao_livre->isChecked() ? 2 : -1;
  // An accepted ratio goes on in the program's own number format, whichever separator was typed.
  auto razao = [this](QLineEdit* e) {
    const std::string t = ss(e->text());
    // A text the box's rule refuses goes on exactly as typed. That can happen with the other two
    // scales, where the click does not check the boxes.
    return valor_caixa(prj_, "frm_escala", ss(e->objectName()), t) ? texto_convertido(t, prj_.deslocamento_idioma) : t;
  };
  o.esc1 = razao(txt_esc1);
  o.esc2 = razao(txt_esc2);
  o.cotar = imp_cotas->isChecked();
  return o;
}

void frm_escala::recusa(QLineEdit* caixa, const std::string& motivo) {
  lbl_status->setText(qs(motivo));
  // Without a box only the reason is shown, for results that no single ratio caused.
  if (!caixa) return;
  caixa->clear();
  marca_recusa(caixa, true);
  caixa->setFocus();
}

void frm_escala::botao_imprimir_Click() {
  marca_recusa(txt_esc1, false);
  marca_recusa(txt_esc2, false);
  lbl_status->clear();
  if (opcao_livre->isChecked()) {
    // The boxes are checked in order and the first refusal ends the click, so the second box keeps
    // its text unjudged until the first is right.
    for (QLineEdit* e : {txt_esc1, txt_esc2}) {
      if (auto motivo = recusa_caixa(prj_, "frm_escala", ss(e->objectName()), ss(e->text()))) {
        recusa(e, *motivo);
        return;
      }
    }
  }
  // An owner that set no callback gets the checks above and nothing more.
  if (!imprime) return;
  const std::string livre = ss(tx(881, prj_.deslocamento_idioma));
  // The options are read at this point, after the checks, so the callback sees the values just
  // accepted.
  switch (imprime(opcoes())) {
    case ResultadoImpressao::Impresso:
      break;
    case ResultadoImpressao::NadaEscolhido:
      recusa(nullptr, "Escolha a escala da impressão");
      break;
    case ResultadoImpressao::Escala1Recusada:
      recusa(txt_esc1, livre + ": " + ss(tx(405, prj_.deslocamento_idioma)));
      break;
    case ResultadoImpressao::Escala2Recusada:
      recusa(txt_esc2, livre + ": " + ss(tx(405, prj_.deslocamento_idioma)));
      break;
    // The user gave the print up, so there is no reason to show and the boxes keep their ratios.
    case ResultadoImpressao::Cancelado:
      break;
    case ResultadoImpressao::SemVista:
      recusa(nullptr, "Nenhuma vista do canal para imprimir");
      break;
  }
}
