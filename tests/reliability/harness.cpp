/*
 * Drives one game through generated operations and compares each outcome with what the rules
 * foresee. Apply resolves an operation against the current state, drops it if the window would not
 * let it through, records the state and runs it. Then it checks the phase change, the predicted
 * outcome, the model and the display, in that order, and returns the first fault. The view's
 * counts of calls, boxes and nested ticks are running totals, so they are noted before the
 * operation and compared afterwards.
 */
#include "harness.h"

#include "boardrules.h"
#include "expected.h"
#include "testrandom.h"

#include <algorithm>

namespace {

// Settings, names and colours map to None, so such an operation may not change the phase by
// itself.
TPhaseMove MoveOf(TOpKind kind) {
  switch (kind) {
  case TOpKind::NewGame:
    return TPhaseMove::NewGame;
  case TOpKind::Start:
    return TPhaseMove::Start;
  case TOpKind::Roll:
    return TPhaseMove::Roll;
  case TOpKind::Tick:
    return TPhaseMove::Tick;
  case TOpKind::Answer:
    return TPhaseMove::Answer;
  default:
    return TPhaseMove::None;
  }
}

} // namespace

// Joins the figures of separate runs: sums throughout, except for MostMarks, which is a peak, so
// runs with 30 and 12 marks give 30.
TRunStats& TRunStats::operator+=(const TRunStats& o) {
  Ops += o.Ops;
  Boards += o.Boards;
  Wins += o.Wins;
  Blocked += o.Blocked;
  Warnings += o.Warnings;
  AllStruck += o.AllStruck;
  NestedTicks += o.NestedTicks;
  MostMarks = std::max(MostMarks, o.MostMarks);
  return *this;
}

// FView is declared before FGame and so is built first and destroyed last, which matters as the
// game is constructed with the view. Attach closes the circle, since the view reads the model in
// ShowPlayers and ShowMark.
THarness::THarness(TDriving driving, unsigned seed, int ticksPerBox)
    : FGame(FView, TSmallRandom(seed)), FDriving(driving) {
  FView.Attach(FGame);
  FView.TicksPerBox = ticksPerBox;
}

// In the window an event reaches the model only through a control the user
// can use: an enabled button or menu, an unlocked visible name box, a visible
// swatch, the open picker, the running timer. Hostile driving skips this.
bool THarness::Reaches(const TOp& op) const {
  if (FDriving == TDriving::Hostile)
    return true;
  const TMirrorView& v = FView;
  // The range test comes first, so SlotVisible is read with a valid index only.
  const bool slot = op.Arg >= 0 && op.Arg < MaxPlayers && v.SlotVisible[op.Arg];
  switch (op.Kind) {
  case TOpKind::Start:
    return v.StartEnabled;
  case TOpKind::Roll:
    return v.DiceEnabled;
  case TOpKind::Tick:
    return v.TimerRunning;
  // The phase is not asked for here: an answer at the wrong time still reaches the model, and
  // Expect then foresees no change.
  case TOpKind::Answer:
    return op.Arg >= 0 && op.Arg < SumCellCount;
  case TOpKind::PlayerCount:
    return v.OptionsEnabled && op.Arg >= 1 && op.Arg <= MaxPlayers;
  case TOpKind::Mistake:
    return v.OptionsEnabled && op.Arg >= 0 && op.Arg < MistakeRuleCount;
  case TOpKind::Arrival:
    return v.OptionsEnabled && op.Arg >= 0 && op.Arg < ArrivalRuleCount;
  case TOpKind::Rename:
    return slot && !v.NameLocked[op.Arg];
  case TOpKind::BeginColor:
    return slot;
  case TOpKind::Choose:
    return v.PickerVisible && IsPaletteColor(static_cast<TColor>(op.Arg));
  default:
    return true;
  }
}

// Needs an operation that came from Resolve; a kind such as AnswerRight would land in default and
// do nothing.
void THarness::Run(const TOp& op) {
  switch (op.Kind) {
  case TOpKind::NewGame:
    return FGame.NewGame();
  case TOpKind::Start:
    return FGame.StartOrContinue();
  case TOpKind::Roll:
    return FGame.RollDice();
  case TOpKind::Tick:
    return FGame.DiceTick();
  case TOpKind::Answer:
    return FGame.AnswerCell(op.Arg);
  case TOpKind::PlayerCount:
    return FGame.SetPlayerCount(op.Arg);
  case TOpKind::Rename:
    return FGame.RenamePlayer(op.Arg, op.Text);
  case TOpKind::BeginColor:
    return FGame.BeginColorChoice(op.Arg);
  case TOpKind::Choose:
    return FGame.ChooseColor(static_cast<TColor>(op.Arg));
  case TOpKind::Mistake:
    return FGame.SetMistakeRule(static_cast<TMistakeRule>(op.Arg));
  case TOpKind::Arrival:
    return FGame.SetArrivalRule(static_cast<TArrivalRule>(op.Arg));
  default:
    return;
  }
}

