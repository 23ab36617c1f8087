// Playing through the real widgets: a whole game, the strike bars, the menus
// and the help and About items.
#include "look/contrast.h"
#include "rgb.h"
#include "scratchfolder.h"
#include "tables/layout.h"
#include "windowfixture.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>

#include <set>
#include <utility>

namespace {

// Item must also stand in its own Group: menuMarks looks only at the group's members, so an Item
// left out would never be seen to be checked.
struct TMenuCase {
  const char* Item;
  std::vector<const char*> Group;
};

// The order matters, because the cases run on one window and the last case of each group decides
// the settings menuMarks compares at the end: one player, mrBackThree and arMayPass.
const TMenuCase MenuCases[] = {
    {"mOptionsPlayers3", {"mOptionsPlayers1", "mOptionsPlayers2", "mOptionsPlayers3", "mOptionsPlayers4"}},
    {"mOptionsPlayers1", {"mOptionsPlayers1", "mOptionsPlayers2", "mOptionsPlayers3", "mOptionsPlayers4"}},
    {"mOptionsMistake3", {"mOptionsMistake1", "mOptionsMistake2", "mOptionsMistake3"}},
    {"mOptionsMistake2", {"mOptionsMistake1", "mOptionsMistake2", "mOptionsMistake3"}},
    {"mOptionsArrivalWait", {"mOptionsArrivalPass", "mOptionsArrivalWait"}},
    {"mOptionsArrivalPass", {"mOptionsArrivalPass", "mOptionsArrivalWait"}},
};

} // namespace

// QObject has to be the first base for moc. TScriptedWindow supplies the window, the scripted dice
// and the recorder of message boxes. QtTest runs the private slots on one object, with init before
// and cleanup after each test, so members outlive a test unless init resets them.
class TPlayTest : public QObject, TScriptedWindow {
  Q_OBJECT
  std::set<std::pair<int, int>> Struck; // (cell, player)

  // Looks for a line edit of that name first and falls back to the scene item drawn under it, so
  // the tests need not know which of the two shows a text.
  QString Text(const char* name) {
    if (auto* edit = Find<QLineEdit>(*Window, QString::fromLatin1(name)))
      return edit->text();
    return Drawn(*Window, QString::fromLatin1(name)).Text;
  }
  QAction* Item(const char* name) { return Find<QAction>(*Window, QString::fromLatin1(name)); }
  // Cells count from 0 but the items' names from 1: cell 0 is stSum1.
  void ClickCell(int cell) { ClickItem(*Window, QStringLiteral("stSum%1").arg(cell + 1)); }

  // The first cell still free for the player whose value is the sum of "A + B = ?".
  int RightCell(int player) {
    // Splitting at the blanks puts A in part 0 and B in part 2, so "8 + 9 = ?" gives 17. A missing
    // or non-numeric part counts as 0.
    const QStringList parts = Text("edCalc").split(QLatin1Char(' '));
    const int sum = parts.value(0).toInt() + parts.value(2).toInt();
    for (int c = 0; c < SumCellCount; ++c)
      if (SumCellValues[c] == sum && !Struck.count({c, player}))
        return c;
    // The caller has to check for -1 before it clicks.
    return -1;
  }
  void Answer(int cell, int player) {
    // Right and wrong answers are both noted, since the game's mark count is compared with the
    // size of this set at the end.
    Struck.insert({cell, player});
    ClickCell(cell);
  }

private slots:
  void init() {
    Struck.clear();
    QVERIFY(Open());
  }
  void cleanup() { Close(); }

