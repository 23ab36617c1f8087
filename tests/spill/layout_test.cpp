// The window's fixed layout: places, sizes, fonts, stacking and focus order.
#include "windowfixture.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>

namespace {

// One expected rectangle, looked up by name through Geometry, so a row may describe a real widget
// or an item the scene draws. Hidden ones can be listed as well, as laColors is, because a place
// can be read without the thing being shown.
struct TPlace {
  const char* Name;
  int Left, Top, Width, Height; // Width -1: sized to its text, not checked
};

// Every control that exists before the first board is dealt.
const TPlace StaticPlaces[] = {
    {"StaticText1", 170, 10, 417, 29}, {"Shape1", 4, 57, 749, 504},        {"shField1", 10, 64, 80, 80},
    {"shField2", 92, 64, 80, 80},      {"shField9", 666, 64, 80, 80},      {"shField10", 666, 146, 80, 80},
    {"shField11", 666, 228, 80, 80},   {"shField19", 10, 228, 80, 80},     {"shField20", 10, 310, 80, 80},
    {"shField21", 10, 392, 80, 80},    {"shField22", 10, 474, 80, 80},     {"shField30", 666, 474, 80, 80},
    {"shPlayer1", 20, 69, 25, 30},     {"shPlayer2", 55, 69, 25, 30},      {"shPlayer3", 20, 104, 25, 30},
    {"shPlayer4", 55, 104, 25, 30},    {"Label1", 792, 10, -1, -1},        {"Label2", 873, 10, -1, -1},
    {"Label3", 1032, 10, -1, -1},      {"edPlayer1", 800, 42, 31, 31},     {"edPlayer2", 800, 77, 31, 31},
    {"edPlayer3", 800, 112, 31, 31},   {"edPlayer4", 800, 147, 31, 31},    {"edName1", 873, 42, 120, 31},
    {"edName3", 873, 112, 120, 31},    {"shColor2", 1035, 77, 31, 31},     {"shColor4", 1035, 147, 31, 31},
    {"edName2", 873, 77, 120, 31},     {"edName4", 873, 147, 120, 31},     {"shColor1", 1035, 42, 31, 31},
    {"shColor3", 1035, 112, 31, 31},   {"laColors", 800, 197, -1, -1},     {"laPlayer", 1096, 10, -1, -1},
    {"laDice", 1096, 50, -1, -1},      {"imDice", 1096, 80, 50, 50},       {"btDice", 1282, 90, 94, 31},
    {"laMove", 1096, 150, -1, -1},     {"edMove", 1096, 180, 280, 31},     {"laCalc", 1096, 228, -1, -1},
    {"edCalc", 1096, 258, 280, 31},    {"laResult", 1096, 306, -1, -1},    {"edResult", 1096, 334, 280, 31},
    {"laMoveBack", 1096, 388, -1, -1}, {"edMoveBack", 1096, 416, 280, 31}, {"btStart", 972, 530, 94, 31},
    {"shSum1", 792, 256, 36, 36},      {"stSum1", 792, 256, 36, 36},       {"stSum7", 1032, 256, 36, 36},
    {"stSum8", 792, 296, 36, 36},      {"shSum42", 1032, 456, 36, 36},     {"stSum42", 1032, 456, 36, 36},
    {"TaskText10", 671, 171, 70, 30},  {"TaskText1", 15, 89, 70, 30},
};

// Expected font of one named control or drawn item; fonts() resolves it through FontOf and
// compares these three properties only.
struct TFontCase {
  const char* Name;
  int PixelSize;
  bool Bold, Underline;
};

const TFontCase Fonts[] = {
    {"StaticText1", 22, true, false}, {"Label1", 17, false, true},     {"Label3", 17, false, true},
    {"laPlayer", 17, true, true},     {"laDice", 17, false, false},    {"stSum5", 23, false, false},
    {"edName1", 17, false, false},    {"TaskText3", 17, false, false},
};

// Builds names such as "shPlayer3". The names count from 1 while slots and fields count from 0, so
// callers holding an index must pass index + 1.
QString Numbered(const char* prefix, int number) {
  return QString::fromLatin1(prefix) + QString::number(number);
}

} // namespace

