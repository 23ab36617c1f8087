// Clicks on result cells: strikes, penalties and the struck-cell boxes.
#include "gamefixture.h"

namespace {

// The box for a struck cell while another cell with the same value is still free for the player.
// The tests compare whole recorded calls, so caption, text and kind must match to the letter.
const std::string AlreadyStruck = "ShowMessage(Talvenko|Dat Resultat ass schon durechgestrach!|mkWarning)";
// The box once the player has struck every cell with the clicked value. Unlike the one above, it
// ends the wait for an answer.
const std::string AllStruck =
    "ShowMessage(Talvenko|All Felder mat deem Resultat si schon durechgestrach!|mkInformation)";
// These three calls follow each accepted answer, right or wrong, and also the all-struck box, so
// the expected logs splice them in between their own parts.
const std::vector<std::string> StepsOff = {"SetStepLook(tsMove,0,0)", "SetStepLook(tsCalc,0,0)",
                                           "SetStepLook(tsResult,0,0)"};

// Flattens the parts in the order given, since the expected log is one flat list and the order of
// view calls is part of what is tested.
std::vector<std::string> Join(std::vector<std::vector<std::string>> parts) {
  std::vector<std::string> all;
  for (const auto& part : parts)
    all.insert(all.end(), part.begin(), part.end());
  return all;
}

} // namespace

// The swap brings 12 + 9 from field 9 to field 3, so face 3 lands on sum 21, which cell 37 holds.
// A right answer leaves the pawn there, and PlacePawn is still called with the unchanged field.
TEST_F(TGameTest, CorrectNewStrikeMarksCellAndPassesTurn) {
  BeginGame(2, {{3, 9}});
  Roll(3);
  ASSERT_EQ(Game.TaskSum(), 21);
  View.Clear();
  Game.AnswerCell(37);
  EXPECT_EQ(View.Calls(), Join({{"SetStepText(tsResult,Richteg Äntwert)", "ShowMark(0)"},
                                StepsOff,
                                {"SetMoveBackVisible(0)", "PlacePawn(0,3)", "SetStartButton(Weider,1)"}}));
  EXPECT_EQ(Game.MarkCount(), 1);
  EXPECT_EQ(Game.Marks()[0].Cell, 37);
  EXPECT_EQ(Game.Marks()[0].Player, 0);
  EXPECT_EQ(Game.Positions()[0], 3);
  // The turn passes with the answer itself, before Weider is pressed. Player 1 has yet to move, so
  // the round stays 1, and the dice and the sum keep the values of the finished turn.
  EXPECT_EQ(Game.CurrentPlayer(), 1);
  EXPECT_EQ(Game.Round(), 1);
  EXPECT_EQ(Game.Dice(), 3);
  EXPECT_EQ(Game.TaskSum(), 21);
  EXPECT_EQ(Game.Phase(), tpTurnDone);
}

// One wrong answer: Path brings the pawn to its field, Face rolls it on, and Position is where the
// rule must put it back. Text is the step text without the quotes of the view call.
struct TMistakeCase {
  const char* Name;
  TMistakeRule Rule;
  std::vector<int> Path; // faces answered correctly before the wrong answer
  int Face;
  int Position;
  const char* Text;
};

class TMistake : public TGameTest, public testing::WithParamInterface<TMistakeCase> {};

// A wrong click strikes its cell too, so ShowMark comes before the move back. With Path {5} and
// Face 4 the pawn goes from 5 to 9, and the three-field rule then returns it to 6.
TEST_P(TMistake, WrongAnswerMovesBackByTheRule) {
  const TMistakeCase& c = GetParam();
  Game.SetMistakeRule(c.Rule);
  BeginGame(1);
  for (int face : c.Path)
    ASSERT_NO_FATAL_FAILURE(PlayTurn(face));
  Roll(c.Face);
  // Each turn in Path leaves one mark, so the count before the click is the index that the new
  // mark gets.
  const int mark = Game.MarkCount();
  View.Clear();
  Game.AnswerCell(0); // value 11: no task has this sum
  EXPECT_EQ(View.Calls(),
            Join({{"SetStepText(tsResult,Falsch Äntwert)", "ShowMark(" + std::to_string(mark) + ")"},
                  StepsOff,
                  {"SetMoveBackVisible(1)", "SetStepLook(tsMoveBack,1,0)",
                   "SetStepText(tsMoveBack," + std::string(c.Text) + ")",
                   "PlacePawn(0," + std::to_string(c.Position) + ")", "SetStartButton(Weider,1)"}}));
  EXPECT_EQ(Game.Positions()[0], c.Position);
  EXPECT_EQ(Game.CurrentPlayer(), 0);
  EXPECT_EQ(Game.Round(), static_cast<int>(c.Path.size()) + 2)
      << "one player: every passed turn is a new round";
  EXPECT_EQ(Game.Phase(), tpTurnDone);
}

constexpr const char* BackTwo = "2 Felder zréckréckelen";
constexpr const char* BackThree = "3 Felder zréckréckelen";
constexpr const char* BackToPrevious = "Op d'Feld vu virdrun zréckréckelen";

