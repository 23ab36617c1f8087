// The window's scale and place on a screen, chosen before Qt starts: the
// scale Qt itself will use, from every setting a user or desktop can make,
// and the fit of the window with its frame on screens of many sizes.
#include "platform/screenfit.h"
#include "tables/layout.h"

#include <QTest>

#include <cmath>
#include <cstdlib>

namespace {

constexpr const char* ScaleSettings[] = {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS",
                                         "QT_ENABLE_HIGHDPI_SCALING", "QT_SCALE_FACTOR_ROUNDING_POLICY",
                                         "QT_FONT_DPI"};

// Sets the scale settings of a case ("NAME=value|NAME=value"), the others unset.
void SetScaleSettings(const char* settings) {
  for (const char* name : ScaleSettings)
    unsetenv(name);
  const QList<QByteArray> pairs = QByteArray(settings).split('|');
  for (const QByteArray& pair : pairs) {
    const qsizetype equals = pair.indexOf('=');
    if (equals > 0)
      setenv(pair.left(equals).constData(), pair.mid(equals + 1).constData(), 1);
  }
}

// The window as main asks for it: the client area with the menu bar, at the layout's place.
TWindowWish Wish(double userScale) {
  return {ClientWidth, ClientHeight + MenuBarHeight, WindowLeft, WindowTop, userScale};
}

} // namespace

class TScreenFitTest : public QObject {
  Q_OBJECT

private slots:
  void cleanup() { SetScaleSettings(""); }

  // Settings are "|"-separated; xft is the desktop's Xft.dpi (0: none).
  void userScale_data() {
    QTest::addColumn<QString>("settings");
    QTest::addColumn<int>("xft");
    QTest::addColumn<double>("scale");
    QTest::newRow("nothing set") << "" << 0 << 1.0;
    QTest::newRow("Xft.dpi 96") << "" << 96 << 1.0;
    QTest::newRow("Xft.dpi 144, passed through") << "" << 144 << 1.5;
    QTest::newRow("Xft.dpi 120, PassThrough") << "QT_SCALE_FACTOR_ROUNDING_POLICY=PassThrough" << 120 << 1.25;
    QTest::newRow("Xft.dpi 144, Round") << "QT_SCALE_FACTOR_ROUNDING_POLICY=Round" << 144 << 2.0;
    QTest::newRow("Xft.dpi 120, Round") << "QT_SCALE_FACTOR_ROUNDING_POLICY=Round" << 120 << 1.0;
    QTest::newRow("Xft.dpi 110, Ceil") << "QT_SCALE_FACTOR_ROUNDING_POLICY=Ceil" << 110 << 2.0;
    QTest::newRow("Xft.dpi 180, Floor") << "QT_SCALE_FACTOR_ROUNDING_POLICY=Floor" << 180 << 1.0;
    QTest::newRow("Xft.dpi 168, RoundPreferFloor")
        << "QT_SCALE_FACTOR_ROUNDING_POLICY=RoundPreferFloor" << 168 << 2.0;
    QTest::newRow("Xft.dpi 144, RoundPreferFloor")
        << "QT_SCALE_FACTOR_ROUNDING_POLICY=RoundPreferFloor" << 144 << 1.0;
    QTest::newRow("QT_FONT_DPI over Xft.dpi") << "QT_FONT_DPI=192" << 96 << 2.0;
    QTest::newRow("high-DPI scaling off") << "QT_ENABLE_HIGHDPI_SCALING=0" << 192 << 1.0;
    QTest::newRow("high-DPI scaling off, own factor")
        << "QT_ENABLE_HIGHDPI_SCALING=0|QT_SCALE_FACTOR=0.75" << 192 << 0.75;
    QTest::newRow("QT_SCALE_FACTOR below 1") << "QT_SCALE_FACTOR=0.5" << 0 << 0.5;
    QTest::newRow("QT_SCALE_FACTOR times Xft.dpi") << "QT_SCALE_FACTOR=2" << 144 << 3.0;
    QTest::newRow("QT_SCALE_FACTOR not a number") << "QT_SCALE_FACTOR=big" << 0 << 1.0;
    QTest::newRow("screen factors by screen") << "QT_SCREEN_SCALE_FACTORS=1.5;2" << 192 << 1.5;
    QTest::newRow("screen factors by name") << "QT_SCREEN_SCALE_FACTORS=HDMI-1=1.25;DP-1=2" << 192 << 1.25;
    QTest::newRow("screen factors with commas") << "QT_SCREEN_SCALE_FACTORS=0.8,2" << 0 << 0.8;
    QTest::newRow("screen factor times QT_SCALE_FACTOR")
        << "QT_SCREEN_SCALE_FACTORS=2|QT_SCALE_FACTOR=1.5" << 96 << 3.0;
  }
  void userScale() {
    QFETCH(QString, settings);
    QFETCH(int, xft);
    QFETCH(double, scale);
    SetScaleSettings(settings.toUtf8().constData());
    QCOMPARE(UserScale(xft), scale);
  }

