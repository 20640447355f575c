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
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  auto* raiz = new QHBoxLayout(this);
  auto* esquerda = new QVBoxLayout;
  Label3 = new QLabel(this);
  auto* recomendado = new QHBoxLayout;
  Label5 = new QLabel(this);
  auto* oito = new QLabel(QStringLiteral("8"), this);
  oito->setObjectName(QStringLiteral("lbl_reduc_media"));
  QFont negrito = oito->font();
  negrito.setBold(true);
  oito->setFont(negrito);
  oito->setAlignment(Qt::AlignCenter);
  oito->setFixedWidth(32);
  recomendado->addWidget(Label5);
  recomendado->addWidget(oito);
  recomendado->addStretch(1);
  esquerda->addWidget(Label3);
  esquerda->addLayout(recomendado);
  Frame1 = new QGroupBox(this);
  auto* g = new QGridLayout(Frame1);
  Label1 = new QLabel(Frame1);
  Label2 = new QLabel(Frame1);
  Label4 = new QLabel(Frame1);
  for (QLabel* l : {Label1, Label2, Label4}) l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  txt_passei = new QLineEdit(Frame1);
  txt_passei->setObjectName(QStringLiteral("txt_passei"));
  txt_passef = new QLineEdit(Frame1);
  txt_passef->setObjectName(QStringLiteral("txt_passef"));
  Combo1 = new QComboBox(Frame1);
  for (QWidget* w : std::initializer_list<QWidget*>{txt_passei, txt_passef, Combo1}) w->setFixedWidth(65);
  Text1 = new QPlainTextEdit(Frame1);
  Text1->setReadOnly(true);
  Text1->setFrameShape(QFrame::NoFrame);
  Text1->setStyleSheet(QStringLiteral("background: transparent"));
  g->addWidget(Label1, 0, 0);
  g->addWidget(txt_passei, 0, 1);
  g->addWidget(Label2, 1, 0);
  g->addWidget(txt_passef, 1, 1);
  g->addWidget(Label4, 2, 0);
  g->addWidget(Combo1, 2, 1);
  g->addWidget(Text1, 3, 0, 1, 2);
  esquerda->addWidget(Frame1, 1);
  lbl_status = new QLabel(this);
  lbl_status->setObjectName(QStringLiteral("lbl_status"));
  lbl_status->setWordWrap(true);
  lbl_status->setMinimumHeight(lbl_status->fontMetrics().height() * 2);
  esquerda->addWidget(lbl_status);
  raiz->addLayout(esquerda, 1);
  Command1 = new QPushButton(this);
  Command2 = new QPushButton(this);
  raiz->addLayout(coluna_botoes({Command1, Command2}));
  resize(404, 354);

  Combo1->addItem(tx(808, d_));
  Combo1->addItem(tx(809, d_));
  Combo1->setCurrentIndex(1);
  modifica_aco();
  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  connect(Command2, &QPushButton::clicked, this, [this] { reject(); });
}

void frm_modo_aco::modifica_aco() {
  setWindowTitle(tx(963, d_));
  Label3->setText(tx(964, d_));
  Label5->setText(tx(965, d_));
  Frame1->setTitle(tx(966, d_));
  Label1->setText(tx(967, d_) + QStringLiteral(":"));
  Label2->setText(tx(982, d_));
  Label4->setText(tx(968, d_));
  Command1->setText(tx(804, d_));
  Command2->setText(tx(744, d_));
  // The legend: text 969 cut at every ";", one piece a line.
  Text1->setPlainText(tx(969, d_).split(QLatin1Char(';')).join(QStringLiteral("\n")) + QStringLiteral("\n"));
}

bool frm_modo_aco::Command1_Click() {
  for (QLineEdit* e : {txt_passei, txt_passef}) {
    const auto motivo = recusa_caixa(prj_, "frm_modo_aco", ss(e->objectName()), ss(e->text()));
    marca_recusa(e, motivo.has_value());
    if (motivo) {
      // The factors in force stay as they were.
      lbl_status->setText(qs(*motivo));
      e->setFocus();
      return false;
    }
  }
  lbl_status->clear();
  // Both decimal separators read as the program reads them.
  parametros_.fator_transformacao_ebs_el = *valor_caixa(prj_, "frm_modo_aco", "txt_passei", ss(txt_passei->text()));
  parametros_.fator_aceitavel_produto = *valor_caixa(prj_, "frm_modo_aco", "txt_passef", ss(txt_passef->text()));
  parametros_.aco_especial = Combo1->currentIndex();
  hide();
  if (mostra_relatorio_) mostra_relatorio_(parametros_);
  accept();
  return true;
}

ModoAco::ModoAco(JanelaModos& janela) : janela_(janela) {}
ModoAco::~ModoAco() = default;

void ModoAco::executa(Comando) {
  frm_modo_aco janela(
      janela_.projeto(),
      [this](const ParametrosRelatorioAco& p) {
        parametros_ = p;
        visualizacao_ = abre_relatorio_aco(janela_.janela_principal(), janela_.projeto(), p, janela_.estado().cliente);
        if (visualizacao_) visualizacao_->show();
      },
      janela_.janela_principal());
  janela_.interacao().executa(janela);
}
