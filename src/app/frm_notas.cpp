/*
 * Shows the project's revision notes and lets the user change, delete and add them without losing
 * typed text unasked. lista_datas is what the user sees; the hidden lista_chaves holds the note
 * key on the same row, and the key is what reaches the file. mostra_texto records the text as
 * shown, so texto_alterado can tell typing from loading, while nao_gravados_ keeps texts whose
 * write failed, by key. After a successful change carrega_notas rebuilds both lists. frm_add_notas
 * collects a new note and has its owner reload before it closes.
 */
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
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/qt/limite_texto.h"
#include "platform/qt/ajuda.h"
#include "platform/qt/interacao.h"
#include "model/gravacao.h"
#include "model/notas.h"
#include "platform/qt/textos.h"
#include "model/consultas.h"
#include "model/projeto.h"

namespace {

// CustomizeWindowHint drops the default title bar hints and just the title is asked for again, so
// no close button is requested.
constexpr Qt::WindowFlags kSemFechar = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;

// Cuts spaces from the end only: "abc  " gives "abc". Tabs, line breaks and leading spaces stay.
QString sem_branco_final(QString s) {
  while (s.endsWith(QLatin1Char(' '))) s.chop(1);
  return s;
}

void pinta(QWidget* w, bool vermelho) {
  w->setStyleSheet(vermelho ? QStringLiteral("background-color: red;") : QString());
}

}  // namespace

frm_notas::frm_notas(Projeto& prj, InteracaoUsuario& interacao, RelatoGravacao& relato, QWidget* pai)
    : QDialog(pai, kSemFechar), prj_(prj), interacao_(interacao), relato_(relato) {
  setObjectName(QStringLiteral("frm_notas"));
  define_pagina_ajuda(this, pagina_ajuda::dados);
  setModal(true);
  resize(560, 380);
  auto* raiz = new QVBoxLayout(this);

  auto* cabecalho = new QGridLayout;
  // The reference is needed: each new label must land in the array, not in a copy of the pointer.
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

  quadro_notas = new QGroupBox(this);
  quadro_notas->setObjectName(QStringLiteral("quadro_notas"));
  lista_datas = new QListWidget(quadro_notas);
  lista_datas->setObjectName(QStringLiteral("lista_datas"));
  lista_datas->setMaximumWidth(150);
  lista_chaves = new QListWidget(quadro_notas);
  lista_chaves->setObjectName(QStringLiteral("lista_chaves"));
  // Never shown: it is a parallel list of keys. Row i here belongs to row i of lista_datas, so the
  // two must be filled and cleared together.
  lista_chaves->hide();
  txt_texto = new QPlainTextEdit(quadro_notas);
  auto* quadro = new QHBoxLayout(quadro_notas);
  quadro->addWidget(lista_datas);
  quadro->addWidget(txt_texto, 1);
  raiz->addWidget(quadro_notas, 1);

  botao_nova = new QPushButton(this);
  botao_nova->setObjectName(QStringLiteral("botao_nova"));
  botao_atualizar = new QPushButton(this);
  botao_atualizar->setObjectName(QStringLiteral("botao_atualizar"));
  botao_apagar = new QPushButton(this);
  botao_apagar->setObjectName(QStringLiteral("botao_apagar"));
  botao_fechar = new QPushButton(this);
  botao_fechar->setObjectName(QStringLiteral("botao_fechar"));
  auto* botoes = new QHBoxLayout;
  botoes->addWidget(botao_nova);
  botoes->addWidget(botao_atualizar);
  botoes->addWidget(botao_apagar);
  botoes->addStretch(1);
  botoes->addWidget(botao_fechar);
  raiz->addLayout(botoes);

  lbl_nome_arquivo->setText(qs(nome_arquivo_do_caminho(prj.caminho_projeto)));
  // The notes are loaded before the signals are connected, so carrega_notas cannot rely on the row
  // signal and shows the first note by calling lista_datas_Click itself.
  modifica_notas();
  carrega_notas();

  connect(lista_datas, &QListWidget::currentRowChanged, this, [this](int r) {
    // Row -1 means that no row is current, so there is no note to show.
    if (r < 0) return;
    // By now the list has already moved its mark; linha_mostrada_ still names the note in the text
    // box. When both agree, as after a reload, nothing is asked.
    if (r != linha_mostrada_ && !descarta_texto_digitado()) {
      // Kept: the list marks again the note whose text is typed, once the click that moved the
      // mark has ended (the click's own selection would otherwise stay on the row clicked).
      QMetaObject::invokeMethod(
          this,
          [this] {
            // Moving the mark back must not run this handler again, as it would load the note from
            // the file over the typed text.
            const QSignalBlocker b(lista_datas);
            lista_datas->setCurrentRow(linha_mostrada_);
          },
          Qt::QueuedConnection);
      return;
    }
    lista_datas_Click();
  });
  connect(botao_nova, &QPushButton::clicked, this, [this] { botao_nova_Click(); });
  connect(botao_fechar, &QPushButton::clicked, this, [this] { botao_fechar_Click(); });
  connect(botao_atualizar, &QPushButton::clicked, this, [this] { botao_atualizar_Click(); });
  connect(botao_apagar, &QPushButton::clicked, this, [this] { botao_apagar_Click(); });
}