  // Player 1 always rolls six and answers right; player 2 rolls one and
  // answers 11, 12 or 13, which are never a task's sum.
  void wholeGameToTheWinner() {
    QTest::mouseClick(Button(*Window, "btStart"), Qt::LeftButton);
    for (int turn = 0; Window->Game().Phase() != tpGameOver; ++turn) {
      // Stops a game that never ends, and keeps turn / 2 within the six entries of NeverRight:
      // turn 11 reads index 5.
      QVERIFY(turn < 12);
      const int player = turn % 2;
      QCOMPARE(Text("laPlayer"), QStringLiteral("Ronn %1: SPILLER %2").arg(turn / 2 + 1).arg(player + 1));
      Script.RollOnce(player == 0 ? 6 : 1);
      PlayRoll(*Window);
      // The winning roll ends the game without a task, so there is nothing left to answer.
      if (Window->Game().Phase() == tpGameOver)
        break;
      QCOMPARE(Text("edMove"), player == 0 ? QStringLiteral("6 Felder") : QStringLiteral("1 Feld"));
      // A different cell for each of player 2's turns, so none is struck twice: turn 5 takes index
      // 2, which is cell 7.
      constexpr int NeverRight[] = {0, 1, 7, 8, 14, 15}; // 11, 12 and 13
      const int cell = player == 0 ? RightCell(0) : NeverRight[turn / 2];
      QVERIFY(cell >= 0);
      Answer(cell, player);
      QCOMPARE(Text("edResult"),
               player == 0 ? QStringLiteral("Richteg Äntwert") : QStringLiteral("Falsch Äntwert"));
      QCOMPARE(Find<QWidget>(*Window, "edMoveBack")->isVisible(), player == 1);
      QCOMPARE(Button(*Window, "btStart")->text(), QStringLiteral("Weider"));
      QTest::mouseClick(Button(*Window, "btStart"), Qt::LeftButton);
    }
    QCOMPARE(Recorder->Boxes.size(), std::size_t(1));
    QCOMPARE(Recorder->Boxes[0].Caption, QStringLiteral("Enn vum Spill"));
    QCOMPARE(Recorder->Boxes[0].Text, QStringLiteral("Gewënner ass: Spiller 1"));
    QCOMPARE(Recorder->Boxes[0].Kind, bkInformation);
    QCOMPARE(Drawn(*Window, QStringLiteral("shPlayer1")).Rect.topLeft(), QPoint(676, 479));
    QCOMPARE(Drawn(*Window, QStringLiteral("shPlayer2")).Rect.topLeft(), QPoint(55, 69));
    QVERIFY(!Button(*Window, "btDice")->isEnabled());
    QVERIFY(!Button(*Window, "btStart")->isEnabled());
    // Clicked past Answer, so Struck doesn't grow; a click the game accepted would make its mark
    // count one too high.
    ClickCell(5); // ignored after the game
    QCOMPARE(Window->Game().MarkCount(), int(Struck.size()));
  }

  // All four players strike cell 0 (value 11, always wrong).
  void strikeBars() {
    Item("mOptionsPlayers4")->trigger();
    QTest::mouseClick(Button(*Window, "btStart"), Qt::LeftButton);
    for (int player = 0; player < MaxPlayers; ++player) {
      Script.RollOnce(1);
      PlayRoll(*Window);
      ClickCell(0);
      QTest::mouseClick(Button(*Window, "btStart"), Qt::LeftButton);
    }
    QCOMPARE(Drawn(*Window, QStringLiteral("MarkShape3")).Rect, QRect(792, 277, 36, 3));
    // Grabbing the central widget leaves out the menu bar, so the coordinates below are the client
    // area's.
    const QImage shot = Window->centralWidget()->grab().toImage();
    for (int player = 0; player < MaxPlayers; ++player) {
      const QColor color = RgbOf(Window->Game().PlayerColors()[player]);
      const QColor edge = ShadeWithContrast(color, Qt::white, MarkMinContrast); // darker for lime and yellow
      // Bars are 3 pixels high and 8 apart: player index 2 gives 256 + 5 + 16 = 277, the top of
      // MarkShape3 above.
      const int top = 256 + 5 + 8 * player;
      // Two opposite corners (827 is 792 + 36 - 1) and the left side of the outline; the fill
      // starts one pixel further in.
      for (const QPoint at : {QPoint(792, top), QPoint(827, top + 2), QPoint(792, top + 1)})
        QCOMPARE(shot.pixelColor(at), edge);
      QCOMPARE(shot.pixelColor(793, top + 1), color);
      for (const QPoint at : {QPoint(809, top - 1), QPoint(809, top + 3), QPoint(832, top + 1)})
        QVERIFY(shot.pixelColor(at) != color && shot.pixelColor(at) != edge); // the bar stays inside its cell
    }
    // The inner row of the third bar against a literal colour, independent of what PlayerColors()
    // returns.
    QCOMPARE(shot.pixelColor(793, 278), QColor(0, 255, 0));

    Item("mGameNew")->trigger(); // bars stay through the setup ...
    QVERIFY(Showing(*Window, QStringLiteral("MarkShape1")));
    QTest::mouseClick(Button(*Window, "btStart"), Qt::LeftButton); // ... and go at the first Start
    for (int m = 1; m <= 4; ++m)
      QVERIFY(!Showing(*Window, QStringLiteral("MarkShape%1").arg(m)));
  }

