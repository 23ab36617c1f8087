// The narrator: the spoken forms of the game's events.
#include "narrator.h"

#include "access/accessible.h"
#include "access/announcer.h"
#include "game.h"
#include "panels/resultgrid.h"
#include "scene/scene.h"
#include "texts.h"

TNarrator::TNarrator(const TGame& game, const TResultGrid& grid, TScene& scene, TAnnouncer& announcer)
    : FGame(game), FGrid(grid), FScene(scene), FAnnouncer(announcer) {}

void TNarrator::RoundCaptionSet(const QString& text) {
  FAnnouncer.Say(text);
  DescribeCells();
}

void TNarrator::StepTextSet(TTurnStep step, const QString& text) {
  FAnnouncer.Say(SpokenStep(step, text));
}

// The step's text as it is read out: the move with the die's value, the task
// with the field the pawn landed on.
QString TNarrator::SpokenStep(TTurnStep step, const QString& text) const {
  if (step == tsMove && text == QString::fromUtf8(RuleText::CannotMove))
    return BlockedSpoken(text, FGame.Dice(), FGame.Positions()[FGame.CurrentPlayer()]);
  if (step == tsMove)
    return MoveSpoken(text, FGame.Dice());
  if (step == tsCalc && !text.isEmpty())
    return LandedText(FGame.Positions()[FGame.CurrentPlayer()], text);
  return text;
}

// A pawn moved while an answer is judged was sent back: it says where it stands now.
void TNarrator::PawnMoved(int player, int field) {
  if (FGame.Phase() == tpAwaitAnswer && player == FGame.CurrentPlayer())
    FAnnouncer.Say(MovedBackSpoken(field));
}

// Said at once, so that it is heard before the winner box opens.
void TNarrator::GameWon() {
  const int winner = FGame.CurrentPlayer();
  FAnnouncer.Say(WonSpoken(FGame.Dice(), QString::fromStdString(FGame.PlayerNames()[winner])));
  FAnnouncer.Flush();
}

// The struck value and how many cells of it the player has left.
void TNarrator::MarkShown(const TStrikeMark& mark) {
  DescribeCells();
  const int value = SumCellValues[mark.Cell];
  int free = 0;
  for (int c = 0; c < SumCellCount; ++c)
    free += SumCellValues[c] == value && !ShowsBar(c, mark.Player);
  FAnnouncer.Say(StrikeSpoken(value, free));
}

void TNarrator::MarksHidden() {
  DescribeCells();
}

void TNarrator::DescribeCells() {
  const int player = FGame.CurrentPlayer();
  for (int c = 0; c < SumCellCount; ++c)
    FScene.SetAccessibleDescription(FGrid.Cell(c), CellDescription(!ShowsBar(c, player), FGrid.StruckBy(c)));
}

// Whether the player's bar shows on the cell (the rules store a mark only
// after it is shown).
bool TNarrator::ShowsBar(int cell, int player) const {
  for (int m = 0; m < FGrid.MarksShown(); ++m)
    if (FGame.Marks()[m].Cell == cell && FGame.Marks()[m].Player == player)
      return true;
  return false;
}
