/*
 * Builds the application, its look, the game and its window, loads the window, then runs the event
 * loop unless loading failed.
 */
#include "run_game.h"

#include <QApplication>

#include "form1.h"
#include "platform_look.h"

int StartGame(Form1& form) {
  try {
    form.FormLoad();
  } catch (const StartupError& e) {
    form.ShowStartupError(e.what());
    return 1;
  }
  form.ShowCentred();
  return 0;
}

int RunGame(int argc, char** argv) {
  QApplication app(argc, argv);
  InstallPlatformLook();
  app.setWindowIcon(ProgramIcon());
  ProductionRandom rng;
  Game game(rng);
  Form1 form(game);
  // A start-up error exits with 1 without entering the event loop.
  if (int failed = StartGame(form)) return failed;
  return app.exec();
}
