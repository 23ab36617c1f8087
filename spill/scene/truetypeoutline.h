// A glyph's outline read straight from a TrueType font's tables: the path
// Qt's FreeType engine makes of it, without running the font's hinting
// program at the size of its design grid first, as the engine does.
#pragma once

#include "glyftable.h"

#include <QByteArray>
#include <QFont>
#include <QPainterPath>
#include <QRawFont>

#include <optional>

class TTrueTypeOutline {
public:
  // Reads no outlines.
  TTrueTypeOutline() = default;
  // Reads the outlines of `tables`.
  explicit TTrueTypeOutline(TTrueTypeTables tables) : FGlyphs(std::move(tables)) {}
  // Reads the outlines of `font` where they are its tables' own: none for a
  // font without a glyf table (CFF), a variable font (its instance may
  // differ), or a font the engine emboldens or slants itself.
  static TTrueTypeOutline FromFont(const QRawFont& font);
  // Whether a face with these OS/2 and head tables, asked for at `weight` and
  // `style`, is drawn as stored: FreeType's style flags say bold and italic
  // as OS/2 does, or head's macStyle where there is no OS/2.
  static bool DrawnAsStored(int weight, QFont::Style style, const QByteArray& os2, const QByteArray& head);

  // The outline of `glyph` at `pixelSize` px, its origin at (0, 0) and y
  // down: the elements QRawFont::pathForGlyph gives, each point within a
  // small part of a pixel of its (the engine rounds to 1/64 px and hints on
  // the design grid); nothing where the tables do not hold the glyph.
  std::optional<QPainterPath> Path(quint32 glyph, qreal pixelSize) const;

private:
  TGlyfTable FGlyphs;
};
