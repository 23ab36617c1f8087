// The scene draws its texts and rectangles its own cheaper way: a text is
// shaped once and drawn many times, a rectangle is filled. What reaches the
// screen must be what QPainter::drawText and drawRect draw in the item's
// rectangle, and an auto-sized text must take the size QFontMetrics gives it.
#include "look/appfont.h"
#include "outlines.h"
#include "scene/glyphoutlines.h"
#include "scene/scene.h"

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QTest>

#include <memory>
#include <vector>

namespace {

struct TTextCase {
  const char* Text;
  TFontRole Font;
  bool Centred;
  QRect Rect; // an empty rectangle: auto-sized at its top left
};

const std::vector<TTextCase> TextCases = {
    {"11", frCell, true, {10, 10, 36, 36}},
    {"12 + 9", frDefault, true, {60, 10, 70, 30}},
    {"START", frDefault, true, {140, 10, 70, 30}},
    {"Mondakuru fir Kanner.", frTitle, true, {10, 60, 417, 29}},
    {"Spiller", frUnderlined, false, {10, 100, 0, 0}},
    {"Ronn 1: SPILLER 2", frRoundCaption, false, {100, 100, 0, 0}},
    {"3. Rechenaufgab léisen.", frBold, false, {10, 140, 0, 0}},
    {"4. Resultat duurchsträichen.", frDefault, false, {10, 180, 0, 0}},
    {"Zréck a nach eemol wierfelen", frCell, true, {300, 140, 36, 36}}, // wider than its cell: cut
    {"Op d'Feld", frDefault, false, {300, 190, 50, 20}},
    {"Mia \u4e2d \u2713", frTitle, false, {60, 205, 230, 30}}, // letters the font lacks
    {"Ben", frTitle, false, {400, 10, 0, 0}},                  // measured in its font
};

} // namespace

class TSceneTextTest : public QObject {
  Q_OBJECT

  std::unique_ptr<TScene> Scene;
  std::vector<TItem> Texts;

  TItem Add(const TTextCase& c) {
    TSceneItem item;
    item.Kind = ikText;
    item.Name = QString::fromUtf8(c.Text);
    item.Text = QString::fromUtf8(c.Text);
    item.Font = c.Font;
    item.Centred = c.Centred;
    item.AutoSized = c.Rect.isEmpty();
    item.Rect = c.Rect;
    item.Pen = QColor(0x20, 0x40, 0x80);
    return Scene->Add(item);
  }

  // The scene as painted without the item.
  QImage Without(TItem hidden) {
    Scene->SetVisible(hidden, false);
    QImage image = Scene->grab().toImage();
    Scene->SetVisible(hidden, true);
    return image;
  }

  // The scene as painted, with the item hidden and drawn over by QPainter::drawText.
  QImage DrawnByPainter(TItem text) {
    const TSceneItem item = Scene->Item(text);
    const QRect area = Scene->Area(text);
    QImage image = Without(text);
    QPainter painter(&image);
    painter.setClipRect(area);
    painter.setPen(item.Pen);
    painter.setFont(Scene->FontOf(item.Font));
    painter.drawText(area, item.Centred ? int(Qt::AlignCenter) : int(Qt::AlignLeft | Qt::AlignVCenter),
                     item.Text);
    return image;
  }

  // The same for a rectangle with a 1 px outline.
  QImage RectangleByPainter(TItem shape) {
    const TSceneItem item = Scene->Item(shape);
    QImage image = Without(shape);
    QPainter painter(&image);
    painter.setPen(QPen(item.Pen, 1));
    painter.setBrush(item.Brush);
    painter.drawRect(item.Rect.adjusted(0, 0, -1, -1));
    return image;
  }

  void CompareWithPainter(TItem text) {
    const QImage scene = Scene->grab().toImage();
    QVERIFY2(scene == DrawnByPainter(text), qPrintable(Scene->Item(text).Name));
  }

private slots:
  void initTestCase() { InstallAppFont(); }

  void init() {
    Scene = std::make_unique<TScene>(nullptr);
    Scene->resize(480, 240);
    TSceneItem background;
    background.Rect = Scene->rect();
    background.Pen = background.Brush = QColor(0xF0, 0xE0, 0xC0);
    Scene->Add(background);
    TSceneItem pawn; // drawn smoothly, before the texts, as the window's pawns are
    pawn.Kind = ikTriangle;
    pawn.Rect = {440, 200, 25, 30};
    Scene->Add(pawn);
    Texts.clear();
    for (const TTextCase& c : TextCases)
      Texts.push_back(Add(c));
  }

  void cleanup() { Scene.reset(); }

  void drawnAsThePainterDrawsThem() {
    for (TItem text : Texts)
      CompareWithPainter(text);
  }

