/*
 * Makes a label clickable: a left press sets FPressed, and the next left release clears it and
 * emits clicked only inside rect(), so dragging off the text cancels the click.
 */
#include "statictext.h"

#include <QMouseEvent>

TStaticText::TStaticText(QWidget* parent) : QLabel(parent) {
  setTextFormat(Qt::PlainText);
  setAlignment(Qt::AlignCenter);
  setFocusPolicy(Qt::NoFocus);
  setAutoFillBackground(false);
}

void TStaticText::mousePressEvent(QMouseEvent* event) {
  event->accept();
  if (event->button() == Qt::LeftButton)
    FPressed = true;
}

void TStaticText::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  if (event->button() != Qt::LeftButton || !FPressed)
    return;
  FPressed = false;
  if (rect().contains(event->position().toPoint()))
    emit clicked();
}
