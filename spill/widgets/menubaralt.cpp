#include "menubaralt.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>

namespace {

// Alt itself, with no other modifier held.
bool AltAlone(const QKeyEvent& key) {
  return key.key() == Qt::Key_Alt && (key.modifiers() & ~Qt::AltModifier) == Qt::NoModifier;
}

} // namespace

TMenuBarAlt::TMenuBarAlt(QMenuBar* bar) : QObject(bar), FBar(bar) {
  qApp->installEventFilter(this);
  QAccessible::installActivationObserver(this);
  accessibilityActiveChanged(QAccessible::isActive());
}

TMenuBarAlt::~TMenuBarAlt() {
  QAccessible::removeActivationObserver(this);
}

void TMenuBarAlt::accessibilityActiveChanged(bool active) {
  FActive = active;
  FAltDown = false;
}

void TMenuBarAlt::Install(QMenuBar* bar) {
  new TMenuBarAlt(bar);
}

// A control of the bar's window; an open menu is a window of its own and
// keeps Alt for itself.
bool TMenuBarAlt::InWindow(QObject* target) const {
  auto* control = qobject_cast<QWidget*>(target);
  return control && control->window() == FBar->window();
}

// A key event goes to the window system's window, then to the focused
// control and on up to the window; it counts where it reaches a control.
bool TMenuBarAlt::eventFilter(QObject* target, QEvent* event) {
  if (!FActive)
    return false;
  switch (event->type()) {
  case QEvent::ShortcutOverride:
    return static_cast<QKeyEvent*>(event)->key() == Qt::Key_Alt && InWindow(target);
  case QEvent::KeyPress:
    KeyPressed(target, *static_cast<QKeyEvent*>(event));
    break;
  case QEvent::KeyRelease:
    if (FAltDown && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Alt) {
      FAltDown = false;
      ToggleAsQtDoes();
    }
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

void TMenuBarAlt::KeyPressed(QObject* target, const QKeyEvent& key) {
  FAltDown = AltAlone(key) && InWindow(target);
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
