// While an assistive technology is active, Alt alone gives the menu bar the
// keyboard with its first title highlighted, as Qt's own Alt does, also
// through a screen reader's bridge that holds back each key until the reader
// has answered; Alt again gives it back; another key, a click or another
// window between leaves the bar alone; and the arrows after Alt move along
// the bar's titles, never along the focus order. The keys come from the
// window system, through the window's own window.
#include "windowfixture.h"

#include <QAccessible>
#include <QMenuBar>
#include <QPointer>
#include <QShortcut>
#include <QWindow>

#include <array>
#include <initializer_list>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace {

// A stand-in for Qt's screen reader bridge, ahead of the window's own event
// filters as the bridge is (it starts once the window is made): it holds
// back each key press and release from the window system and, once the
// reader has answered, hands the receiver a copy made as the bridge makes
// it.
class TReaderBridge : public QObject {
public:
  TReaderBridge() { qApp->installEventFilter(this); }
  ~TReaderBridge() override { qApp->removeEventFilter(this); }
  void Answer() {
    for (auto& [to, copy] : std::exchange(FHeld, {}))
      if (to)
        QCoreApplication::postEvent(to, copy.release());
    QCoreApplication::sendPostedEvents();
  }

protected:
  bool eventFilter(QObject* to, QEvent* event) override {
    if (!event->spontaneous() || (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease))
      return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    FHeld.emplace_back(to, std::make_unique<QKeyEvent>(key->type(), key->key(), key->modifiers(),
                                                       key->nativeScanCode(), key->nativeVirtualKey(),
                                                       key->nativeModifiers(), key->text(),
                                                       key->isAutoRepeat(), key->count()));
    return true;
  }

private:
  std::vector<std::pair<QPointer<QObject>, std::unique_ptr<QKeyEvent>>> FHeld;
};

// No reader, a reader that answers each key before the next one comes, or
// one that answers only after all of them (quick keys, a busy reader).
enum TReader { rdNone, rdPrompt, rdSlow };

// A key going down or up, with the modifiers held before it.
struct TStroke {
  bool Down;
  Qt::Key Key;
  Qt::KeyboardModifiers Held = Qt::NoModifier;
};

// Alt, maybe with a digit pressed before it and let go while it is down.
struct TAltWay {
  const char* Name;
  TReader Reader;
  bool DigitBetween;
};

constexpr auto AltWays = std::to_array<TAltWay>({
    {"straight", rdNone, false},
    {"through a prompt reader", rdPrompt, false},
    {"through a slow reader", rdSlow, false},
    {"with a digit let go while it is down", rdNone, true},
    {"with a digit let go while it is down, through a slow reader", rdSlow, true},
});

// Keys pressed while Alt is held: a letter (a menu's letter, were there
// one), Tab (switching windows), a digit; and Alt pressed with Ctrl held.
struct TChordCase {
  const char* Name;
  std::array<TStroke, 4> Strokes;
};

constexpr auto Chords = std::to_array<TChordCase>({
    {"Alt+S",
     {{{true, Qt::Key_Alt},
       {true, Qt::Key_S, Qt::AltModifier},
       {false, Qt::Key_S, Qt::AltModifier},
       {false, Qt::Key_Alt, Qt::AltModifier}}}},
    {"Alt+Tab",
     {{{true, Qt::Key_Alt},
       {true, Qt::Key_Tab, Qt::AltModifier},
       {false, Qt::Key_Tab, Qt::AltModifier},
       {false, Qt::Key_Alt, Qt::AltModifier}}}},
    {"Alt+7",
     {{{true, Qt::Key_Alt},
       {true, Qt::Key_7, Qt::AltModifier},
       {false, Qt::Key_7, Qt::AltModifier},
       {false, Qt::Key_Alt, Qt::AltModifier}}}},
    {"Ctrl+Alt",
     {{{true, Qt::Key_Control},
       {true, Qt::Key_Alt, Qt::ControlModifier},
       {false, Qt::Key_Alt, Qt::ControlModifier | Qt::AltModifier},
       {false, Qt::Key_Control, Qt::ControlModifier}}}},
});

} // namespace

class TMenuAltTest : public QObject, TScriptedWindow {
  Q_OBJECT

  QMenuBar* Bar() { return Window->menuBar(); }
  QWidget* Control(const char* name) { return Find<QWidget>(*Window, QString::fromLatin1(name)); }
  // The keys from the window system, through the reader.
  template <class Strokes> void Type(TReader reader, const Strokes& strokes) {
    std::optional<TReaderBridge> bridge;
    if (reader != rdNone)
      bridge.emplace();
    for (const TStroke& stroke : strokes) {
      if (stroke.Down)
        QTest::keyPress(Window->windowHandle(), stroke.Key, stroke.Held);
      else
        QTest::keyRelease(Window->windowHandle(), stroke.Key, stroke.Held);
      if (reader == rdPrompt)
        bridge->Answer();
    }
    if (bridge)
      bridge->Answer();
  }
  // Alt in the given way, then a click of `after` if any.
  void PressAlt(const TAltWay& way, Qt::Key after = Qt::Key_unknown) {
    std::vector<TStroke> strokes;
    if (way.DigitBetween)
      strokes.push_back({true, Qt::Key_7});
    strokes.push_back({true, Qt::Key_Alt});
    if (way.DigitBetween)
      strokes.push_back({false, Qt::Key_7, Qt::AltModifier});
    strokes.push_back({false, Qt::Key_Alt, Qt::AltModifier});
    if (after != Qt::Key_unknown)
      strokes.insert(strokes.end(), {{true, after}, {false, after}});
    Type(way.Reader, strokes);
  }
  void Click(TReader reader, Qt::Key key) {
    Type(reader, std::initializer_list<TStroke>{{true, key}, {false, key}});
  }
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
  void init() { QVERIFY(OpenWithReader()); }
  void cleanup() { CloseWithReader(); }