// The fixed steps stop at START: from field 1 both two and three back give 0, while from field 4
// three back gives 1. The previous-field rule ignores distance, so face 6 from START returns to 0
// and face 4 from field 5 returns to 5.
INSTANTIATE_TEST_SUITE_P(
    Rules, TMistake,
    testing::Values(TMistakeCase{"BackTwoFromOne", mrBackTwo, {}, 1, 0, BackTwo},
                    TMistakeCase{"BackTwoFromFive", mrBackTwo, {}, 5, 3, BackTwo},
                    TMistakeCase{"BackThreeFromOne", mrBackThree, {}, 1, 0, BackThree},
                    TMistakeCase{"BackThreeFromTwo", mrBackThree, {}, 2, 0, BackThree},
                    TMistakeCase{"BackThreeFromThree", mrBackThree, {}, 3, 0, BackThree},
                    TMistakeCase{"BackThreeFromFour", mrBackThree, {}, 4, 1, BackThree},
                    TMistakeCase{"BackThreeFromNine", mrBackThree, {5}, 4, 6, BackThree},
                    TMistakeCase{"PreviousAfterFourFromFive", mrBackToPrevious, {5}, 4, 5, BackToPrevious},
                    TMistakeCase{"PreviousFromStart", mrBackToPrevious, {}, 6, 0, BackToPrevious}),
    [](const testing::TestParamInfo<TMistakeCase>& info) { return info.param.Name; });

// Cells 4 and 5 both hold 22. While 5 is free, a click on the struck 4 only warns and the turn
// still waits for an answer, so the later click on 5 counts. It is wrong for 24, and the pawn goes
// from 6 back to 4.
TEST_F(TGameTest, StruckCellWithFreeTwinWarnsAndChangesNothing) {
  BeginGame(1);
  Roll(5);
  Game.AnswerCell(4); // 22, right
  Game.StartOrContinue();
  Roll(1); // field 6: 24
  const std::string before = StateOf(Game);
  View.Clear();
  Game.AnswerCell(4);
  EXPECT_EQ(View.Take(), (std::vector<std::string>{AlreadyStruck}));
  EXPECT_EQ(StateOf(Game), before);
  Game.AnswerCell(5);
  EXPECT_EQ(View.Calls(), Join({{"SetStepText(tsResult,Falsch Äntwert)", "ShowMark(1)"},
                                StepsOff,
                                {"SetMoveBackVisible(1)", "SetStepLook(tsMoveBack,1,0)",
                                 "SetStepText(tsMoveBack,2 Felder zréckréckelen)", "PlacePawn(0,4)",
                                 "SetStartButton(Weider,1)"}}));
  EXPECT_EQ(Game.MarkCount(), 2);
  EXPECT_EQ(Game.Marks()[1].Cell, 5);
}

// Marks belong to a player: the second player may strike cell 4 although the first already has.
// The marks share one list, so the second gets index 1.
TEST_F(TGameTest, MarksOfOtherPlayersDoNotCount) {
  BeginGame(2);
  Roll(5);
  Game.AnswerCell(4);
  Game.StartOrContinue();
  Roll(5);
  View.Clear();
  Game.AnswerCell(4);
  EXPECT_EQ(View.Calls(), Join({{"SetStepText(tsResult,Richteg Äntwert)", "ShowMark(1)"},
                                StepsOff,
                                {"SetMoveBackVisible(0)", "PlacePawn(1,5)", "SetStartButton(Weider,1)"}}));
  EXPECT_EQ(Game.MarkCount(), 2);
  EXPECT_EQ(Game.Marks()[1].Cell, 4);
  EXPECT_EQ(Game.Marks()[1].Player, 1);
}

// Both cases start on field 1 with the two cells of 22 struck; the face alone decides whether 22
// is the right sum.
struct TAllStruckCase {
  const char* Name;
  int Face; // from field 1: 4 lands on 22 (right), 5 on 24 (wrong)
  const char* Text;
  int Round;
};

class TAllStruck : public TGameTest, public testing::WithParamInterface<TAllStruckCase> {};

