// The die faces as the program draws them: round orange-red pips on a black
// 50 x 50 square. The window's start picture is the six drawn this way.
#pragma once

#include <QImage>

// Face 1 to 6.
QImage DrawDiceFace(int face);
// The picture the die shows until the first roll: a six.
inline QImage StartPicture() {
  return DrawDiceFace(6);
}
