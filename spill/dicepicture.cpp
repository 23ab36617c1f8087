/*
 * Shows one picture unscaled at the widget's top left corner and asks for a repaint when
 * SetPicture replaces it.
 */
#include "dicepicture.h"

#include <QPainter>

TDicePicture::TDicePicture(QWidget* parent) : QWidget(parent) { setFocusPolicy(Qt::NoFocus); }

void TDicePicture::SetPicture(const QImage& picture) {
  FPicture = picture;
  update();
}

void TDicePicture::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(QPoint(0, 0), FPicture);
}
