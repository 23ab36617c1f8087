// Every piece whole and visible, in device pixels at any scale (the suite runs
// this test at the scales of tests/spill/CMakeLists.txt): with four pawns on
// each kind of tile, and on a task that starts with "1", each letter of the
// task is drawn over them as on a bare tile, and each pawn keeps every pixel
// beyond the thin ring around the letters; every strike bar and every
// highlighted step caption keeps its contrast (WCAG 2) against what lies
// behind it.
#include "look/appfont.h"
#include "look/contrast.h"
#include "pixels.h"
#include "tables/layout.h"
#include "tables/windowtexts.h"
#include "widgets/colorbox.h"
#include "windowfixture.h"

#include <QFontMetricsF>
#include <QImage>

#include <cmath>
#include <functional>
#include <vector>

namespace {

// A palette with the three colours a caption depends on.
QPalette Colours(QColor window, QColor text, QColor highlight) {
  QPalette palette = QApplication::palette();
  palette.setColor(QPalette::Window, window);
  palette.setColor(QPalette::WindowText, text);
  palette.setColor(QPalette::Highlight, highlight);
  return palette;
}

} // namespace

class TPiecesTest : public QObject, TScriptedWindow {
  Q_OBJECT

  TScene& Scene() { return *SceneOf(*Window); }
  TItem Index(const QString& name) { return Scene().Find(name); }
  TItem Numbered(const char* prefix, int index) {
    return Index(QString::fromLatin1(prefix) + QString::number(index + 1));
  }
  // The painted client area, in device pixels.
  TShot Shot() { return FreshDrawing(*Window, Window->LayoutScale()); }
  // The device pixels of a place on the scene.
  static void ForEachPixel(const TShot& shot, const QRect& area, const std::function<void(int, int)>& visit) {
    const QRect device = shot.Device(area);
    for (int y = device.top(); y <= device.bottom(); ++y)
      for (int x = device.left(); x <= device.right(); ++x)
        visit(x, y);
  }
  static QColor At(const TShot& shot, int x, int y) { return shot.Pixel(x, y); }

  // Whether a device pixel lies within `reach` of one of the marked pixels.
  static bool Near(const std::vector<QPoint>& marked, int x, int y, int reach) {
    for (const QPoint& p : marked)
      if (std::abs(p.x() - x) <= reach && std::abs(p.y() - y) <= reach)
        return true;
    return false;
  }

  // Four pawns on tile f, in four colours, the task drawn over them: every
  // pixel of its letters' strokes is as on a bare tile, every pixel of a
  // pawn beyond the letters' rings is as the pawn alone draws it, and the
  // rest of the tile is as bare. `onPawns` counts the letters' pixels that lie on a pawn.
  void CompareWholePawns(int f, int* onPawns = nullptr) {
    Window->mOptionsPlayersClick(MaxPlayers);
    for (int p = 0; p < MaxPlayers; ++p)
      Window->PlacePawn(p, f);
    const TItem task = Numbered("TaskText", f), tile = Numbered("shField", f);
    const QRect area = Scene().Area(tile);
    auto ShowPawns = [&](bool on) {
      for (int p = 0; p < MaxPlayers; ++p)
        Scene().SetVisible(Numbered("shPlayer", p), on);
    };
    const TShot all = Shot();
    Scene().SetVisible(task, false);
    const TShot pawns = Shot();
    ShowPawns(false);
    const TShot bare = Shot();
    Scene().SetVisible(task, true);
    const TShot text = Shot();
    ShowPawns(true);

    std::vector<QPoint> letters;
    ForEachPixel(all, area, [&](int x, int y) {
      if (At(text, x, y) != At(bare, x, y))
        letters.emplace_back(x, y);
    });
    // The rings reach 1.5 pixels of the layout, and never fewer device pixels, beyond the letters.
    const int reach = int(std::ceil(1.5 * std::max(1.0, all.Scale()))) + 1;
    const QColor pen = Scene().Item(task).Pen, ground = Scene().Item(tile).Brush;
    int covered = 0, onPawn = 0, kept = 0, wrong = 0, faded = 0;
    ForEachPixel(all, area, [&](int x, int y) {
      const bool pawn = At(pawns, x, y) != At(bare, x, y);
      const bool letter = At(text, x, y) != At(bare, x, y);
      covered += pawn;
      if (letter) { // the strokes, not the faint fringe of their edges
        onPawn += pawn;
        const bool stroke = ColourDistance(At(text, x, y), ground) * 4 >= ColourDistance(pen, ground);
        faded += stroke && ColourDistance(At(all, x, y), At(text, x, y)) > 24;
      } else if (!Near(letters, x, y, reach)) {
        wrong += At(all, x, y) != At(pawn ? pawns : bare, x, y);
        kept += pawn;
      }
    });
    const QString words = Scene().Item(task).Text;
    const double ratio = all.Scale() * all.Scale();
    qInfo("%s: %zu letter pixels, %d of them on a pawn; %d of %d pawn pixels beyond the rings",
          qPrintable(words), letters.size(), onPawn, kept, covered);
    if (onPawns)
      *onPawns = onPawn;
    QVERIFY2(faded == 0,
             qPrintable(QStringLiteral("%1 of the %2 letter pixels of \"%3\" are not as on a bare tile")
                            .arg(faded)
                            .arg(letters.size())
                            .arg(words)));
    QVERIFY2(wrong == 0,
             qPrintable(QStringLiteral("%1 pixels of tile %2 beyond the letters' rings are not as "
                                       "drawn without the task")
                            .arg(wrong)
                            .arg(f)));
    const int triangle = PawnWidth * PawnHeight / 2;
    QVERIFY2(covered > MaxPlayers * triangle * 3 / 4 * ratio, qPrintable(QString::number(covered)));
    QVERIFY2(kept * 5 > covered * 3,
             qPrintable(QStringLiteral("only %1 of %2 pawn pixels kept").arg(kept).arg(covered)));
    QVERIFY2(int(letters.size()) > 150 * ratio, qPrintable(words));
  }

