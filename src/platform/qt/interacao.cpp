/*
 * Shows the program's messages, questions and file dialogs as modal Qt windows and hands files to
 * the desktop's opener. CursorOcupado and CursorLivre share one counter of wait pointers, so that
 * a dialog opened during long work shows the normal pointer and the wait pointer returns
 * afterwards. Saving loops through the dialog, a verdict on the chosen name and, where needed, a
 * question, until a path is accepted or the user cancels.
 */
#include "platform/qt/interacao.h"

#include <QDesktopServices>
#include <QElapsedTimer>
#include <QDialog>
#include <QFileDialog>
#include <QGuiApplication>
#include <QGridLayout>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QUrl>

namespace {

int niveis_ocupado = 0;  // busy pointers set by CursorOcupado and in force

// False also when no application object exists; override cursors need a QGuiApplication.
bool com_tela() { return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr; }

}  // namespace

CursorOcupado::CursorOcupado() {
  if (!com_tela()) return;
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  ++niveis_ocupado;
  // Remembered so that the destructor takes back a pointer only if this object set one.
  posto_ = true;
}

CursorOcupado::~CursorOcupado() {
  // A counter of 0 means that no wait pointer counted here is on Qt's cursor stack, so there is
  // nothing to pop.
  if (!posto_ || niveis_ocupado == 0) return;
  QGuiApplication::restoreOverrideCursor();
  --niveis_ocupado;
}

// Takes down the wait pointers in force and remembers how many. Inside two nested CursorOcupado,
// retirados_ becomes 2 and the counter 0; a second CursorLivre within this one then finds 0 and
// changes nothing.
CursorLivre::CursorLivre() {
  retirados_ = niveis_ocupado;
  for (int i = 0; i < retirados_; ++i) QGuiApplication::restoreOverrideCursor();
  niveis_ocupado = 0;
}

CursorLivre::~CursorLivre() {
  for (int i = 0; i < retirados_; ++i) QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  // Added rather than assigned, so that a wait pointer set meanwhile and still in force stays
  // counted.
  niveis_ocupado += retirados_;
}

