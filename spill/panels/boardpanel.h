// The board: its silver ground, the 30 tiles with their tasks, the pawns on
// them, and the title above it. Everything of it is drawn in the scene.
#pragma once

#include "controls.h"
#include "scene/scene.h"
#include "tables/layout.h"
#include "types.h"

#include <QString>

#include <array>

class QWidget;

class TBoardPanel {
public:
  explicit TBoardPanel(TScene& scene) : FScene(scene) {}

  // Adds the ground, the tiles, the task texts and the pawns (over the texts).
  void Build(const QWidget* client);
  // Adds one of the board's entries of TextControls (the title).
  void Add(QWidget* client, const TControlEntry& entry);
  // Places the board's real controls (it has none so far) at the scale; the
  // scene draws its items at its own.
  void SetScale(double scale) { FPlaces.SetScale(scale); }

  // The task of a field ("12 + 9"; empty on START and ZIEL).
  void SetFieldCaption(int field, const QString& text);
  // Puts the pawn in its quarter of the tile; whether it moved.
  bool PlacePawn(int player, int field);
  // Shows the slot's pawn in the player's colour and with their name, or hides it.
  void ShowPawn(int player, bool active, const QColor& color, const QString& name);
  void NamePawn(int player, const QString& name);

private:
  TScene& FScene;
  TControlPlaces FPlaces;
  std::array<TItem, FieldCount> FieldShapes{};
  std::array<TItem, FieldCount> TaskTexts{};
  std::array<TItem, MaxPlayers> PawnShapes{};
};
