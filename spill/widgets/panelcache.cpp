#include "panelcache.h"

#include <QApplication>
#include <QLineEdit>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionFrame>

namespace {

// Looks kept: a box in each state it shows (plain, focused, under the mouse).
constexpr std::size_t PanelsKept = 8;

int FeaturesOf(const QStyleOption* option) {
  const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
  return frame ? (int(frame->features) << 16) ^ (frame->lineWidth << 8) ^ frame->midLineWidth : -1;
}

} // namespace

// A fresh instance of the program's style as the base: a proxy owns its base.
TPanelCacheStyle::TPanelCacheStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

void TPanelCacheStyle::Install(QLineEdit* box) {
  QWidget* owner = box->parentWidget();
  auto* style = owner->findChild<TPanelCacheStyle*>(QString(), Qt::FindDirectChildrenOnly);
  if (!style) {
    style = new TPanelCacheStyle;
    style->setParent(owner);
  }
  box->setStyle(style);
}

void TPanelCacheStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                     const QWidget* widget) const {
  // Drawn into a transparent pixmap and copied over, the panel's edge pixels
  // blend with what lies below exactly as when drawn there.
  if (element != PE_PanelLineEdit || painter->deviceTransform().type() > QTransform::TxTranslate ||
      painter->device()->devicePixelRatio() != 1 ||
      painter->compositionMode() != QPainter::CompositionMode_SourceOver || painter->opacity() != 1 ||
      option->rect.isEmpty()) {
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    return;
  }
  painter->drawPixmap(option->rect.topLeft(), Panel(option, widget));
}

const QPixmap& TPanelCacheStyle::Panel(const QStyleOption* option, const QWidget* widget) const {
  const QSize size = option->rect.size();
  const int state = int(option->state) ^ (int(option->direction) << 30);
  const qint64 palette = option->palette.cacheKey();
  const int features = FeaturesOf(option);
  for (const TPanel& made : FPanels)
    if (made.Size == size && made.State == state && made.Palette == palette && made.Features == features)
      return made.Pixmap;
  QPixmap pixmap(size);
  pixmap.fill(Qt::transparent);
  {
    QPainter painter(&pixmap);
    const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
    QStyleOptionFrame moved;
    if (frame)
      moved = *frame;
    else
      moved.QStyleOption::operator=(*option);
    moved.rect = QRect(QPoint(0, 0), size);
    QProxyStyle::drawPrimitive(PE_PanelLineEdit, &moved, &painter, widget);
  }
  if (FPanels.size() == PanelsKept)
    FPanels.erase(FPanels.begin());
  FPanels.push_back({size, state, palette, features, pixmap});
  return FPanels.back().Pixmap;
}
