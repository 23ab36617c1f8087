// The window's scale and place on the screen it is on, from what the toolkit
// tells of that screen: its monitor, its work area and its pixel ratio (the
// user's or the desktop's scale), and the window manager's frame. Each case
// is a screen as the toolkit (Qt 6.4 on X) reports it, in logical pixels.
#include "platform/screenfit.h"

#include <QTest>

#include <cmath>

namespace {

// The window as main has it: 1382 x 567 below a menu bar of 25, at 23, 52,
// its die button's right edge at 1376, drawn no smaller than 0.5.
const TWindowShape Shape{QSize(1382, 592), QPoint(23, 52), 1376, 0.5};
// openbox's frame: a border of 1, a title bar of 20 above, 5 below.
const QMargins Openbox(1, 20, 1, 5);
// The same in logical pixels at a pixel ratio of 1.25 (rounded up), and of 0.1.
const QMargins OpenboxAt125(1, 16, 1, 4);
const QMargins OpenboxAt01(10, 200, 10, 50);
// A work area that the window manager did not set: the toolkit reports the monitor.
const QRect Unset;

} // namespace

Q_DECLARE_METATYPE(QMargins)

class TScreenFitTest : public QObject {
  Q_OBJECT

private slots:
  // Scale, size and place of each case, and whether the window with its
  // frame lies wholly in the room (the work area, or the monitor).
  void fitOnEachScreen_data() {
    QTest::addColumn<QRect>("monitor");
    QTest::addColumn<QRect>("work");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<QMargins>("frame");
    QTest::addColumn<QPoint>("wanted");
    QTest::addColumn<double>("scale");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("place");
    QTest::addColumn<QRect>("room");
    QTest::addColumn<bool>("whole");
    const QRect m1600(0, 0, 1600, 900), m1366(0, 0, 1366, 768), m1024(0, 0, 1024, 600);
    const QPoint own(23, 52);
    QTest::newRow("1600x900: its own size and place")
        << m1600 << m1600 << 1.0 << Openbox << own << 1.0 << QSize(1382, 592) << own << m1600 << true;
    QTest::newRow("1366x768: the width limits") << m1366 << m1366 << 1.0 << Openbox << own << 1364.0 / 1382
                                                << QSize(1364, 584) << QPoint(0, 52) << m1366 << true;
    // Xft.dpi 72: Qt keeps a pixel ratio of 1 (it scales by whole steps of 96 only above 96).
    QTest::newRow("1366x768 at Xft.dpi 72, as Qt draws it")
        << m1366 << m1366 << 1.0 << Openbox << own << 1364.0 / 1382 << QSize(1364, 584) << QPoint(0, 52)
        << m1366 << true;
    QTest::newRow("1024x768: the frame's left pixel at 0")
        << QRect(0, 0, 1024, 768) << QRect(0, 0, 1024, 768) << 1.0 << Openbox << own << 1022.0 / 1382
        << QSize(1022, 438) << QPoint(0, 52) << QRect(0, 0, 1024, 768) << true;
    QTest::newRow("1600x700 below a top panel of 100: the height limits")
        << QRect(0, 0, 1600, 700) << QRect(0, 100, 1600, 600) << 1.0 << Openbox << own << 575.0 / 592
        << QSize(1342, 575) << QPoint(23, 100) << QRect(0, 100, 1600, 600) << true;
    // QT_SCREEN_SCALE_FACTORS="-1;2": Qt skips the bad entry and draws the first screen at 2.
    QTest::newRow("1024x600 at a pixel ratio of 2")
        << QRect(0, 0, 512, 300) << QRect(0, 0, 512, 300) << 2.0 << QMargins(1, 10, 1, 3) << own
        << 510.0 / 1382 << QSize(510, 218) << QPoint(0, 52) << QRect(0, 0, 512, 300) << true;
    QTest::newRow("1600x900 at Xft.dpi 120 (1.25), one pixel in from each edge")
        << QRect(0, 0, 1280, 720) << QRect(0, 0, 1280, 720) << 1.25 << OpenboxAt125 << own << 1276.0 / 1382
        << QSize(1276, 547) << QPoint(1, 52) << QRect(1, 1, 1278, 718) << true;
    // _NET_WORKAREA "0, 0, 0, 0": Qt reports an empty work area.
    QTest::newRow("1024x600, empty work area: the monitor")
        << m1024 << QRect(0, 0, 0, 0) << 1.0 << Openbox << own << 1022.0 / 1382 << QSize(1022, 438)
        << QPoint(0, 52) << m1024 << true;
    // "900, 0, 1024, 600": Qt intersects it with the monitor, 124 px wide.
    QTest::newRow("1024x600, work area 124 px wide: the monitor")
        << m1024 << QRect(900, 0, 124, 600) << 1.0 << Openbox << own << 1022.0 / 1382 << QSize(1022, 438)
        << QPoint(0, 52) << m1024 << true;
    // "-100, -100, 500, 300": Qt intersects it with the monitor, 400 x 200.
    QTest::newRow("1024x600, work area 400x200: the monitor")
        << m1024 << QRect(0, 0, 400, 200) << 1.0 << Openbox << own << 1022.0 / 1382 << QSize(1022, 438)
        << QPoint(0, 52) << m1024 << true;
    QTest::newRow("800x480 after xrandr, from the place it had")
        << QRect(0, 0, 800, 480) << QRect(0, 0, 800, 480) << 1.0 << Openbox << QPoint(0, 52) << 798.0 / 1382
        << QSize(798, 342) << QPoint(0, 52) << QRect(0, 0, 800, 480) << true;
    QTest::newRow("1920x1080 after xrandr: its own size again")
        << QRect(0, 0, 1920, 1080) << QRect(0, 0, 1920, 1080) << 1.0 << Openbox << QPoint(0, 52) << 1.0
        << QSize(1382, 592) << QPoint(0, 52) << QRect(0, 0, 1920, 1080) << true;
    // Two monitors, 1024x600 left and 1920x1080 right; openbox's work area spans both.
    QTest::newRow("the left of two monitors") << m1024 << m1024 << 1.0 << Openbox << own << 1022.0 / 1382
                                              << QSize(1022, 438) << QPoint(0, 52) << m1024 << true;
    QTest::newRow("the right of two monitors, moved onto it")
        << QRect(1024, 0, 1920, 1080) << QRect(1024, 0, 1920, 1080) << 1.0 << Openbox << QPoint(1010, 52)
        << 1.0 << QSize(1382, 592) << QPoint(1024, 52) << QRect(1024, 0, 1920, 1080) << true;
    QTest::newRow("QT_SCALE_FACTOR=0.1: the smallest scale, 691x296 on the screen")
        << QRect(0, 0, 10240, 6000) << QRect(0, 0, 10240, 6000) << 0.1 << OpenboxAt01 << own << 5.0
        << QSize(6910, 2960) << QPoint(23, 52) << QRect(1, 1, 10238, 5998) << true;
    // QT_SCALE_FACTOR=1e-5: the largest widget Qt makes is 168 screen pixels wide.
    QTest::newRow("QT_SCALE_FACTOR=1e-5: the largest widget")
        << QRect(0, 0, 102400000, 60000000) << QRect(0, 0, 102400000, 60000000) << 1e-5 << QMargins() << own
        << 16777215.0 / 1382 << QSize(16777215, 7186766) << own << QRect(1, 1, 102399998, 59999998) << true;
    // Before the window manager has framed the window, and after.
    QTest::newRow("1366x768 before the frame") << m1366 << m1366 << 1.0 << QMargins() << own << 1366.0 / 1382
                                               << QSize(1366, 585) << QPoint(0, 52) << m1366 << true;
    QTest::newRow("1366x768 once framed")
        << m1366 << m1366 << 1.0 << Openbox << QPoint(0, 52) << 1364.0 / 1382 << QSize(1364, 584)
        << QPoint(0, 52) << m1366 << true;
    // Too small for the smallest scale: title bar and menu at the top, the die button on the screen.
    QTest::newRow("640x300: the die button at the right edge")
        << QRect(0, 0, 640, 300) << QRect(0, 0, 640, 300) << 1.0 << Openbox << own << 0.5 << QSize(691, 296)
        << QPoint(640 - 1 - 688, 0) << QRect(0, 0, 640, 300) << false;
    QTest::newRow("700x250: the whole width, the top on the screen")
        << QRect(0, 0, 700, 250) << QRect(0, 0, 700, 250) << 1.0 << Openbox << own << 0.5 << QSize(691, 296)
        << QPoint(7, 0) << QRect(0, 0, 700, 250) << false;
  }
  void fitOnEachScreen() {
    QFETCH(QRect, monitor);
    QFETCH(QRect, work);
    QFETCH(double, ratio);
    QFETCH(QMargins, frame);
    QFETCH(QPoint, wanted);
    QFETCH(double, scale);
    QFETCH(QSize, size);
    QFETCH(QPoint, place);
    QFETCH(QRect, room);
    QFETCH(bool, whole);
    const TScreenFit fit = FitWindow({monitor, work, ratio}, Shape, frame, wanted);
    QVERIFY2(std::abs(fit.Scale - scale) < 1e-9, qPrintable(QString::number(fit.Scale, 'g', 12)));
    QCOMPARE(fit.Size, size);
    QCOMPARE(fit.Place, place);
    QCOMPARE(fit.Room, room);
    QCOMPARE(fit.Whole, whole);
    QVERIFY(fit.Shown);
    const QRect outer(fit.Place, fit.Size.grownBy(frame));
    QCOMPARE(room.contains(outer), whole);
    QVERIFY(monitor.contains(fit.Room));
    QVERIFY(fit.Scale <= 1 || fit.Scale * ratio <= Shape.SmallestScale + 1e-12);
  }

