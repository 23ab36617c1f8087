// One line of text in one font, shaped once and then drawn as often as needed.
#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QPainterPath>
#include <QRawFont>
#include <QRectF>
#include <QString>
#include <QTextLayout>

#include <functional>
#include <optional>

class QPainter;
class QPaintDevice;
class TGlyphOutlines;

class TTextRun {
public:
  // Lays the text out on one line in the font as resolved for the device.
  TTextRun(const QString& text, const QFont& font, const QPaintDevice* device);
  // Sets the text on one line in the glyphs of a raw font, side by side at
  // their advances, as the layout sets a text it does not shape in the same
  // font: needs no font engine of its own. Only for a text that Fits the font.
  TTextRun(const QString& text, const QRawFont& font);

  // Whether the raw font has a glyph for every character of the text and the
  // text asks nothing of a layout beyond setting glyphs side by side.
  static bool Fits(const QString& text, const QRawFont& font);

  // Draws the line in the painter's pen where QPainter::drawText puts a single
  // line in the rectangle: vertically centred, at the left or horizontally centred.
  void Draw(QPainter& painter, const QRectF& rect, bool centred) const;
  // The outlines of the letters where Draw puts them, each glyph's taken from `glyphs`.
  QPainterPath Outline(const QRectF& rect, bool centred, TGlyphOutlines& glyphs) const;
  // The glyphs' bounding boxes where Draw puts them, which hold the outlines
  // and which the font has at hand where it has no outline.
  QPainterPath GlyphBoxes(const QRectF& rect, bool centred) const;
  // The size QFontMetrics::boundingRect gives the text in a large square;
  // only for a laid-out run.
  QSize NeededSize(bool centred) const;

private:
  QPointF Origin(const QRectF& rect, bool centred) const;
  QList<QGlyphRun> Runs() const;
  void ForEachGlyph(const std::function<void(const QRawFont&, quint32, const QPointF&)>& visit) const;

  std::optional<QTextLayout> FLayout; // or else the glyphs alone:
  QGlyphRun FGlyphs;                  // at their places from the origin on the baseline
  qreal FWidth = 0;                   // the natural width of the line
  qreal FAdvance = 0;                 // its advance
  qreal FAscent = 0;
  qreal FHeight = 0; // its ascent plus descent
  // The letters' outlines and their glyphs' boxes, made when first asked for.
  mutable std::optional<QPainterPath> FOutline;
  mutable std::optional<QPainterPath> FGlyphBoxes;
};
