// A fresh model, NewGame and the dealing of the board.
#include "gamefixture.h"

#include <algorithm>
#include <map>
#include <set>

namespace {

// The calls NewGame makes, in order, for a board showing `tasks`.
std::vector<std::string> NewGameCalls(const std::array<TTask, FieldCount>& tasks) {
  // All player slots are reset, whatever the number of players in the game.
  std::vector<std::string> calls;
  for (int slot = 0; slot < MaxPlayers; ++slot) {
    const std::string s = std::to_string(slot);
    calls.insert(calls.end(),
                 {"PlacePawn(" + s + ",0)", "SetNameLocked(" + s + ",0)", "SetNameHighlight(" + s + ",0)"});
  }
  // All five steps lose their look, but the texts reset below leave out tsDice.
  for (const char* step : {"tsDice", "tsMove", "tsCalc", "tsResult", "tsMoveBack"})
    calls.push_back(std::string("SetStepLook(") + step + ",0,0)");
  for (const char* step : {"tsMove", "tsCalc", "tsResult", "tsMoveBack"})
    calls.push_back(std::string("SetStepText(") + step + ",)");
  calls.push_back("SetFieldCaption(0,START)");
  // The captions come from the board after the shuffle, so callers must pass the exchanged tasks
  // and not the drawn ones.
  for (int field = 1; field < GoalField; ++field)
    calls.push_back("SetFieldCaption(" + std::to_string(field) + "," + TaskText(tasks[field]) + ")");
  calls.push_back("SetFieldCaption(29,ZIEL)");
  // These calls close the list; the test that cancels a roll relies on the timer stop and the dice
  // lock being the last two.
  calls.insert(calls.end(),
               {"SetOptionsEnabled(1)", "SetStartButton(Start,1)", "StopDiceTimer()", "SetDiceEnabled(0)"});
  return calls;
}

// Order counts here: 12 + 9 and 9 + 12 are different tasks, as their captions differ.
bool SameTask(TTask a, TTask b) {
  return a.A == b.A && a.B == b.B;
}

// Uses EXPECT rather than ASSERT, so one run reports each field that differs.
void ExpectBoard(const TGame& game, const std::array<TTask, FieldCount>& expected) {
  for (int field = 0; field < FieldCount; ++field)
    EXPECT_TRUE(SameTask(game.Tasks()[field], expected[field]))
        << "field " << field << " holds " << TaskText(game.Tasks()[field]) << ", expected "
        << TaskText(expected[field]);
}

// Every rule a dealt board obeys, whatever the random source gave.
void ExpectBoardRules(const TGame& game) {
  const auto& tasks = game.Tasks();
  // START and ZIEL carry the empty task and stay out of the shuffle.
  EXPECT_TRUE(SameTask(tasks[StartField], {}) && SameTask(tasks[GoalField], {}));
  std::set<int> doubles;
  std::map<int, int> perSum;
  std::set<std::pair<int, int>> seen;
  for (int field = 1; field < GoalField; ++field) {
    const auto [a, b] = tasks[field];
    EXPECT_TRUE(a >= 7 && a <= 19 && b >= 7 && b <= 19 && a != 10 && b != 10) << TaskText(tasks[field]);
    // The smaller number goes first, so 9 + 12 and 12 + 9 give the same key and the second insert
    // fails.
    EXPECT_TRUE(seen.insert({std::min(a, b), std::max(a, b)}).second)
        << "twice or mirrored: " << TaskText(tasks[field]);
    if (a == b)
      doubles.insert(a);
    ++perSum[a + b];
  }
  // The exact set also rules out an equal pair among the drawn tasks, such as 16 + 16.
  EXPECT_EQ(doubles, (std::set<int>{7, 8, 9, 11, 12, 13, 14, 15}));
  EXPECT_EQ(seen.size(), 28u);
  for (auto [sum, count] : perSum) {
    EXPECT_TRUE(sum >= 14 && sum <= 30) << sum;
    // Doubles count towards the quota: two tasks for sums up to 23, three for 24 to 28, one for 29
    // and 30.
    const int quota = sum <= 23 ? 2 : sum <= 28 ? 3 : 1;
    EXPECT_LE(count, quota) << "sum " << sum;
  }
  // With 7 as the lowest number, only 7 + 7 gives 14. The sum 30 is taken by 15 + 15. A missing
  // sum would read as 0 here and fail.
  EXPECT_EQ(perSum[14], 1);
  EXPECT_EQ(perSum[30], 1);
}

} // namespace