  // Xft.dpi 1e9 makes Qt's pixel ratio about 1e7 and its screen 0 x 0: there
  // is no room for one logical pixel. A ratio of 0, or below, from a bad
  // QT_SCALE_FACTOR, leaves none either.
  void noRoomForOnePixel_data() {
    QTest::addColumn<QRect>("monitor");
    QTest::addColumn<double>("ratio");
    QTest::newRow("Xft.dpi 1e9") << QRect(0, 0, 0, 0) << 1e9 / 96;
    QTest::newRow("Xft.dpi 100000") << QRect(0, 0, 1, 1) << 100000.0 / 96;
    QTest::newRow("QT_SCALE_FACTOR=0") << QRect(0, 0, -1, -1) << 0.0;
    QTest::newRow("QT_SCALE_FACTOR=-1") << QRect(0, 0, -1024, -600) << -1.0;
  }
  void noRoomForOnePixel() {
    QFETCH(QRect, monitor);
    QFETCH(double, ratio);
    QVERIFY(!FitWindow({monitor, monitor, ratio}, Shape, QMargins(), QPoint(23, 52)).Shown);
  }

  // At every pixel ratio and screen the scale on the screen is never below
  // the smallest where Qt can make the window that large, and the window is
  // wholly in the room wherever it fits there at that scale.
  void neverBelowTheSmallest() {
    for (double ratio : {0.05, 0.1, 0.25, 0.5, 0.75, 1.0, 1.5, 2.0, 3.0})
      for (QSize screen :
           {QSize(640, 480), QSize(800, 480), QSize(1024, 600), QSize(1366, 768), QSize(3840, 2160)}) {
        const QRect monitor(QPoint(0, 0), screen / ratio);
        const TScreenFit fit = FitWindow({monitor, monitor, ratio}, Shape, Openbox, QPoint(23, 52));
        const QString what =
            QStringLiteral("%1x%2 at %3").arg(screen.width()).arg(screen.height()).arg(ratio);
        QVERIFY2(fit.Scale * ratio >= Shape.SmallestScale - 1e-12, qPrintable(what));
        QVERIFY2(fit.Scale <= 1 || fit.Scale * ratio <= Shape.SmallestScale + 1e-12, qPrintable(what));
        const bool fits = fit.Size.grownBy(Openbox).width() <= fit.Room.width() &&
                          fit.Size.grownBy(Openbox).height() <= fit.Room.height();
        QCOMPARE(fit.Whole, fits);
        if (fit.Whole)
          QVERIFY2(fit.Room.contains(QRect(fit.Place, fit.Size.grownBy(Openbox))), qPrintable(what));
      }
  }
};

QTEST_APPLESS_MAIN(TScreenFitTest)
#include "screenfit_test.moc"