  // Each letter of a task whole where pawns stand on it: the pixels of its
  // strokes, found by where it lies in the line, are as on a bare tile.
  void CompareEachLetter(int f) {
    const TItem task = Numbered("TaskText", f);
    const QString words = Scene().Item(task).Text;
    const QColor pen = Scene().Item(task).Pen;
    const QFont font = Scene().FontOf(frDefault);
    const QFontMetricsF metrics(font);
    const QRect area = Scene().Area(task);
    const qreal left = area.left() + (area.width() - metrics.horizontalAdvance(words)) / 2;
    const TShot all = Shot();
    Scene().SetVisible(task, false);
    for (int p = 0; p < MaxPlayers; ++p)
      Scene().SetVisible(Numbered("shPlayer", p), false);
    const TShot bare = Shot();
    Scene().SetVisible(task, true);
    const TShot text = Shot();
    for (int p = 0; p < MaxPlayers; ++p)
      Scene().SetVisible(Numbered("shPlayer", p), true);
    for (int i = 0; i < words.size(); ++i) {
      if (words[i].isSpace())
        continue;
      const qreal from = left + metrics.horizontalAdvance(words.left(i));
      const qreal to = left + metrics.horizontalAdvance(words.left(i + 1));
      const QRect columns(QPoint(int(std::floor(from)), area.top()),
                          QPoint(int(std::ceil(to)) - 1, area.bottom()));
      int ink = 0, kept = 0;
      ForEachPixel(all, columns, [&](int x, int y) {
        if (ColourDistance(At(text, x, y), At(bare, x, y)) * 4 < ColourDistance(pen, At(bare, x, y)))
          return; // not a stroke
        ++ink;
        kept += ColourDistance(At(all, x, y), At(text, x, y)) <= 24;
      });
      QVERIFY2(ink > 0 && kept == ink, qPrintable(QStringLiteral("\"%1\" of \"%2\": %3 of %4 pixels kept")
                                                      .arg(words[i])
                                                      .arg(words)
                                                      .arg(kept)
                                                      .arg(ink)));
    }
  }

