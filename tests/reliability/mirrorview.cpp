/*
 * Stores what each view call would put on the screen, for the checks to read later. A call raises
 * Calls first, even if its argument is then refused. Check notes a bad argument in Faults, and a
 * bad index is not used on the arrays. ShowPlayers and ShowMark read their data back from the
 * attached model. ShowMessage can call into the model again by ticking the die, so other view
 * calls may arrive before it returns.
 */
#include "mirrorview.h"
#include "texts.h"

namespace {

constexpr const char* Warning = "Talvenko";

// A box the rules allow with a fixed text. Caption, text and kind must match exactly, so a new
// wording in the game has to be entered here too.
struct TKnownBox {
  const char* Caption;
  const char* Text;
  TMessageKind Kind;
};
constexpr TKnownBox KnownBoxes[] = {
    {Warning, "Dee Numm ass net valabel! Setzen zréck op dee vu virdrun...", mkWarning},
    {Warning, "Déi Faarf ass net valabel! Setzen zréck op déi vu virdrun...", mkWarning},
    {Warning, "Dat Resultat ass schon durechgestrach!", mkWarning},
    {Warning, "All Felder mat deem Resultat si schon durechgestrach!", mkInformation},
};

bool IsSlot(int player) {
  return player >= 0 && player < MaxPlayers;
}
bool IsStep(TTurnStep step) {
  return step >= 0 && step < TurnStepCount;
}

} // namespace

// Fills the two start values that differ from slot to slot; the other members get theirs in the
// class.
TMirrorView::TMirrorView() {
  for (int i = 0; i < MaxPlayers; ++i) {
    SlotVisible[i] = i < InitialPlayerCount;
    NameTexts[i] = InitialNames[i];
  }
}

// Returns ok so that callers can guard an array access with it. The class does not empty Faults,
// so after one bad call DisplayFault keeps failing.
bool TMirrorView::Check(bool ok, const std::string& what) {
  if (!ok)
    Faults.push_back(what);
  return ok;
}

void TMirrorView::SetFieldCaption(int field, const std::string& text) {
  ++Calls;
  if (Check(field >= 0 && field < FieldCount, "SetFieldCaption(" + std::to_string(field) + ")"))
    FieldCaptions[field] = text;
}

void TMirrorView::PlacePawn(int player, int field) {
  ++Calls;
  const std::string call = "PlacePawn(" + std::to_string(player) + ", " + std::to_string(field) + ")";
  if (Check(IsSlot(player) && field >= 0 && field < FieldCount, call))
    Pawns[player] = field;
}

void TMirrorView::ShowPlayers() {
  ++Calls;
  // Before Attach there is no model to read; the call is counted all the same.
  if (!FGame)
    return;
  for (int i = 0; i < MaxPlayers; ++i) {
    SlotVisible[i] = i < FGame->PlayerCount();
    // A hidden slot keeps its old name and colours, which PanelFault does not compare.
    if (!SlotVisible[i])
      continue;
    NameTexts[i] = FGame->PlayerNames()[i];
    PawnColors[i] = Swatches[i] = FGame->PlayerColors()[i];
  }
}

void TMirrorView::SetNameLocked(int player, bool locked) {
  ++Calls;
  if (Check(IsSlot(player), "SetNameLocked(" + std::to_string(player) + ")"))
    NameLocked[player] = locked;
}

void TMirrorView::SetNameHighlight(int player, bool on) {
  ++Calls;
  if (Check(IsSlot(player), "SetNameHighlight(" + std::to_string(player) + ")"))
    NameHighlight[player] = on;
}

void TMirrorView::SetRoundCaption(const std::string& text) {
  ++Calls;
  RoundCaption = text;
}

void TMirrorView::SetStepLook(TTurnStep step, bool highlighted, bool bold) {
  ++Calls;
  if (Check(IsStep(step), "SetStepLook(" + std::to_string(step) + ")")) {
    Steps[step].Highlighted = highlighted;
    Steps[step].Bold = bold;
  }
}

