// The scale and place of the window on the screen it is on, decided after the
// toolkit has started from what it tells of that screen. Everything here is
// in the screen's logical pixels, the toolkit's own: the device pixel ratio
// (the user's or the desktop's scale, which the toolkit applies to every
// window) multiplies them into the screen's pixels. The window is laid out at
// a layout scale (logical pixels per pixel of its layout): 1 where it fits,
// smaller where it does not, never so small on the screen that its texts
// could not be read.
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

// The largest side the toolkit gives a widget (QWIDGETSIZE_MAX), in logical pixels.
inline constexpr int LargestWindowSide = (1 << 24) - 1;

// What the toolkit tells of the screen the window is on.
struct TScreenInfo {
  QRect Monitor;         // the monitor (QScreen::geometry)
  QRect WorkArea;        // its free area without panels (QScreen::availableGeometry)
  double PixelRatio = 1; // screen pixels per logical pixel (QScreen::devicePixelRatio)
};

// The window as its layout has it.
struct TWindowShape {
  QSize Size;                 // the whole window with its menu bar, in pixels of the layout
  QPoint Place;               // where its frame's top-left corner goes at first
  int KeepRight = 0;          // the right edge of the die button: on the screen before the rest
  double SmallestScale = 0.5; // the smallest scale on the screen (layout scale × pixel ratio)
  double LargestScale = 1;    // the largest layout scale: 1, or the user's own factor below 1
};

struct TScreenFit {
  double Scale = 1;   // logical pixels per pixel of the layout
  QSize Size;         // the window at that scale: each side of the layout times the scale, rounded
  QPoint Place;       // where its frame's top-left corner goes
  QRect Room;         // the area it was fitted into
  bool Whole = false; // the window with its frame lies wholly in Room
  bool Shown = false; // the window has at least one logical pixel each way
};

// The area a window is fitted into: the work area within its monitor; the
// monitor where the work area is empty, or too small for the window at the
// smallest scale. At a pixel ratio that is not whole, one logical pixel in
// from each edge, since the toolkit rounds edges to whole logical pixels.
QRect FitRoom(const TScreenInfo& screen, const TWindowShape& shape, const QMargins& frame);

// The largest scale, at most the shape's largest, at which the window with its frame fits the
// room, but never below the smallest scale on the screen nor above the
// toolkit's largest widget; placed at `wanted` (the frame's corner) where it
// lies wholly in the room there, else moved the least way into it. A window
// wider or higher than the room keeps its title bar, menu bar and die button
// on the screen first: its top at the room's top, its left at the room's
// left where the die button then fits, else the die button at the right edge.
TScreenFit FitWindow(const TScreenInfo& screen, const TWindowShape& shape, const QMargins& frame,
                     QPoint wanted);
