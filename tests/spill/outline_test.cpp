// A glyph's outline read from the font's own tables is the one Qt's FreeType
// engine gives, for every letter the board draws at every size the window
// draws it; tables cut short, filled with garbage or hostile give no outline
// (the engine's is drawn then), never a crash or a read past their end.
#include "look/appfont.h"
#include "outlines.h"
#include "scene/glyphoutlines.h"
#include "scene/truetypeoutline.h"

#include <QApplication>
#include <QRawFont>
#include <QTest>

#include <QTransform>

#include <functional>
#include <iterator>
#include <utility>
#include <vector>

namespace {

constexpr int PixelSizes[] = {9, 13, 17, 22, 23, 31, 40};

// The texts of the board, the letters of the Luxembourgish texts, and the
// printable ASCII range.
QString BoardLetters() {
  QString letters = QStringLiteral("0123456789+STARTZIELäëéèöüÄËÉ");
  for (char c = ' '; c <= '~'; ++c)
    letters += QLatin1Char(c);
  return letters;
}

// The window's font, plain and bold, at each size.
std::vector<QRawFont> WindowFonts() {
  std::vector<QRawFont> fonts;
  for (bool bold : {false, true})
    for (int size : PixelSizes) {
      QFont font = WindowFont();
      font.setPixelSize(size);
      font.setBold(bold);
      fonts.push_back(QRawFont::fromFont(font));
    }
  return fonts;
}

quint32 BigEndian(const QByteArray& table, qsizetype at, int size) {
  quint32 value = 0;
  for (int i = 0; i < size; ++i)
    value = value << 8 | quint8(table.at(at + i));
  return value;
}

// Whether the font's glyf table holds the glyph as components of others.
bool IsComposite(const QRawFont& font, quint32 glyph) {
  const bool longOffsets = BigEndian(font.fontTable("head"), 50, 2) == 1;
  const QByteArray loca = font.fontTable("loca");
  const quint32 start = longOffsets ? BigEndian(loca, glyph * 4, 4) : BigEndian(loca, glyph * 2, 2) * 2;
  return qint16(BigEndian(font.fontTable("glyf"), start, 2)) < 0;
}

// Big-endian numbers as a font file holds them, 16 bits each.
QByteArray Words(std::initializer_list<int> words) {
  QByteArray bytes;
  for (int word : words)
    bytes.append(char(word >> 8)).append(char(word));
  return bytes;
}

QByteArray Bytes(std::initializer_list<int> bytes) {
  QByteArray all;
  for (int byte : bytes)
    all.append(char(byte));
  return all;
}

constexpr int FakeUnitsPerEm = 1000;

// A font of a few glyphs, good and hostile, with their left side bearings.
struct TFakeGlyph {
  QByteArray Record;
  int Bearing;
};
const TFakeGlyph FakeGlyphs[] = {
    {{}, 0}, // 0: no contours
    // 1: a square 100..300 by 0..200 of on-curve points, its side bearing
    // (150) 50 units more than its box's left edge, so drawn 50 units to the
    // right; x a word, short, the same and short backwards, y the same and short.
    {Words({1, 100, 0, 300, 200, 3, 0}) + Bytes({0x21, 0x33, 0x35, 0x23, 0, 100, 200, 200, 200}), 150},
    // 2: on, off, off (one flag repeated), on: (0, 0), (100, 100), (200, 200), (300, 100).
    {Words({1, 0, 0, 300, 200, 3, 0}) + Bytes({0x31, 0x3E, 1, 0x17, 100, 100, 100, 100, 100, 100}), 0},
    // 3: glyph 1 scaled by (0.5, 1.5) at (1000, -500) in words, then glyph 1
    // turned a quarter by a two-by-two matrix at (-10, 20) in bytes, giving
    // the glyph its origin.
    {Words({-1, -210, -500, 1150, 320, 0x63, 1, 1000, -500, 0x2000, 0x6000, 0x282, 1}) + Bytes({-10, 20}) +
         Words({0, 0x4000, -0x4000, 0}),
     -190},
    {Words({-1, 0, 0, 0, 0, 0x22, 4, 0, 0x22, 4, 0, 0x22, 4, 0, 0x02, 4, 0}), 0}, // 4: four of itself
    {Words({-1, 0, 0, 0, 0, 0x00, 1, 0}), 0},                                     // 5: placed by points
    {Words({1, 0, 0, 0, 0, 1, 0}) + Bytes({0x39, 5}), 0}, // 6: a flag repeated past the points
    {Words({2, 0, 0, 0, 0, 3, 1, 0}) + Bytes({0x31, 0x31, 0x31, 0x31}), 0}, // 7: contour ends going back
    // 8: off (100, 100), on (200, 0), on (0, 0): a contour that starts off the
    // curve, so at its last point.
    {Words({1, 0, 0, 200, 100, 2, 0}) + Bytes({0x36, 0x17, 0x23, 100, 100, 200, 100, 100}), 0},
};
constexpr int FakeGlyphCount = int(std::size(FakeGlyphs));

// The tables of the fake font, loca in long offsets or in short ones (half
// the offset, each record then padded to an even length).
TTrueTypeTables FakeTables(bool longOffsets = true) {
  TTrueTypeTables tables;
  tables.Head = QByteArray(54, 0);
  tables.Head.replace(12, 4, Words({0x5F0F, 0x3CF5})).replace(18, 2, Words({FakeUnitsPerEm}));
  tables.Head.replace(50, 2, Words({longOffsets ? 1 : 0}));
  tables.Maxp = Words({1, 0, FakeGlyphCount});
  tables.Hhea = QByteArray(34, 0) + Words({FakeGlyphCount});
  const auto offset = [&tables, longOffsets] {
    const int at = int(tables.Glyf.size());
    return longOffsets ? Words({0, at}) : Words({at / 2});
  };
  for (const TFakeGlyph& glyph : FakeGlyphs) {
    tables.Loca += offset();
    tables.Glyf += glyph.Record;
    if (!longOffsets && tables.Glyf.size() % 2 != 0)
      tables.Glyf += '\0';
    tables.Hmtx += Words({500, glyph.Bearing});
  }
  tables.Loca += offset();
  return tables;
}

// Closed polygons of on-curve points in font units (y up) at `scale` px a unit.
QPainterPath Polygons(std::initializer_list<std::initializer_list<QPointF>> contours, qreal scale) {
  QPainterPath path;
  for (const auto& contour : contours) {
    path.moveTo(contour.begin()->x() * scale, -contour.begin()->y() * scale);
    for (auto corner = std::next(contour.begin()); corner != contour.end(); ++corner)
      path.lineTo(corner->x() * scale, -corner->y() * scale);
    path.closeSubpath();
  }
  return path;
}

} // namespace

