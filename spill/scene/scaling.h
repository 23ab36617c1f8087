// The layout at a scale: its lengths and rectangles in whole pixels, and the
// width of its lines. A scale is pixels (of the widgets, or of the device)
// per pixel of the layout.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <algorithm>
#include <cmath>

// A length of the layout at the scale, in whole pixels; a positive one never
// drops below one.
inline int ScaledLength(int length, double scale) {
  return length > 0 ? std::max(1, int(std::lround(length * scale))) : int(std::lround(length * scale));
}

inline QPoint ScaledPoint(const QPoint& point, double scale) {
  return {int(std::lround(point.x() * scale)), int(std::lround(point.y() * scale))};
}

// A rectangle of the layout at the scale: its corner and its size each
// rounded, so that the items of one size keep one size wherever they lie.
inline QRect ScaledRect(const QRect& rect, double scale) {
  return {ScaledPoint(rect.topLeft(), scale),
          QSize(ScaledLength(rect.width(), scale), ScaledLength(rect.height(), scale))};
}

// A size at the scale taken back to the layout, rounded up: what holds it there.
inline QSize UnscaledSize(const QSize& size, double scale) {
  return {int(std::ceil(size.width() / scale - 1e-9)), int(std::ceil(size.height() / scale - 1e-9))};
}

// The width of a line one pixel wide in the layout, drawn at an effective
// scale: whole device pixels, at least one.
inline int LineWidth(double scale) {
  return std::max(1, int(std::lround(scale)));
}
