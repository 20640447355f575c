/*
 * Lets the user sort the project's steels into two ticked lists, delete them and type new ones.
 * Changes go by steel id through the model's functions, then carrega_lista reads both lists back,
 * so the rows mirror the file and hold no state of their own beyond the ticks. Read failures are
 * shown by falha, while a failed write comes back as false and ends the batch. frm_addaco adds
 * steels from its two boxes and refreshes the lists of frm_aco in done(), when it closes.
 */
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
#include "platform/qt/limite_texto.h"
#include "platform/qt/ajuda.h"
#include "platform/qt/interacao.h"
#include "platform/qt/textos.h"
#include "model/projeto.h"

namespace {

QString aparado(const QString& s) { return s.trimmed(); }

// Red marks a refused field; the empty style sheet gives the widget back its inherited look.
void pinta(QWidget* w, bool vermelho) {
  w->setStyleSheet(vermelho ? QStringLiteral("background-color: red;") : QString());
}

}  // namespace

frm_aco::frm_aco(Projeto& prj, InteracaoUsuario& interacao, RelatoGravacao& relato,
                 std::function<void(const QString&)> mostra_status, QWidget* pai)
    : QDialog(pai),
      prj_(prj),
      interacao_(interacao),
      relato_(relato),
      mostra_status_(std::move(mostra_status)) {
  setObjectName(QStringLiteral("frm_aco"));
  // The callback is tested when it is used, because calling an empty std::function throws.
  define_pagina_ajuda(this, pagina_ajuda::acos, [this](const QString& texto) {
    if (mostra_status_) mostra_status_(texto);
  });
  setModal(true);
  resize(560, 360);
  auto* raiz = new QVBoxLayout(this);
  quadro_listas = new QGroupBox(this);
  quadro_listas->setObjectName(QStringLiteral("quadro_listas"));
  auto* grade = new QGridLayout(quadro_listas);
  rotulo_meus_acos = new QLabel(quadro_listas);
  rotulo_meus_acos->setObjectName(QStringLiteral("rotulo_meus_acos"));
  rotulo_acos_disponiveis = new QLabel(quadro_listas);
  rotulo_acos_disponiveis->setObjectName(QStringLiteral("rotulo_acos_disponiveis"));
  auto* img_aco_simulador = new QLabel(quadro_listas);
  img_aco_simulador->setPixmap(icone_toolbar(QStringLiteral("modo_aco")).pixmap(16, 16));
  auto* figura_acos_disponiveis = new QLabel(quadro_listas);  // Image1
  figura_acos_disponiveis->setObjectName(QStringLiteral("figura_acos_disponiveis"));
  // Both titles use the same icon; the disabled variant tells the available steels from the
  // project's own.
  figura_acos_disponiveis->setPixmap(icone_toolbar(QStringLiteral("modo_aco")).pixmap(16, 16, QIcon::Disabled));
  auto* titulo1 = new QHBoxLayout;
  titulo1->addWidget(img_aco_simulador);
  titulo1->addWidget(rotulo_meus_acos, 1);
  auto* titulo2 = new QHBoxLayout;
  titulo2->addWidget(figura_acos_disponiveis);
  titulo2->addWidget(rotulo_acos_disponiveis, 1);
  lista_meus_acos = new QListWidget(quadro_listas);
  lista_meus_acos->setObjectName(QStringLiteral("lista_meus_acos"));
  lista_acos_disponiveis = new QListWidget(quadro_listas);
  lista_acos_disponiveis->setObjectName(QStringLiteral("lista_acos_disponiveis"));
  botao_para_disponiveis = new QPushButton(QStringLiteral(">>"), quadro_listas);
  botao_para_disponiveis->setObjectName(QStringLiteral("botao_para_disponiveis"));
  botao_para_meus = new QPushButton(QStringLiteral("<<"), quadro_listas);
  botao_para_meus->setObjectName(QStringLiteral("botao_para_meus"));
  botao_excluir = new QPushButton(quadro_listas);
  botao_excluir->setObjectName(QStringLiteral("botao_excluir"));
  auto* meio = new QVBoxLayout;
  meio->addStretch(1);
  meio->addWidget(botao_para_disponiveis);
  meio->addWidget(botao_para_meus);
  meio->addWidget(botao_excluir);
  meio->addStretch(1);
  grade->addLayout(titulo1, 0, 0);
  grade->addLayout(titulo2, 0, 2);
  grade->addWidget(lista_meus_acos, 1, 0);
  grade->addLayout(meio, 1, 1);
  grade->addWidget(lista_acos_disponiveis, 1, 2);
  raiz->addWidget(quadro_listas, 1);

  botao_novo_aco = new QPushButton(this);
  botao_novo_aco->setObjectName(QStringLiteral("botao_novo_aco"));
  botao_ajuda = new QPushButton(this);
  botao_ajuda->setObjectName(QStringLiteral("botao_ajuda"));
  botao_fechar = new QPushButton(this);
  botao_fechar->setObjectName(QStringLiteral("botao_fechar"));
  auto* botoes = new QHBoxLayout;
  botoes->addWidget(botao_novo_aco);
  botoes->addWidget(botao_ajuda);
  botoes->addStretch(1);
  botoes->addWidget(botao_fechar);
  raiz->addLayout(botoes);

  // The lists and texts need the widgets built above. A list that cannot be read is reported from
  // here, and the window is still built, with that list empty.
  carrega_lista_1();
  carrega_lista_2();
  modifica_labels();

  connect(botao_novo_aco, &QPushButton::clicked, this, [this] { botao_novo_aco_Click(); });
  connect(botao_para_disponiveis, &QPushButton::clicked, this, [this] { botao_para_disponiveis_Click(); });
  connect(botao_para_meus, &QPushButton::clicked, this, [this] { botao_para_meus_Click(); });
  connect(botao_fechar, &QPushButton::clicked, this, [this] { botao_fechar_Click(); });
  connect(botao_excluir, &QPushButton::clicked, this, [this] { botao_excluir_Click(); });
  connect(botao_ajuda, &QPushButton::clicked, this, [this] { botao_ajuda_Click(); });
}

