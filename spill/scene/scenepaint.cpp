// How the scene draws its items: each kind as a control of its own would
// draw itself, the costly ones (rounded squares, captions on the window's
// ground) drawn once and copied. Shapes are drawn on whole device pixels,
// each line of the layout at least one device pixel wide; texts in the
// scene's pixels, in the fonts of its scale.
#include "scene.h"

#include "devicepixels.h"
#include "textrun.h"

#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPixmap>
#include <QPolygon>

#include <algorithm>
#include <optional>
#include <vector>

namespace {

// QRect::intersects, inline for the rectangles a scene has: asked for every
// pair of items a text might share its place with, at every paint.
bool Overlap(const QRect& a, const QRect& b) {
  if (!a.isValid() || !b.isValid())
    return a.intersects(b);
  return a.left() <= b.right() && b.left() <= a.right() && a.top() <= b.bottom() && b.top() <= a.bottom();
}

// Each size, line and pair of colours kept: a few sizes at a few scales.
constexpr std::size_t RoundSquaresKept = 8;

// How far a halo reaches beyond its letters' outlines: pixels of the layout,
// and never fewer device pixels.
constexpr double HaloReach = 1.5;

// The painter in the pixels of the layout of an item, stretched over its
// place on the device; the factors it stretches by.
QPointF Stretch(QPainter& painter, const QRect& device, const QSize& layout) {
  const QPointF factors(qreal(device.width()) / layout.width(), qreal(device.height()) / layout.height());
  painter.translate(device.topLeft());
  painter.scale(factors.x(), factors.y());
  return factors;
}

// A rounded square drawn in the layout's pixels stretched over its device
// pixels, its outline `line` device pixels wide on the square's outer pixels.
void PaintRoundSquare(QPainter& painter, const QSize& layout, const QRect& device, int line,
                      const QColor& pen, const QColor& brush) {
  const QPointF factors = Stretch(painter, device, layout);
  painter.setPen(QPen(pen, line / factors.x()));
  painter.setBrush(brush);
  const qreal dx = line / (2 * factors.x()), dy = line / (2 * factors.y());
  const int radius = std::min(layout.width(), layout.height()) / 8;
  painter.setRenderHint(QPainter::Antialiasing);
  painter.drawRoundedRect(QRectF(dx, dy, layout.width() - 2 * dx, layout.height() - 2 * dy), radius, radius);
}

// The rounded square of one size and pair of colours is drawn once and then
// copied: its antialiased curves cost far more than copying the pixels.
QPixmap DrawRoundSquare(const QSize& layout, const QSize& device, int line, const QColor& pen,
                        const QColor& brush) {
  QPixmap pixmap(device);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  PaintRoundSquare(painter, layout, QRect(QPoint(0, 0), device), line, pen, brush);
  return pixmap;
}

// An opaque rectangle with its outline is two fills, which is what drawRect
// draws at a fraction of its cost.
void DrawRectangle(QPainter& painter, const TSceneItem& item, const QRect& device, int line) {
  if (item.Pen.alpha() != 255 || item.Brush.alpha() != 255) {
    painter.setRenderHint(QPainter::Antialiasing, false);
    const QPointF factors = Stretch(painter, device, item.Rect.size());
    painter.setPen(QPen(item.Pen, line / factors.x()));
    painter.setBrush(item.Brush);
    painter.drawRect(QRect(QPoint(0, 0), item.Rect.size()).adjusted(0, 0, -1, -1));
    return;
  }
  painter.fillRect(device, item.Pen);
  if (item.Brush != item.Pen && device.width() > 2 * line && device.height() > 2 * line)
    painter.fillRect(device.adjusted(line, line, -line, -line), item.Brush);
}

// A pawn: apex up in the middle of its top edge, outlined.
void DrawTriangle(QPainter& painter, const TSceneItem& item, const QRect& device, int line) {
  painter.setRenderHint(QPainter::Antialiasing);
  const QPointF factors = Stretch(painter, device, item.Rect.size());
  const QRect r = QRect(QPoint(0, 0), item.Rect.size()).adjusted(0, 0, -1, -1);
  painter.setPen(QPen(item.Pen, line / factors.x()));
  painter.setBrush(item.Brush);
  painter.drawPolygon(QPolygon({QPoint(r.center().x(), r.top()), r.bottomRight(), r.bottomLeft()}));
}

// A picture at its own size in the layout's pixels: copied where its pixels
// are whole device pixels, else smoothly resampled.
void DrawPicture(QPainter& painter, const QImage& picture, const QRect& device, const QSize& layout) {
  const double factor = double(device.width()) / layout.width();
  const QSize size(std::max(1, int(std::lround(picture.width() * factor))),
                   std::max(1, int(std::lround(picture.height() * factor))));
  painter.setRenderHint(QPainter::SmoothPixmapTransform,
                        size.width() % picture.width() != 0 || size.height() % picture.height() != 0);
  painter.drawImage(QRect(device.topLeft(), size), picture);
}

// Where an item's ink lies, in the scene's pixels, in parts: a pawn's
// triangle and its outline `line` wide, any other item all of its place.
std::vector<QPainterPath> InkParts(const TSceneItem& item, const QRect& area, qreal line) {
  QPainterPath ink;
  if (item.Kind != ikTriangle) {
    ink.addRect(QRectF(area));
    return {ink};
  }
  const QRect r = QRect(QPoint(0, 0), item.Rect.size()).adjusted(0, 0, -1, -1);
  const QTransform stretch = QTransform::fromScale(qreal(area.width()) / item.Rect.width(),
                                                   qreal(area.height()) / item.Rect.height()) *
                             QTransform::fromTranslate(area.left(), area.top());
  ink.addPolygon(
      stretch.map(QPolygonF(QPolygon({QPoint(r.center().x(), r.top()), r.bottomRight(), r.bottomLeft()}))));
  ink.closeSubpath();
  QPainterPathStroker outline;
  outline.setWidth(line);
  return {ink, outline.createStroke(ink)};
}

// Whether the letters meet any part of the ink: uniting the parts first costs far more.
bool Meets(const QPainterPath& letters, const std::vector<QPainterPath>& ink) {
  return std::any_of(ink.begin(), ink.end(),
                     [&letters](const QPainterPath& part) { return letters.intersects(part); });
}

// Whether a picture of an item, of `size` device pixels, is made and kept:
// none empty, and none larger than the device the painter draws on (at a
// tiny device ratio an item could be more pixels than a picture can hold).
bool Kept(const QSize& size, const QPainter& painter) {
  const QPaintEngine* engine = painter.paintEngine(); // on the pixels it draws, not the widget
  const QPaintDevice* device = engine && engine->paintDevice() ? engine->paintDevice() : painter.device();
  return !size.isEmpty() && size.width() <= device->width() && size.height() <= device->height();
}

} // namespace

