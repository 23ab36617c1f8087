#include "programicon.h"

#include "iconpixels.h"

#include <QImage>
#include <QPixmap>

// From the pixel tables made at build time: decoding pictures would cost more
// than the rest of the work after the first frame.
QIcon ProgramIcon() {
  QIcon icon;
  for (const TIconPixels& table : IconPixels)
    icon.addPixmap(QPixmap::fromImage(QImage(reinterpret_cast<const uchar*>(table.Pixels), table.Size,
                                             table.Size, table.Size * 4, QImage::Format_ARGB32)));
  return icon;
}
