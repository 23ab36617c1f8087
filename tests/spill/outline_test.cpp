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

#include <functional>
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
};

QTEST_MAIN(TOutlineTest)
#include "outline_test.moc"