// Sets texts on widgets that already exist, so it can run again when the language offset of the
// project changes. It must not run before the constructor has built them.
void frm_aco::modifica_labels() {
  const int d = prj_.deslocamento_idioma;
  setWindowTitle(tx(867, d));
  quadro_listas->setTitle(tx(868, d));
  rotulo_meus_acos->setText(tx(869, d));
  rotulo_acos_disponiveis->setText(tx(870, d));
  botao_excluir->setText(tx(871, d));
  botao_novo_aco->setText(tx(872, d));
  botao_ajuda->setText(tx(931, d));
  botao_fechar->setText(tx(873, d));
}

// For failed reads of the steel lists. Failed writes do not pass here: the functions that change a
// steel receive relato_ instead.
void frm_aco::falha(const std::exception& e) {
  interacao_.mensagem(this, qs(mensagem_falha_lista_acos(prj_, e)), tx(452, prj_.deslocamento_idioma),
                      InteracaoUsuario::Icone::Critico);
}

// Reads the steels of one list, chosen by `estalistado`, into `lista`. The rows are dropped before
// the read, so a read that throws leaves the list empty rather than showing old steels. Each
// reload also unticks everything, so ticks must be used before it is called.
void frm_aco::carrega_lista(QListWidget* lista, int estalistado) {
  lista->clear();
  try {
    for (const AcoLista& a : carrega_lista_acos(prj_, estalistado)) {
      auto* item = new QListWidgetItem(qs(a.nome), lista);
      item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
      item->setCheckState(Qt::Unchecked);
      // The id travels with the row, so a move or a deletion finds its steel by id and not by name
      // or row position.
      item->setData(Qt::UserRole, a.id);
    }
  } catch (const std::exception& e) {
    falha(e);
  }
}

// 1 stands for the project's steels and 2 for the available ones; joga_para_lista1 and
// joga_para_lista2 write the same numbers.
void frm_aco::carrega_lista_1() { carrega_lista(lista_meus_acos, 1); }
void frm_aco::carrega_lista_2() { carrega_lista(lista_acos_disponiveis, 2); }

bool frm_aco::joga_para_lista2(int id) { return muda_lista_aco(prj_, relato_, id, 2); }
bool frm_aco::joga_para_lista1(int id) { return muda_lista_aco(prj_, relato_, id, 1); }
// The leading :: is needed: without it the name finds this one-parameter member, which hides the
// free function, and the call does not compile.
bool frm_aco::apaga_item_lista(int id) { return ::apaga_item_lista(prj_, relato_, id); }

namespace {

// Each ticked steel in turn, until a change cannot be written (said once, by the writer).
template <typename F>
bool para_cada_marcado(QListWidget* lista, F&& f) {
  // An unticked row never reaches `f`. With three ticked rows and a failure on the second, the
  // first stays changed, the third is not tried and the result is false. `f` must not reload the
  // list, since the loop walks its rows by index.
  for (int i = 0; i < lista->count(); ++i)
    if (lista->item(i)->checkState() == Qt::Checked && !f(lista->item(i)->data(Qt::UserRole).toInt())) return false;
  return true;
}

}  // namespace

// The lists are read again from the file after each change: they show what it holds.
void frm_aco::botao_para_disponiveis_Click() {
  // The result is not needed: both lists are reloaded even after a failure, so steels moved before
  // it appear on their new side.
  para_cada_marcado(lista_meus_acos, [this](int id) { return joga_para_lista2(id); });
  carrega_lista_1();
  carrega_lista_2();
}

