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

TDevicePixels::TDevicePixels(const QPainter& painter, qreal ratio, double scale)
    : FScene(painter.worldTransform()), FRatio(ratio), FEffective(scale * ratio),
      FLine(LineWidth(FEffective)) {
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
