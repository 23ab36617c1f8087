// The outlines of single glyphs, each loaded from its font once.
#pragma once

#include "truetypeoutline.h"

#include <QHash>
#include <QPainterPath>
#include <QRawFont>

#include <vector>

class TGlyphOutlines {
public:
  // The outline of `glyph` in `font` at the font's size, its origin at
  // (0, 0): the path QRawFont::pathForGlyph gives, read from the font's
  // tables where they hold it (then each point within a small part of a
  // pixel of the engine's).
  const QPainterPath& Of(const QRawFont& font, quint32 glyph);

private:
  struct TFontGlyphs {
    QRawFont Font; // holds its font engine, so that no other font takes its place
    TTrueTypeOutline Tables;
    QHash<quint32, QPainterPath> Paths;
  };
  std::vector<TFontGlyphs> FFonts; // the newest font at the back
};