// Two wrong answers under the default rule strike both cells of 22 and leave the pawn on field 1.
// The next click on 22 then returns it to field 1, the field before the roll, where the two-field
// rule would give 3 or 4.
TEST_P(TAllStruck, BoxFirstThenBackToFieldBeforeRoll) {
  BeginGame(1);
  Roll(2);
  Game.AnswerCell(4); // 22 on 16: wrong, back to START
  Game.StartOrContinue();
  Roll(3);
  Game.AnswerCell(5); // 22 on 18: wrong, back to field 1
  Game.StartOrContinue();
  ASSERT_EQ(Game.Positions()[0], 1);
  Roll(GetParam().Face);
  const int landed = Game.Positions()[0];
  std::string inBox;
  // Runs while the box is open and records the state at that moment. The pawn must still be on the
  // landing field and the phase unchanged, which shows that the box comes before any other effect.
  View.OnMessage = [&](const std::string&, const std::string&, TMessageKind) {
    inBox = "at " + std::to_string(Game.Positions()[0]) + " phase " + std::to_string(Game.Phase()) +
            " marks " + std::to_string(Game.MarkCount()) + " last " + View.Calls().back();
  };
  View.Clear();
  Game.AnswerCell(4);
  EXPECT_EQ(inBox, "at " + std::to_string(landed) + " phase " + std::to_string(tpAwaitAnswer) +
                       " marks 2 last " + AllStruck);
  EXPECT_EQ(View.Calls(), Join({{AllStruck, "PlacePawn(0,1)"},
                                StepsOff,
                                {"SetStepText(tsMoveBack," + std::string(GetParam().Text) + ")",
                                 "SetMoveBackVisible(1)", "SetStartButton(Weider,1)"}}));
  EXPECT_EQ(Game.Positions()[0], 1);
  EXPECT_EQ(Game.MarkCount(), 2);
  EXPECT_EQ(Game.CurrentPlayer(), 0);
  EXPECT_EQ(Game.Round(), GetParam().Round);
  EXPECT_EQ(Game.Phase(), tpTurnDone);
}

// Two wrong turns by a single player have brought the round to 3. With the right value the player
// rolls again in the same round; with the wrong one the turn passes and the round becomes 4.
INSTANTIATE_TEST_SUITE_P(Values, TAllStruck,
                         testing::Values(TAllStruckCase{"RightValueRollsAgain", 4,
                                                        "Zréck a nach eemol wierfelen", 3},
                                         TAllStruckCase{"WrongValuePasses", 5, BackToPrevious, 4}),
                         [](const testing::TestParamInfo<TAllStruckCase>& info) { return info.param.Name; });

// The value 15 has four cells, so the all-struck box may only come after the fourth strike. With
// three struck, cell 28 just warns and the click on 36 in the same turn is still accepted.
TEST_F(TGameTest, FifteenCanBeStruckFourTimes) {
  BeginGame(1);
  const auto turn = [&](std::initializer_list<int> clicks) {
    Roll(1); // field 1: 14, so every 15 is wrong and the pawn goes back to START
    for (int cell : clicks)
      Game.AnswerCell(cell);
    Game.StartOrContinue();
  };
  turn({28});
  turn({29});
  turn({35});
  View.Clear();
  turn({28, 36});
  EXPECT_EQ(View.Matching("ShowMessage"), (std::vector<std::string>{AlreadyStruck}));
  EXPECT_EQ(Game.MarkCount(), 4);
  EXPECT_EQ(Game.Marks()[3].Cell, 36);
  View.Clear();
  turn({29});
  EXPECT_EQ(View.Matching("ShowMessage"), (std::vector<std::string>{AllStruck}));
  EXPECT_EQ(Game.MarkCount(), 4);
}

// Both cells of 22 are struck in the first game. NewGame keeps the old marks and the following
// Start clears them, so cell 4 is free again and mark numbers restart at 0.
TEST_F(TGameTest, MarksOfAnEarlierGameNeverCount) {
  BeginGame(1);
  Roll(5);
  Game.AnswerCell(4);
  Game.StartOrContinue();
  Roll(1);
  Game.AnswerCell(5);
  ASSERT_EQ(Game.MarkCount(), 2);
  DealKnownBoard();
  EXPECT_EQ(Game.MarkCount(), 2);
  Game.StartOrContinue();
  EXPECT_EQ(Game.MarkCount(), 0);
  Roll(5);
  View.Clear();
  Game.AnswerCell(4);
  EXPECT_EQ(View.Matching("ShowMessage").size(), 0u);
  EXPECT_EQ(View.Calls(), Join({{"SetStepText(tsResult,Richteg Äntwert)", "ShowMark(0)"},
                                StepsOff,
                                {"SetMoveBackVisible(0)", "PlacePawn(0,5)", "SetStartButton(Weider,1)"}}));
  EXPECT_EQ(Game.MarkCount(), 1);
}

// Each click uses a fresh cell, so 42 turns give 42 marks and no box, even where the twin is
// already struck. After that each value is used up, and a click brings the box but no mark,
// whether the value is right or wrong.
TEST_F(TGameTest, PlayerWithAllCellsStruckAddsNoMoreMarks) {
  Game.SetMistakeRule(mrBackToPrevious);
  BeginGame(1);
  for (int cell = 0; cell < SumCellCount; ++cell) {
    Roll(1);
    Game.AnswerCell(cell);
    Game.StartOrContinue();
  }
  EXPECT_EQ(Game.MarkCount(), SumCellCount);
  EXPECT_EQ(View.CountOf("ShowMark"), SumCellCount);
  EXPECT_EQ(View.CountOf("ShowMessage"), 0);
  for (int cell : {0, 2, 41}) { // 2 holds 16, the right sum on field 2
    Roll(1);
    View.Clear();
    Game.AnswerCell(cell);
    ASSERT_FALSE(View.Calls().empty()) << "cell " << cell;
    EXPECT_EQ(View.Calls().front(), AllStruck);
    EXPECT_EQ(Game.MarkCount(), SumCellCount);
    Game.StartOrContinue();
  }
}
