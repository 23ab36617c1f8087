// What the window looks like: the scene's items against the layout tables and
// the model after the view operations, and a few pixels of the painted window.
#include "look/contrast.h"
#include "scene/sceneaccessible.h"
#include "tables/layout.h"
#include "widgets/colorbox.h"
#include "windowfixture.h"

#include <QAccessible>
#include <QBackingStore>
#include <QImage>
#include <QLineEdit>

namespace {

QRect RectOf(const TRect& r) {
  return {r.Left, r.Top, r.Width, r.Height};
}

// How far a pixel is from a colour, summed over the channels.
int Distance(QColor a, QColor b) {
  return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
}

} // namespace

class TLooksTest : public QObject, TScriptedWindow {
  Q_OBJECT

  TScene& Scene() { return *SceneOf(*Window); }
  const TSceneItem& Item(const QString& name) { return Drawn(*Window, name); }
  const TSceneItem& Numbered(const char* prefix, int index) {
    return Item(QString::fromLatin1(prefix) + QString::number(index + 1));
  }
  int Index(const QString& name) { return Scene().Find(name).Index(); }
  QColor Palette(QPalette::ColorRole role) { return Window->palette().color(role); }
  QLineEdit* Box(const char* name) { return Find<QLineEdit>(*Window, QString::fromLatin1(name)); }
  void Start() { QTest::mouseClick(Button(*Window, "btStart"), Qt::LeftButton); }
  void Roll(int face) {
    Script.RollOnce(face);
    PlayRoll(*Window);
  }
  // The painted window, in client coordinates.
  QImage Painted() {
    const QPoint origin = Window->centralWidget()->pos();
    return Window->grab(QRect(origin, QSize(ClientWidth, ClientHeight))).toImage();
  }
  // Pixels in the rectangle that are not the window's background.
  int Inked(const QImage& shot, const QRect& r) {
    int inked = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x)
        inked += Distance(shot.pixelColor(x, y), Palette(QPalette::Window)) > 120;
    return inked;
  }

  // The pawns and swatches of the active slots show the model's colours and
  // stand where the model puts them; the others are hidden.
  void ComparePlayers() {
    const TGame& game = Window->Game();
    for (int p = 0; p < MaxPlayers; ++p) {
      const bool active = p < game.PlayerCount();
      const TSceneItem& pawn = Numbered("shPlayer", p);
      const TSceneItem& swatch = Numbered("shColor", p);
      QCOMPARE(pawn.Visible, active);
      QCOMPARE(swatch.Visible, active);
      if (!active)
        continue;
      QCOMPARE(pawn.Brush, QColorOf(game.PlayerColors()[p]));
      QCOMPARE(swatch.Brush, QColorOf(game.PlayerColors()[p]));
      QCOMPARE(pawn.Pen, QColor(Qt::black));
      const TRect tile = FieldRect(game.Positions()[p]);
      QCOMPARE(pawn.Rect,
               QRect(tile.Left + PawnOffsets[p].Dx, tile.Top + PawnOffsets[p].Dy, PawnWidth, PawnHeight));
      QCOMPARE(swatch.Rect, QRect(SwatchColumn.Left, PanelRowTop(p), SwatchColumn.Width, PanelRowHeight));
    }
  }

  // Each step caption: highlighted in the highlight colour (a readable shade of
  // it), bold exactly when wanted.
  void CompareStep(int step, bool highlighted, bool bold) {
    const TSceneItem& caption = Item(QString::fromLatin1(StepLabelNames[step]));
    QCOMPARE(caption.Pen, highlighted ? ShadeWithContrast(Palette(QPalette::Highlight),
                                                          Palette(QPalette::Window), CaptionMinContrast)
                                      : Palette(QPalette::WindowText));
    const QFont font = Scene().FontOf(caption.Font);
    QCOMPARE(font.bold(), bold);
    QVERIFY(!font.underline() && !font.italic());
    QCOMPARE(font.pixelSize(), 17);
  }

  void CompareStepBoxes() {
    for (const char* name : StepBoxNames)
      if (name) {
        QVERIFY2(Box(name)->isReadOnly(), name);
        QVERIFY2(!(Box(name)->focusPolicy() & Qt::TabFocus), name);
      }
  }