// Each item is drawn as a control of its own would draw itself: clipped to its
// place, from a fresh pen and brush.
void TScene::Draw(QPainter& painter, const TDevicePixels& pixels, TItem drawn) const {
  painter.setRenderHint(QPainter::Antialiasing, false);
  if (FItems[drawn.Index()].Kind != ikText) {
    DrawShape(painter, pixels, drawn);
    return;
  }
  pixels.ToScene(painter);
  DrawText(painter, pixels, drawn);
}

void TScene::DrawShape(QPainter& painter, const TDevicePixels& pixels, TItem drawn) const {
  const TSceneItem& item = FItems[drawn.Index()];
  const QRect device = pixels.Device(FAreas[drawn.Index()]);
  pixels.ToDevice(painter);
  switch (item.Kind) {
  case ikRectangle:
    painter.setClipping(false);
    DrawRectangle(painter, item, device, pixels.Line());
    return;
  case ikRoundSquare:
    painter.setClipping(false);
    if (Kept(device.size(), painter)) {
      painter.drawPixmap(device.topLeft(), RoundSquare(item, device.size(), pixels.Line()));
    } else {
      painter.save();
      PaintRoundSquare(painter, item.Rect.size(), device, pixels.Line(), item.Pen, item.Brush);
      painter.restore();
    }
    return;
  default:
    break;
  }
  painter.setClipRect(device);
  if (item.Kind == ikTriangle)
    DrawTriangle(painter, item, device, pixels.Line());
  else if (item.Kind == ikPicture && !FPicture.isNull())
    DrawPicture(painter, FPicture, device, item.Rect.size());
}

void TScene::DrawText(QPainter& painter, const TDevicePixels& pixels, TItem drawn) const {
  const int index = drawn.Index();
  const TSceneItem& item = FItems[index];
  const TTextRun* run = FRuns[index].get();
  if (!run)
    return;
  if (item.Halo.isValid())
    DrawHalo(painter, pixels, drawn);
  painter.setClipRect(FAreas[index]);
  // On pixels one to one, a text alone on the window's ground is copied as
  // drawn before: the step captions go bold and back on every turn.
  if (painter.deviceTransform().type() <= QTransform::TxTranslate && Kept(FAreas[index].size(), painter) &&
      OnGround(drawn)) {
    painter.drawPixmap(FAreas[index].topLeft(),
                       TextPicture(drawn, FRuns[index], item.Pen, FAreas[index].size()));
    return;
  }
  painter.setPen(QPen(item.Pen, 1));
  run->Draw(painter, QRectF(FAreas[index]), item.Centred);
}

