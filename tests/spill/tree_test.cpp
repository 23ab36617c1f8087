// The accessibility tree at its edges, as a screen reader walks it and as the
// bridge hears of the changes of the scene and the menus (a listener in its
// place): hit tests on bare points and on every item, leaf items
// without children, the scene's events for swatches and cells, the menu
// entries, the name boxes with their text runs, the number boxes and the
// picker.
#include "scene/assistive.h"
#include "scene/sceneaccessible.h"
#include "widgets/nameedit.h"
#include "windowfixture.h"

#include <QAccessible>
#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <vector>

namespace {

// One event as the bridge would get it.
struct TEvent {
  QAccessible::Event Type;
  QAccessibleInterface* Source;
  QAccessible::State Changed; // of a state change
};
std::vector<TEvent> Heard;

void Hear(QAccessibleEvent* event) {
  QAccessible::State changed;
  if (event->type() == QAccessible::StateChanged)
    changed = static_cast<QAccessibleStateChangeEvent*>(event)->changedStates();
  Heard.push_back({event->type(), event->accessibleInterface(), changed});
}

} // namespace

class TTreeTest : public QObject, TScriptedWindow {
  Q_OBJECT

  TScene& Scene() { return *SceneOf(*Window); }
  QAccessibleInterface* Own() { return QAccessible::queryAccessibleInterface(&Scene()); }
  QAccessibleInterface* Of(TItem item) { return ItemAccessible(Scene(), item); }
  QAccessibleInterface* Of(const QString& name) { return Of(Scene().Find(name)); }
  QAccessibleInterface* Of(QObject* object) { return QAccessible::queryAccessibleInterface(object); }
  bool Perceived(int i) {
    const TSceneItem& item = Scene().Item(TItem(i));
    return item.Access != iaNone && item.Visible;
  }
  // What a screen reader's hit test at the point of the scene finds.
  QAccessibleInterface* HitAt(const QPoint& at) {
    const QPoint global = Scene().mapToGlobal(at);
    return Own()->childAt(global.x(), global.y());
  }
  // The topmost perceived item at the point of the scene, from the table; none if bare.
  TItem TopmostAt(const QPoint& at) {
    for (int i = Scene().Count() - 1; i >= 0; --i)
      if (Perceived(i) && Scene().Area(TItem(i)).contains(at))
        return TItem(i);
    return {};
  }
  bool HeardOf(QAccessible::Event type, QAccessibleInterface* source, std::size_t since) {
    for (std::size_t i = since; i < Heard.size(); ++i)
      if (Heard[i].Type == type && Heard[i].Source == source)
        return true;
    return false;
  }

  // Checks each entry of the bar and of every menu below it, as a screen
  // reader walks them with no menu open, and counts them.
  void CheckMenuEntries(QMenuBar* bar, int& entries) {
    std::vector<std::pair<QWidget*, QAccessibleInterface*>> owners{{bar, Of(bar)}};
    for (std::size_t o = 0; o < owners.size(); ++o) {
      const auto [owner, own] = owners[o];
      QCOMPARE(own->childCount(), int(owner->actions().size()));
      for (int i = 0; i < own->childCount(); ++i, ++entries) {
        QAction* action = owner->actions()[i];
        QAccessibleInterface* entry = own->child(i);
        const QByteArray name = action->text().toUtf8();
        QVERIFY2(entry && entry->object() == action && own->indexOfChild(entry) == i, name);
        QVERIFY2(entry->parent() == own, name);
        QVERIFY2(entry->childCount() == (action->menu() ? 1 : 0), name);
        QVERIFY2(!entry->child(1) && !entry->child(-1), name);
        const QAccessible::State state = entry->state();
        QVERIFY2(state.checkable == action->isCheckable() && state.checked == action->isChecked(), name);
        QVERIFY2(!state.focused, name); // no menu is open
        QVERIFY2(state.invisible == !owner->isVisible(), name);
        QVERIFY2(state.disabled == !action->isEnabled(), name);
        const QPoint middle = entry->rect().center();
        QVERIFY2(!owner->isVisible() || own->childAt(middle.x(), middle.y()) == entry, name);
        QVERIFY2(entry->role() == (action->menu() ? QAccessible::PopupMenu : QAccessible::MenuItem), name);
        if (QMenu* menu = action->menu()) {
          QVERIFY2(entry->child(0) == Of(menu) && entry->indexOfChild(Of(menu)) == 0, name);
          QVERIFY2(Of(menu)->parent() == entry, name);
          owners.emplace_back(menu, Of(menu));
        }
      }
    }
  }

private slots:
  void init() {
    Heard.clear();
    ListenInsteadOfBridge(Hear);
    QVERIFY(OpenWithReader());
  }
  void cleanup() {
    CloseWithReader();
    ListenInsteadOfBridge({});
  }

