/*
 * Turns a glyph index into points by walking the tables' bytes. The constructor checks the headers
 * and sets the glyph count only when they hold, so rejected tables leave every lookup failing at
 * the count check. Points starts a load that Append fills: it finds the glyph's bytes through loca
 * and hands them to AppendSimple or AppendComposite, which calls Append again for each component.
 * They all add to one shared TLoad, so a failure at any depth drops the whole glyph.
 */
#include "glyftable.h"

#include "bigendian.h"

#include <cmath>
#include <utility>

namespace {

constexpr quint32 HeadMagic = 0x5F0F3CF5;

// A simple glyph's point flags.
constexpr quint8 OnCurvePoint = 0x01, XShort = 0x02, YShort = 0x04, Repeat = 0x08, XSameOrPositive = 0x10,
                 YSameOrPositive = 0x20;

// A composite glyph's component flags.
constexpr quint16 ArgsAreWords = 0x0001, ArgsAreXYValues = 0x0002, HasScale = 0x0008, MoreComponents = 0x0020,
                  HasXYScale = 0x0040, HasTwoByTwo = 0x0080, UseMyMetrics = 0x0200,
                  ScaledComponentOffset = 0x0800;

// Bounds no real font comes near: a hostile table stops at them.
constexpr int MaxDepth = 8;
// Counted over the whole tree of components: the depth limit alone would still let the loads
// multiply where each component names many others.
constexpr int MaxGlyphLoads = 256;
constexpr std::size_t MaxPoints = 0xFFFF;

// A component's placement: x' = XX x + XY y + DX, y' = YX x + YY y + DY.
struct TPlacement {
  double XX = 1, YX = 0, XY = 0, YY = 1, DX = 0, DY = 0;
};

// One coordinate's deltas of a simple glyph, `shortFlag` and `sameFlag` its flag bits.
std::vector<int> Coordinates(TBigEndian& read, const std::vector<quint8>& flags, quint8 shortFlag,
                             quint8 sameFlag) {
  // Values are running sums of deltas. With the short bit the delta is one byte and the same bit
  // is its sign; without it, the same bit means no change and no bytes. Short and same with 10,
  // short alone with 4, then same alone give 10, 6, 6.
  std::vector<int> values(flags.size());
  int value = 0;
  for (std::size_t i = 0; i < flags.size(); ++i) {
    if (flags[i] & shortFlag) {
      const int delta = read.U8();
      value += (flags[i] & sameFlag) ? delta : -delta;
    } else if (!(flags[i] & sameFlag)) {
      value += read.I16();
    }
    values[i] = value;
  }
  return values;
}

// A component's matrix as its flags give it.
void ReadMatrix(TBigEndian& read, quint16 flags, TPlacement& place) {
  if (flags & HasScale) {
    place.XX = place.YY = read.F2Dot14();
  } else if (flags & HasXYScale) {
    place.XX = read.F2Dot14();
    place.YY = read.F2Dot14();
  } else if (flags & HasTwoByTwo) {
    place.XX = read.F2Dot14();
    place.YX = read.F2Dot14();
    place.XY = read.F2Dot14();
    place.YY = read.F2Dot14();
  }
}

} // namespace

struct TGlyfTable::TLoad {
  TGlyphPoints Glyph;
  int Loads = 0;
};

TGlyfTable::TGlyfTable(TTrueTypeTables tables) : FTables(std::move(tables)) {
  TBigEndian head(FTables.Head, 12);
  const quint32 magic = head.U32();
  head.Skip(2);
  const int unitsPerEm = head.U16();
  head.Skip(30);
  const qint16 locFormat = head.I16();
  TBigEndian maxp(FTables.Maxp, 4);
  const quint32 glyphs = maxp.U16();
  TBigEndian hhea(FTables.Hhea, 34);
  const quint32 metrics = hhea.U16();
  const qsizetype offsetSize = locFormat == 1 ? 4 : 2;
  // loca needs one entry more than there are glyphs, since a glyph ends where the next begins: 100
  // glyphs with short offsets take 202 bytes.
  if (!head.Ok() || !maxp.Ok() || !hhea.Ok() || magic != HeadMagic || unitsPerEm < 16 || unitsPerEm > 16384 ||
      (locFormat != 0 && locFormat != 1) || metrics == 0 || FTables.Glyf.isEmpty() ||
      FTables.Loca.size() < qsizetype(glyphs + 1) * offsetSize)
    return;
  FUnitsPerEm = unitsPerEm;
  FLongOffsets = locFormat == 1;
  FGlyphCount = glyphs;
  FMetricCount = metrics;
}

std::optional<TGlyphPoints> TGlyfTable::Points(quint32 glyph) const {
  TLoad load;
  double originX = 0;
  if (!Append(glyph, 0, load, originX))
    return std::nullopt;
  load.Glyph.OriginX = originX;
  return std::move(load.Glyph);
}

