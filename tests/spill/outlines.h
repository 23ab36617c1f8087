// Two outlines of one glyph held against each other: the font engine's, and
// one that may differ from it by rounding.
#pragma once

#include <QPainterPath>
#include <QString>

#include <algorithm>
#include <cmath>

// How far a point of an outline read from the font's tables may lie from the
// engine's: the engine rounds every point to 1/64 px, so the two lie up to
// 1/128 px apart. That is the most measured in the window's font (Andika),
// plain and bold, for the board's letters at 9 to 40 px and for all its
// glyphs at 17, 40 and 200 px: its hinting moves no point on the design grid.
constexpr qreal OutlineTolerance = 1.0 / 64;

// What differs between the paths: empty where `got` has the elements of
// `expected`, of the same types in the same order, each point within
// `tolerance` px in x and y.
inline QString OutlineDifference(const QPainterPath& got, const QPainterPath& expected, qreal tolerance) {
  if (got.elementCount() != expected.elementCount())
    return QStringLiteral("%1 elements, not %2").arg(got.elementCount()).arg(expected.elementCount());
  for (int i = 0; i < got.elementCount(); ++i) {
    const QPainterPath::Element a = got.elementAt(i), b = expected.elementAt(i);
    if (a.type != b.type)
      return QStringLiteral("element %1 of type %2, not %3").arg(i).arg(a.type).arg(b.type);
    if (std::max(std::abs(a.x - b.x), std::abs(a.y - b.y)) > tolerance)
      return QStringLiteral("element %1 at (%2, %3), not (%4, %5)")
          .arg(i)
          .arg(a.x)
          .arg(a.y)
          .arg(b.x)
          .arg(b.y);
  }
  return {};
}
