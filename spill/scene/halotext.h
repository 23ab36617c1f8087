// A text with a halo: each letter in a band of a background colour, so that
// the text can be read over whatever lies below it.
#pragma once

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QSize>
#include <QString>

// The text drawn into a picture of the given size (alignment as for
// QPainter::drawText), in the pen colour, over a halo of the halo colour that
// reaches 2 px beyond its letters; clear elsewhere. Made once per text, size,
// font and colours, then taken from the pixmap cache.
QPixmap HaloText(const QString& text, const QSize& size, int alignment, const QFont& font, const QColor& pen,
                 const QColor& halo, qreal ratio);
