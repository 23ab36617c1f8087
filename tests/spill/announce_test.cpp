// What a screen reader is told while the focus stays on the buttons: one
// notification per step of a turn with that step's texts, the current step and
// player exposed in words, Luxembourgish as the language.
#include "access/announcer.h"
#include "scene/sceneaccessible.h"
#include "showrecorder.h"
#include "windowfixture.h"

#include <QAccessible>
#include <QEvent>
#include <QLineEdit>
#include <QLocale>

#include <algorithm>
#include <vector>

class TAnnounceTest : public QObject, TScriptedWindow {
  Q_OBJECT

  QString Task() { return Find<QLineEdit>(*Window, QStringLiteral("edCalc"))->text(); }
  // The task in words: "19 plus 8" for "19 + 8 = ?".
  QString Spoken() {
    const QStringList parts = Task().split(QLatin1Char(' '));
    return parts.value(0) + QStringLiteral(" plus ") + parts.value(2) + QLatin1Char('.');
  }
  int Sum() {
    const QStringList parts = Task().split(QLatin1Char(' '));
    return parts.value(0).toInt() + parts.value(2).toInt();
  }
  // The first cell of that value the player has not struck yet.
  int CellOf(int value, int player = 0) {
    const TGame& game = Window->Game();
    const auto struck = [&](int cell) {
      return std::any_of(game.Marks().begin(), game.Marks().begin() + game.MarkCount(),
                         [&](const TStrikeMark& m) { return m.Cell == cell && m.Player == player; });
    };
    for (int c = 0; c < SumCellCount; ++c)
      if (SumCellValues[c] == value && !struck(c))
        return c;
    return -1;
  }
  // Runs one user action and returns what was announced after it.
  template <class F> std::vector<QString> After(F&& action) { return Recorder.After(action); }
  TShowRecorder Recorder;
  // What a screen reader reads as the description of a control or scene item.
  QString Description(const char* name) {
    const QString control = QString::fromLatin1(name);
    if (auto* widget = Window->findChild<QWidget*>(control))
      return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Description);
    const TItem item = SceneOf(*Window)->Find(control);
    return item.Valid() ? ItemAccessible(*SceneOf(*Window), item)->text(QAccessible::Description)
                        : QStringLiteral("(no %1)").arg(control);
  }

