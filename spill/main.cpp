// Mondakuru: a dice game for children that trains addition.
#include "access/announcer.h"
#include "appinfo.h"
#include "fquib.h"
#include "look/appfont.h"
#include "platform/displaystart.h"
#include "platform/screenfit.h"
#include "platform/windowwatch.h"
#include "tables/layout.h"
#include "widgets/smallscale.h"

#include <QApplication>
#include <QPixmapCache>

int main(int argc, char* argv[]) {
  TDisplayStart display; // no display: one line and status 1, not the toolkit's abort
  // The scale is chosen from the screen before Qt starts, which reads it once.
  const TScreenFit fit = FitOnDisplay({ClientWidth, ClientHeight + MenuBarHeight, WindowLeft, WindowTop})
                             .value_or(TScreenFit{1, WindowLeft, WindowTop});
  PrepareScale(fit);
  QApplication app(argc, argv);
  display.Started();
  // The toolkit's shared pixmap cache stays empty: each first entry arms its
  // 30 s flush timer, which woke the idle window after every turn (the style
  // keeps each new look of a button there).
  QPixmapCache::setCacheLimit(0);
  RestoreUserScale();
  InstallAppFont();
  TSmallScale::Install();
  SetAccessibleLanguage();
  QGuiApplication::setDesktopFileName(QStringLiteral(MONDAKURU_DESKTOP_ID)); // the desktop shows its icon
  TfQuib window;
  window.move(fit.Left, fit.Top);
  window.show();
  TWindowWatch watch(&window);
  app.installNativeEventFilter(&watch);
  return app.exec();
}
