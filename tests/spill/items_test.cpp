// Each drawn item as it is on the screen, held against a picture of what it
// must look like or checked by the ink it must carry: the result cells, the
// tiles with their tasks, the pawns, the swatches, the strike bars, the die
// and the captions. The screen's pixels are those repainted piece by piece,
// and after every change of a text they must equal a fresh drawing. Runs at
// the scales the suite draws the window at (see tests/spill/CMakeLists.txt
// and pixels.h).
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
  // A font of the layout at the window's scale.
  QFont Font(int pixels, bool bold = false, bool underline = false) {
    QFont font = Window->font();
    font.setPixelSize(AtScale(pixels, Window->LayoutScale()));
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
    TShot shot = OnScreen(*Window, Window->LayoutScale());
    if (shot.Image.isNull())
      qFatal("this platform keeps the window's pixels out of reach");
    return shot;
  }
  static QString Why(const QString& what, int differing) {
    return QStringLiteral("%1: %2 device pixels differ").arg(what).arg(differing);
  }

  // A square with a black outline, filled, over all of the picture.
  static void Square(QPainter& painter, const TShot& shot, const QRect& r, QColor fill) {
    const QRect all(QPoint(0, 0), shot.Place(r).size());
    painter.fillRect(all, Qt::black);
    painter.fillRect(all.adjusted(shot.Line(), shot.Line(), -shot.Line(), -shot.Line()), fill);
  }
  // A rounded tile over all of the picture: a black outline on its outer
  // pixels, corners of an eighth of its side.
  static void Tile(QPainter& painter, const TShot& shot, const QRect& r, QColor fill) {
    const QSize device = shot.Place(r).size();
    const qreal line = shot.Line(), radius = qreal(r.width() / 8) * device.width() / r.width();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, line));
    painter.setBrush(fill);
    painter.drawRoundedRect(QRectF(line / 2, line / 2, device.width() - line, device.height() - line), radius,
                            radius);
    painter.setRenderHint(QPainter::Antialiasing, false);
  }
  // A pawn standing in `pawn`, in a picture of `r`: apex up, in the middle of its top edge.
  static void Pawn(QPainter& painter, const TShot& shot, const QRect& r, const QRect& pawn, QColor fill) {
    const QRect device = shot.Place(pawn).translated(-shot.Place(r).topLeft());
    const QPointF factors(qreal(device.width()) / pawn.width(), qreal(device.height()) / pawn.height());
    painter.save();
    painter.setClipRect(device);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(device.topLeft());
    painter.scale(factors.x(), factors.y());
    painter.setPen(QPen(Qt::black, shot.Line() / factors.x()));
    painter.setBrush(fill);
    painter.drawPolygon(PawnOutline(QRect(QPoint(0, 0), pawn.size())));
    painter.restore();
  }

  // Every cell: its white square with the black outline, and its own value
  // in the 23 px font, centred.
  void CompareCells(const TShot& shot) {
    for (int c = 0; c < SumCellCount; ++c) {
      const QRect r = RectOf(CellRect(c));
      QImage want = Reference(shot, r, Palette(QPalette::Window),
                              [&](QPainter& painter) { Square(painter, shot, r, Qt::white); });
      InWindow(want, shot, shot.Place(r).topLeft(), [&](QPainter& painter) {
        painter.setFont(Font(23));
        painter.setPen(Palette(QPalette::WindowText));
        painter.drawText(AtScale(r, shot.Layout), Qt::AlignCenter, QString::number(SumCellValues[c]));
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
    const QColor fill = plain ? Palette(QPalette::Window) : QColor(Qt::white);
    QImage want = Reference(shot, r, QColor(0xC0, 0xC0, 0xC0),
                            [&](QPainter& painter) { Tile(painter, shot, r, fill); });
    InWindow(want, shot, shot.Place(r).topLeft(), [&](QPainter& painter) {
      painter.setFont(Font(17));
      painter.setPen(Palette(QPalette::WindowText));
      painter.drawText(AtScale(RectOf(TaskTextRect(f)), shot.Layout), Qt::AlignCenter, task);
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
    const QImage want =
        Reference(shot, free, ground, [&](QPainter& painter) { Pawn(painter, shot, free, pawn, fill); });
    const int differing = Differs(shot, free, want);
    QVERIFY2(differing == 0,
             qPrintable(Why(QStringLiteral("pawn %1 on field %2").arg(p + 1).arg(f), differing)));
    // Inside: two pixels (of the layout, and of the device) in from the
    // outline on every side, beyond the task's place.
    const QRect task = shot.Place(text);
    const QPolygonF inner = PawnOutline(pawn);
    const qreal margin = 2.5 * std::max(1.0, 1 / shot.Scale());
    int inside = 0, filled = 0;
    for (int y = pawn.top() + 4; y <= pawn.bottom() - 3; ++y)
      for (int x = pawn.left() + 2; x <= pawn.right() - 2; ++x) {
        const QPointF at(x + 0.5, y + 0.5);
        bool deep = inner.containsPoint(at, Qt::OddEvenFill);
        for (const QPointF step :
             {QPointF(margin, 0), QPointF(-margin, 0), QPointF(0, margin), QPointF(0, -margin)})
          deep = deep && inner.containsPoint(at + step, Qt::OddEvenFill);
        const QPoint device(int((x + 0.5) * shot.Scale()), int((y + 0.5) * shot.Scale()));
        if (!deep || task.contains(device))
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
        Square(painter, shot, r, QColorOf(game.PlayerColors()[p]));
      });
      const int differing = Differs(shot, r, want);
      QVERIFY2(differing == 0, qPrintable(Why(QStringLiteral("swatch %1").arg(p + 1), differing)));
    }
  }

  // A caption in its font and the text colour, at its place, whole.
  void ComparePlainCaption(const TShot& shot, const TControlEntry& entry, const QString& text,
                           TFontRole role) {
    const QFont font = Font(role);
    const int alignment =
        (entry.Flags & cfCentred) ? int(Qt::AlignCenter) : int(Qt::AlignLeft | Qt::AlignVCenter);
    QRect area = AtScale(RectOf(entry.Rect), shot.Layout);
    if (entry.Rect.Width == AutoSize)
      area = QRect(AtScale(QRect(entry.Rect.Left, entry.Rect.Top, 1, 1), shot.Layout).topLeft(),
                   QFontMetrics(font).boundingRect(0, 0, 2000, 2000, alignment, text).size());
    const QImage want = WindowPicture(shot, area, Palette(QPalette::Window), [&](QPainter& painter) {
      painter.setFont(font);
      painter.setPen(Palette(QPalette::WindowText));
      painter.drawText(area, alignment, text);
    });
    const int differing = Mismatches(shot.Image.copy(shot.Device(area)), want, shot.Integral() ? 0 : 1);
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
    const QRect area(AtScale(QRect(entry.Rect.Left, entry.Rect.Top, 1, 1), shot.Layout).topLeft(),
                     QFontMetrics(Font(17, true)).boundingRect(0, 0, 2000, 2000, Qt::AlignLeft, text).size());
    const auto drawn = [&](bool inBold) {
      return WindowPicture(shot, area, background, [&](QPainter& painter) {
        painter.setFont(Font(17, inBold));
        painter.setPen(Palette(QPalette::Highlight));
        painter.drawText(area, Qt::AlignLeft | Qt::AlignVCenter, text);
      });
    };
    const QImage part = shot.Image.copy(shot.Device(area));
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

  // The device pixels of a player's strike bar in a cell: no thinner than
  // three pixels of the window, so that its colour shows between its edges.
  static QRect BarPlace(const TShot& shot, int cell, int player) {
    const TRect c = CellRect(cell);
    QRect bar = AtScale(QRect(c.Left, c.Top + MarkTopOffset(player), MarkWidth, MarkHeight), shot.Layout);
    bar.setHeight(std::max(bar.height(), MarkHeight));
    return shot.Device(bar);
  }

  // Whether a device pixel of a cell is one its digits take.
  bool ByDigit(const TShot& shot, int cell, QPoint device) {
    const QRect area = AtScale(RectOf(CellRect(cell)), shot.Layout);
    const QImage digits = WindowPicture(shot, area, Qt::white, [&](QPainter& painter) {
      painter.setFont(Font(23));
      painter.setPen(Qt::black);
      painter.drawText(area, Qt::AlignCenter, QString::number(SumCellValues[cell]));
    });
    const QPoint at = device - shot.Device(area).topLeft();
    return digits.rect().contains(at) && digits.pixelColor(at) != Qt::white;
  }

  // The strike bar of a player in a cell: its middle row in the player's
  // colour wherever the digits leave it free (at both ends at least); the
  // rows above and below it and the pixels beside it nothing of that colour.
  void CompareBar(const TShot& shot, int cell, int player, QColor colour) {
    const QRect bar = BarPlace(shot, cell, player);
    const int middle = bar.top() + bar.height() / 2;
    int coloured = 0, room = 0;
    for (int x = bar.left() + shot.Line(); x <= bar.right() - shot.Line(); ++x) {
      const bool digit = ByDigit(shot, cell, QPoint(x, middle));
      room += !digit;
      coloured += !digit && ColourDistance(shot.Pixel(x, middle), colour) <= 30;
    }
    QVERIFY2(room >= 2 && coloured * 10 >= room * 9,
             qPrintable(QStringLiteral("bar of player %1 in cell %2: %3 of %4 pixels")
                            .arg(player + 1)
                            .arg(cell + 1)
                            .arg(coloured)
                            .arg(room)));
    for (int x = bar.left() + shot.Line(); x <= bar.right() - shot.Line(); ++x)
      for (int y : {bar.top() - 1, bar.bottom() + 1})
        QVERIFY2(ColourDistance(shot.Pixel(x, y), colour) > 30,
                 qPrintable(QStringLiteral("player %1's colour at %2, %3").arg(player + 1).arg(x).arg(y)));
    for (int x : {bar.left() - 1, bar.right() + 1})
      QVERIFY2(ColourDistance(shot.Pixel(x, middle), colour) > 30,
               qPrintable(QStringLiteral("bar of player %1 beyond cell %2").arg(player + 1).arg(cell + 1)));
  }

  // A player's bars look alike in every cell: the same device pixels at
  // both ends, where no digit reaches.
  void CompareBarsAlike(const TShot& shot, int player, int cell, int other) {
    const QRect a = BarPlace(shot, cell, player), b = BarPlace(shot, other, player);
    QCOMPARE(a.size(), b.size());
    const int end = std::min(a.width() / 4, 2 * shot.Line());
    for (int y = 0; y < a.height(); ++y)
      for (int x = 0; x < a.width(); ++x)
        if (x < end || x >= a.width() - end)
          QVERIFY2(shot.Pixel(a.left() + x, a.top() + y) == shot.Pixel(b.left() + x, b.top() + y),
                   qPrintable(QStringLiteral("bar of player %1 in cells %2 and %3, pixel %4, %5")
                                  .arg(player + 1)
                                  .arg(cell + 1)
                                  .arg(other + 1)
                                  .arg(x)
                                  .arg(y)));
  }

  void CompareDie(const TShot& shot, const QImage& picture) {
    const QRect r = RectOf(DiceRect);
    const QImage want = Reference(shot, r, Palette(QPalette::Window), [&](QPainter& painter) {
      // Copied where its pixels are whole device pixels, else smoothly resampled.
      const QSize size = shot.Place(r).size();
      painter.setRenderHint(QPainter::SmoothPixmapTransform,
                            size.width() % picture.width() != 0 || size.height() % picture.height() != 0);
      painter.drawImage(QRect(QPoint(0, 0), size), picture);
    });
    const int differing = Differs(shot, r, want);
    QVERIFY2(differing == 0, qPrintable(Why(QStringLiteral("die"), differing)));
  }

  // What the screen shows equals the window drawn afresh.
  void CompareWithFreshDrawing(const char* after) {
    const TShot screen = Screen();
    const TShot fresh = FreshDrawing(*Window, Window->LayoutScale());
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
    CompareBarsAlike(shot, 0, 0, right);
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
