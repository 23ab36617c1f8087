// The turn panel: the round caption, the five steps of a turn with their
// captions and boxes, the die with its button, and the Start button.
#pragma once

#include "controls.h"
#include "scene/scene.h"
#include "tables/layout.h"
#include "types.h"

#include <QString>

#include <array>

class QLineEdit;
class QPushButton;
class QWidget;

class TTurnPanel {
public:
  TTurnPanel(QWidget* client, TScene& scene) : FClient(client), FScene(scene) {}

  // Adds one of the panel's entries of TextControls (captions, boxes, buttons).
  void Add(const TControlEntry& entry);
  // Adds the die, showing the start picture; the last item of the scene.
  void BuildDice();
  // Places the buttons and the step boxes at the scale. The boxes' texts
  // take fonts that leave every text the room it has in the layout with the
  // turn's first text or Start (empty, a box shows no font), at once later.
  void SetScale(double scale);

  QPushButton* DiceButton() const { return btDice; }
  QPushButton* StartButton() const { return btStart; }

  void SetRoundCaption(const QString& text);
  // A highlighted caption is drawn in the highlight colour, or the nearest
  // shade of it that reads on the window.
  void SetStepLook(TTurnStep step, bool highlighted, bool bold);
  // The step's box shows the text from its start; whether it has a box (tsDice has none).
  bool SetStepText(TTurnStep step, const QString& text);
  void SetMoveBackVisible(bool visible);
  void SetDiceEnabled(bool enabled);
  // Shows the face's picture, or the drawn face when its file cannot be
  // read; returns why it could not, or an empty text.
  QString ShowDiceFace(int face);
  void SetStartButton(const QString& caption, bool enabled);
  // Draws, once at each scale, the glyphs that a roll's end shows first:
  // the step captions in bold and the boxes' digits and words in their fonts.
  void PrepareGlyphs();

private:
  QColor StepPen(bool highlighted) const;
  void FitBoxes();

  QWidget* FClient;
  TScene& FScene;
  TControlPlaces FPlaces;
  TItem FRoundCaption;
  std::array<TItem, TurnStepCount> FStepCaptions{};   // by TTurnStep
  std::array<QLineEdit*, TurnStepCount> FStepBoxes{}; // by TTurnStep; none for tsDice
  TItem FDicePicture;
  QPushButton* btDice = nullptr;
  QPushButton* btStart = nullptr;
  bool FGlyphsPrepared = false; // at the scale laid out last
  double FScale = 1;
  bool FBoxesFitted = false; // the boxes' fonts follow the scale
};
