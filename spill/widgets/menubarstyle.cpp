#include "menubarstyle.h"

#include <QApplication>
#include <QMenuBar>
#include <QStyleFactory>

// A fresh instance of the program's style as the base: a proxy owns its base.
TMenuBarStyle::TMenuBarStyle(QMenuBar* bar, int height)
    : QProxyStyle(QStyleFactory::create(QApplication::style()->name())), FBar(bar), FHeight(height) {}

TMenuBarStyle* TMenuBarStyle::Install(QMenuBar* bar, int height) {
  auto* style = new TMenuBarStyle(bar, height);
  style->setParent(bar);
  bar->setStyle(style);
  bar->setFixedHeight(height);
  return style;
}

// The titles are measured anew: the bar takes its style again.
void TMenuBarStyle::SetHeight(int height) {
  if (height == FHeight)
    return;
  FHeight = height;
  FBar->setFixedHeight(height);
  FBar->setStyle(this);
}

QSize TMenuBarStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                                      const QWidget* widget) const {
  QSize needed = QProxyStyle::sizeFromContents(type, option, size, widget);
  if (type == CT_MenuBarItem) {
    const int frame =
        pixelMetric(PM_MenuBarPanelWidth, nullptr, widget) + pixelMetric(PM_MenuBarVMargin, nullptr, widget);
    // The frame counts at top and bottom: height 25 and frame 2 leave 21. Lower titles keep their
    // height.
    needed.setHeight(std::min(needed.height(), FHeight - 2 * frame));
  }
  return needed;
}
