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
  Dir1 = new QTreeView(this);
  Dir1->setModel(modelo_);
  for (int c = 1; c < modelo_->columnCount(); ++c) Dir1->hideColumn(c);
  Dir1->header()->hide();

  Command1 = new QPushButton(tx(20).isEmpty() ? QStringLiteral("OK") : tx(20), this);
  Command2 = new QPushButton(tx(27), this);
  auto* raiz = new QVBoxLayout(this);
  raiz->addWidget(Dir1, 1);
  auto* botoes = new QHBoxLayout;
  botoes->addStretch(1);
  botoes->addWidget(Command1);
  botoes->addWidget(Command2);
  raiz->addLayout(botoes);

  const QFileInfo info(pasta_escolhida);
  seleciona(!pasta_escolhida.isEmpty() && info.isDir() ? info.absoluteFilePath() : QDir::homePath());

  connect(Dir1->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& i) { atual_ = modelo_->filePath(i); });
  connect(Command1, &QPushButton::clicked, this, &QDialog::accept);
  connect(Command2, &QPushButton::clicked, this, &QDialog::reject);
}

void frm_diretorio::seleciona(const QString& pasta) {
  atual_ = QDir::cleanPath(pasta);
  const QModelIndex i = modelo_->index(atual_);
  if (i.isValid()) {
    Dir1->setCurrentIndex(i);
    Dir1->scrollTo(i);
    Dir1->expand(i);
  }
}

QString frm_diretorio::pasta() const { return QDir::toNativeSeparators(atual_); }