// Checks a freshly opened window against literal numbers. Part of what the user sees is real
// widgets and part is items painted by one scene, so the helpers first look for a widget of the
// given name and fall back to the scene when there is none. Tests can therefore use one name
// without knowing which kind it is.
class TLayoutTest : public QObject {
  Q_OBJECT
  std::unique_ptr<TfQuib> Window;

  // Gives null when no widget has this name. The helpers below branch on that, and some tests use
  // it as proof that something is drawn or not yet created. Dereference the result only for names
  // known to be widgets.
  QWidget* Control(const char* name) { return Find<QWidget>(*Window, QString::fromLatin1(name)); }
  // A real control's place, else that of the item the scene draws for it.
  QRect Geometry(const char* name) {
    QWidget* widget = Control(name);
    return widget ? widget->geometry() : Drawn(*Window, QString::fromLatin1(name)).Rect;
  }
  // For a widget, isVisible() is true only if its parents are shown too, so the answer means
  // nothing until init() has put the window up.
  bool Visible(const char* name) {
    QWidget* widget = Control(name);
    return widget ? widget->isVisible() : Showing(*Window, QString::fromLatin1(name));
  }
  // A drawn item holds only a font key, which the scene turns into a QFont; a widget carries its
  // own.
  QFont FontOf(const char* name) {
    QWidget* widget = Control(name);
    return widget ? widget->font() : SceneOf(*Window)->FontOf(Drawn(*Window, QString::fromLatin1(name)).Font);
  }
  // Reads scene items only; the text of a real control such as btStart has to be fetched from the
  // widget.
  QString TextOf(const char* name) { return Drawn(*Window, QString::fromLatin1(name)).Text; }
  // Position in the scene's item order, where a lower index lies further down the stack.
  int StackIndex(const char* name) { return SceneOf(*Window)->Find(QString::fromLatin1(name)).Index(); }

private slots:
  void init() {
    // QtTest calls init() before each test function, so pawns moved or a picker created in one
    // test cannot affect the next.
    Window = std::make_unique<TfQuib>();
    QVERIFY(Present(*Window));
  }
  // Destroys the window before the next init(); otherwise the new one would be built while the old
  // one still existed.
  void cleanup() { Window.reset(); }

