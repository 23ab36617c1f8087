// The player panel: a row for each player slot with its number, its name box
// and its colour swatch under the column headings, and the colour picker
// below them while a player chooses a colour.
#pragma once

#include "controls.h"
#include "scene/scene.h"
#include "tables/layout.h"
#include "types.h"

#include <QString>

#include <array>
#include <functional>

class QLabel;
class QLineEdit;
class QObject;
class QWidget;
class TColorBox;
class TNameEdit;

class TPlayerPanel {
public:
  // The picker reports the entry chosen in its list to `picked`, in `context`
  // (the window, which outlives the picker's connection).
  TPlayerPanel(QWidget* client, TScene& scene, QObject* context, std::function<void(int)> picked);

  // Adds one of the panel's entries of TextControls (the headings, the picker's caption).
  void Add(const TControlEntry& entry);
  // Adds the rows; the slots beyond the starting player count are hidden.
  void BuildRows();
  // Tab goes from `first` through the name boxes (and the picker, once it is
  // made) to `next`, and from there to `last`.
  void ChainTabs(QWidget* first, QWidget* next, QWidget* last);
  // Places the rows' boxes, the picker and its caption at the scale, the
  // picker's entries as high as the scale makes them.
  void SetScale(double scale);

  TNameEdit* NameBox(int player) const { return NameEdits.at(player); }
  TItem Swatch(int player) const { return ColorShapes.at(player); }
  bool IsSwatch(TItem item) const;
  // The picker, or null before it is first shown.
  TColorBox* Picker() const { return cobColors; }

  // Shows the slot's row, or hides it; an active row shows the name and the colour.
  void ShowPlayer(int player, bool active, const QString& name, TColor color);
  // The swatch speaks the player's name and its colour.
  void NameSwatch(int player, const QString& name, TColor color);
  void SetNameLocked(int player, bool locked);
  void SetNameHighlight(int player, bool on);
  void SetSwatchColor(int player, TColor color);
  // The picker with its caption, on the colour; choosing in it reports nothing yet.
  void ShowPicker(TColor color);
  void HidePicker();

private:
  TColorBox* MakePicker();

  QWidget* FClient;
  TScene& FScene;
  QObject* FContext;
  std::function<void(int)> FPicked;
  TControlPlaces FPlaces;
  std::array<QLineEdit*, MaxPlayers> PlayerEdits{};
  std::array<TNameEdit*, MaxPlayers> NameEdits{};
  std::array<TItem, MaxPlayers> ColorShapes{};
  QLabel* FPickerCaption = nullptr;
  TColorBox* cobColors = nullptr; // made when it is first shown
  QWidget* FTabNext = nullptr;
  QWidget* FTabLast = nullptr;
};
