// The key W while an assistive technology is active: says where every
// active player's pawn stands and how far each has to go to ZIEL, starting
// with the player whose turn it is, in one announcement. In a name box W is
// typed as any letter; everywhere else in the window (the menus closed) it
// is taken for the report and typed into nothing.
#pragma once

#include <QAccessible>
#include <QObject>
#include <QString>

class QShortcut;
class QWidget;
class TAnnouncer;
class TGame;

class TPawnReport : public QObject, public QAccessible::ActivationObserver {
public:
  // The key acts in `window`; it follows whether assistive technology is active.
  TPawnReport(const TGame& game, QWidget& window, TAnnouncer& announcer);
  ~TPawnReport() override;

  // What W says now: before a game runs that it has not begun, after a win
  // the winner before the places.
  QString Text() const;

  void accessibilityActiveChanged(bool active) override;

private:
  void KeyPressed();
  QString Places() const;

  const TGame& FGame;
  TAnnouncer& FAnnouncer;
  QShortcut* FKey;
};
