#include "app/traducoes_qt.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTranslator>

#include "support/arquivo_projeto.h"

namespace {

QString cancelar() { return QCoreApplication::translate("QPlatformTheme", "Cancel"); }

}  // namespace

// The standard buttons of Qt's dialogs speak Portuguese once the translations are loaded; without
// translation files nothing changes and nothing is reported.
TEST(TraducoesQt, BotoesPadraoEmPortuguesESemArquivosNadaMuda) {
  PastaTemporaria vazia;
  EXPECT_EQ(carrega_traducoes_qt(QString::fromStdString(vazia.caminho())), nullptr);
  EXPECT_EQ(cancelar(), "Cancel");

  QTranslator* t = carrega_traducoes_qt();
  ASSERT_NE(t, nullptr) << "as traduções do Qt não estão instaladas";
  EXPECT_EQ(cancelar(), "Cancelar");
  EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Open"), "Abrir");
  // Back to Qt's own texts for the other tests.
  QCoreApplication::removeTranslator(t);
  delete t;
  EXPECT_EQ(cancelar(), "Cancel");
}
