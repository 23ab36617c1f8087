// Every menu item chosen as a user chooses it, through the opened menus:
// its place and caption, the check marks of its group, and the rule it sets
// as the game then plays it.
#include "windowfixture.h"

#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>

#include <vector>

namespace {

struct TItemCase {
  const char* Path[3]; // the menu titles down to the item
  const char* Name;
};

const TItemCase Items[] = {
    {{"Spill", "Neit Spill"}, "mGameNew"},
    {{"Spill", "Verloossen"}, "mGameExit"},
    {{"Astellungen", "Spiller", "1 Spiller"}, "mOptionsPlayers1"},
    {{"Astellungen", "Spiller", "2 Spiller"}, "mOptionsPlayers2"},
    {{"Astellungen", "Spiller", "3 Spiller"}, "mOptionsPlayers3"},
    {{"Astellungen", "Spiller", "4 Spiller"}, "mOptionsPlayers4"},
    {{"Astellungen", "Rechefeeler", "2 Felder zréckréckelen"}, "mOptionsMistake1"},
    {{"Astellungen", "Rechefeeler", "3 Felder zréckréckelen"}, "mOptionsMistake2"},
    {{"Astellungen", "Rechefeeler", "Zréck op d'Feld vu virdrun"}, "mOptionsMistake3"},
    {{"Astellungen", "Am Zil ukommen", "D'Zil passéieren däerfen"}, "mOptionsArrivalPass"},
    {{"Astellungen", "Am Zil ukommen", "Genau Wierfelpunkten"}, "mOptionsArrivalWait"},
    {{"Hëllef", "Hëllef"}, "mHelpHelp"},
    {{"Hëllef", "Info"}, "mHelpAbout"},
};

// A wrong answer after rolling three from START, under each mistake rule.
struct TMistakeCase {
  const char* Item;
  TMistakeRule Rule;
  int Field;         // where the pawn stands afterwards
  const char* Shown; // what step 5 says
};
const TMistakeCase Mistakes[] = {
    {"mOptionsMistake2", mrBackThree, 0, "3 Felder zréckréckelen"},
    {"mOptionsMistake1", mrBackTwo, 1, "2 Felder zréckréckelen"},
    {"mOptionsMistake3", mrBackToPrevious, 0, "Op d'Feld vu virdrun zréckréckelen"},
    {"mOptionsMistake1", mrBackTwo, 1, "2 Felder zréckréckelen"},
};

} // namespace

class TMenuTest : public QObject, TScriptedWindow {
  Q_OBJECT

  QAction* Action(const char* name) { return Find<QAction>(*Window, QString::fromLatin1(name)); }
  bool Checked(const char* name) { return Action(name)->isChecked(); }

  // The action with this caption among the actions of a menu or the menu bar.
  static QAction* Titled(const QList<QAction*>& actions, const char* caption) {
    for (QAction* action : actions)
      if (action->text() == QString::fromUtf8(caption))
        return action;
    return nullptr;
  }

  // Opens the menus along the path as a user does, with the mouse on the
  // menu bar and the keyboard in the menus, and presses Enter on the item.
  // False when a title or an item on the way is greyed or missing.
  bool Choose(const TItemCase& item) {
    QMenuBar* bar = Window->menuBar();
    QAction* step = Titled(bar->actions(), item.Path[0]);
    if (!step || !step->isEnabled() || !step->isVisible())
      return false;
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->actionGeometry(step).center());
    QMenu* menu = step->menu();
    if (!menu || !menu->isVisible())
      return false;
    for (int depth = 1; depth < 3 && item.Path[depth]; ++depth) {
      step = Titled(menu->actions(), item.Path[depth]);
      if (!step || !step->isEnabled() || !step->isVisible())
        return false;
      menu->setActiveAction(step);
      if (depth + 1 < 3 && item.Path[depth + 1]) {
        QTest::keyClick(menu, Qt::Key_Right);
        menu = step->menu();
        if (!menu || !menu->isVisible())
          return false;
      }
    }
    if (step != Action(item.Name))
      return false;
    QTest::keyClick(menu, Qt::Key_Return);
    QCoreApplication::processEvents();
    return true;
  }
  bool Choose(const char* name) {
    for (const TItemCase& item : Items)
      if (QLatin1String(item.Name) == QLatin1String(name))
        return Choose(item);
    return false;
  }
  int VisibleNameBoxes() {
    int shown = 0;
    for (int p = 1; p <= MaxPlayers; ++p) {
      const bool name = Find<QWidget>(*Window, QStringLiteral("edName%1").arg(p))->isVisible();
      auto* number = Find<QLineEdit>(*Window, QStringLiteral("edPlayer%1").arg(p));
      if (number->isVisible() != name || number->text() != QString::number(p))
        return -1; // a row shown in part
      shown += name;
    }
    return shown;
  }
  void Start() { QTest::mouseClick(Button(*Window, "btStart"), Qt::LeftButton); }
  // A cell of the current task's sum that the current player has not struck.
  int RightCell() {
    const TGame& game = Window->Game();
    const TTask task = game.Tasks()[game.Positions()[game.CurrentPlayer()]];
    for (int c = 0; c < SumCellCount; ++c) {
      bool struck = false;
      for (int m = 0; m < game.MarkCount(); ++m)
        struck = struck || (game.Marks()[m].Cell == c && game.Marks()[m].Player == game.CurrentPlayer());
      if (SumCellValues[c] == task.A + task.B && !struck)
        return c;
    }
    return -1;
  }

