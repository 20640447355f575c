#include "app/frm_notas.h"

#include <QApplication>
#include <QDate>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/qt/interacao.h"
#include "model/notas.h"
#include "platform/qt/textos.h"
#include "model/consultas.h"
#include "model/projeto.h"

namespace {

constexpr Qt::WindowFlags kSemFechar = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;

QString sem_branco_final(QString s) {
  while (s.endsWith(QLatin1Char(' '))) s.chop(1);
  return s;
}

platform::DbConnection& conexao(Projeto& prj) {
  if (!prj.conexao_projeto || !prj.conexao_projeto->is_open())
    throw platform::DbError("o arquivo do projeto não está aberto");
  return *prj.conexao_projeto;
}

void pinta(QWidget* w, bool vermelho) {
  w->setStyleSheet(vermelho ? QStringLiteral("background-color: red;") : QString());
}

}  // namespace

frm_notas::frm_notas(Projeto& prj, InteracaoUsuario& interacao, QWidget* pai)
    : QDialog(pai, kSemFechar), prj_(prj), interacao_(interacao) {
  setObjectName(QStringLiteral("frm_notas"));
  setModal(true);
  resize(560, 380);
  auto* raiz = new QVBoxLayout(this);

  auto* cabecalho = new QGridLayout;
  for (auto*& r : rotulos_) r = new QLabel(this);
  lbl_nome_arquivo = new QLabel(this);
  lbl_revisao = new QLabel(this);
  lbl_nome_autor = new QLabel(this);
  QLabel* valores[] = {lbl_nome_arquivo, lbl_revisao, lbl_nome_autor};
  for (int i = 0; i < 3; ++i) {
    valores[i]->setFrameShape(QFrame::Panel);
    valores[i]->setFrameShadow(QFrame::Sunken);
    cabecalho->addWidget(rotulos_[i], i, 0);
    cabecalho->addWidget(valores[i], i, 1);
  }
  cabecalho->setColumnStretch(1, 1);
  raiz->addLayout(cabecalho);

  Frame1 = new QGroupBox(this);
  List1 = new QListWidget(Frame1);
  List1->setMaximumWidth(150);
  List2 = new QListWidget(Frame1);
  List2->hide();
  txt_texto = new QPlainTextEdit(Frame1);
  auto* quadro = new QHBoxLayout(Frame1);
  quadro->addWidget(List1);
  quadro->addWidget(txt_texto, 1);
  raiz->addWidget(Frame1, 1);

  Command1 = new QPushButton(this);
  Command3 = new QPushButton(this);
  Command4 = new QPushButton(this);
  Command2 = new QPushButton(this);
  auto* botoes = new QHBoxLayout;
  botoes->addWidget(Command1);
  botoes->addWidget(Command3);
  botoes->addWidget(Command4);
  botoes->addStretch(1);
  botoes->addWidget(Command2);
  raiz->addLayout(botoes);

  lbl_nome_arquivo->setText(qs(nome_arquivo_do_caminho(prj.caminho_projeto)));
  modifica_notas();
  carrega_notas();

  connect(List1, &QListWidget::currentRowChanged, this, [this](int r) {
    if (r >= 0) List1_Click();
  });
  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
  connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
  connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
}

void frm_notas::modifica_notas() {
  const int d = prj_.deslocamento_idioma;
  setWindowTitle(QStringLiteral("TOV - ") + tx(920, d));
  rotulos_[0]->setText(sem_branco_final(tx(334, d)));
  rotulos_[1]->setText(tx(733, d));
  rotulos_[2]->setText(tx(921, d));
  Frame1->setTitle(tx(920, d));
  Command1->setText(tx(922, d));
  Command3->setText(tx(923, d));
  Command4->setText(tx(924, d));
  Command2->setText(tx(873, d));
}

void frm_notas::apaga_itens() {
  const QSignalBlocker b(List1);
  List1->clear();
  List2->clear();
}

void frm_notas::falha(const std::exception& e) {
  interacao_.mensagem(this, qs(e.what()), tx(452, prj_.deslocamento_idioma), InteracaoUsuario::Icone::Critico);
}

void frm_notas::carrega_notas() {
  apaga_itens();
  std::vector<Nota> notas;
  try {
    notas = le_notas(prj_.caminho_projeto);
  } catch (const std::exception& e) {
    falha(e);
    return;
  }
  if (notas.empty()) {
    lbl_revisao->setText(QStringLiteral("-"));
    lbl_nome_autor->setText(QStringLiteral("-"));
    return;
  }
  {
    const QSignalBlocker b(List1);
    for (const Nota& n : notas) {
      List1->addItem(qs(data_nota_exibida(n.datarev)));
      List2->addItem(QString::number(n.idcount));
    }
  }
  lbl_revisao->setText(qs(notas.front().numrev));
  lbl_nome_autor->setText(qs(notas.front().autorrev));
  txt_texto->setPlainText(qs(notas.front().textorev));
  List2->setCurrentRow(0);
  List1->setCurrentRow(0);
  List1_Click();
}

