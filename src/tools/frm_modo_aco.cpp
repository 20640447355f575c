/*
 * Collects the factors for the steel structure report and passes them on to its preview.
 * ModoAco::executa creates the dialog on the stack with a callback; botao_calcular_Click checks
 * the boxes, fills the dialog's own parametros_ and calls that callback, which copies them into
 * ModoAco and opens the preview. The dialog's copy ends with the dialog, while ModoAco's copy and
 * the preview outlast it. The other button calls nothing back, so the earlier factors and preview
 * stay.
 */
#include "tools/frm_modo_aco.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "modos/estado.h"
#include "platform/qt/ajuda.h"
#include "platform/qt/interacao.h"
#include "platform/qt/textos.h"
#include "calc/ferramentas/caixas_janelas.h"
#include "model/conversao.h"
#include "model/projeto.h"
#include "platform/qt/caixa_valor.h"
#include "platform/qt/relatorio_visualizacao.h"
#include "reports/modo_relatorios.h"
#include "tools/comum_ferramentas.h"

frm_modo_aco::frm_modo_aco(const Projeto& prj, std::function<void(const ParametrosRelatorioAco&)> mostra_relatorio,
                           QWidget* pai)
    : QDialog(pai), prj_(prj), d_(prj.deslocamento_idioma), mostra_relatorio_(std::move(mostra_relatorio)) {
  setObjectName(QStringLiteral("frm_modo_aco"));
  // The lambda captures the window, not the label: lbl_status is still null here and is read only
  // when the callback runs, by which time the constructor must have created it.
  define_pagina_ajuda(this, pagina_ajuda::impressos, [this](const QString& texto) { lbl_status->setText(texto); });
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  auto* raiz = new QHBoxLayout(this);
  auto* esquerda = new QVBoxLayout;
  rotulo_titulo = new QLabel(this);
  rotulo_titulo->setObjectName(QStringLiteral("rotulo_titulo"));
  auto* recomendado = new QHBoxLayout;
  rotulo_fator_recomendado = new QLabel(this);
  rotulo_fator_recomendado->setObjectName(QStringLiteral("rotulo_fator_recomendado"));
  auto* oito = new QLabel(QStringLiteral("8"), this);
  oito->setObjectName(QStringLiteral("lbl_reduc_media"));
  QFont negrito = oito->font();
  negrito.setBold(true);
  oito->setFont(negrito);
  oito->setAlignment(Qt::AlignCenter);
  oito->setFixedWidth(32);
  recomendado->addWidget(rotulo_fator_recomendado);
  recomendado->addWidget(oito);
  recomendado->addStretch(1);
  esquerda->addWidget(rotulo_titulo);
  esquerda->addLayout(recomendado);
  quadro_fatores = new QGroupBox(this);
  quadro_fatores->setObjectName(QStringLiteral("quadro_fatores"));
  auto* g = new QGridLayout(quadro_fatores);
  rotulo_fator_transformacao = new QLabel(quadro_fatores);
  rotulo_fator_transformacao->setObjectName(QStringLiteral("rotulo_fator_transformacao"));
  rotulo_fator_aceitavel = new QLabel(quadro_fatores);
  rotulo_fator_aceitavel->setObjectName(QStringLiteral("rotulo_fator_aceitavel"));
  rotulo_aco_especial = new QLabel(quadro_fatores);
  rotulo_aco_especial->setObjectName(QStringLiteral("rotulo_aco_especial"));
  for (QLabel* l : {rotulo_fator_transformacao, rotulo_fator_aceitavel, rotulo_aco_especial})
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  txt_passei = new QLineEdit(quadro_fatores);
  txt_passei->setObjectName(QStringLiteral("txt_passei"));
  txt_passef = new QLineEdit(quadro_fatores);
  txt_passef->setObjectName(QStringLiteral("txt_passef"));
  lista_aco_especial = new QComboBox(quadro_fatores);
  lista_aco_especial->setObjectName(QStringLiteral("lista_aco_especial"));
  for (QWidget* w : std::initializer_list<QWidget*>{txt_passei, txt_passef, lista_aco_especial}) w->setFixedWidth(65);
  texto_legenda = new QPlainTextEdit(quadro_fatores);
  texto_legenda->setObjectName(QStringLiteral("texto_legenda"));
  texto_legenda->setReadOnly(true);
  texto_legenda->setFrameShape(QFrame::NoFrame);
  texto_legenda->setStyleSheet(QStringLiteral("background: transparent"));
  g->addWidget(rotulo_fator_transformacao, 0, 0);
  g->addWidget(txt_passei, 0, 1);
  g->addWidget(rotulo_fator_aceitavel, 1, 0);
  g->addWidget(txt_passef, 1, 1);
  g->addWidget(rotulo_aco_especial, 2, 0);
  g->addWidget(lista_aco_especial, 2, 1);
  g->addWidget(texto_legenda, 3, 0, 1, 2);
  esquerda->addWidget(quadro_fatores, 1);
  lbl_status = new QLabel(this);
  lbl_status->setObjectName(QStringLiteral("lbl_status"));
  lbl_status->setWordWrap(true);
  lbl_status->setMinimumHeight(lbl_status->fontMetrics().height() * 2);
  esquerda->addWidget(lbl_status);
  raiz->addLayout(esquerda, 1);
  botao_calcular = new QPushButton(this);
  botao_calcular->setObjectName(QStringLiteral("botao_calcular"));
  botao_fechar = new QPushButton(this);
  botao_fechar->setObjectName(QStringLiteral("botao_fechar"));
  raiz->addLayout(coluna_botoes({botao_calcular, botao_fechar}));
  resize(404, 354);

  lista_aco_especial->addItem(tx(808, d_));
  lista_aco_especial->addItem(tx(809, d_));
  // The index is what botao_calcular_Click stores as aco_especial: 0 for text 808, 1 for text 809.
  // The order of the two entries is therefore part of the data, and an untouched list gives 1.
  lista_aco_especial->setCurrentIndex(1);
  modifica_aco();
  connect(botao_calcular, &QPushButton::clicked, this, [this] { botao_calcular_Click(); });
  connect(botao_fechar, &QPushButton::clicked, this, [this] { reject(); });
}

