// Fixed geometry of the Mondakuru window, in pixels of its client area.
#pragma once

#include "scene/fontstyle.h"
#include "tables/windowtexts.h"
#include "types.h"

#include <array>
#include <cstdint>

struct TRect {
  int Left = 0;
  int Top = 0;
  int Width = 0; // -1: the control sizes itself to its text
  int Height = 0;
};

struct TOffset {
  int Dx = 0;
  int Dy = 0;
};

constexpr int ClientWidth = 1382;
constexpr int ClientHeight = 567;
constexpr int MenuBarHeight = 25; // the window is 592 high with its menu bar
constexpr int WindowLeft = 23;
constexpr int WindowTop = 52;
constexpr int AutoSize = -1;

// A control that sizes itself to its text, at its top left corner.
constexpr TRect AutoAt(int left, int top) {
  return {left, top, AutoSize, AutoSize};
}

// Board tiles: 80 px squares on a snake path with a pitch of 82 px.
constexpr int TileSize = 80;
constexpr int TilePitch = 82;

// Place of the tile of field 0..29.
constexpr TRect FieldRect(int f) {
  if (f <= 8)
    return {10 + TilePitch * f, 64, TileSize, TileSize};
  if (f == 9)
    return {666, 146, TileSize, TileSize};
  if (f <= 18)
    return {666 - TilePitch * (f - 10), 228, TileSize, TileSize};
  if (f <= 20)
    return {10, 310 + TilePitch * (f - 19), TileSize, TileSize};
  return {10 + TilePitch * (f - 21), 474, TileSize, TileSize};
}

// The task text of a field lies inside its tile.
constexpr TRect TaskTextRect(int f) {
  const TRect tile = FieldRect(f);
  return {tile.Left + 5, tile.Top + 25, tile.Width - 10, 30};
}

// Each pawn has its own quarter of a tile, by player slot.
constexpr auto PawnOffsets = std::to_array<TOffset>({{10, 5}, {45, 5}, {10, 40}, {45, 40}});
constexpr int PawnWidth = 25;
constexpr int PawnHeight = 30;
static_assert(PawnOffsets.size() == MaxPlayers,
              "PawnOffsets (spill/tables/layout.h) needs a place for each of MaxPlayers");
static_assert(
    [] {
      for (const TOffset& at : PawnOffsets)
        if (at.Dx < 0 || at.Dy < 0 || at.Dx + PawnWidth > TileSize || at.Dy + PawnHeight > TileSize)
          return false;
      return true;
    }(),
    "every pawn's place in PawnOffsets (spill/tables/layout.h) must lie inside its tile");

// Result cell 0..41: row c / 7, column c % 7, 40 px apart.
constexpr int CellColumns = 7;
constexpr int CellPitch = 40;
constexpr TRect CellRect(int c) {
  return {792 + CellPitch * (c % CellColumns), 256 + CellPitch * (c / CellColumns), 36, 36};
}

// Strike bars: one 36 x 3 row per player inside a cell.
constexpr int MarkWidth = 36;
constexpr int MarkHeight = 3;
constexpr int MarkTopOffset(int player) {
  return 5 + 8 * player;
}
static_assert(MarkTopOffset(MaxPlayers - 1) + MarkHeight <= CellRect(0).Height,
              "the last player's strike bar lies below its cell: MarkTopOffset (spill/tables/layout.h) needs "
              "a new spacing");
// The cells are white. A bar whose colour has less than this contrast against
// them gets a 1 px edge (its outline) in the palest darker shade that has it.
constexpr double MarkMinContrast = 3.0;

// A highlighted step caption is drawn in the system's highlight colour, or in
// the nearest shade of it with this contrast against the window (17 px text).
constexpr double CaptionMinContrast = 4.5;

// Player panel: one row per slot.
constexpr int PanelRowTop(int slot) {
  return 42 + 35 * slot;
}

// The repeated columns of the player panel.
struct TPanelColumn {
  const char* Prefix;
  int Left;
  int Width;
};
constexpr int PanelRowHeight = 31;
constexpr TPanelColumn PlayerColumn{"edPlayer", 800, 31};
constexpr TPanelColumn NameColumn{"edName", 873, 120};
constexpr TPanelColumn SwatchColumn{"shColor", 1035, 31};

// The single controls that show text, in the order they are made, each built
// by the panel it belongs to.
enum TControlKind { ckLabel, ckStaticText, ckEdit, ckButton };
enum TPanelId { pnBoard, pnPlayers, pnTurn };
enum TControlFlag : unsigned { cfNone = 0, cfHidden = 1, cfReadOnly = 2, cfCentred = 4, cfDisabled = 8 };

struct TControlEntry {
  const char* Name;
  TControlKind Kind;
  TRect Rect;
  const char* Caption;
  TFontRole Font;
  unsigned Flags;
  TPanelId Panel;
};

