// The outlines of single glyphs, each loaded from its font once.
#pragma once

#include <QHash>
#include <QPainterPath>
#include <QRawFont>

#include <vector>

class TGlyphOutlines {
public:
  // The outline of `glyph` in `font` at the font's size, its origin at
  // (0, 0): the same path as QRawFont::pathForGlyph gives.
  const QPainterPath& Of(const QRawFont& font, quint32 glyph);

private:
  struct TFontGlyphs {
    QRawFont Font; // holds its font engine, so that no other font takes its place
    QHash<quint32, QPainterPath> Paths;
  };
  std::vector<TFontGlyphs> FFonts; // the newest font at the back
};
