#include "app/traducoes_qt.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QHeaderView>
#include <QRegularExpression>
#include <QThread>
#include <QTranslator>
#include <QTreeView>

#include <filesystem>
#include <map>
#include <string>

#include "support/arquivo_projeto.h"
#include "support/pasta_programa.h"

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

// Qt's own file dialog lists a folder and a project file with their size, type and date in
// Portuguese, whatever the machine's locale, in columns as wide as their texts.
TEST(TraducoesQt, DialogoDeArquivosEmPortuguesComColunasInteiras) {
  PastaTemporaria pasta;
  std::filesystem::create_directory(pasta.arquivo("projetos"));
  escreve_arquivo(pasta.arquivo("laminador.tov"), std::string(7610, 'x'));
  ajusta_dialogos_arquivo();
  ajusta_dialogos_arquivo();  // once is enough: a second call changes nothing

  QFileDialog dialogo(nullptr, QStringLiteral("Abrir"), QString::fromStdString(pasta.caminho()));
  dialogo.setOption(QFileDialog::DontUseNativeDialog);
  dialogo.setViewMode(QFileDialog::Detail);
  dialogo.resize(640, 400);
  dialogo.show();
  auto* vista = dialogo.findChild<QTreeView*>(QStringLiteral("treeView"));
  ASSERT_NE(vista, nullptr);
  const QAbstractItemModel& modelo = *vista->model();
  for (int i = 0; i < 500 && modelo.rowCount(vista->rootIndex()) < 2; ++i) {
    QApplication::processEvents();
    QThread::msleep(10);
  }
  for (int i = 0; i < 20; ++i) QApplication::processEvents();
  ASSERT_EQ(modelo.rowCount(vista->rootIndex()), 2);

  std::map<QString, QStringList> linhas;  // by name: size, type, date
  for (int r = 0; r < 2; ++r) {
    QStringList colunas;
    for (int c = 1; c <= 3; ++c) colunas << modelo.index(r, c, vista->rootIndex()).data().toString();
    linhas[modelo.index(r, 0, vista->rootIndex()).data().toString()] = colunas;
  }
  ASSERT_EQ(linhas.count("projetos"), 1u);
  ASSERT_EQ(linhas.count("laminador.tov"), 1u);
  const QStringList& subpasta = linhas["projetos"];
  const QStringList& arquivo = linhas["laminador.tov"];
  EXPECT_EQ(subpasta[0].toStdString(), "");
  EXPECT_EQ(subpasta[1].toStdString(), "Pasta");
  EXPECT_EQ(arquivo[0].toStdString(), "7,43 kB");
  EXPECT_EQ(arquivo[1].toStdString(), "Arquivo TOV");
  const QRegularExpression data(QStringLiteral("^\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d$"));
  EXPECT_TRUE(data.match(arquivo[2]).hasMatch()) << arquivo[2].toStdString();
  EXPECT_TRUE(data.match(subpasta[2]).hasMatch()) << subpasta[2].toStdString();

  // Every text fits its column (the header's caption too), and the columns fit the view.
  const QFontMetrics fm = vista->fontMetrics();
  EXPECT_LE(vista->header()->length(), vista->viewport()->width());
  for (int c = 1; c <= 3; ++c) {
    int largura = fm.horizontalAdvance(modelo.headerData(c, Qt::Horizontal).toString());
    for (const auto& [nome, colunas] : linhas) largura = std::max(largura, fm.horizontalAdvance(colunas[c - 1]));
    EXPECT_GE(vista->header()->sectionSize(c), largura) << c;
  }
  if (const char* png = std::getenv("TOV_PNG")) dialogo.grab().save(QString::fromLocal8Bit(png) + "/dialogo_abrir.png");
}