void frm_aco::botao_para_meus_Click() {
  // The same path as the >> button in the other direction: ticks are taken from the available list
  // and the steels go to list 1.
  para_cada_marcado(lista_acos_disponiveis, [this](int id) { return joga_para_lista1(id); });
  carrega_lista_1();
  carrega_lista_2();
}

void frm_aco::botao_excluir_Click() {
  // A deletion leaves the file at once: it is asked first, naming the steels (Não by default).
  // The project's own steel is named as in use: deleted, it is offered by no list any more.
  QStringList nomes;
  // Becomes true when at least one ticked steel is the project's own, and then adds the closing
  // warning to the question.
  bool em_uso = false;
  // Ticks in both lists count, so one question covers the whole deletion.
  for (QListWidget* lista : {lista_meus_acos, lista_acos_disponiveis})
    for (int i = 0; i < lista->count(); ++i) {
      if (lista->item(i)->checkState() != Qt::Checked) continue;
      const QString nome = lista->item(i)->text();
      // The use is looked up by the steel's name, unlike the deletion, which goes by id.
      const bool deste = aco_em_uso(prj_, ss(nome));
      em_uso = em_uso || deste;
      nomes << (deste ? nome + QStringLiteral(" (em uso: é o aço deste projeto)") : nome);
    }
  // With nothing ticked there is nothing to ask, and the lists are not reloaded.
  if (nomes.isEmpty()) return;
  // One name gives the singular sentence; three names give the plural with %1 replaced by 3. The
  // names are joined after arg() has run, so a steel whose name contains %1 keeps it as typed.
  QString pergunta =
      (nomes.size() == 1 ? QStringLiteral("Excluir do arquivo do projeto o aço marcado?\n\n")
                         : QStringLiteral("Excluir do arquivo do projeto os %1 aços marcados?\n\n").arg(nomes.size())) +
      nomes.join(QStringLiteral("\n"));
  if (em_uso)
    pergunta += QStringLiteral(
        "\n\nO aço em uso deixará de ser oferecido pelas listas de aços; o projeto continua com o seu nome e fator.");
  // A refusal returns before the reload, so the ticks stay as the user set them.
  if (!interacao_.pergunta_exclusao(this, pergunta, windowTitle())) return;
  // The second list is started only if the first went through completely, so a write failure stops
  // the whole deletion instead of being met again in the other list.
  if (para_cada_marcado(lista_meus_acos, [this](int id) { return apaga_item_lista(id); }))
    para_cada_marcado(lista_acos_disponiveis, [this](int id) { return apaga_item_lista(id); });
  carrega_lista_1();
  carrega_lista_2();
}

void frm_aco::botao_novo_aco_Click() {
  // The first `this` is the window whose lists are refreshed on closing, the second is the Qt
  // parent. The dialog is a local object and ends with this call, so no pointer to it may be kept.
  frm_addaco janela(prj_, interacao_, relato_, this, this);
  interacao_.executa(janela);
}

// Opens the same page the constructor attached to the window, with the same status callback.
void frm_aco::botao_ajuda_Click() {
  abre_pagina_ajuda(interacao_, QString::fromLatin1(pagina_ajuda::acos), this, [this](const QString& texto) {
    if (mostra_status_) mostra_status_(texto);
  });
}

void frm_aco::botao_fechar_Click() { accept(); }