  // A highlighted step caption: its pen is the highlight, or the nearest
  // shade of it, and its letters on screen reach the contrast.
  void CompareCaption(TTurnStep step) {
    const TSceneItem& caption = Scene().Item(Index(QString::fromLatin1(StepLabelNames[step])));
    const QColor window = Window->palette().color(QPalette::Window);
    const QColor highlight = Window->palette().color(QPalette::Highlight);
    const double ratio = ContrastRatio(caption.Pen, window);
    qInfo("%s: highlight %s %.2f:1, drawn %s %.2f:1", StepLabelNames[step], qPrintable(highlight.name()),
          ContrastRatio(highlight, window), qPrintable(caption.Pen.name()), ratio);
    QVERIFY2(ratio >= CaptionMinContrast, qPrintable(caption.Pen.name()));
    if (ContrastRatio(highlight, window) >= CaptionMinContrast)
      QCOMPARE(caption.Pen, highlight);
    else
      QVERIFY2(ratio < CaptionMinContrast + 0.25, "not the nearest shade that reads");
    const bool darker = RelativeLuminance(caption.Pen) <= RelativeLuminance(highlight);
    for (auto channel : {&QColor::red, &QColor::green, &QColor::blue})
      QVERIFY(darker ? (caption.Pen.*channel)() <= (highlight.*channel)()
                     : (caption.Pen.*channel)() >= (highlight.*channel)());
    // In its pen: the pixels its strokes cover are of the pen's colour; where
    // the scale makes its strokes thinner than a device pixel, nearly.
    const TShot shot = Shot();
    int solid = 0;
    double best = 1;
    const int near = shot.Scale() < 1 ? ColourDistance(caption.Pen, window) / 4 : 0;
    ForEachPixel(shot, Scene().Area(Index(QString::fromLatin1(StepLabelNames[step]))), [&](int x, int y) {
      solid += ColourDistance(At(shot, x, y), caption.Pen) <= near;
      best = std::max(best, ContrastRatio(At(shot, x, y), window));
    });
    QVERIFY2(solid > 20 * shot.Scale(), "the caption is not drawn in its pen");
    QVERIFY(best >= CaptionMinContrast);
  }

  QPalette FDesktop; // the palette the test started with

private slots:
  // The program's font, unhinted, as main installs it: the letters' rings
  // follow the outlines its glyphs are drawn from.
  void initTestCase() {
    InstallAppFont();
    FDesktop = QApplication::palette();
  }
  void init() { QVERIFY(Open()); }
  void cleanup() {
    Close();
    QApplication::setPalette(FDesktop);
  }

  // The measure itself, against values worked out by hand from WCAG 2.
  void contrastAsWcagMeasuresIt() {
    struct TCase {
      QColor A, B;
      double Ratio;
    };
    const TCase cases[] = {
        {Qt::black, Qt::white, 21.0},
        {Qt::white, Qt::white, 1.0},
        {QColor(0xFF, 0xFF, 0x00), Qt::white, 1.07},                // Yellow
        {QColor(0x00, 0xFF, 0x00), Qt::white, 1.37},                // Lime
        {QColor(0xFF, 0x00, 0x00), Qt::white, 4.00},                // Red
        {QColor(0x00, 0x00, 0xFF), Qt::white, 8.59},                // Blue
        {QColor(0x80, 0x80, 0x80), Qt::white, 3.95},                // Gray
        {QColor(0x30, 0x8C, 0xC6), QColor(0xEF, 0xEF, 0xEF), 3.21}, // a common highlight on its window
    };
    for (const TCase& c : cases) {
      QVERIFY2(std::abs(ContrastRatio(c.A, c.B) - c.Ratio) < 0.01, qPrintable(c.A.name()));
      QVERIFY2(std::abs(ContrastRatio(c.B, c.A) - c.Ratio) < 0.01, qPrintable(c.A.name()));
    }
    QCOMPARE(RelativeLuminance(Qt::white), 1.0);
    QCOMPARE(RelativeLuminance(Qt::black), 0.0);
    QCOMPARE(ShadeWithContrast(Qt::red, Qt::white, 3.0), QColor(Qt::red));
    QCOMPARE(ShadeWithContrast(Qt::white, Qt::white, 30.0), QColor(Qt::black)); // out of reach
    QCOMPARE(ShadeWithContrast(Qt::black, Qt::black, 30.0), QColor(Qt::white));
  }

  void pawnsWholeOnStart() { CompareWholePawns(StartField); }
  void pawnsWholeOnATask() { CompareWholePawns(3); }
  void pawnsWholeOnGoal() { CompareWholePawns(GoalField); }

  // Four pawns on the board's first task that starts with "1", whose first
  // letters the top pawns stand on: each letter whole, each pawn whole
  // beyond the letters' rings.
  void fourPawnsOnATaskThatStartsWithOne() {
    int field = -1;
    for (int f = StartField + 1; f < GoalField && field < 0; ++f)
      if (Scene().Item(Numbered("TaskText", f)).Text.startsWith(QLatin1Char('1')))
        field = f;
    QVERIFY2(field >= 0, "the board has no task that starts with 1");
    int onPawns = 0;
    CompareWholePawns(field, &onPawns);
    QVERIFY2(onPawns > 0, "no letter lies on a pawn");
    CompareEachLetter(field);
  }

