// What the main window says besides what it shows: the turn panel's texts
// in words, the board after each move and strike, and the result cells as
// the current player meets them.
#include "access/accessible.h"
#include "access/announcer.h"
#include "fquib.h"
#include "scene/scene.h"

// The step's text as it is read out: the move with the die's value, the task
// with the field the pawn landed on.
QString TfQuib::SpokenStep(TTurnStep step, const QString& text) const {
  if (step == tsMove)
    return MoveSpoken(text, FGame->Dice());
  if (step == tsCalc && !text.isEmpty())
    return LandedText(FGame->Positions()[FGame->CurrentPlayer()], text);
  return text;
}

// Whether the player's bar shows on the cell (the rules store a mark only
// after it is shown).
bool TfQuib::ShowsBar(int cell, int player) const {
  for (int m = 0; m < FMarksShown; ++m)
    if (FGame->Marks()[m].Cell == cell && FGame->Marks()[m].Player == player)
      return true;
  return false;
}

// Each cell says whether the current player may still strike it, and who struck it.
void TfQuib::DescribeCells() {
  const int player = FGame->CurrentPlayer();
  for (int c = 0; c < SumCellCount; ++c)
    pbScene->SetAccessibleDescription(SumTexts[c], CellDescription(!ShowsBar(c, player), FStruckBy[c]));
}

// The struck value and how many cells of it the player has left.
void TfQuib::SayStrike(const TStrikeMark& mark) {
  const int value = SumCellValues[mark.Cell];
  int free = 0;
  for (int c = 0; c < SumCellCount; ++c)
    free += SumCellValues[c] == value && !ShowsBar(c, mark.Player);
  FAnnouncer->Say(StrikeSpoken(value, free));
}

// A pawn sent back while an answer is judged says where it stands now.
void TfQuib::SayMovedBack(int player, int field, const QPoint& from) {
  if (FGame->Phase() == tpAwaitAnswer && player == FGame->CurrentPlayer() &&
      pbScene->Item(PawnShapes[player]).Rect.topLeft() != from)
    FAnnouncer->Say(MovedBackSpoken(field));
}