void TMirrorView::SetStepText(TTurnStep step, const std::string& text) {
  ++Calls;
  // The dice step takes no text, so setting one is noted as a fault.
  if (Check(IsStep(step) && step != tsDice, "SetStepText(" + std::to_string(step) + ")"))
    Steps[step].Text = text;
}

void TMirrorView::SetMoveBackVisible(bool visible) {
  ++Calls;
  MoveBackVisible = visible;
}

void TMirrorView::SetDiceEnabled(bool enabled) {
  ++Calls;
  DiceEnabled = enabled;
}

void TMirrorView::ShowDiceFace(int face) {
  ++Calls;
  // 0 is refused although DiceFace starts there: the start picture cannot be brought back by a
  // call.
  if (Check(face >= 1 && face <= DiceFaceCount, "ShowDiceFace(" + std::to_string(face) + ")"))
    DiceFace = face;
}

void TMirrorView::StartDiceTimer() {
  ++Calls;
  TimerRunning = true;
}

void TMirrorView::StopDiceTimer() {
  ++Calls;
  TimerRunning = false;
}

void TMirrorView::SetStartButton(const std::string& caption, bool enabled) {
  ++Calls;
  // The result is not used: an unknown caption is noted and still stored, as it indexes nothing.
  Check(caption == "Start" || caption == "Weider", "SetStartButton(\"" + caption + "\")");
  StartCaption = caption;
  StartEnabled = enabled;
}

void TMirrorView::SetOptionsEnabled(bool enabled) {
  ++Calls;
  OptionsEnabled = enabled;
}

void TMirrorView::ShowMark(int index) {
  ++Calls;
  // The index is tested before the model's Marks is read, and below it the mark's own cell and
  // player before the colour is looked up.
  if (!Check(index >= 0 && index < MarkCapacity, "ShowMark(" + std::to_string(index) + ")") || !FGame)
    return;
  const TStrikeMark& m = FGame->Marks()[index];
  if (!Check(m.Cell >= 0 && m.Cell < SumCellCount && IsSlot(m.Player), "ShowMark of a mark off the grid"))
    return;
  // The colour is copied at this moment; a later change of the player's colour does not reach the
  // mark until it is shown again.
  Marks[index] = {true, m.Cell, m.Player, FGame->PlayerColors()[m.Player]};
}

void TMirrorView::HideMarks() {
  ++Calls;
  for (TShownMark& m : Marks)
    m.Visible = false;
}

void TMirrorView::ShowColorPicker(TColor color) {
  ++Calls;
  PickerVisible = true;
  PickerColor = color;
}

void TMirrorView::HideColorPicker() {
  ++Calls;
  PickerVisible = false;
}

void TMirrorView::SetSwatchColor(int player, TColor color) {
  ++Calls;
  if (Check(IsSlot(player), "SetSwatchColor(" + std::to_string(player) + ")"))
    Swatches[player] = color;
}

bool TMirrorView::IsKnownMessage(const TShownMessage& m) const {
  for (const TKnownBox& box : KnownBoxes)
    if (m.Caption == box.Caption && m.Text == box.Text && m.Kind == box.Kind)
      return true;
  // The box at the end of the game names the winner, so it is accepted only while the phase is
  // tpGameOver and the text names the current player. The model must have set both before it shows
  // the box.
  return FGame && m.Caption == "Enn vum Spill" && m.Kind == mkInformation && FGame->Phase() == tpGameOver &&
         m.Text == "Gewënner ass: " + FGame->PlayerNames()[FGame->CurrentPlayer()];
}

void TMirrorView::ShowMessage(const std::string& caption, const std::string& text, TMessageKind kind) {
  ++Calls;
  Messages.push_back({caption, text, kind});
  Check(IsKnownMessage(Messages.back()), "ShowMessage(\"" + caption + "\", \"" + text + "\")");
  // TimerRunning is tested anew before each tick, because a tick may stop the timer: with
  // TicksPerBox 5 and a stop in the second tick, NestedTicks grows by 2. Should a tick open
  // another box, this loop runs again one level deeper.
  for (int i = 0; i < TicksPerBox && TimerRunning && FGame; ++i) {
    ++NestedTicks;
    FGame->DiceTick();
  }
}
