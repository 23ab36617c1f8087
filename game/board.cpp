// A new game: pawns back on START, a cleared turn panel and a freshly dealt board.
#include "game.h"
#include "texts.h"

#include <utility>

namespace {

// How many tasks of one board may share the sum s: the Most of the last band
// whose FromSum s reaches; a sum below every band takes the first band's.
int SumQuota(int s) {
  int most = SumQuotaBands.front().Most;
  for (const TQuotaBand& band : SumQuotaBands)
    if (s >= band.FromSum)
      most = band.Most;
  return most;
}

// The fixed double of one of the first DoubleCount task fields.
TTask DoubleFor(int field) {
  const int counted = SmallestAddend + field - FirstTaskField;
  const int a = counted == ExcludedAddend ? SubstituteDouble : counted;
  return {a, a};
}

std::string FieldCaption(int field, const TTask& task) {
  if (field == StartField)
    return RuleText::StartField;
  if (field == GoalField)
    return RuleText::GoalField;
  return TaskCaption(task);
}

} // namespace

void TGame::NewGame() {
  for (int i = 0; i < MaxPlayers; ++i) {
    FPositions[i] = StartField;
    FView.PlacePawn(i, StartField);
    FView.SetNameLocked(i, false);
    FView.SetNameHighlight(i, false);
  }
  for (int step = 0; step < TurnStepCount; ++step)
    FView.SetStepLook(TTurnStep(step), false, false);
  for (TTurnStep step : {tsMove, tsCalc, tsResult, tsMoveBack})
    FView.SetStepText(step, "");
  DealBoard();
  for (int f = 0; f < FieldCount; ++f)
    FView.SetFieldCaption(f, FieldCaption(f, FTasks[f]));
  FView.SetOptionsEnabled(true);
  FView.SetStartButton(RuleText::Start, true);
  FPhase = tpSetup;
  // A roll still running belongs to the abandoned game: cancel it.
  FView.StopDiceTimer();
  FView.SetDiceEnabled(false);
}

TTask TGame::DrawPair() {
  TTask t;
  do {
    t.A = FRandom(AddendChoices) + SmallestAddend;
    t.B = FRandom(AddendChoices) + SmallestAddend;
  } while (t.A == t.B || t.A + t.B > LargestSum || t.A == ExcludedAddend || t.B == ExcludedAddend);
  return t;
}

void TGame::DealBoard() {
  FTasks.fill(TTask{});
  std::array<int, LargestSum + 1> perSum{}; // tasks placed per sum, index = A + B
  // dealt[A][B] and dealt[B][A] for every dealt task
  std::array<std::array<bool, LargestAddend + 1>, LargestAddend + 1> dealt{};
  dealt[0][0] = true; // START holds (0, 0)
  for (int i = FirstTaskField; i <= LastTaskField; ++i) {
    for (;;) {
      const TTask t = i < FirstTaskField + DoubleCount ? DoubleFor(i) : DrawPair();
      const int sum = t.A + t.B;
      if (dealt[t.A][t.B] || perSum[sum] >= SumQuota(sum))
        continue;
      FTasks[i] = t;
      dealt[t.A][t.B] = dealt[t.B][t.A] = true;
      ++perSum[sum];
      break;
    }
  }
  for (int n = 0; n < ShuffleSwaps; ++n) {
    const int x = FRandom(TaskFieldCount) + FirstTaskField;
    const int y = FRandom(TaskFieldCount) + FirstTaskField;
    std::swap(FTasks[x], FTasks[y]);
  }
}
