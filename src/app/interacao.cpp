/*
 * Puts the program's messages, questions and file choices to the user through modal Qt dialogs, so
 * those calls return when the user has answered. Opening a file in another program is handed to
 * the desktop.
 */
#include "app/interacao.h"

#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>

void InteracaoTela::mensagem(QWidget* pai, const QString& texto, const QString& titulo, Icone icone) {
  // Information stays for an icon that none of the tests below matches.
  QMessageBox::Icon i = QMessageBox::Information;
  if (icone == Icone::Aviso) i = QMessageBox::Warning;
  else if (icone == Icone::Pergunta) i = QMessageBox::Question;
  else if (icone == Icone::Critico) i = QMessageBox::Critical;
  QMessageBox caixa(i, titulo.isEmpty() ? titulo_padrao() : titulo, texto, QMessageBox::Ok, pai);
  caixa.exec();
}

bool InteracaoTela::pergunta(QWidget* pai, const QString& texto, const QString& titulo) {
  QMessageBox caixa(QMessageBox::Question, titulo.isEmpty() ? titulo_padrao() : titulo, texto,
                    QMessageBox::Yes | QMessageBox::No, pai);
  caixa.button(QMessageBox::Yes)->setText(QStringLiteral("&Sim"));
  caixa.button(QMessageBox::No)->setText(QStringLiteral("&Não"));
  // The new captions leave the button codes as they were, so the answer is still compared with
  // Yes. Esc or the close box counts as No.
  return caixa.exec() == QMessageBox::Yes;
}

QString InteracaoTela::arquivo_abrir(QWidget* pai, const QString& titulo, const QString& pasta, const QString& filtro) {
  // A cancelled choice comes back as an empty string.
  return QFileDialog::getOpenFileName(pai, titulo, pasta, filtro);
}

QString InteracaoTela::arquivo_salvar(QWidget* pai, const QString& titulo, const QString& caminho_inicial,
                                      const QString& filtro, bool confirma_substituicao) {
  QFileDialog::Options opcoes;
  // Without Qt's own overwrite question, an existing file's path is returned with no warning to
  // the user.
  if (!confirma_substituicao) opcoes |= QFileDialog::DontConfirmOverwrite;
  return QFileDialog::getSaveFileName(pai, titulo, caminho_inicial, filtro, nullptr, opcoes);
}

int InteracaoTela::executa(QDialog& janela) { return janela.exec(); }

bool InteracaoTela::abre_arquivo_externo(const QString& caminho) {
  return QDesktopServices::openUrl(QUrl::fromLocalFile(caminho));
}
