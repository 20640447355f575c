#include "app/frm_aco.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/acos.h"
#include "model/configuracao.h"
#include "modos/icones.h"
#include "platform/qt/interacao.h"
#include "platform/qt/textos.h"
#include "model/projeto.h"

namespace {

QString aparado(const QString& s) { return s.trimmed(); }

void pinta(QWidget* w, bool vermelho) {
  w->setStyleSheet(vermelho ? QStringLiteral("background-color: red;") : QString());
}

}  // namespace

frm_aco::frm_aco(const Projeto& prj, InteracaoUsuario& interacao, std::function<void(const QString&)> mostra_status,
                 std::function<void()> ao_fechar, QWidget* pai)
    : QDialog(pai),
      prj_(prj),
      interacao_(interacao),
      mostra_status_(std::move(mostra_status)),
      ao_fechar_(std::move(ao_fechar)) {
  setObjectName(QStringLiteral("frm_aco"));
  setModal(true);
  resize(560, 360);
  auto* raiz = new QVBoxLayout(this);
  Frame1 = new QGroupBox(this);
  auto* grade = new QGridLayout(Frame1);
  Label1 = new QLabel(Frame1);
  Label2 = new QLabel(Frame1);
  auto* img_aco_simulador = new QLabel(Frame1);
  img_aco_simulador->setPixmap(icone_toolbar(QStringLiteral("modo_aco")).pixmap(16, 16));
  auto* Image1 = new QLabel(Frame1);
  Image1->setPixmap(icone_toolbar(QStringLiteral("modo_aco")).pixmap(16, 16, QIcon::Disabled));
  auto* titulo1 = new QHBoxLayout;
  titulo1->addWidget(img_aco_simulador);
  titulo1->addWidget(Label1, 1);
  auto* titulo2 = new QHBoxLayout;
  titulo2->addWidget(Image1);
  titulo2->addWidget(Label2, 1);
  List1 = new QListWidget(Frame1);
  List2 = new QListWidget(Frame1);
  Command2 = new QPushButton(QStringLiteral(">>"), Frame1);
  Command3 = new QPushButton(QStringLiteral("<<"), Frame1);
  Command5 = new QPushButton(Frame1);
  auto* meio = new QVBoxLayout;
  meio->addStretch(1);
  meio->addWidget(Command2);
  meio->addWidget(Command3);
  meio->addWidget(Command5);
  meio->addStretch(1);
  grade->addLayout(titulo1, 0, 0);
  grade->addLayout(titulo2, 0, 2);
  grade->addWidget(List1, 1, 0);
  grade->addLayout(meio, 1, 1);
  grade->addWidget(List2, 1, 2);
  raiz->addWidget(Frame1, 1);

  Command1 = new QPushButton(this);
  Command6 = new QPushButton(this);
  Command4 = new QPushButton(this);
  auto* botoes = new QHBoxLayout;
  botoes->addWidget(Command1);
  botoes->addWidget(Command6);
  botoes->addStretch(1);
  botoes->addWidget(Command4);
  raiz->addLayout(botoes);

  carrega_lista_1();
  carrega_lista_2();
  modifica_labels();

  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
  connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
  connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
  connect(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });
  connect(Command6, &QPushButton::clicked, this, [this] { Command6_Click(); });
}

void frm_aco::modifica_labels() {
  const int d = prj_.deslocamento_idioma;
  setWindowTitle(tx(867, d));
  Frame1->setTitle(tx(868, d));
  Label1->setText(tx(869, d));
  Label2->setText(tx(870, d));
  Command5->setText(tx(871, d));
  Command1->setText(tx(872, d));
  Command6->setText(tx(931, d));
  Command4->setText(tx(873, d));
}

void frm_aco::falha(const std::exception& e) {
  interacao_.mensagem(this, qs(e.what()), tx(452, prj_.deslocamento_idioma), InteracaoUsuario::Icone::Critico);
}

void frm_aco::carrega_lista(QListWidget* lista, int estalistado) {
  lista->clear();
  try {
    for (const AcoLista& a : carrega_lista_acos(prj_.caminho_projeto, estalistado, prj_.deslocamento_idioma)) {
      auto* item = new QListWidgetItem(qs(a.nome), lista);
      item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
      item->setCheckState(Qt::Unchecked);
      item->setData(Qt::UserRole, a.id);
    }
  } catch (const std::exception& e) {
    falha(e);
  }
}

void frm_aco::carrega_lista_1() { carrega_lista(List1, 1); }
void frm_aco::carrega_lista_2() { carrega_lista(List2, 2); }

