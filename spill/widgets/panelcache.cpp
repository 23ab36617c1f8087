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
  if (const QPixmap* panel = Panel(element, option, widget))
    painter->drawPixmap(option->rect.topLeft(), *panel);
  else
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

// A look is only noted the first time it is drawn, and copied from the
// second time on: the many looks the first frame draws once cost no copy.
const QPixmap* TPanelCacheStyle::Panel(PrimitiveElement element, const QStyleOption* option,
                                       const QWidget* widget) const {
  const TLook look{element,
                   option->rect.size(),
                   int(option->state) ^ (int(option->direction) << 30),
                   option->palette.cacheKey(), // its colours, not the group the style draws from
                   int(option->palette.currentColorGroup()),
                   FeaturesOf(option)};
  for (TPanel& made : FPanels)
    if (made.Look == look) {
      if (made.Pixmap.isNull())
        made.Pixmap = Drawn(element, option, widget);
      return &made.Pixmap;
    }
  if (FPanels.size() == PanelsKept)
    FPanels.erase(FPanels.begin());
  FPanels.push_back({look, QPixmap()});
  return nullptr;
}

QPixmap TPanelCacheStyle::Drawn(PrimitiveElement element, const QStyleOption* option,
                                const QWidget* widget) const {
  const QSize size = option->rect.size();
  QPixmap pixmap(size);
  pixmap.fill(Qt::transparent);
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
  painter.end();
  return pixmap;
}
