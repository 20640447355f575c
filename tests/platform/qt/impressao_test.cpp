// Where a direct print proposes its PDF file when the system has no printer.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "platform/qt/impressao.h"

TEST(PdfStartPath, ProjectFolderElseHome) {
  QTemporaryDir pasta;
  ASSERT_TRUE(pasta.isValid());
  const std::string projeto = QDir(pasta.path()).filePath(QStringLiteral("ex1.tov")).toStdString();
  const std::string casa = QDir::home().filePath(QStringLiteral("desenho.pdf")).toStdString();
  struct Caso {
    std::string projeto;
    std::string esperado;
  };
  const Caso casos[] = {
      {projeto, QDir(pasta.path()).filePath(QStringLiteral("desenho.pdf")).toStdString()},
      {"", casa},                                    // no project file yet
      {"/pasta/que/nao/existe/ex1.tov", casa},       // a folder that is gone
      {"ex1.tov", casa},                             // a bare name would mean the working directory
  };
  for (const Caso& c : casos) EXPECT_EQ(platform::pdf_start_path(c.projeto, "desenho.pdf"), c.esperado) << c.projeto;
}