  // On every screen the window with its frame lies wholly in the free area;
  // where it fits at its own size nothing changes, else it is drawn at the
  // largest scale that fits (one screen pixel of rounding), never larger.
  void fitLiesOnTheScreen_data() {
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<double>("userScale");
    QTest::newRow("1600x900") << 0 << 0 << 1600 << 900 << 1.0;
    QTest::newRow("1920x1080 with a panel on the left") << 48 << 0 << 1872 << 1080 << 1.0;
    QTest::newRow("1366x768") << 0 << 0 << 1366 << 768 << 1.0;
    QTest::newRow("1366x768 with a panel at the top") << 0 << 32 << 1366 << 736 << 1.0;
    QTest::newRow("1280x800") << 0 << 0 << 1280 << 800 << 1.0;
    QTest::newRow("1024x600") << 0 << 0 << 1024 << 600 << 1.0;
    QTest::newRow("1440x640: too low only") << 0 << 0 << 1440 << 640 << 1.0;
    QTest::newRow("1440x620") << 0 << 0 << 1440 << 620 << 1.0;
    QTest::newRow("1600x900 at 1.25") << 0 << 0 << 1600 << 900 << 1.25;
    QTest::newRow("3840x2160 at 2") << 0 << 0 << 3840 << 2160 << 2.0;
    QTest::newRow("2560x1440 at 2") << 0 << 0 << 2560 << 1440 << 2.0;
    QTest::newRow("800x600 at 0.5") << 0 << 0 << 800 << 600 << 0.5;
  }
  void fitLiesOnTheScreen() {
    QFETCH(int, left);
    QFETCH(int, top);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(double, userScale);
    const TArea free{left, top, width, height};
    const TFrame frame{1, 1, 22, 4};
    const TWindowWish wish = Wish(userScale);
    const TScreenFit fit = FitWindow(wish, free, frame);
    const double scale = fit.Scale * userScale;
    QVERIFY(fit.Scale <= 1);
    const int outerWidth = int(std::lround(wish.Width * scale)) + frame.Left + frame.Right;
    const int outerHeight = int(std::lround(wish.Height * scale)) + frame.Top + frame.Bottom;
    const int screenLeft = int(std::lround(fit.Left * scale)), screenTop = int(std::lround(fit.Top * scale));
    QVERIFY2(screenLeft >= free.Left && screenLeft + outerWidth <= free.Left + free.Width,
             qPrintable(QStringLiteral("left %1, width %2").arg(screenLeft).arg(outerWidth)));
    QVERIFY2(screenTop >= free.Top && screenTop + outerHeight <= free.Top + free.Height,
             qPrintable(QStringLiteral("top %1, height %2").arg(screenTop).arg(outerHeight)));
    const bool room = std::lround(wish.Width * userScale) + frame.Left + frame.Right <= width &&
                      std::lround(wish.Height * userScale) + frame.Top + frame.Bottom <= height;
    if (room) {
      QCOMPARE(fit.Scale, 1.0);
    } else {
      QVERIFY(fit.Scale < 1);
      QVERIFY2(outerWidth >= width - 1 || outerHeight >= height - 1,
               "the window is drawn smaller than needed");
    }
    const bool placed = std::lround(wish.Left * scale) >= free.Left &&
                        std::lround(wish.Left * scale) + outerWidth <= free.Left + free.Width &&
                        std::lround(wish.Top * scale) >= free.Top &&
                        std::lround(wish.Top * scale) + outerHeight <= free.Top + free.Height;
    if (placed) // at the layout's place wherever that lies on the screen
      QVERIFY(fit.Left == wish.Left && fit.Top == wish.Top);
  }

  // Below a quarter nothing could be read: the window is not drawn smaller.
  void neverBelowAQuarter() {
    const TScreenFit fit = FitWindow(Wish(1), {0, 0, 200, 100}, {});
    QCOMPARE(fit.Scale, 0.25);
    QCOMPARE(FitWindow(Wish(0.5), {0, 0, 200, 100}, {}).Scale, 0.5);
  }

  // Qt gets the fitted factor before it starts, the user's own back afterwards.
  void scaleGivenToQtAndBack() {
    SetScaleSettings("QT_SCALE_FACTOR=1.5");
    PrepareScale({0.8, 0, 0});
    QCOMPARE(qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(), 1.5 * 0.8);
    RestoreUserScale();
    QCOMPARE(qEnvironmentVariable("QT_SCALE_FACTOR"), QStringLiteral("1.5"));
    SetScaleSettings("");
    PrepareScale({0.5, 0, 0});
    QCOMPARE(qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(), 0.5);
    RestoreUserScale();
    QVERIFY(!qEnvironmentVariableIsSet("QT_SCALE_FACTOR"));
    PrepareScale({1, 23, 52}); // at its own size Qt is left alone
    QVERIFY(!qEnvironmentVariableIsSet("QT_SCALE_FACTOR"));
    RestoreUserScale();
    QVERIFY(!qEnvironmentVariableIsSet("QT_SCALE_FACTOR"));
  }
};

QTEST_APPLESS_MAIN(TScreenFitTest)
#include "screenfit_test.moc"
