// The die's face as the window shows it: its picture from the file beside
// the program, or drawn when the file cannot be read, and the words of why.
#pragma once

#include "platform/dicefile.h"

#include <QImage>
#include <QString>

// The reason shown after the file's name, in Luxembourgish; empty for ffNone.
QString FaceFaultText(TFaceFault fault);

// The text of the error box: the file's name and the reason.
QString FaceErrorText(const QString& path, TFaceFault fault);

struct TDiceFace {
  QImage Picture; // never null: drawn when the file could not be read
  QString Error;  // the error box's text, or empty when the file was read
};

// Face 1 to 6 from ./dices/diceN.jpg, read anew on every call.
TDiceFace LoadDiceFace(int face);
