#include "app/traducoes_qt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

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
