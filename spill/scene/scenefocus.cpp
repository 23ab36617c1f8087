// The scene's keyboard focus: the focused item, its mark, and the notice to
// the observers.
#include "scene.h"

#include <QMetaObject>
#include <QPainter>

namespace {

// The keyboard's place: a 3 px frame in the highlight colour inside the
// item, between a dark line outside and a light one inside, so that it
// shows on every colour a swatch or a cell can have.
void DrawFocusMark(QPainter& painter, const QRect& rect, const QPalette& palette) {
  painter.setClipping(false);
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setBrush(Qt::NoBrush);
  const QRect outer = rect.adjusted(1, 1, -2, -2);
  painter.setPen(QPen(palette.color(QPalette::Highlight), 3, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  painter.drawRect(outer.adjusted(1, 1, -1, -1));
  painter.setPen(QPen(palette.color(QPalette::HighlightedText), 1));
  painter.drawRect(outer.adjusted(3, 3, -3, -3));
  painter.setPen(QPen(palette.color(QPalette::WindowText), 1));
  painter.drawRect(outer.adjusted(-1, -1, 1, 1));
}

} // namespace

void TScene::PaintFocus(QPainter& painter, const QRegion& dirty) const {
  if (!hasFocus() || !FFocused.Valid())
    return;
  const TSceneItem& focused = FItems[FFocused.Index()];
  if (focused.Visible && dirty.intersects(focused.Rect))
    DrawFocusMark(painter, focused.Rect, palette());
}

void TScene::SetFocused(TItem item) {
  if (item == FFocused)
    return;
  if (FFocused.Valid())
    update(FItems[FFocused.Index()].Rect);
  FFocused = item;
  if (!item.Valid())
    return;
  update(FItems.at(item.Index()).Rect);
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
    update(FItems[FFocused.Index()].Rect);
  NoticeFocus();
}

void TScene::focusOutEvent(QFocusEvent*) {
  if (FFocused.Valid())
    update(FItems[FFocused.Index()].Rect);
}