constexpr TControlEntry TextControls[] = {
    {"StaticText1", ckStaticText, {170, 10, 417, 29}, WindowText::Title, frTitle, cfCentred, pnBoard},
    {"Label1", ckLabel, AutoAt(792, 10), WindowText::Players, frUnderlined, cfNone, pnPlayers},
    {"Label2", ckLabel, AutoAt(873, 10), WindowText::Name, frUnderlined, cfNone, pnPlayers},
    {"Label3", ckLabel, AutoAt(1032, 10), WindowText::Color, frUnderlined, cfNone, pnPlayers},
    {"laColors", ckLabel, AutoAt(800, 197), WindowText::Color, frDefault, cfHidden, pnPlayers},
    {"laPlayer", ckLabel, AutoAt(1096, 10), WindowText::RoundAtStart, frRoundCaption, cfNone, pnTurn},
    {"laDice", ckLabel, AutoAt(1096, 50), WindowText::StepDice, frDefault, cfNone, pnTurn},
    {"btDice", ckButton, {1282, 90, 94, 31}, WindowText::Roll, frDefault, cfDisabled, pnTurn},
    {"laMove", ckLabel, AutoAt(1096, 150), WindowText::StepMove, frDefault, cfNone, pnTurn},
    {"edMove", ckEdit, {1096, 180, 280, 31}, "", frDefault, cfReadOnly, pnTurn},
    {"laCalc", ckLabel, AutoAt(1096, 228), WindowText::StepCalc, frDefault, cfNone, pnTurn},
    {"edCalc", ckEdit, {1096, 258, 280, 31}, "", frDefault, cfReadOnly | cfCentred, pnTurn},
    {"laResult", ckLabel, AutoAt(1096, 306), WindowText::StepResult, frDefault, cfNone, pnTurn},
    {"edResult", ckEdit, {1096, 334, 280, 31}, "", frDefault, cfReadOnly, pnTurn},
    {"laMoveBack", ckLabel, AutoAt(1096, 388), WindowText::StepMoveBack, frDefault, cfNone, pnTurn},
    {"edMoveBack", ckEdit, {1096, 416, 280, 31}, "", frDefault, cfReadOnly, pnTurn},
    {"btStart", ckButton, {972, 530, 94, 31}, RuleText::Start, frDefault, cfNone, pnTurn},
};

// The captions and boxes of the steps, by TTurnStep; step 1 has no box.
constexpr std::array<const char*, TurnStepCount> StepLabelNames = {"laDice", "laMove", "laCalc", "laResult",
                                                                   "laMoveBack"};
constexpr std::array<const char*, TurnStepCount> StepBoxNames = {nullptr, "edMove", "edCalc", "edResult",
                                                                 "edMoveBack"};
static_assert(
    [] {
      for (int s = 0; s < TurnStepCount; ++s)
        if (!StepLabelNames[s] || (s != tsDice && !StepBoxNames[s]))
          return false;
      return true;
    }(),
    "a new step needs its caption and its box here");

constexpr TRect BoardRect{4, 57, 749, 504};

// A colour written as 0xBBGGRR, blue in the high byte and red in the low:
// the order TColor keeps, so the value is the colour as it is.
constexpr TColor Bgr(std::uint32_t blueGreenRed) {
  return blueGreenRed;
}

// Fixed colours, as the players' colours are; START, ZIEL and the texts take
// the window's palette instead.
constexpr TColor BoardColor = Bgr(0xC0C0C0); // silver under the tiles
constexpr TColor TileColor = Bgr(0xFFFFFF);  // a field with a task
constexpr TColor CellColor = Bgr(0xFFFFFF);  // a result cell
constexpr TColor DiceColor = Bgr(0x000000);  // the die's face, behind its picture
constexpr TColor PipColor = Bgr(0x0045FF);   // orange-red pips of a drawn face
constexpr TRect DiceRect{1096, 80, 50, 50};
constexpr TRect ColorBoxRect{873, 194, 193, 26};
static_assert(PanelRowTop(MaxPlayers - 1) + PanelRowHeight <= ColorBoxRect.Top,
              "the last player's row runs into the colour picker: PanelRowTop and ColorBoxRect "
              "(spill/tables/layout.h)");
constexpr int ColorItemHeight = 20;
constexpr int DiceInterval = 50; // ms

static_assert(FieldRect(0).Left == 10 && FieldRect(29).Left == 666 && FieldRect(29).Top == 474);
static_assert(FieldRect(18).Left == 10 && FieldRect(19).Top == 310);

// The smallest scale the window is drawn at, in device pixels per pixel of
// the layout (its layout scale times the screen's pixel ratio): below it a
// screen gets the window at this scale, with its menu, the die button and as
// much of the result grid as fit. Measured in
// Andika as the program draws it (unhinted, at whole pixel sizes): its digits
// keep a 5 x 7 matrix (ISO 9241-3's least) and every two of them differ in 3
// or more half-inked pixels from 8 px up (at 7 px 0 and 3 differ in 2, and 4
// is 4 px high); the strokes of the highlighted 17 px step captions reach
// their 4.5:1 contrast on the screen from 9 px up (17 px at 0.50) and no
// longer at 8 px; every text of the window fits its control whole from 0.57
// up (at 0.56 "Wierfelen" is a pixel too wide for its button, from 0.52 down
// the picker's entries are lower than their names). At 0.57 the tasks are
// 10 px, the step boxes' texts 9 px and the grid's numbers 13 px; an
// 800 x 600 screen needs 0.577.
constexpr double SmallestLayoutScale = 0.57;
