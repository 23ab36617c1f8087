// The program as main() starts it, but with the tests' seeded random source,
// so that a test with a screen reader meets the same dice and board on every
// run. Usage: mondakuru_seeded SEED
#include "access/announcer.h"
#include "appinfo.h"
#include "fquib.h"
#include "look/appfont.h"
#include "platform/windowwatch.h"
#include "testrandom.h"

#include <QApplication>

#include <cstdlib>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  if (argc != 2)
    return 2;
  InstallAppFont();
  SetAccessibleLanguage();
  QGuiApplication::setDesktopFileName(QStringLiteral(MONDAKURU_DESKTOP_ID));
  TfQuib window(TSmallRandom(std::strtoull(argv[1], nullptr, 10)));
  window.show();
  TWindowWatch watch(&window);
  app.installNativeEventFilter(&watch);
  return app.exec();
}
