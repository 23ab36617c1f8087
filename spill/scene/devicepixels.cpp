#include "devicepixels.h"

#include "scaling.h"

#include <cmath>

namespace {

// The device pixel that a fill beginning at `at` begins on: the first whose
// middle it covers, as the painter fills.
int FirstPixel(qreal at) {
  return int(std::ceil(at - 0.5));
}

} // namespace

// The device's pixels per pixel of the scene are what the painter scales by,
// where it only scales and moves: Qt's painter never scales a device below
// one to one, whatever the device's ratio.
TDevicePixels::TDevicePixels(const QPainter& painter, qreal ratio, double scale)
    : FScene(painter.worldTransform()),
      FRatio(painter.deviceTransform().type() <= QTransform::TxScale ? painter.deviceTransform().m11()
                                                                     : ratio),
      FEffective(scale * FRatio), FLine(LineWidth(FEffective)) {
  const QTransform device = painter.deviceTransform();
  const QPointF corner = device.map(QPointF(0, 0));
  const QPoint first(FirstPixel(corner.x()), FirstPixel(corner.y()));
  FOneToOne = device.type() <= QTransform::TxTranslate;
  // Where the scene's corner lies on a whole device pixel and its pixels are
  // the device's, the two ways of drawing are one.
  FDevice = FOneToOne && QPointF(first) == corner
                ? FScene
                : QTransform::fromTranslate(first.x(), first.y()) * device.inverted() * FScene;
}

QRect TDevicePixels::Device(const QRect& area) const {
  return FRatio == 1 ? area : ScaledRect(area, FRatio);
}