private slots:
  void init() { QVERIFY(Open()); }
  void cleanup() { Close(); }

  // The board, tiles, task texts, cells and their stacking, right after start.
  void boardAndGridFromTheTables() {
    const TSceneItem& board = Item(QStringLiteral("Shape1"));
    QCOMPARE(board.Kind, ikRectangle);
    QCOMPARE(board.Rect, RectOf(BoardRect));
    QCOMPARE(board.Brush, QColor(0xC0, 0xC0, 0xC0));
    QCOMPARE(Index(QStringLiteral("Shape1")), 0); // below everything
    for (int f = 0; f < FieldCount; ++f) {
      const TSceneItem& tile = Numbered("shField", f);
      QCOMPARE(tile.Kind, ikRoundSquare);
      QCOMPARE(tile.Rect, RectOf(FieldRect(f)));
      QCOMPARE(tile.Pen, QColor(Qt::black));
      const bool plain = f == StartField || f == GoalField;
      QCOMPARE(tile.Brush, plain ? Palette(QPalette::Window) : QColor(Qt::white));
      const TSceneItem& task = Numbered("TaskText", f);
      QCOMPARE(task.Rect, RectOf(TaskTextRect(f)));
      QVERIFY(task.Centred && task.Font == frDefault && task.Visible);
      const TTask t = Window->Game().Tasks()[f];
      const QString want = f == StartField  ? QStringLiteral("START")
                           : f == GoalField ? QStringLiteral("ZIEL")
                                            : QStringLiteral("%1 + %2").arg(t.A).arg(t.B);
      QCOMPARE(task.Text, want);
      QVERIFY(Index(QStringLiteral("shField%1").arg(f + 1)) < Index(QStringLiteral("TaskText1")));
      QVERIFY(Index(QStringLiteral("TaskText%1").arg(f + 1)) < Index(QStringLiteral("shPlayer1")));
    }
    for (int c = 0; c < SumCellCount; ++c) {
      const TSceneItem& square = Numbered("shSum", c);
      const TSceneItem& value = Numbered("stSum", c);
      QCOMPARE(square.Rect, RectOf(CellRect(c)));
      QCOMPARE(value.Rect, RectOf(CellRect(c)));
      QCOMPARE(square.Brush, QColor(Qt::white));
      QCOMPARE(square.Pen, QColor(Qt::black));
      QCOMPARE(value.Text, QString::number(SumCellValues[c]));
      QVERIFY(value.Centred && value.Font == frCell);
      QVERIFY(Index(QStringLiteral("shSum%1").arg(c + 1)) < Index(QStringLiteral("MarkShape1")));
      QVERIFY(Index(QStringLiteral("MarkShape168")) < Index(QStringLiteral("stSum%1").arg(c + 1)));
    }
    // The white framed squares on screen are the tiles and the 42 cells, no more.
    int squares = 0;
    for (int i = 0; i < Scene().Count(); ++i) {
      const TSceneItem& item = Scene().Item(TItem(i));
      if (item.Visible && item.Kind == ikRectangle && item.Brush == Qt::white)
        ++squares;
    }
    QCOMPARE(squares, SumCellCount);
    for (int m = 0; m < MarkCapacity; ++m)
      QVERIFY(!Numbered("MarkShape", m).Visible);
    ComparePlayers();
    for (int s = 0; s < 5; ++s)
      CompareStep(s, false, false);
    CompareStepBoxes();
  }

  void captionsFromTheTables() {
    for (const TControlEntry& entry : TextControls) {
      const QString name = QString::fromUtf8(entry.Name);
      if (entry.Kind == ckEdit || entry.Kind == ckButton || name == QLatin1String("laColors"))
        continue;
      const TSceneItem& caption = Item(name);
      QCOMPARE(caption.Text, QString::fromUtf8(entry.Caption));
      QCOMPARE(caption.Rect.topLeft(), QPoint(entry.Rect.Left, entry.Rect.Top));
      QCOMPARE(caption.Font, entry.Font);
      const QFont font = Scene().FontOf(caption.Font);
      QCOMPARE(font.pixelSize(), FontStyles[entry.Font].PixelSize);
      QCOMPARE(font.bold(), FontStyles[entry.Font].Bold);
      QCOMPARE(font.underline(), FontStyles[entry.Font].Underline);
      QVERIFY(caption.Rect.width() > 0 && caption.Rect.height() >= font.pixelSize());
    }
  }

  // Through a turn: pawns move, steps light up and turn bold, the name box is
  // highlighted, a bar appears in the player's colour under the digits.
  void aTurnChangesWhatTheModelSays() {
    Start();
    CompareStep(tsDice, true, true);
    QCOMPARE(Box("edName1")->palette().color(QPalette::Base), Palette(QPalette::Highlight));
    QCOMPARE(Box("edName2")->palette().color(QPalette::Base), Palette(QPalette::Base));
    Roll(3);
    ComparePlayers();
    CompareStep(tsDice, false, false);
    CompareStep(tsMove, true, false);
    CompareStep(tsCalc, true, false);
    CompareStep(tsResult, true, true);
    CompareStepBoxes();
    Window->stSumClick(41);
    ComparePlayers();
    const TSceneItem& bar = Numbered("MarkShape", 0);
    QVERIFY(bar.Visible);
    QCOMPARE(bar.Rect, QRect(CellRect(41).Left, CellRect(41).Top + MarkTopOffset(0), MarkWidth, MarkHeight));
    QCOMPARE(bar.Brush, QColorOf(Window->Game().PlayerColors()[0]));
    QCOMPARE(bar.Pen, bar.Brush); // red needs no edge on the white cell
    CompareStepBoxes();
    for (int s = 0; s < 5; ++s)
      if (s != tsMoveBack)
        CompareStep(s, false, false);
  }

  void coloursReachPawnAndSwatch() {
    struct TCase {
      int Slot;
      TColor Colour;
    };
    constexpr TCase cases[] = {{0, 0xFF00FF}, {1, 0x000000}, {0, 0xC0C0C0}};
    for (const TCase& c : cases) {
      Window->shColorMouseDown(c.Slot);
      Window->cobColorsChange(TColorBox::IndexOf(c.Colour));
      QCOMPARE(Window->Game().PlayerColors()[c.Slot], c.Colour);
      ComparePlayers();
    }
    Window->mOptionsPlayersClick(4);
    ComparePlayers();
    Window->mOptionsPlayersClick(1);
    ComparePlayers();
  }

  // What reaches the screen after a turn, repainted piece by piece, equals the
  // window drawn afresh.
  void repaintsMatchAFreshDrawing() {
    auto OnScreen = [&] {
      QCoreApplication::sendPostedEvents();
      QCoreApplication::processEvents();
      QPaintDevice* device = Window->backingStore()->paintDevice();
      if (device->devType() != QInternal::Image)
        return QImage();
      const QPoint origin = Window->centralWidget()->pos();
      return static_cast<QImage*>(device)->copy(QRect(origin, QSize(ClientWidth, ClientHeight)));
    };
    const QImage before = OnScreen();
    if (before.isNull())
      QSKIP("this platform keeps the window's pixels elsewhere");
    Start();
    Roll(5);
    Window->stSumClick(3);
    Window->mOptionsPlayersClick(3); // not in the setup phase: nothing changes
    Start();
    Roll(6);
    Window->stSumClick(10);
    const QImage after = OnScreen().convertToFormat(QImage::Format_RGB32);
    QVERIFY(after != before.convertToFormat(QImage::Format_RGB32));
    QCOMPARE(after, Painted().convertToFormat(QImage::Format_RGB32));
  }

  // The painted window: rounded tiles with a thin black outline on the silver
  // board, digits over the bars, bold steps, the highlighted name box.
  void paintedPixels() {
    QImage shot = Painted();
    const TRect tile = FieldRect(1);
    QCOMPARE(shot.pixelColor(BoardRect.Left + 2, BoardRect.Top + 2), QColor(0xC0, 0xC0, 0xC0));
    QCOMPARE(shot.pixelColor(tile.Left + 40, tile.Top), QColor(Qt::black));     // the outline
    QCOMPARE(shot.pixelColor(tile.Left + 40, tile.Top + 1), QColor(Qt::white)); // 1 px only
    QCOMPARE(shot.pixelColor(tile.Left + 1, tile.Top + 40), QColor(Qt::white));
    QCOMPARE(shot.pixelColor(tile.Left, tile.Top), QColor(0xC0, 0xC0, 0xC0)); // a rounded corner
    const QRect below(CellRect(35).Left, CellRect(35).Top + 40, 36 * 7, 30);  // under the grid's last row
    QCOMPARE(Inked(shot, below), 0);
    const QRect result = Item(QString::fromLatin1(StepLabelNames[tsResult])).Rect.adjusted(0, 0, 40, 0);
    const int plain = Inked(shot, result);

    Start();
    Roll(2);
    shot = Painted();
    QVERIFY2(Inked(shot, result) > plain * 23 / 20, "step 4 is not drawn bold");
    const QRect name = Box("edName1")->geometry();
    QCOMPARE(shot.pixelColor(name.right() - 8, name.center().y()), Palette(QPalette::Highlight));
    QCOMPARE(Painted().pixelColor(Box("edName2")->geometry().right() - 8, name.center().y() + 35),
             Palette(QPalette::Base));

    Window->stSumClick(41); // player 1 answers
    Start();
    Roll(2);
    Window->stSumClick(0); // player 2 strikes cell 0, value 11, with its second row of bars
    shot = Painted();
    const QColor blue = QColorOf(Window->Game().PlayerColors()[1]);
    const int y = CellRect(0).Top + MarkTopOffset(1) + 1;
    int bar = 0, digit = 0;
    for (int x = CellRect(0).Left; x < CellRect(0).Left + MarkWidth; ++x) {
      const QColor pixel = shot.pixelColor(x, y);
      bar += pixel == blue;
      digit += pixel.blue() < 100 && Distance(pixel, QColor(Qt::black)) < 200;
    }
    QVERIFY2(bar > 10, "no bar in the cell");
    QVERIFY2(digit > 0, "the bar covers the digits");
  }
};

QTEST_MAIN(TLooksTest)
#include "looks_test.moc"
