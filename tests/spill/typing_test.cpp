// A sum typed on the result grid while an assistive technology is active:
// the digits go to the current player's first cell of the number they have
// not struck, digits typed before the pause ends form one number, a number
// no cell holds is said so, and nothing is answered before Space or Enter.
// The cells of one value tell in their names which of them they are. The
// pause is the timer "tiTypedSum": its ticks are held back here and its end
// is called, as the die's timer is ticked by hand.
#include "access/announcer.h"
#include "observers/typedsum.h"
#include "scene/sceneaccessible.h"
#include "windowfixture.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QLineEdit>

#include <vector>

namespace {

// Every message the announcer shows, in order.
class TSpoken : public QObject {
public:
  explicit TSpoken(TAnnouncer& announcer) : FAnnouncer(announcer) { announcer.installEventFilter(this); }
  QStringList Said;

protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Show)
      Said.append(FAnnouncer.Message());
    return false;
  }

private:
  TAnnouncer& FAnnouncer;
};

} // namespace

class TTypingTest : public QObject, TScriptedWindow {
  Q_OBJECT

  std::unique_ptr<TSpoken> Spoken;

  TScene& Scene() { return *SceneOf(*Window); }
  TItem Cell(int c) { return Scene().Find(QStringLiteral("stSum%1").arg(c + 1)); }
  TItem Swatch(int slot) { return Scene().Find(QStringLiteral("shColor%1").arg(slot + 1)); }
  QWidget* Control(const char* name) { return Find<QWidget>(*Window, QString::fromLatin1(name)); }
  TTypedSum& Sum() { return *Window->findChild<TTypedSum*>(); }
  bool OnItem(TItem item) { return Scene().hasFocus() && Scene().Focused() == item; }
  void Key(Qt::Key key) {
    QTest::keyClick(QApplication::focusWidget(), key);
    QCoreApplication::processEvents();
  }
  // Types the digits on the focused control; what they made said is spoken.
  void Type(const char* digits) {
    for (const char* d = digits; *d; ++d)
      Key(Qt::Key(Qt::Key_0 + (*d - '0')));
  }
  // The pause after the last digit ends.
  void Pause() {
    Sum().PauseEnded();
    QCoreApplication::processEvents();
  }
  // The keyboard onto the grid's first cell, Tab from the last name box.
  void OntoGrid() {
    Control("edName2")->setFocus();
    Key(Qt::Key_Tab);
    Key(Qt::Key_Tab);
  }
  void Roll(int face) {
    Script.RollOnce(face);
    Key(Qt::Key_Space); // the dice button has the focus
    for (int tick = 0; tick <= DiceTickLimit; ++tick)
      Window->tiQuibTimer();
    QCoreApplication::processEvents();
  }

private slots:
  void init() {
    QVERIFY(OpenWithReader());
    Window->findChild<QTimer*>(QStringLiteral("tiTypedSum"))->blockSignals(true);
    Spoken = std::make_unique<TSpoken>(*Find<TAnnouncer>(*Window, QStringLiteral("announcer")));
  }
  void cleanup() {
    Spoken.reset();
    CloseWithReader();
  }

  // The cells of one value say which of them they are; what is drawn stays the number.
  void cellsOfOneValueAreToldApart() {
    struct TCase {
      int Cell;
      const char* Name;
    };
    constexpr TCase cases[] = {
        {0, "11, dat éischt vun zwee"}, {1, "11, dat zweet vun zwee"},   {9, "17, dat éischt vun zwee"},
        {10, "17, dat zweet vun zwee"}, {28, "15, dat éischt vu véier"}, {29, "15, dat zweet vu véier"},
        {35, "15, dat drëtt vu véier"}, {36, "15, dat véiert vu véier"}, {41, "30, dat zweet vun zwee"},
    };
    for (const TCase& c : cases) {
      QCOMPARE(ItemAccessible(Scene(), Cell(c.Cell))->text(QAccessible::Name), QString::fromUtf8(c.Name));
      QCOMPARE(Scene().Item(Cell(c.Cell)).Text, QString::number(SumCellValues[c.Cell]));
    }
  }