// Building the model must neither call the view nor draw a random value; both start with NewGame.
TEST_F(TGameTest, FreshModelHoldsInitialValuesAndTouchesNothing) {
  EXPECT_TRUE(View.Calls().empty());
  EXPECT_TRUE(Random.Asked().empty());
  EXPECT_EQ(Game.PlayerCount(), 2);
  EXPECT_EQ(Game.Round(), 0);
  EXPECT_EQ(Game.CurrentPlayer(), 0);
  EXPECT_EQ(Game.Dice(), 0);
  EXPECT_EQ(Game.TaskSum(), 0);
  EXPECT_EQ(Game.ColorPlayer(), 0);
  EXPECT_EQ(Game.DiceTicks(), 0);
  EXPECT_EQ(Game.MarkCount(), 0);
  EXPECT_EQ(Game.PlayerNames(),
            (std::array<std::string, 4>{"Spiller 1", "Spiller 2", "Spiller 3", "Spiller 4"}));
  // The low byte is red, so 0x0000FF is red, 0xFF0000 blue, 0x00FF00 green and 0x00FFFF yellow.
  EXPECT_EQ(Game.PlayerColors(), (std::array<TColor, 4>{0x0000FF, 0xFF0000, 0x00FF00, 0x00FFFF}));
  EXPECT_EQ(Game.Positions(), (std::array<int, 4>{}));
  for (TTask task : Game.Tasks())
    EXPECT_TRUE(SameTask(task, {}));
  EXPECT_EQ(Game.MistakeRule(), mrBackTwo);
  EXPECT_EQ(Game.ArrivalRule(), arMayPass);
  EXPECT_EQ(Game.Phase(), tpSetup);
}

// Nineteen values twice and 15 four times make the 42 cells. Other tests click cells by number and
// depend on the positions checked here.
TEST(SumCellValues, EveryValueTwiceExceptFifteenFourTimes) {
  ASSERT_EQ(SumCellValues.size(), 42u);
  std::map<int, std::vector<int>> cells;
  for (int cell = 0; cell < SumCellCount; ++cell)
    cells[SumCellValues[cell]].push_back(cell);
  EXPECT_EQ(cells.size(), 20u);
  EXPECT_EQ(cells.begin()->first, 11);
  EXPECT_EQ(cells.rbegin()->first, 30);
  for (const auto& [value, where] : cells)
    EXPECT_EQ(where.size(), value == 15 ? 4u : 2u) << value;
  EXPECT_EQ(cells[15], (std::vector<int>{28, 29, 35, 36}));
  EXPECT_EQ(cells[30], (std::vector<int>{34, 41}));
  EXPECT_EQ(cells[21], (std::vector<int>{37, 38}));
}

TEST_F(TGameTest, ScriptedDealGivesKnownBoardInFixedCallOrder) {
  DealKnownBoard();
  EXPECT_EQ(View.Calls(), NewGameCalls(KnownBoard()));
  ExpectBoard(Game, KnownBoard());
  EXPECT_EQ(Random.Remaining(), 0);
  // Twenty pairs take two draws of Random(13) each, which makes 40. The shuffle's 100 draws of
  // Random(28) match the 28 task fields, so START and ZIEL cannot be picked.
  std::vector<int> asked(40, 13);
  asked.insert(asked.end(), 100, 28);
  EXPECT_EQ(Random.Asked(), asked)
      << "pairs of fields 9..28 first, then the shuffle; nothing for the doubles";
  EXPECT_EQ(Game.Phase(), tpSetup);
}

// Three tasks with sum 28 (and every other sum from 20 to 30 at its quota)
// are dealt, each pair at its first draw.
TEST_F(TGameTest, BoardWithEveryQuotaFullIsDealtAsDrawn) {
  for (TTask task : FullQuotaPairs)
    Random.PushPair(task);
  Random.PushIdentityShuffle();
  Game.NewGame();
  ExpectBoard(Game, UnshuffledBoard(FullQuotaPairs));
  EXPECT_EQ(Random.Remaining(), 0);
  // START and ZIEL land under sum 0 and do not disturb the count. The three tasks with 28 are 9 +
  // 19, 17 + 11 and the double 14 + 14.
  std::map<int, int> perSum;
  for (TTask task : Game.Tasks())
    ++perSum[task.A + task.B];
  EXPECT_EQ(perSum[28], 3);
}

