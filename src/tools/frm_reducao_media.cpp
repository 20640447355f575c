/*
 * Runs a dialog that takes the positions of two passes, has calcula_reducao_entre_passes work out
 * the elongation and reduction between them, and shows either the result or the reason for a
 * refusal. The two buttons are linked by calculo_: calculating fills or empties it, and closing
 * passes it, or null, to grava_linha_usuario. The row goes into the caller's list, held by
 * reference like the project, so both must outlive the window. The mode class opens the window
 * over the program state's own list.
 */
#include "tools/frm_reducao_media.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "modos/estado.h"
#include "platform/qt/ajuda.h"
#include "platform/qt/interacao.h"
#include "platform/qt/textos.h"
#include "model/projeto.h"
#include "platform/qt/caixa_valor.h"

frm_reducao_media::frm_reducao_media(const Projeto& prj, std::vector<RegistroReducaoMedia>& reducoes, QWidget* pai)
    : QDialog(pai), prj_(prj), reducoes_(reducoes) {
  setObjectName(QStringLiteral("frm_reducao_media"));
  // The lambda reads lbl_status when it runs, so it can be handed over here, but it must not be
  // called before the label is created further down.
  define_pagina_ajuda(this, pagina_ajuda::impressos, [this](const QString& texto) { lbl_status->setText(texto); });
  // With CustomizeWindowHint just the hints named here apply, so the title bar has no close
  // button.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  auto* raiz = new QVBoxLayout(this);
  auto* quadro_opcoes = new QGroupBox(this);  // Frame1
  quadro_opcoes->setObjectName(QStringLiteral("quadro_opcoes"));
  raiz->addWidget(quadro_opcoes);
  auto* g = new QGridLayout(quadro_opcoes);
  // Makes a caption without text and notes its text number; modifica_reducao writes the words.
  auto rotulo = [&](int n) {
    auto* l = new QLabel(quadro_opcoes);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    legendas_.push_back({l, n});
    return l;
  };
  txt_passei = new QLineEdit(quadro_opcoes);
  txt_passei->setObjectName(QStringLiteral("txt_passei"));
  txt_passef = new QLineEdit(quadro_opcoes);
  txt_passef->setObjectName(QStringLiteral("txt_passef"));
  for (QLineEdit* e : {txt_passei, txt_passef}) e->setFixedWidth(65);
  botao_calcular = new QPushButton(quadro_opcoes);
  botao_calcular->setObjectName(QStringLiteral("botao_calcular"));
  botao_fechar = new QPushButton(quadro_opcoes);
  botao_fechar->setObjectName(QStringLiteral("botao_fechar"));
  // Otherwise QDialog could let Enter in a box press one of these buttons.
  for (QPushButton* b : {botao_calcular, botao_fechar}) b->setAutoDefault(false);
  lbl_along_medio = new QLabel(QStringLiteral("-"), quadro_opcoes);
  lbl_reduc_media = new QLabel(QStringLiteral("-"), quadro_opcoes);
  QFont negrito = lbl_along_medio->font();
  negrito.setBold(true);
  lbl_along_medio->setFont(negrito);
  lbl_reduc_media->setFont(negrito);
  g->addWidget(rotulo(800), 0, 0);
  g->addWidget(txt_passei, 0, 1);
  g->addWidget(botao_calcular, 0, 2);
  g->addWidget(rotulo(801), 1, 0);
  g->addWidget(txt_passef, 1, 1);
  g->addWidget(botao_fechar, 1, 2);
  g->addWidget(rotulo(802), 2, 0);
  g->addWidget(lbl_along_medio, 2, 1);
  g->addWidget(rotulo(803), 3, 0);
  g->addWidget(lbl_reduc_media, 3, 1);
  legendas_.push_back({quadro_opcoes, 799});
  lbl_status = new QLabel(this);
  lbl_status->setObjectName(QStringLiteral("lbl_status"));
  lbl_status->setWordWrap(true);
  // Room for two lines is kept from the start, so a short refusal does not push the layout about.
  lbl_status->setMinimumHeight(lbl_status->fontMetrics().height() * 2);
  raiz->addWidget(lbl_status);
  // Has to come after the last entry in legendas_ and after both buttons exist, since it writes to
  // them all.
  modifica_reducao();
  connect(botao_calcular, &QPushButton::clicked, this, [this] { botao_calcular_Click(); });
  connect(botao_fechar, &QPushButton::clicked, this, [this] { botao_fechar_Click(); });
}

void frm_reducao_media::modifica_reducao() {
  const int d = prj_.deslocamento_idioma;
  setWindowTitle(tx(798, d));
  for (auto& [w, n] : legendas_) {
    if (auto* l = qobject_cast<QLabel*>(w)) l->setText(tx(n, d));
    if (auto* f = qobject_cast<QGroupBox*>(w)) f->setTitle(tx(n, d));
  }
  botao_calcular->setText(tx(804, d));
  botao_fechar->setText(tx(744, d));
}

void frm_reducao_media::botao_calcular_Click() {
  const ReducaoEntrePasses r = calcula_reducao_entre_passes(prj_, ss(txt_passei->text()), ss(txt_passef->text()));
  using R = ReducaoEntrePasses::Recusa;
  // Ordem and SemCalculo concern the range as a whole and mark both boxes; Inicial and Final mark
  // one each.
  marca_recusa(txt_passei, r.recusa == R::Inicial || r.recusa == R::Ordem || r.recusa == R::SemCalculo);
  marca_recusa(txt_passef, r.recusa == R::Final || r.recusa == R::Ordem || r.recusa == R::SemCalculo);
  lbl_status->setText(qs(r.motivo));
  if (r.recusa != R::Nenhuma) {
    // Refused: no result stays on show for a range that was not calculated, and "Fechar" then
    // stores no range.
    calculo_.reset();
    lbl_along_medio->setText(QStringLiteral("-"));
    lbl_reduc_media->setText(QStringLiteral("-"));
    (r.recusa == R::Final ? txt_passef : txt_passei)->setFocus();
    return;
  }
  lbl_along_medio->setText(qs(r.alongamento));
  lbl_reduc_media->setText(qs(r.reducao));
  calculo_ = r;
  // The range shown is the range calculated: nothing typed is left to take.
  txt_passei->setModified(false);
  txt_passef->setModified(false);
}

// Uses calculo_ as the answer: a refusal has just emptied it, so the window stays open, while a
// success goes on through Fechar, which stores the row and accepts.
bool frm_reducao_media::grava_edicoes() {
  botao_calcular_Click();
  if (!calculo_) return false;
  botao_fechar_Click();
  return true;
}

void frm_reducao_media::botao_fechar_Click() {
  grava_linha_usuario(prj_, reducoes_, calculo_ ? &*calculo_ : nullptr);
  accept();
}

void ModoReducaoMediaPasses::executa(Comando) {
  frm_reducao_media janela(janela_.projeto(), janela_.estado().reducoes_medias, janela_.janela_principal());
  janela_.interacao().executa(janela);
}
