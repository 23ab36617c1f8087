/*
 * Pairs a die face's picture with the words for a failed read: LoadDiceFace tries the file, and on
 * a fault draws the face instead and builds the error text from the fault's table entry.
 */
#include "diceface.h"

#include "dicepicture.h"
#include "tables/windowtexts.h"

// The reasons are checked here, where they meet the faults they explain.
static_assert(WindowText::FaceFaults.size() == FaceFaultCount,
              "FaceFaults (spill/tables/windowtexts.h) needs a reason for each fault");
static_assert(MaxFaceBytes == 256 * 1024,
              "the reason for ffTooLong in FaceFaults (spill/tables/windowtexts.h) names the bound");

QString FaceFaultText(TFaceFault fault) {
  return QString::fromUtf8(WindowText::FaceFaults[fault]);
}

QString FaceErrorText(const QString& path, TFaceFault fault) {
  // Both values go in with one call, so a %1 or %2 inside the path is not replaced in turn.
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
