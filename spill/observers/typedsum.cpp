// The typed sum: from digits to a result cell.
#include "typedsum.h"

#include "access/accessible.h"
#include "access/announcer.h"
#include "game.h"
#include "panels/resultgrid.h"
#include "scene/scenekeys.h"

#include <QTimer>

TTypedSum::TTypedSum(const TGame& game, const TResultGrid& grid, TScene& scene, TSceneKeys& keys,
                     TAnnouncer& announcer)
    : QObject(&keys), FGame(game), FGrid(grid), FScene(scene), FKeys(keys), FAnnouncer(announcer),
      FPause(new QTimer(this)) {
  FPause->setObjectName(QStringLiteral("tiTypedSum"));
  FPause->setSingleShot(true);
  FPause->setInterval(PauseMs);
  connect(FPause, &QTimer::timeout, this, &TTypedSum::PauseEnded);
}

bool TTypedSum::IsCell(TItem item) const {
  for (int c = 0; c < SumCellCount; ++c)
    if (FGrid.Cell(c) == item)
      return true;
  return false;
}

// The current player's first cell of the value they have not struck, else
// the first cell of the value; -1 where no cell holds it.
int TTypedSum::CellOf(int value) const {
  int first = -1;
  for (int c = 0; c < SumCellCount; ++c) {
    if (SumCellValues[c] != value)
      continue;
    if (!FGame.IsStruck(c, FGame.CurrentPlayer()))
      return c;
    if (first < 0)
      first = c;
  }
  return first;
}

// Whether a cell holds a number of more digits that begins with these.
bool TTypedSum::GoesOn(const QString& digits) const {
  for (int value : SumCellValues) {
    const QString shown = QString::number(value);
    if (shown.size() > digits.size() && shown.startsWith(digits))
      return true;
  }
  return false;
}

// A number is whole once no longer one begins with it: the next digit,
// however soon, begins a new number.
void TTypedSum::Digit(TItem on, int digit) {
  if (!IsCell(on) || digit < 0 || digit > 9)
    return;
  FDigits += QChar(u'0' + digit);
  const int cell = CellOf(FDigits.toInt());
  const bool goesOn = GoesOn(FDigits);
  if (cell >= 0)
    Reach(cell);
  else if (!goesOn)
    FAnnouncer.Say(NoCellSpoken(FDigits));
  if (goesOn)
    FPause->start();
  else
    EndNumber();
}

void TTypedSum::PauseEnded() {
  if (!FDigits.isEmpty() && CellOf(FDigits.toInt()) < 0)
    FAnnouncer.Say(NoCellSpoken(FDigits));
  EndNumber();
}

// The move of the focus speaks the cell; a cell that has it already is said again.
void TTypedSum::Reach(int cell) {
  const TItem item = FGrid.Cell(cell);
  if (FScene.hasFocus() && FScene.Focused() == item) {
    const TSceneItem& entry = FScene.Item(item);
    FAnnouncer.Say(CellAgainSpoken(entry.AccessibleName, entry.AccessibleDescription));
    return;
  }
  FKeys.FocusItem(item);
}

void TTypedSum::EndNumber() {
  FDigits.clear();
  FPause->stop();
}
