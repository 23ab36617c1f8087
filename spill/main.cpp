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
#include <QByteArray>
#include <QPixmapCache>

#include <cmath>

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

// Qt draws no widget smaller than its logical size: below a device pixel
// ratio of 1 its painter does not scale down, so buttons and boxes would be
// cut. A user's QT_SCALE_FACTOR below 1 is therefore taken out of Qt's hands
// before it starts and applied by the layout instead, as its largest scale;
// it is given back once Qt has read its environment, for the programs the
// game starts (the help page's browser). Returns 1 for any other setting.
double TakeSmallUserFactor(QByteArray& kept) {
  kept = qgetenv("QT_SCALE_FACTOR");
  bool number = false;
  const double factor = kept.toDouble(&number);
  if (!number || !std::isfinite(factor) || factor <= 0 || factor >= 1)
    return 1;
  qunsetenv("QT_SCALE_FACTOR");
  return factor;
}

} // namespace

int main(int argc, char* argv[]) {
  TDisplayStart display; // no display: one line and status 1, not the toolkit's abort
  QByteArray userFactor;
  TWindowShape shape = Shape;
  shape.LargestScale = TakeSmallUserFactor(userFactor);
  QApplication app(argc, argv);
  display.Started();
  // The toolkit's shared pixmap cache stays empty: each first entry arms its
  // 30 s flush timer, which woke the idle window after every turn (the style
  // keeps each new look of a button there).
  QPixmapCache::setCacheLimit(0);
  if (shape.LargestScale < 1)
    qputenv("QT_SCALE_FACTOR", userFactor);
  // Built at the scale of the screen it opens on, so that no text is measured twice.
  const double scale = TWindowFit::FirstScale(shape);
  InstallAppFont(scale);
  SetAccessibleLanguage();
  QGuiApplication::setDesktopFileName(QStringLiteral(MONDAKURU_DESKTOP_ID)); // the desktop shows its icon
  TfQuib window({}, {}, {}, nullptr, scale);
  // The scale is chosen from the screen the window is on, and again at every change.
  TWindowFit fit(&window, shape, [&window](double scale) { window.SetLayoutScale(scale); });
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
