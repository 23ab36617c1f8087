// A colour of the rules ($00BBGGRR) as the window must show it, written from
// the layout of the value, not from the window's own conversion.
#pragma once

#include "types.h"

#include <QColor>

inline QColor RgbOf(TColor c) {
  return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}
