// The menu bar's own style: the program's style, except that the bar keeps
// its fixed height with its titles in the window's font (at 1x, 25 px and
// 17 px). Andika's line spacing (28 px at 17 px) leaves room for stacked
// accents that no title has; the titles' letters need 19 px of it, which the
// bar's 25 px hold, and both scale alike.
#pragma once

#include <QProxyStyle>

class QMenuBar;

class TMenuBarStyle : public QProxyStyle {
  Q_OBJECT
public:
  // Gives the bar this style, owned by the bar, and fixes its height.
  static TMenuBarStyle* Install(QMenuBar* bar, int height);
  // The bar's new height.
  void SetHeight(int height);

  // A title is no higher than the bar leaves inside its frame and margins.
  QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                         const QWidget* widget) const override;

private:
  explicit TMenuBarStyle(QMenuBar* bar, int height);
  QMenuBar* FBar;
  int FHeight;
};
