// The scene's painter on whole device pixels: the places of the scene taken
// to the device's pixels, and the painter switched between the scene's own
// pixels (for texts) and device pixels counted from the scene's corner (for
// shapes, so that each edge lies on a pixel's edge at every scale).
#pragma once

#include <QPainter>
#include <QRect>
#include <QTransform>

class TDevicePixels {
public:
  // For a painter on the scene as it begins to paint; `scale` is the
  // scene's pixels per pixel of the layout, `ratio` the device's pixels per
  // pixel of the scene where the painter's transform does not tell.
  TDevicePixels(const QPainter& painter, qreal ratio, double scale);

  // A place on the scene in device pixels: its corner and its size each
  // rounded, so that places of one size keep one size on the device.
  QRect Device(const QRect& area) const;
  // Device pixels per pixel of the layout.
  double Effective() const { return FEffective; }
  // The width of a line one pixel wide in the layout.
  int Line() const { return FLine; }
  // Whether the scene's pixels are the device's, one to one.
  bool OneToOne() const { return FOneToOne; }

  // The painter draws in device pixels from the scene's corner, or in the scene's pixels.
  void ToDevice(QPainter& painter) const { painter.setWorldTransform(FDevice); }
  void ToScene(QPainter& painter) const { painter.setWorldTransform(FScene); }

private:
  QTransform FScene;
  QTransform FDevice;
  qreal FRatio;
  double FEffective;
  int FLine;
  bool FOneToOne;
};
