// A TGameView that shows nothing, so that a benchmark times the rules alone.
#pragma once

#include "gameview.h"

// Gives each operation an empty body, so a TGame can run on it; the rules still build their
// captions and make the virtual calls.
class TNullView : public TGameView {
public:
  void SetFieldCaption(int, const std::string&) override {}
  void PlacePawn(int, int) override {}
  void ShowPlayers() override {}
  void SetNameLocked(int, bool) override {}
  void SetNameHighlight(int, bool) override {}
  void SetRoundCaption(const std::string&) override {}
  void SetStepLook(TTurnStep, bool, bool) override {}
  void SetStepText(TTurnStep, const std::string&) override {}
  void SetMoveBackVisible(bool) override {}
  void SetDiceEnabled(bool) override {}
  void ShowDiceFace(int) override {}
  // Nothing ticks by itself here: whoever drives the game calls DiceTick until the roll ends.
  void StartDiceTimer() override {}
  void StopDiceTimer() override {}
  void SetStartButton(const std::string&, bool) override {}
  void SetOptionsEnabled(bool) override {}
  void ShowMark(int) override {}
  void HideMarks() override {}
  void ShowColorPicker(TColor) override {}
  void HideColorPicker() override {}
  void SetSwatchColor(int, TColor) override {}
  // Returns at once instead of waiting for a click, so play goes straight on.
  void ShowMessage(const std::string&, const std::string&, TMessageKind) override {}
};
