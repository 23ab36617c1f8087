// A sum typed on the result grid while an assistive technology is active:
// the digits typed within a short pause of each other form one number, and
// the keyboard goes to the first cell of that value the current player has
// not struck (else to its first cell), where the screen reader says it. A
// number no cell holds is said so. Nothing is answered: Space or Enter does
// that, as on a cell reached with the arrows.
#pragma once

#include "scene/scene.h"

#include <QObject>
#include <QString>

class QTimer;
class TAnnouncer;
class TGame;
class TResultGrid;
class TSceneKeys;

class TTypedSum : public QObject {
  Q_OBJECT
public:
  // How long a number waits for its next digit, in milliseconds.
  static constexpr int PauseMs = 1500;

  // Follows the digits the keys report; a child of the keys.
  TTypedSum(const TGame& game, const TResultGrid& grid, TScene& scene, TSceneKeys& keys,
            TAnnouncer& announcer);

  // A digit typed on a scene item; only the result cells take it.
  void Digit(TItem on, int digit);
  // The pause after the last digit is over (the single-shot timer
  // "tiTypedSum" ends it): a number no cell holds is said so, and the next
  // digit begins a new number.
  void PauseEnded();
  // The digits of the number being typed; empty between numbers.
  const QString& Typed() const { return FDigits; }

private:
  bool IsCell(TItem item) const;
  int CellOf(int value) const;
  bool GoesOn(const QString& digits) const;
  void Reach(int cell);
  void EndNumber();

  const TGame& FGame;
  const TResultGrid& FGrid;
  TScene& FScene;
  TSceneKeys& FKeys;
  TAnnouncer& FAnnouncer;
  QTimer* FPause;
  QString FDigits;
};