// Writes into the widgets without testing them, so it must run after the constructor has created
// them. The two list entries are not renewed here, and d_ is the language offset copied at
// construction.
void frm_modo_aco::modifica_aco() {
  setWindowTitle(tx(963, d_));
  rotulo_titulo->setText(tx(964, d_));
  rotulo_fator_recomendado->setText(tx(965, d_));
  quadro_fatores->setTitle(tx(966, d_));
  rotulo_fator_transformacao->setText(tx(967, d_) + QStringLiteral(":"));
  rotulo_fator_aceitavel->setText(tx(982, d_));
  rotulo_aco_especial->setText(tx(968, d_));
  botao_calcular->setText(tx(804, d_));
  botao_fechar->setText(tx(744, d_));
  // The legend: text 969 cut at every ";", one piece a line.
  texto_legenda->setPlainText(tx(969, d_).split(QLatin1Char(';')).join(QStringLiteral("\n")) + QStringLiteral("\n"));
}

// Works in two passes, checking first and storing after, so that a refused txt_passef cannot leave
// the factor of an accepted txt_passei already replaced.
bool frm_modo_aco::botao_calcular_Click() {
  // A box whose value is accepted is never left red from an earlier refusal; the first refused box
  // turns red, takes the focus and says why.
  QLineEdit* recusada = nullptr;
  std::string motivo_recusa;
  for (QLineEdit* e : {txt_passei, txt_passef}) {
    // The object name is the key to the box's rule, so the names set in the constructor must stay
    // equal to the literals passed to valor_caixa below.
    const auto motivo = recusa_caixa(prj_, "frm_modo_aco", ss(e->objectName()), ss(e->text()));
    if (!motivo) marca_recusa(e, false);
    else if (!recusada) {
      // With both boxes refused, txt_passei gets the mark, the message and the focus, because the
      // loop visits it first.
      recusada = e;
      motivo_recusa = *motivo;
    }
  }
  if (recusada) {
    // The factors in force stay as they were.
    marca_recusa(recusada, true);
    lbl_status->setText(qs(motivo_recusa));
    recusada->setFocus();
    return false;
  }
  lbl_status->clear();
  // Both decimal separators read as the program reads them.
  parametros_.fator_transformacao_ebs_el = *valor_caixa(prj_, "frm_modo_aco", "txt_passei", ss(txt_passei->text()));
  // Dereferenced without a test of its own: this rests on recusa_caixa having accepted the same
  // text above.
  parametros_.fator_aceitavel_produto = *valor_caixa(prj_, "frm_modo_aco", "txt_passef", ss(txt_passef->text()));
  parametros_.aco_especial = lista_aco_especial->currentIndex();
  // Takes the dialog off the screen before the callback shows the preview; accept() afterwards
  // sets the accepted result.
  hide();
  if (mostra_relatorio_) mostra_relatorio_(parametros_);
  accept();
  return true;
}

ModoAco::ModoAco(JanelaModos& janela) : janela_(janela) {}
// Defined here because destroying the unique_ptr needs the complete ReportPreview type, which the
// header only declares.
ModoAco::~ModoAco() = default;

void ModoAco::executa(Comando) {
  frm_modo_aco janela(
      janela_.projeto(),
      [this](const ParametrosRelatorioAco& p) {
        // p refers to a member of the dialog, which is gone once executa returns, hence the copy.
        parametros_ = p;
        // The new preview is built before the assignment destroys the previous one; a null result
        // leaves no preview at all.
        visualizacao_ = abre_relatorio_aco(janela_.janela_principal(), janela_.projeto(), p, janela_.estado().cliente,
                                           &janela_);
        if (visualizacao_) visualizacao_->show();
      },
      janela_.janela_principal());
  janela_.interacao().executa(janela);
}