void frm_notas::modifica_notas() {
  const int d = prj_.deslocamento_idioma;
  setWindowTitle(QStringLiteral("TOV - ") + tx(920, d));
  rotulos_[0]->setText(sem_branco_final(tx(334, d)));
  rotulos_[1]->setText(tx(733, d));
  rotulos_[2]->setText(tx(921, d));
  quadro_notas->setTitle(tx(920, d));
  botao_nova->setText(tx(922, d));
  botao_atualizar->setText(tx(923, d));
  botao_apagar->setText(tx(924, d));
  botao_fechar->setText(tx(873, d));
}

// Clearing the dates would change the current row and reach the row handler, hence the blocker.
// The key list has no handler connected here and needs none.
void frm_notas::apaga_itens() {
  const QSignalBlocker b(lista_datas);
  lista_datas->clear();
  lista_chaves->clear();
}

void frm_notas::falha(const std::exception& e) {
  interacao_.mensagem(this,
                      QStringLiteral("As notas não puderam ser lidas: ") +
                          qs(motivo_falha_escrita(prj_.caminho_projeto, e)),
                      tx(452, prj_.deslocamento_idioma), InteracaoUsuario::Icone::Critico);
}

// Rebuilds both lists from the file and shows the first note, whichever one was shown before. Text
// typed in the box is replaced without a question, so callers settle it first: by writing it, by
// asking, or by deleting its note.
void frm_notas::carrega_notas() {
  apaga_itens();
  std::vector<Nota> notas;
  try {
    notas = le_notas(prj_);
  } catch (const std::exception& e) {
    falha(e);
    // The rows are already gone at this point, so a failed read leaves both lists empty.
    return;
  }
  if (notas.empty()) {
    // No note left: the text box follows the list.
    lbl_revisao->setText(QStringLiteral("-"));
    lbl_nome_autor->setText(QStringLiteral("-"));
    mostra_texto({});
    // -1 says the box belongs to no note; descarta_texto_digitado then words its question for a
    // text that cannot be written.
    linha_mostrada_ = -1;
    return;
  }
  {
    // Blocks just the filling, while date and key go in as a pair. The block ends before the
    // current row is set below.
    const QSignalBlocker b(lista_datas);
    for (const Nota& n : notas) {
      lista_datas->addItem(qs(data_nota_exibida(n.datarev)));
      lista_chaves->addItem(QString::number(n.idcount));
    }
  }
  lbl_revisao->setText(qs(notas.front().numrev));
  lbl_nome_autor->setText(qs(notas.front().autorrev));
  mostra_texto(qs(notas.front().textorev));
  // Must come before setCurrentRow: the row handler then finds its row already shown and asks
  // nothing.
  linha_mostrada_ = 0;
  lista_chaves->setCurrentRow(0);
  lista_datas->setCurrentRow(0);
  // Needed although the first note is already displayed: inside the constructor no handler is
  // connected yet, and this call also puts back a text kept in nao_gravados_ for that note.
  lista_datas_Click();
}

