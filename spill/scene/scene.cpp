#include "scene.h"

#include "textrun.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QPolygon>
#include <QShowEvent>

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

int Alignment(const TSceneItem& item) {
  return item.Centred ? Qt::AlignCenter : int(Qt::AlignLeft | Qt::AlignVCenter);
}

// The square an auto-sized text is measured in.
constexpr int MeasureSquare = 2000;

} // namespace

TScene::TScene(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("scene"));
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_OpaquePaintEvent, false);
}

TItem TScene::Add(const TSceneItem& item) {
  FItems.push_back(item);
  FRuns.emplace_back();
  FFormerRuns.emplace_back();
  const TItem added(Count() - 1);
  Fit(added);
  return added;
}

TItem TScene::Find(const QString& name) const {
  for (int i = 0; i < Count(); ++i)
    if (FItems[i].Name == name)
      return TItem(i);
  return {};
}

TItem TScene::ReactingAt(const QPoint& point) const {
  for (int i = Count() - 1; i >= 0; --i) {
    const TSceneItem& item = FItems[i];
    if (item.Visible && item.Rect.contains(point))
      return item.Reaction == irNone ? TItem() : TItem(i);
  }
  return {};
}

QFont TScene::FontOf(TFontRole role) const {
  const TFontStyle& style = FontStyles[role];
  QFont face = font();
  face.setPixelSize(style.PixelSize);
  face.setBold(style.Bold);
  face.setUnderline(style.Underline);
  return face;
}

// Equal texts in equal fonts share one run; runs no item shows any more are
// dropped once the table of runs has grown well beyond the items.
std::shared_ptr<const TTextRun> TScene::RunFor(TFontRole role, const QString& text) {
  const TRunKey key(role, text);
  if (const auto found = FRunsByText.find(key); found != FRunsByText.end())
    if (std::shared_ptr<const TTextRun> run = found->second.lock())
      return run;
  if (FRunsByText.size() > 2 * FItems.size())
    std::erase_if(FRunsByText, [](const auto& entry) { return entry.second.expired(); });
  auto run = std::make_shared<const TTextRun>(text, FontOf(role), this);
  FRunsByText[key] = run;
  return run;
}

// An auto-sized text takes the size its text needs in its font, which shapes
// it at once; any other text is shaped when it is first drawn or prepared.
void TScene::Fit(TItem fitted) {
  const int index = fitted.Index();
  TSceneItem& item = FItems[index];
  std::shared_ptr<const TTextRun> former = std::move(FRuns[index]);
  FRuns[index] = nullptr;
  if (item.Kind == ikText) // the run of the new look may be shaped already, the former one among them
    if (const auto found = FRunsByText.find(TRunKey(item.Font, item.Text)); found != FRunsByText.end())
      FRuns[index] = found->second.lock();
  if (former)
    FFormerRuns[index] = std::move(former);
  if (item.Kind != ikText || !item.AutoSized)
    return;
  if (item.Text.isEmpty()) {
    const QFontMetrics metrics(FontOf(item.Font));
    item.Rect.setSize(
        metrics.boundingRect(0, 0, MeasureSquare, MeasureSquare, Alignment(item), item.Text).size());
    return;
  }
  Shape(fitted);
  item.Rect.setSize(FRuns[index]->NeededSize(item.Centred));
}

void TScene::Shape(TItem shaped) {
  const int index = shaped.Index();
  const TSceneItem& item = FItems[index];
  if (item.Kind == ikText && !item.Text.isEmpty() && !FRuns[index])
    FRuns[index] = RunFor(item.Font, item.Text);
}

void TScene::Prepare() {
  for (int i = 0; i < Count(); ++i)
    Shape(TItem(i));
}

TSceneItem& TScene::Change(TItem item) {
  TSceneItem& entry = FItems.at(item.Index());
  if (entry.Visible)
    update(entry.Rect);
  return entry;
}

void TScene::Move(TItem item, const QPoint& topLeft) {
  if (FItems.at(item.Index()).Rect.topLeft() == topLeft)
    return;
  TSceneItem& entry = Change(item);
  entry.Rect.moveTopLeft(topLeft);
  if (entry.Visible)
    update(entry.Rect);
}

void TScene::SetPen(TItem item, const QColor& color) {
  if (FItems.at(item.Index()).Pen != color)
    Change(item).Pen = color;
}

void TScene::SetBrush(TItem item, const QColor& color) {
  if (FItems.at(item.Index()).Brush != color)
    Change(item).Brush = color;
}

void TScene::SetText(TItem item, const QString& text) {
  if (FItems.at(item.Index()).Text == text)
    return;
  Change(item).Text = text;
  Refit(item);
  if (FItems[item.Index()].AccessibleName.isEmpty())
    emit itemChanged(item, icName);
}

void TScene::SetFont(TItem item, TFontRole font) {
  if (FItems.at(item.Index()).Font == font)
    return;
  Change(item).Font = font;
  Refit(item);
}

// After a change of text or font: the item's new run and size, and its new
// rectangle repainted.
void TScene::Refit(TItem item) {
  Fit(item);
  if (FItems[item.Index()].Visible)
    update(FItems[item.Index()].Rect);
}

void TScene::SetVisible(TItem item, bool visible) {
  TSceneItem& entry = FItems.at(item.Index());
  if (entry.Visible == visible)
    return;
  entry.Visible = visible;
  update(entry.Rect);
  emit itemChanged(item, visible ? icShown : icHidden);
}

void TScene::SetAccessibleName(TItem item, const QString& name) {
  if (FItems.at(item.Index()).AccessibleName == name)
    return;
  FItems[item.Index()].AccessibleName = name;
  emit itemChanged(item, icName);
}

void TScene::SetAccessibleDescription(TItem item, const QString& description) {
  if (FItems.at(item.Index()).AccessibleDescription == description)
    return;
  FItems[item.Index()].AccessibleDescription = description;
  emit itemChanged(item, icDescription);
}

void TScene::SetPicture(const QImage& picture) {
  FPicture = picture;
  for (const TSceneItem& item : FItems)
    if (item.Kind == ikPicture && item.Visible)
      update(item.Rect);
}

void TScene::React(TItem item) {
  const TSceneItem& entry = FItems.at(item.Index());
  if (entry.Reaction == irClick)
    emit clicked(entry.Tag);
  else if (entry.Reaction == irPress)
    emit pressed(entry.Tag);
}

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

// The window system takes a while to map a new window; the texts are shaped
// meanwhile, so that the first frame waits for nothing but the drawing.
void TScene::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (!event->spontaneous())
    QMetaObject::invokeMethod(this, &TScene::Prepare, Qt::QueuedConnection);
}

// The runs were shaped in the old font.
void TScene::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() != QEvent::FontChange)
    return;
  FRunsByText.clear();
  for (int i = 0; i < Count(); ++i) {
    FRuns[i] = nullptr;
    FFormerRuns[i] = nullptr;
    Fit(TItem(i));
  }
  update();
}

void TScene::mousePressEvent(QMouseEvent* event) {
  event->accept();
  const TItem item = ReactingAt(event->position().toPoint());
  FPressed = {};
  if (!item.Valid())
    return;
  if (FItems[item.Index()].Reaction == irPress)
    React(item);
  else if (event->button() == Qt::LeftButton)
    FPressed = item;
}

void TScene::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  if (event->button() != Qt::LeftButton || !FPressed.Valid())
    return;
  const TItem item = FPressed;
  FPressed = {};
  if (FItems[item.Index()].Visible && FItems[item.Index()].Rect.contains(event->position().toPoint()))
    React(item);
}
