#include "textrun.h"

#include "glyphoutlines.h"

#include <QGlyphRun>
#include <QPainter>
#include <QRawFont>
#include <QTextLine>
#include <QTextOption>

namespace {

// The square QFontMetrics::boundingRect is asked to measure a text in.
constexpr qreal MeasureSquare = 2000;

} // namespace

TTextRun::TTextRun(const QString& text, const QFont& font, const QPaintDevice* device)
    : FLayout(text, font, device) {
  QTextOption option;
  option.setTextDirection(Qt::LeftToRight);
  FLayout.setTextOption(option);
  FLayout.setCacheEnabled(true); // keeps the shaped glyphs for every paint
  FLayout.beginLayout();
  QTextLine line = FLayout.createLine();
  line.setLineWidth(0x01000000);
  line.setPosition(QPointF(0, 0));
  FLayout.endLayout();
  FWidth = line.naturalTextWidth();
  FAdvance = line.horizontalAdvance();
  FHeight = line.ascent() + line.descent();
}

QPointF TTextRun::Origin(const QRectF& rect, bool centred) const {
  const qreal left = centred ? (rect.width() - FAdvance) / 2 : 0;
  return {rect.x() + left, rect.y() + (rect.height() - FHeight) / 2};
}

void TTextRun::Draw(QPainter& painter, const QRectF& rect, bool centred) const {
  FLayout.draw(&painter, Origin(rect, centred));
}

QPainterPath TTextRun::Outline(const QRectF& rect, bool centred, TGlyphOutlines& glyphs) const {
  if (!FOutline) {
    QPainterPath outline;
    for (const QGlyphRun& run : FLayout.glyphRuns()) {
      const QRawFont font = run.rawFont();
      const QList<quint32> indexes = run.glyphIndexes();
      const QList<QPointF> positions = run.positions();
      for (qsizetype i = 0; i < indexes.size() && i < positions.size(); ++i)
        outline.addPath(glyphs.Of(font, indexes[i]).translated(positions[i]));
    }
    FOutline = outline;
  }
  return FOutline->translated(Origin(rect, centred));
}

QSize TTextRun::NeededSize(bool centred) const {
  const qreal left = centred ? (MeasureSquare - FWidth) / 2 : 0;
  return QRectF(left, (MeasureSquare - FHeight) / 2, FWidth, FHeight).toAlignedRect().size();
}
