// A TGameView without a window: it keeps what the window would show, counts
// the calls, notes every argument a window could not show, answers each
// message box at once and, like the window's event loop, lets the running die
// timer tick while a box is open.
#pragma once

#include "game.h"

#include <array>
#include <string>
#include <vector>

struct TShownMark {
  bool Visible = false;
  int Cell = 0;
  int Player = 0;
  TColor Color = 0;
};

struct TShownStep {
  bool Highlighted = false;
  bool Bold = false;
  std::string Text;
};

struct TShownMessage {
  std::string Caption;
  std::string Text;
  TMessageKind Kind = mkWarning;
};

class TMirrorView : public TGameView {
public:
  TMirrorView();
  // The model read by ShowPlayers and ShowMark, and ticked inside boxes.
  void Attach(TGame& game) { FGame = &game; }
  // Ticks delivered inside each message box while the timer runs (0: none).
  int TicksPerBox = 0;

  // What the window shows; the start values are those of a fresh window.
  std::array<std::string, FieldCount> FieldCaptions;
  std::array<int, MaxPlayers> Pawns{};
  std::array<bool, MaxPlayers> SlotVisible{};    // the first InitialPlayerCount
  std::array<std::string, MaxPlayers> NameTexts; // InitialNames
  std::array<TColor, MaxPlayers> PawnColors = InitialColors;
  std::array<TColor, MaxPlayers> Swatches = InitialColors;
  std::array<bool, MaxPlayers> NameLocked{};
  std::array<bool, MaxPlayers> NameHighlight{};
  std::string RoundCaption = "Ronn.";
  std::array<TShownStep, TurnStepCount> Steps{};
  bool MoveBackVisible = true;
  bool DiceEnabled = false;
  int DiceFace = 0; // 0: the start picture
  bool TimerRunning = false;
  std::string StartCaption = "Start";
  bool StartEnabled = true;
  bool OptionsEnabled = true;
  std::array<TShownMark, MarkCapacity> Marks{};
  bool PickerVisible = false;
  TColor PickerColor = 0;

  std::vector<TShownMessage> Messages;
  std::vector<std::string> Faults; // calls no window could carry out
  long Calls = 0;
  long NestedTicks = 0;

  void SetFieldCaption(int field, const std::string& text) override;
  void PlacePawn(int player, int field) override;
  void ShowPlayers() override;
  void SetNameLocked(int player, bool locked) override;
  void SetNameHighlight(int player, bool on) override;
  void SetRoundCaption(const std::string& text) override;
  void SetStepLook(TTurnStep step, bool highlighted, bool bold) override;
  void SetStepText(TTurnStep step, const std::string& text) override;
  void SetMoveBackVisible(bool visible) override;
  void SetDiceEnabled(bool enabled) override;
  void ShowDiceFace(int face) override;
  void StartDiceTimer() override;
  void StopDiceTimer() override;
  void SetStartButton(const std::string& caption, bool enabled) override;
  void SetOptionsEnabled(bool enabled) override;
  void ShowMark(int index) override;
  void HideMarks() override;
  void ShowColorPicker(TColor color) override;
  void HideColorPicker() override;
  void SetSwatchColor(int player, TColor color) override;
  void ShowMessage(const std::string& caption, const std::string& text, TMessageKind kind) override;

private:
  bool Check(bool ok, const std::string& what);
  bool IsKnownMessage(const TShownMessage& m) const;

  TGame* FGame = nullptr;
};
