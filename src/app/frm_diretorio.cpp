/*
 * Shows the folder tree and keeps the path of the current folder in atual_, which pasta() hands
 * out in the platform's notation. seleciona sets that path from code; the selection signal updates
 * it when the user moves.
 */
#include "app/frm_diretorio.h"

#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

#include "platform/qt/textos.h"

frm_diretorio::frm_diretorio(const QString& pasta_escolhida, QWidget* pai) : QDialog(pai) {
  setObjectName(QStringLiteral("frm_diretorio"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setWindowTitle(tx(747));
  setModal(true);
  resize(420, 360);

  modelo_ = new QFileSystemModel(this);
  modelo_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
  modelo_->setRootPath(QDir::rootPath());
  arvore_pastas = new QTreeView(this);
  arvore_pastas->setObjectName(QStringLiteral("arvore_pastas"));
  arvore_pastas->setModel(modelo_);
  // Column 0 holds the name; the model's other columns (size, type, date) are hidden.
  for (int c = 1; c < modelo_->columnCount(); ++c) arvore_pastas->hideColumn(c);
  arvore_pastas->header()->hide();

  // An empty entry in the text table would leave a blank button, so "OK" takes its place.
  botao_ok = new QPushButton(tx(20).isEmpty() ? QStringLiteral("OK") : tx(20), this);
  botao_ok->setObjectName(QStringLiteral("botao_ok"));
  botao_cancelar = new QPushButton(tx(27), this);
  botao_cancelar->setObjectName(QStringLiteral("botao_cancelar"));
  auto* raiz = new QVBoxLayout(this);
  raiz->addWidget(arvore_pastas, 1);
  auto* botoes = new QHBoxLayout;
  botoes->addStretch(1);
  botoes->addWidget(botao_ok);
  botoes->addWidget(botao_cancelar);
  raiz->addLayout(botoes);

  const QFileInfo info(pasta_escolhida);
  // An empty path needs its own test. This runs before the signal below is connected, which works
  // because seleciona sets atual_ itself.
  seleciona(!pasta_escolhida.isEmpty() && info.isDir() ? info.absoluteFilePath() : QDir::homePath());

  connect(arvore_pastas->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& i) { atual_ = modelo_->filePath(i); });
  connect(botao_ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(botao_cancelar, &QPushButton::clicked, this, &QDialog::reject);
}

void frm_diretorio::seleciona(const QString& pasta) {
  // Kept even if the model has no index for the folder: pasta() then returns this path although
  // the tree marks nothing.
  atual_ = QDir::cleanPath(pasta);
  const QModelIndex i = modelo_->index(atual_);
  if (i.isValid()) {
    arvore_pastas->setCurrentIndex(i);
    arvore_pastas->scrollTo(i);
    arvore_pastas->expand(i);
  }
}

QString frm_diretorio::pasta() const { return QDir::toNativeSeparators(atual_); }
