/*
 * Computes a window's scale, size and corner from a screen's geometry and pixel ratio, keeping
 * nothing between calls. FitWindow has FitRoom choose the area, takes the scale from the tighter
 * axis, then derives size and place from it. Both use SmallestLayoutScale, so the room is judged
 * by the same lower bound that later holds the scale up.
 */
#include "screenfit.h"

#include <algorithm>
#include <cmath>

namespace {

int Scaled(int length, double scale) {
  return int(std::lround(length * scale));
}

QSize Scaled(QSize size, double scale) {
  return {Scaled(size.width(), scale), Scaled(size.height(), scale)};
}

bool Holds(const QRect& room, QSize outer) {
  return outer.width() <= room.width() && outer.height() <= room.height();
}

bool Usable(const TScreenInfo& screen) {
  return std::isfinite(screen.PixelRatio) && screen.PixelRatio > 0 && !screen.Monitor.isEmpty();
}

// The smallest layout scale: the smallest scale on the screen, unless the
// toolkit's largest widget is smaller still.
double SmallestLayoutScale(const TScreenInfo& screen, const TWindowShape& shape) {
  const double largest = double(LargestWindowSide) / std::max(shape.Size.width(), shape.Size.height());
  return std::min(shape.SmallestScale / screen.PixelRatio, largest);
}

// One axis of the frame's corner: `wanted` where the window lies wholly in
// [low, low + room) there, else the nearest place where it does.
int Clamped(int wanted, int low, int room, int outer) {
  // Needs outer <= room, which callers test first: std::clamp is undefined when its low bound
  // exceeds its high one.
  return std::clamp(wanted, low, low + room - outer);
}

} // namespace

QRect FitRoom(const TScreenInfo& screen, const TWindowShape& shape, const QMargins& frame) {
  QRect room = screen.WorkArea & screen.Monitor;
  if (!Usable(screen))
    return room.isEmpty() ? screen.Monitor : room;
  const QSize smallest = Scaled(shape.Size, SmallestLayoutScale(screen, shape)).grownBy(frame);
  if (room.isEmpty() || !Holds(room, smallest))
    room = screen.Monitor;
  // The size test keeps the shrunken room from becoming empty.
  if (screen.PixelRatio != std::round(screen.PixelRatio) && room.width() > 2 && room.height() > 2)
    room.adjust(1, 1, -1, -1);
  return room;
}

TScreenFit FitWindow(const TScreenInfo& screen, const TWindowShape& shape, const QMargins& frame,
                     QPoint wanted) {
  TScreenFit fit;
  fit.Room = FitRoom(screen, shape, frame);
  if (!Usable(screen) || shape.Size.isEmpty())
    return fit;
  const QRect& room = fit.Room;
  // The frame does not scale with the layout, so it is taken off before dividing.
  const double across = double(room.width() - frame.left() - frame.right()) / shape.Size.width();
  const double down = double(room.height() - frame.top() - frame.bottom()) / shape.Size.height();
  // The lower bound wins: 800 x 600 in a frameless 300 x 300 room, at ratio 1 and smallest 0.5,
  // gets 0.5, not 0.375.
  fit.Scale = std::max(std::min({shape.LargestScale, across, down}), SmallestLayoutScale(screen, shape));
  fit.Size = Scaled(shape.Size, fit.Scale);
  fit.Shown = !fit.Size.isEmpty();
  const QSize outer = fit.Size.grownBy(frame);
  fit.Whole = Holds(room, outer);
  // In that example the width 400 overhangs; with KeepRight 700, 350 > 300 puts left 50 before the
  // room's edge.
  int left = room.left();
  if (outer.width() <= room.width())
    left = Clamped(wanted.x(), room.left(), room.width(), outer.width());
  else if (frame.left() + Scaled(shape.KeepRight, fit.Scale) > room.width())
    left = room.left() + room.width() - frame.left() - Scaled(shape.KeepRight, fit.Scale);
  const int top = outer.height() <= room.height()
                      ? Clamped(wanted.y(), room.top(), room.height(), outer.height())
                      : room.top();
  fit.Place = {left, top};
  return fit;
}
