/*
 * Builds the preferences dialog, fills it from the program's ini file and writes the choices back
 * when OK succeeds. The constructor adds the list entries first, selects the stored values next
 * and connects the signals last, so loading does not set off the handlers. From then on the
 * widgets hold the choices until botao_ok_Click gathers them into one Preferencias. The colour
 * scheme is shared with the caller through a reference, written both by the load and by a
 * successful OK. Messages and the folder window go through the InteracaoUsuario passed in.
 */
#include "app/preferencias.h"

#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/frm_diretorio.h"
#include "platform/qt/ajuda.h"
#include "platform/qt/interacao.h"
#include "platform/qt/textos.h"
#include "platform/ini.h"

// One function shared by all windows of this class, empty until it is assigned. It has to be set
// before a window is built for the first sample to appear, since the constructor already draws it.
std::function<QPixmap(int)> preferencias::desenha_amostra;

namespace {

// The position in this list is the value stored as aoiniciar, so text 718 stands for 2. Reordering
// the numbers would change the meaning of files already written.
constexpr int kTextosAcoes[kQuantidadeAcoesInicio] = {609, 717, 718, 719, 748, 749};
// The same rule holds for the scheme number: index 4 shows text 604, and 4 is what OK stores and
// what the sample function receives.
constexpr int kTextosEsquemas[kQuantidadeEsquemas] = {597, 601, 602, 603, 604, 605, 606, 607, 608};

}  // namespace

preferencias::preferencias(InteracaoUsuario& interacao, int& esquema_cores, std::function<void()> redesenha,
                           QWidget* pai)
    : QDialog(pai), interacao_(interacao), esquema_cores_(esquema_cores), redesenha_(std::move(redesenha)) {
  setObjectName(QStringLiteral("preferencias"));
  setModal(true);
  auto* raiz = new QVBoxLayout(this);

  // The frames are made first because each is the parent of the fields created below. Their index
  // is also their order from top to bottom.
  for (auto*& f : frames_) f = new QGroupBox(this);
  cmb_preferencias = new QComboBox(frames_[0]);
  (new QVBoxLayout(frames_[0]))->addWidget(cmb_preferencias);

  txt_pastapadrao = new QLineEdit(frames_[1]);
  botao_procurar = new QPushButton(frames_[1]);
  botao_procurar->setObjectName(QStringLiteral("botao_procurar"));
  auto* pasta = new QHBoxLayout(frames_[1]);
  pasta->addWidget(txt_pastapadrao, 1);
  pasta->addWidget(botao_procurar);

  cmb_folha = new QComboBox(frames_[2]);
  (new QVBoxLayout(frames_[2]))->addWidget(cmb_folha);

  cmb_amostra = new QComboBox(frames_[3]);
  rotulo_amostra = new QLabel(frames_[3]);
  rotulo_amostra->setObjectName(QStringLiteral("rotulo_amostra"));
  pic_amostra = new QLabel(frames_[3]);
  pic_amostra->setFixedSize(160, 90);
  pic_amostra->setFrameShape(QFrame::Panel);
  pic_amostra->setFrameShadow(QFrame::Sunken);
  pic_amostra->setAlignment(Qt::AlignCenter);
  auto* amostra = new QHBoxLayout(frames_[3]);
  amostra->addWidget(cmb_amostra, 1, Qt::AlignTop);
  amostra->addWidget(rotulo_amostra, 0, Qt::AlignTop);
  amostra->addWidget(pic_amostra);

  for (auto* f : frames_) raiz->addWidget(f);

  botao_ok = new QPushButton(this);
  botao_ok->setObjectName(QStringLiteral("botao_ok"));
  botao_cancelar = new QPushButton(this);
  botao_cancelar->setObjectName(QStringLiteral("botao_cancelar"));
  botao_ajuda = new QPushButton(this);
  botao_ajuda->setObjectName(QStringLiteral("botao_ajuda"));
  botao_ok->setDefault(true);
  auto* botoes = new QHBoxLayout;
  botoes->addStretch(1);
  botoes->addWidget(botao_ok);
  botoes->addWidget(botao_cancelar);
  botoes->addWidget(botao_ajuda);
  raiz->addLayout(botoes);

  // Loading: the lists, then the stored values.
  for (int t : kTextosEsquemas) cmb_amostra->addItem(tx(t));
  for (int t : kTextosAcoes) cmb_preferencias->addItem(tx(t));
  cmb_folha->addItem(QStringLiteral("A4 - 29.7 x 21.0 (cm)"));
  cmb_folha->addItem(QStringLiteral("Letter - 27.94 x 21.59 (cm)"));

  const std::string ini = caminho_ini();
  const Preferencias p = le_preferencias(ini, platform::program_folder());
  // This reaches the caller's variable at once, before OK, and Cancel leaves the value read here
  // in place.
  esquema_cores_ = p.amostra;
  // Selecting has to follow the filling above: an index cannot be chosen in a list that has no
  // entries yet.
  cmb_preferencias->setCurrentIndex(p.aoiniciar);
  cmb_amostra->setCurrentIndex(esquema_cores_);
  cmb_folha->setCurrentIndex(p.folhapadrao);
  txt_pastapadrao->setText(qs(p.pastapadrao));
  // Called directly because the list's signal is connected further down; without this call the
  // first sample would stay blank.
  cmb_amostra_Click();
  modifica_preferencias();

  connect(cmb_amostra, &QComboBox::currentIndexChanged, this, [this] { cmb_amostra_Click(); });
  connect(botao_procurar, &QPushButton::clicked, this, [this] { botao_procurar_Click(); });
  connect(botao_ok, &QPushButton::clicked, this, [this] { botao_ok_Click(); });
  connect(botao_cancelar, &QPushButton::clicked, this, [this] { botao_cancelar_Click(); });
  // F1 and Ajuda open the page that explains these fields.
  define_pagina_ajuda(this, pagina_ajuda::modos);
  connect(botao_ajuda, &QPushButton::clicked, this, [this] {
    if (!abre_ajuda_da_janela(this))
      interacao_.mensagem(this, QStringLiteral("A ajuda não pode ser aberta desta janela: abra o arquivo %1 num navegador.")
                                    .arg(caminho_pagina_ajuda(QString::fromLatin1(pagina_ajuda::modos))),
                          {}, InteracaoUsuario::Icone::Aviso);
  });
}

