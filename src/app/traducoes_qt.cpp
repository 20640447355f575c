#include "app/traducoes_qt.h"

#include <algorithm>

#include <QCoreApplication>
#include <QEvent>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLibraryInfo>
#include <QLocale>
#include <QScreen>
#include <QTranslator>
#include <QTreeView>

QTranslator* carrega_traducoes_qt(const QString& pasta) {
  auto* app = QCoreApplication::instance();
  if (!app) return nullptr;
  const QString onde = pasta.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : pasta;
  const QLocale portugues(QLocale::Portuguese, QLocale::Brazil);
  // qtbase holds the widgets' and dialogs' texts; qt_ is the older catalogue that includes it.
  for (const char* catalogo : {"qtbase", "qt"}) {
    auto* t = new QTranslator(app);
    if (t->load(portugues, QString::fromLatin1(catalogo), QStringLiteral("_"), onde) && !t->isEmpty()) {
      QCoreApplication::installTranslator(t);
      return t;
    }
    delete t;
  }
  return nullptr;
}

namespace {

// The columns of the file system model.
constexpr int kColunaTamanho = 1;
constexpr int kColunaTipo = 2;
constexpr int kColunaData = 3;

// Widens the size, type and date columns of a file dialog's detail view to their texts; the name
// column gives up what they need, down to a width that still shows a name.
void ajusta_colunas(QTreeView* vista) {
  QHeaderView* cabecalho = vista->header();
  // The last column would stretch over whatever is left: measured without it.
  const bool estica = cabecalho->stretchLastSection();
  cabecalho->setStretchLastSection(false);
  int necessario = 0;
  for (int c : {kColunaTamanho, kColunaTipo, kColunaData}) {
    vista->resizeColumnToContents(c);
    necessario += cabecalho->sectionSize(c);
  }
  const int minimo = 3 * cabecalho->sectionSizeHint(0);
  const int nome = vista->viewport()->width() - necessario;
  cabecalho->resizeSection(0, std::max(nome, minimo));
  cabecalho->setStretchLastSection(estica);
  // Still too narrow: the dialog widens, as far as its screen lets it.
  if (QWidget* janela = vista->window(); nome < minimo && janela->screen()) {
    const int largura = std::min(janela->width() + minimo - nome, janela->screen()->availableGeometry().width());
    if (largura > janela->width()) janela->resize(largura, janela->height());
  }
}

// Gives each file dialog of Qt's own the Portuguese listing as it is first shown.
class AjusteDialogos : public QObject {
 public:
  using QObject::QObject;

  bool eventFilter(QObject* objeto, QEvent* e) override {
    if (e->type() == QEvent::Show)
      if (auto* dialogo = qobject_cast<QFileDialog*>(objeto); dialogo && !dialogo->proxyModel()) ajusta(*dialogo);
    return QObject::eventFilter(objeto, e);
  }

 private:
  static void ajusta(QFileDialog& dialogo) {
    dialogo.setProxyModel(new ModeloArquivosPortugues(&dialogo));
    auto* vista = dialogo.findChild<QTreeView*>(QStringLiteral("treeView"));
    auto* arquivos = dialogo.findChild<QFileSystemModel*>();
    if (!vista) return;
    // The rows arrive as the folder is read: the columns follow them.
    if (arquivos) connect(arquivos, &QFileSystemModel::directoryLoaded, vista, [vista] { ajusta_colunas(vista); });
    ajusta_colunas(vista);
  }
};

}  // namespace

QVariant ModeloArquivosPortugues::data(const QModelIndex& indice, int papel) const {
  const auto* arquivos = qobject_cast<const QFileSystemModel*>(sourceModel());
  const int coluna = indice.column();
  if (papel != Qt::DisplayRole || !arquivos || coluna < kColunaTamanho || coluna > kColunaData)
    return QIdentityProxyModel::data(indice, papel);
  const QModelIndex origem = mapToSource(indice);
  const QLocale portugues(QLocale::Portuguese, QLocale::Brazil);
  const bool pasta = arquivos->isDir(origem);
  switch (coluna) {
    case kColunaTamanho:
      return pasta ? QString() : portugues.formattedDataSize(arquivos->size(origem), 2, QLocale::DataSizeTraditionalFormat);
    case kColunaTipo: {
      if (pasta) return QStringLiteral("Pasta");
      const QString extensao = arquivos->fileInfo(origem).suffix();
      return extensao.isEmpty() ? QStringLiteral("Arquivo") : QStringLiteral("Arquivo ") + extensao.toUpper();
    }
    default:
      return portugues.toString(arquivos->lastModified(origem), QLocale::ShortFormat);
  }
}

void ajusta_dialogos_arquivo() {
  auto* app = QCoreApplication::instance();
  const QString nome = QStringLiteral("ajuste_dialogos_arquivo");
  if (!app || app->findChild<QObject*>(nome, Qt::FindDirectChildrenOnly)) return;  // installed once
  auto* ajuste = new AjusteDialogos(app);
  ajuste->setObjectName(nome);
  app->installEventFilter(ajuste);
}
