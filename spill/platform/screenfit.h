// The scale the window is drawn at, chosen once before the toolkit starts.
// At its own size the window is drawn pixel for pixel; where the screen's
// free area cannot hold it with its frame, the whole window is drawn smaller,
// by one factor for everything, and placed wholly on the screen. Layout stays
// in the window's own (logical) pixels; only their size on the screen changes.
#pragma once

#include <optional>
#include <string>

// A rectangle in the screen's pixels.
struct TArea {
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
};

// The window manager's frame round a window, in the screen's pixels.
struct TFrame {
  int Left = 0;
  int Right = 0;
  int Top = 0;
  int Bottom = 0;
};

// What the program asks for: its outer size and place in logical pixels, and
// the scale a user or the desktop set (screen pixels per logical pixel).
struct TWindowWish {
  int Width = 0;
  int Height = 0;
  int Left = 0;
  int Top = 0;
  double UserScale = 1;
};

struct TScreenFit {
  double Scale = 1; // multiplies UserScale; 1 where the window fits at its size
  int Left = 0;     // where to put the window, in logical pixels at the final scale
  int Top = 0;
};

// The smallest change that puts the window and its frame inside the free area:
// none where it fits; else the window moved inside it, and scaled down where
// its size does not fit (never scaled up).
TScreenFit FitWindow(const TWindowWish& wish, const TArea& free, const TFrame& frame);

// The scale Qt would use for the window from the environment (QT_SCALE_FACTOR,
// QT_SCREEN_SCALE_FACTORS for the first screen, QT_ENABLE_HIGHDPI_SCALING,
// QT_SCALE_FACTOR_ROUNDING_POLICY, QT_FONT_DPI) and the desktop's Xft.dpi
// (0: none set).
double UserScale(int xftDpi);

// The fit on the X display the program is about to use, or none where the
// program will not run on X or the display cannot be read. Talks to the X
// server and the window manager; call before the toolkit starts.
std::optional<TScreenFit> FitOnDisplay(TWindowWish wish);

// Sets Qt's scale for the fit before the toolkit starts: QT_SCALE_FACTOR, the
// user's own times the fit's (Qt never rounds it), remembering the user's own.
void PrepareScale(const TScreenFit& fit);
// Gives back the user's QT_SCALE_FACTOR once Qt has read it, so that programs
// the game starts (the help page's browser) get the user's own scale.
void RestoreUserScale();
