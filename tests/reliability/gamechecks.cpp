/*
 * Turns the rules of the game into tests that answer with a sentence about the first breach found,
 * or with an empty string. ModelFault reads the model alone, DisplayFault compares the mirror view
 * with the model, and MoveAllowed judges a change of phase. The checks keep no state and change
 * neither game nor view, so they can run after any operation. Limits that rely on a fixed number
 * of players are applied only under window driving, outside the setup phase.
 */
#include "gamechecks.h"

#include "namerules.h"
#include "texts.h"

#include <algorithm>

namespace {

// Also takes phases and steps, whose enums convert to int without a cast.
std::string Num(int n) {
  return std::to_string(n);
}

bool Within(int n, int low, int high) {
  return n >= low && n <= high;
}

// Demands that the marks form a list without repeats: a pair of cell and player occurs at most
// once among the first MarkCount entries. The limit on the count comes first, as the loop uses it
// to index Marks.
std::string MarkFault(const TGame& g, TDriving driving) {
  const int count = g.MarkCount();
  if (!Within(count, 0, MarkCapacity))
    return "MarkCount " + Num(count);
  // The number of players can change in the setup phase, and at any time under hostile driving, so
  // marks are held against PlayerCount only during a window game.
  const bool windowGame = driving == TDriving::Window && g.Phase() != tpSetup;
  if (windowGame && count > SumCellCount * g.PlayerCount())
    return "MarkCount " + Num(count) + " above 42 x " + Num(g.PlayerCount());
  std::array<bool, SumCellCount * MaxPlayers> seen{};
  for (int k = 0; k < count; ++k) {
    const TStrikeMark& m = g.Marks()[k];
    if (!Within(m.Cell, 0, SumCellCount - 1) || !Within(m.Player, 0, MaxPlayers - 1))
      return "mark " + Num(k) + " is (" + Num(m.Cell) + ", " + Num(m.Player) + ")";
    if (windowGame && m.Player >= g.PlayerCount())
      return "mark " + Num(k) + " of the inactive slot " + Num(m.Player);
    // Gives each pair its own flag: were MaxPlayers 4, cell 2 of player 1 would be flag 2 * 4 + 1
    // = 9. The range test above keeps the index inside seen.
    bool& pair = seen[m.Cell * MaxPlayers + m.Player];
    if (pair)
      return "mark " + Num(k) + " repeats cell " + Num(m.Cell) + " for player " + Num(m.Player);
    pair = true;
  }
  return {};
}

// Besides the range of the fields, this ties the goal to the phase: a pawn stands there exactly
// when the game is over, it is a single pawn, and it is the current player's.
std::string PawnFault(const TGame& g, TDriving driving) {
  int onGoal = 0;
  for (int i = 0; i < MaxPlayers; ++i) {
    const int pos = g.Positions()[i];
    if (!Within(pos, StartField, GoalField))
      return "pawn " + Num(i) + " on field " + Num(pos);
    if (driving == TDriving::Window && i >= g.PlayerCount() && pos != StartField)
      return "inactive pawn " + Num(i) + " on field " + Num(pos);
    onGoal += pos == GoalField;
  }
  const bool over = g.Phase() == tpGameOver;
  if (onGoal != (over ? 1 : 0) || (over && g.Positions()[g.CurrentPlayer()] != GoalField))
    return Num(onGoal) + " pawns on the goal in phase " + Num(g.Phase());
  // An awaited answer belongs to the task on the field the pawn has reached. A pawn still on the
  // start field fails, and so does a TaskSum other than A + B: for 4 + 7 it must be 11. The loop
  // above has already shown that pos is a valid field.
  if (g.Phase() == tpAwaitAnswer) {
    const int pos = g.Positions()[g.CurrentPlayer()];
    const TTask& t = g.Tasks()[pos];
    if (pos == StartField || g.TaskSum() != t.A + t.B)
      return "an answer awaited on field " + Num(pos) + " with TaskSum " + Num(g.TaskSum());
  }
  return {};
}

std::string CounterFault(const TGame& g, TDriving driving) {
  // PlayerCount goes first because the limit for CurrentPlayer is computed from it.
  if (!Within(g.PlayerCount(), MinPlayers, MaxPlayers))
    return "PlayerCount " + Num(g.PlayerCount());
  // The setup phase keeps the last game's CurrentPlayer; the first Start resets it.
  const bool windowGame = driving == TDriving::Window && g.Phase() != tpSetup;
  const int lastSlot = windowGame ? g.PlayerCount() - 1 : MaxPlayers - 1;
  if (!Within(g.CurrentPlayer(), 0, lastSlot))
    return "CurrentPlayer " + Num(g.CurrentPlayer()) + " of " + Num(g.PlayerCount());
  if (!Within(g.ColorPlayer(), 0, MaxPlayers - 1))
    return "ColorPlayer " + Num(g.ColorPlayer());
  const TTurnPhase p = g.Phase();
  if (p != tpSetup && g.Round() < 1)
    return "Round " + Num(g.Round()) + " during a game";
  // After a roll the die must have a face. In the other phases 0 is accepted as well, which the
  // view shows as its start picture.
  const bool rolled = p == tpAwaitAnswer || p == tpTurnDone || p == tpGameOver;
  if (!Within(g.Dice(), rolled ? 1 : 0, DiceFaceCount))
    return "Dice " + Num(g.Dice()) + " in phase " + Num(p);
  if (p == tpRolling && !Within(g.DiceTicks(), 0, DiceTickLimit))
    return "DiceTicks " + Num(g.DiceTicks()) + " while rolling";
  // A stored name must already have the form KeptName gives, so passing it through once more may
  // not change it. Inactive slots are held to this too.
  for (int i = 0; i < MaxPlayers; ++i)
    if (LooksEmpty(g.PlayerNames()[i]) || KeptName(g.PlayerNames()[i]) != g.PlayerNames()[i])
      return "player " + Num(i) + " has an empty name or one with invisible characters";
  return {};
}

// weiderDue is passed in because the phase cannot tell a game's first turn from later ones. In
// tpAwaitRoll the disabled button reads Start in the first turn and Weider once a turn has ended.
// In the setup phase the flag is ignored, so it may still be set from the game before.
std::string ButtonFault(const TGame& g, const TMirrorView& v, bool weiderDue) {
  const TTurnPhase p = g.Phase();
  const bool setup = p == tpSetup;
  const bool rolling = p == tpAwaitRoll || p == tpRolling;
  const std::string caption = setup ? "Start" : p == tpTurnDone || weiderDue ? "Weider" : "Start";
  if (v.StartCaption != caption || v.StartEnabled != (setup || p == tpTurnDone))
    return "Start reads " + v.StartCaption + (v.StartEnabled ? ", enabled" : ", disabled");
  if (v.DiceEnabled != rolling)
    return std::string("the dice button is ") + (v.DiceEnabled ? "enabled" : "disabled");
  if (v.TimerRunning != (p == tpRolling))
    return std::string("the die timer ") + (v.TimerRunning ? "runs" : "is stopped");
  if (v.OptionsEnabled != setup)
    return std::string("the settings menu is ") + (v.OptionsEnabled ? "enabled" : "disabled");
  if (v.PickerVisible && !setup)
    return "the colour picker is open during a game";
  // The view starts with face 0 and ShowDiceFace refuses 0, so this also demands that Dice does
  // not fall back to 0 once a face was shown.
  if (v.DiceFace != g.Dice())
    return "the die shows " + Num(v.DiceFace) + ", Dice is " + Num(g.Dice());
  return {};
}

// Locks are demanded of hidden slots too, but names and colours are compared for active slots
// only, since ShowPlayers leaves the hidden ones as they were.
std::string PanelFault(const TGame& g, const TMirrorView& v) {
  const TTurnPhase p = g.Phase();
  int highlighted = 0;
  for (int i = 0; i < MaxPlayers; ++i) {
    if (v.NameLocked[i] != (p != tpSetup))
      return "name box " + Num(i) + (v.NameLocked[i] ? " locked" : " unlocked");
    highlighted += v.NameHighlight[i];
    if (v.SlotVisible[i] != (i < g.PlayerCount()))
      return "slot " + Num(i) + (v.SlotVisible[i] ? " shown" : " hidden");
    if (i < g.PlayerCount() && (v.NameTexts[i] != g.PlayerNames()[i] || v.Swatches[i] != g.PlayerColors()[i]))
      return "slot " + Num(i) + " shows another name or colour";
  }
  // Outside the setup phase exactly one name is highlighted. While a turn runs it has to be the
  // current player's; after the turn or the game, whose name it is stays open.
  const bool turn = p == tpAwaitRoll || p == tpRolling || p == tpAwaitAnswer;
  if (highlighted != (p == tpSetup ? 0 : 1) || (turn && !v.NameHighlight[g.CurrentPlayer()]))
    return Num(highlighted) + " names highlighted in phase " + Num(p);
  return {};
}

std::string StepFault(const TGame& g, const TMirrorView& v) {
  const TTurnPhase p = g.Phase();
  const bool rolling = p == tpAwaitRoll || p == tpRolling;
  const bool answer = p == tpAwaitAnswer;
  const TShownStep& dice = v.Steps[tsDice];
  if (dice.Highlighted != rolling || dice.Bold != rolling)
    return "step 1 looks wrong in phase " + Num(p);
  for (TTurnStep s : {tsMove, tsCalc, tsResult})
    if (v.Steps[s].Highlighted != answer || v.Steps[s].Bold != (answer && s == tsResult))
      return "step " + Num(s + 1) + " looks wrong in phase " + Num(p);
  // This step may be highlighted in tpTurnDone but need not be; in the other phases it must look
  // plain.
  if (v.Steps[tsMoveBack].Bold || (v.Steps[tsMoveBack].Highlighted && p != tpTurnDone))
    return "step 5 looks wrong in phase " + Num(p);
  // The texts are fixed while a turn runs: empty before the answer phase, and then, for a roll of
  // 3 onto the task 4 + 7, "3 Felder" and "4 + 7 = ?". A roll of 1 gives "1 Feld". In the
  // remaining phases they are not compared.
  if (rolling || answer) {
    const TTask& t = g.Tasks()[g.Positions()[g.CurrentPlayer()]];
    const std::string move = answer ? Num(g.Dice()) + (g.Dice() == 1 ? " Feld" : " Felder") : "";
    const std::string calc = answer ? Num(t.A) + " + " + Num(t.B) + " = ?" : "";
    if (v.Steps[tsMove].Text != move || v.Steps[tsCalc].Text != calc || !v.Steps[tsResult].Text.empty() ||
        !v.Steps[tsMoveBack].Text.empty() || !v.MoveBackVisible)
      return "the step boxes read \"" + v.Steps[tsMove].Text + "\", \"" + v.Steps[tsCalc].Text + "\"";
  }
  return {};
}

// Entry k of the view mirrors entry k of the model, so the visible marks must be exactly the first
// MarkCount. Hidden entries may hold old cells, as HideMarks clears nothing but their visibility.
std::string ShownMarkFault(const TGame& g, const TMirrorView& v) {
  for (int k = 0; k < MarkCapacity; ++k) {
    const TShownMark& shown = v.Marks[k];
    if (shown.Visible != (k < g.MarkCount()))
      return "mark " + Num(k) + (shown.Visible ? " shown" : " hidden") + " with MarkCount " +
             Num(g.MarkCount());
    if (shown.Visible && (shown.Cell != g.Marks()[k].Cell || shown.Player != g.Marks()[k].Player))
      return "mark " + Num(k) + " shown on another cell or in another row";
  }
  return {};
}

} // namespace

