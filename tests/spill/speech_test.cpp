// What a screen reader is told besides the turn's steps, while an assistive
// technology is active (switched on with QAccessible::setActive, as Qt's
// screen reader bridge does): where the pawns stand on the key W, the
// winning roll before the winner box, and the answers of the menu's help
// and new game.
#include "scratchfolder.h"
#include "showrecorder.h"
#include "windowfixture.h"

#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QUrl>

#include <algorithm>
#include <vector>

namespace {

using TTexts = std::vector<QString>;

QString Utf8(const char* text) {
  return QString::fromUtf8(text);
}

} // namespace

class TSpeechTest : public QObject, TScriptedWindow {
  Q_OBJECT

  TShowRecorder Spoken;

  QWidget* Control(const char* name) { return Find<QWidget>(*Window, QString::fromLatin1(name)); }
  void Listen(TfQuib& window) {
    QWidget* announcer = Find<QWidget>(window, QStringLiteral("announcer"));
    QVERIFY(announcer);
    announcer->installEventFilter(&Spoken);
  }
  // Runs one user action and returns what was announced after it.
  template <class F> TTexts After(F&& action) { return Spoken.After(action); }
  // The key W pressed where the keyboard is.
  TTexts AfterW() {
    return After([] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_W); });
  }
  int Sum() {
    const QStringList parts =
        Find<QLineEdit>(*Window, QStringLiteral("edCalc"))->text().split(QLatin1Char(' '));
    return parts.value(0).toInt() + parts.value(2).toInt();
  }
  // A cell of the task's sum the current player has not struck yet.
  int RightCell() {
    const TGame& game = Window->Game();
    for (int c = 0; c < SumCellCount; ++c)
      if (SumCellValues[c] == Sum() && !game.IsStruck(c, game.CurrentPlayer()))
        return c;
    return -1;
  }
  // The current player rolls `face` and answers right; Weider comes next.
  void Turn(int face) {
    if (Window->Game().Phase() == tpSetup || Window->Game().Phase() == tpTurnDone)
      Window->btStartClick();
    Script.RollOnce(face);
    PlayRoll(*Window);
    if (Window->Game().Phase() == tpAwaitAnswer)
      Window->stSumClick(RightCell());
    QCoreApplication::processEvents(); // what the turn said is heard
  }
  std::vector<int> Places() {
    const auto& positions = Window->Game().Positions();
    return {positions.begin(), positions.begin() + Window->Game().PlayerCount()};
  }

