// What the panels build their parts with: the scene's shapes and captions,
// and the real controls, placed at the layout's rectangles.
#pragma once

#include "scene/scene.h"
#include "tables/layout.h"

#include <QRect>
#include <QString>

#include <vector>

class QFont;
class QLineEdit;
class QWidget;

// "shField" and 3 give "shField3".
QString Numbered(const char* prefix, int number);
QRect QRectOf(const TRect& rect);

// A panel's real controls, each with its rectangle of the layout, placed at
// the panel's scale: the rectangle's corner and size in whole pixels.
class TControlPlaces {
public:
  // Names the widget and places it at the scale; an auto-sized one is sized to its text there.
  void Place(QWidget* widget, const QString& name, const TRect& rect);
  // Places every control anew at `scale` pixels per pixel of the layout.
  void SetScale(double scale);
  double Scale() const { return FScale; }
  // The rectangle of the layout the control was placed at, or none.
  const TRect* LayoutOf(const QWidget* widget) const;

private:
  struct TPlaced {
    QWidget* Widget;
    TRect Rect;
  };
  void PlaceAtScale(const TPlaced& placed) const;

  std::vector<TPlaced> FPlaced;
  double FScale = 1;
};
// A drawn shape that a screen reader sees as a graphic.
TSceneItem Shape(TItemKind kind, const QString& name, const TRect& rect, const QColor& brush);

// One entry of TextControls as built: a caption of the scene, or a real control.
struct TBuiltControl {
  TItem Caption;              // a label or static text
  QWidget* Control = nullptr; // an edit box, a button, or the picker's caption
};
// The width an edit box leaves its text: inside its frame and text margins,
// less the box's own margins and a pixel for the cursor. Its frame and its
// margins keep their pixels at every scale.
int TextRoom(const QLineEdit* edit);
// The box's font at the scale: the window's, or smaller where the box's
// fixed margins leave its text less room than the scale gives the font.
QFont FittedFont(const QLineEdit* edit, const QFont& windowFont, int layoutWidth, double scale);

// Builds the entry: captions into the scene (the picker's caption is a real
// label, the buddy of the picker), edit boxes and buttons as widgets of the
// client, placed among `places`.
TBuiltControl BuildControl(QWidget* client, TScene& scene, TControlPlaces& places,
                           const TControlEntry& entry);

// The ranges of the indices the rules hand the panels.
constexpr bool IsSlot(int player) {
  return player >= 0 && player < MaxPlayers;
}
constexpr bool IsField(int field) {
  return field >= 0 && field < FieldCount;
}
constexpr bool IsStep(TTurnStep step) {
  return static_cast<int>(step) >= 0 && static_cast<int>(step) < TurnStepCount;
}