class TOutlineTest : public QObject {
  Q_OBJECT

private slots:
  void initTestCase() { InstallAppFont(); }

  // Every glyph of the board's letters, the composite ones (ä, ë, é, ...) too.
  void asTheEngineGivesThem() {
    int composites = 0;
    for (const QRawFont& font : WindowFonts()) {
      const TTrueTypeOutline tables = TTrueTypeOutline::FromFont(font);
      for (quint32 glyph : font.glyphIndexesForString(BoardLetters())) {
        const QString where = QStringLiteral("glyph %1 at %2 px, weight %3")
                                  .arg(glyph)
                                  .arg(font.pixelSize())
                                  .arg(font.weight());
        const std::optional<QPainterPath> read = tables.Path(glyph, font.pixelSize());
        QVERIFY2(read, qPrintable(where));
        const QString difference = OutlineDifference(*read, font.pathForGlyph(glyph), OutlineTolerance);
        QVERIFY2(difference.isEmpty(), qPrintable(where + QStringLiteral(": ") + difference));
        composites += IsComposite(font, glyph);
      }
    }
    QVERIFY(composites > 0);
  }

  // Points of every kind of flag, curves, components placed every way, and
  // the origin at the side bearing, in a font made for it.
  void fromTheTables() {
    QPainterPath bump;
    bump.quadTo(100, -100, 150, -150);
    bump.quadTo(200, -200, 300, -100);
    bump.closeSubpath();
    const QPainterPath square = Polygons({{{150, 0}, {350, 0}, {350, 200}, {150, 200}}}, 1);
    QPainterPath offStart;
    offStart.quadTo(100, -100, 200, 0);
    offStart.lineTo(0, 0);
    offStart.closeSubpath();
    const struct {
      const char* Name;
      quint32 Glyph;
      int PixelSize;
      QPainterPath Expected;
    } cases[] = {
        {"no contours", 0, FakeUnitsPerEm, QPainterPath()},
        {"a square right of its box's left edge", 1, FakeUnitsPerEm, square},
        {"at half the size", 1, FakeUnitsPerEm / 2, square * QTransform::fromScale(0.5, 0.5)},
        {"quadratic curves", 2, FakeUnitsPerEm, bump},
        {"components scaled, turned and placed", 3, FakeUnitsPerEm,
         Polygons({{{1100, -500}, {1200, -500}, {1200, -200}, {1100, -200}},
                   {{40, 120}, {40, 320}, {-160, 320}, {-160, 120}}},
                  1)},
        {"a contour that starts off the curve", 8, FakeUnitsPerEm, offStart},
    };
    for (bool longOffsets : {true, false}) {
      const TTrueTypeOutline tables(FakeTables(longOffsets));
      for (const auto& c : cases) {
        const QString name = QString::fromLatin1(c.Name) + (longOffsets ? QStringLiteral(", long offsets")
                                                                        : QStringLiteral(", short offsets"));
        const std::optional<QPainterPath> read = tables.Path(c.Glyph, c.PixelSize);
        QVERIFY2(read, qPrintable(name));
        const QString difference = OutlineDifference(*read, c.Expected, 1e-9);
        QVERIFY2(difference.isEmpty(), qPrintable(name + QStringLiteral(": ") + difference));
      }
    }
  }