// Appends the glyph's points and contours to the load's and sets `originX` to
// where its origin lies.
bool TGlyfTable::Append(quint32 glyph, int depth, TLoad& load, double& originX) const {
  if (glyph >= FGlyphCount || depth > MaxDepth || ++load.Loads > MaxGlyphLoads)
    return false;
  TBigEndian loca(FTables.Loca, qsizetype(glyph) * (FLongOffsets ? 4 : 2));
  // Short offsets are stored halved: 150 stands for byte 300.
  const qsizetype start = FLongOffsets ? qsizetype(loca.U32()) : qsizetype(loca.U16()) * 2;
  const qsizetype end = FLongOffsets ? qsizetype(loca.U32()) : qsizetype(loca.U16()) * 2;
  const std::optional<qint16> bearing = LeftSideBearing(glyph);
  if (!loca.Ok() || !bearing || start > end || end > FTables.Glyf.size())
    return false;
  if (start == end) { // a glyph without contours
    originX = -*bearing;
    return true;
  }
  TBigEndian read(FTables.Glyf, start, end);
  const qint16 contours = read.I16();
  const qint16 xMin = read.I16();
  read.Skip(6);
  if (!read.Ok())
    return false;
  // With xMin 50 and a bearing of 40 the origin lies at 10.
  originX = xMin - *bearing;
  return contours >= 0 ? AppendSimple(read, contours, load) : AppendComposite(read, depth, load, originX);
}

bool TGlyfTable::AppendSimple(TBigEndian& read, int contours, TLoad& load) const {
  TGlyphPoints& glyph = load.Glyph;
  const int base = int(glyph.Points.size());
  int points = 0;
  for (int c = 0; c < contours; ++c) {
    const int last = read.U16();
    // Contour ends must rise: after an end of 3, points is 4 and another 3 is refused.
    if (!read.Ok() || (c > 0 && last < points))
      return false;
    points = last + 1;
    // Ends count from the load's first point, so those of earlier components are added.
    glyph.ContourEnds.push_back(base + last);
  }
  if (glyph.Points.size() + std::size_t(points) > MaxPoints)
    return false;
  read.Skip(read.U16()); // the glyph's instructions
  std::vector<quint8> flags;
  flags.reserve(std::size_t(points));
  while (read.Ok() && int(flags.size()) < points) {
    const quint8 flag = read.U8();
    const int repeats = (flag & Repeat) ? read.U8() : 0;
    // A run may fill the remaining points but not pass them: with 5 points and 3 flags read, one
    // repeat fits and two fail.
    if (repeats >= points - int(flags.size()))
      return false;
    flags.insert(flags.end(), std::size_t(repeats) + 1, flag);
  }
  const std::vector<int> xs = Coordinates(read, flags, XShort, XSameOrPositive);
  const std::vector<int> ys = Coordinates(read, flags, YShort, YSameOrPositive);
  // Reads past the end give 0, so one check after both coordinate lists is enough, before any
  // point is added.
  if (!read.Ok())
    return false;
  for (int i = 0; i < points; ++i) {
    glyph.Points.emplace_back(xs[std::size_t(i)], ys[std::size_t(i)]);
    glyph.OnCurve.push_back(flags[std::size_t(i)] & OnCurvePoint);
  }
  return true;
}

// The components in order, each placed by its offset and matrix; a
// component with its metrics gives the glyph its origin.
bool TGlyfTable::AppendComposite(TBigEndian& read, int depth, TLoad& load, double& originX) const {
  quint16 flags = 0;
  do {
    flags = read.U16();
    const quint32 component = read.U16();
    TPlacement place;
    place.DX = (flags & ArgsAreWords) ? read.I16() : read.I8();
    place.DY = (flags & ArgsAreWords) ? read.I16() : read.I8();
    ReadMatrix(read, flags, place);
    if (!read.Ok() || !(flags & ArgsAreXYValues))
      return false;
    // Here the offset is scaled along with the component: an offset of 100 at scale 0.5 becomes
    // 50. Otherwise it stays in the parent's units.
    if ((flags & ScaledComponentOffset) && (flags & (HasScale | HasXYScale | HasTwoByTwo))) {
      place.DX *= std::hypot(place.XX, place.XY);
      place.DY *= std::hypot(place.YY, place.YX);
    }
    const std::size_t first = load.Glyph.Points.size();
    double componentOrigin = 0;
    if (!Append(component, depth + 1, load, componentOrigin))
      return false;
    if (flags & UseMyMetrics)
      originX = componentOrigin;
    // Only the points this component added are moved. Nested components were already placed within
    // it, so placements apply from the innermost outwards.
    for (std::size_t i = first; i < load.Glyph.Points.size(); ++i) {
      const QPointF p = load.Glyph.Points[i];
      load.Glyph.Points[i] = {place.XX * p.x() + place.XY * p.y() + place.DX,
                              place.YX * p.x() + place.YY * p.y() + place.DY};
    }
  } while (flags & MoreComponents);
  return true;
}

// hmtx holds an advance and a bearing for the first glyphs, a bearing alone for the rest.
std::optional<qint16> TGlyfTable::LeftSideBearing(quint32 glyph) const {
  // With 3 full metrics, glyph 1 has its bearing at byte 6 and glyph 5 at byte 16.
  const qsizetype at = glyph < FMetricCount
                           ? qsizetype(glyph) * 4 + 2
                           : qsizetype(FMetricCount) * 4 + qsizetype(glyph - FMetricCount) * 2;
  TBigEndian hmtx(FTables.Hmtx, at);
  const qint16 bearing = hmtx.I16();
  return hmtx.Ok() ? std::optional<qint16>(bearing) : std::nullopt;
}
