/*
 * Turns one line of text into a run that can be painted, outlined, boxed or measured. The
 * constructor used decides whether a run holds a text layout or bare glyphs, and Draw and Runs
 * branch on that. Outline and GlyphBoxes walk the glyphs of either kind through ForEachGlyph, and
 * Origin gives them and Draw the same place in a rectangle. Fits must have accepted a text before
 * it is set in a raw font.
 */
#include "textrun.h"

#include "glyphoutlines.h"

#include <QPainter>
#include <QTextLine>
#include <QTextOption>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

// The square QFontMetrics::boundingRect is asked to measure a text in.
constexpr qreal MeasureSquare = 2000;

// A character the layout would set as its glyph and nothing more: printable,
// no mark, no control, no right-to-left, in a Latin or common script.
bool Plain(QChar c) {
  // A character beyond 16 bits comes as two surrogates, and neither half can be judged alone.
  if (!c.isPrint() || c.isMark() || c.isSurrogate() || c == QChar::Nbsp || c == QChar::SoftHyphen)
    return false;
  switch (c.direction()) {
  case QChar::DirL:
  case QChar::DirEN:
  case QChar::DirES:
  case QChar::DirET:
  case QChar::DirCS:
  case QChar::DirWS:
  case QChar::DirON:
    break;
  default:
    return false;
  }
  return c.script() == QChar::Script_Latin || c.script() == QChar::Script_Common;
}

// Where the layout puts a place: on its grid of 1/64 pixel, cut towards 0.
qreal OnFixedGrid(qreal value) {
  // 10.51 becomes 672 / 64 = 10.5; -0.01 becomes 0, where rounding down would give -1/64.
  return std::trunc(value * 64) / 64;
}

} // namespace

TTextRun::TTextRun(const QString& text, const QFont& font, const QPaintDevice* device) {
  QTextLayout& layout = FLayout.emplace(text, font, device);
  QTextOption option;
  option.setTextDirection(Qt::LeftToRight);
  layout.setTextOption(option);
  layout.setCacheEnabled(true); // keeps the shaped glyphs for every paint
  layout.beginLayout();
  QTextLine line = layout.createLine();
  // Only one line is created, so it must be too wide to break: text wrapped past it would be lost.
  line.setLineWidth(0x01000000);
  line.setPosition(QPointF(0, 0));
  layout.endLayout();
  FWidth = line.naturalTextWidth();
  FAdvance = line.horizontalAdvance();
  FAscent = line.ascent();
  FHeight = line.ascent() + line.descent();
}

TTextRun::TTextRun(const QString& text, const QRawFont& font) {
  const QList<quint32> indexes = font.glyphIndexesForString(text);
  const QList<QPointF> advances = font.advancesForGlyphIndexes(indexes);
  QList<QPointF> positions;
  positions.reserve(advances.size());
  for (const QPointF& advance : advances) {
    // Each glyph starts where those before it end: advances 5, 7 and 4 give places 0, 5 and 12,
    // and leave FAdvance at 16.
    positions.append(QPointF(FAdvance, 0));
    FAdvance += advance.x();
  }
  FGlyphs.setRawFont(font);
  FGlyphs.setGlyphIndexes(indexes);
  FGlyphs.setPositions(positions);
  FWidth = FAdvance;
  FAscent = font.ascent();
  FHeight = font.ascent() + font.descent();
}

bool TTextRun::Fits(const QString& text, const QRawFont& font) {
  if (!font.isValid() || !std::all_of(text.begin(), text.end(), Plain))
    return false;
  const QList<quint32> indexes = font.glyphIndexesForString(text);
  // Index 0 is the font's missing glyph. An empty text passes.
  return indexes.size() == text.size() && !indexes.contains(0);
}

QPointF TTextRun::Origin(const QRectF& rect, bool centred) const {
  // A text wider than the rectangle sticks out equally on both sides: advance 120 in width 100
  // starts at -10.
  const qreal left = centred ? (rect.width() - FAdvance) / 2 : 0;
  return {rect.x() + left, rect.y() + (rect.height() - FHeight) / 2};
}

void TTextRun::Draw(QPainter& painter, const QRectF& rect, bool centred) const {
  const QPointF origin = Origin(rect, centred);
  // The layout is placed by its top left, a glyph run by its baseline; the ascent is added after
  // the cut, so it keeps its fraction.
  if (FLayout)
    FLayout->draw(&painter, origin);
  else
    painter.drawGlyphRun(QPointF(OnFixedGrid(origin.x()), OnFixedGrid(origin.y()) + FAscent), FGlyphs);
}

// The glyphs at their places from the origin at the line's top left.
QList<QGlyphRun> TTextRun::Runs() const {
  if (FLayout)
    return FLayout->glyphRuns();
  // Shifts a copy, since Draw adds the ascent to FGlyphs itself.
  QGlyphRun run = FGlyphs;
  QList<QPointF> positions = run.positions();
  for (QPointF& position : positions)
    position.ry() += FAscent;
  run.setPositions(positions);
  return {run};
}

// Visits each glyph with its place from the origin at the line's top left.
void TTextRun::ForEachGlyph(
    const std::function<void(const QRawFont&, quint32, const QPointF&)>& visit) const {
  for (const QGlyphRun& run : Runs()) {
    const QRawFont font = run.rawFont();
    const QList<quint32> indexes = run.glyphIndexes();
    const QList<QPointF> positions = run.positions();
    for (qsizetype i = 0; i < indexes.size() && i < positions.size(); ++i)
      visit(font, indexes[i], positions[i]);
  }
}

QPainterPath TTextRun::Outline(const QRectF& rect, bool centred, TGlyphOutlines& glyphs) const {
  // Kept relative to the line's origin, so one path serves every rectangle; `glyphs` is read on
  // the first call only.
  if (!FOutline) {
    QPainterPath outline;
    ForEachGlyph([&](const QRawFont& font, quint32 glyph, const QPointF& at) {
      outline.addPath(glyphs.Of(font, glyph).translated(at));
    });
    FOutline = outline;
  }
  return FOutline->translated(Origin(rect, centred));
}

QPainterPath TTextRun::GlyphBoxes(const QRectF& rect, bool centred) const {
  if (!FGlyphBoxes) {
    QPainterPath boxes;
    ForEachGlyph([&boxes](const QRawFont& font, quint32 glyph, const QPointF& at) {
      boxes.addRect(font.boundingRect(glyph).translated(at));
    });
    FGlyphBoxes = boxes;
  }
  return FGlyphBoxes->translated(Origin(rect, centred));
}

QSize TTextRun::NeededSize(bool centred) const {
  // Rounding outward makes the size depend on the place: width 50.5 spans 0 to 51 at the left, but
  // 974 to 1026, so 52, when centred.
  const qreal left = centred ? (MeasureSquare - FWidth) / 2 : 0;
  return QRectF(left, (MeasureSquare - FHeight) / 2, FWidth, FHeight).toAlignedRect().size();
}
