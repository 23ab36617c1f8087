#include "scene.h"

#include "scaling.h"
#include "textrun.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QShowEvent>

#include <algorithm>
#include <cmath>

namespace {

int Alignment(const TSceneItem& item) {
  return item.Centred ? Qt::AlignCenter : int(Qt::AlignLeft | Qt::AlignVCenter);
}

// The square an auto-sized text is measured in.
constexpr int MeasureSquare = 2000;

// A rectangle keeps its outline on both sides and a pixel of its fill
// between them: no thinner than this where the layout has room for it.
constexpr int ThinnestRectangle = 3;

} // namespace

TScene::TScene(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("scene"));
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_OpaquePaintEvent, false);
  FShapedIn = FontOf(frDefault);
}

TItem TScene::Add(const TSceneItem& item) {
  FItems.push_back(item);
  FAreas.emplace_back();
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
    if (item.Visible && FAreas[i].contains(point))
      return item.Reaction == irNone ? TItem() : TItem(i);
  }
  return {};
}

// An auto-sized text takes the size its text needs in its font, which shapes
// it at once; any other text is shaped when it is first drawn or prepared.
void TScene::Fit(TItem fitted) {
  const int index = fitted.Index();
  TSceneItem& item = FItems[index];
  std::shared_ptr<const TTextRun> former = std::move(FRuns[index]);
  FRuns[index] = nullptr;
  if (item.Kind == ikText) // the run of the new look may be shaped already, the former one among them
    if (const auto found = FRunsByText.find(KeyFor(item.Font, item.Text, item.AutoSized));
        found != FRunsByText.end())
      FRuns[index] = found->second.lock();
  if (former)
    FFormerRuns[index] = std::move(former);
  if (item.Kind != ikText || !item.AutoSized) {
    Place(fitted);
    return;
  }
  QSize size;
  if (item.Text.isEmpty()) {
    const QFontMetrics metrics(FontOf(item.Font));
    size = metrics.boundingRect(0, 0, MeasureSquare, MeasureSquare, Alignment(item), item.Text).size();
  } else {
    Shape(fitted);
    size = FRuns[index]->NeededSize(item.Centred);
  }
  FAreas[index] = QRect(ScaledPoint(item.Rect.topLeft(), FScale), size);
  item.Rect.setSize(UnscaledSize(size, FScale));
}

// The item's place at the scale; an auto-sized text keeps its measured size.
void TScene::Place(TItem placed) {
  const TSceneItem& item = FItems[placed.Index()];
  QRect& area = FAreas[placed.Index()];
  if (item.Kind == ikText && item.AutoSized) {
    area.moveTopLeft(ScaledPoint(item.Rect.topLeft(), FScale));
    return;
  }
  area = ScaledRect(item.Rect, FScale);
  if (item.Kind == ikRectangle) {
    area.setWidth(std::max(area.width(), std::min(item.Rect.width(), ThinnestRectangle)));
    area.setHeight(std::max(area.height(), std::min(item.Rect.height(), ThinnestRectangle)));
  }
}

void TScene::Shape(TItem shaped) {
  const int index = shaped.Index();
  const TSceneItem& item = FItems[index];
  if (item.Kind == ikText && !item.Text.isEmpty() && !FRuns[index])
    FRuns[index] = RunFor(item.Font, item.Text, item.AutoSized);
}

void TScene::Prepare() {
  for (int i = 0; i < Count(); ++i)
    Shape(TItem(i));
}

TSceneItem& TScene::Change(TItem item) {
  TSceneItem& entry = FItems.at(item.Index());
  if (entry.Visible)
    Repaint(FAreas[item.Index()]);
  return entry;
}

// Where the device has a fraction of a pixel per pixel of the scene, a place
// drawn on whole device pixels reaches up to one pixel beyond it.
void TScene::Repaint(const QRect& area) {
  const qreal ratio = devicePixelRatioF();
  update(ratio == std::floor(ratio) ? area : area.adjusted(-1, -1, 1, 1));
}

void TScene::Move(TItem item, const QPoint& topLeft) {
  if (FItems.at(item.Index()).Rect.topLeft() == topLeft)
    return;
  TSceneItem& entry = Change(item);
  entry.Rect.moveTopLeft(topLeft);
  Place(item);
  if (entry.Visible)
    Repaint(FAreas[item.Index()]);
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
    Repaint(FAreas[item.Index()]);
}

void TScene::SetVisible(TItem item, bool visible) {
  TSceneItem& entry = FItems.at(item.Index());
  if (entry.Visible == visible)
    return;
  entry.Visible = visible;
  Repaint(FAreas[item.Index()]);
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
  for (int i = 0; i < Count(); ++i)
    if (FItems[i].Kind == ikPicture && FItems[i].Visible)
      Repaint(FAreas[i]);
}

void TScene::React(TItem item) {
  const TSceneItem& entry = FItems.at(item.Index());
  if (entry.Reaction == irClick)
    emit clicked(entry.Tag);
  else if (entry.Reaction == irPress)
    emit pressed(entry.Tag);
}

// The window system takes a while to map a new window; the texts are shaped
// meanwhile, so that the first frame waits for nothing but the drawing.
void TScene::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (!event->spontaneous())
    QMetaObject::invokeMethod(this, &TScene::Prepare, Qt::QueuedConnection);
}

void TScene::SetScale(double scale) {
  if (!(scale > 0) || scale == FScale)
    return;
  FScale = scale;
  ShapeAnew();
}

// The runs were shaped in the old font; a change of the inherited font's
// size alone changes none of the roles' fonts.
void TScene::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::FontChange && FontOf(frDefault) != FShapedIn)
    ShapeAnew();
}

// Every text shaped again in the fonts of the scale, every item placed anew.
void TScene::ShapeAnew() {
  FShapedIn = FontOf(frDefault);
  FRunsByText.clear();
  FGlyphFonts.fill(QRawFont());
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
  if (FItems[item.Index()].Visible && FAreas[item.Index()].contains(event->position().toPoint()))
    React(item);
}
