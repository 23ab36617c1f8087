// Start and Weider, the dice animation and the end of a roll.
#include "gamefixture.h"

namespace {

// The calls of StartTurn for `player` with `caption` as the round caption.
std::vector<std::string> StartTurnCalls(int player, const std::string& caption) {
  // The highlight is cleared on all MaxPlayers slots before one is lit, so no earlier player's
  // highlight can remain, whoever played last.
  std::vector<std::string> calls;
  for (int slot = 0; slot < MaxPlayers; ++slot)
    calls.push_back("SetNameHighlight(" + std::to_string(slot) + ",0)");
  // The caption is passed in complete, such as "Ronn 1: SPILLER 1". An entry like
  // SetStepText(tsCalc,) stands for an empty text, which clears what the last turn left there.
  calls.insert(calls.end(),
               {"SetRoundCaption(" + caption + ")", "SetNameHighlight(" + std::to_string(player) + ",1)",
                "SetStepLook(tsDice,1,1)", "SetStepLook(tsMove,0,0)", "SetMoveBackVisible(1)",
                "SetStepLook(tsMoveBack,0,0)", "SetStepText(tsCalc,)", "SetStepText(tsResult,)",
                "SetStepText(tsMove,)", "SetStepText(tsMoveBack,)", "SetDiceEnabled(1)"});
  return calls;
}

} // namespace

// Plays one turn first so that there is a mark and a current player other than 0 for the new game
// to reset.
TEST_F(TGameTest, FirstStartHidesMarksLocksNamesAndStartsRoundOne) {
  BeginGame(2);
  Roll(5);
  Game.AnswerCell(4);
  ASSERT_EQ(Game.CurrentPlayer(), 1);
  DealKnownBoard();
  // Drops the calls of the deal, so HideMarks() below has to come from pressing Start.
  View.Clear();
  Game.StartOrContinue();
  std::vector<std::string> expected = {"HideMarks()", "HideColorPicker()"};
  // Locks all four slots, although only two players take part.
  for (int slot = 0; slot < MaxPlayers; ++slot)
    expected.push_back("SetNameLocked(" + std::to_string(slot) + ",1)");
  for (const std::string& call : StartTurnCalls(0, "Ronn 1: SPILLER 1"))
    expected.push_back(call);
  expected.insert(expected.end(), {"SetOptionsEnabled(0)", "SetStartButton(Start,0)"});
  EXPECT_EQ(View.Calls(), expected);
  EXPECT_EQ(Game.Round(), 1);
  EXPECT_EQ(Game.CurrentPlayer(), 0);
  EXPECT_EQ(Game.MarkCount(), 0);
  EXPECT_EQ(Game.Phase(), tpAwaitRoll);
}

// Weider expects the calls of a turn start and the two button calls, but no HideMarks() and no
// name locking, which belong to the first start. The answer has already moved the turn to player
// 1, so the press must not advance it again. The round stays 1 because player 1 has yet to play
// it.
TEST_F(TGameTest, WeiderStartsTheTurnAlreadyPassedOn) {
  BeginGame(2);
  Roll(5);
  Game.AnswerCell(4);
  View.Clear();
  Game.StartOrContinue();
  std::vector<std::string> expected = StartTurnCalls(1, "Ronn 1: SPILLER 2");
  expected.insert(expected.end(), {"SetOptionsEnabled(0)", "SetStartButton(Weider,0)"});
  EXPECT_EQ(View.Calls(), expected);
  EXPECT_EQ(Game.Round(), 1);
  EXPECT_EQ(Game.CurrentPlayer(), 1);
  EXPECT_EQ(Game.MarkCount(), 1);
  EXPECT_EQ(Game.Phase(), tpAwaitRoll);
}

// The pair holds the name given to slot 0 and the whole round caption expected for it.
class TRoundCaption : public TGameTest,
                      public testing::WithParamInterface<std::pair<const char*, const char*>> {};

// Only the caption is upper-cased. The last check makes sure that the stored name keeps its
// spelling.
TEST_P(TRoundCaption, UpperCasesAsciiLettersOnly) {
  Game.RenamePlayer(0, GetParam().first);
  DealKnownBoard();
  View.Clear();
  Game.StartOrContinue();
  EXPECT_EQ(View.Matching("SetRoundCaption"),
            (std::vector<std::string>{"SetRoundCaption(" + std::string(GetParam().second) + ")"}));
  EXPECT_EQ(Game.PlayerNames()[0], GetParam().first);
}

