// The result grid, built from layout.h.
#include "resultgrid.h"

#include "access/accessible.h"
#include "controls.h"
#include "look/contrast.h"
#include "tables/layout.h"
#include "widgets/colorbox.h"

#include <algorithm>

// Separate loops, not one per cell, give the stacking: a value added after all the bars stays
// readable on a struck cell.
void TResultGrid::Build() {
  for (int c = 0; c < SumCellCount; ++c) {
    TSceneItem square = Shape(ikRectangle, Numbered("shSum", c + 1), CellRect(c), QColorOf(CellColor));
    // The value's text covers the same rectangle and speaks for the cell, so the square stays
    // silent.
    square.Access = iaNone;
    FScene.Add(square);
  }
  for (int m = 0; m < MarkCapacity; ++m) {
    // The position is a placeholder: the bars are a pool, and ShowMark moves one to its cell.
    TSceneItem bar =
        Shape(ikRectangle, Numbered("MarkShape", m + 1), {0, 0, MarkWidth, MarkHeight}, QColorOf(CellColor));
    bar.Visible = false;
    MarkShapes[m] = FScene.Add(bar);
  }
  for (int c = 0; c < SumCellCount; ++c) {
    TSceneItem cell;
    cell.Kind = ikText;
    cell.Name = Numbered("stSum", c + 1);
    cell.Rect = QRectOf(CellRect(c));
    cell.Pen = FScene.palette().color(QPalette::WindowText);
    cell.Text = QString::number(SumCellValues[c]);
    cell.AccessibleName = CellName(c); // which of the cells of its value it is
    cell.Font = frCell;
    cell.Centred = true;
    cell.Access = iaButton;
    cell.Reaction = irClick;
    cell.Tag = c;
    SumTexts[c] = FScene.Add(cell);
  }
}

// A bar whose colour reads poorly on the white cell gets an edge in a darker shade.
void TResultGrid::ShowMark(int index, const TStrikeMark& mark, const QColor& color, const QString& player) {
  // Callers keep the index below MarkCapacity.
  const TItem bar = MarkShapes[index];
  FScene.Move(bar, FScene.Item(SumTexts[mark.Cell]).Rect.topLeft() + QPoint(0, MarkTopOffset(mark.Player)));
  FScene.SetPen(bar, ShadeWithContrast(color, QColorOf(CellColor), MarkMinContrast));
  FScene.SetBrush(bar, color);
  FScene.SetAccessibleName(bar, MarkName(player, SumCellValues[mark.Cell]));
  FScene.SetVisible(bar, true);
  QString& struck = FStruckBy[mark.Cell];
  // The name is appended at each call, so marks are to be hidden before they are all shown again,
  // or names would double.
  struck = struck.isEmpty() ? player : struck + QString::fromUtf8(WindowText::NameSeparator) + player;
  // Indices count from 0: bar 4 makes the count 5, and showing bar 2 afterwards leaves it at 5.
  FMarksShown = std::max(FMarksShown, index + 1);
}

void TResultGrid::HideMarks() {
  for (TItem bar : MarkShapes)
    FScene.SetVisible(bar, false);
  for (QString& struck : FStruckBy)
    struck.clear();
  FMarksShown = 0;
}
