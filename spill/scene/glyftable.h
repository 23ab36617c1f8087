// The glyphs' points as a TrueType font's tables hold them, in font units,
// unhinted.
#pragma once

#include <QByteArray>
#include <QPointF>

#include <optional>
#include <vector>

class TBigEndian;

// The tables the glyphs are read from, each as the font file holds it.
struct TTrueTypeTables {
  QByteArray Head, Maxp, Hhea, Hmtx, Loca, Glyf;
};

// One glyph's points, its components' put in place, in font units with y up.
struct TGlyphPoints {
  std::vector<QPointF> Points;
  std::vector<bool> OnCurve;
  std::vector<int> ContourEnds; // the index of each contour's last point
  double OriginX = 0;           // the glyph's origin: its box's left edge less its left side bearing
};

class TGlyfTable {
public:
  // A table of no glyphs.
  TGlyfTable() = default;
  // The glyphs of `tables`; none where head, maxp, hhea or loca is cut short
  // or not a TrueType table, or glyf is empty.
  explicit TGlyfTable(TTrueTypeTables tables);

  int UnitsPerEm() const { return FUnitsPerEm; }
  // The points of `glyph`; nothing where the tables do not hold it whole and
  // well formed, where a component is placed by matching points, or where
  // components nest deeper or more often than a real font's do.
  std::optional<TGlyphPoints> Points(quint32 glyph) const;

private:
  struct TLoad; // one glyph's loading: its points so far and what it may still take
  bool Append(quint32 glyph, int depth, TLoad& load, double& originX) const;
  bool AppendSimple(TBigEndian& read, int contours, TLoad& load) const;
  bool AppendComposite(TBigEndian& read, int depth, TLoad& load, double& originX) const;
  std::optional<qint16> LeftSideBearing(quint32 glyph) const;

  TTrueTypeTables FTables;
  int FUnitsPerEm = 0;
  bool FLongOffsets = false;
  quint32 FGlyphCount = 0; // 0 where the tables cannot be read
  quint32 FMetricCount = 0;
};
