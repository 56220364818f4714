#include "run_game.h"

#include <QApplication>
#include <QMessageBox>

#include "form1.h"
#include "platform_look.h"

int RunGame(int argc, char** argv) {
  QApplication app(argc, argv);
  InstallPlatformLook();
  app.setWindowIcon(ProgramIcon());
  Form1 form;
  try {
    form.FormLoad();
  } catch (const StartupError& e) {
    QMessageBox::critical(nullptr, form.windowTitle(), QString::fromUtf8(e.what()));
    return 1;
  }
  form.ShowCentred();
  return app.exec();
}
