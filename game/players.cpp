// Players and settings: count, names, colours and the two rule settings.
#include "game.h"
#include "names.h"
#include "texts.h"

// Applies edits of the player slots and the two rule settings to the game state and has the view
// show the result. A name or colour is stored only when no other slot in play holds it; a refused
// one leaves the stored value alone and brings a warning. Choosing a colour takes two calls in the
// setup phase: BeginColorChoice keeps the slot in FColorPlayer, and ChooseColor writes to that
// slot.
void TGame::SetPlayerCount(int n) {
  if (n < MinPlayers || n > MaxPlayers)
    return;
  FPlayerCount = n;
  FView.ShowPlayers();
}

// For a text already cleaned of what never enters a name.
bool TGame::IsNameValid(int player, const std::string& text) const {
  if (IsBlank(text))
    return false;
  // Skipping the player's own slot lets a name be entered again unchanged. The comparison is byte
  // for byte, so "Anna" and "ANNA" count as different.
  for (int k = 0; k < FPlayerCount; ++k)
    if (k != player && FPlayerNames[k] == text)
      return false;
  return true;
}

bool TGame::IsColorFree(int player, TColor color) const {
  for (int k = 0; k < FPlayerCount; ++k)
    if (k != player && FPlayerColors[k] == color)
      return false;
  return true;
}

void TGame::RenamePlayer(int player, const std::string& text) {
  if (player < 0 || player >= MaxPlayers)
    return;
  const std::string name = CleanName(text);
  if (IsNameValid(player, name))
    FPlayerNames[player] = name;
  else
    FView.ShowMessage(RuleText::WarningCaption, RuleText::NameInvalid, mkWarning);
  // Runs after a refusal too, so the view is brought back in line with the stored name.
  FView.ShowPlayers();
}

void TGame::BeginColorChoice(int player) {
  if (FPhase != tpSetup || player < 0 || player >= MaxPlayers)
    return;
  FColorPlayer = player;
  FView.ShowColorPicker(FPlayerColors[player]);
}

void TGame::ChooseColor(TColor color) {
  if (FPhase != tpSetup)
    return;
  // The swatch gets the picked colour before the check; ShowPlayers below follows once the stored
  // colour is settled, whether it changed or not.
  FView.SetSwatchColor(FColorPlayer, color);
  if (IsColorFree(FColorPlayer, color))
    FPlayerColors[FColorPlayer] = color;
  else
    FView.ShowMessage(RuleText::WarningCaption, RuleText::ColorInvalid, mkWarning);
  FView.HideColorPicker();
  FView.ShowPlayers();
}

void TGame::SetMistakeRule(TMistakeRule rule) {
  if (rule < 0 || rule >= MistakeRuleCount)
    return;
  FMistakeRule = rule;
}

void TGame::SetArrivalRule(TArrivalRule rule) {
  FArrivalRule = rule;
}