  // Every colour of the picker, struck into a cell by player 1: the bar keeps
  // its colour; a light one gets an edge of a darker shade of it, so that the
  // bar stands out against the white cell by 3:1 or more.
  void everyBarStandsOut() {
    const QColor cell = QColorOf(CellColor);
    for (int entry = 0; entry < TColorBox::ColorCount; ++entry) {
      const TColor color = TColorBox::Colors[entry];
      const char* name = WindowText::PickerColorNames[entry];
      Window->mGameNewClick();
      Window->mOptionsPlayersClick(1);
      Window->shColorMouseDown(0);
      Window->cobColorsChange(entry);
      QTest::mouseClick(Button(*Window, "btStart"), Qt::LeftButton);
      Script.RollOnce(1);
      PlayRoll(*Window);
      Window->stSumClick(6);
      const QColor colour = QColorOf(color);
      const TSceneItem& bar = Scene().Item(Numbered("MarkShape", 0));
      QVERIFY(bar.Visible);
      QCOMPARE(bar.Rect, QRect(CellRect(6).Left, CellRect(6).Top + MarkTopOffset(0), MarkWidth, MarkHeight));
      QCOMPARE(bar.Brush, colour);
      const double own = ContrastRatio(colour, cell);
      qInfo("%-12s %5.2f:1 alone, edge %s %5.2f:1", name, own, qPrintable(bar.Pen.name()),
            ContrastRatio(bar.Pen, cell));
      if (own >= MarkMinContrast)
        QCOMPARE(bar.Pen, colour);
      else
        QVERIFY2(ContrastRatio(bar.Pen, cell) >= MarkMinContrast &&
                     ContrastRatio(bar.Pen, cell) < MarkMinContrast + 0.2 && bar.Pen.red() <= colour.red() &&
                     bar.Pen.green() <= colour.green() && bar.Pen.blue() <= colour.blue(),
                 name);
      // On screen, beside the digits: the cell, the edge, the colour within, the edge, the cell.
      // Its edge a line of the layout wide, and between the edges at least a device pixel of its colour.
      const TShot shot = Shot();
      const QRect place = shot.Device(Scene().Area(Numbered("MarkShape", 0)));
      // Two pixels of the layout in from its left end, before the digits.
      const int line = shot.Line(), x = place.left() + AtScale(2, shot.Scale()), top = place.top(),
                bottom = place.bottom();
      QVERIFY(place.height() > 2 * line);
      QCOMPARE(At(shot, x, top - 1), cell);
      QCOMPARE(At(shot, x, bottom + 1), cell);
      for (int y = top; y <= bottom; ++y) {
        const bool edge = y < top + line || y > bottom - line;
        QCOMPARE(At(shot, x, y), edge ? bar.Pen : colour);
        QCOMPARE(At(shot, place.left(), y), bar.Pen); // its left end
      }
      QVERIFY(ContrastRatio(At(shot, x, top), At(shot, x, top - 1)) >= MarkMinContrast);
      QVERIFY(ContrastRatio(At(shot, x, bottom), At(shot, x, bottom + 1)) >= MarkMinContrast);
    }
  }

  // Under the desktop's palette, a light one with a pale highlight, a light
  // one whose highlight already reads, and a dark one.
  void highlightedCaptionsRead_data() {
    QTest::addColumn<QPalette>("palette");
    QTest::newRow("default") << FDesktop;
    QTest::newRow("light, pale highlight") << Colours(Qt::white, Qt::black, QColor(0x99, 0xC9, 0xFF));
    QTest::newRow("light, dark highlight") << Colours(Qt::white, Qt::black, QColor(0x00, 0x3C, 0x8F));
    QTest::newRow("dark") << Colours(QColor(0x2A, 0x2A, 0x2E), QColor(0xE8, 0xE8, 0xE8),
                                     QColor(0x2A, 0x5C, 0xAA));
  }
  void highlightedCaptionsRead() {
    QFETCH(QPalette, palette);
    QApplication::setPalette(palette);
    QVERIFY(Open()); // a window built under the palette
    QTest::mouseClick(Button(*Window, "btStart"), Qt::LeftButton);
    CompareCaption(tsDice);
    Script.RollOnce(2);
    PlayRoll(*Window);
    for (TTurnStep step : {tsMove, tsCalc, tsResult})
      CompareCaption(step);
  }
};

QTEST_MAIN(TPiecesTest)
#include "pieces_test.moc"