// Shows the note of the current row, read again from the file by its key. The row check covers an
// empty list, where currentRow() is -1.
void frm_notas::lista_datas_Click() {
  const int r = lista_datas->currentRow();
  if (r < 0 || r >= lista_chaves->count()) return;
  lista_chaves->setCurrentRow(r);
  std::optional<Nota> n;
  try {
    n = le_nota(prj_, lista_chaves->item(r)->text().toLongLong());
  } catch (const std::exception& e) {
    falha(e);
    return;
  }
  // No note has this key in the file any more, so its revision and author have nothing to show.
  if (!n) {
    lbl_nome_arquivo->setText(QStringLiteral("-"));
    lbl_revisao->setText(QStringLiteral("-"));
    lbl_nome_autor->setText(QStringLiteral("-"));
    return;
  }
  lbl_revisao->setText(qs(n->numrev));
  lbl_nome_autor->setText(qs(n->autorrev));
  // A text typed for this note that could not be written is shown again, not the file's.
  const auto digitado = nao_gravados_.find(n->idcount);
  // The kept text also becomes the comparison text, so leaving the row raises no question about
  // it. Its entry in nao_gravados_ stays, and done() asks on that account.
  mostra_texto(digitado != nao_gravados_.end() ? digitado->second : qs(n->textorev));
  linha_mostrada_ = r;
}

// Both assignments belong together: a text put in the box without updating texto_mostrado_ would
// count as typed by the user.
void frm_notas::mostra_texto(const QString& texto) {
  texto_mostrado_ = texto;
  txt_texto->setPlainText(texto);
}

// Compares contents and keeps no edit flag, so typing a word and deleting it again counts as
// unchanged.
bool frm_notas::texto_alterado() const { return txt_texto->toPlainText() != texto_mostrado_; }

// True means the caller may replace the box: either nothing was typed or the user gave it up.
// False means the text stays and the caller must stop.
bool frm_notas::descarta_texto_digitado() {
  if (!texto_alterado()) return true;
  const QString situacao =
      linha_mostrada_ < 0
          ? QStringLiteral("O texto digitado não é de nenhuma nota e não pode ser gravado (Nova acrescenta uma nota).")
          : QStringLiteral("O texto desta nota foi alterado e não está gravado no arquivo (Atualizar o grava).");
  if (!interacao_.pergunta_exclusao(this, situacao + QStringLiteral("\n\nDescartar o texto digitado?"), windowTitle()))
    return false;
  // Puts the last shown text back, so a second call straight after this one finds no change and
  // does not ask twice.
  txt_texto->setPlainText(texto_mostrado_);
  return true;
}

void frm_notas::botao_nova_Click() {
  // The new note is shown once it is added, in place of a text typed here.
  if (!descarta_texto_digitado()) return;
  frm_add_notas nova(prj_, interacao_, relato_, this, this);
  // Lets guarda_texto_nao_gravado() look into the entry window while it runs. The pointer is
  // cleared right after, because `nova` is a local object and ends with this method.
  nova_ = &nova;
  interacao_.executa(nova);
  nova_ = nullptr;
  // The callback is optional. It is called when the answer of guarda_texto_nao_gravado() may have
  // changed, here after the entry window has closed.
  if (guarda_mudou) guarda_mudou();
}

void frm_notas::botao_fechar_Click() { accept(); }

// True while at least one note text is held after a failed write, in this window or in the open
// entry window. Text merely typed, with no write tried, does not count.
bool frm_notas::guarda_texto_nao_gravado() const {
  return !nao_gravados_.empty() || (nova_ && nova_->guarda_texto_nao_gravado());
}

// Fechar goes out through accept(), so the result is not looked at here: an accepted closing asks
// as well. Returning early keeps the window open.
void frm_notas::done(int resultado) {
  if (!nao_gravados_.empty()) {
    if (!descarta_texto_nao_gravado(interacao_, this)) return;
    // Emptied once the user agrees, so the window no longer reports held text after closing.
    nao_gravados_.clear();
  } else if (!descarta_texto_digitado()) {
    return;
  }
  QDialog::done(resultado);
}

// Writes the box to the current note. Success reloads the lists and returns to the first note;
// failure leaves the rows alone.
void frm_notas::botao_atualizar_Click() {
  if (lista_datas->count() == 0) return;
  // Without a current row currentRow() gives -1, which becomes row 0; the empty list has already
  // been turned away above.
  const int r = std::max(0, lista_datas->currentRow());
  lista_chaves->setCurrentRow(r);
  // A text that could not be written stays in the box, and comes back with its note until it is.
  // It is kept before the write, so that the failure, said while the write runs, finds it kept.
  const long long chave = lista_chaves->item(r)->text().toLongLong();
  nao_gravados_[chave] = txt_texto->toPlainText();
  if (!atualiza_texto_nota(prj_, relato_, chave, ss(txt_texto->toPlainText()))) {
    texto_mostrado_ = txt_texto->toPlainText();  // kept for its note: no longer a text to ask about
    return;
  }
  // Erased before the callback and the reload: the callback must see the new state, and the reload
  // would otherwise prefer the kept copy to the file's text.
  nao_gravados_.erase(chave);
  if (guarda_mudou) guarda_mudou();
  carrega_notas();
}