// A pair to be refused, with the point in the drawing order where it comes up. Pairs defaults to
// the known board and is switched where other quotas must be full.
struct TRejectionCase {
  const char* Name;
  int Before; // index into the pairs ahead of which the candidate is drawn
  TTask Candidate;
  const std::vector<TTask>* Pairs = &KnownPairs;
};

class TRejection : public TGameTest, public testing::WithParamInterface<TRejectionCase> {};

// If the candidate is refused, the next pair goes to the same field and the board looks as if it
// had never been drawn. If it were accepted, the later pairs would shift by one field and the last
// pair would stay in the script, so both checks below would fail.
TEST_P(TRejection, CandidateIsDrawnAgainForTheSameField) {
  std::vector<TTask> pairs = *GetParam().Pairs;
  pairs.insert(pairs.begin() + GetParam().Before, GetParam().Candidate);
  for (TTask task : pairs)
    Random.PushPair(task);
  Random.PushIdentityShuffle();
  Game.NewGame();
  ExpectBoard(Game, UnshuffledBoard(*GetParam().Pairs));
  EXPECT_EQ(Random.Remaining(), 0);
}

// Before is chosen so that the rule already bites: 8 + 14 comes at 11, when 11 + 11 and 13 + 9
// have filled the quota of 22. The mirror 9 + 12 comes when 21 has only one task, so its quota is
// not what refuses it.
INSTANTIATE_TEST_SUITE_P(
    Deal, TRejection,
    testing::Values(TRejectionCase{"FirstIsTen", 0, {10, 12}}, TRejectionCase{"SecondIsTen", 0, {12, 10}},
                    TRejectionCase{"EqualNumbers", 0, {11, 11}},
                    TRejectionCase{"SumAboveThirty", 0, {19, 12}},
                    TRejectionCase{"ThirtyTakenByDouble", 0, {11, 19}}, TRejectionCase{"Mirror", 1, {9, 12}},
                    TRejectionCase{"Duplicate", 1, {12, 9}}, TRejectionCase{"MirrorOfOlderField", 19, {9, 8}},
                    TRejectionCase{"TwentyNineOnce", 2, {11, 18}},
                    TRejectionCase{"NineteenTwice", 7, {7, 12}},
                    TRejectionCase{"DoubleCountsForTwentyTwo", 11, {8, 14}},
                    TRejectionCase{"DoubleCountsForTwentyFour", 15, {7, 17}},
                    TRejectionCase{"TwentyFiveThreeTimes", 18, {11, 14}},
                    TRejectionCase{"FourthTwentyEight", 2, {12, 16}, &FullQuotaPairs},
                    TRejectionCase{"SecondTwentyNine", 3, {13, 16}, &FullQuotaPairs},
                    TRejectionCase{"FourthTwentySeven", 6, {13, 14}, &FullQuotaPairs},
                    TRejectionCase{"FourthTwentyFour", 13, {9, 15}, &FullQuotaPairs},
                    TRejectionCase{"ThirdTwentyThree", 15, {9, 14}, &FullQuotaPairs},
                    TRejectionCase{"ThirdTwentyTwoWithDouble", 16, {8, 14}, &FullQuotaPairs},
                    TRejectionCase{"ThirdTwentyOne", 18, {9, 12}, &FullQuotaPairs}),
    [](const testing::TestParamInfo<TRejectionCase>& info) { return info.param.Name; });

// The exchanges build on each other. 7 + 8 goes from field 28 to 1, then to 2, then to 3, while
// {5, 5} changes nothing. Another order would give another board.
TEST_F(TGameTest, ShuffleExchangesInDrawOrderAndKeepsStartAndGoal) {
  DealKnownBoard({{1, 28}, {5, 5}, {1, 2}, {2, 3}, {9, 10}});
  auto expected = KnownBoard();
  expected[1] = {8, 8};
  expected[2] = {9, 9};
  expected[3] = {7, 8};
  expected[28] = {7, 7};
  expected[9] = {12, 17};
  expected[10] = {12, 9};
  ExpectBoard(Game, expected);
  EXPECT_EQ(View.Calls(), NewGameCalls(expected));
}