std::string THarness::Apply(const TOp& raw) {
  const TOp op = Resolve(raw, FGame);
  // An operation that does not get through is no fault and leaves the statistics alone.
  if (!Reaches(op))
    return {};
  const TSnapshot before = TSnapshot::Of(FGame);
  const long calls = FView.Calls;
  const std::size_t boxes = FView.Messages.size();
  const long nested = FView.NestedTicks;
  Run(op);
  const auto phase = FGame.Phase();
  // Once set, the flag lasts through the later turns and even through NewGame, until the Start
  // that leaves the setup phase clears it.
  if (op.Kind == TOpKind::Start && before.Phase == tpSetup)
    FWeiderDue = false;
  FWeiderDue = FWeiderDue || phase == tpTurnDone;
  Count(before, boxes);
  const bool ticked = FView.NestedTicks != nested;
  // A die tick inside a message box can move the phase on its own. If a box opens while the die
  // rolls and a tick ends the roll, tpRolling to tpAwaitAnswer is accepted even for an operation
  // that maps to None.
  if (!MoveAllowed(MoveOf(op.Kind), static_cast<TTurnPhase>(before.Phase), phase) &&
      !(ticked && MoveAllowed(TPhaseMove::Tick, static_cast<TTurnPhase>(before.Phase), phase)))
    return "phase " + std::to_string(before.Phase) + " -> " + std::to_string(phase);
  // Expect foresees the effect of the operation alone, so its prediction is not used once ticks
  // ran inside a box. The checks on model and display still apply.
  if (std::string fault = ticked ? "" : CheckOutcome(op, before, calls, boxes); !fault.empty())
    return fault;
  if (std::string fault = ModelFault(FGame, FDriving); !fault.empty())
    return fault;
  return DisplayFault(FGame, FView, FDriving, FWeiderDue);
}

std::string THarness::CheckOutcome(const TOp& op, const TSnapshot& before, long calls, std::size_t boxes) {
  TExpected want = Expect(op, before);
  TSnapshot after = TSnapshot::Of(FGame);
  if (want.DrawsDice && (after.Dice < 1 || after.Dice > DiceFaceCount))
    return "a face " + std::to_string(after.Dice) + " drawn";
  // A random face cannot be predicted, so once it is in range it is copied into the expected
  // state, and the comparison below covers the rest. Dealt tasks are copied likewise and judged by
  // BoardFault.
  if (want.DrawsDice)
    want.State.Dice = after.Dice;
  if (want.DealsBoard) {
    want.State.Tasks = after.Tasks;
    ++FStats.Boards;
    if (std::string fault = BoardFault(FGame.Tasks()); !fault.empty())
      return "dealt " + fault;
    if (std::string fault = CaptionFault(FGame.Tasks(), FView.FieldCaptions); !fault.empty())
      return fault;
  }
  if (!(after == want.State))
    return "changed wrongly: " + Difference(after, want.State);
  const auto shown = static_cast<int>(FView.Messages.size() - boxes);
  if (shown != want.Boxes)
    return std::to_string(shown) + " message boxes instead of " + std::to_string(want.Boxes);
  if (want.Calls >= 0 && FView.Calls - calls != want.Calls)
    return std::to_string(FView.Calls - calls) + " view calls instead of " + std::to_string(want.Calls);
  // One expected view call marks the case where the picker opens. Otherwise op.Arg may be out of
  // range and must not index Colors.
  const bool picked = op.Kind == TOpKind::BeginColor && want.Calls == 1;
  if (picked && (!FView.PickerVisible || FView.PickerColor != after.Colors[op.Arg]))
    return "the colour picker does not show the slot's colour";
  if (op.Kind == TOpKind::Choose && before.Phase == tpSetup && FView.PickerVisible)
    return "the colour picker stays open after a choice";
  return {};
}

void THarness::Count(const TSnapshot& before, std::size_t boxes) {
  ++FStats.Ops;
  const TTurnPhase phase = FGame.Phase();
  // Looking at the phase before as well makes a won game count once, however many operations
  // follow in tpGameOver.
  FStats.Wins += phase == tpGameOver && before.Phase != tpGameOver;
  FStats.Blocked += phase == tpTurnDone && before.Phase == tpRolling;
  // boxes is the number of messages before the operation, so the loop sees just the new ones.
  for (std::size_t i = boxes; i < FView.Messages.size(); ++i) {
    FStats.Warnings += FView.Messages[i].Kind == mkWarning;
    FStats.AllStruck += FView.Messages[i].Text.starts_with("All Felder");
  }
  // Assigned, not added, because the view already keeps a running total.
  FStats.NestedTicks = FView.NestedTicks;
  FStats.MostMarks = std::max(FStats.MostMarks, FGame.MarkCount());
}