  // Tables cut short or spoilt and hostile glyphs give no outline.
  void noOutlineFromBrokenTables() {
    const std::vector<qsizetype> starts = [] {
      std::vector<qsizetype> offsets;
      const TTrueTypeTables tables = FakeTables();
      for (int glyph = 0; glyph <= FakeGlyphCount; ++glyph)
        offsets.push_back(qsizetype(BigEndian(tables.Loca, glyph * 4, 4)));
      return offsets;
    }();
    const struct {
      const char* Name;
      std::function<void(TTrueTypeTables&)> Spoil;
      quint32 Glyph;
    } cases[] = {
        {"head cut short", [](TTrueTypeTables& t) { t.Head.truncate(51); }, 1},
        {"head not TrueType's", [](TTrueTypeTables& t) { t.Head[12] = 0; }, 1},
        {"maxp cut short", [](TTrueTypeTables& t) { t.Maxp.truncate(5); }, 1},
        {"hhea cut short", [](TTrueTypeTables& t) { t.Hhea.truncate(35); }, 1},
        {"hmtx cut short", [](TTrueTypeTables& t) { t.Hmtx.truncate(6); }, 1},
        {"loca shorter than the glyphs", [](TTrueTypeTables& t) { t.Loca.chop(1); }, 1},
        {"glyf cut inside the glyph", [&](TTrueTypeTables& t) { t.Glyf.truncate(starts[4] - 1); }, 3},
        {"glyf of garbage", [](TTrueTypeTables& t) { t.Glyf.fill('\xff'); }, 1},
        {"glyf of garbage, a composite", [](TTrueTypeTables& t) { t.Glyf.fill('\xff'); }, 3},
        {"no glyf (a CFF font)", [](TTrueTypeTables& t) { t.Glyf.clear(); }, 1},
        {"a glyph beyond the font's count", [](TTrueTypeTables&) {}, FakeGlyphCount},
        {"components nesting without end", [](TTrueTypeTables&) {}, 4},
        {"a component placed by matching points", [](TTrueTypeTables&) {}, 5},
        {"a flag repeated past the points", [](TTrueTypeTables&) {}, 6},
        {"contour ends going back", [](TTrueTypeTables&) {}, 7},
    };
    for (const auto& c : cases) {
      TTrueTypeTables tables = FakeTables();
      c.Spoil(tables);
      QVERIFY2(!TTrueTypeOutline(tables).Path(c.Glyph, 17), c.Name);
    }
    // Every glyph record cut anywhere short of its end, the loca saying so.
    for (int glyph : {1, 2, 3})
      for (qsizetype end = starts[std::size_t(glyph)] + 1; end < starts[std::size_t(glyph) + 1]; ++end) {
        TTrueTypeTables tables = FakeTables();
        tables.Loca.replace((glyph + 1) * 4, 4, Words({0, int(end)}));
        QVERIFY2(!TTrueTypeOutline(tables).Path(glyph, 17),
                 qPrintable(QStringLiteral("glyph %1 cut to %2 bytes").arg(glyph).arg(end - starts[glyph])));
      }
  }

