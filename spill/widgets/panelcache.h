// The panel of read-only edit boxes drawn once per look and then copied: the
// style's antialiased rounded frame costs far more than copying its pixels,
// and these boxes repaint whenever the rules give them a text.
#pragma once

#include <QPixmap>
#include <QProxyStyle>

#include <vector>

class QLineEdit;

class TPanelCacheStyle : public QProxyStyle {
  Q_OBJECT
public:
  // Gives the box the style that its parent's read-only boxes share.
  static void Install(QLineEdit* box);

  // The edit box panel, where the painter maps one to one onto whole device
  // pixels, is copied from the one drawn in the same look; any other element
  // or painter draws as the program's style does.
  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;

private:
  TPanelCacheStyle();
  const QPixmap& Panel(const QStyleOption* option, const QWidget* widget) const;

  struct TPanel {
    QSize Size;
    int State;
    qint64 Palette;
    int Features;
    QPixmap Pixmap;
  };
  mutable std::vector<TPanel> FPanels;
};
