// The mouse as a child uses it: a result cell answers only to a left press
// and release both inside it, a swatch to a press of any button, the push
// buttons only to a left click that ends on them. Clicks land at the drawn
// places at whatever scale the window is drawn at: the places below are
// given in the layout's pixels and taken to the scale.
#include "widgets/colorbox.h"
#include "windowfixture.h"

#include <QComboBox>

#include <cmath>

namespace {

// A press and a release on the scene, each from the top left corner of a cell.
struct TGesture {
  const char* Name;
  Qt::MouseButton Button;
  QPoint Press;
  QPoint Release;
  bool Answers;
};

const TGesture Gestures[] = {
    {"left click in the middle", Qt::LeftButton, QPoint(18, 18), QPoint(18, 18), true},
    {"left click on the top left pixel", Qt::LeftButton, QPoint(0, 0), QPoint(0, 0), true},
    {"left click on the bottom right pixel", Qt::LeftButton, QPoint(35, 35), QPoint(35, 35), true},
    {"pressed inside, released elsewhere inside", Qt::LeftButton, QPoint(2, 30), QPoint(33, 3), true},
    {"slid off to the gap", Qt::LeftButton, QPoint(18, 18), QPoint(38, 18), false},
    {"slid off past the bottom edge", Qt::LeftButton, QPoint(18, 18), QPoint(18, 36), false},
    {"slid onto the next cell", Qt::LeftButton, QPoint(18, 18), QPoint(58, 18), false},
    {"slid in from the gap", Qt::LeftButton, QPoint(-2, 18), QPoint(18, 18), false},
    {"right click", Qt::RightButton, QPoint(18, 18), QPoint(18, 18), false},
    {"middle click", Qt::MiddleButton, QPoint(18, 18), QPoint(18, 18), false},
    {"left click just left of the cell", Qt::LeftButton, QPoint(-1, 18), QPoint(-1, 18), false},
    {"left click just above the cell", Qt::LeftButton, QPoint(18, -1), QPoint(18, -1), false},
};

// One coordinate of a point given from an item's corner in the layout's
// pixels, at the scale: inside the item at the same part of it, outside at
// the same distance from its edge, scaled.
int Scaled(int offset, int length, int scaled) {
  if (offset < 0)
    return offset;
  if (offset < length)
    return offset * scaled / length;
  return scaled + int(std::lround(double(offset - length) * scaled / length));
}

// The point of the scene at `offset` from the corner of an item of the layout's `size` drawn at `area`.
QPoint At(const QRect& area, const QSize& size, QPoint offset) {
  return area.topLeft() + QPoint(Scaled(offset.x(), size.width(), area.width()),
                                 Scaled(offset.y(), size.height(), area.height()));
}

} // namespace

class TMouseTest : public QObject, TScriptedWindow {
  Q_OBJECT

  TScene* Scene() { return SceneOf(*Window); }
  QComboBox* Picker() { return Find<QComboBox>(*Window, QStringLiteral("cobColors")); }
  bool PickerShown() { return Picker() && Picker()->isVisible(); }
  // A turn of the current player waiting for an answer; the pawn on field 1 or further.
  void AwaitAnswer() {
    if (Window->Game().Phase() == tpAwaitAnswer)
      return;
    QTest::mouseClick(Button(*Window, "btStart"), Qt::LeftButton);
    Script.RollOnce(1);
    PlayRoll(*Window);
    QCOMPARE(Window->Game().Phase(), tpAwaitAnswer);
  }

private slots:
  void init() { QVERIFY(Open()); }
  void cleanup() { Close(); }

  void cellsAnswerALeftClickInside() {
    for (int cell = 0; cell < int(std::size(Gestures)); ++cell) { // each on a cell of its own
      const TGesture& g = Gestures[cell];
      const QString name = QStringLiteral("stSum%1").arg(cell + 1);
      const QRect area = DrawnArea(*Window, name);
      const QSize size = Drawn(*Window, name).Rect.size();
      AwaitAnswer();
      const int marks = Window->Game().MarkCount();
      const int player = Window->Game().CurrentPlayer();
      QTest::mousePress(Scene(), g.Button, Qt::NoModifier, At(area, size, g.Press));
      QTest::mouseRelease(Scene(), g.Button, Qt::NoModifier, At(area, size, g.Release));
      QVERIFY2(Window->Game().MarkCount() == marks + (g.Answers ? 1 : 0), g.Name);
      if (!g.Answers)
        continue;
      const TStrikeMark mark = Window->Game().Marks()[marks];
      QVERIFY2(mark.Cell == cell && mark.Player == player, g.Name);
      QVERIFY2(Showing(*Window, QStringLiteral("MarkShape%1").arg(marks + 1)), g.Name);
    }
  }

