// Alt alone gives the menu bar the keyboard, its first title highlighted, as
// Qt's own Alt does, also when a screen reader's bridge delivers a key event
// late, between Alt's press and its release; Alt again takes the keyboard
// back; Alt held while another key is pressed leaves the bar alone; and the
// arrows after Alt move along the bar's titles, never along the focus order.
#include "windowfixture.h"

#include <QAccessible>
#include <QMenuBar>

#include <array>

namespace {

// How Alt reaches the window. A screen reader's bridge holds back each key
// press and release until the reader has seen it, but not the shortcut check
// Qt makes before a press; so the release of a key pressed just before Alt
// can come after that check, or after Alt's press itself.
enum TAltWay { awClean, awLateAfterPress, awLateAfterCheck };

struct TAltCase {
  const char* Name;
  TAltWay Way;
};

constexpr auto AltWays = std::to_array<TAltCase>({
    {"alone", awClean},
    {"with a late release after its press", awLateAfterPress},
    {"with a late release after its shortcut check", awLateAfterCheck},
});

void Send(QWidget* to, QEvent::Type type, int key, Qt::KeyboardModifiers modifiers) {
  QKeyEvent event(type, key, modifiers);
  QCoreApplication::sendEvent(to, &event);
}

// Alt pressed and released at the focus widget, in the given way. The
// events of Alt's press carry the state before it, as the window system
// gives them; Qt reads them as Alt alone.
void PressAlt(TAltWay way) {
  QWidget* at = QApplication::focusWidget();
  if (way == awLateAfterCheck) {
    Send(at, QEvent::ShortcutOverride, Qt::Key_Alt, Qt::NoModifier);
    Send(at, QEvent::KeyRelease, Qt::Key_7, Qt::NoModifier);
    Send(at, QEvent::KeyPress, Qt::Key_Alt, Qt::NoModifier);
  } else {
    QTest::keyPress(at, Qt::Key_Alt, Qt::AltModifier);
    if (way == awLateAfterPress)
      Send(at, QEvent::KeyRelease, Qt::Key_7, Qt::NoModifier);
  }
  QTest::keyRelease(at, Qt::Key_Alt);
}

// Keys pressed while Alt is held: a letter (a menu's letter, were there
// one), Tab (switching windows), a digit; and Alt pressed with Ctrl held.
struct TChordCase {
  const char* Name;
  Qt::Key Key;
  Qt::KeyboardModifiers Before;
};

constexpr auto Chords = std::to_array<TChordCase>({
    {"Alt+S", Qt::Key_S, Qt::NoModifier},
    {"Alt+Tab", Qt::Key_Tab, Qt::NoModifier},
    {"Alt+7", Qt::Key_7, Qt::NoModifier},
    {"Ctrl+Alt", Qt::Key_Control, Qt::ControlModifier},
});

} // namespace

class TMenuAltTest : public QObject, TScriptedWindow {
  Q_OBJECT

  QMenuBar* Bar() { return Window->menuBar(); }
  QWidget* Control(const char* name) { return Find<QWidget>(*Window, QString::fromLatin1(name)); }
  // The bar has the keyboard with this title highlighted and no menu open.
  bool BarHas(int title) {
    return QApplication::focusWidget() == Bar() && Bar()->activeAction() == Bar()->actions().value(title) &&
           !QApplication::activePopupWidget();
  }
  // The bar is shut and the keyboard is back at `at`.
  bool BarShutAt(QWidget* at) { return !Bar()->activeAction() && QApplication::focusWidget() == at; }
  // The places the keyboard can be in, each with the focus put there.
  template <class F> void FromEveryPlace(F&& check) {
    for (const char* name : {"btStart", "edName1"}) {
      Control(name)->setFocus();
      check(Control(name), name);
    }
    Window->btStartClick();
    Control("btDice")->setFocus();
    check(Control("btDice"), "btDice");
    SceneOf(*Window)->setFocus();
    check(SceneOf(*Window), "the scene");
  }

private slots:
  void init() {
    QVERIFY(Open());
    QAccessible::setActive(true);
  }
  void cleanup() {
    Close();
    QAccessible::setActive(false);
  }

