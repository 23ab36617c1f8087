// Keyboard play while an assistive technology is active (switched on here
// with QAccessible::setActive, as Qt's screen reader bridge does): the
// swatches and the result cells are keyboard stops after the dice button,
// the arrows move by row and column, Space strikes or opens the picker's
// list, the focus follows the game and is drawn; a screen reader hears of
// the focused item and of the menus that open menus.
#include "pixels.h"
#include "scene/sceneaccessible.h"
#include "widgets/colorbox.h"
#include "windowfixture.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>

#include <vector>

class TKeyboardTest : public QObject, TScriptedWindow {
  Q_OBJECT

  TScene& Scene() { return *SceneOf(*Window); }
  TItem Item(const QString& name) { return Scene().Find(name); }
  TItem Cell(int c) { return Item(QStringLiteral("stSum%1").arg(c + 1)); }
  TItem Swatch(int slot) { return Item(QStringLiteral("shColor%1").arg(slot + 1)); }
  QWidget* Control(const char* name) { return Find<QWidget>(*Window, QString::fromLatin1(name)); }
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    QCoreApplication::processEvents();
  }
  // Whether the keyboard is on the scene's item.
  bool OnItem(TItem item) { return Scene().hasFocus() && Scene().Focused() == item; }
  void Roll(int face) {
    Script.RollOnce(face);
    Key(Qt::Key_Space); // the dice button has the focus
    for (int tick = 0; tick <= DiceTickLimit; ++tick)
      Window->tiQuibTimer();
    QCoreApplication::processEvents();
  }
  int SumOfTask() {
    const QStringList parts =
        Find<QLineEdit>(*Window, QStringLiteral("edCalc"))->text().split(QLatin1Char(' '));
    return parts.value(0).toInt() + parts.value(2).toInt();
  }

  TShot Shot() {
    const TShot shot = OnScreen(*Window, Window->LayoutScale());
    if (shot.Image.isNull())
      qFatal("the window's pixels are out of reach");
    return shot;
  }

  // The first `count` runs of one colour from device pixel `from` in steps of `step`.
  static std::vector<std::pair<QColor, int>> Runs(const TShot& shot, QPoint from, QPoint step, int count) {
    std::vector<std::pair<QColor, int>> runs;
    for (QPoint p = from; shot.Image.rect().contains(p); p += step) {
      const QColor colour = shot.Pixel(p.x(), p.y());
      if (!runs.empty() && runs.back().first == colour)
        ++runs.back().second;
      else if (int(runs.size()) == count)
        break;
      else
        runs.emplace_back(colour, 1);
    }
    return runs;
  }

