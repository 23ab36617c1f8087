// What the window says besides what it shows, for assistive technology: the
// turn panel's new texts in words (a blocked move with the fields ZIEL still
// needs), the winning roll, where a wrong answer sent the pawn, each strike,
// and the result cells as the current player meets them. It follows the game
// through the view operations the window hands on to it.
#pragma once

#include "types.h"

#include <QString>

class TAnnouncer;
class TGame;
class TResultGrid;
class TScene;

class TNarrator {
public:
  TNarrator(const TGame& game, const TResultGrid& grid, TScene& scene, TAnnouncer& announcer);

  // A new round caption is said; the cells describe themselves for the player whose turn it is.
  void RoundCaptionSet(const QString& text);
  void StepTextSet(TTurnStep step, const QString& text);
  // The pawn moved to the field; said when a wrong answer sent it back.
  void PawnMoved(int player, int field);
  // The winning roll brought the current player to ZIEL; the winner box opens next.
  void GameWon();
  void MarkShown(const TStrikeMark& mark);
  void MarksHidden();
  // Each cell says whether the current player may still strike it, and who struck it.
  void DescribeCells();

private:
  QString SpokenStep(TTurnStep step, const QString& text) const;
  bool ShowsBar(int cell, int player) const;

  const TGame& FGame;
  const TResultGrid& FGrid;
  TScene& FScene;
  TAnnouncer& FAnnouncer;
};
