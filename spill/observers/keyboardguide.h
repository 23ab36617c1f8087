// Keyboard play while an assistive technology is active: the swatches and
// the result cells are keyboard stops after the dice button, a swatch opens
// the picker's list, a sum typed on the grid goes to its cell, and the focus
// follows the game to the control that leads on. Without an assistive
// technology none of this acts.
#pragma once

#include "scene/scene.h"
#include "types.h"

#include <QObject>

#include <functional>

class QWidget;
class TAnnouncer;
class TGame;
class TPlayerPanel;
class TResultGrid;
class TSceneKeys;
class TTurnPanel;

class TKeyboardGuide : public QObject {
public:
  // `choose` chooses the colour of the picker's entry, as the picker's own choice does.
  TKeyboardGuide(const TGame& game, TScene& scene, const TTurnPanel& turn, const TPlayerPanel& players,
                 const TResultGrid& grid, TAnnouncer& announcer, std::function<void(int)> choose);

  bool KeyboardPlay() const;
  // After an event: where the keyboard goes when it changed the phase.
  void FollowGame(TTurnPhase before);
  // The dice button is about to be disabled.
  void LeavingDice();
  // The picker is about to hide.
  void LeavingPicker();
  // An entry of the picker's list was chosen.
  void PickerActivated(int index);

private:
  void SceneKeyPressed(TItem item);
  void FocusGrid();

  const TGame& FGame;
  const TTurnPanel& FTurn;
  const TPlayerPanel& FPlayers;
  TAnnouncer& FAnnouncer;
  std::function<void(int)> FChoose;
  TSceneKeys* FKeys;                // the scene's keyboard stops, owned by the scene
  bool FColorChoicePending = false; // a colour chosen with the keyboard, until its choice has run
};
