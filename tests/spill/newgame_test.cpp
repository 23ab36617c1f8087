// What a screen reader finds after "Neit Spill" in the middle of a game:
// every item of the new board with its name, role, state and description,
// nothing left of the old game but the bars, which go at the first Start.
#include "scene/sceneaccessible.h"
#include "windowfixture.h"

#include <QAccessible>
#include <QAction>
#include <QLineEdit>

#include <algorithm>

namespace {

// What the reader must find for one item.
struct TExpected {
  QAccessible::Role Role;
  QString Name;
  // Compared exactly, so an empty string demands that the reader says nothing more about the item.
  QString Description;
  // Decides the invisible state and also whether the item counts among the scene's accessible
  // children.
  bool Visible;
  // True when the reader must get an action interface for the item.
  bool Pressable;
};

} // namespace

class TNewGameTest : public QObject, TScriptedWindow {
  Q_OBJECT

  TScene& Scene() { return *SceneOf(*Window); }
  QString Player(int slot) { return QString::fromStdString(Window->Game().PlayerNames()[slot]); }
  void Start() { QTest::mouseClick(Button(*Window, "btStart"), Qt::LeftButton); }
  // The first cell holding the current player's sum, whether struck or not. It is called before
  // the first bar is drawn, so no strike needs skipping.
  int RightCell() {
    const TGame& game = Window->Game();
    const TTask task = game.Tasks()[game.Positions()[game.CurrentPlayer()]];
    for (int c = 0; c < SumCellCount; ++c)
      if (SumCellValues[c] == task.A + task.B)
        return c;
    return -1;
  }

  // A cell's name: its value and which of the cells of that value it is,
  // in the grid's order (the grid holds each value twice or four times).
  static QString CellWords(int cell) {
    constexpr const char* places[] = {"éischt", "zweet", "drëtt", "véiert"};
    const int value = SumCellValues[cell];
    const auto count = std::count(SumCellValues.begin(), SumCellValues.end(), value);
    const auto place = std::count(SumCellValues.begin(), SumCellValues.begin() + cell, value);
    return QString::fromUtf8("%1, dat %2 %3")
        .arg(value)
        .arg(QString::fromUtf8(places[place]), QString::fromUtf8(count == 4 ? "vu véier" : "vun zwee"));
  }

  // The reader's view of every perceived kind of item, from the game.
  TExpected Expected(const QString& name, const std::vector<QString>& struckBy, int face) {
    const TGame& game = Window->Game();
    const auto number = [&](const char* prefix) { return name.mid(int(qstrlen(prefix))).toInt() - 1; };
    if (name.startsWith(QLatin1String("shField"))) {
      const int f = number("shField");
      const TTask t = game.Tasks().at(std::size_t(f));
      const QString title = f == StartField  ? QStringLiteral("START")
                            : f == GoalField ? QStringLiteral("ZIEL")
                                             : QStringLiteral("Feld %1: %2 plus %3").arg(f).arg(t.A).arg(t.B);
      return {QAccessible::Graphic, title, {}, true, false};
    }
    if (name.startsWith(QLatin1String("shPlayer"))) {
      const int p = number("shPlayer");
      return {QAccessible::Graphic, QStringLiteral("Spillfigur: ") + Player(p), QStringLiteral("START"),
              p < game.PlayerCount(), false};
    }
    if (name.startsWith(QLatin1String("shColor"))) {
      const int p = number("shColor");
      return {QAccessible::Button, QStringLiteral("Faarf: ") + Player(p),
              p == 0   ? QStringLiteral("Rout")
              : p == 1 ? QStringLiteral("Blo")
              : p == 2 ? QString::fromUtf8("Knallgréng")
                       : QStringLiteral("Giel"),
              p < game.PlayerCount(), true};
    }
    if (name.startsWith(QLatin1String("stSum"))) {
      const int c = number("stSum");
      const QString by = struckBy[c];
      // Free while the current player's bar is not in it.
      const bool free = !by.split(QStringLiteral(", ")).contains(Player(game.CurrentPlayer()));
      const QString state = free ? QString::fromUtf8("fräi") : QString::fromUtf8("net méi fräi");
      return {QAccessible::Button, CellWords(c),
              by.isEmpty() ? state : state + QString::fromUtf8(". Duerchgestrach vun: ") + by, true, true};
    }
    if (name == QLatin1String("imDice"))
      return {QAccessible::Graphic, QStringLiteral("Wierfel: %1").arg(face), {}, true, false};
    if (name.startsWith(QLatin1String("la")) || name.startsWith(QLatin1String("Label")) ||
        name == QLatin1String("StaticText1"))
      return {QAccessible::StaticText, Scene().Item(Scene().Find(name)).Text, {}, true, false};
    return {QAccessible::NoRole, QStringLiteral("<unexpected item %1>").arg(name), {}, false, false};
  }