  void window() {
    QCOMPARE(Window->objectName(), QStringLiteral("fQuib"));
    QCOMPARE(Window->windowTitle(), QStringLiteral("Mondakuru"));
    QCOMPARE(Window->centralWidget()->size(), QSize(1382, 567));
    // 592 is the 567 of the central widget plus 25 for the menu bar.
    QCOMPARE(Window->size(), QSize(1382, 592));        // with the menu bar
    QCOMPARE(Window->minimumSize(), QSize(1382, 592)); // fixed: a window manager offers no other size
    QCOMPARE(Window->maximumSize(), QSize(1382, 592));
    QVERIFY(!(Window->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(Window->windowFlags() & Qt::WindowMinimizeButtonHint);
    QCOMPARE(Window->font().pixelSize(), 17);
  }

  void staticPlaces() {
    for (const TPlace& place : StaticPlaces) {
      const QRect r = Geometry(place.Name);
      QVERIFY2(r.topLeft() == QPoint(place.Left, place.Top), place.Name);
      // A negative Width skips the whole size check, so Height is ignored as well.
      if (place.Width >= 0)
        QVERIFY2(r.size() == QSize(place.Width, place.Height), place.Name);
    }
  }

  void everyFieldAndCell() {
    for (int f = 0; f < FieldCount; ++f) {
      // qPrintable points into a temporary that dies with the full expression, so its result is
      // passed straight on and not stored.
      const QRect tile = Geometry(qPrintable(QStringLiteral("shField%1").arg(f + 1)));
      const QRect text = Geometry(qPrintable(QStringLiteral("TaskText%1").arg(f + 1)));
      // Centres a 70x30 text in an 80x80 tile: margins of 5 at the sides and 25 above and below.
      // shField10 at (666, 146) puts TaskText10 at (671, 171).
      QCOMPARE(text, QRect(tile.left() + 5, tile.top() + 25, 70, 30));
      if (f > 0) { // each step of the path goes to a neighbouring tile
        // Tile f is named f + 1, so plain f names the one before it.
        const QRect before = Geometry(qPrintable(QStringLiteral("shField%1").arg(f)));
        const QPoint step = tile.topLeft() - before.topLeft();
        // 82 is a tile of 80 plus a gap of 2. The zero test on one axis is needed because a
        // diagonal step of 41 and 41 would have the same Manhattan length.
        QVERIFY2(step.manhattanLength() == 82 && (step.x() == 0 || step.y() == 0),
                 qPrintable(QString::number(f)));
      }
    }
    for (int c = 0; c < SumCellCount; ++c) {
      const TSceneItem& text = Drawn(*Window, QStringLiteral("stSum%1").arg(c + 1));
      // Seven cells a row, 40 apart: 36 of cell and 4 of gap. For c = 41, column 6 and row 5 give
      // (1032, 456), the place listed for stSum42.
      QCOMPARE(text.Rect, QRect(792 + 40 * (c % 7), 256 + 40 * (c / 7), 36, 36));
      QCOMPARE(text.Text.toInt(), SumCellValues[c]);
    }
  }

  void resizingKeepsPlaces() {
    // Qt bounds resize() by the minimum and maximum size, which window() shows to be equal, so
    // this request must leave the layout as it was.
    Window->resize(700, 300);
    QCOMPARE(Control("btStart")->geometry(), QRect(972, 530, 94, 31));
    QCOMPARE(Geometry("shField30"), QRect(666, 474, 80, 80));
  }

  void fonts() {
    for (const TFontCase& expected : Fonts) {
      const QFont font = FontOf(expected.Name);
      QVERIFY2(font.pixelSize() == expected.PixelSize, expected.Name);
      QVERIFY2(font.bold() == expected.Bold && font.underline() == expected.Underline, expected.Name);
    }
  }

  // Only the slots of the starting player count show their pawn, name and swatch.
  void startShowsTheStartingPlayers() {
    for (int slot = 0; slot < MaxPlayers; ++slot)
      for (const char* prefix : {"shPlayer", "edPlayer", "edName", "shColor"}) {
        const QString name = Numbered(prefix, slot + 1);
        QVERIFY2(Visible(qPrintable(name)) == (slot < InitialPlayerCount), qPrintable(name));
      }
    QVERIFY(!Visible("laColors"));
    for (const char* shown : {"laMoveBack", "edMoveBack", "imDice"})
      QVERIFY2(Visible(shown), shown);
  }

  void startCaptions() {
    QVERIFY(!Control("btDice")->isEnabled());
    QCOMPARE(Button(*Window, "btStart")->text(), QStringLiteral("Start"));
    QCOMPARE(TextOf("laPlayer"), QStringLiteral("Ronn."));
  }

  void startBoard() {
    QCOMPARE(TextOf(qPrintable(Numbered("TaskText", StartField + 1))), QStringLiteral("START"));
    QCOMPARE(TextOf(qPrintable(Numbered("TaskText", GoalField + 1))), QStringLiteral("ZIEL"));
    // Both ends are left out because they carry words instead of a sum.
    for (int f = StartField + 1; f < GoalField; ++f)
      QVERIFY(TextOf(qPrintable(Numbered("TaskText", f + 1))).contains(QStringLiteral(" + ")));
    // m already counts from 1, so it goes into the name unchanged.
    for (int m = 1; m <= MarkCapacity; ++m)
      QVERIFY(!Visible(qPrintable(Numbered("MarkShape", m))));
  }

  // The numbers of the player panel are read-only, the names can be typed.
  void startPanelBoxes() {
    QVERIFY(Find<QLineEdit>(*Window, "edPlayer1")->isReadOnly());
    QVERIFY(!Find<QLineEdit>(*Window, "edName1")->isReadOnly());
  }

  void pawns() {
    const int last = MaxPlayers - 1;
    Window->PlacePawn(last, GoalField);
    // Each slot has its own offset inside a tile. shPlayer4 starts at (55, 104) on shField1 at
    // (10, 64), an offset of (45, 40); added to shField30 at (666, 474) it gives (711, 514).
    QCOMPARE(Geometry(qPrintable(Numbered("shPlayer", last + 1))).topLeft(), QPoint(711, 514));
    Window->PlacePawn(2, 9);
    // Field index 9 is shField10 at (666, 146), and the third pawn's offset is (10, 40).
    QCOMPARE(Geometry("shPlayer3").topLeft(), QPoint(676, 186));
    Window->PlacePawn(MaxPlayers, 5); // no such slot: nothing moves
    Window->PlacePawn(-1, 5);
    // No valid call above touched the first two pawns, so they must still stand at their starting
    // places.
    QCOMPARE(Geometry("shPlayer1").topLeft(), QPoint(20, 69));
    QCOMPARE(Geometry("shPlayer2").topLeft(), QPoint(55, 69));
  }

  void stacking() {
    QVERIFY(StackIndex("Shape1") < StackIndex("shField1"));
    QVERIFY(StackIndex("shField30") < StackIndex("TaskText1"));
    QVERIFY(StackIndex("shField30") < StackIndex("shPlayer1"));
    QVERIFY(StackIndex("TaskText30") < StackIndex("shPlayer1")); // the tasks are drawn over the pawns
    // The bars lie between the cell squares and the digits: above the white square, which would
    // otherwise hide them, and below the number, which stays readable.
    QVERIFY(StackIndex("shSum42") < StackIndex("MarkShape1"));
    QVERIFY(StackIndex("MarkShape168") < StackIndex("stSum1"));
  }

  // The picker is made when a player first chooses a colour, in its place and
  // its turn of the focus chain, and then kept.
  void colorPickerMadeWhenFirstShown() {
    QVERIFY(!Control("cobColors"));
    Window->ShowColorPicker(0xFF0000);
    QWidget* picker = Control("cobColors");
    QVERIFY(picker && picker->isVisible());
    QCOMPARE(picker->geometry(), QRect(873, 194, 193, 26));
    // Qt appends a newly created widget to the end of the focus chain, so tabbing from edName2 to
    // the picker and on to btStart shows that it was moved into its place.
    Control("edName2")->setFocus();
    for (const char* next : {"cobColors", "btStart"}) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QVERIFY2(QApplication::focusWidget() == Control(next), next);
    }
    Window->HideColorPicker();
    QVERIFY(!picker->isVisible());
    Window->ShowColorPicker(0x0000FF);
    QCOMPARE(Control("cobColors"), picker);
    // The lookup by name returns a single match, so only this count would reveal a second picker.
    QCOMPARE(Window->findChildren<QComboBox*>().size(), 1);
  }

  void focusOrder() {
    QCOMPARE(QApplication::focusWidget(), Control("btStart"));
    // Focus starts on btStart, so the first Tab wraps round to edName1 and the third comes back to
    // the button.
    const std::vector<const char*> chain = {"edName1", "edName2", "btStart"};
    for (const char* next :
         chain) { // hidden rows, the hidden picker and the disabled dice button are skipped
      // Sent to whichever widget has focus now, since each Tab moves it.
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QVERIFY2(QApplication::focusWidget() == Control(next), next);
    }
    // Tests just the Tab bit of the policy; these boxes may still take focus by a click.
    for (const char* noStop : {"edPlayer1", "edMove", "edCalc", "edResult", "edMoveBack"})
      QVERIFY2(!(Control(noStop)->focusPolicy() & Qt::TabFocus), noStop);
    QCOMPARE(SceneOf(*Window)->focusPolicy(), Qt::NoFocus); // the result cells and the swatches
    for (const char* drawn : {"stSum1", "shColor1"})
      QVERIFY2(!Control(drawn), drawn);
  }
};

// Supplies main() with a QApplication. The moc include after it is needed because the Q_OBJECT
// class is defined in a .cpp file.
QTEST_MAIN(TLayoutTest)
#include "layout_test.moc"