  // Where the tables give no outline the engine's is drawn: a glyph beyond
  // the font's count, and the glyphs of a font without a glyf table (CFF or
  // Type 1).
  void theEnginesOutlineWhereTheTablesHaveNone() {
    QFont outlined(QStringLiteral("Nimbus Sans"));
    outlined.setPixelSize(17);
    const QRawFont window = WindowFonts().front(), other = QRawFont::fromFont(outlined);
    const quint32 beyond = BigEndian(window.fontTable("maxp"), 4, 2) + 5;
    std::vector<std::pair<QRawFont, quint32>> glyphs = {{window, beyond}};
    const bool withoutGlyf = other.isValid() && other.fontTable("glyf").isEmpty();
    if (withoutGlyf)
      for (quint32 glyph : other.glyphIndexesForString(QStringLiteral("START")))
        glyphs.emplace_back(other, glyph);
    TGlyphOutlines outlines;
    for (const auto& [font, glyph] : glyphs) {
      QVERIFY(!TTrueTypeOutline::FromFont(font).Path(glyph, font.pixelSize()));
      QVERIFY(outlines.Of(font, glyph) == font.pathForGlyph(glyph));
    }
    if (!withoutGlyf)
      QSKIP("no font without a glyf table installed (Nimbus Sans of fonts-urw-base35)");
  }

  // The tables are the engine's outlines unless the engine emboldens a face
  // asked for bold or slants one asked for italic: FreeType's style flags
  // follow OS/2, or head's macStyle without OS/2.
  void drawnAsStoredUnlessTheEngineStyles() {
    const auto os2 = [](int weightClass, int selection) {
      return QByteArray(4, 0) + Words({weightClass}) + QByteArray(56, 0) + Words({selection}) +
             QByteArray(14, 0);
    };
    const auto head = [](int macStyle) { return QByteArray(44, 0) + Words({macStyle}) + QByteArray(8, 0); };
    const struct {
      const char* Name;
      QFont::Weight Weight;
      QFont::Style Style;
      QByteArray OS2, Head;
      bool AsStored;
    } cases[] = {
        {"plain face asked plain", QFont::Normal, QFont::StyleNormal, os2(400, 0x40), head(0), true},
        {"plain face asked bold", QFont::Bold, QFont::StyleNormal, os2(400, 0x40), head(1), false},
        {"bold face asked bold", QFont::Bold, QFont::StyleNormal, os2(700, 0x20), head(0), true},
        {"black face asked black", QFont::Black, QFont::StyleNormal, os2(900, 0x20), head(1), true},
        {"heavy class, not flagged bold", QFont::Bold, QFont::StyleNormal, os2(700, 0x40), head(0), true},
        {"flagged bold, light class", QFont::Bold, QFont::StyleNormal, os2(300, 0x20), head(0), true},
        {"plain face asked italic", QFont::Normal, QFont::StyleItalic, os2(400, 0x40), head(2), false},
        {"italic face asked italic", QFont::Normal, QFont::StyleItalic, os2(400, 0x01), head(0), true},
        {"oblique face asked oblique", QFont::Normal, QFont::StyleOblique, os2(400, 0x200), head(0), true},
        {"bold face asked bold italic", QFont::Bold, QFont::StyleItalic, os2(700, 0x20), head(0), false},
        {"no OS/2, macStyle bold", QFont::Bold, QFont::StyleNormal, {}, head(1), true},
        {"no OS/2, macStyle italic", QFont::Normal, QFont::StyleItalic, {}, head(2), true},
        {"no OS/2, macStyle plain, asked italic", QFont::Normal, QFont::StyleItalic, {}, head(0), false},
        {"no OS/2 and no head", QFont::Normal, QFont::StyleNormal, {}, {}, false},
    };
    for (const auto& c : cases)
      QVERIFY2(TTrueTypeOutline::DrawnAsStored(c.Weight, c.Style, c.OS2, c.Head) == c.AsStored, c.Name);
  }
};

QTEST_MAIN(TOutlineTest)
#include "outline_test.moc"
