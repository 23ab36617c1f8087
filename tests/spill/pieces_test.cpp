// Every piece whole and visible, in device pixels at any scale (the suite runs
// this test at 1x and with QT_SCALE_FACTOR=2): four pawns on each kind of tile
// keep every pixel they cover, and the task around them reads as on a bare
// tile; every strike bar and every highlighted step caption keeps its contrast
// (WCAG 2) against what lies behind it.
#include "look/contrast.h"
#include "tables/layout.h"
#include "tables/windowtexts.h"
#include "widgets/colorbox.h"
#include "windowfixture.h"

#include <QImage>

#include <cmath>
#include <functional>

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
  QImage Shot() {
    const QPoint origin = Window->centralWidget()->pos();
    return Window->grab(QRect(origin, QSize(ClientWidth, ClientHeight)))
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
  }
  // The device pixels of a rectangle of the client area.
  static void ForEachPixel(const QImage& shot, const QRect& r, const std::function<void(int, int)>& visit) {
    const qreal ratio = shot.devicePixelRatio();
    const QRect device((QPointF(r.topLeft()) * ratio).toPoint(), r.size() * ratio);
    for (int y = device.top(); y <= device.bottom(); ++y)
      for (int x = device.left(); x <= device.right(); ++x)
        visit(x, y);
  }
  static QColor At(const QImage& shot, int x, int y) { return shot.pixelColor(x, y); }

  // Four pawns on tile f, in four colours: what they cover whole is as drawn
  // without the task, every letter they leave free is as on a bare tile, and
  // most of the task shows.
  void CompareWholePawns(int f) {
    Window->mOptionsPlayersClick(MaxPlayers);
    for (int p = 0; p < MaxPlayers; ++p)
      Window->PlacePawn(p, f);
    const TItem task = Numbered("TaskText", f), tile = Numbered("shField", f);
    const QRect area = Scene().Item(tile).Rect;
    auto ShowPawns = [&](bool on) {
      for (int p = 0; p < MaxPlayers; ++p)
        Scene().SetVisible(Numbered("shPlayer", p), on);
    };
    const QImage all = Shot();
    Scene().SetVisible(task, false);
    const QImage pawns = Shot();
    const QColor brush = Scene().Item(tile).Brush;
    Scene().SetBrush(tile, QColor(0xFF, 0x00, 0xFF));
    const QImage pawnsOnMagenta = Shot(); // what the pawns cover whole stays as it was
    Scene().SetBrush(tile, brush);
    ShowPawns(false);
    const QImage bare = Shot();
    Scene().SetVisible(task, true);
    const QImage text = Shot();
    ShowPawns(true);

    int covered = 0, rim = 0, ink = 0, shown = 0, wrong = 0;
    ForEachPixel(all, area, [&](int x, int y) {
      const bool pawn = At(pawns, x, y) != At(bare, x, y);
      const bool whole = pawn && At(pawns, x, y) == At(pawnsOnMagenta, x, y);
      const bool letter = At(text, x, y) != At(bare, x, y);
      ink += letter;
      if (whole) {
        ++covered;
        wrong += At(all, x, y) != At(pawns, x, y);
      } else if (pawn) {
        ++rim; // antialiased: the tile or a letter shows through
      } else if (letter) {
        ++shown;
        wrong += At(all, x, y) != At(text, x, y);
      } else {
        wrong += At(all, x, y) != At(bare, x, y);
      }
    });
    const QString words = Scene().Item(task).Text;
    const qreal ratio = all.devicePixelRatio();
    qInfo("%s: %d of %d task pixels show, %d covered by the pawns whole, %d at their rims", qPrintable(words),
          shown, ink, covered, rim);
    QVERIFY2(wrong == 0,
             qPrintable(QStringLiteral("%1 pixels of tile %2 are not as drawn alone").arg(wrong).arg(f)));
    const int triangle = PawnWidth * PawnHeight / 2;
    QVERIFY2(covered > MaxPlayers * triangle * 3 / 4 * ratio * ratio, qPrintable(QString::number(covered)));
    QVERIFY2(ink > 150 * ratio * ratio, qPrintable(words));
    QVERIFY2(
        shown >= ink * 3 / 4,
        qPrintable(QStringLiteral("only %1 of %2 pixels of \"%3\" show").arg(shown).arg(ink).arg(words)));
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
    const QImage shot = Shot();
    int solid = 0;
    double best = 1;
    ForEachPixel(shot, caption.Rect, [&](int x, int y) {
      solid += At(shot, x, y) == caption.Pen;
      best = std::max(best, ContrastRatio(At(shot, x, y), window));
    });
    QVERIFY2(solid > 20 * shot.devicePixelRatio(), "the caption is not drawn in its pen");
    QVERIFY(best >= CaptionMinContrast);
  }

  QPalette FDesktop; // the palette the test started with

private slots:
  void initTestCase() { FDesktop = QApplication::palette(); }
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
      const QImage shot = Shot();
      const int ratio = qRound(shot.devicePixelRatio());
      const int x = (bar.Rect.left() + 2) * ratio, top = bar.Rect.top() * ratio;
      QCOMPARE(At(shot, x, top - 1), cell);
      QCOMPARE(At(shot, x, top + MarkHeight * ratio), cell);
      for (int y = top; y < top + MarkHeight * ratio; ++y) {
        const bool edge = y < top + ratio || y >= top + (MarkHeight - 1) * ratio;
        QCOMPARE(At(shot, x, y), edge ? bar.Pen : colour);
        QCOMPARE(At(shot, bar.Rect.left() * ratio, y), bar.Pen); // its left end
      }
      QVERIFY(ContrastRatio(At(shot, x, top), At(shot, x, top - 1)) >= MarkMinContrast);
      QVERIFY(ContrastRatio(At(shot, x, top + MarkHeight * ratio - 1),
                            At(shot, x, top + MarkHeight * ratio)) >= MarkMinContrast);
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
