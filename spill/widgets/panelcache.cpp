#include "panelcache.h"

#include <QApplication>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>

namespace {

// Looks kept: each box and button in each state it shows (plain, focused,
// under the mouse, pressed, disabled).
constexpr std::size_t PanelsKept = 24;

const QStyleOptionButton* PushButtonOf(const QStyleOption* option) {
  return qstyleoption_cast<const QStyleOptionButton*>(option);
}

// A flat button's bevel is a few lines drawn straight on the painter, or nothing.
bool Copied(QStyle::PrimitiveElement element, const QStyleOption* option) {
  if (element == QStyle::PE_PanelLineEdit)
    return true;
  const QStyleOptionButton* button = PushButtonOf(option);
  return element == QStyle::PE_PanelButtonCommand && button && !(button->features & QStyleOptionButton::Flat);
}

int FeaturesOf(const QStyleOption* option) {
  if (const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option))
    return (int(frame->features) << 16) ^ (frame->lineWidth << 8) ^ frame->midLineWidth;
  if (const QStyleOptionButton* button = PushButtonOf(option))
    return int(button->features);
  return -1;
}

} // namespace

// A fresh instance of the program's style as the base: a proxy owns its base.
TPanelCacheStyle::TPanelCacheStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

void TPanelCacheStyle::Install(QWidget* control) {
  QWidget* owner = control->parentWidget();
  auto* style = owner->findChild<TPanelCacheStyle*>(QString(), Qt::FindDirectChildrenOnly);
  if (!style) {
    style = new TPanelCacheStyle;
    style->setParent(owner);
  }
  control->setStyle(style);
}

void TPanelCacheStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                     const QWidget* widget) const {
  // Drawn into a transparent pixmap and copied over, the panel's edge pixels
  // blend with what lies below exactly as when drawn there.
  if (!Copied(element, option) || painter->deviceTransform().type() > QTransform::TxTranslate ||
      painter->device()->devicePixelRatio() != 1 || qApp->devicePixelRatio() != 1 ||
      painter->compositionMode() != QPainter::CompositionMode_SourceOver || painter->opacity() != 1 ||
      option->rect.isEmpty()) {
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    return;
  }
  painter->drawPixmap(option->rect.topLeft(), Panel(element, option, widget));
}

const QPixmap& TPanelCacheStyle::Panel(PrimitiveElement element, const QStyleOption* option,
                                       const QWidget* widget) const {
  const QSize size = option->rect.size();
  const int state = int(option->state) ^ (int(option->direction) << 30);
  const qint64 palette = option->palette.cacheKey(); // its colours, not the group the style draws from
  const int group = int(option->palette.currentColorGroup());
  const int features = FeaturesOf(option);
  for (const TPanel& made : FPanels)
    if (made.Element == element && made.Size == size && made.State == state && made.Palette == palette &&
        made.Group == group && made.Features == features)
      return made.Pixmap;
  QPixmap pixmap(size);
  pixmap.fill(Qt::transparent);
  {
    QPainter painter(&pixmap);
    QStyleOptionFrame frame;
    QStyleOptionButton button;
    QStyleOption* moved = &frame;
    if (const auto* given = qstyleoption_cast<const QStyleOptionFrame*>(option))
      frame = *given;
    else if (const QStyleOptionButton* pushed = PushButtonOf(option))
      moved = &(button = *pushed);
    else
      frame.QStyleOption::operator=(*option);
    moved->rect = QRect(QPoint(0, 0), size);
    QProxyStyle::drawPrimitive(element, moved, &painter, widget);
  }
  if (FPanels.size() == PanelsKept)
    FPanels.erase(FPanels.begin());
  FPanels.push_back({element, size, state, palette, group, features, pixmap});
  return FPanels.back().Pixmap;
}
