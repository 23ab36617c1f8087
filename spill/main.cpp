// Mondakuru: a dice game for children that trains addition.
#include "access/announcer.h"
#include "appinfo.h"
#include "fquib.h"
#include "look/appfont.h"
#include "platform/displaystart.h"
#include "platform/screenfit.h"
#include "platform/windowwatch.h"
#include "tables/layout.h"

#include <QApplication>

int main(int argc, char* argv[]) {
  TDisplayStart display; // no display: one line and status 1, not the toolkit's abort
  // The scale is chosen from the screen before Qt starts, which reads it once.
  const TScreenFit fit = FitOnDisplay({ClientWidth, ClientHeight + MenuBarHeight, WindowLeft, WindowTop})
                             .value_or(TScreenFit{1, WindowLeft, WindowTop});
  PrepareScale(fit);
  QApplication app(argc, argv);
  display.Started();
  RestoreUserScale();
  InstallAppFont();
  SetAccessibleLanguage();
  QGuiApplication::setDesktopFileName(QStringLiteral(MONDAKURU_DESKTOP_ID)); // the desktop shows its icon
  TfQuib window;
  window.move(fit.Left, fit.Top);
  window.show();
  TWindowWatch watch(&window);
  app.installNativeEventFilter(&watch);
  return app.exec();
}