// Widens the box so that its title is not cut. The window title must already be set, as it is
// measured here: a title 200 pixels wide asks for 340. A box whose layout is not a grid is left as
// it is.
void largura_para_titulo(QMessageBox& caixa) {
  auto* grade = qobject_cast<QGridLayout*>(caixa.layout());
  if (!grade) return;
  // The title bar's own buttons and icon take about as much again as a few letters.
  const int largura = caixa.fontMetrics().horizontalAdvance(caixa.windowTitle()) + 140;
  // An item of no height in a new last row, spanning all columns, sets the least width without
  // moving the other contents; the layout takes ownership of it.
  grade->addItem(new QSpacerItem(largura, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grade->rowCount(), 0, 1,
                 grade->columnCount());
}

void InteracaoTela::mensagem(QWidget* pai, const QString& texto, const QString& titulo, Icone icone) {
  QMessageBox::Icon i = QMessageBox::Information;
  if (icone == Icone::Aviso) i = QMessageBox::Warning;
  else if (icone == Icone::Pergunta) i = QMessageBox::Question;
  else if (icone == Icone::Critico) i = QMessageBox::Critical;
  // Declared before the box, so it is destroyed after it and the wait pointer returns once the box
  // is gone.
  CursorLivre livre;
  QMessageBox caixa(i, titulo.isEmpty() ? titulo_padrao() : titulo, texto, QMessageBox::Ok, pai);
  largura_para_titulo(caixa);
  caixa.exec();
}

void botoes_pergunta(QMessageBox& caixa, bool exclui) {
  // The buttons must be created first: button() gives null for one not yet added.
  caixa.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
  caixa.button(QMessageBox::Yes)->setText(QStringLiteral("&Sim"));
  caixa.button(QMessageBox::No)->setText(QStringLiteral("&Não"));
  // For a deletion Enter falls on No, so a hasty key press deletes nothing.
  caixa.setDefaultButton(exclui ? QMessageBox::No : QMessageBox::Yes);
  caixa.setEscapeButton(QMessageBox::No);
}

namespace {

bool faz_pergunta(QWidget* pai, const QString& texto, const QString& titulo, bool exclui) {
  CursorLivre livre;
  QMessageBox caixa(QMessageBox::Question, titulo.isEmpty() ? titulo_padrao() : titulo, texto, QMessageBox::NoButton,
                    pai);
  botoes_pergunta(caixa, exclui);
  largura_para_titulo(caixa);
  // Escape acts as No, so closing the box without choosing gives false.
  return caixa.exec() == QMessageBox::Yes;
}

}  // namespace

bool InteracaoTela::pergunta(QWidget* pai, const QString& texto, const QString& titulo) {
  return faz_pergunta(pai, texto, titulo, false);
}

bool InteracaoTela::pergunta_exclusao(QWidget* pai, const QString& texto, const QString& titulo) {
  return faz_pergunta(pai, texto, titulo, true);
}

RespostaSaida InteracaoUsuario::pergunta_saida(QWidget* pai, const QString& texto, const QString& titulo) {
  CursorLivre livre;
  QMessageBox caixa(QMessageBox::Question, titulo.isEmpty() ? titulo_padrao() : titulo, texto, QMessageBox::NoButton,
                    pai);
  caixa.setObjectName(QStringLiteral("pergunta_saida"));
  caixa.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
  caixa.button(QMessageBox::Yes)->setText(QStringLiteral("&Sim"));
  caixa.button(QMessageBox::No)->setText(QStringLiteral("&Não"));
  caixa.button(QMessageBox::Cancel)->setText(QStringLiteral("&Cancelar"));
  caixa.setDefaultButton(QMessageBox::Yes);
  caixa.setEscapeButton(QMessageBox::Cancel);
  largura_para_titulo(caixa);
  executa(caixa);
  // The answer is read from the clicked button, not from what executa returns. With no button
  // clicked, neither test matches and the result is Fica, the choice that loses nothing.
  if (caixa.clickedButton() == caixa.button(QMessageBox::Yes)) return RespostaSaida::Grava;
  if (caixa.clickedButton() == caixa.button(QMessageBox::No)) return RespostaSaida::Descarta;
  return RespostaSaida::Fica;
}

QString InteracaoTela::arquivo_abrir(QWidget* pai, const QString& titulo, const QString& pasta, const QString& filtro) {
  CursorLivre livre;
  return QFileDialog::getOpenFileName(pai, titulo, pasta, filtro);
}

QString InteracaoUsuario::arquivo_salvar(QWidget* pai, const QString& titulo, const QString& caminho_inicial,
                                         const QString& filtro, const DestinoDialogo& destino, QString* digitado) {
  // Each round is the user's answer to a dialog; a seam that keeps giving a refused name still ends.
  constexpr int kMaximoRodadas = 100;
  QString inicial = caminho_inicial;
  for (int rodada = 0; rodada < kMaximoRodadas; ++rodada) {
    const QString nome = dialogo_salvar(pai, titulo, inicial, filtro);
    if (nome.isEmpty()) return {};
    // Holds the name as typed in the latest round, before the verdict completes it; a later cancel
    // leaves it there.
    if (digitado) *digitado = nome;
    const DestinoGravacao d =
        julga_destino_gravacao(nome.toStdString(), destino.extensao, destino.caminho_projeto, destino.escrita);
    const QString texto = QString::fromStdString(d.texto);
    switch (d.acao) {
      case DestinoGravacao::Acao::Grava: return QString::fromStdString(d.caminho);
      case DestinoGravacao::Acao::Pergunta:
        // The verdict's exclui picks the question whose default button is No.
        if (d.exclui ? pergunta_exclusao(pai, texto, titulo) : pergunta(pai, texto, titulo))
          return QString::fromStdString(d.caminho);
        // Leaves the switch, not the loop: a No opens the dialog again.
        break;
      case DestinoGravacao::Acao::Recusa: mensagem(pai, texto, titulo, Icone::Aviso); break;
    }
    // The next round starts from the name just refused, so the user can correct it instead of
    // retyping it.
    inicial = nome;
  }
  // Running out of rounds looks to the caller like a cancel.
  return {};
}

QString InteracaoTela::dialogo_salvar(QWidget* pai, const QString& titulo, const QString& caminho_inicial,
                                      const QString& filtro) {
  CursorLivre livre;
  // The question about an existing file is asked afterwards, about the name completed.
  return QFileDialog::getSaveFileName(pai, titulo, caminho_inicial, filtro, nullptr, QFileDialog::DontConfirmOverwrite);
}

int InteracaoTela::executa(QDialog& janela) {
  CursorLivre livre;
  return janela.exec();
}

// True only when the discard button was clicked. Enter, Escape and closing the box all keep the
// window open, and so does a run that ends with no button clicked.
bool descarta_texto_nao_gravado(InteracaoUsuario& interacao, QWidget* janela) {
  QMessageBox caixa(QMessageBox::Warning, janela->windowTitle(),
                    QStringLiteral("O texto digitado não está gravado no arquivo: a gravação falhou.\n\n"
                                   "Fechar a janela agora descarta esse texto; mantida aberta, ela o guarda para "
                                   "ser gravado quando o arquivo puder ser gravado."),
                    QMessageBox::NoButton, janela);
  caixa.setObjectName(QStringLiteral("texto_nao_gravado"));
  QPushButton* manter = caixa.addButton(QStringLiteral("&Manter a janela aberta"), QMessageBox::RejectRole);
  manter->setObjectName(QStringLiteral("manter_aberta"));
  QPushButton* descartar = caixa.addButton(QStringLiteral("&Descartar o texto"), QMessageBox::DestructiveRole);
  descartar->setObjectName(QStringLiteral("descartar"));
  caixa.setDefaultButton(manter);
  caixa.setEscapeButton(manter);
  largura_para_titulo(caixa);
  interacao.executa(caixa);
  return caixa.clickedButton() == descartar;
}

bool InteracaoTela::abre_arquivo_externo(const QString& caminho) {
  return QDesktopServices::openUrl(QUrl::fromLocalFile(caminho));
}

void InteracaoTela::abre_no_navegador(const QString& caminho, const std::function<void()>& sem_navegador) {
  // The desktop's opener says whether a browser took the page: it fails at once when there is none.
  // It may also wait for the browser to close, so a late end is the browser's, not a failure; and
  // the process is left unowned, so that the browser outlives the program.
  const QString abridor = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
  // Without xdg-open Qt's own opener is tried, and its refusal is reported before this method
  // returns.
  if (abridor.isEmpty()) {
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(caminho))) sem_navegador();
    return;
  }
  constexpr qint64 kFalhaImediataMs = 10000;
  auto* processo = new QProcess;
  auto* relogio = new QElapsedTimer;
  relogio->start();
  processo->setProcessChannelMode(QProcess::ForwardedChannels);
  // Connected before start(), because a failure to start may be signalled from within it. The
  // callback is copied into both handlers and can run after this method has returned, so whatever
  // it refers to must still exist then.
  QObject::connect(processo, &QProcess::finished, processo,
                   [processo, relogio, sem_navegador](int codigo, QProcess::ExitStatus estado) {
                     // Exit code 3 after 200 ms calls sem_navegador; the same code after 15000 ms
                     // does not.
                     if ((estado != QProcess::NormalExit || codigo != 0) && relogio->elapsed() < kFalhaImediataMs)
                       sem_navegador();
                     delete relogio;
                     processo->deleteLater();
                   });
  QObject::connect(processo, &QProcess::errorOccurred, processo, [processo, relogio, sem_navegador](QProcess::ProcessError e) {
    // A process that never started emits no finished signal, so this handler frees the objects;
    // after a crash finished does follow and frees them. Handling other errors here would delete
    // the timer twice.
    if (e != QProcess::FailedToStart) return;
    sem_navegador();
    delete relogio;
    processo->deleteLater();
  });
  processo->start(abridor, {QUrl::fromLocalFile(caminho).toString()});
}
