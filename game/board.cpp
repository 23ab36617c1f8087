// A new game: pawns back on START, a cleared turn panel and a freshly dealt board.
#include "game.h"
#include "texts.h"

#include <utility>

namespace {

// How many tasks of one board may share the sum s (11..30).
int SumQuota(int s) {
  if (s >= 29)
    return 1;
  return s >= 24 ? 3 : 2;
}

// The fixed double of fields 1..8: (field + 6) twice, except 15 + 15 on field 4.
TTask DoubleFor(int field) {
  const int a = field + 6 == 10 ? 15 : field + 6;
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
    t.A = FRandom(13) + 7;
    t.B = FRandom(13) + 7;
  } while (t.A == t.B || t.A + t.B > 30 || t.A == 10 || t.B == 10);
  return t;
}

void TGame::DealBoard() {
  FTasks.fill(TTask{});
  std::array<int, 31> perSum{};                 // tasks placed per sum, index = A + B
  std::array<std::array<bool, 20>, 20> dealt{}; // dealt[A][B] and dealt[B][A] for every dealt task
  dealt[0][0] = true;                           // field 0 holds (0, 0)
  for (int i = 1; i < GoalField; ++i) {
    for (;;) {
      const TTask t = i <= 8 ? DoubleFor(i) : DrawPair();
      const int sum = t.A + t.B;
      if (dealt[t.A][t.B] || perSum[sum] >= SumQuota(sum))
        continue;
      FTasks[i] = t;
      dealt[t.A][t.B] = dealt[t.B][t.A] = true;
      ++perSum[sum];
      break;
    }
  }
  for (int n = 0; n < 50; ++n) {
    const int x = FRandom(28) + 1;
    const int y = FRandom(28) + 1;
    std::swap(FTasks[x], FTasks[y]);
  }
}
