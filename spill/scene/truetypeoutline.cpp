#include "truetypeoutline.h"

#include "bigendian.h"

#include <array>
#include <cmath>
#include <vector>

namespace {

constexpr quint16 OS2Bold = 0x0020, OS2Italic = 0x0001, OS2Oblique = 0x0200;
constexpr quint16 MacBold = 0x0001, MacItalic = 0x0002;
// The first OS/2 table (version 0) is this long; FreeType reads a shorter one as none.
constexpr qsizetype OS2Size = 78;
// Below this weight class the engine emboldens a face asked for bold.
constexpr int BoldWeightClass = 700;

// Qt's FreeType engine's path of one contour of points already scaled: a
// quadratic segment as the cubic of the same curve, an off-curve point
// between two others implying an on-curve one at their middle, a contour
// that starts off the curve starting at its last point, or midway to it.
void AddContour(QPainterPath& path, const std::vector<QPointF>& at, const std::vector<bool>& on, int first,
                int last) {
  int i = first;
  QPointF start = at[std::size_t(i)];
  if (!on[std::size_t(i)]) {
    start = on[std::size_t(last)] ? at[std::size_t(last)] : (at[std::size_t(last)] + start) / 2;
    --i; // the first point is the first control point
  }
  path.moveTo(start);
  std::array<QPointF, 4> c{start};
  int n = 1;
  while (i < last) {
    ++i;
    c[std::size_t(n++)] = at[std::size_t(i)];
    if (!on[std::size_t(i)]) {
      if (n < 3)
        continue;
      c[3] = (c[1] + c[2]) / 2;
      --i; // the point goes on as the next segment's control
    } else if (n == 2) {
      path.lineTo(c[1]);
      c[0] = c[1];
      n = 1;
      continue;
    } else {
      c[3] = c[2];
    }
    c[2] = (2 * c[1] + c[3]) / 3;
    c[1] = (2 * c[1] + c[0]) / 3;
    path.cubicTo(c[1], c[2], c[3]);
    c[0] = c[3];
    n = 1;
  }
  if (n == 1) {
    path.closeSubpath();
    return;
  }
  c[3] = start;
  c[2] = (2 * c[1] + c[3]) / 3;
  c[1] = (2 * c[1] + c[0]) / 3;
  path.cubicTo(c[1], c[2], c[3]);
}

} // namespace

TTrueTypeOutline TTrueTypeOutline::FromFont(const QRawFont& font) {
  if (!font.isValid() || !font.fontTable("fvar").isEmpty())
    return {};
  TTrueTypeTables tables;
  tables.Head = font.fontTable("head");
  if (!DrawnAsStored(font.weight(), font.style(), font.fontTable("OS/2"), tables.Head))
    return {};
  tables.Maxp = font.fontTable("maxp");
  tables.Hhea = font.fontTable("hhea");
  tables.Hmtx = font.fontTable("hmtx");
  tables.Loca = font.fontTable("loca");
  tables.Glyf = font.fontTable("glyf");
  return TTrueTypeOutline(std::move(tables));
}

bool TTrueTypeOutline::DrawnAsStored(int weight, QFont::Style style, const QByteArray& os2,
                                     const QByteArray& head) {
  bool bold = false, italic = false;
  int weightClass = BoldWeightClass; // the engine's own guess without OS/2
  if (os2.size() >= OS2Size) {
    TBigEndian read(os2, 4);
    weightClass = read.U16();
    const quint16 selection = TBigEndian(os2, 62).U16();
    bold = selection & OS2Bold;
    italic = selection & (OS2Italic | OS2Oblique);
  } else {
    TBigEndian read(head, 44);
    const quint16 macStyle = read.U16();
    if (!read.Ok())
      return false;
    bold = macStyle & MacBold;
    italic = macStyle & MacItalic;
  }
  const bool emboldened = weight >= QFont::Bold && !bold && weightClass < BoldWeightClass;
  const bool slanted = style != QFont::StyleNormal && !italic;
  return !emboldened && !slanted;
}

// The engine scales by the pixel size in 1/64 px over the units per em.
std::optional<QPainterPath> TTrueTypeOutline::Path(quint32 glyph, qreal pixelSize) const {
  std::optional<TGlyphPoints> points = FGlyphs.Points(glyph);
  if (!points)
    return std::nullopt;
  const double scale = std::round(pixelSize * 64) / 64 / FGlyphs.UnitsPerEm();
  std::vector<QPointF> at;
  at.reserve(points->Points.size());
  for (const QPointF& p : points->Points)
    at.emplace_back((p.x() - points->OriginX) * scale, -p.y() * scale);
  QPainterPath path;
  int first = 0;
  for (int last : points->ContourEnds) {
    AddContour(path, at, points->OnCurve, first, last);
    first = last + 1;
  }
  return path;
}
