#include "run_game.h"

#include <QApplication>
#include <QMainWindow>

int RunGame(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow w;
  w.setWindowTitle("The Drennar 39-43");
  w.show();
  return app.exec();
}