// Deletes the current note after a question that names it by date, revision and author as the
// labels show them.
void frm_notas::botao_apagar_Click() {
  if (lista_datas->count() == 0) return;
  const int r = std::max(0, lista_datas->currentRow());
  lista_chaves->setCurrentRow(r);
  // A note deleted is gone from the file: asked first, No by default, as every deletion is.
  QStringList detalhes;
  // Empty values and the "-" placeholder are left out. Revision "2" without an author gives
  // "(revisão 2)" after the date; with neither, there are no brackets.
  if (!lbl_revisao->text().isEmpty() && lbl_revisao->text() != QStringLiteral("-"))
    detalhes << QStringLiteral("revisão ") + lbl_revisao->text();
  if (!lbl_nome_autor->text().isEmpty() && lbl_nome_autor->text() != QStringLiteral("-"))
    detalhes << QStringLiteral("de ") + lbl_nome_autor->text();
  QString nota = lista_datas->item(r)->text();
  if (!detalhes.isEmpty()) nota += QStringLiteral(" (") + detalhes.join(QStringLiteral(", ")) + QStringLiteral(")");
  if (!interacao_.pergunta_exclusao(
          this, QStringLiteral("A nota de %1 será excluída do arquivo, com o seu texto.\n\nExcluir a nota?").arg(nota),
          windowTitle()))
    return;
  const long long chave = lista_chaves->item(r)->text().toLongLong();
  // After a failed deletion the note is still listed and a text kept for it stays kept.
  if (!apaga_nota(prj_, relato_, chave)) return;
  // A text kept for the deleted note has no note to return to; left in the map, it would make
  // done() ask about it.
  nao_gravados_.erase(chave);
  if (guarda_mudou) guarda_mudou();
  carrega_notas();
}

// Builds the entry window for a new note. `notas` may be null; if given, it is reloaded after the
// note has been written.
frm_add_notas::frm_add_notas(Projeto& prj, InteracaoUsuario& interacao, RelatoGravacao& relato, frm_notas* notas,
                             QWidget* pai)
    : QDialog(pai, kSemFechar), prj_(prj), interacao_(interacao), relato_(relato), notas_(notas) {
  setObjectName(QStringLiteral("frm_add_notas"));
  define_pagina_ajuda(this, pagina_ajuda::dados);
  setModal(true);
  resize(460, 340);
  auto* raiz = new QVBoxLayout(this);
  quadro_nota = new QGroupBox(this);
  quadro_nota->setObjectName(QStringLiteral("quadro_nota"));
  auto* formulario = new QGridLayout(quadro_nota);
  for (auto*& r : rotulos_) r = new QLabel(quadro_nota);
  // Starts on today's date. A date edit holds a valid date at all times, so OK has no empty date
  // to refuse.
  txt_data = new QDateEdit(QDate::currentDate(), quadro_nota);
  txt_data->setCalendarPopup(true);
  txt_data->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
  txt_autor = new QLineEdit(quadro_nota);
  txt_revisao = new QLineEdit(quadro_nota);
  txt_texto = new QPlainTextEdit(quadro_nota);
  // The order must match the label texts in modifica_add_notas: date, author, revision, text.
  QWidget* campos[] = {txt_data, txt_autor, txt_revisao, txt_texto};
  for (int i = 0; i < 4; ++i) {
    formulario->addWidget(rotulos_[i], i, 0, Qt::AlignTop);
    formulario->addWidget(campos[i], i, 1);
  }
  formulario->setRowStretch(3, 1);
  raiz->addWidget(quadro_nota, 1);
  // What the window refuses or cuts is said here.
  rotulo_aviso = new QLabel(this);
  rotulo_aviso->setObjectName(QStringLiteral("rotulo_aviso"));
  rotulo_aviso->setWordWrap(true);
  rotulo_aviso->hide();
  raiz->addWidget(rotulo_aviso);
  // Cut notices share rotulo_aviso with the refusals from OK, so the latest message replaces the
  // one before.
  limita_caracteres(txt_autor, 150, [this](const QString& t) { diz(t); });
  limita_caracteres(txt_revisao, 10, [this](const QString& t) { diz(t); });

  botao_ok = new QPushButton(QStringLiteral("OK"), this);
  botao_ok->setObjectName(QStringLiteral("botao_ok"));
  botao_fechar = new QPushButton(this);
  botao_fechar->setObjectName(QStringLiteral("botao_fechar"));
  auto* botoes = new QHBoxLayout;
  botoes->addStretch(1);
  botoes->addWidget(botao_ok);
  botoes->addWidget(botao_fechar);
  raiz->addLayout(botoes);

  modifica_add_notas();
  connect(botao_ok, &QPushButton::clicked, this, [this] { botao_ok_Click(); });
  connect(botao_fechar, &QPushButton::clicked, this, [this] { botao_fechar_Click(); });
}

