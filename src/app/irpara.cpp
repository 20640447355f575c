/*
 * Turns the pass number a user types into the project's pass index. The text is parsed as a whole
 * number, checked against the range of rolled passes and shifted to an index; the dialog runs this
 * chain on OK and either closes with the index or stays open and shows the range.
 */
#include "app/irpara.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "platform/qt/textos.h"
#include "model/consultas.h"
#include "model/conversao.h"
#include "model/edicao_dados.h"
#include "model/projeto.h"

std::optional<int> inteiro_digitado(const std::string& texto, int deslocamento_idioma) {
  const auto n = numero_de(texto, deslocamento_idioma);
  // The size limit keeps the cast below within int. For "2,5" the floor is 2, which differs from
  // 2.5, so the text is refused.
  if (!n || *n != std::floor(*n) || std::fabs(*n) > 1e9) return std::nullopt;
  return static_cast<int>(*n);
}

std::pair<int, int> faixa_ir_para(const Projeto& prj) {
  const int rolados = ultimo_passe_gaiolas_ativas2(prj);
  const int primeiro = prj.primeiro_passe_laminador;
  // Index 2 carries the number primeiro. With primeiro 5 and rolados 10 the last index is 11 and
  // the range is 5 to 14; the cap keeps that index within kMaxPasses. With rolados 0 the upper end
  // falls below the lower one and every number is refused.
  return {primeiro, std::min(rolados + 1, kMaxPasses) - 2 + primeiro};
}

int passe_do_numero(const Projeto& prj, const QString& texto) {
  const auto numero = inteiro_digitado(texto.toStdString(), prj.deslocamento_idioma);
  if (!numero) return 0;
  const auto [minimo, maximo] = faixa_ir_para(prj);
  if (*numero < minimo || *numero > maximo) return 0;
  // The inverse of the shift in faixa_ir_para: with a first number of 5, typing 14 gives 14 - 5 +
  // 2 = 11. Accepted indexes start at 2, so 0 is free to mean refused.
  return *numero - prj.primeiro_passe_laminador + 2;
}

// The project is kept by reference, so it must outlive the window; the range is worked out again
// at each OK.
irpara::irpara(const Projeto& prj, QWidget* pai) : QDialog(pai), prj_(prj) {
  setObjectName(QStringLiteral("irpara"));
  setModal(true);
  setWindowTitle(tx(752, prj.deslocamento_idioma));
  cmb_trem = new QComboBox(this);
  txt_passe = new QLineEdit(this);
  lbl_trem = new QLabel(tx(587, prj.deslocamento_idioma), this);
  lbl_passe = new QLabel(tx(265, prj.deslocamento_idioma), this);
  botao_ok = new QPushButton(QStringLiteral("OK"), this);
  botao_ok->setObjectName(QStringLiteral("botao_ok"));
  botao_cancelar = new QPushButton(tx(27, prj.deslocamento_idioma), this);
  botao_cancelar->setObjectName(QStringLiteral("botao_cancelar"));
  botao_ok->setDefault(true);

  auto* grade = new QGridLayout;
  grade->addWidget(lbl_trem, 0, 0);
  grade->addWidget(cmb_trem, 0, 1);
  grade->addWidget(lbl_passe, 1, 0);
  grade->addWidget(txt_passe, 1, 1);
  lbl_motivo = new QLabel(this);
  lbl_motivo->setObjectName(QStringLiteral("lbl_motivo"));
  lbl_motivo->setWordWrap(true);
  lbl_motivo->hide();
  grade->addWidget(lbl_motivo, 2, 0, 1, 2);
  auto* botoes = new QHBoxLayout;
  botoes->addStretch(1);
  botoes->addWidget(botao_ok);
  botoes->addWidget(botao_cancelar);
  auto* raiz = new QVBoxLayout(this);
  raiz->addLayout(grade);
  raiz->addLayout(botoes);

  // Trains count from 1, and the clamp keeps the index within kMaxTrens whatever total the project
  // holds.
  for (int t = 1; t <= std::clamp<int>(prj.total_trens, 0, kMaxTrens); ++t)
    cmb_trem->addItem(qs(prj.trens_laminador[t].nome_do_trem));
  if (cmb_trem->count() > 0) cmb_trem->setCurrentIndex(0);

  connect(botao_ok, &QPushButton::clicked, this, [this] { botao_ok_Click(); });
  connect(botao_cancelar, &QPushButton::clicked, this, &QDialog::reject);
  connect(txt_passe, &QLineEdit::returnPressed, this, [this] { botao_ok_Click(); });
  // textEdited fires for the user's typing and not for setText, so the first correction clears the
  // red box and the reason.
  connect(txt_passe, &QLineEdit::textEdited, this, [this] {
    txt_passe->setStyleSheet(QString());
    lbl_motivo->hide();
  });
}

void irpara::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // The window is for the pass number: the keyboard starts in its box, so that a number typed at
  // once goes there.
  txt_passe->setFocus();
}

void irpara::botao_ok_Click() {
  const int p = passe_do_numero(prj_, txt_passe->text());
  if (p == 0) {
    // Refused in words, with the numbers the project's passes take.
    const auto [minimo, maximo] = faixa_ir_para(prj_);
    lbl_motivo->setText(qs(mensagem_contagem(prj_, minimo, maximo)));
    lbl_motivo->show();
    adjustSize();  // the words whole, on as many lines as they take
    txt_passe->setStyleSheet(QStringLiteral("background-color: red;"));
    txt_passe->setFocus();
    // With the refused text selected, the next digit typed replaces it.
    txt_passe->selectAll();
    return;
  }
  // Stored before accept(), so that whoever is told of the closing already finds the pass; a
  // refusal returns earlier and leaves it untouched.
  passe_ = p;
  accept();
}
