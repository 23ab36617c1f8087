// Keyboard play while an assistive technology is active: the swatches and
// the result cells are keyboard stops after the dice button, a swatch opens
// the picker's list, and the focus follows the game to the control that
// leads on. Without an assistive technology none of this acts.
#include "access/accessible.h"
#include "access/announcer.h"
#include "fquib.h"
#include "scene/scene.h"
#include "scene/scenekeys.h"
#include "widgets/colorbox.h"

#include <QPushButton>

void TfQuib::BuildKeyboard() {
  FSceneKeys = new TSceneKeys(*pbScene);
  connect(FSceneKeys, &TSceneKeys::keyPressed, this, &TfQuib::SceneKeyPressed);
}

bool TfQuib::KeyboardPlay() const {
  return FSceneKeys && FSceneKeys->Enabled();
}

// Space on a swatch opened the picker: its list takes the focus, so that the
// arrow keys go through the colours without choosing one.
void TfQuib::SceneKeyPressed(TItem item) {
  const bool swatch = std::find(ColorShapes.begin(), ColorShapes.end(), item) != ColorShapes.end();
  if (!swatch || !cobColors || !cobColors->isVisible())
    return;
  cobColors->setFocus(Qt::OtherFocusReason);
  cobColors->showPopup();
  FAnnouncer->Say(PickerOpenedSpoken(FGame->PlayerColors()[FGame->ColorPlayer()]));
}

// With the keyboard, a colour is chosen once the picker has finished with
// the key, one choice at a time: Qt's screen reader bridge may hand the list
// a key press a second time (when the screen reader was slow to answer it),
// and a taken colour must be warned of once per choice.
void TfQuib::PickerActivated(int index) {
  if (!KeyboardPlay()) {
    cobColorsChange(index);
    return;
  }
  if (FColorChoicePending)
    return;
  FColorChoicePending = true;
  QMetaObject::invokeMethod(
      this,
      [this, index] {
        if (cobColors && cobColors->isVisible()) {
          cobColorsChange(index);
          FSceneKeys->FocusItem(ColorShapes[FGame->ColorPlayer()]);
        }
        FColorChoicePending = false;
      },
      Qt::QueuedConnection);
}

// Where the keyboard goes after an event that changed the phase.
void TfQuib::FollowGame(TTurnPhase before) {
  const TTurnPhase now = FGame->Phase();
  if (!KeyboardPlay() || now == before)
    return;
  switch (now) {
  case tpAwaitRoll:
    btDice->setFocus(Qt::OtherFocusReason);
    break;
  case tpAwaitAnswer:
    FocusGrid();
    break;
  case tpSetup:
  case tpTurnDone:
    btStart->setFocus(Qt::OtherFocusReason);
    break;
  default: // the roll runs, or the game is over: the keyboard stays where it is
    break;
  }
}

void TfQuib::FocusGrid() {
  FSceneKeys->FocusItem(FSceneKeys->Remembered(irClick));
}

// The dice button is disabled at the end of a roll: the keyboard goes on to
// the grid, where the answer is given, instead of the next stop in the chain.
void TfQuib::KeepFocusFrom(QWidget* leaving) {
  if (KeyboardPlay() && leaving->hasFocus())
    FocusGrid();
}

// The picker hides once a colour is chosen: the keyboard goes back to the
// swatch it was opened from.
void TfQuib::ReturnFromPicker() {
  if (!KeyboardPlay() || !cobColors || !cobColors->hasFocus())
    return;
  const int player = FGame->ColorPlayer();
  if (player >= 0 && player < MaxPlayers)
    FSceneKeys->FocusItem(ColorShapes[player]);
}
