/*
 * Builds a modal start-up dialog with four choices, a checkbox and OK/Cancel, and records what the
 * user picked instead of acting on it. A choice button sets escolha_ (the last-project one also
 * caminho_) and closes the dialog with accept(); the help button runs a callback and leaves the
 * dialog open. Clicks on the labels and Return on a focused choice are turned by eventFilter into
 * clicks on the matching button, so each choice has one handler. The ini file supplies the last
 * project's path and receives the checkbox state when OK is pressed.
 */
#include "app/boasvindas.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

#include "model/configuracao.h"
#include "modos/icones.h"
#include "platform/qt/ajuda.h"
#include "platform/qt/interacao.h"
#include "platform/qt/textos.h"

// True only for an existing regular file: an empty path, a folder or a link whose target is gone
// gives false.
bool existe_arquivo(const QString& caminho) {
  if (caminho.isEmpty()) return false;
  const QFileInfo info(caminho);
  return info.exists() && info.isFile();
}

// Every widget gets a Qt parent, directly or through its layout, so the dialog deletes them all
// and needs no cleanup of its own.
boasvindas::boasvindas(InteracaoUsuario& interacao, std::function<void()> abre_ajuda, QWidget* pai)
    : QDialog(pai), interacao_(interacao), abre_ajuda_(std::move(abre_ajuda)) {
  setObjectName(QStringLiteral("boasvindas"));
  define_pagina_ajuda(this, pagina_ajuda::inicio);
  setModal(true);
  auto* raiz = new QVBoxLayout(this);
  figura_faixa = new QLabel(this);
  figura_faixa->setObjectName(QStringLiteral("figura_faixa"));
  figura_faixa->setPixmap(faixa_tov(440, 64));
  raiz->addWidget(figura_faixa);

  quadro_opcoes = new QGroupBox(this);
  quadro_opcoes->setObjectName(QStringLiteral("quadro_opcoes"));
  auto* grade = new QGridLayout(quadro_opcoes);
  // The three arrays run in parallel and hold the addresses of the members, so the loop can fill
  // them in. Their order must match, since i is also the grid row: i = 1 creates
  // botao_novo_projeto and rotulo_novo_projeto, names them accordingly and puts them in row 1.
  QToolButton** botoes[] = {&botao_ultimo_projeto, &botao_novo_projeto, &botao_abrir_projeto, &botao_ajuda};
  QLabel** rotulos[] = {&rotulo_ultimo_projeto, &rotulo_novo_projeto, &rotulo_abrir_projeto, &rotulo_ajuda};
  const char* const itens[] = {"ultimo_projeto", "novo_projeto", "abrir_projeto", "ajuda"};
  for (int i = 0; i < 4; ++i) {
    *botoes[i] = new QToolButton(quadro_opcoes);
    (*botoes[i])->setObjectName(QStringLiteral("botao_") + QLatin1String(itens[i]));
    (*botoes[i])->setIconSize(QSize(32, 32));
    (*botoes[i])->setAutoRaise(true);
    *rotulos[i] = new QLabel(quadro_opcoes);
    (*rotulos[i])->setObjectName(QStringLiteral("rotulo_") + QLatin1String(itens[i]));
    grade->addWidget(*botoes[i], i, 0);
    grade->addWidget(*rotulos[i], i, 1);
    (*rotulos[i])->setCursor(Qt::PointingHandCursor);
    (*rotulos[i])->installEventFilter(this);
    (*botoes[i])->installEventFilter(this);
  }
  botao_ultimo_projeto->setIcon(icone_toolbar(QStringLiteral("abrir")));
  botao_novo_projeto->setIcon(icone_toolbar(QStringLiteral("novo")));
  botao_abrir_projeto->setIcon(icone_toolbar(QStringLiteral("abrir")));
  botao_ajuda->setIcon(icone_programa());
  grade->setColumnStretch(1, 1);
  raiz->addWidget(quadro_opcoes);
  // With no last project to open (a first start, or its file gone) that choice is grey.
  const bool ha_ultimo = existe_arquivo(qs(le_valor_ini("UltimoProjetoAberto", "arquivo", "", caminho_ini())));
  botao_ultimo_projeto->setEnabled(ha_ultimo);
  rotulo_ultimo_projeto->setEnabled(ha_ultimo);

  caixa_nao_exibir = new QCheckBox(this);
  caixa_nao_exibir->setObjectName(QStringLiteral("caixa_nao_exibir"));
  raiz->addWidget(caixa_nao_exibir);
  botao_ok = new QPushButton(QStringLiteral("OK"), this);
  botao_cancelar = new QPushButton(this);
  botao_ok->setObjectName(QStringLiteral("botao_ok"));
  botao_cancelar->setObjectName(QStringLiteral("botao_cancelar"));
  botao_ok->setDefault(true);
  auto* linha = new QHBoxLayout;
  linha->addStretch(1);
  linha->addWidget(botao_ok);
  linha->addWidget(botao_cancelar);
  raiz->addLayout(linha);

  // Must come after all the widgets exist, because it dereferences them to set their texts.
  modifica_boasvindas();

  connect(botao_ok, &QPushButton::clicked, this, [this] { botao_ok_Click(); });
  connect(botao_cancelar, &QPushButton::clicked, this, [this] { botao_cancelar_Click(); });
  connect(botao_ultimo_projeto, &QToolButton::clicked, this, [this] { botao_ultimo_projeto_Click(); });
  connect(botao_novo_projeto, &QToolButton::clicked, this, [this] { botao_novo_projeto_Click(); });
  connect(botao_abrir_projeto, &QToolButton::clicked, this, [this] { botao_abrir_projeto_Click(); });
  connect(botao_ajuda, &QToolButton::clicked, this, [this] { botao_ajuda_Click(); });
}

