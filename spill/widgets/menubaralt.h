// Alt alone gives the menu bar the keyboard every time while an assistive
// technology is active, as Qt's own Alt does (the first title highlighted,
// no menu open), and Alt again gives it back.
//
// Qt's bar starts watching Alt on Alt's shortcut check and toggles on Alt's
// release when nothing came between; while it watches, it sees every key
// event before anyone else. A screen reader's bridge holds back each key
// press and release until the reader has answered, then hands the controls
// a copy. So the bar saw Alt twice: it toggled on the real release, the copy
// of the press (with a shortcut check of its own) started a new watch, and
// the copy of the release toggled the bar shut again, before the arrows
// typed next reached the control that had the keyboard. A copy of a key
// typed before Alt, coming while Alt was down, called the watch off instead.
//
// While an assistive technology is active, TMenuBarAlt therefore keeps Alt's
// shortcut checks from the bar, whose own watch then never starts, and
// decides on the key events as the controls get them, each once and in the
// order typed: Alt pressed and released with no other key pressed, no
// shortcut, no click and the window not left between toggles the bar through
// the bar's own handling. Without assistive technology Alt stays the bar's.
#pragma once

#include <QAccessible>
#include <QObject>

class QKeyEvent;
class QMenuBar;

class TMenuBarAlt : public QObject, public QAccessible::ActivationObserver {
public:
  // Watches Alt for `bar`, which owns the watcher. Made with the window:
  // the bridge's own filter starts later, once a reader listens, and so
  // comes before this one.
  static void Install(QMenuBar* bar);
  ~TMenuBarAlt() override;

  void accessibilityActiveChanged(bool active) override;

protected:
  bool eventFilter(QObject* target, QEvent* event) override;

private:
  explicit TMenuBarAlt(QMenuBar* bar);
  bool InWindow(QObject* target) const;
  void KeyPressed(QObject* target, const QKeyEvent& key);
  void ToggleAsQtDoes();

  QMenuBar* FBar;
  bool FActive = false;
  bool FAltDown = false; // Alt is down in the window and nothing has come between yet
};
