// What the window shows on the screen, at whatever scale it is drawn, and
// pictures to hold it against: the window tests' looks checks take the scale
// from the screen's pixels, so one test runs at 1x, at 2x (QT_SCALE_FACTOR)
// and at any other scale the window is drawn at.
#pragma once

#include "tables/layout.h"

#include <QBackingStore>
#include <QCoreApplication>
#include <QImage>
#include <QMainWindow>
#include <QPainter>
#include <QRect>

#include <cmath>
#include <cstdlib>
#include <functional>

// How far apart two colours are, summed over the channels.
inline int ColourDistance(QColor a, QColor b) {
  return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
}

// The window's client area as it is on the screen, in device pixels, with
// the scale it is drawn at (device pixels per pixel of the layout).
struct TShot {
  QImage Image;
  qreal Scale = 1;

  bool Integral() const { return Scale == std::floor(Scale); }
  // The device pixels of a rectangle of the layout.
  QRect Device(const QRect& r) const {
    const int left = int(std::floor(r.left() * Scale)), top = int(std::floor(r.top() * Scale));
    return QRect(left, top, int(std::ceil((r.right() + 1) * Scale)) - left,
                 int(std::ceil((r.bottom() + 1) * Scale)) - top);
  }
  QImage Part(const QRect& r) const { return Image.copy(Device(r)); }
  // The colour at the middle of a pixel of the layout.
  QColor At(QPointF p) const {
    return Image.pixelColor(int((p.x() + 0.5) * Scale), int((p.y() + 0.5) * Scale));
  }
};

// What the screen holds of the window's client area once every pending
// repaint is done: the pixels repainted piece by piece, not a fresh drawing.
// Null where the platform keeps the window's pixels out of reach.
inline TShot OnScreen(QMainWindow& window) {
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents();
  QPaintDevice* device = window.backingStore() ? window.backingStore()->paintDevice() : nullptr;
  if (!device || device->devType() != QInternal::Image)
    return {};
  const auto* image = static_cast<const QImage*>(device);
  TShot shot;
  shot.Scale = qreal(image->width()) / window.width();
  const QPoint origin = window.centralWidget()->pos();
  shot.Image = image->copy(shot.Device(QRect(origin, QSize(ClientWidth, ClientHeight))))
                   .convertToFormat(QImage::Format_RGB32);
  return shot;
}

// The client area drawn afresh, every widget painting all of itself.
inline TShot FreshDrawing(QMainWindow& window) {
  TShot shot;
  shot.Image = window.centralWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  shot.Scale = qreal(shot.Image.width()) / ClientWidth;
  return shot;
}

// A picture of a rectangle of the layout at the shot's scale: filled with
// `background`, then drawn by `draw` in the layout's coordinates.
inline QImage Reference(const TShot& shot, const QRect& r, QColor background,
                        const std::function<void(QPainter&)>& draw) {
  QImage image(shot.Device(r).size(), QImage::Format_RGB32);
  image.fill(background);
  image.setDevicePixelRatio(shot.Scale);
  QPainter painter(&image);
  painter.translate(-QPointF(shot.Device(r).topLeft()) / shot.Scale);
  draw(painter);
  painter.end();
  image.setDevicePixelRatio(1);
  return image;
}

// Pixels of `a` whose colour (within `tolerance`) is nowhere within `reach`
// device pixels of the same place in `b`, and the other way round. At a
// scale that is a whole number the drawing is exact and the reach is 0; at
// another one an edge may fall on the neighbouring pixel.
inline int Mismatches(const QImage& a, const QImage& b, int reach, int tolerance = 40) {
  if (a.size() != b.size())
    return a.width() * a.height() + 1;
  const auto missing = [&](const QImage& from, const QImage& in) {
    int count = 0;
    for (int y = 0; y < from.height(); ++y)
      for (int x = 0; x < from.width(); ++x) {
        const QColor colour = from.pixelColor(x, y);
        bool found = false;
        for (int dy = -reach; dy <= reach && !found; ++dy)
          for (int dx = -reach; dx <= reach && !found; ++dx)
            found = in.rect().contains(x + dx, y + dy) &&
                    ColourDistance(colour, in.pixelColor(x + dx, y + dy)) <= tolerance;
        count += !found;
      }
    return count;
  };
  return missing(a, b) + missing(b, a);
}

// How a part of the screen differs from its reference picture; 0 when it is alike.
inline int Differs(const TShot& shot, const QRect& r, const QImage& reference) {
  return Mismatches(shot.Part(r), reference, shot.Integral() ? 0 : 1);
}
