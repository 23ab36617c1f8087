// How the scene draws its items: each kind as a control of its own would
// draw itself, the costly ones (rounded squares, captions on the window's
// ground) drawn once and copied.
#include "scene.h"

#include "textrun.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QPolygon>

#include <algorithm>

namespace {

// The rounded square of one size and pair of colours is drawn once and then
// copied: its antialiased curves cost far more than copying the pixels.
QPixmap DrawRoundSquare(const QSize& size, qreal ratio, const QColor& pen, const QColor& brush) {
  QPixmap pixmap(size * ratio);
  pixmap.setDevicePixelRatio(ratio);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  if (ratio < 1) // a painter scales its device up only
    painter.scale(ratio, ratio);
  painter.setPen(QPen(pen, 1));
  painter.setBrush(brush);
  const QRect r = QRect(QPoint(0, 0), size).adjusted(0, 0, -1, -1);
  const int radius = std::min(r.width() + 1, r.height() + 1) / 8;
  painter.setRenderHint(QPainter::Antialiasing);
  painter.drawRoundedRect(QRectF(r).adjusted(0.5, 0.5, 0.5, 0.5), radius, radius);
  return pixmap;
}

// A pixmap drawn at its window's own pixel ratio, to the screen's pixel grid:
// where the painter scales (a window drawn smaller), its corner is put on the
// nearest screen pixel, so that it is copied instead of resampled.
void DrawOnPixels(QPainter& painter, const QPoint& topLeft, const QPixmap& pixmap) {
  if (painter.deviceTransform().type() <= QTransform::TxTranslate) {
    painter.drawPixmap(topLeft, pixmap);
    return;
  }
  const QPoint corner = painter.deviceTransform().map(QPointF(topLeft)).toPoint();
  const QTransform world = painter.worldTransform();
  // The world transform that maps the origin to the corner, one to one.
  painter.setWorldTransform(QTransform::fromTranslate(corner.x(), corner.y()) *
                            painter.deviceTransform().inverted() * world);
  painter.drawPixmap(QRect(QPoint(0, 0), pixmap.size()), pixmap, pixmap.rect());
  painter.setWorldTransform(world);
}

// An opaque rectangle with a 1 px outline is two fills, which is what drawRect
// draws at a fraction of its cost.
void DrawRectangle(QPainter& painter, const TSceneItem& item) {
  if (item.Pen.alpha() != 255 || item.Brush.alpha() != 255) {
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(item.Pen, 1));
    painter.setBrush(item.Brush);
    painter.drawRect(item.Rect.adjusted(0, 0, -1, -1));
    return;
  }
  painter.fillRect(item.Rect, item.Pen);
  if (item.Brush != item.Pen && item.Rect.width() > 2 && item.Rect.height() > 2)
    painter.fillRect(item.Rect.adjusted(1, 1, -1, -1), item.Brush);
}

} // namespace

// Each item is drawn as a control of its own would draw itself: clipped to its
// rectangle, from a fresh pen and brush.
void TScene::Draw(QPainter& painter, TItem drawn) const {
  const int index = drawn.Index();
  const TSceneItem& item = FItems[index];
  switch (item.Kind) {
  case ikRectangle:
    painter.setClipping(false);
    DrawRectangle(painter, item);
    return;
  case ikRoundSquare:
    painter.setClipping(false);
    DrawOnPixels(painter, item.Rect.topLeft(), RoundSquare(item));
    return;
  default:
    break;
  }
  painter.setClipRect(item.Rect);
  painter.setRenderHint(QPainter::Antialiasing, item.Kind == ikTriangle);
  if (item.Kind == ikTriangle) {
    const QRect r = item.Rect.adjusted(0, 0, -1, -1);
    painter.setPen(QPen(item.Pen, 1));
    painter.setBrush(item.Brush);
    painter.drawPolygon(QPolygon({QPoint(r.center().x(), r.top()), r.bottomRight(), r.bottomLeft()}));
  } else if (item.Kind == ikPicture) {
    painter.drawImage(item.Rect.topLeft(), FPicture);
  } else if (const TTextRun* run = FRuns[index].get()) {
    // On pixels one to one, a text alone on the window's ground is copied as
    // drawn before: the step captions go bold and back on every turn.
    if (painter.deviceTransform().type() <= QTransform::TxTranslate && OnGround(drawn)) {
      painter.drawPixmap(item.Rect.topLeft(), TextPicture(drawn));
      return;
    }
    painter.setPen(QPen(item.Pen, 1));
    run->Draw(painter, QRectF(item.Rect), item.Centred);
  }
}

// Whether no other shown item lies under or over the item's rectangle.
bool TScene::OnGround(TItem item) const {
  const QRect& rect = FItems[item.Index()].Rect;
  for (int i = 0; i < Count(); ++i)
    if (i != item.Index() && FItems[i].Visible && FItems[i].Rect.intersects(rect))
      return false;
  return true;
}

// The text item drawn on the window's colour, as painting it there draws it.
const QPixmap& TScene::TextPicture(TItem item) const {
  constexpr std::size_t Kept = 32; // every caption in both its looks, and a few round captions
  const int index = item.Index();
  const TSceneItem& entry = FItems[index];
  const QColor ground = palette().color(QPalette::Window);
  for (const TTextPicture& made : FTextPictures)
    if (made.Run == FRuns[index] && made.Pen == entry.Pen && made.Ground == ground &&
        made.Size == entry.Rect.size() && made.Centred == entry.Centred)
      return made.Pixmap;
  if (FTextPictures.size() >= Kept)
    FTextPictures.erase(FTextPictures.begin());
  QPixmap pixmap(entry.Rect.size());
  pixmap.fill(ground);
  QPainter painter(&pixmap);
  painter.setPen(QPen(entry.Pen, 1));
  FRuns[index]->Draw(painter, QRectF(QPointF(0, 0), QSizeF(entry.Rect.size())), entry.Centred);
  painter.end();
  FTextPictures.push_back({FRuns[index], entry.Pen, ground, entry.Rect.size(), entry.Centred, pixmap});
  return FTextPictures.back().Pixmap;
}

const QPixmap& TScene::RoundSquare(const TSceneItem& item) const {
  const qreal ratio = devicePixelRatioF();
  for (const TRoundSquare& made : FRoundSquares)
    if (made.Size == item.Rect.size() && made.Ratio == ratio && made.Pen == item.Pen &&
        made.Brush == item.Brush)
      return made.Pixmap;
  FRoundSquares.push_back({item.Rect.size(), ratio, item.Pen, item.Brush,
                           DrawRoundSquare(item.Rect.size(), ratio, item.Pen, item.Brush)});
  return FRoundSquares.back().Pixmap;
}

void TScene::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const QRegion& dirty = event->region(); // not its bounding rectangle: changes lie far apart
  for (int i = 0; i < Count(); ++i)
    if (FItems[i].Visible && dirty.intersects(FItems[i].Rect)) {
      Shape(TItem(i));
      Draw(painter, TItem(i));
    }
  PaintFocus(painter, dirty);
  emit painted();
}
