// Alt alone gives the menu bar the keyboard every time, as Qt's own Alt does:
// the first title highlighted, no menu open; Alt again gives the keyboard
// back. Qt's bar does this only when nothing comes between Alt's press and
// its release. A screen reader's bridge holds back every key press and
// release until the reader has seen it, though not the shortcut check Qt
// makes before a press, on which the bar starts watching Alt; so the late
// release of a key pressed just before Alt can land in between and the bar
// stays shut. TMenuBarAlt watches Alt over the whole program and decides on
// its release: pressed and released with no other key pressed, no click and
// no shortcut between, Alt takes the bar the way Qt's own handling would
// have, where that handling did not. While the bar has the keyboard, the keys
// it moves by that the bridge hands late to the control that had the
// keyboard before go to the bar, so that they never move along the focus
// order.
#pragma once

#include <QObject>

class QKeyEvent;
class QMenuBar;

class TMenuBarAlt : public QObject {
public:
  // Watches Alt for `bar`, which owns the watcher.
  static void Install(QMenuBar* bar);

protected:
  bool eventFilter(QObject* target, QEvent* event) override;

private:
  explicit TMenuBarAlt(QMenuBar* bar);
  bool HasKeyboard() const;
  void KeyPressed(const QKeyEvent& key);
  void AltReleased();
  void ToggleAsQtDoes();
  bool HandOnToBar(QObject* target, QKeyEvent* key);

  QMenuBar* FBar;
  bool FAltDown = false;     // Alt is down and nothing has come between yet
  bool FHadKeyboard = false; // whether the bar had the keyboard when Alt went down
};
