// Each drawn item as it is on the screen, held against a picture of what it
// must look like or checked by the ink it must carry: the result cells, the
// tiles with their tasks, the pawns, the swatches, the strike bars, the die
// and the captions. The screen's pixels are those repainted piece by piece,
// and after every change of a text they must equal a fresh drawing. Runs at
// the scale the window is drawn at (see tests/spill/CMakeLists.txt).
#include "look/dicepicture.h"
#include "pixels.h"
#include "tables/windowtexts.h"
#include "widgets/colorbox.h"
#include "windowfixture.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QIcon>
#include <QLineEdit>

#include <algorithm>

namespace {

QRect RectOf(const TRect& r) {
  return {r.Left, r.Top, r.Width, r.Height};
}

// The polygon of a pawn standing in `r`: apex up, in the middle of its top edge.
QPolygonF PawnOutline(const QRect& r) {
  const QRect inner = r.adjusted(0, 0, -1, -1);
  return QPolygonF(
      QPolygon({QPoint(inner.center().x(), inner.top()), inner.bottomRight(), inner.bottomLeft()}));
}

} // namespace

class TItemsTest : public QObject, TScriptedWindow {
  Q_OBJECT

  QColor Palette(QPalette::ColorRole role) { return Window->palette().color(role); }
  const TSceneItem& Item(const QString& name) { return Drawn(*Window, name); }
  const TSceneItem& Numbered(const char* prefix, int index) {
    return Item(QString::fromLatin1(prefix) + QString::number(index + 1));
  }
  QFont Font(int pixels, bool bold = false, bool underline = false) {
    QFont font = Window->font();
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
  }
  QFont Font(TFontRole role) {
    return Font(FontStyles[role].PixelSize, FontStyles[role].Bold, FontStyles[role].Underline);
  }
  void Start() { QTest::mouseClick(Button(*Window, "btStart"), Qt::LeftButton); }
  void Roll(int face) {
    Script.RollOnce(face);
    PlayRoll(*Window);
  }
  TShot Screen() {
    TShot shot = OnScreen(*Window);
    if (shot.Image.isNull())
      qFatal("this platform keeps the window's pixels out of reach");
    return shot;
  }
  static QString Why(const QString& what, int differing) {
    return QStringLiteral("%1: %2 device pixels differ").arg(what).arg(differing);
  }