  // Alt gives the bar the keyboard from every place, in every way; Escape
  // gives it back to the place it came from.
  void altOpensTheBar() {
    FromEveryPlace([&](QWidget* at, const char* place) {
      for (const TAltWay& way : AltWays) {
        const QByteArray what = QByteArray(place) + ", Alt " + way.Name;
        QCOMPARE(QApplication::focusWidget(), at);
        PressAlt(way);
        QVERIFY2(BarHas(0), what);
        Click(rdNone, Qt::Key_Escape);
        QVERIFY2(BarShutAt(at), what);
      }
    });
  }

  // Alt while the bar has the keyboard gives it back, in every way.
  void altTwiceCloses() {
    QWidget* start = Control("btStart");
    for (const TAltWay& opening : AltWays)
      for (const TAltWay& closing : AltWays) {
        const QByteArray what = QByteArray("Alt ") + opening.Name + ", then Alt " + closing.Name;
        PressAlt(opening);
        QVERIFY2(BarHas(0), what);
        PressAlt(closing);
        QVERIFY2(BarShutAt(start), what);
      }
  }

  // Another key pressed while Alt is down leaves the bar shut.
  void altWithAnotherKeyLeavesTheBar() {
    QWidget* start = Control("btStart");
    for (TReader reader : {rdNone, rdSlow})
      for (const TChordCase& c : Chords) {
        Type(reader, c.Strokes);
        QVERIFY2(BarShutAt(start), c.Name);
      }
  }

  // A shortcut on Alt and a letter acts, and the bar stays shut.
  void altShortcutActs() {
    QShortcut letter(QKeySequence(Qt::ALT | Qt::Key_S), Window.get());
    int taken = 0;
    connect(&letter, &QShortcut::activated, this, [&] { ++taken; });
    Type(rdNone, Chords[0].Strokes);
    QCOMPARE(taken, 1);
    QVERIFY(BarShutAt(Control("btStart")));
  }

  // A click while Alt is down, another window taking the keyboard (a
  // window manager's Alt+Tab), or Alt in another window (a message box)
  // leaves the bar shut.
  void altInterruptedLeavesTheBar() {
    const auto shut = [&] { return !Bar()->activeAction() && QApplication::focusWidget() != Bar(); };
    QTest::keyPress(Window->windowHandle(), Qt::Key_Alt);
    QTest::mouseClick(SceneOf(*Window), Qt::LeftButton, Qt::AltModifier, QPoint(1, 1));
    QTest::keyRelease(Window->windowHandle(), Qt::Key_Alt, Qt::AltModifier);
    QVERIFY2(shut(), "a click");

    QWidget other;
    QTest::keyPress(Window->windowHandle(), Qt::Key_Alt);
    QVERIFY(Present(other));
    QVERIFY(Present(*Window));
    QTest::keyRelease(Window->windowHandle(), Qt::Key_Alt, Qt::AltModifier);
    QVERIFY2(shut(), "another window");

    QVERIFY(Present(other));
    QTest::keyPress(other.windowHandle(), Qt::Key_Alt);
    QTest::keyRelease(other.windowHandle(), Qt::Key_Alt, Qt::AltModifier);
    QVERIFY2(!Bar()->activeAction(), "Alt in another window");
  }

  // Alt in an open menu leaves the menus: the menu and the bar shut, and
  // the keyboard goes back where it was.
  void altInAMenuLeavesTheMenus() {
    PressAlt(AltWays[0]);
    Click(rdNone, Qt::Key_Down);
    QWidget* menu = QApplication::activePopupWidget();
    QVERIFY(menu);
    QTest::keyPress(menu, Qt::Key_Alt);
    QTest::keyRelease(menu, Qt::Key_Alt, Qt::AltModifier);
    QVERIFY(!QApplication::activePopupWidget());
    QVERIFY(BarShutAt(Control("btStart")));
  }

  // Without assistive technology Alt is the bar's own, as Qt has it: it
  // opens and shuts the bar, and a key let go while Alt is down calls it off.
  void withoutAssistiveTechnology() {
    QAccessible::setActive(false);
    QWidget* start = Control("btStart");
    PressAlt(AltWays[0]);
    QVERIFY(BarHas(0));
    PressAlt(AltWays[0]);
    QVERIFY(BarShutAt(start));
    PressAlt(AltWays[3]);
    QVERIFY(BarShutAt(start));
  }

  // After Alt the arrows move along the titles (past the settings, shut
  // during a game) and the keyboard stays on the bar, also when the arrow
  // was typed before the reader had answered Alt.
  void arrowsStayInTheBar() {
    FromEveryPlace([&](QWidget* at, const char* place) {
      for (const TAltWay& way : AltWays) {
        const QByteArray what = QByteArray(place) + ", Alt " + way.Name;
        PressAlt(way, Qt::Key_Right);
        const int next = Bar()->actions().indexOf(Bar()->activeAction());
        QVERIFY2(next > 0 && BarHas(next), what);
        Click(way.Reader, Qt::Key_Left);
        QVERIFY2(BarHas(0), what + ", back");
        Click(rdNone, Qt::Key_Escape);
        QVERIFY2(BarShutAt(at), what);
      }
    });
  }
};

QTEST_MAIN(TMenuAltTest)
#include "menualt_test.moc"