private slots:
  void init() {
    QVERIFY(OpenWithReader());
    Listen(*Window);
  }
  void cleanup() { CloseWithReader(); }

  // Each active player's place, from the player whose turn it is on, at
  // START, on the way and after the win on ZIEL.
  void whereThePawnsStand() {
    QCOMPARE(AfterW(), TTexts{Utf8("D'Spill huet nach net ugefaangen.")});
    Window->btStartClick();
    QCoreApplication::processEvents();
    QCOMPARE(AfterW(), TTexts{Utf8("Spiller 1: START, nach 29 Felder bis ZIEL. "
                                   "Spiller 2: START, nach 29 Felder bis ZIEL.")});
    Turn(3);
    QCOMPARE(Places(), (std::vector<int>{3, 0}));
    QCOMPARE(AfterW(), TTexts{Utf8("Spiller 2: START, nach 29 Felder bis ZIEL. "
                                   "Spiller 1: Feld 3, nach 26 Felder bis ZIEL.")});
    Turn(1);
    for (int face : {6, 1, 6, 1, 6, 1})
      Turn(face);
    QCOMPARE(Places(), (std::vector<int>{21, 4}));
    QCOMPARE(AfterW(), TTexts{Utf8("Spiller 1: Feld 21, nach 8 Felder bis ZIEL. "
                                   "Spiller 2: Feld 4, nach 25 Felder bis ZIEL.")});
    Turn(6);
    Turn(1);
    Turn(2);
    QCOMPARE(Places(), (std::vector<int>{29, 5}));
    QCOMPARE(Window->Game().Phase(), tpGameOver);
    QCOMPARE(AfterW(), TTexts{Utf8("D'Spill ass eriwwer. Gewënner ass: Spiller 1. Spiller 1: ZIEL. "
                                   "Spiller 2: Feld 5, nach 24 Felder bis ZIEL.")});
  }

  // With four players the report goes round from the current player; a
  // pawn one field before ZIEL has one field to go.
  void fourPlayersFromTheCurrentOne() {
    Window->mOptionsPlayersClick(4);
    Window->mOptionsArrivalClick(arExactRoll);
    for (int round = 0; round < 5; ++round)
      for (int face : {round < 4 ? 6 : 4, 1, 2, 3})
        Turn(face);
    QCOMPARE(Places(), (std::vector<int>{28, 5, 10, 15}));
    Turn(6); // from field 28 a six cannot be moved
    QCOMPARE(Window->Game().CurrentPlayer(), 1);
    QCOMPARE(AfterW(), TTexts{Utf8("Spiller 2: Feld 5, nach 24 Felder bis ZIEL. "
                                   "Spiller 3: Feld 10, nach 19 Felder bis ZIEL. "
                                   "Spiller 4: Feld 15, nach 14 Felder bis ZIEL. "
                                   "Spiller 1: Feld 28, nach 1 Feld bis ZIEL.")});
  }

  // W is heard from the buttons and the scene, is typed into a name box as
  // the letter it is, and is typed into nothing else; without an assistive
  // technology it does nothing.
  void whereTheKeyActs() {
    const TTexts notStarted{Utf8("D'Spill huet nach net ugefaangen.")};
    auto* name = Find<QLineEdit>(*Window, QStringLiteral("edName1"));
    name->setFocus();
    QCOMPARE(AfterW(), TTexts{});
    QCOMPARE(name->text(), QStringLiteral("Spiller 1w"));
    Window->shColorMouseDown(0);
    auto* picker = Find<QComboBox>(*Window, QStringLiteral("cobColors"));
    QVERIFY(picker && picker->isVisible());
    const int colour = picker->currentIndex();
    picker->setFocus();
    QCOMPARE(AfterW(), notStarted);
    QCOMPARE(picker->currentIndex(), colour);
    Control("btStart")->setFocus();
    QCOMPARE(AfterW(), notStarted);
    QAccessible::setActive(false);
    QCOMPARE(AfterW(), TTexts{});
    QAccessible::setActive(true);
    QTest::keyClick(Control("btStart"), Qt::Key_Space);
    QCOMPARE(QApplication::focusWidget(), Control("btDice"));
    QCoreApplication::processEvents();
    const TTexts atStart{Utf8("Spiller 1w: START, nach 29 Felder bis ZIEL. "
                              "Spiller 2: START, nach 29 Felder bis ZIEL.")};
    QCOMPARE(AfterW(), atStart);
    Script.RollOnce(2);
    PlayRoll(*Window);
    QCoreApplication::processEvents();
    QCOMPARE(QApplication::focusWidget(), SceneOf(*Window)); // on a result cell
    const TTexts moved{Utf8("Spiller 1w: Feld 2, nach 27 Felder bis ZIEL. "
                            "Spiller 2: START, nach 29 Felder bis ZIEL.")};
    QCOMPARE(AfterW(), moved);
    name->setFocus(); // locked during the game
    QCOMPARE(AfterW(), TTexts{});
    QCOMPARE(name->text(), QStringLiteral("Spiller 1w"));
  }

  // The winning roll is said before the winner box opens; once it is
  // closed, how a new game begins.
  void theWinIsHeardBeforeTheBox() {
    Window->mOptionsPlayersClick(1);
    for (int turn = 0; turn < 4; ++turn)
      Turn(6);
    QCOMPARE(Places(), std::vector<int>{24});
    TTexts heardAtBox;
    Recorder->OnBox = [&] { heardAtBox = Spoken.Shown; };
    Window->btStartClick();
    QCoreApplication::processEvents(); // the round caption is heard
    const TTexts heard = After([&] {
      Script.RollOnce(5);
      PlayRoll(*Window);
    });
    QCOMPARE(Recorder->Boxes.size(), std::size_t(1));
    QCOMPARE(Recorder->Boxes[0].Text, Utf8("Gewënner ass: Spiller 1"));
    QCOMPARE(heardAtBox, TTexts{Utf8("Gewierfelt: 5. Elo op ZIEL. Gewënner ass: Spiller 1.")});
    QCOMPARE(heard, (TTexts{heardAtBox[0],
                            Utf8("D'Spill ass eriwwer. Fir en neit Spill: Alt, Spill, Neit Spill.")}));
  }

  // Neit Spill says that a new board was dealt, and the keyboard is on Start.
  void newGameIsConfirmed() {
    Turn(4);
    QCOMPARE(After([&] { Window->mGameNewClick(); }),
             TTexts{Utf8("Neit Spill: nei Rechenaufgaben op de Felder, all Spillfiguren op START.")});
    QCOMPARE(QApplication::focusWidget(), Control("btStart"));
    QAccessible::setActive(false);
    QCOMPARE(After([&] { Window->mGameNewClick(); }), TTexts{});
  }

  // Hëllef › Hëllef says that the page opens, or why it does not.
  void helpIsConfirmed() {
    struct TCase {
      bool PageThere;
      bool Opens;
      const char* Said;
    };
    const TCase cases[] = {
        {true, true, "D'Hëllef gëtt opgemaach."},
        {true, false, "D'Hëllef konnt net opgemaach ginn: de Computer kann d'Säit net weisen."},
        {false, true, "D'Hëllef konnt net opgemaach ginn: d'Säit gëtt et net."},
    };
    for (const TCase& c : cases) {
      QList<QUrl> asked;
      TfQuib window(Script.Source(), std::make_unique<TBoxRecorder>(), [&](const QUrl& url) {
        asked.append(url);
        return c.Opens;
      });
      QVERIFY(Present(window));
      QAccessible::setActive(true); // the bridge tells the windows that are there
      Listen(window);
      TScratchFolder empty;
      if (!c.PageThere)
        QVERIFY(empty.Enter());
      QCOMPARE(After([&] { window.mHelpHelpClick(); }), TTexts{Utf8(c.Said)});
      QCOMPARE(asked.size(), c.PageThere ? 1 : 0);
    }
  }
  // Alt opens the menu bar from every place the keyboard can be in: its
  // first title is active and the bar has the keyboard.
  void altOpensTheMenu() {
    QMenuBar* bar = Window->menuBar();
    const auto altFrom = [&](QWidget* at, const char* place) {
      at->setFocus();
      QCOMPARE(QApplication::focusWidget(), at);
      QTest::keyPress(at, Qt::Key_Alt, Qt::AltModifier);
      QTest::keyRelease(at, Qt::Key_Alt);
      QVERIFY2(bar->activeAction() == bar->actions().value(0), place);
      QCOMPARE(QApplication::focusWidget(), bar);
      QTest::keyClick(bar, Qt::Key_Escape);
      QVERIFY2(!bar->activeAction(), place);
    };
    altFrom(Control("btStart"), "Start");
    altFrom(Control("edName1"), "a name box");
    Window->btStartClick();
    altFrom(Control("btDice"), "the die");
    altFrom(SceneOf(*Window), "the scene");
  }
};

QTEST_MAIN(TSpeechTest)
#include "speech_test.moc"