TEST(Deal, RandomBoardsObeyTheBoardRules) {
  for (unsigned seed = 1; seed <= 300; ++seed) {
    TSmallRandom random(seed);
    TRecordingView view;
    std::vector<int> asked;
    // The generator and the list are captured by reference, so the draws made inside the model can
    // be checked afterwards.
    TGame game(view, [&](int n) {
      asked.push_back(n);
      return random(n);
    });
    game.NewGame();
    SCOPED_TRACE("seed " + std::to_string(seed));
    ExpectBoardRules(game);
    // Refused pairs add further draws of 13, so 140 is only the minimum. The last 100 draws are
    // the shuffle, and all before them belong to the pairs.
    ASSERT_GE(asked.size(), 140u);
    EXPECT_TRUE(std::all_of(asked.begin(), asked.end() - 100, [](int n) { return n == 13; }));
    EXPECT_TRUE(std::all_of(asked.end() - 100, asked.end(), [](int n) { return n == 28; }));
    EXPECT_EQ(view.Calls(), NewGameCalls(game.Tasks()));
  }
  TRecordingView view;
  // Without a random source passed in, the draws are unknown, so only the board rules can be
  // checked.
  TGame clockSeeded(view);
  clockSeeded.NewGame();
  ExpectBoardRules(clockSeeded);
}

// NewGame resets pawns, board and phase, but round, player, dice, sum and marks stay as they were.
// The swap makes the new board differ from the old one, so stale captions would show.
TEST_F(TGameTest, NewGameWhileAnswerAwaitedKeepsAllButPawnsBoardAndPhase) {
  BeginGame(2);
  Roll(5);
  ASSERT_EQ(Game.Phase(), tpAwaitAnswer);
  Game.AnswerCell(4);
  Game.StartOrContinue();
  Roll(3);
  ASSERT_EQ(Game.Phase(), tpAwaitAnswer);
  ASSERT_EQ(Game.Round(), 1);
  ASSERT_EQ(Game.TaskSum(), 18);
  View.Clear();
  DealKnownBoard({{1, 2}});
  auto expected = KnownBoard();
  std::swap(expected[1], expected[2]);
  EXPECT_EQ(View.Calls(), NewGameCalls(expected)) << "no marks hidden, round caption kept";
  EXPECT_EQ(Game.Positions(), (std::array<int, 4>{}));
  EXPECT_EQ(Game.Phase(), tpSetup);
  EXPECT_EQ(Game.Round(), 1);
  EXPECT_EQ(Game.CurrentPlayer(), 1);
  EXPECT_EQ(Game.Dice(), 3);
  EXPECT_EQ(Game.TaskSum(), 18);
  EXPECT_EQ(Game.MarkCount(), 1);
  EXPECT_EQ(Game.Marks()[0].Cell, 4);

  const std::string settled = StateOf(Game);
  View.Clear();
  // The old sum 18 is still stored, yet the click must do nothing because the phase is back to
  // setup.
  Game.AnswerCell(8);
  EXPECT_TRUE(View.Calls().empty());
  EXPECT_EQ(StateOf(Game), settled);
}

// Two ticks leave the roll unfinished. After NewGame, a full roll's worth of late ticks must not
// move a pawn, and the dice button stays without effect until Start.
TEST_F(TGameTest, NewGameDuringRollCancelsIt) {
  BeginGame(2);
  Random.PushFaces({3, 4});
  Game.RollDice();
  Tick(2);
  View.Clear();
  DealKnownBoard();
  const auto calls = View.Take();
  ASSERT_GE(calls.size(), 2u);
  EXPECT_EQ(calls[calls.size() - 2], "StopDiceTimer()");
  EXPECT_EQ(calls.back(), "SetDiceEnabled(0)");
  const std::string state = StateOf(Game);
  Tick(DiceTickLimit + 1);
  Game.RollDice();
  EXPECT_TRUE(View.Calls().empty());
  EXPECT_EQ(StateOf(Game), state);
  EXPECT_EQ(Game.Positions()[0], 0);
}