// The letters filled and ringed in the halo's colour, within the places of
// the later items that their letters meet: there the letters then lie on the
// halo's colour as on a bare ground, and the items keep all of themselves
// beyond the rings.
void TScene::DrawHalo(QPainter& painter, const TDevicePixels& pixels, TItem drawn) const {
  const int index = drawn.Index();
  const QRect& area = FAreas[index];
  std::optional<QPainterPath> boxes;   // the glyphs' boxes, made once a later item lies on the text's place
  std::optional<QPainterPath> letters; // and the outlines, once an item's ink lies in a glyph's box
  const qreal line = pixels.Line() * FScale / pixels.Effective(); // in the scene's pixels
  QRegion met;                                                    // in device pixels, as the items are drawn
  for (int i = index + 1; i < Count(); ++i) {
    if (!FItems[i].Visible || !Overlap(FAreas[i], area))
      continue;
    if (!boxes)
      boxes = FRuns[index]->GlyphBoxes(QRectF(area), FItems[index].Centred);
    const std::vector<QPainterPath> ink = InkParts(FItems[i], FAreas[i], line);
    if (!Meets(*boxes, ink))
      continue;
    if (!letters)
      letters = FRuns[index]->Outline(QRectF(area), FItems[index].Centred, FGlyphs);
    if (Meets(*letters, ink))
      met += pixels.Device(FAreas[i]) & pixels.Device(area);
  }
  if (met.isEmpty())
    return;
  const double reach = HaloReach * std::max(1.0, pixels.Effective()); // in device pixels
  pixels.ToDevice(painter);
  painter.setClipRegion(met);
  pixels.ToScene(painter);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(FItems[index].Halo, 2 * reach * FScale / pixels.Effective(), Qt::SolidLine,
                      Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(FItems[index].Halo);
  painter.drawPath(*letters);
  painter.setRenderHint(QPainter::Antialiasing, false);
}

// Whether no other shown item lies under or over the item's place.
bool TScene::OnGround(TItem item) const {
  const QRect& area = FAreas[item.Index()];
  for (int i = 0; i < Count(); ++i)
    if (i != item.Index() && FItems[i].Visible && Overlap(FAreas[i], area))
      return false;
  return true;
}

// A text item's run drawn in `pen` on the window's colour, as painting it there draws it.
const QPixmap& TScene::TextPicture(TItem item, const std::shared_ptr<const TTextRun>& run, const QColor& pen,
                                   const QSize& size) const {
  constexpr std::size_t Kept = 32; // every caption in each of its looks, and a few round captions
  const bool centred = FItems[item.Index()].Centred;
  const QColor ground = palette().color(QPalette::Window);
  for (const TTextPicture& made : FTextPictures)
    if (made.Run == run && made.Pen == pen && made.Ground == ground && made.Size == size &&
        made.Centred == centred)
      return made.Pixmap;
  if (FTextPictures.size() >= Kept)
    FTextPictures.erase(FTextPictures.begin());
  QPixmap pixmap(size);
  pixmap.fill(ground);
  QPainter painter(&pixmap);
  painter.setPen(QPen(pen, 1));
  run->Draw(painter, QRectF(QPointF(0, 0), QSizeF(size)), centred);
  painter.end();
  FTextPictures.push_back({run, pen, ground, size, centred, pixmap});
  return FTextPictures.back().Pixmap;
}

const QPixmap& TScene::RoundSquare(const TSceneItem& item, const QSize& device, int line) const {
  for (const TRoundSquare& made : FRoundSquares)
    if (made.Size == item.Rect.size() && made.Device == device && made.Line == line && made.Pen == item.Pen &&
        made.Brush == item.Brush)
      return made.Pixmap;
  if (FRoundSquares.size() >= RoundSquaresKept)
    FRoundSquares.erase(FRoundSquares.begin());
  FRoundSquares.push_back({item.Rect.size(), device, line, item.Pen, item.Brush,
                           DrawRoundSquare(item.Rect.size(), device, line, item.Pen, item.Brush)});
  return FRoundSquares.back().Pixmap;
}

void TScene::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const TDevicePixels pixels(painter, devicePixelRatioF(), FScale);
  const QRegion& dirty = event->region(); // not its bounding rectangle: changes lie far apart
  std::vector<TItem> ringed;              // the texts with a halo, drawn over everything
  for (int i = 0; i < Count(); ++i)
    if (FItems[i].Visible && dirty.intersects(FAreas[i])) {
      Shape(TItem(i));
      if (FItems[i].Halo.isValid())
        ringed.emplace_back(i);
      else
        Draw(painter, pixels, TItem(i));
    }
  for (TItem item : ringed)
    Draw(painter, pixels, item);
  PaintFocus(painter, pixels, dirty);
  emit painted();
}
