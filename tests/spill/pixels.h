// What the window shows on the screen, at whatever scale it is drawn, and
// pictures to hold it against. The window tests' looks checks take the scale
// from the window (its layout scale) and the screen (its device pixel ratio),
// so one test runs at 1x, at 2x (QT_SCALE_FACTOR), at a layout scale below 1,
// and at any mix of the two.
//
// What the window promises at a scale: an item of the layout at (x, y, w, h)
// lies in the window at its corner and its size each times the layout scale
// and rounded, and its shapes on the device at those times the device ratio
// and rounded again, counted from the device pixel the client area begins
// on; each line one pixel wide in the layout is that many device pixels,
// rounded, and at least one; each font of the layout is its pixel size times
// the layout scale, rounded, and its texts are drawn in the window's pixels.
#pragma once

#include "tables/layout.h"

#include <QBackingStore>
#include <QCoreApplication>
#include <QImage>
#include <QMainWindow>
#include <QPainter>
#include <QRect>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>

// How far apart two colours are, summed over the channels.
inline int ColourDistance(QColor a, QColor b) {
  return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
}

// A length at a scale, rounded; a positive one at least 1.
inline int AtScale(int length, double scale) {
  const int scaled = int(std::lround(length * scale));
  return length > 0 ? std::max(1, scaled) : scaled;
}
inline QRect AtScale(const QRect& r, double scale) {
  return QRect(int(std::lround(r.x() * scale)), int(std::lround(r.y() * scale)), AtScale(r.width(), scale),
               AtScale(r.height(), scale));
}

// The window's client area as it is on the screen, in device pixels, with
// the scales it is drawn at.
struct TShot {
  QImage Image;
  double Layout = 1; // pixels of the window per pixel of the layout
  qreal Ratio = 1;   // device pixels per pixel of the window
  QPointF Phase;     // how far the client area's corner lies past the device pixel it begins on

  // Device pixels per pixel of the layout.
  double Scale() const { return Layout * Ratio; }
  // Whether the window draws as a painter scaled by a whole number does: the
  // layout as it stands, on a device of whole pixels per pixel.
  bool Integral() const { return Layout == 1 && Ratio == std::floor(Ratio); }
  // The width of a line of the layout, in device pixels.
  int Line() const { return std::max(1, int(std::lround(Scale()))); }
  // The place of the window's pixels at (the client's) `r` on the device.
  QRect Device(const QRect& r) const { return Ratio == 1 ? r : AtScale(r, Ratio); }
  // The device pixels of an item of the layout.
  QRect Place(const QRect& r) const { return Device(AtScale(r, Layout)); }
  QImage Part(const QRect& r) const { return Image.copy(Place(r)); }
  // The colour at the middle of a pixel of the layout.
  QColor At(QPointF p) const {
    return Image.pixelColor(int((p.x() + 0.5) * Scale()), int((p.y() + 0.5) * Scale()));
  }
  // The colour of a device pixel.
  QColor Pixel(int x, int y) const { return Image.pixelColor(x, y); }
};

// The device pixel a fill beginning at `at` begins on: the first whose middle it covers.
inline int FirstDevicePixel(double at) {
  return int(std::ceil(at - 0.5));
}

// The client area cut out of a picture of the whole window.
inline TShot ClientOf(const QImage& image, QMainWindow& window, double layout) {
  TShot shot;
  shot.Layout = layout;
  shot.Ratio = window.devicePixelRatioF();
  const QWidget* client = window.centralWidget();
  const QPointF exact = QPointF(client->pos()) * shot.Ratio;
  const QPoint corner(FirstDevicePixel(exact.x()), FirstDevicePixel(exact.y()));
  shot.Phase = exact - QPointF(corner);
  shot.Image = image
                   .copy(QRect(corner, QSize(int(std::lround(client->width() * shot.Ratio)),
                                             int(std::lround(client->height() * shot.Ratio)))))
                   .convertToFormat(QImage::Format_RGB32);
  return shot;
}

// What the screen holds of the window's client area once every pending
// repaint is done: the pixels repainted piece by piece, not a fresh drawing.
// Null where the platform keeps the window's pixels out of reach.
inline TShot OnScreen(QMainWindow& window, double layout) {
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents();
  QPaintDevice* device = window.backingStore() ? window.backingStore()->paintDevice() : nullptr;
  if (!device || device->devType() != QInternal::Image)
    return {};
  return ClientOf(*static_cast<const QImage*>(device), window, layout);
}

// The client area of the whole window drawn afresh, every widget painting
// all of itself where it lies on the screen.
inline TShot FreshDrawing(QMainWindow& window, double layout) {
  return ClientOf(window.grab().toImage(), window, layout);
}

// A picture of an item of the layout as the shot places it: filled with
// `background`, then drawn by `draw` in the device pixels of the picture.
inline QImage Reference(const TShot& shot, const QRect& r, QColor background,
                        const std::function<void(QPainter&)>& draw) {
  QImage image(shot.Place(r).size(), QImage::Format_RGB32);
  image.fill(background);
  QPainter painter(&image);
  draw(painter);
  painter.end();
  return image;
}

// Draws over a picture whose corner is the client's device pixel `corner`
// what `draw` draws in the window's pixels, as the window draws its texts:
// on a device of the shot's ratio, where the client's corner lies on it.
inline void InWindow(QImage& picture, const TShot& shot, const QPoint& corner,
                     const std::function<void(QPainter&)>& draw) {
  QImage layer(picture.size(), QImage::Format_ARGB32_Premultiplied);
  layer.fill(Qt::transparent);
  layer.setDevicePixelRatio(shot.Ratio);
  QPainter painter(&layer);
  painter.translate((shot.Phase - QPointF(corner)) / shot.Ratio);
  draw(painter);
  painter.end();
  layer.setDevicePixelRatio(1);
  QPainter over(&picture);
  over.drawImage(0, 0, layer);
}

// A picture of the window's pixels at `area` on the device: filled with
// `background`, then drawn by `draw` in the window's pixels.
inline QImage WindowPicture(const TShot& shot, const QRect& area, QColor background,
                            const std::function<void(QPainter&)>& draw) {
  QImage image(shot.Device(area).size(), QImage::Format_RGB32);
  image.fill(background);
  InWindow(image, shot, shot.Device(area).topLeft(), draw);
  return image;
}

// Pixels of `a` whose colour (within `tolerance`) is nowhere within `reach`
// device pixels of the same place in `b`, and the other way round. Where the
// shot is integral the drawing is exact and the reach is 0; elsewhere a
// text's or a curve's edge may fall on the neighbouring pixel.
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
