// The result grid: 42 white cells with their sums, and a strike bar for each
// player on each cell, drawn in the player's colour once they struck it.
#pragma once

#include "scene/scene.h"
#include "types.h"

#include <QColor>
#include <QString>

#include <array>

class TResultGrid {
public:
  explicit TResultGrid(TScene& scene) : FScene(scene) {}

  // Adds the cells' squares, the bars (hidden) over them and the values over those.
  void Build();

  TItem Cell(int cell) const { return SumTexts.at(cell); }
  // Shows bar `index` on the struck cell, in the row of the player who struck it.
  void ShowMark(int index, const TStrikeMark& mark, const QColor& color, const QString& player);
  void HideMarks();
  // How many bars were shown since they were last hidden.
  int MarksShown() const { return FMarksShown; }
  // The names of the players who struck the cell, in the order they did.
  const QString& StruckBy(int cell) const { return FStruckBy.at(cell); }

private:
  TScene& FScene;
  std::array<TItem, SumCellCount> SumTexts{};
  std::array<TItem, MarkCapacity> MarkShapes{};
  std::array<QString, SumCellCount> FStruckBy{};
  int FMarksShown = 0;
};
