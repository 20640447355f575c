// TOV start-up: the Qt application and the main window.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("TOV");
  QMainWindow w;
  w.setWindowTitle("TOV - Cálculo de Laminação");
  w.resize(1024, 700);
  w.show();
  return app.exec();
}