private slots:
  void init() { QVERIFY(Open()); }
  void cleanup() { Close(); }

  // Each item sits in its menu under its caption, with no shortcut; the
  // settings are check items, the others not.
  void everyItemInItsPlace() {
    for (const TItemCase& item : Items) {
      QAction* action = Action(item.Name);
      QVERIFY2(action, item.Name);
      QVERIFY2(action->shortcut().isEmpty() && action->icon().isNull(), item.Name);
      QVERIFY2(action->isCheckable() == QByteArray(item.Name).startsWith("mOptions"), item.Name);
      QVERIFY2(!action->text().contains(QLatin1Char('&')), item.Name);
    }
    QStringList titles;
    for (QAction* title : Window->menuBar()->actions())
      titles << title->text();
    QCOMPARE(titles, (QStringList{QStringLiteral("Spill"), QStringLiteral("Astellungen"),
                                  QString::fromUtf8("Hëllef")}));
  }

  // Each settings item through the menus: its group's marks, and the value in force.
  void settingsItemsSetTheirMarks() {
    const std::vector<std::vector<const char*>> groups = {
        {"mOptionsPlayers1", "mOptionsPlayers2", "mOptionsPlayers3", "mOptionsPlayers4"},
        {"mOptionsMistake1", "mOptionsMistake2", "mOptionsMistake3"},
        {"mOptionsArrivalPass", "mOptionsArrivalWait"},
    };
    // At start: two players, two fields back, passing the goal allowed.
    for (const char* marked : {"mOptionsPlayers2", "mOptionsMistake1", "mOptionsArrivalPass"})
      QVERIFY2(Checked(marked), marked);
    for (const auto& group : groups)
      for (const char* chosen : group)
        for (int twice = 0; twice < 2; ++twice) {
          QVERIFY2(Choose(chosen), chosen);
          for (const char* other : group)
            QVERIFY2(Checked(other) == (other == chosen), other);
          const TGame& game = Window->Game();
          const int index = int(std::find(group.begin(), group.end(), chosen) - group.begin());
          if (group.size() == 4) {
            QCOMPARE(game.PlayerCount(), index + 1);
            QCOMPARE(VisibleNameBoxes(), index + 1);
          } else if (group.size() == 3) {
            QCOMPARE(int(game.MistakeRule()), index);
          } else {
            QCOMPARE(int(game.ArrivalRule()), index);
          }
        }
  }

  // The mistake rules as they play, back to the default one; the settings
  // cannot be chosen during a game and keep their marks.
  void mistakeRulesAsTheyPlay() {
    QVERIFY(Choose("mOptionsPlayers1"));
    for (const TMistakeCase& c : Mistakes) {
      QVERIFY2(Choose(c.Item), c.Item);
      QCOMPARE(Window->Game().MistakeRule(), c.Rule);
      Start();
      QVERIFY2(!Choose("mOptionsMistake2"), "the settings are greyed during a game");
      QCOMPARE(Window->Game().MistakeRule(), c.Rule);
      Script.RollOnce(3);
      PlayRoll(*Window);
      ClickItem(*Window, QStringLiteral("stSum1")); // 11 is never a task's sum
      QCOMPARE(Window->Game().Positions()[0], c.Field);
      QCOMPARE(Find<QLineEdit>(*Window, QStringLiteral("edMoveBack"))->text(), QString::fromUtf8(c.Shown));
      QVERIFY(Choose("mGameNew"));
      QCOMPARE(Window->Game().Phase(), tpSetup);
    }
    QVERIFY(Checked("mOptionsMistake1"));
  }

  // With the exact-roll rule a pawn four fields before the goal cannot move
  // by six; with the other it reaches the goal.
  void arrivalRulesAsTheyPlay() {
    QVERIFY(Choose("mOptionsPlayers1"));
    for (const char* rule : {"mOptionsArrivalWait", "mOptionsArrivalPass"}) {
      QVERIFY(Choose("mGameNew"));
      QVERIFY(Choose(rule));
      for (int turn = 0; turn < 5; ++turn) {
        Start();
        Script.RollOnce(turn < 4 ? 6 : 1);
        PlayRoll(*Window);
        ClickItem(*Window, QStringLiteral("stSum%1").arg(RightCell() + 1));
      }
      QCOMPARE(Window->Game().Positions()[0], 25);
      Start();
      Script.RollOnce(6);
      PlayRoll(*Window);
      const bool exact = QByteArray(rule) == "mOptionsArrivalWait";
      QCOMPARE(Window->Game().Positions()[0], exact ? 25 : GoalField);
      QCOMPARE(Window->Game().Phase(), exact ? tpTurnDone : tpGameOver);
    }
  }

  void newGameHelpAboutAndExit() {
    Start();
    Script.RollOnce(2);
    PlayRoll(*Window);
    QVERIFY(Choose("mGameNew"));
    QCOMPARE(Window->Game().Phase(), tpSetup);
    QCOMPARE(Drawn(*Window, QStringLiteral("shPlayer1")).Rect.topLeft(), QPoint(20, 69));
    QCOMPARE(Button(*Window, "btStart")->text(), QStringLiteral("Start"));

    QList<QUrl> opened;
    Window->SetHelpOpener([&](const QUrl& url) { opened.append(url); });
    QVERIFY(Choose("mHelpHelp"));
    QCOMPARE(opened,
             QList<QUrl>{QUrl::fromLocalFile(QDir::current().absoluteFilePath(QStringLiteral("help.html")))});
    QVERIFY(Choose("mHelpAbout"));
    QCOMPARE(Recorder->Boxes.size(), std::size_t(1));
    QCOMPARE(Recorder->Boxes[0].Caption, QStringLiteral("Info \"Talvenko\""));

    Start();
    QVERIFY(Choose("mGameExit")); // also during a game
    QVERIFY(!Window->isVisible());
  }
};

QTEST_MAIN(TMenuTest)
#include "menu_test.moc"