void frm_aco::joga_para_lista2(int id) { muda_lista_aco(prj_.caminho_projeto, id, 2); }
void frm_aco::joga_para_lista1(int id) { muda_lista_aco(prj_.caminho_projeto, id, 1); }
void frm_aco::apaga_item_lista(int id) { ::apaga_item_lista(prj_.caminho_projeto, id); }

namespace {

template <typename F>
void para_cada_marcado(QListWidget* lista, F&& f) {
  for (int i = 0; i < lista->count(); ++i)
    if (lista->item(i)->checkState() == Qt::Checked) f(lista->item(i)->data(Qt::UserRole).toInt());
}

}  // namespace

void frm_aco::Command2_Click() {
  try {
    para_cada_marcado(List1, [this](int id) { joga_para_lista2(id); });
  } catch (const std::exception& e) {
    falha(e);
  }
  carrega_lista_1();
  carrega_lista_2();
}

void frm_aco::Command3_Click() {
  try {
    para_cada_marcado(List2, [this](int id) { joga_para_lista1(id); });
  } catch (const std::exception& e) {
    falha(e);
  }
  carrega_lista_1();
  carrega_lista_2();
}

void frm_aco::Command5_Click() {
  try {
    para_cada_marcado(List1, [this](int id) { apaga_item_lista(id); });
    para_cada_marcado(List2, [this](int id) { apaga_item_lista(id); });
  } catch (const std::exception& e) {
    falha(e);
  }
  carrega_lista_1();
  carrega_lista_2();
}

void frm_aco::Command1_Click() {
  frm_addaco janela(prj_, interacao_, this, this);
  interacao_.executa(janela);
}

void frm_aco::Command6_Click() {
  // The steel help of the original is a compiled HTML help file, which this system cannot show.
  const QString nome = qs(arquivo_ajuda_acos(prj_.deslocamento_idioma));
  if (mostra_status_)
    mostra_status_(QStringLiteral("A ajuda %1 é um arquivo de ajuda do Windows e não pode ser exibida neste sistema.")
                       .arg(nome));
}

void frm_aco::Command4_Click() {
  if (ao_fechar_) ao_fechar_();
  accept();
}

frm_addaco::frm_addaco(const Projeto& prj, InteracaoUsuario& interacao, frm_aco* lista, QWidget* pai)
    : QDialog(pai), prj_(prj), interacao_(interacao), lista_(lista) {
  setObjectName(QStringLiteral("frm_addaco"));
  setModal(true);
  const int d = prj.deslocamento_idioma;
  setWindowTitle(tx(874, d));
  auto* raiz = new QVBoxLayout(this);
  auto* quadro = new QGroupBox(tx(875, d), this);
  auto* grade = new QGridLayout(quadro);
  Text1 = new QLineEdit(quadro);
  Text1->setMaxLength(150);
  Text2 = new QLineEdit(quadro);
  Text2->setMaxLength(10);
  grade->addWidget(new QLabel(aparado(tx(135, d)) + QStringLiteral(":"), quadro), 0, 0);
  grade->addWidget(Text1, 0, 1);
  grade->addWidget(new QLabel(aparado(tx(636, d)) + QStringLiteral(":"), quadro), 1, 0);
  grade->addWidget(Text2, 1, 1);
  raiz->addWidget(quadro);
  Command1 = new QPushButton(QStringLiteral("OK"), this);
  Command2 = new QPushButton(aparado(tx(744, d)), this);
  auto* botoes = new QHBoxLayout;
  botoes->addStretch(1);
  botoes->addWidget(Command1);
  botoes->addWidget(Command2);
  raiz->addLayout(botoes);

  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
  connect(Text1, &QLineEdit::textEdited, this, [this] { pinta(Text1, false); });
  connect(Text2, &QLineEdit::textEdited, this, [this] { pinta(Text2, false); });
}

void frm_addaco::Command1_Click() {
  NovoAco r;
  try {
    r = adiciona_aco(prj_.caminho_projeto, ss(Text1->text()), ss(Text2->text()), prj_.deslocamento_idioma);
  } catch (const std::exception& e) {
    interacao_.mensagem(this, qs(e.what()), tx(452, prj_.deslocamento_idioma), InteracaoUsuario::Icone::Critico);
    return;
  }
  if (r.campo_invalido == CampoAco::Descricao) {
    pinta(Text1, true);
    Text1->setFocus();
    return;
  }
  if (r.campo_invalido == CampoAco::Fator) {
    pinta(Text2, true);
    Text2->setFocus();
    return;
  }
  Text1->clear();
  Text2->clear();
  Text1->setFocus();
}

void frm_addaco::Command2_Click() {
  if (lista_) {
    lista_->carrega_lista_1();
    lista_->carrega_lista_2();
  }
  reject();
}