// Builds the entry window for one steel after another. `lista` may be null, in which case done()
// refreshes nothing; otherwise it must outlive this window.
frm_addaco::frm_addaco(Projeto& prj, InteracaoUsuario& interacao, RelatoGravacao& relato, frm_aco* lista,
                       QWidget* pai)
    : QDialog(pai), prj_(prj), interacao_(interacao), relato_(relato), lista_(lista) {
  setObjectName(QStringLiteral("frm_addaco"));
  setModal(true);
  const int d = prj.deslocamento_idioma;
  setWindowTitle(tx(874, d));
  auto* raiz = new QVBoxLayout(this);
  auto* quadro = new QGroupBox(tx(875, d), this);
  auto* grade = new QGridLayout(quadro);
  caixa_descricao = new QLineEdit(quadro);
  caixa_descricao->setObjectName(QStringLiteral("caixa_descricao"));
  caixa_fator = new QLineEdit(quadro);
  caixa_fator->setObjectName(QStringLiteral("caixa_fator"));
  grade->addWidget(new QLabel(aparado(tx(135, d)) + QStringLiteral(":"), quadro), 0, 0);
  grade->addWidget(caixa_descricao, 0, 1);
  grade->addWidget(new QLabel(aparado(tx(636, d)) + QStringLiteral(":"), quadro), 1, 0);
  grade->addWidget(caixa_fator, 1, 1);
  raiz->addWidget(quadro);
  rotulo_motivo = new QLabel(this);
  rotulo_motivo->setObjectName(QStringLiteral("rotulo_motivo"));
  rotulo_motivo->setWordWrap(true);
  // Takes up no room until there is a reason to show.
  rotulo_motivo->hide();
  raiz->addWidget(rotulo_motivo);
  // What the file keeps of a name and a factor: longer texts are cut, and the cut said below.
  const auto diz = [this](const QString& texto) {
    rotulo_motivo->setText(texto);
    rotulo_motivo->setVisible(!texto.isEmpty());
  };
  limita_caracteres(caixa_descricao, 150, diz);
  limita_caracteres(caixa_fator, 10, diz);
  botao_ok = new QPushButton(QStringLiteral("OK"), this);
  botao_ok->setObjectName(QStringLiteral("botao_ok"));
  botao_fechar = new QPushButton(aparado(tx(744, d)), this);
  botao_fechar->setObjectName(QStringLiteral("botao_fechar"));
  auto* botoes = new QHBoxLayout;
  botoes->addStretch(1);
  botoes->addWidget(botao_ok);
  botoes->addWidget(botao_fechar);
  raiz->addLayout(botoes);

  connect(botao_ok, &QPushButton::clicked, this, [this] { botao_ok_Click(); });
  connect(botao_fechar, &QPushButton::clicked, this, [this] { botao_fechar_Click(); });
  // textEdited comes from the user's typing and not from clear() or setText(), so emptying the
  // boxes after a successful OK does not run these handlers.
  connect(caixa_descricao, &QLineEdit::textEdited, this, [this] {
    pinta(caixa_descricao, false);
    // The name's handler hides just its own message, so a reason about the factor stays while the
    // name is edited. The comparison needs exactly the text that botao_ok_Click sets; changing one
    // literal without the other would leave the message standing.
    if (rotulo_motivo->text() == QStringLiteral("Digite o nome do aço.")) rotulo_motivo->hide();
  });
  connect(caixa_fator, &QLineEdit::textEdited, this, [this] {
    pinta(caixa_fator, false);
    rotulo_motivo->hide();
  });
}

// Tries to add the typed steel and sorts the outcome in order: failed write, refused name, refused
// factor, success. Success does not close the window; it empties it for the next steel.
void frm_addaco::botao_ok_Click() {
  // A steel that could not be written stays typed in the boxes.
  const NovoAco r = adiciona_aco(prj_, relato_, ss(caixa_descricao->text()), ss(caixa_fator->text()));
  if (r.falhou) return;
  if (r.campo_invalido == CampoAco::Descricao) {
    pinta(caixa_descricao, true);
    rotulo_motivo->setText(QStringLiteral("Digite o nome do aço."));
    rotulo_motivo->show();
    caixa_descricao->setFocus();
    return;
  }
  if (r.campo_invalido == CampoAco::Fator) {
    pinta(caixa_fator, true);
    rotulo_motivo->setText(qs(r.motivo));
    // A factor refused without a reason still turns the box red, but shows no empty label.
    rotulo_motivo->setVisible(!r.motivo.empty());
    caixa_fator->setFocus();
    return;
  }
  // Empty boxes also make aco_digitado() false, so closing right after a successful OK asks
  // nothing.
  caixa_descricao->clear();
  caixa_fator->clear();
  caixa_descricao->setFocus();
}

// One filled box is enough. The text is not trimmed, so a single space also counts as typed.
bool frm_addaco::aco_digitado() const {
  return !caixa_descricao->text().isEmpty() || !caixa_fator->text().isEmpty();
}

// QDialog's accept() and reject() both end here, which makes this the one place to hold the window
// open: returning before QDialog::done keeps it on screen with its text. An Accepted result skips
// the question.
void frm_addaco::done(int resultado) {
  // Esc, Fechar and the close box drop nothing typed without asking (Não keeps it).
  if (resultado != QDialog::Accepted && aco_digitado() &&
      !interacao_.pergunta_exclusao(
          this, QStringLiteral("O aço digitado não foi acrescentado (OK o acrescenta).\n\nDescartar o aço digitado?"),
          windowTitle()))
    return;
  // The lists of the steel window show what the file now holds (kept as they are while the
  // question keeps this window open).
  if (lista_) {
    // Steels added by OK reach the lists here, once per closing and not at each OK. The reload
    // happens after a rejection too, since steels may have been added before it.
    lista_->carrega_lista_1();
    lista_->carrega_lista_2();
  }
  QDialog::done(resultado);
}

// Goes out as Rejected, so done() asks about a steel still typed.
void frm_addaco::botao_fechar_Click() { reject(); }
