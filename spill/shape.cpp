#include "shape.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>

#include <algorithm>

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
  const QRect r = rect().adjusted(0, 0, -1, -1);
  switch (FKind) {
  case skRectangle:
    painter.drawRect(r);
    break;
  case skRoundSquare: {
    const int radius = std::min(width(), height()) / 8;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.drawRoundedRect(QRectF(r).adjusted(0.5, 0.5, 0.5, 0.5), radius, radius);
    break;
  }
  case skTriangle:
    painter.setRenderHint(QPainter::Antialiasing);
    painter.drawPolygon(QPolygon({QPoint(r.center().x(), r.top()), r.bottomRight(), r.bottomLeft()}));
    break;
  }
}

void TShape::mousePressEvent(QMouseEvent* event) {
  event->accept();
  emit mouseDown(event->button());
}