  // Two digits reach the value's first cell, wherever the keyboard was on the
  // grid; a whole number ends at its last digit, so the next digit, however
  // soon, begins a new one.
  void typedDigitsReachTheCell() {
    struct TCase {
      const char* Digits;
      int Cell;
    };
    constexpr TCase cases[] = {{"17", 9}, {"30", 34},  {"15", 28}, {"29", 20},
                               {"11", 0}, {"1716", 2}, {"2811", 0}};
    for (const TCase& c : cases) {
      OntoGrid();
      Scene().SetFocused(Cell(41));
      Type(c.Digits);
      QVERIFY2(OnItem(Cell(c.Cell)), c.Digits);
      QVERIFY(Sum().Typed().isEmpty());
    }
    QCOMPARE(Spoken->Said, QStringList{}); // the move of the focus speaks the cell
  }

  // Turn by turn with two players: each meets their own first free cell of
  // 17, the first one when both are struck; Return answers on it.
  void theCurrentPlayersFirstFreeCell() {
    constexpr int reached[] = {9, 9, 10, 10, 9}; // Anna, Ben, Anna, Ben, Anna
    Key(Qt::Key_Space);                          // Start
    for (int turn = 0; turn < int(std::size(reached)); ++turn) {
      const int player = Window->Game().CurrentPlayer();
      QCOMPARE(player, turn % 2);
      Roll(1);
      Type("17");
      QVERIFY2(OnItem(Cell(reached[turn])), qPrintable(QString::number(turn)));
      const int marks = Window->Game().MarkCount();
      Key(Qt::Key_Return);
      QCOMPARE(QApplication::focusWidget(), Control("btStart"));
      if (turn == 4)
        break;
      QCOMPARE(Window->Game().MarkCount(), marks + 1);
      QCOMPARE(Window->Game().Marks()[marks].Cell, reached[turn]);
      QCOMPARE(Window->Game().Marks()[marks].Player, player);
      Key(Qt::Key_Space); // Weider
    }
    QCOMPARE(Recorder->Boxes.size(), std::size_t(1)); // the last: every 17 of Anna's is struck
    QCOMPARE(Window->Game().MarkCount(), 4);
  }

  // A first digit of a longer number waits; before the pause ends the next
  // digit completes it, after it the digit begins a new number.
  void digitsGroupUntilThePause() {
    OntoGrid();
    auto* pause = Window->findChild<QTimer*>(QStringLiteral("tiTypedSum"));
    QCOMPARE(pause->interval(), 1500);
    QVERIFY(pause->isSingleShot());
    Type("1");
    QVERIFY(OnItem(Cell(0)) && pause->isActive());
    QCOMPARE(Sum().Typed(), QStringLiteral("1"));
    Type("7");
    QVERIFY(OnItem(Cell(9)) && !pause->isActive());
    Type("2");
    Pause();
    Type("8");
    QVERIFY(OnItem(Cell(9)));
    QCOMPARE(Spoken->Said,
             (QStringList{QStringLiteral("Kee Feld mat 2."), QStringLiteral("Kee Feld mat 8.")}));
    Type("2");
    Type("8");
    QVERIFY(OnItem(Cell(6)));
    Pause(); // after a whole number the end of the pause says nothing
    QCOMPARE(Spoken->Said.size(), 2);
  }

