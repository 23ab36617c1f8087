// Shared helpers of the window tests: a scripted random source, windows that
// record their message boxes at the layout scale the suite asks for, and a
// few ways to drive the real widgets.
#pragma once

#include "fquib.h"
#include "recordedbox.h"
#include "scene/scene.h"
#include "testrandom.h"
#include "widgets/nameedit.h"

#include <QAccessible>
#include <QApplication>
#include <QList>
#include <QPushButton>
#include <QString>
#include <QTest>
#include <QTimer>

#include <deque>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

// Values queued by the test come first; after them a fixed generator, so every
// run deals the same board. A queued value outside 0..n-1 throws
// std::logic_error, as the model tests' scripted source does, and is kept as
// the script's fault, since the window turns the exception into an error box.
class TScript {
public:
  std::function<int(int)> Source() {
    return [state = FState](int n) {
      ++state->Draws;
      if (!state->Queue.empty()) {
        const int value = state->Queue.front();
        state->Queue.pop_front();
        if (std::string fault = ScriptFault(value, n, state->Draws); !fault.empty()) {
          if (state->Fault.empty())
            state->Fault = fault;
          throw std::logic_error(fault);
        }
        return value;
      }
      return state->Fallback(n);
    };
  }
  // Queues the ten faces of one roll (1..6); the last one is the roll.
  void Roll(std::vector<int> faces) {
    for (int face : faces)
      FState->Queue.push_back(face - 1);
  }
  void RollOnce(int face) { Roll({1, 2, 3, 4, 5, 6, 1, 2, 3, face}); }
  int Draws() const { return FState->Draws; }
  bool Drained() const { return FState->Queue.empty(); }
  // The first queued value that did not fit its draw; empty when all did.
  const std::string& Fault() const { return FState->Fault; }

private:
  struct TState {
    std::deque<int> Queue;
    TSmallRandom Fallback{20240601};
    int Draws = 0;
    std::string Fault;
  };
  std::shared_ptr<TState> FState = std::make_shared<TState>();
};

template <class T> T* Find(QWidget& window, const QString& name) {
  return window.findChild<T*>(name);
}

// The name box of a player slot, counted from 0.
inline TNameEdit* NameBox(QWidget& window, int slot) {
  return Find<TNameEdit>(window, QStringLiteral("edName%1").arg(slot + 1));
}

// Types a new name over the slot's whole name and ends the editing with Return.
inline void Rename(QWidget& window, int slot, const QString& text) {
  TNameEdit* box = NameBox(window, slot);
  box->setFocus();
  box->selectAll();
  QTest::keyClicks(box, text);
  QTest::keyClick(box, Qt::Key_Return);
}

inline QPushButton* Button(QWidget& window, const char* name) {
  return Find<QPushButton>(window, QString::fromLatin1(name));
}

// The scene that draws the board, the grid, the captions and the die.
inline TScene* SceneOf(QWidget& window) {
  return window.findChild<TScene*>();
}

// The scene item that stands for the named control; the test ends when there is none.
inline const TSceneItem& Drawn(QWidget& window, const QString& name) {
  TScene* scene = SceneOf(window);
  const TItem item = scene ? scene->Find(name) : TItem();
  if (!item.Valid())
    qFatal("the window draws no %s", qPrintable(name));
  return scene->Item(item);
}

// The layout scale the suite runs a test at (see tests/spill/CMakeLists.txt):
// MONDAKURU_TEST_LAYOUT_SCALE, else 1. The tests set it, as the program sets
// the scale it fits to the screen.
inline double SuiteLayoutScale() {
  bool number = false;
  const double scale = qEnvironmentVariable("MONDAKURU_TEST_LAYOUT_SCALE").toDouble(&number);
  return number && scale > 0 ? scale : 1;
}

// Where the named item is drawn on the scene, in the scene's pixels.
inline QRect DrawnArea(QWidget& window, const QString& name) {
  TScene* scene = SceneOf(window);
  return scene->Area(scene->Find(name));
}

// Whether the named item is on the screen.
inline bool Showing(QWidget& window, const QString& name) {
  return Drawn(window, name).Visible && SceneOf(window)->isVisible();
}

// Clicks the named item as a user would, with the mouse on the scene at the
// item's middle or at an offset from its top left corner.
inline void ClickItem(QWidget& window, const QString& name, Qt::MouseButton button = Qt::LeftButton,
                      QPoint at = QPoint(-1, -1)) {
  Drawn(window, name);
  const QRect r = DrawnArea(window, name);
  QTest::mouseClick(SceneOf(window), button, Qt::NoModifier, at.x() < 0 ? r.center() : r.topLeft() + at);
}
inline void PressItem(QWidget& window, const QString& name, Qt::MouseButton button = Qt::LeftButton) {
  Drawn(window, name);
  QTest::mousePress(SceneOf(window), button, Qt::NoModifier, DrawnArea(window, name).center());
}

// Presses the dice button and lets the timer tick eleven times.
inline void PlayRoll(TfQuib& window) {
  QTest::mouseClick(Button(window, "btDice"), Qt::LeftButton);
  for (int tick = 0; tick <= DiceTickLimit; ++tick)
    window.tiQuibTimer();
}

// Shows the window and waits until it is drawn and active.
inline bool Present(QWidget& window) {
  window.show();
  window.activateWindow();
  return QTest::qWaitForWindowExposed(&window) && QTest::qWaitForWindowActive(&window);
}

// A window over a scripted random source with its boxes recorded, at the
// suite's layout scale: what most window tests start from, made anew for
// every test function.
struct TScriptedWindow {
  TScript Script;
  TBoxRecorder* Recorder = nullptr; // owned by Window
  std::unique_ptr<TfQuib> Window;

  // Builds and shows a fresh window; false when it never got drawn.
  bool Open() {
    Script = TScript();
    Window = RecordingWindow(Script.Source(), Recorder);
    // The tests tick the die themselves (tiQuibTimer); the real timer still
    // starts and stops as the rules say, but its ticks, which a slow run would
    // let in whenever a test lets events run, are held back.
    Window->findChild<QTimer*>(QStringLiteral("tiQuib"))->blockSignals(true);
    Window->SetLayoutScale(SuiteLayoutScale());
    return Present(*Window);
  }
  // Closes the window; fails the test if the script did not fit the draws.
  void Close() {
    Window.reset();
    Recorder = nullptr;
    QVERIFY2(Script.Fault().empty(), Script.Fault().c_str());
  }
  // The same with an assistive technology active, as when Qt's screen
  // reader bridge hears that a screen reader started (the offscreen
  // platform has no bridge).
  bool OpenWithReader() {
    if (!Open())
      return false;
    QAccessible::setActive(true);
    return true;
  }
  void CloseWithReader() {
    Close();
    QAccessible::setActive(false);
  }
};