  // A square with a black 1 px outline, filled.
  static void Square(QPainter& painter, const QRect& r, QColor fill) {
    painter.fillRect(r, Qt::black);
    painter.fillRect(r.adjusted(1, 1, -1, -1), fill);
  }
  // A rounded tile: a black 1 px outline, corners of an eighth of its side.
  static void Tile(QPainter& painter, const QRect& r, QColor fill) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(fill);
    const qreal radius = r.width() / 8;
    painter.drawRoundedRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    painter.setRenderHint(QPainter::Antialiasing, false);
  }
  void Pawn(QPainter& painter, const QRect& r, QColor fill) {
    painter.save();
    painter.setClipRect(r);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(fill);
    painter.drawPolygon(PawnOutline(r));
    painter.restore();
  }

  // Every cell: its white square with the black outline, and its own value
  // in the 23 px font, centred.
  void CompareCells(const TShot& shot) {
    for (int c = 0; c < SumCellCount; ++c) {
      const QRect r = RectOf(CellRect(c));
      const QImage want = Reference(shot, r, Palette(QPalette::Window), [&](QPainter& painter) {
        Square(painter, r, Qt::white);
        painter.setFont(Font(23));
        painter.setPen(Palette(QPalette::WindowText));
        painter.drawText(r, Qt::AlignCenter, QString::number(SumCellValues[c]));
      });
      const int differing = Differs(shot, r, want);
      QVERIFY2(differing == 0, qPrintable(Why(QStringLiteral("cell %1").arg(c + 1), differing)));
    }
  }

  // A tile with no pawn on it: on the silver board, its outline, its fill
  // and its task.
  void CompareBareTile(const TShot& shot, int f) {
    const QRect r = RectOf(FieldRect(f));
    const bool plain = f == StartField || f == GoalField;
    const QString task = Item(QStringLiteral("TaskText%1").arg(f + 1)).Text;
    const QImage want = Reference(shot, r, QColor(0xC0, 0xC0, 0xC0), [&](QPainter& painter) {
      Tile(painter, r, plain ? Palette(QPalette::Window) : QColor(Qt::white));
      painter.setFont(Font(17));
      painter.setPen(Palette(QPalette::WindowText));
      painter.drawText(RectOf(TaskTextRect(f)), Qt::AlignCenter, task);
    });
    const int differing = Differs(shot, r, want);
    QVERIFY2(differing == 0, qPrintable(Why(QStringLiteral("tile %1 (%2)").arg(f + 1).arg(task), differing)));
  }

  // A pawn where no text lies over it (above or below its tile's task): as
  // drawn on its tile, apex up; and inside, well away from the outline, its
  // player's colour.
  void ComparePawn(const TShot& shot, int p) {
    const TGame& game = Window->Game();
    const int f = game.Positions()[p];
    const QRect pawn = Numbered("shPlayer", p).Rect;
    const TRect tile = FieldRect(f);
    QCOMPARE(pawn, QRect(tile.Left + PawnOffsets[p].Dx, tile.Top + PawnOffsets[p].Dy, PawnWidth, PawnHeight));
    const QColor fill = QColorOf(game.PlayerColors()[p]);
    const QColor ground = (f == StartField || f == GoalField) ? Palette(QPalette::Window) : QColor(Qt::white);
    const QRect text = RectOf(TaskTextRect(f));
    const QRect free =
        pawn.top() < text.top()
            ? QRect(pawn.left(), pawn.top(), pawn.width(), text.top() - pawn.top())
            : QRect(pawn.left(), text.bottom() + 1, pawn.width(), pawn.bottom() - text.bottom());
    QVERIFY(!free.isEmpty());
    const QImage want = Reference(shot, free, ground, [&](QPainter& painter) { Pawn(painter, pawn, fill); });
    const int differing = Differs(shot, free, want);
    QVERIFY2(differing == 0,
             qPrintable(Why(QStringLiteral("pawn %1 on field %2").arg(p + 1).arg(f), differing)));
    // Inside: two pixels in from the outline on every side.
    const QPolygonF inner = PawnOutline(pawn);
    int inside = 0, filled = 0;
    for (int y = pawn.top() + 4; y <= pawn.bottom() - 3; ++y)
      for (int x = pawn.left() + 2; x <= pawn.right() - 2; ++x) {
        const QPointF at(x + 0.5, y + 0.5);
        bool deep = inner.containsPoint(at, Qt::OddEvenFill);
        for (const QPointF step : {QPointF(2.5, 0), QPointF(-2.5, 0), QPointF(0, 2.5), QPointF(0, -2.5)})
          deep = deep && inner.containsPoint(at + step, Qt::OddEvenFill);
        if (!deep || text.contains(x, y))
          continue;
        ++inside;
        filled += ColourDistance(shot.At(QPointF(x, y)), fill) <= 30;
      }
    QVERIFY(inside > 20);
    QVERIFY2(filled == inside, qPrintable(QStringLiteral("pawn %1: %2 of %3 inner pixels in its colour")
                                              .arg(p + 1)
                                              .arg(filled)
                                              .arg(inside)));
  }

  void CompareSwatches(const TShot& shot) {
    const TGame& game = Window->Game();
    for (int p = 0; p < game.PlayerCount(); ++p) {
      const QRect r(SwatchColumn.Left, PanelRowTop(p), SwatchColumn.Width, PanelRowHeight);
      const QImage want = Reference(shot, r, Palette(QPalette::Window), [&](QPainter& painter) {
        Square(painter, r, QColorOf(game.PlayerColors()[p]));
      });
      const int differing = Differs(shot, r, want);
      QVERIFY2(differing == 0, qPrintable(Why(QStringLiteral("swatch %1").arg(p + 1), differing)));
    }
  }

  // A caption in its font and the text colour, at its place, whole.
  void ComparePlainCaption(const TShot& shot, const TControlEntry& entry, const QString& text,
                           TFontRole role) {
    const QFont font = Font(role);
    QRect r = RectOf(entry.Rect);
    if (entry.Rect.Width == AutoSize)
      r = QRect(
          QPoint(entry.Rect.Left, entry.Rect.Top),
          QFontMetrics(font).boundingRect(0, 0, 2000, 2000, Qt::AlignLeft | Qt::AlignVCenter, text).size());
    const int alignment =
        (entry.Flags & cfCentred) ? int(Qt::AlignCenter) : int(Qt::AlignLeft | Qt::AlignVCenter);
    const QImage want = Reference(shot, r, Palette(QPalette::Window), [&](QPainter& painter) {
      painter.setFont(font);
      painter.setPen(Palette(QPalette::WindowText));
      painter.drawText(r, alignment, text);
    });
    const int differing = Differs(shot, r, want);
    QVERIFY2(differing == 0, qPrintable(Why(QString::fromUtf8(entry.Name) + QStringLiteral(" \"") + text +
                                                QStringLiteral("\""),
                                            differing)));
  }

  const TControlEntry& Entry(const char* name) {
    for (const TControlEntry& entry : TextControls)
      if (QLatin1String(entry.Name) == QLatin1String(name))
        return entry;
    qFatal("no control %s", name);
  }

  // How much of a caption's rectangle its letters cover, whatever their colour:
  // each pixel counts by how far it lies from the background towards the
  // darkest pixel there.
  static double Coverage(const QImage& image, QColor background) {
    int darkest = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        darkest = std::max(darkest, ColourDistance(image.pixelColor(x, y), background));
    double sum = 0;
    for (int y = 0; darkest > 0 && y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        sum += double(ColourDistance(image.pixelColor(x, y), background)) / darkest;
    return sum;
  }

  // A step caption in the highlight colour (or a darker shade of it), bold or
  // plain: its letters carry the highlight's hue, and they cover as much as
  // the caption in that weight does.
  void CompareHighlightedCaption(const TShot& shot, int step, bool bold) {
    const TControlEntry& entry = Entry(StepLabelNames[step]);
    const QString text = QString::fromUtf8(entry.Caption);
    const QColor background = Palette(QPalette::Window);
    const QRect r(QPoint(entry.Rect.Left, entry.Rect.Top),
                  QFontMetrics(Font(17, true)).boundingRect(0, 0, 2000, 2000, Qt::AlignLeft, text).size());
    const auto drawn = [&](bool inBold) {
      return Reference(shot, r, background, [&](QPainter& painter) {
        painter.setFont(Font(17, inBold));
        painter.setPen(Palette(QPalette::Highlight));
        painter.drawText(r, Qt::AlignLeft | Qt::AlignVCenter, text);
      });
    };
    const QImage part = shot.Part(r);
    const double seen = Coverage(part, background), plain = Coverage(drawn(false), background),
                 heavy = Coverage(drawn(true), background);
    QVERIFY2(
        std::abs(seen - (bold ? heavy : plain)) < std::abs(seen - (bold ? plain : heavy)),
        qPrintable(
            QStringLiteral("%1: coverage %2, plain %3, bold %4").arg(text).arg(seen).arg(plain).arg(heavy)));
    QColor darkest = background;
    for (int y = 0; y < part.height(); ++y)
      for (int x = 0; x < part.width(); ++x)
        if (ColourDistance(part.pixelColor(x, y), background) > ColourDistance(darkest, background))
          darkest = part.pixelColor(x, y);
    const int hue = Palette(QPalette::Highlight).hsvHue();
    QVERIFY2(darkest.hsvSaturation() > 80 && std::abs(darkest.hsvHue() - hue) < 20,
             qPrintable(text + QStringLiteral(": letters in ") + darkest.name()));
  }

  // The captions that are not highlighted, as the layout gives them; the
  // round caption with the text the game gives it.
  void ComparePlainCaptions(const TShot& shot, const std::vector<int>& highlighted) {
    for (const TControlEntry& entry : TextControls) {
      const QString name = QString::fromUtf8(entry.Name);
      if (entry.Kind == ckEdit || entry.Kind == ckButton || name == QLatin1String("laColors"))
        continue;
      const auto step = std::find_if(StepLabelNames.begin(), StepLabelNames.end(),
                                     [&](const char* label) { return name == QLatin1String(label); });
      const int s = step == StepLabelNames.end() ? -1 : int(step - StepLabelNames.begin());
      if (std::count(highlighted.begin(), highlighted.end(), s))
        continue;
      if (s == tsMoveBack && !Find<QWidget>(*Window, QStringLiteral("edMoveBack"))->isVisible()) {
        const QRect r(entry.Rect.Left, entry.Rect.Top, 200, 20); // hidden with its box
        const int differing =
            Differs(shot, r, Reference(shot, r, Palette(QPalette::Window), [](QPainter&) {}));
        QVERIFY2(differing == 0, qPrintable(Why(QStringLiteral("hidden step 5"), differing)));
        continue;
      }
      ComparePlainCaption(
          shot, entry, name == QLatin1String("laPlayer") ? Item(name).Text : QString::fromUtf8(entry.Caption),
          entry.Font);
      if (QTest::currentTestFailed())
        return;
    }
  }

  // The strike bar of a player in a cell: its middle row in the player's
  // colour wherever the digits leave it free; two pixels above, below and
  // beside it nothing of that colour.
  void CompareBar(const TShot& shot, int cell, int player, QColor colour) {
    const QRect r = RectOf(CellRect(cell));
    const int top = r.top() + MarkTopOffset(player);
    int coloured = 0, room = 0;
    for (int x = r.left() + 1; x < r.right(); ++x) {
      const QColor at = shot.At(QPointF(x, top + 1));
      const bool digit = at.lightness() < 100 && ColourDistance(at, colour) > 60;
      room += !digit;
      coloured += !digit && ColourDistance(at, colour) <= 30;
    }
    QVERIFY2(room > 20 && coloured * 10 >= room * 9,
             qPrintable(QStringLiteral("bar of player %1 in cell %2: %3 of %4 pixels")
                            .arg(player + 1)
                            .arg(cell + 1)
                            .arg(coloured)
                            .arg(room)));
    for (int x = r.left() + 1; x < r.right(); ++x)
      for (int y : {top - 2, top + MarkHeight + 1})
        QVERIFY2(ColourDistance(shot.At(QPointF(x, y)), colour) > 30,
                 qPrintable(QStringLiteral("player %1's colour at %2, %3").arg(player + 1).arg(x).arg(y)));
    for (int x : {r.left() - 2, r.right() + 2})
      QVERIFY2(ColourDistance(shot.At(QPointF(x, top + 1)), colour) > 30,
               qPrintable(QStringLiteral("bar of player %1 beyond cell %2").arg(player + 1).arg(cell + 1)));
  }

  void CompareDie(const TShot& shot, const QImage& picture) {
    const QRect r = RectOf(DiceRect);
    const QImage want = Reference(shot, r, Palette(QPalette::Window),
                                  [&](QPainter& painter) { painter.drawImage(r.topLeft(), picture); });
    const int differing = Differs(shot, r, want);
    QVERIFY2(differing == 0, qPrintable(Why(QStringLiteral("die"), differing)));
  }

  // What the screen shows equals the window drawn afresh.
  void CompareWithFreshDrawing(const char* after) {
    const TShot screen = Screen();
    const TShot fresh = FreshDrawing(*Window);
    QVERIFY2(screen.Image == fresh.Image, after);
  }

  // The first cell of the sum of the task on the player's field that the player has not struck.
  int RightCell(int player) {
    const TGame& game = Window->Game();
    const TTask task = game.Tasks()[game.Positions()[player]];
    for (int c = 0; c < SumCellCount; ++c) {
      bool struck = false;
      for (int m = 0; m < game.MarkCount(); ++m)
        struck = struck || (game.Marks()[m].Cell == c && game.Marks()[m].Player == player);
      if (SumCellValues[c] == task.A + task.B && !struck)
        return c;
    }
    return -1;
  }

private slots:
  // Text in a colour of its own, as a desktop theme may give it: every text
  // must follow the theme, every outline stay black.
  void initTestCase() {
    QPalette theme = QApplication::palette();
    theme.setColor(QPalette::WindowText, QColor(0x20, 0x30, 0x60));
    QApplication::setPalette(theme);
  }
  void init() { QVERIFY(Open()); }
  void cleanup() { Close(); }

  // Each cell shows its own value; repeated values in every one of their cells.
  void everyCellShowsItsNumber() { CompareCells(Screen()); }

  void tilesWithTheirTasks() {
    for (int round = 0; round < 2; ++round) {
      const TShot shot = Screen();
      for (int f = 1; f < FieldCount; ++f) {
        CompareBareTile(shot, f);
        if (QTest::currentTestFailed())
          return;
      }
      QTest::mouseClick(Button(*Window, "btStart"), Qt::LeftButton);
      Window->findChild<QAction*>(QStringLiteral("mGameNew"))->trigger(); // a new board: new tasks
    }
  }

  // Four pawns on START, then one of them on a white tile, each whole where
  // no text lies over it; the swatches in the players' colours.
  void pawnsAndSwatches() {
    Window->findChild<QAction*>(QStringLiteral("mOptionsPlayers4"))->trigger();
    TShot shot = Screen();
    for (int p = 0; p < MaxPlayers; ++p)
      ComparePawn(shot, p);
    CompareSwatches(shot);
    ClickItem(*Window, QStringLiteral("shColor3"));
    Window->cobColorsChange(TColorBox::IndexOf(0xFF00FF)); // Fuchsia
    Start();
    Roll(3);
    shot = Screen();
    for (int p = 0; p < MaxPlayers; ++p)
      ComparePawn(shot, p);
    CompareSwatches(shot);
    CompareBareTile(shot, 29);
  }

  // All four players strike cell 0 (11, never right); player 1 also strikes
  // the right sum's cell, which may be a repeated value's second cell.
  void barsInThePlayersColours() {
    Window->findChild<QAction*>(QStringLiteral("mOptionsPlayers4"))->trigger();
    Start();
    Roll(5);
    const int right = RightCell(0);
    ClickItem(*Window, QStringLiteral("stSum%1").arg(right + 1));
    for (int turn = 0; turn < MaxPlayers; ++turn) { // players 2, 3, 4 and 1
      Start();
      Roll(1);
      ClickItem(*Window, QStringLiteral("stSum1"));
    }
    QCOMPARE(Window->Game().MarkCount(), MaxPlayers + 1);
    const TShot shot = Screen();
    for (int p = 0; p < MaxPlayers; ++p)
      CompareBar(shot, 0, p, QColorOf(Window->Game().PlayerColors()[p]));
    CompareBar(shot, right, 0, QColorOf(Window->Game().PlayerColors()[0]));
    // The bars of a game stay through the next setup in their colours.
    Window->findChild<QAction*>(QStringLiteral("mGameNew"))->trigger();
    ClickItem(*Window, QStringLiteral("shColor1"));
    Window->cobColorsChange(TColorBox::IndexOf(0xFF00FF));
    const TShot kept = Screen();
    CompareBar(kept, 0, 0, QColor(0xFF, 0, 0));
    Start();
    CompareCells(Screen()); // gone at the first Start
  }

  void dieShowsItsPicture() {
    CompareDie(Screen(), DrawDiceFace(6));
    Start();
    Script.Roll({1, 2, 3, 4, 5, 6, 1, 2, 3, 4});
    QTest::mouseClick(Button(*Window, "btDice"), Qt::LeftButton);
    for (int face : {1, 2, 3, 4, 5, 6}) {
      Window->tiQuibTimer();
      CompareDie(Screen(), QImage(QStringLiteral("dices/dice%1.jpg").arg(face)));
    }
  }

  // The faces beside the program are the window's own drawing of each face:
  // the die looks the same before and after the first roll.
  void facesAreTheWindowsDrawing() {
    for (int face = 1; face <= 6; ++face) {
      const QImage file =
          QImage(QStringLiteral("dices/dice%1.jpg").arg(face)).convertToFormat(QImage::Format_RGB32);
      const QImage drawn = DrawDiceFace(face).convertToFormat(QImage::Format_RGB32);
      QCOMPARE(file.size(), drawn.size());
      int pips = 0;
      for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) { // pips on a 3 x 3 grid, 13 px apart
          const QPoint centre(12 + 13 * column, 12 + 13 * row);
          const bool inFile = file.pixelColor(centre).red() > 128,
                     inDrawing = drawn.pixelColor(centre).red() > 128;
          QVERIFY2(inFile == inDrawing,
                   qPrintable(QStringLiteral("face %1, pip %2").arg(face).arg(row * 3 + column)));
          pips += inFile;
        }
      QCOMPARE(pips, face);
      // Alike up to the JPEG's own loss at the pips' edges (about 2 per pip
      // and pixel); smooth edges drawn jagged or a pip one pixel off give 3 or more.
      double distance = 0;
      for (int y = 0; y < file.height(); ++y)
        for (int x = 0; x < file.width(); ++x)
          distance += ColourDistance(file.pixelColor(x, y), drawn.pixelColor(x, y));
      distance /= file.width() * file.height() * face;
      QVERIFY2(distance < 2.7, qPrintable(QStringLiteral("face %1: %2 per pip").arg(face).arg(distance)));
      const auto pipArea = [](const QImage& image) {
        int area = 0;
        for (int y = 0; y < image.height(); ++y)
          for (int x = 0; x < image.width(); ++x)
            area += image.pixelColor(x, y).red() > 128;
        return area;
      };
      QVERIFY2(std::abs(pipArea(file) - pipArea(drawn)) * 10 < pipArea(drawn),
               qPrintable(QStringLiteral("face %1: pips of %2 px, drawn %3 px")
                              .arg(face)
                              .arg(pipArea(file))
                              .arg(pipArea(drawn))));
    }
  }

  // The captions through a turn: plain ones as the layout gives them, the
  // highlighted steps in the highlight's hue, bold where the step is.
  void captionsThroughATurn() {
    TShot shot = Screen();
    ComparePlainCaptions(shot, {});
    Start();
    shot = Screen();
    ComparePlainCaptions(shot, {tsDice});
    CompareHighlightedCaption(shot, tsDice, true);
    Roll(4);
    shot = Screen();
    ComparePlainCaptions(shot, {tsMove, tsCalc, tsResult});
    CompareHighlightedCaption(shot, tsMove, false);
    CompareHighlightedCaption(shot, tsCalc, false);
    CompareHighlightedCaption(shot, tsResult, true);
    ClickItem(*Window, QStringLiteral("stSum1")); // wrong: step 5 shows
    shot = Screen();
    ComparePlainCaptions(shot, {tsMoveBack});
    CompareHighlightedCaption(shot, tsMoveBack, false);
    Start();
    Roll(2);
    ClickItem(*Window, QStringLiteral("stSum%1").arg(RightCell(1) + 1)); // right: step 5 goes
    ComparePlainCaptions(Screen(), {});
  }

  // The picker lists each colour with a sample of it in a black frame.
  void pickerSamples() {
    ClickItem(*Window, QStringLiteral("shColor1"));
    auto* picker = Find<QComboBox>(*Window, QStringLiteral("cobColors"));
    QVERIFY(picker && picker->isVisible());
    for (int row = 0; row < int(TColorBox::Colors.size()); ++row) {
      const QIcon icon = picker->itemIcon(row);
      QVERIFY2(!icon.isNull(), WindowText::PickerColorNames[row]);
      const QImage sample = icon.pixmap(picker->iconSize()).toImage();
      QCOMPARE(sample.size(), picker->iconSize());
      QCOMPARE(sample.pixelColor(sample.width() / 2, sample.height() / 2), QColorOf(TColorBox::Colors[row]));
      const int right = sample.width() - 1, bottom = sample.height() - 1;
      for (const QPoint frame :
           {QPoint(0, 0), QPoint(right, bottom), QPoint(right / 2, 0), QPoint(right / 2, bottom),
            QPoint(0, bottom / 2), QPoint(right, bottom / 2)}) // corners, every side
        QCOMPARE(sample.pixelColor(frame), QColor(Qt::black));
      for (const QPoint inside : {QPoint(1, 1), QPoint(right - 1, bottom - 1)})
        QCOMPARE(sample.pixelColor(inside), QColorOf(TColorBox::Colors[row]));
    }
  }

  // The title bar, the task bar and the message boxes show the program's
  // picture in each of its sizes.
  void windowIconIsTheProgramsPicture() {
    QTRY_VERIFY(!Window->windowIcon().isNull()); // it comes after the first frame
    for (const QIcon& icon : {Window->windowIcon(), QApplication::windowIcon()})
      for (int size : {16, 32, 48, 64}) {
        const QImage want = QImage(QStringLiteral(MONDAKURU_DATA_DIR "/mondakuru-%1.png").arg(size))
                                .convertToFormat(QImage::Format_ARGB32);
        QVERIFY(!want.isNull());
        const QImage shown =
            icon.pixmap(QSize(size, size), 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(shown.size(), want.size());
        int differing = 0; // premultiplied on the way: translucent edges may round
        for (int y = 0; y < size; ++y)
          for (int x = 0; x < size; ++x) {
            const QColor a = shown.pixelColor(x, y), b = want.pixelColor(x, y);
            differing += std::abs(a.alpha() - b.alpha()) > 2 || (b.alpha() > 64 && ColourDistance(a, b) > 12);
          }
        QVERIFY2(differing == 0, qPrintable(Why(QStringLiteral("icon of %1 px").arg(size), differing)));
      }
  }

  // After every change of a text, and of what else a turn changes, the
  // screen holds what a fresh drawing of the window shows.
  void screenIsAFreshDrawingAfterEveryChange() {
    CompareWithFreshDrawing("at start");
    auto* name = Find<QLineEdit>(*Window, QStringLiteral("edName1"));
    QTest::mouseClick(name, Qt::LeftButton);
    name->selectAll();
    QTest::keyClicks(name, QStringLiteral("Maximilian-Alexander"));
    QTest::keyClick(name, Qt::Key_Return);
    CompareWithFreshDrawing("a long name");
    Window->findChild<QAction*>(QStringLiteral("mOptionsPlayers3"))->trigger();
    CompareWithFreshDrawing("three players");
    Start();
    CompareWithFreshDrawing("Start: a longer round caption");
    Roll(6);
    CompareWithFreshDrawing("a roll");
    ClickItem(*Window, QStringLiteral("stSum1"));
    CompareWithFreshDrawing("a wrong answer");
    Start();
    CompareWithFreshDrawing("Weider: a shorter round caption");
    Roll(2);
    ClickItem(*Window, QStringLiteral("stSum%1").arg(RightCell(1) + 1));
    CompareWithFreshDrawing("a right answer");
    Window->findChild<QAction*>(QStringLiteral("mGameNew"))->trigger();
    CompareWithFreshDrawing("a new game");
    Window->findChild<QAction*>(QStringLiteral("mOptionsPlayers1"))->trigger();
    CompareWithFreshDrawing("one player");
    Start();
    CompareWithFreshDrawing("the first Start of the new game");
  }
};

QTEST_MAIN(TItemsTest)
#include "items_test.moc"