private slots:
  void init() {
    QVERIFY(Open());
    QWidget* announcer = Find<QWidget>(*Window, QStringLiteral("announcer"));
    QVERIFY(announcer);
    QVERIFY(!announcer->isVisible()); // nothing to say before the first turn
    announcer->installEventFilter(&Recorder);
  }
  void cleanup() { Close(); }

  void oneNotificationPerStep() {
    using TTexts = std::vector<QString>;
    QPushButton* start = Button(*Window, "btStart");
    QCOMPARE(After([&] { QTest::mouseClick(start, Qt::LeftButton); }),
             TTexts{QStringLiteral("Ronn 1: SPILLER 1.")});
    Script.RollOnce(3);
    TTexts rolled = After([&] { PlayRoll(*Window); });
    QCOMPARE(rolled,
             TTexts{QStringLiteral("3 Felder. Feld 3: ") + Spoken()}); // the field and its task in words
    QVERIFY(Task().endsWith(QStringLiteral(" = ?")));
    const int sum = Sum();
    const int left = static_cast<int>(std::count(SumCellValues.begin(), SumCellValues.end(), sum)) - 1;
    QCOMPARE(
        After([&] { Window->stSumClick(CellOf(sum)); }),
        TTexts{QString::fromUtf8("Richteg Äntwert. %1 duerchgestrach, nach %2 fräi.").arg(sum).arg(left)});
    QCOMPARE(After([&] { QTest::mouseClick(start, Qt::LeftButton); }),
             TTexts{QStringLiteral("Ronn 1: SPILLER 2.")});
    Script.RollOnce(1);
    rolled = After([&] { PlayRoll(*Window); });
    QCOMPARE(rolled, TTexts{QStringLiteral("1 Feld. Feld 1: ") + Spoken()});
    QVERIFY(Sum() != 11);                                    // both numbers of a task are 7 or more
    QCOMPARE(After([&] { Window->stSumClick(CellOf(11)); }), // from field 1 back to START
             TTexts{QString::fromUtf8(
                 "Falsch Äntwert. 11 duerchgestrach, nach 1 fräi. 2 Felder zréckréckelen. Elo op START.")});
    QCOMPARE(After([&] { Window->stSumClick(CellOf(Sum())); }), TTexts{}); // no answer is awaited
  }

  // Each strike says how many cells of its value the player has left: the
  // four cells of 15, struck one after the other by one player (a right
  // answer where the task's sum is 15, else a wrong one).
  void strikeSaysTheCellsLeft() {
    Window->mOptionsPlayersClick(1);
    QPushButton* start = Button(*Window, "btStart");
    const char* const left[] = {"nach 3 fräi.", "nach 2 fräi.", "nach 1 fräi.", "keng méi fräi."};
    for (const char* expected : left) {
      After([&] { QTest::mouseClick(start, Qt::LeftButton); });
      Script.RollOnce(1);
      After([&] { PlayRoll(*Window); });
      const std::vector<QString> said = After([&] { Window->stSumClick(CellOf(15)); });
      QCOMPARE(said.size(), std::size_t(1));
      QVERIFY2(said[0].contains(QStringLiteral("15 duerchgestrach, ") + QString::fromUtf8(expected)),
               qPrintable(said[0]));
    }
  }

  // One player who rolls six every time reaches field 24 in four turns; with
  // the exact-roll rule the fifth six cannot be moved, and the five fields
  // still needed are said, not shown.
  void blockedMoveIsAnnounced() {
    using TTexts = std::vector<QString>;
    Window->mOptionsPlayersClick(1);
    Window->mOptionsArrivalClick(arExactRoll);
    QPushButton* start = Button(*Window, "btStart");
    for (int turn = 0; turn < 4; ++turn) {
      After([&] { QTest::mouseClick(start, Qt::LeftButton); });
      Script.RollOnce(6);
      After([&] { PlayRoll(*Window); });
      After([&] { Window->stSumClick(CellOf(Sum())); });
    }
    QCOMPARE(Window->Game().Positions()[0], 24);
    QCOMPARE(After([&] { QTest::mouseClick(start, Qt::LeftButton); }),
             TTexts{QStringLiteral("Ronn 5: SPILLER 1.")});
    Script.RollOnce(6);
    QCOMPARE(After([&] { PlayRoll(*Window); }),
             TTexts{QString::fromUtf8("Kann net réckelen! Gewierfelt: 6. Nach 5 Felder bis ZIEL.")});
    QCOMPARE(Find<QLineEdit>(*Window, QStringLiteral("edMove"))->text(),
             QString::fromUtf8("Kann net réckelen!"));
  }

  void turnAndStepInWords() {
    QCOMPARE(Description("edName1"), QString());
    QTest::mouseClick(Button(*Window, "btStart"), Qt::LeftButton);
    QCOMPARE(Description("edName1"), QStringLiteral("ass drun"));
    QCOMPARE(Description("edName2"), QString());
    QCOMPARE(Description("laDice"), QString::fromUtf8("aktuelle Schrëtt"));
    QCOMPARE(Description("laCalc"), QString());
    Script.RollOnce(2);
    PlayRoll(*Window);
    for (const char* step : {"laMove", "laCalc", "laResult"})
      QVERIFY2(Description(step) == QString::fromUtf8("aktuelle Schrëtt"), step);
    QCOMPARE(Description("laDice"), QString());
  }

  void languageIsLuxembourgish() {
    SetAccessibleLanguage();
    QCOMPARE(QLocale().language(), QLocale::Luxembourgish);
    QCOMPARE(QLocale().name(), QStringLiteral("lb_LU"));
  }
};

QTEST_MAIN(TAnnounceTest)
#include "announce_test.moc"
