/*
 * Shapes a text into a single line in the constructor and keeps its measures, so that drawing and
 * sizing only have to place the finished line.
 */
#include "textrun.h"

#include <QPainter>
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
  // Only one line is created, so it must be wide enough that the text does not wrap.
  line.setLineWidth(0x01000000);
  line.setPosition(QPointF(0, 0));
  FLayout.endLayout();
  FWidth = line.naturalTextWidth();
  FAdvance = line.horizontalAdvance();
  FHeight = line.ascent() + line.descent();
}

void TTextRun::Draw(QPainter& painter, const QRectF& rect, bool centred) const {
  const qreal left = centred ? (rect.width() - FAdvance) / 2 : 0;
  FLayout.draw(&painter, QPointF(rect.x() + left, rect.y() + (rect.height() - FHeight) / 2));
}

QSize TTextRun::NeededSize(bool centred) const {
  // The position affects the outward rounding: a width of 10.5 needs 11 pixels at the left, but 12
  // when centred, from 994.75 to 1005.25.
  const qreal left = centred ? (MeasureSquare - FWidth) / 2 : 0;
  return QRectF(left, (MeasureSquare - FHeight) / 2, FWidth, FHeight).toAlignedRect().size();
}