private slots:
  void init() { QVERIFY(OpenWithReader()); }
  void cleanup() { CloseWithReader(); }

  // Tab goes on from the name boxes (the dice button is disabled) to the
  // swatches, the cells and back to Start; Shift+Tab goes the other way.
  void tabReachesSwatchesThenCells() {
    Control("edName2")->setFocus();
    Key(Qt::Key_Tab);
    QVERIFY(OnItem(Swatch(0)));
    Key(Qt::Key_Tab);
    QVERIFY(OnItem(Cell(0)));
    Key(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Control("btStart"));
    Key(Qt::Key_Tab, Qt::ShiftModifier);
    QVERIFY(OnItem(Cell(0)));
    Key(Qt::Key_Tab, Qt::ShiftModifier);
    QVERIFY(OnItem(Swatch(0)));
    Key(Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), Control("edName2"));
  }

  void arrowsMoveByRowAndColumn() {
    struct TCase {
      const char* From;
      Qt::Key Key;
      const char* To;
    };
    constexpr TCase cases[] = {
        {"stSum1", Qt::Key_Right, "stSum2"},    {"stSum2", Qt::Key_Down, "stSum9"},
        {"stSum9", Qt::Key_Left, "stSum8"},     {"stSum8", Qt::Key_Up, "stSum1"},
        {"stSum1", Qt::Key_Up, "stSum1"},       {"stSum1", Qt::Key_Left, "stSum1"}, // the edges hold
        {"stSum7", Qt::Key_Right, "stSum7"},    {"stSum42", Qt::Key_Down, "stSum42"},
        {"stSum36", Qt::Key_Down, "stSum36"},   {"stSum35", Qt::Key_Down, "stSum42"},
        {"shColor1", Qt::Key_Down, "shColor2"}, {"shColor2", Qt::Key_Down, "shColor2"},  // two players
        {"shColor2", Qt::Key_Up, "shColor1"},   {"shColor1", Qt::Key_Right, "shColor1"}, // not into the grid
    };
    for (const TCase& c : cases) {
      Control("edName2")->setFocus();
      Key(Qt::Key_Tab);
      Scene().SetFocused(Item(QString::fromLatin1(c.From)));
      Key(c.Key);
      QVERIFY2(OnItem(Item(QString::fromLatin1(c.To))), c.To);
    }
  }

  // A turn by keys: after the roll the keyboard is on the grid, Space strikes
  // the focused cell, the keyboard goes on to Weider and then to the die.
  void turnByKeys() {
    QCOMPARE(QApplication::focusWidget(), Control("btStart"));
    Key(Qt::Key_Space);
    QCOMPARE(QApplication::focusWidget(), Control("btDice"));
    Roll(3);
    QVERIFY(OnItem(Cell(0)));
    const int sum = SumOfTask();
    auto* task = Find<QLineEdit>(*Window, QStringLiteral("edCalc"));
    QCOMPARE(QAccessible::queryAccessibleInterface(task)->text(QAccessible::Description),
             task->text().chopped(4).replace(QStringLiteral(" + "),
                                             QStringLiteral(" plus "))); // the task in words
    int target = 0;
    while (SumCellValues[target] != sum)
      ++target;
    for (int row = 0; row < target / 7; ++row)
      Key(Qt::Key_Down);
    for (int column = 0; column < target % 7; ++column)
      Key(Qt::Key_Right);
    QVERIFY(OnItem(Cell(target)));
    Key(Qt::Key_Return);
    QCOMPARE(Window->Game().MarkCount(), 1);
    QCOMPARE(Window->Game().Marks()[0].Cell, target);
    QCOMPARE(QApplication::focusWidget(), Control("btStart"));
    Key(Qt::Key_Space); // Weider
    QCOMPARE(QApplication::focusWidget(), Control("btDice"));
    Roll(2);
    QVERIFY(OnItem(Cell(target))); // where the keyboard was last in the grid
  }

  // Space on a swatch opens the picker with its list focused; Return in the
  // list chooses, and the keyboard goes back to the swatch.
  void swatchOpensThePickersList() {
    Control("edName2")->setFocus();
    Key(Qt::Key_Tab);
    Key(Qt::Key_Space);
    auto* picker = Find<QComboBox>(*Window, QStringLiteral("cobColors"));
    QVERIFY(picker && picker->isVisible());
    QTRY_VERIFY(picker->view()->isVisible());
    QCOMPARE(QApplication::focusWidget(), picker->view());
    QCOMPARE(picker->model()->data(picker->model()->index(9, 0), Qt::AccessibleTextRole).toString(),
             QStringLiteral("Rout")); // spoken in words; the list shows "Red"
    QCOMPARE(picker->itemText(9), QStringLiteral("Red"));
    Key(Qt::Key_Down);
    Key(Qt::Key_Down);
    QCOMPARE(Window->Game().PlayerColors()[0], TColor(0x0000FF)); // moving through the list chooses nothing
    Key(Qt::Key_Return);
    QTRY_COMPARE(Window->Game().PlayerColors()[0], TColor(0x00FFFF)); // Yellow, once the list has closed
    QVERIFY(!picker->isVisible());
    QVERIFY(OnItem(Swatch(0)));
  }

  // Only a swatch opens the picker's list: Space on a cell while the picker
  // shows leaves it closed. Once the game runs, no colour can be changed:
  // Space on a swatch opens no list and says nothing of one.
  void swatchOpensNoListDuringTheGame() {
    Window->shColorMouseDown(0);
    auto* picker = Find<QComboBox>(*Window, QStringLiteral("cobColors"));
    QVERIFY(picker && picker->isVisible());
    Control("edName2")->setFocus();
    for (int stop = 0; stop < 4 && !OnItem(Cell(0)); ++stop) // the picker comes first in the chain now
      Key(Qt::Key_Tab);
    QVERIFY(OnItem(Cell(0)));
    Key(Qt::Key_Space);
    QCoreApplication::processEvents();
    QVERIFY(!picker->view()->isVisible());
    QVERIFY(OnItem(Cell(0)));
    QTest::mouseClick(Button(*Window, "btStart"), Qt::LeftButton);
    QVERIFY(!picker->isVisible());
    auto* announcer = Find<QWidget>(*Window, QStringLiteral("announcer"));
    QVERIFY(announcer);
    QCoreApplication::processEvents();
    const QString before = QAccessible::queryAccessibleInterface(announcer)->text(QAccessible::Name);
    Control("btDice")->setFocus();
    Key(Qt::Key_Tab);
    QVERIFY(OnItem(Swatch(0)));
    Key(Qt::Key_Space);
    QCoreApplication::processEvents(); // where a spoken text would go out
    QVERIFY(!picker->isVisible() && !picker->view()->isVisible());
    QVERIFY(OnItem(Swatch(0)));
    QCOMPARE(QAccessible::queryAccessibleInterface(announcer)->text(QAccessible::Name), before);
    QCOMPARE(Window->Game().Phase(), tpAwaitRoll);
  }

  // Only the items that react are keyboard stops to a screen reader, and only
  // while keyboard play is on; the board's texts never are.
  void onlyStopsAreFocusable() {
    const TItem stops[] = {Cell(0), Cell(41), Swatch(0)};
    const TItem still[] = {Item(QStringLiteral("shField1")), Item(QStringLiteral("StaticText1"))};
    for (bool active : {true, false}) {
      QAccessible::setActive(active);
      for (TItem item : stops)
        QCOMPARE(ItemAccessible(Scene(), item)->state().focusable, active);
      for (TItem item : still) {
        QVERIFY(item.Valid());
        if (QAccessibleInterface* reader = ItemAccessible(Scene(), item))
          QVERIFY(!reader->state().focusable && !reader->state().focused);
      }
    }
  }

  // A key the screen reader bridge hands on twice makes one choice and one warning.
  void takenColourWarnsOnce() {
    Window->shColorMouseDown(0);
    auto* picker = Find<QComboBox>(*Window, QStringLiteral("cobColors"));
    QVERIFY(picker);
    emit picker->activated(12); // Blue, player 2's colour
    emit picker->activated(12);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QCOMPARE(Recorder->Boxes.size(), std::size_t(1));
    QCOMPARE(Window->Game().PlayerColors()[0], TColor(0x0000FF));
  }

  // The keyboard comes back to the item it left when the window is activated
  // again or a click elsewhere returns it, in whichever group it was.
  void focusComesBackToItsItem() {
    Control("edName2")->setFocus();
    Key(Qt::Key_Tab);
    Key(Qt::Key_Tab);
    Key(Qt::Key_Right);
    QVERIFY(OnItem(Cell(1)));
    for (Qt::FocusReason reason : {Qt::ActiveWindowFocusReason, Qt::OtherFocusReason, Qt::MouseFocusReason}) {
      Control("btStart")->setFocus();
      QCoreApplication::processEvents();
      Scene().setFocus(reason);
      QCoreApplication::processEvents();
      QVERIFY2(OnItem(Cell(1)), qPrintable(QString::number(reason)));
    }
  }

  // The focused item is drawn with a frame in the highlight colour, and only
  // while the scene has the focus, at the scale the window is drawn at: from
  // each side inwards the dark line, the highlight, the light line (at 1: 1,
  // 3 and 1 px).
  void focusIsDrawn() {
    const QRect r = Scene().Item(Cell(0)).Rect;
    const QPoint frame = r.topLeft() + QPoint(2, r.height() / 2);
    const QColor highlight = Scene().palette().color(QPalette::Highlight);
    QVERIFY(Shot().At(frame) != highlight);
    Control("edName2")->setFocus();
    Key(Qt::Key_Tab);
    Key(Qt::Key_Tab);
    QVERIFY(OnItem(Cell(0)));
    const TShot shot = Shot();
    QCOMPARE(shot.At(frame), highlight);
    const QColor dark = Scene().palette().color(QPalette::WindowText);
    const QColor light = Scene().palette().color(QPalette::HighlightedText);
    const QRect device = shot.Place(r);
    struct TSide {
      QPoint Edge, Inwards;
    };
    const TSide sides[] = {{{device.left(), device.center().y()}, {1, 0}},
                           {{device.right(), device.center().y()}, {-1, 0}},
                           {{device.center().x(), device.top()}, {0, 1}},
                           {{device.center().x(), device.bottom()}, {0, -1}}};
    for (const TSide& side : sides) {
      const std::vector<std::pair<QColor, int>> runs = Runs(shot, side.Edge, side.Inwards, 3);
      QCOMPARE(int(runs.size()), 3);
      QCOMPARE(runs[0].first, dark);
      QCOMPARE(runs[1].first, highlight);
      QCOMPARE(runs[2].first, light);
      if (shot.Integral()) {
        QCOMPARE(runs[0].second, shot.Line());
        QCOMPARE(runs[1].second, 3 * shot.Line());
      }
    }
    // The mark leaves with the focus, on the screen too: the cell it left is
    // repainted, not only a fresh drawing of the scene.
    Key(Qt::Key_Right);
    QVERIFY(OnItem(Cell(1)));
    QVERIFY(Shot().At(frame) != highlight);
    Key(Qt::Key_Tab);
    QVERIFY(Shot().At(frame) != highlight);
  }

  // The scene tells its observers (the screen reader's side) of the focused
  // item once the focus has settled, also when the scene itself took the
  // focus again; the item says it is focused.
  void focusReachesTheScreenReader() {
    std::vector<TItem> told;
    connect(&Scene(), &TScene::itemChanged, this, [&](TItem item, TItemChange change) {
      if (change == icFocus)
        told.push_back(item);
    });
    Control("edName2")->setFocus();
    QTest::keyClick(Control("edName2"), Qt::Key_Tab);
    QVERIFY(told.empty()); // not before Qt has reported the scene's own focus
    QCoreApplication::processEvents();
    QCOMPARE(told, std::vector<TItem>{Swatch(0)});
    QAccessibleInterface* item = ItemAccessible(Scene(), Swatch(0));
    QCOMPARE(item->text(QAccessible::Name), QStringLiteral("Faarf: Spiller 1"));
    QVERIFY(item->state().focused && item->state().focusable);
    QCOMPARE(QAccessible::queryAccessibleInterface(&Scene())->focusChild(), item);
    Key(Qt::Key_Tab);
    QCOMPARE(told.back(), Cell(0));
    QCOMPARE(ItemAccessible(Scene(), Cell(0))->text(QAccessible::Description), QString::fromUtf8("fräi"));
    QVERIFY(!item->state().focused);
    Key(Qt::Key_Tab);
    Key(Qt::Key_Tab, Qt::ShiftModifier); // back onto the same cell
    QCOMPARE(told.back(), Cell(0));
    QCOMPARE(told.size(), std::size_t(3));
  }

  // Without an assistive technology the scene is no keyboard stop, and
  // becomes one when one starts.
  void followsTheAssistiveTechnology() {
    QAccessible::setActive(false);
    QCOMPARE(Scene().focusPolicy(), Qt::NoFocus);
    Control("edName2")->setFocus();
    Key(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Control("btStart"));
    QAccessible::setActive(true);
    Control("edName2")->setFocus();
    Key(Qt::Key_Tab);
    QVERIFY(OnItem(Swatch(0)));
  }

  // The entries that open a menu are menus to a screen reader; the others
  // stay menu items with their check marks, pressed once the action has answered.
  void menusAreMenus() {
    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(Window->menuBar());
    QVERIFY(bar && bar->childCount() == 3);
    QAccessibleInterface* options = bar->child(1);
    QCOMPARE(options->text(QAccessible::Name), QStringLiteral("Astellungen"));
    QCOMPARE(options->role(), QAccessible::PopupMenu);
    QCOMPARE(bar->indexOfChild(options), 1);
    for (int entry = 0; entry < bar->childCount();
         ++entry) { // where a magnifier or a pointer review finds it
      QAction* action = Window->menuBar()->actions().at(entry);
      const QRect drawn = Window->menuBar()->actionGeometry(action);
      QVERIFY(!drawn.isEmpty());
      QCOMPARE(bar->child(entry)->rect(),
               QRect(Window->menuBar()->mapToGlobal(drawn.topLeft()), drawn.size()));
    }
    QAccessibleInterface* menu = options->child(0);
    QVERIFY(menu);
    QCOMPARE(menu->parent(), options);
    QAccessibleInterface* players = menu->child(0);
    QCOMPARE(players->text(QAccessible::Name), QStringLiteral("Spiller"));
    QCOMPARE(players->role(), QAccessible::PopupMenu);
    QCOMPARE(menu->indexOfChild(players), 0);
    QAccessibleInterface* three = players->child(0)->child(2);
    QCOMPARE(three->text(QAccessible::Name), QStringLiteral("3 Spiller"));
    QCOMPARE(three->role(), QAccessible::MenuItem);
    for (QAccessible::Text part : {QAccessible::Description, QAccessible::Help, QAccessible::Value})
      QVERIFY(three->text(part).isEmpty() && options->text(part).isEmpty()); // the name alone is spoken
    QVERIFY(three->state().checkable && !three->state().checked);
    QVERIFY(players->child(0)->child(1)->state().checked);
    three->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(Window->Game().PlayerCount(), 2);
    QCoreApplication::processEvents();
    QCOMPARE(Window->Game().PlayerCount(), 3);
    QVERIFY(three->state().checked);
  }
};

QTEST_MAIN(TKeyboardTest)
#include "keyboard_test.moc"
