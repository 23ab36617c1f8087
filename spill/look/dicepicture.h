// The die faces as the program draws them: round orange-red pips on a black
// 50 x 50 square. The shipped pictures in dices/ are drawn this way; so are
// the window's start picture, a six, and any face whose file cannot be read.
#pragma once

#include <QImage>

// Face 1 to 6; any other value gives the black square without pips.
QImage DrawDiceFace(int face);
// The picture the die shows until the first roll: a six.
inline QImage StartPicture() {
  return DrawDiceFace(6);
}