bool boasvindas::eventFilter(QObject* alvo, QEvent* evento) {
  // Return on the choice the arrows marked acts on it, as Space does; Return elsewhere is the OK
  // of the window.
  if (evento->type() == QEvent::KeyPress) {
    const int tecla = static_cast<QKeyEvent*>(evento)->key();
    if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
      for (QToolButton* botao : {botao_ultimo_projeto, botao_novo_projeto, botao_abrir_projeto, botao_ajuda}) {
        if (alvo == botao) {
          botao->click();
          // The key stops here; passed on, it could also reach the dialog and press the default
          // OK.
          return true;
        }
      }
    }
  }
  if (evento->type() == QEvent::MouseButtonRelease) {
    const auto* clique = static_cast<QMouseEvent*>(evento);
    const std::pair<QLabel*, QToolButton*> pares[] = {
        {rotulo_ultimo_projeto, botao_ultimo_projeto}, {rotulo_novo_projeto, botao_novo_projeto}, {rotulo_abrir_projeto, botao_abrir_projeto}, {rotulo_ajuda, botao_ajuda}};
    for (const auto& [rotulo, botao] : pares) {
      // Qt sends the release to the label that got the press, even when the pointer has left it,
      // so the rect test lets the user cancel by dragging away. On a greyed choice click() does
      // nothing, because the button is disabled too.
      if (alvo == rotulo && clique->button() == Qt::LeftButton && rotulo->rect().contains(clique->position().toPoint())) {
        botao->click();
        return true;
      }
    }
  }
  return QDialog::eventFilter(alvo, evento);
}

void boasvindas::showEvent(QShowEvent* evento) {
  QDialog::showEvent(evento);
  // Centred on the screen rather than over the main window, which at the very first start has no
  // place of its own yet.
  const QScreen* tela = parentWidget() ? parentWidget()->screen() : screen();
  if (!tela) tela = QGuiApplication::primaryScreen();
  if (!tela) return;
  const QRect area = tela->availableGeometry();
  const QSize tamanho = frameGeometry().size();
  // The area's origin matters with several screens: for an area starting at x = 1920, 1920 wide,
  // and a window 480 wide with its frame, x = 1920 + (1920 - 480) / 2 = 2640.
  move(area.x() + (area.width() - tamanho.width()) / 2, area.y() + (area.height() - tamanho.height()) / 2);
}

// Only sets texts, so it can be called again at any time after construction.
void boasvindas::modifica_boasvindas() {
  setWindowTitle(tx(716));
  quadro_opcoes->setTitle(tx(715));
  rotulo_ultimo_projeto->setText(tx(717));
  rotulo_novo_projeto->setText(tx(718));
  rotulo_abrir_projeto->setText(tx(719));
  rotulo_ajuda->setText(tx(720));
  caixa_nao_exibir->setText(tx(721));
  botao_cancelar->setText(tx(27));
}

void boasvindas::botao_ok_Click() {
  // A ticked box stores "nao" and a clear one "sim"; escolha_ is not changed here.
  grava_valor_ini("BoasVindas", "abrir", caixa_nao_exibir->isChecked() ? "nao" : "sim", caminho_ini());
  accept();
}

void boasvindas::botao_cancelar_Click() { reject(); }

void boasvindas::botao_ultimo_projeto_Click() {
  // The path is read and tested again because the file can disappear while the dialog is open. In
  // that case a warning appears, the dialog stays open and neither caminho_ nor escolha_ changes.
  const QString caminho = qs(le_valor_ini("UltimoProjetoAberto", "arquivo", "", caminho_ini()));
  if (!existe_arquivo(caminho)) {
    interacao_.mensagem(this, tx(451), tx(452), InteracaoUsuario::Icone::Aviso);
    return;
  }
  caminho_ = caminho;
  escolha_ = Escolha::UltimoProjeto;
  accept();
}

void boasvindas::botao_novo_projeto_Click() {
  escolha_ = Escolha::NovoProjeto;
  accept();
}

void boasvindas::botao_abrir_projeto_Click() {
  escolha_ = Escolha::AbrirProjeto;
  accept();
}

void boasvindas::botao_ajuda_Click() {
  // Calling an empty std::function would throw, hence the test.
  if (abre_ajuda_) abre_ajuda_();
}
