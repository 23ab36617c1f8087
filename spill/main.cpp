// Mondakuru: a dice game for children that trains addition.
#include "access/announcer.h"
#include "appinfo.h"
#include "fquib.h"
#include "look/appfont.h"
#include "platform/displaystart.h"
#include "platform/windowfit.h"
#include "platform/windowwatch.h"
#include "tables/layout.h"

#include <QApplication>

#include <cstdio>
#include <string_view>

namespace {

constexpr TRect ControlRect(std::string_view name) {
  for (const TControlEntry& entry : TextControls)
    if (name == entry.Name)
      return entry.Rect;
  return {};
}

// The window as the layout has it, for the fit to the screen it is on.
constexpr TRect DiceButton = ControlRect("btDice");
static_assert(DiceButton.Width > 0, "the die button btDice is in TextControls (spill/tables/layout.h)");
const TWindowShape Shape{QSize(ClientWidth, ClientHeight + MenuBarHeight), QPoint(WindowLeft, WindowTop),
                         DiceButton.Left + DiceButton.Width, SmallestLayoutScale};

} // namespace

int main(int argc, char* argv[]) {
  TDisplayStart display; // no display: one line and status 1, not the toolkit's abort
  QApplication app(argc, argv);
  display.Started();
  InstallAppFont();
  SetAccessibleLanguage();
  QGuiApplication::setDesktopFileName(QStringLiteral(MONDAKURU_DESKTOP_ID)); // the desktop shows its icon
  TfQuib window;
  // The scale is chosen from the screen the window is on, and again at every change.
  TWindowFit fit(&window, Shape, [&window](double scale) { window.SetLayoutScale(scale); });
  QObject::connect(&fit, &TWindowFit::noRoom, [](const QString& reason) {
    std::fprintf(stderr,
                 "mondakuru: the window cannot be shown: %s (the scale comes from QT_SCALE_FACTOR, "
                 "QT_SCREEN_SCALE_FACTORS or the desktop's Xft.dpi).\n",
                 qPrintable(reason));
    QCoreApplication::exit(NoRoomStatus);
  });
  window.show();
  TWindowWatch watch(&window);
  app.installNativeEventFilter(&watch);
  return app.exec();
}
