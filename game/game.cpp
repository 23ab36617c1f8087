// The turn: Start/Weider, the die, the move and the answer.
#include "game.h"
#include "texts.h"

#include <algorithm>
#include <chrono>
#include <random>

namespace {

// Mixes system entropy with both halves of the clock count. The engine lives inside the returned
// function, so its state advances from call to call.
std::function<int(int)> ClockSeededRandom() {
  std::random_device device;
  const auto now =
      static_cast<std::uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
  std::seed_seq seed{device(), device(), static_cast<unsigned>(now), static_cast<unsigned>(now >> 32)};
  // Lemire's multiply-and-reject: exactly uniform, and cheaper than a
  // distribution object per call.
  return [engine = std::mt19937(seed)](int n) mutable {
    const auto bound = static_cast<std::uint32_t>(n);
    std::uint64_t product = std::uint64_t{engine()} * bound;
    // The high half of the product is the result. A draw can be biased only when the low half is
    // below the bound, so the costly modulo is skipped otherwise.
    if (static_cast<std::uint32_t>(product) < bound) {
      // Unsigned negation makes this 2^32 mod bound. For n = 6 it is 4, so low halves 0 to 3 are
      // drawn again.
      const std::uint32_t threshold = -bound % bound;
      while (static_cast<std::uint32_t>(product) < threshold)
        product = std::uint64_t{engine()} * bound;
    }
    return static_cast<int>(product >> 32);
  };
}

// How a penalty sends the pawn back: by its own Fields, or by the distance
// rolled, to the field before the roll.
enum TPenaltyKind { pkBackFixed, pkBackRolled };

// What a wrong new strike costs, by mistake rule; never below START.
struct TPenalty {
  TPenaltyKind Kind;
  int Fields = 0; // pkBackFixed only
  const char* Text;
};
// Indexed directly by FMistakeRule, so the order must follow the enumeration; the assertion below
// checks the count alone.
constexpr auto Penalties = std::to_array<TPenalty>({
    {.Kind = pkBackFixed, .Fields = 2, .Text = RuleText::BackTwo},   // mrBackTwo
    {.Kind = pkBackFixed, .Fields = 3, .Text = RuleText::BackThree}, // mrBackThree
    {.Kind = pkBackRolled, .Text = RuleText::BackToPrevious},        // mrBackToPrevious
});
static_assert(Penalties.size() == MistakeRuleCount,
              "Penalties (game/game.cpp) needs an entry for each mistake rule");

// How many fields the penalty sends the pawn back after a roll of `dice`.
int BackBy(const TPenalty& penalty, int dice) {
  return penalty.Kind == pkBackRolled ? dice : penalty.Fields;
}

std::string MoveText(int dice) {
  return std::to_string(dice) + (dice == 1 ? RuleText::OneField : RuleText::Fields);
}

std::string TaskText(const TTask& t) {
  return TaskCaption(t) + RuleText::TaskQuestion;
}

} // namespace

TGame::TGame(TGameView& view) : TGame(view, ClockSeededRandom()) {}

// The view is held by reference and must outlive the model. No board is dealt here: the tasks stay
// (0, 0) until NewGame.
TGame::TGame(TGameView& view, std::function<int(int n)> random) : FView(view), FRandom(std::move(random)) {
  std::copy(InitialNames.begin(), InitialNames.end(), FPlayerNames.begin());
}

void TGame::StartOrContinue() {
  if (FPhase != tpSetup && FPhase != tpTurnDone)
    return;
  // Read before StartTurn, which overwrites the phase. The disabled button keeps the caption that
  // fits this press.
  const bool firstTurn = FPhase == tpSetup;
  const std::string caption = firstTurn ? RuleText::Start : RuleText::Continue;
  if (firstTurn) {
    FView.HideMarks();
    FView.HideColorPicker(); // no colour changes once a game runs
    for (int i = 0; i < MaxPlayers; ++i)
      FView.SetNameLocked(i, true);
    FRound = 1;
    FCurrentPlayer = 0;
    // Resetting the count is enough to forget old strikes, since IsStruck looks no further than
    // FMarkCount.
    FMarkCount = 0;
  }
  StartTurn();
  FView.SetOptionsEnabled(false);
  FView.SetStartButton(caption, false);
}

void TGame::StartTurn() {
  for (int i = 0; i < MaxPlayers; ++i)
    FView.SetNameHighlight(i, false);
  FView.SetRoundCaption(RuleText::Round + std::to_string(FRound) + RuleText::RoundSeparator +
                        AsciiUpper(FPlayerNames[FCurrentPlayer]));
  FView.SetNameHighlight(FCurrentPlayer, true);
  FView.SetStepLook(tsDice, true, true);
  FView.SetStepLook(tsMove, false, false);
  // A correct answer in the previous turn hid step 5, so it is brought back here.
  FView.SetMoveBackVisible(true);
  FView.SetStepLook(tsMoveBack, false, false);
  for (TTurnStep step : {tsCalc, tsResult, tsMove, tsMoveBack})
    FView.SetStepText(step, "");
  FView.SetDiceEnabled(true);
  FPhase = tpAwaitRoll;
}

void TGame::RollDice() {
  if (FPhase != tpAwaitRoll && FPhase != tpRolling)
    return;
  // A second press during a roll starts the count again: after seven faces, ten more follow.
  FDiceTicks = 0;
  FView.StartDiceTimer();
  FPhase = tpRolling;
}

void TGame::DiceTick() {
  if (FPhase != tpRolling)
    return;
  ++FDiceTicks;
  if (FDiceTicks <= DiceTickLimit) {
    // Each tick overwrites the last face, so the tenth one is the throw; the eleventh tick draws
    // nothing.
    FDice = FRandom(DiceFaceCount) + 1;
    FView.ShowDiceFace(FDice);
    return;
  }
  // The timer stops first because FinishRoll may open a modal box on a win.
  FView.StopDiceTimer();
  FinishRoll();
}