void frm_notas::List1_Click() {
  const int r = List1->currentRow();
  if (r < 0 || r >= List2->count()) return;
  List2->setCurrentRow(r);
  std::optional<Nota> n;
  try {
    n = le_nota(prj_.caminho_projeto, List2->item(r)->text().toLongLong());
  } catch (const std::exception& e) {
    falha(e);
    return;
  }
  if (!n) {
    lbl_nome_arquivo->setText(QStringLiteral("-"));
    lbl_revisao->setText(QStringLiteral("-"));
    lbl_nome_autor->setText(QStringLiteral("-"));
    return;
  }
  lbl_revisao->setText(qs(n->numrev));
  lbl_nome_autor->setText(qs(n->autorrev));
  txt_texto->setPlainText(qs(n->textorev));
}

void frm_notas::Command1_Click() {
  frm_add_notas nova(prj_, interacao_, this, this);
  interacao_.executa(nova);
}

void frm_notas::Command2_Click() { accept(); }

void frm_notas::Command3_Click() {
  if (List1->count() == 0) return;
  const int r = std::max(0, List1->currentRow());
  List2->setCurrentRow(r);
  try {
    atualiza_texto_nota(conexao(prj_), List2->item(r)->text().toLongLong(), ss(txt_texto->toPlainText()));
  } catch (const std::exception& e) {
    falha(e);
  }
  carrega_notas();
}

void frm_notas::Command4_Click() {
  if (List1->count() == 0) return;
  const int r = std::max(0, List1->currentRow());
  List2->setCurrentRow(r);
  try {
    apaga_nota(conexao(prj_), List2->item(r)->text().toLongLong());
  } catch (const std::exception& e) {
    falha(e);
  }
  carrega_notas();
}

frm_add_notas::frm_add_notas(Projeto& prj, InteracaoUsuario& interacao, frm_notas* notas, QWidget* pai)
    : QDialog(pai, kSemFechar), prj_(prj), interacao_(interacao), notas_(notas) {
  setObjectName(QStringLiteral("frm_add_notas"));
  setModal(true);
  resize(460, 340);
  auto* raiz = new QVBoxLayout(this);
  Frame1 = new QGroupBox(this);
  auto* formulario = new QGridLayout(Frame1);
  for (auto*& r : rotulos_) r = new QLabel(Frame1);
  txt_data = new QDateEdit(QDate::currentDate(), Frame1);
  txt_data->setCalendarPopup(true);
  txt_data->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
  txt_autor = new QLineEdit(Frame1);
  txt_autor->setMaxLength(150);
  txt_revisao = new QLineEdit(Frame1);
  txt_revisao->setMaxLength(10);
  txt_texto = new QPlainTextEdit(Frame1);
  QWidget* campos[] = {txt_data, txt_autor, txt_revisao, txt_texto};
  for (int i = 0; i < 4; ++i) {
    formulario->addWidget(rotulos_[i], i, 0, Qt::AlignTop);
    formulario->addWidget(campos[i], i, 1);
  }
  formulario->setRowStretch(3, 1);
  raiz->addWidget(Frame1, 1);

  OK = new QPushButton(QStringLiteral("OK"), this);
  Command2 = new QPushButton(this);
  auto* botoes = new QHBoxLayout;
  botoes->addStretch(1);
  botoes->addWidget(OK);
  botoes->addWidget(Command2);
  raiz->addLayout(botoes);

  modifica_add_notas();
  connect(OK, &QPushButton::clicked, this, [this] { OK_Click(); });
  connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
}

void frm_add_notas::modifica_add_notas() {
  const int d = prj_.deslocamento_idioma;
  setWindowTitle(QStringLiteral("TOV - ") + tx(925, d));
  Frame1->setTitle(tx(875, d));
  rotulos_[0]->setText(tx(876, d) + QStringLiteral(":"));
  rotulos_[1]->setText(tx(921, d) + QStringLiteral(":"));
  rotulos_[2]->setText(tx(733, d) + QStringLiteral(":"));
  rotulos_[3]->setText(tx(926, d) + QStringLiteral(":"));
  Command2->setText(tx(744, d));
}

void frm_add_notas::OK_Click() {
  const std::string autor = ss(txt_autor->text());
  const std::string revisao = ss(txt_revisao->text());
  const std::string texto_nota = ss(txt_texto->toPlainText());
  switch (campo_nota_vazio(autor, revisao, texto_nota)) {
    case CampoNota::Autor:
      pinta(txt_autor, true);
      txt_autor->setFocus();
      return;
    case CampoNota::Revisao:
      pinta(txt_revisao, true);
      txt_revisao->setFocus();
      return;
    case CampoNota::Texto:
      pinta(txt_texto, true);
      txt_texto->setFocus();
      return;
    case CampoNota::Nenhum:
      break;
  }
  try {
    adiciona_nota(conexao(prj_), ss(txt_data->date().toString(Qt::ISODate)), revisao, autor, texto_nota);
  } catch (const std::exception& e) {
    interacao_.mensagem(this, qs(e.what()), tx(452, prj_.deslocamento_idioma), InteracaoUsuario::Icone::Critico);
    return;
  }
  if (notas_) notas_->carrega_notas();
  accept();
}

void frm_add_notas::Command2_Click() { reject(); }
