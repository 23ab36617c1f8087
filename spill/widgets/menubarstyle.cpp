/*
 * Caps the height of menu titles to what a fixed-height bar can hold and leaves other sizes to the
 * base style.
 */
#include "menubarstyle.h"

#include <QApplication>
#include <QMenuBar>
#include <QStyleFactory>

// A fresh instance of the program's style as the base: a proxy owns its base.
TMenuBarStyle::TMenuBarStyle(int height)
    : QProxyStyle(QStyleFactory::create(QApplication::style()->name())), FHeight(height) {}

void TMenuBarStyle::Install(QMenuBar* bar, int height) {
  auto* style = new TMenuBarStyle(height);
  // setStyle does not take ownership, so the parent is what deletes the style with the bar.
  style->setParent(bar);
  bar->setStyle(style);
  bar->setFixedHeight(height);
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
