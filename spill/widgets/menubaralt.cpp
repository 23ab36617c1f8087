#include "menubaralt.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>

#include <algorithm>
#include <array>

namespace {

// The keys the bar moves by while it has the keyboard: along its titles,
// into a menu, and out of the bar.
constexpr auto BarKeys = std::to_array<int>({Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down,
                                             Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space, Qt::Key_Escape});

// Alt itself, with no other modifier held.
bool AltAlone(const QKeyEvent& key) {
  return key.key() == Qt::Key_Alt && (key.modifiers() & ~Qt::AltModifier) == Qt::NoModifier;
}

} // namespace

TMenuBarAlt::TMenuBarAlt(QMenuBar* bar) : QObject(bar), FBar(bar) {
  qApp->installEventFilter(this);
}

void TMenuBarAlt::Install(QMenuBar* bar) {
  new TMenuBarAlt(bar);
}

// As Qt's own Alt leaves it: the bar has the focus with a title highlighted.
bool TMenuBarAlt::HasKeyboard() const {
  return QApplication::focusWidget() == FBar && FBar->activeAction();
}

bool TMenuBarAlt::eventFilter(QObject* target, QEvent* event) {
  switch (event->type()) {
  case QEvent::KeyPress: {
    auto* key = static_cast<QKeyEvent*>(event);
    KeyPressed(*key);
    return HandOnToBar(target, key);
  }
  case QEvent::KeyRelease:
    if (FAltDown && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Alt)
      AltReleased();
    break;
  case QEvent::Shortcut:
  case QEvent::MouseButtonPress:
    FAltDown = false;
    break;
  case QEvent::WindowDeactivate:
    if (target == FBar->window())
      FAltDown = false;
    break;
  default:
    break;
  }
  return false;
}

// Alt's repeats while it is held do not count.
void TMenuBarAlt::KeyPressed(const QKeyEvent& key) {
  if (key.isAutoRepeat() && key.key() == Qt::Key_Alt)
    return;
  if (!AltAlone(key) || QApplication::activePopupWidget()) {
    FAltDown = false;
    return;
  }
  FAltDown = true;
  FHadKeyboard = HasKeyboard();
}

// Qt's own handling has had the release, or has it next: where the bar is
// still as it was, that handling was called off, or is still to come and
// then finds its watch ended.
void TMenuBarAlt::AltReleased() {
  FAltDown = false;
  if (HasKeyboard() == FHadKeyboard)
    ToggleAsQtDoes();
}

// Qt's Alt handling is the bar's event filter on its window: it is handed a
// clean Alt, its shortcut check and its release, and toggles the bar as it
// always does (the focus to the bar, and back on the next Alt or Escape).
// The event of a modifier key tells the modifiers as they are after it, as
// the window system gives the state before it: the check is made with none,
// so that it reads as Alt alone.
void TMenuBarAlt::ToggleAsQtDoes() {
  QObject* handling = FBar;
  QKeyEvent check(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::NoModifier);
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
  handling->eventFilter(FBar->window(), &check);
  handling->eventFilter(FBar->window(), &release);
}

// A key the bar moves by, pressed while the bar has the keyboard but sent to
// another control of the window, goes to the bar instead, and no further up
// from that control.
bool TMenuBarAlt::HandOnToBar(QObject* target, QKeyEvent* key) {
  auto* control = qobject_cast<QWidget*>(target);
  if (!control || control == FBar || control->window() != FBar->window() || !HasKeyboard() ||
      QApplication::activePopupWidget() || std::ranges::find(BarKeys, key->key()) == BarKeys.end())
    return false;
  QCoreApplication::sendEvent(FBar, key);
  key->accept();
  return true;
}
