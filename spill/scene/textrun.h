// One line of text in one font, shaped once and then drawn as often as needed.
#pragma once

#include <QFont>
#include <QPainterPath>
#include <QRectF>
#include <QString>
#include <QTextLayout>

#include <optional>

class QPainter;
class QPaintDevice;
class TGlyphOutlines;

class TTextRun {
public:
  // Lays the text out on one line in the font as resolved for the device.
  TTextRun(const QString& text, const QFont& font, const QPaintDevice* device);

  // Draws the line in the painter's pen where QPainter::drawText puts a single
  // line in the rectangle: vertically centred, at the left or horizontally centred.
  void Draw(QPainter& painter, const QRectF& rect, bool centred) const;
  // The outlines of the letters where Draw puts them, each glyph's taken from `glyphs`.
  QPainterPath Outline(const QRectF& rect, bool centred, TGlyphOutlines& glyphs) const;
  // The size QFontMetrics::boundingRect gives the text in a large square.
  QSize NeededSize(bool centred) const;

private:
  QPointF Origin(const QRectF& rect, bool centred) const;

  QTextLayout FLayout;
  qreal FWidth = 0;   // the natural width of the line
  qreal FAdvance = 0; // its advance
  qreal FHeight = 0;  // its ascent plus descent
  // The letters' outlines, made when first asked for.
  mutable std::optional<QPainterPath> FOutline;
};