void TGame::FinishRoll() {
  const int p = FCurrentPlayer;
  const int from = FPositions[p];
  int target = from + FDice;
  // Two fields before the goal, a 5 overshoots by three: under arMayPass that wins, otherwise the
  // pawn stays where it was and the turn passes without a task.
  const bool won = target == GoalField || (target > GoalField && FArrivalRule == arMayPass);
  const bool blocked = target > GoalField && !won;
  if (target > GoalField)
    target = won ? GoalField : from;
  FPositions[p] = target;
  FView.PlacePawn(p, target);
  FView.SetDiceEnabled(false);
  FView.SetStepLook(tsDice, false, false);
  if (won) {
    // Set before the box opens, so that calls arriving while it is shown already find the game
    // over.
    FPhase = tpGameOver;
    FView.ShowMessage(RuleText::GameOverCaption, RuleText::Winner + FPlayerNames[p], mkInformation);
    return;
  }
  if (blocked) {
    FView.SetStepText(tsMove, RuleText::CannotMove);
    PassTurn();
    FView.SetStartButton(RuleText::Continue, true);
    FPhase = tpTurnDone;
    return;
  }
  const TTask& task = FTasks[target];
  FView.SetStepText(tsMove, MoveText(FDice));
  // Kept for AnswerCell, which compares the clicked cell's value with it.
  FTaskSum = task.A + task.B;
  FView.SetStepText(tsCalc, TaskText(task));
  FView.SetStepLook(tsCalc, true, false);
  FView.SetStepLook(tsMove, true, false);
  FView.SetStepLook(tsResult, true, true);
  FPhase = tpAwaitAnswer;
}

void TGame::PassTurn() {
  // Players count from 0: with three players, 2 is followed by 0 and the round goes up.
  if (++FCurrentPlayer > FPlayerCount - 1) {
    FCurrentPlayer = 0;
    ++FRound;
  }
}

bool TGame::IsStruck(int cell, int player) const {
  return std::any_of(FMarks.begin(), FMarks.begin() + FMarkCount,
                     [&](const TStrikeMark& m) { return m.Cell == cell && m.Player == player; });
}

// Several cells may carry the same value; one that this player has not struck makes the result
// false.
bool TGame::AllStruck(int value, int player) const {
  for (int c = 0; c < SumCellCount; ++c)
    if (SumCellValues[c] == value && !IsStruck(c, player))
      return false;
  return true;
}

void TGame::AnswerCell(int cell) {
  if (FPhase != tpAwaitAnswer || cell < 0 || cell >= SumCellCount)
    return;
  // Judged by value, so each cell showing the right sum is accepted, not one particular cell.
  const bool correct = SumCellValues[cell] == FTaskSum;
  if (IsStruck(cell, FCurrentPlayer))
    StruckAgain(cell, correct);
  else
    StrikeNew(cell, correct);
}

void TGame::StrikeNew(int cell, bool correct) {
  const int p = FCurrentPlayer;
  FView.SetStepText(tsResult, correct ? RuleText::Correct : RuleText::Wrong);
  // Stored before ShowMark, which refers to the mark by index. A wrong answer uses up its cell
  // too.
  FMarks[FMarkCount] = {cell, p};
  FView.ShowMark(FMarkCount);
  ++FMarkCount;
  for (TTurnStep step : {tsMove, tsCalc, tsResult})
    FView.SetStepLook(step, false, false);
  int field = FPositions[p];
  if (correct) {
    FView.SetMoveBackVisible(false);
  } else {
    FView.SetMoveBackVisible(true);
    FView.SetStepLook(tsMoveBack, true, false);
    const TPenalty& penalty = Penalties[FMistakeRule];
    // A pawn two fields past START that is sent back three stops on START. With pkBackRolled it
    // returns to the field before the roll, as blocked rolls never get this far.
    field = std::max(StartField, field - BackBy(penalty, FDice));
    FView.SetStepText(tsMoveBack, penalty.Text);
  }
  FPositions[p] = field;
  FView.PlacePawn(p, field);
  PassTurn();
  FView.SetStartButton(RuleText::Continue, true);
  FPhase = tpTurnDone;
}

void TGame::StruckAgain(int cell, bool correct) {
  const int p = FCurrentPlayer;
  // While a cell of the clicked value is still free, the phase stays tpAwaitAnswer and the player
  // may choose again.
  if (!AllStruck(SumCellValues[cell], p)) {
    FView.ShowMessage(RuleText::WarningCaption, RuleText::AlreadyStruck, mkWarning);
    return;
  }
  FView.ShowMessage(RuleText::WarningCaption, RuleText::AllStruck, mkInformation);
  // NewGame is accepted in every phase; without this test the old roll would move a pawn on the
  // new board.
  if (FPhase != tpAwaitAnswer) // the game was left while the box was open
    return;
  // Takes back the whole roll, whichever mistake rule is set.
  FPositions[p] = std::max(StartField, FPositions[p] - FDice);
  FView.PlacePawn(p, FPositions[p]);
  for (TTurnStep step : {tsMove, tsCalc, tsResult})
    FView.SetStepLook(step, false, false);
  // With the right sum the same player stays current and rolls again in the same round; a wrong
  // one hands the turn on.
  if (!correct)
    PassTurn();
  FView.SetStepText(tsMoveBack, correct ? RuleText::RollAgain : RuleText::BackToPrevious);
  FView.SetMoveBackVisible(true);
  FView.SetStartButton(RuleText::Continue, true);
  FPhase = tpTurnDone;
}
