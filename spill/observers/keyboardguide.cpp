// The keyboard guide: where the focus goes as the game goes on.
#include "keyboardguide.h"

#include "access/accessible.h"
#include "access/announcer.h"
#include "game.h"
#include "panels/playerpanel.h"
#include "panels/turnpanel.h"
#include "scene/scenekeys.h"
#include "typedsum.h"
#include "widgets/colorbox.h"

#include <QPushButton>

TKeyboardGuide::TKeyboardGuide(const TGame& game, TScene& scene, const TTurnPanel& turn,
                               const TPlayerPanel& players, const TResultGrid& grid, TAnnouncer& announcer,
                               std::function<void(int)> choose)
    : FGame(game), FTurn(turn), FPlayers(players), FAnnouncer(announcer), FChoose(std::move(choose)),
      FKeys(new TSceneKeys(scene)) {
  connect(FKeys, &TSceneKeys::keyPressed, this, &TKeyboardGuide::SceneKeyPressed);
  auto* typed = new TTypedSum(game, grid, scene, *FKeys, announcer);
  connect(FKeys, &TSceneKeys::digitTyped, typed, &TTypedSum::Digit);
}

bool TKeyboardGuide::KeyboardPlay() const {
  return FKeys->Enabled();
}

// Space on a swatch opened the picker: its list takes the focus, so that the
// arrow keys go through the colours without choosing one.
void TKeyboardGuide::SceneKeyPressed(TItem item) {
  TColorBox* picker = FPlayers.Picker();
  if (!FPlayers.IsSwatch(item) || !picker || !picker->isVisible())
    return;
  picker->setFocus(Qt::OtherFocusReason);
  picker->showPopup();
  FAnnouncer.Say(PickerOpenedSpoken(FGame.PlayerColors()[FGame.ColorPlayer()]));
}

// With the keyboard, a colour is chosen once the picker has finished with
// the key, one choice at a time: Qt's screen reader bridge may hand the list
// a key press a second time (when the screen reader was slow to answer it),
// and a taken colour must be warned of once per choice.
void TKeyboardGuide::PickerActivated(int index) {
  if (!KeyboardPlay()) {
    FChoose(index);
    return;
  }
  if (FColorChoicePending)
    return;
  FColorChoicePending = true;
  QMetaObject::invokeMethod(
      this,
      [this, index] {
        TColorBox* picker = FPlayers.Picker();
        if (picker && picker->isVisible()) {
          FChoose(index);
          FKeys->FocusItem(FPlayers.Swatch(FGame.ColorPlayer()));
        }
        FColorChoicePending = false;
      },
      Qt::QueuedConnection);
}

void TKeyboardGuide::FollowGame(TTurnPhase before) {
  const TTurnPhase now = FGame.Phase();
  if (!KeyboardPlay() || now == before)
    return;
  switch (now) {
  case tpAwaitRoll:
    FTurn.DiceButton()->setFocus(Qt::OtherFocusReason);
    break;
  case tpAwaitAnswer:
    FocusGrid();
    break;
  case tpSetup:
  case tpTurnDone:
    FTurn.StartButton()->setFocus(Qt::OtherFocusReason);
    break;
  default: // the roll runs, or the game is over: the keyboard stays where it is
    break;
  }
}

void TKeyboardGuide::FocusGrid() {
  FKeys->FocusItem(FKeys->Remembered(irClick));
}

// The dice button is disabled at the end of a roll: the keyboard goes on to
// the grid, where the answer is given, instead of the next stop in the chain.
void TKeyboardGuide::LeavingDice() {
  if (KeyboardPlay() && FTurn.DiceButton()->hasFocus())
    FocusGrid();
}

// The picker hides once a colour is chosen: the keyboard goes back to the
// swatch it was opened from.
void TKeyboardGuide::LeavingPicker() {
  TColorBox* picker = FPlayers.Picker();
  if (!KeyboardPlay() || !picker || !picker->hasFocus())
    return;
  const int player = FGame.ColorPlayer();
  if (player >= 0 && player < MaxPlayers)
    FKeys->FocusItem(FPlayers.Swatch(player));
}
