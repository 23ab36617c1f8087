/*
 * Works out from a snapshot and one operation what the game must show afterwards: the new state,
 * and the calls, message boxes, drawing or dealing that go with it. Expect picks the case and
 * checks the phase; Tick, Answer and Settings do the longer ones. They change a copy of the
 * snapshot, so s stays the state before the operation. An operation that does not apply ends in
 * Idle, with the state unchanged.
 */
#include "expected.h"

#include "namerules.h"

#include <algorithm>
#include <iterator>

namespace {

using TState = TSnapshot;

// Players count from 0: with three of them, player 2 is followed by player 0 and a new round. The
// comparison also wraps when PlayerCount was lowered below the current player.
void PassTurn(TState& s) {
  if (++s.CurrentPlayer > s.PlayerCount - 1) {
    s.CurrentPlayer = 0;
    ++s.Round;
  }
}

// Only the first MarkCount entries count; Start resets the number alone and leaves old marks
// behind it.
bool IsStruck(const TState& s, int cell, int player) {
  return std::find(s.Marks.begin(), s.Marks.begin() + s.MarkCount, TState::TPair{cell, player}) !=
         s.Marks.begin() + s.MarkCount;
}

bool AllStruck(const TState& s, int value, int player) {
  for (int c = 0; c < SumCellCount; ++c)
    if (SumCellValues[c] == value && !IsStruck(s, c, player))
      return false;
  return true;
}

TExpected Idle(const TState& s) {
  return TExpected(s, 0, 0);
}

// The tick numbered DiceTickLimit still draws the dice; the one after it moves the piece.
TExpected Tick(const TState& s) {
  TExpected e{s};
  ++e.State.DiceTicks;
  if (e.State.DiceTicks <= DiceTickLimit) {
    e.DrawsDice = true;
    e.Calls = 1;
    return e;
  }
  TState& t = e.State;
  const int p = t.CurrentPlayer;
  const int target = t.Positions[p] + t.Dice;
  if (target < GoalField) {
    t.Positions[p] = target;
    t.TaskSum = t.Tasks[target].first + t.Tasks[target].second;
    t.Phase = tpAwaitAnswer;
  } else if (target == GoalField || t.ArrivalRule == arMayPass) {
    // A roll past the goal stops on it. The turn is not passed, so CurrentPlayer remains the one
    // who arrived.
    t.Positions[p] = GoalField;
    t.Phase = tpGameOver;
    e.Boxes = 1;
  } else {
    // Too far under the other arrival rule: the piece stays where it was and the turn is lost.
    PassTurn(t);
    t.Phase = tpTurnDone;
  }
  return e;
}

TExpected Answer(const TState& s, int cell) {
  TExpected e{s};
  TState& t = e.State;
  const int p = t.CurrentPlayer;
  const int value = SumCellValues[cell];
  const bool correct = value == t.TaskSum;
  // A free cell is struck even if the answer is wrong, and the turn ends either way.
  if (!IsStruck(s, cell, p)) {
    t.Marks[t.MarkCount++] = {cell, p};
    constexpr int Back[] = {2, 3, 0}; // by mistake rule; 0: the distance rolled
    static_assert(std::size(Back) == MistakeRuleCount, "a new mistake rule needs its penalty here");
    // From field 12 with a roll of 5, rules 0, 1 and 2 lead back to 10, 9 and 7, but never below
    // StartField.
    if (!correct)
      t.Positions[p] =
          std::max(StartField, t.Positions[p] - (Back[t.MistakeRule] ? Back[t.MistakeRule] : t.Dice));
    PassTurn(t);
    t.Phase = tpTurnDone;
    return e;
  }
  e.Boxes = 1;
  // While another cell with this value is open to the player, the phase stays and they may answer
  // again.
  if (!AllStruck(s, value, p))
    return e;
  // Nothing left to strike: the roll is taken back, and only a wrong answer costs the turn.
  t.Positions[p] -= t.Dice;
  if (!correct)
    PassTurn(t);
  t.Phase = tpTurnDone;
  return e;
}

// For a name as it is kept.
bool NameValid(const TState& s, int player, const std::string& name) {
  // The player's own slot is skipped, so keeping the same name is no clash.
  for (int k = 0; k < s.PlayerCount; ++k)
    if (k != player && s.Names[k] == name)
      return false;
  return !LooksEmpty(name);
}

bool ColorFree(const TState& s, TColor color) {
  for (int k = 0; k < s.PlayerCount; ++k)
    if (k != s.ColorPlayer && s.Colors[k] == color)
      return false;
  return true;
}

TExpected Settings(const TOp& op, const TState& s) {
  TExpected e{s};
  TState& t = e.State;
  const bool slot = op.Arg >= 0 && op.Arg < MaxPlayers;
  switch (op.Kind) {
  case TOpKind::PlayerCount:
    if (op.Arg < MinPlayers || op.Arg > MaxPlayers)
      return Idle(s);
    t.PlayerCount = op.Arg;
    e.Calls = 1;
    return e;
  case TOpKind::Rename:
    if (!slot)
      return Idle(s);
    if (NameValid(s, op.Arg, KeptName(op.Text)))
      t.Names[op.Arg] = KeptName(op.Text);
    else
      e.Boxes = 1;
    return e;
  case TOpKind::BeginColor:
    if (!slot || s.Phase != tpSetup)
      return Idle(s);
    t.ColorPlayer = op.Arg;
    e.Calls = 1;
    return e;
  case TOpKind::Choose:
    if (s.Phase != tpSetup)
      return Idle(s);
    if (ColorFree(s, static_cast<TColor>(op.Arg)))
      t.Colors[s.ColorPlayer] = static_cast<TColor>(op.Arg);
    else
      e.Boxes = 1;
    return e;
  case TOpKind::Mistake:
    if (op.Arg < 0 || op.Arg >= MistakeRuleCount)
      return Idle(s);
    t.MistakeRule = op.Arg;
    e.Calls = 0;
    return e;
  default: // Arrival
    if (op.Arg < 0 || op.Arg >= ArrivalRuleCount)
      return Idle(s);
    t.ArrivalRule = op.Arg;
    e.Calls = 0;
    return e;
  }
}

} // namespace

TExpected Expect(const TOp& op, const TSnapshot& s) {
  const auto phase = static_cast<TTurnPhase>(s.Phase);
  TExpected e{s};
  switch (op.Kind) {
  case TOpKind::NewGame:
    // Round, marks and current player stay as they are until Start leaves tpSetup.
    e.State.Positions.fill(StartField);
    e.State.Phase = tpSetup;
    e.DealsBoard = true;
    return e;
  case TOpKind::Start:
    if (phase != tpSetup && phase != tpTurnDone)
      return Idle(s);
    if (phase == tpSetup) {
      e.State.Round = 1;
      e.State.CurrentPlayer = 0;
      e.State.MarkCount = 0;
    }
    e.State.Phase = tpAwaitRoll;
    return e;
  case TOpKind::Roll:
    if (phase != tpAwaitRoll && phase != tpRolling)
      return Idle(s);
    e.State.DiceTicks = 0;
    e.State.Phase = tpRolling;
    e.Calls = 1;
    return e;
  case TOpKind::Tick:
    return phase == tpRolling ? Tick(s) : Idle(s);
  case TOpKind::Answer:
    return phase == tpAwaitAnswer && op.Arg >= 0 && op.Arg < SumCellCount ? Answer(s, op.Arg) : Idle(s);
  default:
    return Settings(op, s);
  }
}