  void menuMarks() {
    for (const TMenuCase& menuCase : MenuCases) {
      // Triggering the item again must leave it checked, where a lone checkable action would
      // toggle off.
      for (int twice = 0; twice < 2; ++twice) {
        Item(menuCase.Item)->trigger();
        // The QByteArray makes this a comparison of characters; two plain pointers would compare
        // addresses.
        for (const char* other : menuCase.Group)
          QVERIFY2(Item(other)->isChecked() == (QByteArray(other) == menuCase.Item), other);
      }
    }
    QCOMPARE(Window->Game().PlayerCount(), 1);
    QCOMPARE(Window->Game().MistakeRule(), mrBackThree);
    QCOMPARE(Window->Game().ArrivalRule(), arMayPass);
    QVERIFY(!Find<QWidget>(*Window, "edName2")->isVisible());
  }

  void settingsGreyedDuringGame() {
    QMenu* options = Find<QMenu>(*Window, "mOptions");
    QVERIFY(options->menuAction()->isEnabled());
    QTest::mouseClick(Button(*Window, "btStart"), Qt::LeftButton);
    QVERIFY(!options->menuAction()->isEnabled());
    // Two players is the setting of a newly opened window, which wholeGameToTheWinner relies on.
    QVERIFY(Item("mOptionsPlayers2")->isChecked());
    Item("mGameNew")->trigger();
    QVERIFY(options->menuAction()->isEnabled());
  }

  void aboutBox() {
    Item("mHelpAbout")->trigger();
    QCOMPARE(Recorder->Boxes.size(), std::size_t(1));
    QCOMPARE(Recorder->Boxes[0].Caption, QStringLiteral("Info \"Talvenko\""));
    QVERIFY(Recorder->Boxes[0].Text.startsWith(
        QStringLiteral("Mondakuru.\r\nE Wierfelspill fir Kanner, bei deem een op all Feld, wou een hikënnt, "
                       "eng Rechenaufgab léise muss.\r\n\r\n")));
    QVERIFY(Recorder->Boxes[0].Text.contains(QStringLiteral("1.0")));
    QVERIFY(!Recorder->Boxes[0].Text.endsWith(QStringLiteral("\n")));
    QCOMPARE(Recorder->Boxes[0].Kind, bkInformation);
  }

  void helpPage() {
    QList<QUrl> opened;
    // The opener only records the address, so no browser starts. It holds a reference to the local
    // list, so the help item must not be triggered once this test has returned.
    Window->SetHelpOpener([&](const QUrl& url) { opened.append(url); });
    TScratchFolder folder;
    QVERIFY(folder.Enter());
    // Without help.html in the folder nothing may open, and the last check shows that no message
    // box appears either.
    Item("mHelpHelp")->trigger();
    QVERIFY(opened.isEmpty());
    const QString path = QDir(folder.FilePath(QStringLiteral("help.html"))).absolutePath();
    QFile page(path);
    QVERIFY(page.open(QIODevice::WriteOnly));
    // An empty page will do, as only its being there is tested.
    page.close();
    Item("mHelpHelp")->trigger();
    folder.Leave();
    QCOMPARE(opened.size(), 1);
    QCOMPARE(opened[0], QUrl::fromLocalFile(path));
    QVERIFY(Recorder->Boxes.empty());
  }
};

// Makes the application object that widgets need before any test runs. The moc include after it is
// required because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TPlayTest)
#include "play_test.moc"
