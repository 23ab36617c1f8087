/*
 * Paints a widget as a rectangle, rounded square or triangle and passes mouse presses on as a
 * signal. The colour setters store and request a repaint; paintEvent reads the stored colours.
 * Rounded squares are copied from pixmaps that all shapes share through QPixmapCache.
 */
#include "shape.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QPolygon>

#include <algorithm>

namespace {

void DrawRoundSquare(QPainter& painter, const QRect& r) {
  // The rectangle arrives one pixel short each way, so 1 is added back: a 40 by 24 shape gets the
  // radius 24 / 8 = 3.
  const int radius = std::min(r.width() + 1, r.height() + 1) / 8;
  painter.setRenderHint(QPainter::Antialiasing);
  painter.drawRoundedRect(QRectF(r).adjusted(0.5, 0.5, 0.5, 0.5), radius, radius);
}

// The rounded square of one size and pair of colours is drawn once and then
// copied: its antialiased curves cost far more than copying the pixels.
QPixmap RoundSquare(const QSize& size, qreal ratio, const QColor& pen, const QColor& brush) {
  // The key holds everything the picture depends on; leaving one out would return a wrong pixmap.
  const QString key = QStringLiteral("TShape %1x%2 %3 %4 %5")
                          .arg(size.width())
                          .arg(size.height())
                          .arg(ratio)
                          .arg(pen.rgba())
                          .arg(brush.rgba());
  QPixmap pixmap;
  if (QPixmapCache::find(key, &pixmap))
    return pixmap;
  // Allocated in device pixels; with the ratio set, the painter still works in logical ones.
  pixmap = QPixmap(size * ratio);
  pixmap.setDevicePixelRatio(ratio);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setPen(QPen(pen, 1));
  painter.setBrush(brush);
  DrawRoundSquare(painter, QRect(QPoint(0, 0), size).adjusted(0, 0, -1, -1));
  painter.end();
  QPixmapCache::insert(key, pixmap);
  return pixmap;
}

} // namespace

TShape::TShape(TShapeKind kind, QWidget* parent) : QWidget(parent), FKind(kind) {
  setFocusPolicy(Qt::NoFocus);
}

void TShape::SetPenColor(const QColor& color) {
  FPen = color;
  update();
}

void TShape::SetBrushColor(const QColor& color) {
  FBrush = color;
  update();
}

void TShape::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(QPen(FPen, 1));
  painter.setBrush(FBrush);
  // A 1 wide outline reaches one pixel beyond the rectangle's width and height and would otherwise
  // be cut off.
  const QRect r = rect().adjusted(0, 0, -1, -1);
  switch (FKind) {
  case skRectangle:
    painter.drawRect(r);
    break;
  case skRoundSquare:
    painter.drawPixmap(0, 0, RoundSquare(size(), devicePixelRatioF(), FPen, FBrush));
    break;
  case skTriangle:
    painter.setRenderHint(QPainter::Antialiasing);
    painter.drawPolygon(QPolygon({QPoint(r.center().x(), r.top()), r.bottomRight(), r.bottomLeft()}));
    break;
  }
}

void TShape::mousePressEvent(QMouseEvent* event) {
  // Accepting keeps the press from going on to the parent widget.
  event->accept();
  emit mouseDown(event->button());
}
