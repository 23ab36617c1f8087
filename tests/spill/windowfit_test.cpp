// The fit kept by TWindowFit on Qt's offscreen platform with two screens
// (twoscreens.json: 1024x600 on the left, 1920x1080 on the right, frames of
// 2 px on every side): the window is fitted to the screen it is on when it
// is made, again when it goes to the other screen, and the main window takes
// the scale while its game goes on.
#include "platform/windowfit.h"
#include "windowfixture.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include <cmath>
#include <memory>

namespace {

const TWindowShape Shape{QSize(1382, 592), QPoint(23, 52), 1376, 0.5};

// A window whose size follows the scale, as the main window's does.
struct TScaledWindow {
  QWidget Window;
  double Scale = 0;
  int Calls = 0;
  TWindowFit::TScaleSetter Setter() {
    return [this](double scale) {
      Scale = scale;
      ++Calls;
      Window.setFixedSize(int(std::lround(1382 * scale)), int(std::lround(592 * scale)));
    };
  }
};

QScreen* Named(const char* name) {
  for (QScreen* screen : QGuiApplication::screens())
    if (screen->name() == QLatin1String(name))
      return screen;
  return nullptr;
}

} // namespace

class TWindowFitTest : public QObject {
  Q_OBJECT

private slots:
  void initTestCase() { QVERIFY2(Named("left") && Named("right"), "run with twoscreens.json"); }

  // Made on the left screen: laid out to its width, before it is shown.
  void fittedWhenMade() {
    TScaledWindow scaled;
    TWindowFit fit(&scaled.Window, Shape, scaled.Setter());
    QCOMPARE(scaled.Calls, 1);
    QCOMPARE(scaled.Scale, fit.Fit().Scale);
    QCOMPARE(fit.Fit().Room, QRect(0, 0, 1024, 600));
    QCOMPARE(scaled.Window.size(), QSize(1024, 439)); // before the frame is known
    QCOMPARE(scaled.Window.pos(), QPoint(0, 52));
  }

  // Shown, the frame arrives: the window shrinks to hold it, and lies with it on the left screen.
  void refittedToItsFrame() {
    TScaledWindow scaled;
    TWindowFit fit(&scaled.Window, Shape, scaled.Setter());
    scaled.Window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&scaled.Window));
    QTRY_COMPARE(scaled.Window.size(), QSize(1020, 437));
    QCOMPARE(scaled.Window.windowHandle()->frameMargins(), QMargins(2, 2, 2, 2));
    QTRY_VERIFY(QRect(0, 0, 1024, 600).contains(scaled.Window.frameGeometry()));
  }

  // Moved onto the right screen, it is fitted to that one: its own size there.
  void refittedOnAnotherScreen() {
    TScaledWindow scaled;
    TWindowFit fit(&scaled.Window, Shape, scaled.Setter());
    scaled.Window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&scaled.Window));
    QTRY_COMPARE(scaled.Window.size(), QSize(1020, 437));
    scaled.Window.move(1500, 40);
    QTRY_COMPARE(scaled.Window.screen(), Named("right"));
    QTRY_COMPARE(scaled.Window.size(), QSize(1382, 592));
    QCOMPARE(scaled.Scale, 1.0);
    QTRY_VERIFY(QRect(1024, 0, 1920, 1080).contains(scaled.Window.frameGeometry()));
  }

  // A move within the screen is the user's: the window stays where it is put.
  void movesWithinTheScreenKept() {
    TScaledWindow scaled;
    TWindowFit fit(&scaled.Window, Shape, scaled.Setter());
    scaled.Window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&scaled.Window));
    QTRY_COMPARE(scaled.Window.size(), QSize(1020, 437));
    const int calls = scaled.Calls;
    scaled.Window.move(0, 100);
    QTRY_COMPARE(scaled.Window.pos(), QPoint(0, 100));
    QCoreApplication::processEvents();
    QCOMPARE(scaled.Window.pos(), QPoint(0, 100));
    QCOMPARE(scaled.Calls, calls);
  }

  // The main window takes the scale; the game it shows is the same.
  void mainWindowTakesTheScale() {
    TBoxRecorder* boxes = nullptr;
    TScript script;
    std::unique_ptr<TfQuib> window = RecordingWindow(script.Source(), boxes);
    window->btStartClick();
    const TTurnPhase phase = window->Game().Phase();
    TWindowFit fit(window.get(), Shape, [&window](double scale) { window->SetLayoutScale(scale); });
    QCOMPARE(window->LayoutScale(), 1024.0 / 1382); // no frame yet: the whole width
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QTRY_COMPARE(window->LayoutScale(), 1020.0 / 1382);
    QCOMPARE(window->Game().Phase(), phase);
    QVERIFY(boxes->Boxes.empty());
  }
};

QTEST_MAIN(TWindowFitTest)
#include "windowfit_test.moc"