  // A number no cell holds is said so, at once where no longer number
  // begins with it, else when the pause ends; the keyboard stays.
  void aNumberNoCellHolds() {
    struct TCase {
      const char* Digits;
      bool Pause;
      const char* Said;
    };
    constexpr TCase cases[] = {
        {"9", false, "Kee Feld mat 9."},   {"0", false, "Kee Feld mat 0."}, {"31", false, "Kee Feld mat 31."},
        {"10", false, "Kee Feld mat 10."}, {"3", true, "Kee Feld mat 3."},  {"1", true, "Kee Feld mat 1."},
    };
    OntoGrid();
    Scene().SetFocused(Cell(20));
    for (const TCase& c : cases) {
      Spoken->Said.clear();
      Type(c.Digits);
      if (c.Pause) {
        QCOMPARE(Spoken->Said, QStringList{});
        Pause();
      }
      QCOMPARE(Spoken->Said, QStringList{QString::fromUtf8(c.Said)});
      QVERIFY(OnItem(Cell(20)));
      QVERIFY(Sum().Typed().isEmpty());
    }
  }

  // The number of the cell the keyboard is on says the cell again.
  void theFocusedCellIsSaidAgain() {
    OntoGrid();
    Type("11");
    QVERIFY(OnItem(Cell(0)));
    QCOMPARE(Spoken->Said, QStringList{QString::fromUtf8("11, dat éischt vun zwee. fräi.")});
  }

  // Digits anywhere but on the grid do nothing: on a swatch, on the buttons,
  // and a digit held down is typed once.
  void digitsOutsideTheGridDoNothing() {
    Control("edName2")->setFocus();
    Key(Qt::Key_Tab);
    QVERIFY(OnItem(Swatch(0)));
    Type("17");
    QVERIFY(OnItem(Swatch(0)));
    Pause();
    Control("btStart")->setFocus();
    Type("17");
    QCOMPARE(QApplication::focusWidget(), Control("btStart"));
    QCOMPARE(Spoken->Said, QStringList{});
    Key(Qt::Key_Space);
    QCOMPARE(QApplication::focusWidget(), Control("btDice"));
    const QStringList started = Spoken->Said; // the round caption
    Type("17");
    QCOMPARE(QApplication::focusWidget(), Control("btDice"));
    QCOMPARE(Window->Game().Phase(), tpAwaitRoll);
    QVERIFY(Sum().Typed().isEmpty());
    QCOMPARE(Spoken->Said, started);
    Control("edName2")->setFocus();
    Key(Qt::Key_Tab);
    Key(Qt::Key_Tab);
    Scene().SetFocused(Cell(41));
    for (bool repeated : {false, true, true}) {
      QKeyEvent press(QEvent::KeyPress, Qt::Key_1, Qt::NoModifier, QStringLiteral("1"), repeated);
      QApplication::sendEvent(&Scene(), &press);
    }
    QCOMPARE(Sum().Typed(), QStringLiteral("1"));
    QVERIFY(OnItem(Cell(41)));
  }

  // Where no answer is asked (before the game, before the roll, after the
  // answer), typing moves the keyboard but answers nothing, nor does Return.
  void typingWhileNoAnswerIsAsked() {
    const auto typeOnGrid = [&](int cell) {
      Scene().setFocus(Qt::OtherFocusReason);
      Scene().SetFocused(Cell(41));
      const TTurnPhase phase = Window->Game().Phase();
      Type("17");
      QVERIFY(OnItem(Cell(cell)));
      Key(Qt::Key_Return);
      QCOMPARE(Window->Game().Phase(), phase);
    };
    OntoGrid();
    typeOnGrid(9); // tpSetup
    QCOMPARE(Window->Game().MarkCount(), 0);
    Control("btStart")->setFocus();
    Key(Qt::Key_Space);
    typeOnGrid(9); // tpAwaitRoll
    QCOMPARE(Window->Game().MarkCount(), 0);
    Control("btDice")->setFocus();
    Roll(2);
    Type("17");
    Key(Qt::Key_Return);
    QCOMPARE(Window->Game().MarkCount(), 1);
    QCOMPARE(Window->Game().Phase(), tpTurnDone);
    typeOnGrid(9); // tpTurnDone, where the turn has passed to Ben: his 17s are free
    QCOMPARE(Window->Game().MarkCount(), 1);
    QVERIFY(Recorder->Boxes.empty());
  }
};

QTEST_MAIN(TTypingTest)
#include "typing_test.moc"