// Writes the fixed captions by text number. The entries of the lists are added in the constructor
// and are not renewed here.
void preferencias::modifica_preferencias() {
  setWindowTitle(tx(764));
  frames_[0]->setTitle(tx(787));
  frames_[1]->setTitle(tx(788));
  frames_[2]->setTitle(tx(861));
  frames_[3]->setTitle(tx(789));
  botao_procurar->setText(tx(790));
  rotulo_amostra->setText(tx(791));
  botao_ok->setText(tx(20));
  botao_cancelar->setText(tx(27));
  botao_ajuda->setText(tx(734));
}

// Testing the function first matters, as calling an empty std::function throws.
void preferencias::cmb_amostra_Click() {
  if (desenha_amostra) pic_amostra->setPixmap(desenha_amostra(cmb_amostra->currentIndex()));
  else pic_amostra->clear();
}

// Changes the field alone; the chosen folder is stored by OK, and closing the folder window
// without accepting keeps the text.
void preferencias::botao_procurar_Click() {
  frm_diretorio janela(txt_pastapadrao->text(), this);
  if (interacao_.executa(janela) == QDialog::Accepted) txt_pastapadrao->setText(janela.pasta());
}

// Works in the order check, store, apply, close. Both failures return before accept, so the scheme
// and the main window change after the file has been written.
void preferencias::botao_ok_Click() {
  Preferencias p;
  p.amostra = cmb_amostra->currentIndex();
  p.aoiniciar = cmb_preferencias->currentIndex();
  p.pastapadrao = ss(txt_pastapadrao->text());
  p.folhapadrao = cmb_folha->currentIndex();
  // A default folder must be one that exists (empty: the program folder); another is not taken.
  if (const QString pasta = txt_pastapadrao->text().trimmed(); !pasta.isEmpty() && !QFileInfo(pasta).isDir()) {
    interacao_.mensagem(this,
                        QStringLiteral("A pasta padrão \"%1\" não existe. Escolha uma pasta que exista (Procurar) "
                                       "ou deixe o campo vazio para usar a pasta do programa.")
                            .arg(pasta),
                        tx(452), InteracaoUsuario::Icone::Aviso);
    txt_pastapadrao->setFocus();
    return;
  }
  // Not stored, nothing is applied: the window stays open with the values chosen.
  if (const std::string motivo = grava_preferencias(p, caminho_ini()); !motivo.empty()) {
    interacao_.mensagem(this,
                        QStringLiteral("As preferências não foram gravadas: ") + qs(motivo) +
                            QStringLiteral(". Os valores escolhidos continuam na janela: clique em OK de novo depois "
                                           "de corrigir isso, ou em Cancelar para desistir deles."),
                        tx(452), InteracaoUsuario::Icone::Critico);
    return;
  }
  // The scheme is assigned before the redraw, which would otherwise run with the old value. The
  // callback may be empty.
  esquema_cores_ = p.amostra;
  if (redesenha_) redesenha_();
  accept();
}

void preferencias::botao_cancelar_Click() { reject(); }
