// The display operations the rules call; the main window implements them,
// tests implement them with a recording view.
#pragma once

#include "types.h"

#include <string>

class TGameView {
public:
  virtual ~TGameView() = default;
  // Text shown inside board field 0..29.
  virtual void SetFieldCaption(int field, const std::string& text) = 0;
  // Moves the pawn of slot 0..3 into the field, at the slot's own corner.
  virtual void PlacePawn(int player, int field) = 0;
  // Redraws the player panel from the model's count, names and colours.
  virtual void ShowPlayers() = 0;
  // Locked: the name box is read-only and no Tab stop.
  virtual void SetNameLocked(int player, bool locked) = 0;
  // On: the name box takes the system highlight background.
  virtual void SetNameHighlight(int player, bool on) = 0;
  virtual void SetRoundCaption(const std::string& text) = 0;
  // The step caption in highlight or default colour, bold or plain.
  virtual void SetStepLook(TTurnStep step, bool highlighted, bool bold) = 0;
  // Text of the step's read-only box (never called for tsDice).
  virtual void SetStepText(TTurnStep step, const std::string& text) = 0;
  // Shows or hides step 5, caption and box together.
  virtual void SetMoveBackVisible(bool visible) = 0;
  virtual void SetDiceEnabled(bool enabled) = 0;
  // The die picture shows face 1..6.
  virtual void ShowDiceFace(int face) = 0;
  // Start or stop the 50 ms animation timer; starting a running timer or
  // stopping a stopped one changes nothing.
  virtual void StartDiceTimer() = 0;
  virtual void StopDiceTimer() = 0;
  virtual void SetStartButton(const std::string& caption, bool enabled) = 0;
  // The settings menu as a whole.
  virtual void SetOptionsEnabled(bool enabled) = 0;
  // Shows strike mark `index` of the model over its cell in its player's colour.
  virtual void ShowMark(int index) = 0;
  // Hides all strike marks.
  virtual void HideMarks() = 0;
  // Shows the colour picker with `color` selected.
  virtual void ShowColorPicker(TColor color) = 0;
  virtual void HideColorPicker() = 0;
  virtual void SetSwatchColor(int player, TColor color) = 0;
  // Modal box with one OK button; returns when it is closed.
  virtual void ShowMessage(const std::string& caption, const std::string& text, TMessageKind kind) = 0;
};
