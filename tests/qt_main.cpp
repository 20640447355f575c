// Entry point of the GUI tests: a QApplication for the widgets, offscreen by default.
#include <QApplication>
#include <gtest/gtest.h>
#include <cstdlib>

#include "platform/qt/regras_do_programa.h"

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  // The program's own rules of input and of dialogs, as its start-up installs them.
  instala_regras_do_programa();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