  // Every perceived item answers a hit test at its middle, or the item over
  // it does; a point on no perceived item, or off the scene, finds nothing.
  void hitTestsOnItemsAndBarePoints() {
    for (int round = 0; round < 2; ++round) {
      for (int i = 0; i < Scene().Count(); ++i) {
        const TItem item(i);
        const QPoint middle = Scene().Area(item).center();
        QAccessibleInterface* hit = HitAt(middle);
        QVERIFY2(hit == Of(TopmostAt(middle)), qPrintable(Scene().Item(item).Name));
        if (Perceived(i))
          QVERIFY2(hit && hit->rect().contains(Scene().mapToGlobal(middle)),
                   qPrintable(Scene().Item(item).Name));
      }
      int bare = 0;
      for (int y = -4; y < Scene().height() + 8; y += 6)
        for (int x = -4; x < Scene().width() + 8; x += 6)
          if (!TopmostAt({x, y}).Valid()) {
            QVERIFY2(!HitAt({x, y}), qPrintable(QStringLiteral("%1, %2").arg(x).arg(y)));
            ++bare;
          }
      QVERIFY(bare > 1000); // the board's ground, between the panels, and around the scene
      QTest::mouseClick(Button(*Window, "btStart"), Qt::LeftButton); // the game shows other items
      Script.RollOnce(5);
      PlayRoll(*Window);
    }
  }

  // An item is a leaf: no child, by index, by point or by search; its parent is the scene.
  void itemsAreLeaves() {
    for (int i = 0; i < Scene().Count(); ++i) {
      QAccessibleInterface* item = Of(TItem(i));
      QVERIFY(item);
      const QPoint middle = item->rect().center();
      const QByteArray bytes = Scene().Item(TItem(i)).Name.toUtf8();
      const char* name = bytes.constData();
      QVERIFY2(item->childCount() == 0, name);
      QVERIFY2(!item->child(0) && !item->child(-1), name);
      QVERIFY2(!item->childAt(middle.x(), middle.y()), name);
      QVERIFY2(item->indexOfChild(Of(TItem((i + 1) % Scene().Count()))) == -1, name);
      QVERIFY2(!item->focusChild(), name);
      QVERIFY2(item->parent() == Own(), name);
    }
    QVERIFY(!Of(TItem()));
    QVERIFY(!Of(TItem(Scene().Count())));
  }

  // Each tile has one object with its name and its task; no other perceived
  // item says the task beside it.
  void eachFieldHasOneName() {
    QStringList names;
    for (int i = 0; i < Own()->childCount(); ++i)
      names << Own()->child(i)->text(QAccessible::Name);
    for (int f = 0; f < FieldCount; ++f) {
      const QString caption = Scene().Item(Scene().Find(QStringLiteral("TaskText%1").arg(f + 1))).Text;
      if (f != StartField && f != GoalField)
        QVERIFY2(names.count(caption) == 0, qPrintable(caption));
      QCOMPARE(names.filter(QStringLiteral("Feld %1: ").arg(f)).size(),
               f == StartField || f == GoalField ? 0 : 1);
    }
    QCOMPARE(names.count(QStringLiteral("START")), 1);
    QCOMPARE(names.count(QStringLiteral("ZIEL")), 1);
  }

