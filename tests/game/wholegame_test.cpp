// Whole games played through the model alone, up to the winner.
#include "gamefixture.h"

#include "testrandom.h"

#include <algorithm>
#include <set>

// Player 1 answers the 3 wrongly and falls from 3 to 1, then 4, 6 and 6 lead to 17. Player 0
// climbs to 24 in four sixes, and the closing 5 reaches 29, the goal, in round 5. The eight
// answers leave eight marks; the winning roll asks for none.
TEST_F(TGameTest, ScriptedTwoPlayerGameEndsWithTheWinnerAsTyped) {
  Game.RenamePlayer(0, "Léa");
  Game.RenamePlayer(1, "Ben");
  BeginGame(2);
  const std::vector<std::pair<int, bool>> turns = {{6, true}, {3, false}, {6, true}, {4, true},
                                                   {6, true}, {6, true},  {6, true}, {6, true}};
  for (auto [face, right] : turns)
    ASSERT_NO_FATAL_FAILURE(PlayTurn(face, right));
  EXPECT_EQ(View.Last("SetRoundCaption"), "SetRoundCaption(Ronn 5: LéA)");
  View.Clear();
  Roll(5);
  EXPECT_EQ(View.Matching("ShowMessage"),
            (std::vector<std::string>{"ShowMessage(Enn vum Spill|Gewënner ass: Léa|mkInformation)"}));
  EXPECT_EQ(Game.Positions(), (std::array<int, 4>{29, 17, 0, 0}));
  EXPECT_EQ(Game.Round(), 5);
  EXPECT_EQ(Game.CurrentPlayer(), 0);
  EXPECT_EQ(Game.MarkCount(), 8);
  EXPECT_EQ(Game.Phase(), tpGameOver);
}

namespace {

// Plays one game on a seeded generator and checks every settled turn against
// the expected pawn movement.
class TRandomGame {
public:
  explicit TRandomGame(unsigned seed) : FGame(FView, TSmallRandom(seed)) {}

  void Play(int players, TMistakeRule mistake, TArrivalRule arrival) {
    FGame.SetPlayerCount(players);
    FGame.SetMistakeRule(mistake);
    FGame.SetArrivalRule(arrival);
    FGame.NewGame();
    FGame.StartOrContinue();
    // The cap turns a game that never ends into a failure of the phase check after the loop.
    for (int turn = 0; turn < 3000 && FGame.Phase() != tpGameOver; ++turn) {
      ASSERT_EQ(FGame.Phase(), tpAwaitRoll);
      const int before = FGame.Positions()[FGame.CurrentPlayer()];
      FGame.RollDice();
      for (int tick = 0; tick < 2 * DiceTickLimit && FGame.Phase() == tpRolling; ++tick) {
        FGame.DiceTick();
        // On turns 3, 10, 17 and so on the die is clicked again after its fourth tick; Answer
        // still expects the pawn to have moved by just the final value.
        if (turn % 7 == 3 && tick == 3)
          FGame.RollDice();
      }
      ASSERT_NE(FGame.Phase(), tpRolling);
      if (FGame.Phase() == tpAwaitAnswer) {
        ASSERT_NO_FATAL_FAILURE(Answer(turn, before));
      }
      ASSERT_NO_FATAL_FAILURE(CheckMarks());
      if (FGame.Phase() == tpTurnDone)
        FGame.StartOrContinue();
    }
    ASSERT_EQ(FGame.Phase(), tpGameOver);
    const int winner = FGame.CurrentPlayer();
    EXPECT_EQ(FGame.Positions()[winner], GoalField);
    for (int p = 0; p < players; ++p)
      EXPECT_TRUE(p == winner || FGame.Positions()[p] < GoalField);
    EXPECT_EQ(FView.Matching("ShowMessage(Enn vum Spill"),
              (std::vector<std::string>{"ShowMessage(Enn vum Spill|Gewënner ass: " +
                                        FGame.PlayerNames()[winner] + "|mkInformation)"}));
  }

private:
  // Several cells can hold the same value, so the first in cell order that fits both wishes is
  // taken; -1 means there is none.
  int Find(int player, bool wantRight, bool wantStruck) const {
    for (int cell = 0; cell < SumCellCount; ++cell)
      if ((SumCellValues[cell] == FGame.TaskSum()) == wantRight && FGame.IsStruck(cell, player) == wantStruck)
        return cell;
    return -1;
  }
  // Mostly right answers, some wrong ones; the right value clicked again once
  // all its cells are used.
  void Answer(int turn, int before) {
    const int p = FGame.CurrentPlayer(), landed = FGame.Positions()[p], dice = FGame.Dice(),
              round = FGame.Round();
    ASSERT_EQ(landed, before + dice);
    // Turns 4, 9, 14 and so on try a wrong cell. When no unstruck cell of the wanted kind is left,
    // a right one the player has already struck is clicked instead.
    int cell = turn % 5 == 4 ? Find(p, false, false) : Find(p, true, false);
    const bool fresh = cell >= 0;
    if (!fresh)
      cell = Find(p, true, true);
    ASSERT_GE(cell, 0);
    const bool right = SumCellValues[cell] == FGame.TaskSum();
    FGame.AnswerCell(cell);
    ASSERT_EQ(FGame.Phase(), tpTurnDone);
    const int penalty[] = {2, 3, dice}; // by mistake rule
    static_assert(sizeof penalty / sizeof penalty[0] == MistakeRuleCount,
                  "a new mistake rule needs its penalty");
    // A used cell sends the pawn back to where it stood before the roll. A wrong one costs the
    // penalty, but not below START: landing on 1 with a penalty of 2 gives 0.
    const int expected = !fresh  ? before
                         : right ? landed
                                 : std::max(0, landed - penalty[FGame.MistakeRule()]);
    EXPECT_EQ(FGame.Positions()[p], expected) << "turn " << turn << " cell " << cell;
    const bool again = !fresh && right;
    const int next = again ? p : (p + 1) % FGame.PlayerCount();
    EXPECT_EQ(FGame.CurrentPlayer(), next);
    // The round grows when the turn passes on to player 0, which a repeated turn does not do.
    EXPECT_EQ(FGame.Round(), round + (!again && next == 0 ? 1 : 0));
  }
  void CheckMarks() const {
    std::set<std::pair<int, int>> seen;
    ASSERT_LE(FGame.MarkCount(), SumCellCount * FGame.PlayerCount());
    for (int k = 0; k < FGame.MarkCount(); ++k) {
      const TStrikeMark mark = FGame.Marks()[k];
      EXPECT_TRUE(mark.Player >= 0 && mark.Player < FGame.PlayerCount() && mark.Cell >= 0 &&
                  mark.Cell < SumCellCount);
      // The key is cell and player together: different players may strike the same cell, one
      // player only once.
      EXPECT_TRUE(seen.insert({mark.Cell, mark.Player}).second) << "cell " << mark.Cell << " struck twice";
    }
  }

  // Must stay declared before FGame, which is constructed with it, as members are initialised in
  // this order.
  TRecordingView FView;
  TGame FGame;
};

} // namespace

TEST(WholeGame, RandomGamesEndWithOneWinner) {
  // The seed picks the settings as well as the dice: seed 5 plays two players with mistake rule 2
  // and arrival rule 1.
  for (unsigned seed = 1; seed <= 120; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    TRandomGame game(seed);
    ASSERT_NO_FATAL_FAILURE(game.Play(1 + seed % 4, TMistakeRule(seed % 3), TArrivalRule(seed / 3 % 2)));
  }
}
