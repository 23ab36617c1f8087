// The scene's keyboard focus: the focused item, its mark, and the notice to
// the observers.
#include "scene.h"

#include "devicepixels.h"

#include <QMetaObject>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// A frame `width` device pixels wide along the inside of the rectangle.
void FillFrame(QPainter& painter, const QRect& r, int width, const QColor& color) {
  painter.fillRect(r.left(), r.top(), r.width(), width, color);
  painter.fillRect(r.left(), r.bottom() - width + 1, r.width(), width, color);
  painter.fillRect(r.left(), r.top() + width, width, r.height() - 2 * width, color);
  painter.fillRect(r.right() - width + 1, r.top() + width, width, r.height() - 2 * width, color);
}

// The keyboard's place: a frame in the highlight colour (3 px of the layout)
// inside the item, between a dark line outside and a light one inside, so
// that it shows on every colour a swatch or a cell can have.
void DrawFocusMark(QPainter& painter, const QRect& device, const TDevicePixels& pixels,
                   const QPalette& palette) {
  const int line = pixels.Line();
  const int frame = std::max(1, int(std::lround(3 * pixels.Effective())));
  if (std::min(device.width(), device.height()) <= 2 * (2 * line + frame))
    return;
  painter.setClipping(false);
  pixels.ToDevice(painter);
  FillFrame(painter, device, line, palette.color(QPalette::WindowText));
  const QRect inner = device.adjusted(line, line, -line, -line);
  FillFrame(painter, inner, frame, palette.color(QPalette::Highlight));
  FillFrame(painter, inner.adjusted(frame, frame, -frame, -frame), line,
            palette.color(QPalette::HighlightedText));
}

} // namespace

void TScene::PaintFocus(QPainter& painter, const TDevicePixels& pixels, const QRegion& dirty) const {
  if (!hasFocus() || !FFocused.Valid())
    return;
  const TSceneItem& focused = FItems[FFocused.Index()];
  if (focused.Visible && dirty.intersects(FAreas[FFocused.Index()]))
    DrawFocusMark(painter, pixels.Device(FAreas[FFocused.Index()]), pixels, palette());
}

void TScene::SetFocused(TItem item) {
  if (item == FFocused)
    return;
  if (FFocused.Valid())
    Repaint(FAreas[FFocused.Index()]);
  FFocused = item;
  if (!item.Valid())
    return;
  Repaint(FAreas.at(item.Index()));
  NoticeFocus();
}

// The observers hear of the focused item once the focus has settled: after
// Qt has reported the focus of the scene itself.
void TScene::NoticeFocus() {
  if (FFocusNoticed)
    return;
  FFocusNoticed = true;
  QMetaObject::invokeMethod(
      this,
      [this] {
        FFocusNoticed = false;
        if (hasFocus() && FFocused.Valid())
          emit itemChanged(FFocused, icFocus);
      },
      Qt::QueuedConnection);
}

// Only the focused item shows the change of focus.
void TScene::focusInEvent(QFocusEvent*) {
  if (FFocused.Valid())
    Repaint(FAreas[FFocused.Index()]);
  NoticeFocus();
}

void TScene::focusOutEvent(QFocusEvent*) {
  if (FFocused.Valid())
    Repaint(FAreas[FFocused.Index()]);
}
