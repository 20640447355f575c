// The one Qt application of a benchmark run, shared by every benchmark that measures text, draws
// or builds widgets.
#pragma once

#include <QApplication>

// Starts a QApplication (offscreen unless QT_QPA_PLATFORM says otherwise) when none exists yet.
// It is never destroyed: a static one would be destroyed at exit after Qt's own statics, and the
// program would crash there. Returns false when another kind of application object was already
// made, so that widgets cannot be built.
inline bool aplicacao_bench() {
  static int argc = 1;
  static char nome[] = "tov_bench";
  static char* argv[] = {nome, nullptr};
  if (!QCoreApplication::instance()) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    new QApplication(argc, argv);
  }
  return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
}