  // The scene's changes reach the bridge from the item's own object: a
  // swatch renamed, shown and hidden; the keyboard on a swatch and a cell; a
  // cell struck.
  void sceneEventsReachTheBridge() {
    const TItem swatch = Scene().Find(QStringLiteral("shColor1"));
    std::size_t since = Heard.size();
    Rename(*Window, 0, QStringLiteral("Mia"));
    QVERIFY(HeardOf(QAccessible::NameChanged, Of(swatch), since));
    QCOMPARE(Of(swatch)->text(QAccessible::Name), QStringLiteral("Faarf: Mia"));

    since = Heard.size();
    Window->mOptionsPlayersClick(4);
    QVERIFY(HeardOf(QAccessible::ObjectShow, Of(QStringLiteral("shColor4")), since));
    Window->mOptionsPlayersClick(1);
    QVERIFY(HeardOf(QAccessible::ObjectHide, Of(QStringLiteral("shColor3")), since));

    for (const char* name : {"shColor1", "stSum1", "stSum30"}) {
      Scene().setFocus(Qt::TabFocusReason);
      since = Heard.size();
      Scene().SetFocused(Scene().Find(QString::fromLatin1(name)));
      QCoreApplication::processEvents(); // the focus is told once it has settled
      QVERIFY2(HeardOf(QAccessible::Focus, Of(QString::fromLatin1(name)), since), name);
      QVERIFY2(Own()->focusChild() == Of(QString::fromLatin1(name)), name);
      QVERIFY2(Of(QString::fromLatin1(name))->state().focused, name);
    }

    QTest::mouseClick(Button(*Window, "btStart"), Qt::LeftButton);
    Script.RollOnce(2);
    PlayRoll(*Window);
    since = Heard.size();
    ClickItem(*Window, QStringLiteral("stSum1")); // 11, never a task's sum
    QVERIFY(HeardOf(QAccessible::DescriptionChanged, Of(QStringLiteral("stSum1")), since));
    QVERIFY(HeardOf(QAccessible::ObjectShow, Of(QStringLiteral("MarkShape1")), since));
  }

  // Each entry of the bar and of every menu, before and during a game: a
  // child for the menu it opens and none else, checkable where it has a
  // check mark, shown only while its menu is, greyed where its action is
  // (the settings during a game), found by a hit test at its middle while
  // shown, focused only while it is the active one of its shown menu.
  void menuEntries() {
    QMenuBar* bar = Window->menuBar();
    for (bool playing : {false, true}) {
      if (playing)
        QTest::mouseClick(Button(*Window, "btStart"), Qt::LeftButton);
      QCOMPARE(Of(bar)->child(1)->state().disabled, playing); // Astellungen
      int entries = 0;
      CheckMenuEntries(bar, entries);
      if (QTest::currentTestFailed())
        return;
      QCOMPARE(entries, 3 + 2 + 3 + 2 + 4 + 3 + 2);
    }

    QMenu* game = bar->actions()[0]->menu();
    bar->setActiveAction(bar->actions()[0]);
    QTRY_VERIFY(game->isVisible());
    game->setActiveAction(game->actions()[1]);
    for (int i = 0; i < 2; ++i) {
      QAccessibleInterface* entry = Of(game)->child(i);
      QCOMPARE(entry->state().focused, i == 1);
      QVERIFY(!entry->state().invisible);
      const QPoint middle = entry->rect().center();
      QCOMPARE(Of(game)->childAt(middle.x(), middle.y()), entry);
    }
    game->hide();
  }

  // A check mark that comes or goes, by the menu or by the game, is told
  // from the entry's own object.
  void checkMarksAreTold() {
    QMenu* players = Find<QMenu>(*Window, QStringLiteral("mOptionsPlayers"));
    QAccessibleInterface* own = Of(players);
    QVERIFY(own);
    for (int count : {3, 1, 4}) {
      const std::size_t since = Heard.size();
      if (count == 1)
        Window->mOptionsPlayersClick(count); // as the window's handler sets it
      else
        players->actions()[count - 1]->trigger();
      QCoreApplication::processEvents();
      for (int i = 0; i < MaxPlayers; ++i)
        QCOMPARE(own->child(i)->state().checked, i == count - 1);
      int told = 0;
      for (std::size_t e = since; e < Heard.size(); ++e)
        if (Heard[e].Type == QAccessible::StateChanged && Heard[e].Changed.checked) {
          QVERIFY(own->indexOfChild(Heard[e].Source) >= 0);
          ++told;
        }
      QCOMPARE(told, 2); // the new mark and the old one
    }
  }
};

QTEST_MAIN(TTreeTest)
#include "tree_test.moc"