  // A right press in between does not lose the left click; a right release
  // after a left press that slid off does not answer.
  void otherButtonsDuringAClick() {
    AwaitAnswer();
    const QPoint middle = DrawnArea(*Window, QStringLiteral("stSum1")).center();
    QTest::mousePress(Scene(), Qt::LeftButton, Qt::NoModifier, middle);
    QTest::mouseRelease(Scene(), Qt::RightButton, Qt::NoModifier, middle);
    QCOMPARE(Window->Game().MarkCount(), 0);
    QTest::mouseRelease(Scene(), Qt::LeftButton, Qt::NoModifier, middle + QPoint(40, 0));
    QCOMPARE(Window->Game().MarkCount(), 0);
    QTest::mouseRelease(Scene(), Qt::RightButton, Qt::NoModifier, middle);
    QCOMPARE(Window->Game().MarkCount(), 0);
    QTest::mouseClick(Scene(), Qt::LeftButton, Qt::NoModifier, middle);
    QCOMPARE(Window->Game().MarkCount(), 1);
  }

  // Every cell answers at its drawn place, also in its corners.
  void everyCellAtItsPlace() {
    for (int c = 0; c < SumCellCount; ++c) {
      AwaitAnswer();
      const int marks = Window->Game().MarkCount();
      const QString name = QStringLiteral("stSum%1").arg(c + 1);
      QCOMPARE(Drawn(*Window, name).Rect, QRect(792 + 40 * (c % 7), 256 + 40 * (c / 7), 36, 36));
      const QRect r = DrawnArea(*Window, name);
      const QPoint corner = c % 2 ? r.topLeft() : r.bottomRight();
      QTest::mouseClick(Scene(), Qt::LeftButton, Qt::NoModifier, corner);
      QCOMPARE(Window->Game().MarkCount(), marks + 1);
      QCOMPARE(Window->Game().Marks()[marks].Cell, c);
    }
  }

  // A swatch opens the picker on a press of any button, before any release;
  // a hidden swatch and the room beside a swatch do nothing.
  void swatchesAnswerAPressOfAnyButton() {
    struct TCase {
      Qt::MouseButton Button;
      int Slot;
      QPoint At;    // from the swatch's top left
      int Selected; // the picker's entry afterwards; -1: the picker stays hidden
    };
    const TCase cases[] = {
        {Qt::LeftButton, 2, {15, 15}, -1}, // slot 3 is hidden with two players
        {Qt::LeftButton, 0, {-2, 15}, -1},  {Qt::LeftButton, 0, {15, 31}, -1},
        {Qt::RightButton, 1, {15, 15}, 12}, // Blue
        {Qt::MiddleButton, 0, {0, 0}, 9},   // Red
        {Qt::LeftButton, 1, {30, 30}, 12},
    };
    for (const TCase& c : cases) {
      const QString name = QStringLiteral("shColor%1").arg(c.Slot + 1);
      const QRect area = DrawnArea(*Window, name);
      const QSize size = Drawn(*Window, name).Rect.size();
      QTest::mousePress(Scene(), c.Button, Qt::NoModifier, At(area, size, c.At));
      QCOMPARE(PickerShown(), c.Selected >= 0);
      if (c.Selected >= 0)
        QCOMPARE(Picker()->currentIndex(), c.Selected);
      QTest::mouseRelease(Scene(), c.Button, Qt::NoModifier, At(area, size, c.At + QPoint(60, 0)));
      QCOMPARE(PickerShown(), c.Selected >= 0);
      QCOMPARE(Window->Game().PlayerColors()[c.Slot], InitialColors[c.Slot]);
    }
    QTest::mouseClick(Button(*Window, "btStart"), Qt::LeftButton); // no colour choice during a game
    QVERIFY(!PickerShown());
    PressItem(*Window, QStringLiteral("shColor1"));
    QVERIFY(!PickerShown());
  }

  // Start and Wierfelen: a left click that ends on the button; a press that
  // slides off, or another button, does nothing.
  void buttonsAnswerALeftClick() {
    struct TCase {
      const char* Button;
      Qt::MouseButton MouseButton;
      QPoint Release; // from the button's middle
      TTurnPhase After;
    };
    const TCase cases[] = {
        {"btStart", Qt::RightButton, {0, 0}, tpSetup},    {"btStart", Qt::MiddleButton, {0, 0}, tpSetup},
        {"btStart", Qt::LeftButton, {0, 40}, tpSetup},    {"btStart", Qt::LeftButton, {0, 0}, tpAwaitRoll},
        {"btDice", Qt::RightButton, {0, 0}, tpAwaitRoll}, {"btDice", Qt::LeftButton, {-60, 0}, tpAwaitRoll},
        {"btDice", Qt::LeftButton, {40, 0}, tpRolling},
    };
    for (const TCase& c : cases) {
      QPushButton* button = Button(*Window, c.Button);
      const QPoint middle = button->rect().center();
      const double scale = Window->LayoutScale();
      const QPoint release =
          middle + QPoint(int(std::lround(c.Release.x() * scale)), int(std::lround(c.Release.y() * scale)));
      QTest::mousePress(button, c.MouseButton, Qt::NoModifier, middle);
      QTest::mouseMove(button, release);
      QTest::mouseRelease(button, c.MouseButton, Qt::NoModifier, release);
      QVERIFY2(Window->Game().Phase() == c.After, c.Button);
    }
  }
};

QTEST_MAIN(TMouseTest)
#include "mouse_test.moc"