  // At every scale, in the fonts of the scale: the roles of a size of their
  // own are set in glyphs of the text size's font, scaled.
  void drawnAsThePainterDrawsThemAtEveryScale() {
    for (double scale : {0.57, 0.74, 0.915, 0.987, 1.25, 1.5, 2.0}) {
      Scene->SetScale(scale);
      for (TItem text : Texts) {
        const QImage scene = Scene->grab().toImage();
        QVERIFY2(scene == DrawnByPainter(text),
                 qPrintable(QStringLiteral("%1 at %2").arg(Scene->Item(text).Name).arg(scale)));
      }
    }
  }

  void autoSizedAsTheMetricsMeasure() {
    for (TItem text : Texts) {
      const TSceneItem& item = Scene->Item(text);
      if (!item.AutoSized)
        continue;
      const QFontMetrics metrics(Scene->FontOf(item.Font));
      const QRect needed =
          metrics.boundingRect(0, 0, 2000, 2000, Qt::AlignLeft | Qt::AlignVCenter, item.Text);
      QCOMPARE(item.Rect.size(), needed.size());
      QVERIFY(item.Rect.width() > 0);
    }
  }

  // Items showing the same text share its shaping; changing one leaves the others.
  void changesReachOnlyTheirItem() {
    const TItem first = Add({"22", frCell, true, {200, 10, 36, 36}});
    const TItem second = Add({"22", frCell, true, {240, 10, 36, 36}});
    const TItem caption = Texts[4];
    Scene->SetText(first, QStringLiteral("28"));
    Scene->SetFont(caption, frBold);
    Scene->SetText(Texts[5], QStringLiteral("Ronn 3: DORA"));
    QCOMPARE(Scene->Item(first).Text, QStringLiteral("28"));
    QCOMPARE(Scene->Item(second).Text, QStringLiteral("22"));
    for (TItem text : {first, second, caption, Texts[5]})
      CompareWithPainter(text);
    const QFontMetrics bold(Scene->FontOf(frBold));
    QCOMPARE(Scene->Item(caption).Rect.size(),
             bold.boundingRect(0, 0, 2000, 2000, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Spiller"))
                 .size());
    Scene->SetText(second, QString());
    CompareWithPainter(second);
  }

  // Texts shaped ahead, while the window is mapped, and texts changed after
  // that are drawn as texts shaped when first painted.
  void preparedAheadAsWhenDrawn() {
    Scene->Prepare();
    Scene->SetText(Texts[0], QStringLiteral("7 + 8"));
    Scene->SetFont(Texts[1], frBold);
    Scene->Prepare();
    for (TItem text : Texts)
      CompareWithPainter(text);
  }

  void rectanglesDrawnAsThePainterDrawsThem() {
    struct TShape {
      QRect Rect;
      QColor Pen, Brush;
    };
    const TShape shapes[] = {
        {{200, 10, 36, 36}, Qt::black, Qt::white},         // a cell
        {{240, 10, 36, 3}, Qt::blue, Qt::blue},            // a strike bar
        {{280, 10, 31, 31}, Qt::black, QColor(0, 255, 0)}, // a swatch
        {{320, 10, 2, 20}, Qt::black, Qt::white},          // no room inside the outline
        {{340, 10, 20, 20}, QColor(0, 0, 0, 128), QColor(255, 0, 0, 100)},
    };
    for (const TShape& s : shapes) {
      TSceneItem item;
      item.Rect = s.Rect;
      item.Pen = s.Pen;
      item.Brush = s.Brush;
      const TItem shape = Scene->Add(item);
      QVERIFY(Scene->grab().toImage() == RectangleByPainter(shape));
    }
  }

  // Each glyph's outline is its own font's, whichever fonts were asked
  // before, and again once more fonts were asked than are kept: read from
  // the font's tables, it lies within the engine's rounding of the engine's.
  void glyphOutlinesAsTheFontGivesThem() {
    std::vector<QRawFont> fonts;
    for (int size : {9, 13, 17, 22, 23, 31}) {
      QFont face = Scene->FontOf(frDefault);
      face.setPixelSize(size);
      face.setBold(size % 2 == 0);
      fonts.push_back(QRawFont::fromFont(face));
    }
    TGlyphOutlines outlines;
    for (int round = 0; round < 2; ++round)
      for (const QRawFont& font : fonts)
        for (quint32 glyph : font.glyphIndexesForString(QStringLiteral("12 + 9 START"))) {
          const QString difference =
              OutlineDifference(outlines.Of(font, glyph), font.pathForGlyph(glyph), OutlineTolerance);
          QVERIFY2(difference.isEmpty(),
                   qPrintable(QStringLiteral("glyph %1 at %2 px: ").arg(glyph).arg(font.pixelSize()) +
                              difference));
        }
  }

  // A new font of the scene reshapes every text.
  void followsTheScenesFont() {
    QFont slanted = Scene->font();
    slanted.setItalic(true);
    Scene->setFont(slanted);
    for (TItem text : Texts)
      CompareWithPainter(text);
  }
};

QTEST_MAIN(TSceneTextTest)
#include "scenetext_test.moc"