// Letters outside a..z stay as they are: "Léa" becomes "LéA", with the é untouched, and "ÄÖÜ äöü
// ß" does not change at all.
INSTANTIATE_TEST_SUITE_P(
    Names, TRoundCaption,
    testing::Values(std::pair{"Léa", "Ronn 1: LéA"}, std::pair{"abc xyz 09", "Ronn 1: ABC XYZ 09"},
                    std::pair{"Zoë-m", "Ronn 1: ZOë-M"}, std::pair{"ÄÖÜ äöü ß", "Ronn 1: ÄÖÜ äöü ß"},
                    std::pair{"MiXeD", "Ronn 1: MIXED"}),
    // Test names, one for each pair above in its order.
    ([](const testing::TestParamInfo<TRoundCaption::ParamType>& info) {
      // GoogleTest names may hold only letters, digits and underscores, so the player names cannot
      // serve. The list is read by the pair's index, so a new pair needs its name at the same
      // place.
      constexpr const char* names[] = {"AccentedLetter", "LowerCaseDigitsAndSpaces", "DiaeresisAndHyphen",
                                       "UmlautsAndSharpS", "MixedCase"};
      return std::string(names[info.index]);
    }));

TEST_F(TGameTest, RollShowsTenFacesAndMovesOnTheEleventhTick) {
  BeginGame(2);
  Random.PushFaces({1, 2, 3, 4, 5, 6, 1, 2, 3, 4});
  Game.RollDice();
  // The press itself draws no face and only starts the timer; faces come with the ticks.
  EXPECT_EQ(View.Take(), (std::vector<std::string>{"StartDiceTimer()"}));
  EXPECT_EQ(Game.Phase(), tpRolling);
  // Ten ticks show ten faces, and the last of them, 4, is the result. The pawn is still on 0 and
  // the phase still tpRolling, so the final face is shown for one tick before the move.
  Tick(DiceTickLimit);
  EXPECT_EQ(View.Take(), (std::vector<std::string>{"ShowDiceFace(1)", "ShowDiceFace(2)", "ShowDiceFace(3)",
                                                   "ShowDiceFace(4)", "ShowDiceFace(5)", "ShowDiceFace(6)",
                                                   "ShowDiceFace(1)", "ShowDiceFace(2)", "ShowDiceFace(3)",
                                                   "ShowDiceFace(4)"}));
  EXPECT_EQ(Game.Dice(), 4);
  EXPECT_EQ(Game.DiceTicks(), 10);
  EXPECT_EQ(Game.Phase(), tpRolling);
  EXPECT_EQ(Game.Positions()[0], 0);
  Game.DiceTick(); // draws nothing: the script is empty
  // The timer is stopped first, then the pawn moves and the dice are disabled before the task
  // appears. Field 4 carries 15 + 15, hence the sum of 30 below.
  EXPECT_EQ(View.Take(),
            (std::vector<std::string>{"StopDiceTimer()", "PlacePawn(0,4)", "SetDiceEnabled(0)",
                                      "SetStepLook(tsDice,0,0)", "SetStepText(tsMove,4 Felder)",
                                      "SetStepText(tsCalc,15 + 15 = ?)", "SetStepLook(tsCalc,1,0)",
                                      "SetStepLook(tsMove,1,0)", "SetStepLook(tsResult,1,1)"}));
  EXPECT_EQ(Game.Positions()[0], 4);
  EXPECT_EQ(Game.TaskSum(), 30);
  EXPECT_EQ(Game.Phase(), tpAwaitAnswer);
  // Exactly ten draws, each as Random(6). The check counts on BeginGame leaving no draws of the
  // deal in the record.
  EXPECT_EQ(Random.Asked(), std::vector<int>(10, 6));
}

TEST_F(TGameTest, SecondPressAfterFourFacesGivesFourteen) {
  BeginGame(2);
  // The first four faces are shown before the second press and the other ten after it. The 2 comes
  // last, so the pawn reaches field 2 only if the count restarts; without a restart the tenth
  // face, a 1, would decide.
  Random.PushFaces({6, 6, 6, 6, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2});
  Game.RollDice();
  Tick(4);
  Game.RollDice();
  // The second press sets the tick count back to 0 and starts the timer again, so 4 + 10 = 14
  // faces appear before the move.
  EXPECT_EQ(Game.DiceTicks(), 0);
  EXPECT_EQ(View.CountOf("StartDiceTimer"), 2);
  Tick(DiceTickLimit);
  EXPECT_EQ(Game.Phase(), tpRolling);
  Game.DiceTick();
  EXPECT_EQ(View.CountOf("ShowDiceFace"), 14);
  EXPECT_EQ(Game.Positions()[0], 2);
  EXPECT_EQ(Game.Phase(), tpAwaitAnswer);
}

