// Mondakuru: a dice game for children that trains addition.
#include "announcer.h"
#include "appfont.h"
#include "fquib.h"
#include "platform/displaystart.h"
#include "platform/windowwatch.h"

#include <QApplication>

int main(int argc, char* argv[]) {
  TDisplayStart display; // no display: one line and status 1, not the toolkit's abort
  QApplication app(argc, argv);
  display.Started();
  InstallAppFont();
  SetAccessibleLanguage();
  QGuiApplication::setDesktopFileName(QStringLiteral("lu.mondakuru.Mondakuru")); // the desktop shows its icon
  TfQuib window;
  window.show();
  TWindowWatch watch(&window);
  app.installNativeEventFilter(&watch);
  return app.exec();
}
