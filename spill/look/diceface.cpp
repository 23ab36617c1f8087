#include "diceface.h"

#include "dicepicture.h"
#include "tables/windowtexts.h"

QString FaceFaultText(TFaceFault fault) {
  return QString::fromUtf8(WindowText::FaceFaults[fault]);
}

QString FaceErrorText(const QString& path, TFaceFault fault) {
  return QString::fromUtf8(WindowText::FaceError).arg(path, FaceFaultText(fault));
}

TDiceFace LoadDiceFace(int face) {
  const QString path = QStringLiteral("./dices/dice%1.jpg").arg(face);
  TFaceFault fault = ffNone;
  const QImage picture = ReadDiceFace(path, &fault);
  if (fault == ffNone)
    return {picture, {}};
  return {DrawDiceFace(face), FaceErrorText(path, fault)};
}