// One first roll from field 0, so Face is also the number of the field reached. Swaps are the
// exchanges handed to the deal to change which task lies there.
struct TLandingCase {
  const char* Name;
  int Face;
  std::vector<TScriptedRandom::TSwap> Swaps;
  const char* MoveText;
  const char* TaskText;
  int Sum;
};

class TLanding : public TGameTest, public testing::WithParamInterface<TLandingCase> {};

TEST_P(TLanding, ShowsDistanceAndTaskOfTheField) {
  BeginGame(2, GetParam().Swaps);
  Roll(GetParam().Face);
  // Matching leaves out the other calls of the roll, so this test depends only on the two texts
  // and their order.
  EXPECT_EQ(View.Matching("SetStepText"),
            (std::vector<std::string>{"SetStepText(tsMove," + std::string(GetParam().MoveText) + ")",
                                      "SetStepText(tsCalc," + std::string(GetParam().TaskText) + ")"}));
  EXPECT_EQ(Game.TaskSum(), GetParam().Sum);
  EXPECT_EQ(Game.Dice(), GetParam().Face);
}

// A face of 1 needs the singular "1 Feld". The four cases without exchanges have two equal numbers
// in their task, which would not show the order of the operands; exchanging fields 3 and 9 puts 12
// + 9 on field 3, which does.
INSTANTIATE_TEST_SUITE_P(
    Faces, TLanding,
    testing::Values(TLandingCase{"One", 1, {}, "1 Feld", "7 + 7 = ?", 14},
                    TLandingCase{"Two", 2, {}, "2 Felder", "8 + 8 = ?", 16},
                    TLandingCase{"Four", 4, {}, "4 Felder", "15 + 15 = ?", 30},
                    TLandingCase{"Six", 6, {}, "6 Felder", "12 + 12 = ?", 24},
                    TLandingCase{"OntoTwelvePlusNine", 3, {{3, 9}}, "3 Felder", "12 + 9 = ?", 21}),
    [](const testing::TestParamInfo<TLandingCase>& info) { return info.param.Name; });

// LastTick lists only the calls of the tick that moves the pawn. Phase, Position and Round are the
// values expected after it.
struct TGoalCase {
  const char* Name;
  TArrivalRule Rule;
  std::vector<int> Path; // faces that bring the single pawn to its field
  int Face;
  std::vector<std::string> LastTick;
  TTurnPhase Phase;
  int Position;
  int Round;
};

class TGoal : public TGameTest, public testing::WithParamInterface<TGoalCase> {};

// Brings a single pawn near the goal on field 29, then checks the deciding tick by itself.
TEST_P(TGoal, ArrivalRuleDecides) {
  const TGoalCase& c = GetParam();
  Game.SetArrivalRule(c.Rule);
  Game.RenamePlayer(0, "Léa");
  BeginGame(1);
  // A fatal failure inside PlayTurn leaves only that helper; the macro ends this test as well, so
  // it does not go on from a wrong field.
  for (int face : c.Path)
    ASSERT_NO_FATAL_FAILURE(PlayTurn(face));
  std::string seenInBox;
  // Records phase and position while the winner box is open: the game must already be over and the
  // pawn on 29 before the message appears.
  View.OnMessage = [&](const std::string&, const std::string&, TMessageKind) {
    seenInBox = "phase " + std::to_string(Game.Phase()) + " at " + std::to_string(Game.Positions()[0]);
  };
  const int sumBefore = Game.TaskSum();
  Random.PushRoll(c.Face);
  Game.RollDice();
  // The ten face ticks are run and their calls cleared, so the log below holds the eleventh tick
  // alone.
  Tick(DiceTickLimit);
  View.Clear();
  Game.DiceTick();
  EXPECT_EQ(View.Calls(), c.LastTick);
  EXPECT_EQ(Game.Phase(), c.Phase);
  EXPECT_EQ(Game.Positions()[0], c.Position);
  EXPECT_EQ(Game.Round(), c.Round);
  EXPECT_EQ(Game.CurrentPlayer(), 0);
  // Neither reaching the goal nor a blocked roll sets a new task, so the sum of the last turn
  // remains.
  EXPECT_EQ(Game.TaskSum(), sumBefore);
  if (c.Phase == tpGameOver) {
    EXPECT_EQ(seenInBox, "phase " + std::to_string(tpGameOver) + " at 29");
  }
}

