// Shared ground of the rules tests: a TGame over a recording view and a
// scripted random source, a known board, and helpers to play turns.
#pragma once

#include "game.h"
#include "quotaboard.h"
#include "recordingview.h"
#include "scriptedrandom.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

// A table case prints as its name in failure messages.
template <typename TCase>
requires requires(const TCase& c) {
  std::string(c.Name);
}
void PrintTo(const TCase& c, std::ostream* os) {
  *os << c.Name;
}

// The drawn pairs of fields 9..28 of the known board. They pass every board
// rule at the first try, and fill the quotas of sums 19 to 25 and 29, so a
// further pair with such a sum is rejected.
inline const std::vector<TTask> KnownPairs = {
    {12, 9}, {12, 17}, {9, 7},  {8, 9},  {11, 7},  {8, 11}, {12, 7}, {9, 11}, {13, 7}, {8, 13},
    {13, 9}, {14, 9},  {16, 7}, {15, 9}, {13, 11}, {17, 8}, {16, 9}, {18, 7}, {19, 8}, {7, 8},
};

// The known board before any exchange.
inline std::array<TTask, FieldCount> KnownBoard() {
  return UnshuffledBoard(KnownPairs);
}

inline std::string TaskText(TTask task) {
  return std::to_string(task.A) + " + " + std::to_string(task.B);
}

// The whole model state as one text, for "nothing changed" comparisons.
inline std::string StateOf(const TGame& game) {
  std::string s = "count " + std::to_string(game.PlayerCount()) + " round " + std::to_string(game.Round()) +
                  " current " + std::to_string(game.CurrentPlayer()) + " dice " +
                  std::to_string(game.Dice()) + " sum " + std::to_string(game.TaskSum()) + " colorplayer " +
                  std::to_string(game.ColorPlayer()) + " ticks " + std::to_string(game.DiceTicks()) +
                  " marks " + std::to_string(game.MarkCount()) + " rules " +
                  std::to_string(game.MistakeRule()) + "/" + std::to_string(game.ArrivalRule()) + " phase " +
                  std::to_string(game.Phase()) + "\n";
  for (int i = 0; i < MaxPlayers; ++i)
    s += game.PlayerNames()[i] + "/" + TRecordingView::Hex(game.PlayerColors()[i]) + "@" +
         std::to_string(game.Positions()[i]) + " ";
  s += "\ntasks";
  for (const TTask& task : game.Tasks())
    s.append(" ").append(TaskText(task));
  s += "\nmarks";
  for (const TStrikeMark& mark : game.Marks())
    s.append(" ").append(std::to_string(mark.Cell)).append(":").append(std::to_string(mark.Player));
  return s;
}

class TGameTest : public testing::Test {
protected:
  TRecordingView View;
  TScriptedRandom Random;
  TGame Game{View, [this](int n) { return Random(n); }};

  // NewGame on the known board, with `swaps` as the first exchanges of the
  // shuffle and exchanges that change nothing after them.
  void DealKnownBoard(const std::vector<TScriptedRandom::TSwap>& swaps = {}) {
    for (TTask task : KnownPairs)
      Random.PushPair(task);
    Random.PushIdentityShuffle(swaps);
    Game.NewGame();
  }
  // A game of `players` on the known board with the first Start pressed;
  // the log and the record of draws are cleared afterwards.
  void BeginGame(int players, const std::vector<TScriptedRandom::TSwap>& swaps = {}) {
    Game.SetPlayerCount(players);
    DealKnownBoard(swaps);
    Game.StartOrContinue();
    View.Clear();
    Random.ForgetAsked();
  }
  void Tick(int count) {
    for (int i = 0; i < count; ++i)
      Game.DiceTick();
  }
  // One whole roll whose counting face is `face`: the dice button, then the
  // ten ticks with faces and the eleventh that ends the roll.
  void Roll(int face) {
    Random.PushRoll(face);
    Game.RollDice();
    Tick(DiceTickLimit + 1);
  }
  // First cell of `value` not yet struck by `player` in this game, or -1.
  int FreeCell(int value, int player) const {
    for (int cell = 0; cell < SumCellCount; ++cell)
      if (SumCellValues[cell] == value && !Game.IsStruck(cell, player))
        return cell;
    return -1;
  }
  // Clicks a cell, free for the current player, that is right (or wrong).
  void Answer(bool right) {
    const int player = Game.CurrentPlayer();
    int cell = right ? FreeCell(Game.TaskSum(), player) : -1;
    for (int c = 0; !right && c < SumCellCount && cell < 0; ++c)
      if (SumCellValues[c] != Game.TaskSum() && !Game.IsStruck(c, player))
        cell = c;
    ASSERT_GE(cell, 0) << "no free cell to answer with";
    Game.AnswerCell(cell);
  }
  // A whole turn on a task field: roll, answer, then Weider for the next turn.
  void PlayTurn(int face, bool right = true) {
    Roll(face);
    ASSERT_EQ(Game.Phase(), tpAwaitAnswer);
    Answer(right);
    ASSERT_EQ(Game.Phase(), tpTurnDone);
    Game.StartOrContinue();
  }
};
