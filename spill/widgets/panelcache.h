// The panels of edit boxes and the bevels of push buttons, drawn once per
// look and then copied: the style's antialiased rounded frames cost far more
// than copying their pixels, and these controls repaint whenever the rules
// give them a text or a new state, and a name box at every key.
#pragma once

#include <QPixmap>
#include <QProxyStyle>

#include <vector>

class QWidget;

class TPanelCacheStyle : public QProxyStyle {
  Q_OBJECT
public:
  // Gives the control the style that its parent's cached controls share.
  static void Install(QWidget* control);

  // The edit box panel and the bevel of a push button that is not flat,
  // where the painter maps one to one onto whole device pixels, are copied
  // from the one drawn in the same look; any other element or painter draws
  // as the program's style does.
  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;

private:
  TPanelCacheStyle();
  const QPixmap& Panel(PrimitiveElement element, const QStyleOption* option, const QWidget* widget) const;

  // A look: everything the style draws the element from.
  struct TPanel {
    PrimitiveElement Element;
    QSize Size;
    int State;
    qint64 Palette;
    int Group; // the palette's colour group in use
    int Features;
    QPixmap Pixmap;
  };
  mutable std::vector<TPanel> FPanels;
};