// Reuses the labels made in the constructor, by index; row i of the form takes rotulos_[i].
void frm_add_notas::modifica_add_notas() {
  const int d = prj_.deslocamento_idioma;
  setWindowTitle(QStringLiteral("TOV - ") + tx(925, d));
  quadro_nota->setTitle(tx(875, d));
  rotulos_[0]->setText(tx(876, d) + QStringLiteral(":"));
  rotulos_[1]->setText(tx(921, d) + QStringLiteral(":"));
  rotulos_[2]->setText(tx(733, d) + QStringLiteral(":"));
  rotulos_[3]->setText(tx(926, d) + QStringLiteral(":"));
  botao_fechar->setText(tx(744, d));
}

void frm_add_notas::botao_ok_Click() {
  const std::string autor = ss(txt_autor->text());
  const std::string revisao = ss(txt_revisao->text());
  const std::string texto_nota = ss(txt_texto->toPlainText());
  // Reports one empty field at a time: it is named, turned red and given the focus, and nothing is
  // written until campo_nota_vazio finds none.
  switch (campo_nota_vazio(autor, revisao, texto_nota)) {
    case CampoNota::Autor:
      diz(QStringLiteral("Digite o autor da nota."));
      pinta(txt_autor, true);
      txt_autor->setFocus();
      return;
    case CampoNota::Revisao:
      diz(QStringLiteral("Digite a revisão da nota."));
      pinta(txt_revisao, true);
      txt_revisao->setFocus();
      return;
    case CampoNota::Texto:
      diz(QStringLiteral("Digite o texto da nota."));
      pinta(txt_texto, true);
      txt_texto->setFocus();
      return;
    case CampoNota::Nenhum:
      break;
  }
  // A note that could not be written stays typed in the window (kept as such before the write, so
  // that the failure, said while the write runs, finds it kept).
  nao_gravada_ = true;
  // The date goes to the file as yyyy-MM-dd, whatever format the box displays. Revision comes
  // before author here, the reverse of campo_nota_vazio; both are strings, so the compiler would
  // not notice a swap.
  if (!adiciona_nota(prj_, relato_, ss(txt_data->date().toString(Qt::ISODate)), revisao, autor, texto_nota)) return;
  nao_gravada_ = false;
  // The note is in the file by now, so the list behind can pick it up before this window closes.
  if (notas_) notas_->carrega_notas();
  // Accepted makes done() skip its questions, although the boxes still hold the text of the note.
  accept();
}

// Goes out as Rejected, so done() asks if something would be lost.
void frm_add_notas::botao_fechar_Click() { reject(); }

// An empty text hides the label, so the same call both shows and withdraws a notice.
void frm_add_notas::diz(const QString& texto) {
  rotulo_aviso->setText(texto);
  rotulo_aviso->setVisible(!texto.isEmpty());
}

bool frm_add_notas::guarda_texto_nao_gravado() const { return nao_gravada_; }

// The date does not count, since it is filled in from the start and says nothing about typing.
bool frm_add_notas::nota_digitada() const {
  return !txt_autor->text().isEmpty() || !txt_revisao->text().isEmpty() || !txt_texto->toPlainText().isEmpty();
}

void frm_add_notas::done(int resultado) {
  // Esc, Fechar and the close box drop nothing typed without asking (Não keeps it).
  if (resultado != QDialog::Accepted && nao_gravada_) {
    if (!descarta_texto_nao_gravado(interacao_, this)) return;
    // Lowered once the user gives the note up, so guarda_texto_nao_gravado() stops reporting it.
    nao_gravada_ = false;
  } else if (resultado != QDialog::Accepted && nota_digitada()) {
    if (!interacao_.pergunta_exclusao(
            this, QStringLiteral("A nota digitada não foi acrescentada (OK a acrescenta).\n\nDescartar a nota digitada?"),
            windowTitle()))
      return;
  }
  QDialog::done(resultado);
}