  // Every item the reader perceives, and none it must not.
  void CompareReader(const std::vector<QString>& struckBy, int face, int bars) {
    TScene& scene = Scene();
    QAccessibleInterface* own = QAccessible::queryAccessibleInterface(&scene);
    QVERIFY(own);
    int index = 0;
    int shownBars = 0;
    for (int i = 0; i < scene.Count(); ++i) {
      const TItem handle(i);
      const TSceneItem& item = scene.Item(handle);
      QAccessibleInterface* reader = ItemAccessible(scene, handle);
      if (item.Access == iaNone) {
        QVERIFY2(!item.Name.startsWith(QLatin1String("stSum")) &&
                     !item.Name.startsWith(QLatin1String("shPlayer")) &&
                     !item.Name.startsWith(QLatin1String("shField")),
                 qPrintable(item.Name));
        continue;
      }
      QVERIFY(reader);
      if (item.Name.startsWith(QLatin1String("MarkShape"))) {
        shownBars += item.Visible;
        QCOMPARE(reader->role(), QAccessible::Graphic);
        QCOMPARE(reader->state().invisible, !item.Visible);
        if (item.Visible)
          QCOMPARE(own->indexOfChild(reader), index++);
        else
          QCOMPARE(own->indexOfChild(reader), -1);
        continue;
      }
      const TExpected want = Expected(item.Name, struckBy, face);
      QVERIFY2(reader->role() == want.Role, qPrintable(item.Name));
      QCOMPARE(reader->text(QAccessible::Name), want.Name);
      QVERIFY2(reader->text(QAccessible::Description) == want.Description,
               qPrintable(item.Name + QStringLiteral(": ") + reader->text(QAccessible::Description)));
      QVERIFY2(reader->state().invisible == !want.Visible, qPrintable(item.Name));
      QVERIFY2(bool(reader->actionInterface()) == want.Pressable, qPrintable(item.Name));
      QVERIFY2(own->indexOfChild(reader) == (want.Visible ? index : -1), qPrintable(item.Name));
      index += want.Visible;
      if (want.Visible)
        QCOMPARE(own->child(own->indexOfChild(reader)), reader);
    }
    QCOMPARE(own->childCount(), index);
    QCOMPARE(shownBars, bars);
    // The real controls: nobody's turn, empty steps named by their captions.
    for (int p = 1; p <= MaxPlayers; ++p) {
      auto* box =
          QAccessible::queryAccessibleInterface(Find<QWidget>(*Window, QStringLiteral("edName%1").arg(p)));
      QCOMPARE(box->text(QAccessible::Name), QStringLiteral("Numm vum Spiller %1").arg(p));
      QCOMPARE(box->text(QAccessible::Description), QString());
      QCOMPARE(box->state().readOnly, false);
    }
    for (const char* step : {"edMove", "edCalc", "edResult", "edMoveBack"})
      QVERIFY2(QAccessible::queryAccessibleInterface(Find<QWidget>(*Window, QString::fromLatin1(step)))
                   ->text(QAccessible::Value)
                   .isEmpty(),
               step);
  }

private slots:
  void init() { QVERIFY(Open()); }
  void cleanup() { Close(); }

  // Anna strikes her sum, Ben rolls and is asked; then a new game, and its first Start.
  void readerAfterANewGame() {
    auto* name = Find<QLineEdit>(*Window, QStringLiteral("edName1"));
    QTest::mouseClick(name, Qt::LeftButton);
    // Typing then replaces the old name instead of adding to it.
    name->selectAll();
    QTest::keyClicks(name, QStringLiteral("Anna"));
    QTest::keyClick(name, Qt::Key_Return);
    Window->findChild<QAction*>(QStringLiteral("mOptionsPlayers3"))->trigger();
    Start();
    Script.Roll({1, 2, 3, 4, 5, 6, 1, 2, 3, 5});
    PlayRoll(*Window);
    // Taken before the click, while Anna is still the current player and her task is the one
    // asked.
    const int struck = RightCell();
    ClickItem(*Window, QStringLiteral("stSum%1").arg(struck + 1));
    Start();
    // The last face, 2, stays on the dice through the new game and is what CompareReader expects
    // below.
    Script.Roll({1, 2, 3, 4, 5, 6, 1, 2, 3, 2});
    PlayRoll(*Window);
    // A copy, so the old tasks outlast the new deal.
    const std::array<TTask, FieldCount> before = Window->Game().Tasks();

    Window->findChild<QAction*>(QStringLiteral("mGameNew"))->trigger();
    int dealtAnew = 0;
    for (int f = 0; f < FieldCount; ++f)
      dealtAnew += Window->Game().Tasks()[f].A != before[f].A || Window->Game().Tasks()[f].B != before[f].B;
    // One changed field is enough, so a field that gets the same task again does no harm.
    QVERIFY(dealtAnew > 0);
    std::vector<QString> struckBy(SumCellCount);
    // Anna's bar is the only one, as Ben has not answered.
    struckBy[struck] = QStringLiteral("Anna");
    CompareReader(struckBy, 2, 1);
    // A failed check inside CompareReader leaves only that method, so the test has to stop here
    // itself.
    if (QTest::currentTestFailed())
      return;
    Start(); // the old game's bars go, and with them what the cells say of them: all are free
    for (int c = 0; c < SumCellCount; ++c)
      QCOMPARE(ItemAccessible(Scene(), Scene().Find(QStringLiteral("stSum%1").arg(c + 1)))
                   ->text(QAccessible::Description),
               QString::fromUtf8("fräi"));
    QVERIFY(ItemAccessible(Scene(), Scene().Find(QStringLiteral("MarkShape1")))->state().invisible);
  }
};

QTEST_MAIN(TNewGameTest)
#include "newgame_test.moc"
