// Entry point of the GUI tests: a QApplication for the widgets, offscreen by default.
#include <QApplication>
#include <gtest/gtest.h>
#include <cstdlib>

#include "platform/qt/fim_dos_dialogos.h"
#include "platform/qt/regra_de_saida.h"
#include "platform/qt/regras_de_entrada.h"

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  // The program's own rules of input and of dialogs, as its start-up installs them.
  instala_regras_de_entrada();
  instala_regra_dos_dialogos();
  instala_regra_de_saida();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
