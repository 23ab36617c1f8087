// The model's own random source: every face equally often, and a new board
// for every model.
#include "game.h"
#include "recordingview.h"

#include <gtest/gtest.h>

#include <array>

namespace {

// Rolls `rolls` times through the rules and counts the faces shown.
std::array<int, 7> CountFaces(TGame& game, int rolls) {
  std::array<int, 7> seen{};
  game.SetPlayerCount(1);
  game.SetArrivalRule(arExactRoll);
  for (int r = 0; r < rolls; ++r) {
    game.NewGame();
    game.StartOrContinue();
    game.RollDice();
    for (int tick = 0; tick < DiceTickLimit; ++tick) {
      game.DiceTick();
      ++seen.at(game.Dice());
    }
  }
  return seen;
}

} // namespace

TEST(TGameOwnRandom, FacesAreUniform) {
  TRecordingView view;
  TGame game(view);
  constexpr int Rolls = 6000; // 60,000 faces, 10,000 expected per face
  const auto seen = CountFaces(game, Rolls);
  EXPECT_EQ(seen[0], 0);
  double chiSquare = 0;
  for (int face = 1; face <= 6; ++face) {
    const double diff = seen[face] - Rolls * DiceTickLimit / 6.0;
    chiSquare += diff * diff / (Rolls * DiceTickLimit / 6.0);
  }
  // Five degrees of freedom: above 35 happens by chance once in 600,000 runs.
  EXPECT_LT(chiSquare, 35.0) << "faces 1..6: " << seen[1] << ' ' << seen[2] << ' ' << seen[3] << ' '
                             << seen[4] << ' ' << seen[5] << ' ' << seen[6];
}

TEST(TGameOwnRandom, EveryModelDealsItsOwnBoard) {
  TRecordingView view;
  TGame first(view);
  TGame second(view);
  first.NewGame();
  second.NewGame();
  bool differ = false;
  for (int f = 0; f < FieldCount; ++f)
    differ |= first.Tasks()[f].A != second.Tasks()[f].A || first.Tasks()[f].B != second.Tasks()[f].B;
  EXPECT_TRUE(differ);
}