// A win ends after the message: no move text, no task and no call for the start button follow. The
// name appears as entered, not upper-cased as in the round caption.
const std::vector<std::string> WinnerTick = {"StopDiceTimer()", "PlacePawn(0,29)", "SetDiceEnabled(0)",
                                             "SetStepLook(tsDice,0,0)",
                                             "ShowMessage(Enn vum Spill|Gewënner ass: Léa|mkInformation)"};

// The path 6, 6, 6, 5 leads to 23, and a 6 lands exactly on 29 under either rule. From 24 a 6
// would give 30: arMayPass stops the pawn at 29 and wins, while arExactRoll leaves it on 24 and
// passes the turn. A winning roll stays in round 5, after four full turns; the blocked one moves
// on to round 6.
INSTANTIATE_TEST_SUITE_P(
    Rules, TGoal,
    testing::Values(
        TGoalCase{"ExactlyMayPass", arMayPass, {6, 6, 6, 5}, 6, WinnerTick, tpGameOver, 29, 5},
        TGoalCase{"ExactlyExactRoll", arExactRoll, {6, 6, 6, 5}, 6, WinnerTick, tpGameOver, 29, 5},
        TGoalCase{"PastMayPass", arMayPass, {6, 6, 6, 6}, 6, WinnerTick, tpGameOver, 29, 5},
        TGoalCase{"OneShortExactRoll", arExactRoll, {6, 6, 6, 6}, 5, WinnerTick, tpGameOver, 29, 5},
        TGoalCase{"PastExactRoll",
                  arExactRoll,
                  {6, 6, 6, 6},
                  6,
                  {"StopDiceTimer()", "PlacePawn(0,24)", "SetDiceEnabled(0)", "SetStepLook(tsDice,0,0)",
                   "SetStepText(tsMove,Kann net réckelen!)", "SetStartButton(Weider,1)"},
                  tpTurnDone,
                  24,
                  6}),
    [](const testing::TestParamInfo<TGoalCase>& info) { return info.param.Name; });

TEST_F(TGameTest, BlockedRollPassesTurnAndAdvancesRoundAfterLastPlayer) {
  Game.SetArrivalRule(arExactRoll);
  BeginGame(2);
  // Eight turns shared by two players give each four sixes, so both pawns stand on 24 and four
  // rounds are complete.
  for (int turn = 0; turn < 8; ++turn)
    ASSERT_NO_FATAL_FAILURE(PlayTurn(6));
  ASSERT_EQ(Game.Positions(), (std::array<int, 4>{24, 24, 0, 0}));
  ASSERT_EQ(Game.Round(), 5);
  // 24 + 6 = 30 is past the goal, so the pawn stays and the turn goes to player 1. The round
  // remains 5 because player 1 still has to roll in it.
  Roll(6);
  EXPECT_EQ(Game.CurrentPlayer(), 1);
  EXPECT_EQ(Game.Round(), 5);
  EXPECT_EQ(Game.Phase(), tpTurnDone);
  Game.StartOrContinue();
  EXPECT_EQ(View.Last("SetRoundCaption"), "SetRoundCaption(Ronn 5: SPILLER 2)");
  // Player 1 is the last of the round, so this blocked roll returns the turn to player 0 and
  // raises the round to 6.
  Roll(6);
  EXPECT_EQ(Game.CurrentPlayer(), 0);
  EXPECT_EQ(Game.Round(), 6);
  Game.StartOrContinue();
  View.Clear();
  // 24 + 5 = 29 is an exact hit. After the win neither player nor round advances, so both still
  // point to the winner's turn.
  Roll(5);
  EXPECT_EQ(View.Matching("ShowMessage"),
            (std::vector<std::string>{"ShowMessage(Enn vum Spill|Gewënner ass: Spiller 1|mkInformation)"}));
  EXPECT_EQ(Game.Positions(), (std::array<int, 4>{29, 24, 0, 0}));
  EXPECT_EQ(Game.CurrentPlayer(), 0);
  EXPECT_EQ(Game.Round(), 6);
}