std::string ModelFault(const TGame& game, TDriving driving) {
  // The checks share one signature so that the loop can walk over them; one added here has to take
  // the game and the driving and return an empty string when it finds nothing.
  for (auto check : {MarkFault, PawnFault, CounterFault})
    if (std::string fault = check(game, driving); !fault.empty())
      return fault;
  return {};
}

std::string DisplayFault(const TGame& g, const TMirrorView& v, TDriving driving, bool weiderDue) {
  // Reported first, because the mirror may have dropped the value of such a call, and differences
  // found further down could merely follow from that.
  if (!v.Faults.empty())
    return "view called with " + v.Faults.front();
  for (int i = 0; i < MaxPlayers; ++i)
    if (v.Pawns[i] != g.Positions()[i])
      return "pawn " + Num(i) + " shown on field " + Num(v.Pawns[i]) + ", stands on " + Num(g.Positions()[i]);
  for (auto check : {PanelFault, StepFault, ShownMarkFault})
    if (std::string fault = check(g, v); !fault.empty())
      return fault;
  if (std::string fault = ButtonFault(g, v, weiderDue); !fault.empty())
    return fault;
  const TTurnPhase p = g.Phase();
  const bool turn = p == tpAwaitRoll || p == tpRolling || p == tpAwaitAnswer;
  const std::string round = "Ronn " + Num(g.Round()) + ": " + AsciiUpper(g.PlayerNames()[g.CurrentPlayer()]);
  // The caption carries the player's name, which hostile driving may change in mid-turn, so the
  // text is compared under window driving only.
  if (driving == TDriving::Window && turn && v.RoundCaption != round)
    return "round caption \"" + v.RoundCaption + "\", not \"" + round + "\"";
  return {};
}

// Staying in the same phase is allowed for every move, which covers operations the model ignores.
// A changed phase must fit the move: Tick may end a roll with an awaited answer, a finished turn
// or a won game, while None permits no change at all.
bool MoveAllowed(TPhaseMove move, TTurnPhase before, TTurnPhase after) {
  if (before == after)
    return true;
  switch (move) {
  case TPhaseMove::NewGame:
    return after == tpSetup;
  case TPhaseMove::Start:
    return (before == tpSetup || before == tpTurnDone) && after == tpAwaitRoll;
  case TPhaseMove::Roll:
    return before == tpAwaitRoll && after == tpRolling;
  case TPhaseMove::Tick:
    return before == tpRolling && (after == tpAwaitAnswer || after == tpTurnDone || after == tpGameOver);
  case TPhaseMove::Answer:
    return before == tpAwaitAnswer && after == tpTurnDone;
  case TPhaseMove::None:
    break;
  }
  return false;
}