  // Alt gives the bar the keyboard from every place, however late a release
  // comes; Escape gives it back to the place it came from.
  void altOpensTheBar() {
    FromEveryPlace([&](QWidget* at, const char* place) {
      for (const TAltCase& c : AltWays) {
        const QByteArray what = QByteArray(place) + ", Alt " + c.Name;
        QCOMPARE(QApplication::focusWidget(), at);
        PressAlt(c.Way);
        QVERIFY2(BarHas(0), what);
        QTest::keyClick(Bar(), Qt::Key_Escape);
        QVERIFY2(BarShutAt(at), what);
      }
    });
  }

  // Alt while the bar has the keyboard gives it back, in every way Alt comes.
  void altTwiceCloses() {
    QWidget* start = Control("btStart");
    for (const TAltCase& opening : AltWays)
      for (const TAltCase& closing : AltWays) {
        const QByteArray what = QByteArray("Alt ") + opening.Name + ", then Alt " + closing.Name;
        PressAlt(opening.Way);
        QVERIFY2(BarHas(0), what);
        PressAlt(closing.Way);
        QVERIFY2(BarShutAt(start), what);
      }
  }

  // Another key pressed while Alt is down leaves the bar shut.
  void altWithAnotherKeyLeavesTheBar() {
    QWidget* start = Control("btStart");
    for (const TChordCase& c : Chords) {
      if (c.Before != Qt::NoModifier)
        QTest::keyPress(start, c.Key, c.Before);
      QTest::keyPress(start, Qt::Key_Alt, c.Before | Qt::AltModifier);
      if (c.Before == Qt::NoModifier) {
        QTest::keyPress(start, c.Key, Qt::AltModifier);
        QTest::keyRelease(start, c.Key, Qt::AltModifier);
      }
      QTest::keyRelease(start, Qt::Key_Alt, c.Before);
      if (c.Before != Qt::NoModifier)
        QTest::keyRelease(start, c.Key);
      QVERIFY2(BarShutAt(start), c.Name);
    }
  }

  // After Alt the arrows move along the titles (past the settings, shut
  // during a game) and the keyboard stays on the bar, also when the bridge
  // hands a held arrow to the control that had the keyboard before.
  void arrowsStayInTheBar() {
    FromEveryPlace([&](QWidget* at, const char* place) {
      for (const TAltCase& c : AltWays) {
        const QByteArray what = QByteArray(place) + ", Alt " + c.Name;
        PressAlt(c.Way);
        QTest::keyClick(Bar(), Qt::Key_Right);
        const int next = Bar()->actions().indexOf(Bar()->activeAction());
        QVERIFY2(next > 0 && BarHas(next), what);
        QTest::keyClick(at, Qt::Key_Left);
        QVERIFY2(BarHas(0), what + ", a held arrow");
        QTest::keyClick(at, Qt::Key_Right);
        QVERIFY2(BarHas(next), what + ", a held arrow back");
        QTest::keyClick(Bar(), Qt::Key_Escape);
        QVERIFY2(BarShutAt(at), what);
      }
    });
  }

  // Alt in an open menu is the menu's: it shuts, and the bar keeps the
  // keyboard on its title, as Qt has it.
  void altInAMenuShutsIt() {
    PressAlt(awClean);
    QTest::keyClick(Bar(), Qt::Key_Down);
    QWidget* menu = QApplication::activePopupWidget();
    QVERIFY(menu);
    QTest::keyPress(menu, Qt::Key_Alt, Qt::AltModifier);
    QTest::keyRelease(menu, Qt::Key_Alt);
    QVERIFY(BarHas(0));
    QTest::keyClick(Bar(), Qt::Key_Escape);
    QVERIFY(BarShutAt(Control("btStart")));
  }

  // A click while Alt is down, or another window taking the keyboard (a
  // window manager's Alt+Tab), leaves the bar shut.
  void altInterruptedLeavesTheBar() {
    const auto shut = [&] { return !Bar()->activeAction() && QApplication::focusWidget() != Bar(); };
    QWidget* start = Control("btStart");
    QTest::keyPress(start, Qt::Key_Alt, Qt::AltModifier);
    QTest::mouseClick(SceneOf(*Window), Qt::LeftButton, Qt::AltModifier, QPoint(1, 1));
    QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Alt);
    QVERIFY2(shut(), "a click");

    QWidget other;
    start->setFocus();
    QTest::keyPress(start, Qt::Key_Alt, Qt::AltModifier);
    QVERIFY(Present(other));
    QVERIFY(Present(*Window));
    QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Alt);
    QVERIFY2(shut(), "another window");
  }
};

QTEST_MAIN(TMenuAltTest)
#include "menualt_test.moc"
