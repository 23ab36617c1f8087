// Prints the window's layout (spill/tables/layout.h) as shell assignments,
// NAME=NUMBER one a line, in pixels of the client area below the menu bar:
// the scripts that drive the real window (tests/smoke/xsession.sh) take
// their places from it, so the program's tables are their one source.
// Usage: mondakuru_layoutvars
#include "tables/layout.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

namespace {

// The place of the control NAME in TextControls; no such control stops the build.
constexpr TRect ControlRect(std::string_view name) {
  for (const TControlEntry& entry : TextControls)
    if (name == entry.Name)
      return entry.Rect;
  throw "no control of that name in TextControls";
}

// The right and bottom edges farthest from the corner among the parts of a
// fixed size: the controls that do not size themselves to their text, the
// board, the die, the colour picker and the last result cell.
constexpr TOffset FarEdges() {
  TOffset far;
  const auto take = [&far](const TRect& rect) {
    far.Dx = std::max(far.Dx, rect.Left + rect.Width);
    far.Dy = std::max(far.Dy, rect.Top + rect.Height);
  };
  for (const TControlEntry& entry : TextControls)
    if (entry.Rect.Width != AutoSize && entry.Rect.Height != AutoSize)
      take(entry.Rect);
  for (const TRect& rect : {BoardRect, DiceRect, ColorBoxRect, CellRect(SumCellCount - 1)})
    take(rect);
  return far;
}

constexpr TRect StartTile = FieldRect(StartField);
// Pawn 1 on START.
constexpr TRect FirstPawn{StartTile.Left + PawnOffsets[0].Dx, StartTile.Top + PawnOffsets[0].Dy, PawnWidth,
                          PawnHeight};
constexpr TRect DiceButton = ControlRect("btDice");
constexpr TRect StartButton = ControlRect("btStart");
constexpr TRect RoundCaption = ControlRect("laPlayer");
constexpr TOffset Far = FarEdges();

void Print(const char* name, int value) {
  std::printf("%s=%d\n", name, value);
}

void PrintRect(const char* name, const TRect& rect) {
  std::printf("%s_LEFT=%d\n%s_TOP=%d\n", name, rect.Left, name, rect.Top);
  if (rect.Width != AutoSize && rect.Height != AutoSize)
    std::printf("%s_WIDTH=%d\n%s_HEIGHT=%d\n", name, rect.Width, name, rect.Height);
}

} // namespace

int main() {
  Print("CLIENT_WIDTH", ClientWidth);
  Print("CLIENT_HEIGHT", ClientHeight);
  Print("MENU_HEIGHT", MenuBarHeight);
  Print("WINDOW_LEFT", WindowLeft); // the window's place on the screen
  Print("WINDOW_TOP", WindowTop);
  Print("TILE_PITCH", TilePitch);
  PrintRect("BOARD", BoardRect);
  PrintRect("START_TILE", StartTile);
  PrintRect("PAWN", FirstPawn); // a triangle, its apex at the top
  PrintRect("CELL", CellRect(0));
  Print("CELL_PITCH", CellPitch); // cell c: column c % CELL_COLUMNS, row c / CELL_COLUMNS
  Print("CELL_COLUMNS", CellColumns);
  Print("CELL_COUNT", SumCellCount);
  Print("MARK_OFFSET", MarkTopOffset(0)); // player 1's strike bar, below a cell's top
  Print("MARK_HEIGHT", MarkHeight);
  PrintRect("DIE", DiceRect);
  PrintRect("DICE_BUTTON", DiceButton);
  PrintRect("START_BUTTON", StartButton);
  PrintRect("ROUND_CAPTION", RoundCaption); // sized to its text: its corner only
  Print("FAR_RIGHT", Far.Dx);
  Print("FAR_BOTTOM", Far.Dy);
  Print("SMALLEST_SCALE_PERMILLE", int(SmallestLayoutScale * 1000 + 0.5)); // on the screen
  return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
}
