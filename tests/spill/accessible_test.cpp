// What a screen reader hears: the names of the controls without text follow
// the game, the controls with text report it, and the window has its icon.
#include "scene/sceneaccessible.h"
#include "widgets/colorbox.h"
#include "windowfixture.h"

#include <QAccessible>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QTemporaryDir>

class TAccessibleTest : public QObject, TScriptedWindow {
  Q_OBJECT

  // What a screen reader asks: a real control, or an item the scene draws.
  QAccessibleInterface* Reader(const QString& name) {
    if (QWidget* widget = Find<QWidget>(*Window, name))
      return QAccessible::queryAccessibleInterface(widget);
    const TItem item = SceneOf(*Window)->Find(name);
    return item.Valid() ? ItemAccessible(*SceneOf(*Window), item) : nullptr;
  }
  QString Spoken(const QString& name, QAccessible::Text part = QAccessible::Name) {
    QAccessibleInterface* reader = Reader(name);
    return reader ? reader->text(part) : QStringLiteral("<no control %1>").arg(name);
  }
  QString Player(int slot) { return QString::fromStdString(Window->Game().PlayerNames()[slot]); }
  QString TileName(int f) {
    if (f == StartField || f == GoalField)
      return f == StartField ? QStringLiteral("START") : QStringLiteral("ZIEL");
    const TTask task = Window->Game().Tasks()[f];
    return QStringLiteral("Feld %1: %2 plus %3").arg(f).arg(task.A).arg(task.B); // words for the signs
  }
  void Rename(const QString& text) {
    QWidget* box = Find<QWidget>(*Window, QStringLiteral("edName1"));
    QTest::mouseClick(box, Qt::LeftButton);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Return);
  }
  void Start() { QTest::mouseClick(Button(*Window, "btStart"), Qt::LeftButton); }

private slots:
  // Qt Test skips the test function when init fails, so no test runs on a window that did not
  // open.
  void init() { QVERIFY(Open()); }
  void cleanup() { Close(); }

  void tilesNameTheirTasks() {
    // The first round reads the opening board, the second the one dealt in between.
    for (int round = 0; round < 2; ++round) {
      for (int f = 0; f < FieldCount; ++f)
        QCOMPARE(Spoken(QStringLiteral("shField%1").arg(f + 1)), TileName(f));
      Window->mGameNewClick(); // a new board renames the tiles
    }
    QCOMPARE(Reader(QStringLiteral("shField5"))->role(), QAccessible::Graphic);
    QCOMPARE(Spoken(QStringLiteral("TaskText1")), QStringLiteral("START"));
  }

  void pawnAndSwatchFollowThePlayer() {
    QCOMPARE(Spoken(QStringLiteral("shPlayer1")), QStringLiteral("Spillfigur: Spiller 1"));
    QCOMPARE(Spoken(QStringLiteral("shPlayer4")), QStringLiteral("Spillfigur: Spiller 4")); // hidden at start
    QCOMPARE(Spoken(QStringLiteral("shPlayer1"), QAccessible::Description), QStringLiteral("START"));
    QCOMPARE(Reader(QStringLiteral("shPlayer1"))->role(), QAccessible::Graphic);
    Rename(QStringLiteral("Anna"));
    QCOMPARE(Player(0), QStringLiteral("Anna"));
    QCOMPARE(Spoken(QStringLiteral("shPlayer1")), QStringLiteral("Spillfigur: Anna"));
    QCOMPARE(Spoken(QStringLiteral("shColor1")), QStringLiteral("Faarf: Anna"));
    QCOMPARE(Spoken(QStringLiteral("shColor2")), QStringLiteral("Faarf: Spiller 2"));

    struct TCase {
      TColor Picked;
      const char* Described; // what the swatch says afterwards
      std::size_t Boxes;
    };
    constexpr TCase cases[] = {
        {0x0000FF, "Rout", 0},      // the start colour, in Luxembourgish words
        {0xFF00FF, "Pink", 0},      // a free colour is taken
        {0xFF0000, "Pink", 1},      // the other player's blue is refused
        {0xF0CAA6, "Himmelblo", 1}, // an extended colour
        {0x000000, "Schwaarz", 1},  // the picker's first colour
    };
    QString whileRefused; // the swatch shows the refused pick until the warning closes
    Recorder->OnBox = [&] { whileRefused = Spoken(QStringLiteral("shColor1"), QAccessible::Description); };
    for (const TCase& c : cases) {
      if (c.Picked != 0x0000FF) {
        ClickItem(*Window, QStringLiteral("shColor1"));
        Window->cobColorsChange(TColorBox::IndexOf(c.Picked));
      }
      QCOMPARE(Spoken(QStringLiteral("shColor1"), QAccessible::Description), QString::fromUtf8(c.Described));
      QCOMPARE(Recorder->Boxes.size(), c.Boxes);
    }
    QCOMPARE(whileRefused, QStringLiteral("Blo"));
  }

  void turnIsSpoken() {
    QCOMPARE(Spoken(QStringLiteral("imDice")), QStringLiteral("Wierfel: 6"));
    QCOMPARE(Reader(QStringLiteral("imDice"))->role(), QAccessible::Graphic);
    Start();
    Script.Roll({6, 5, 4, 3, 2, 1, 2, 3, 5, 4});
    PlayRoll(*Window);
    QCOMPARE(Spoken(QStringLiteral("imDice")), QStringLiteral("Wierfel: 4"));
    QCOMPARE(Spoken(QStringLiteral("shPlayer1"), QAccessible::Description), QStringLiteral("Feld 4"));
    const TTask task = Window->Game().Tasks()[4];
    QCOMPARE(Spoken(QStringLiteral("edCalc"), QAccessible::Value),
             QStringLiteral("%1 + %2 = ?").arg(task.A).arg(task.B));

    const int sum = task.A + task.B;
    int cell = 0;
    while (SumCellValues[cell] != sum)
      ++cell;
    ClickItem(*Window, QStringLiteral("stSum%1").arg(cell + 1));
    QCOMPARE(Window->Game().MarkCount(), 1);
    QCOMPARE(Spoken(QStringLiteral("MarkShape1")), QString::fromUtf8("Stréch op %1: Spiller 1").arg(sum));
    QCOMPARE(Spoken(QStringLiteral("btStart")), QStringLiteral("Weider"));
    QCOMPARE(Spoken(QStringLiteral("edResult"), QAccessible::Value), QString::fromUtf8("Richteg Äntwert"));
  }

  // Without dice6.jpg the sixes are drawn by the program, and the die says the six it shows.
  void dieSaysTheFaceItShows() {
    // The directory gets faces 1 to 5 only. Pictures are found relative to the working directory,
    // so the copies must be made before setCurrent leaves the real one.
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("dices")));
    for (int face = 1; face <= 5; ++face)
      QVERIFY(QFile::copy(QStringLiteral("dices/dice%1.jpg").arg(face),
                          dir.filePath(QStringLiteral("dices/dice%1.jpg").arg(face))));
    const QString home = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir.path()));
    Start();
    Script.Roll({1, 2, 3, 4, 5, 2, 6, 6, 6, 6});
    PlayRoll(*Window);
    QCoreApplication::processEvents(); // the error box about the missing picture
    // Goes back before the checks, since a failing one returns at once and would leave later tests
    // in a directory that is deleted with this test.
    QDir::setCurrent(home);
    // The pawn's field shows that a 6 was thrown, so the next line compares the spoken face with
    // the real throw.
    QCOMPARE(Window->Game().Positions()[0], 6);
    QCOMPARE(Spoken(QStringLiteral("imDice")), QStringLiteral("Wierfel: 6"));
    QVERIFY(!Recorder->Boxes.empty());
  }

  void textControlsSpeakTheirText() {
    struct TCase {
      const char* Control;
      QAccessible::Text Part;
      const char* Text;
    };
    constexpr TCase cases[] = {
        {"StaticText1", QAccessible::Name, "Mondakuru fir Kanner."},
        {"laPlayer", QAccessible::Name, "Ronn."},
        {"Label3", QAccessible::Name, "Faarf"},
        {"btStart", QAccessible::Name, "Start"},
        {"btDice", QAccessible::Name, "Wierfelen"},
        {"stSum1", QAccessible::Name, "11, dat éischt vun zwee"}, // which of the cells of its value
        {"stSum42", QAccessible::Name, "30, dat zweet vun zwee"},
        {"edName2", QAccessible::Name, "Numm vum Spiller 2"},
        {"edName2", QAccessible::Value, "Spiller 2"},
        {"edPlayer2", QAccessible::Value, "2"},
        {"edMove", QAccessible::Name, "2. Réckelen."}, // the empty boxes are named by their steps
        {"edCalc", QAccessible::Name, "3. Rechenaufgab léisen."},
        {"edResult", QAccessible::Name, "4. Resultat duurchsträichen."},
        {"edMoveBack", QAccessible::Name, "5. Zréckréckelen."},
    };
    for (const TCase& c : cases)
      QCOMPARE(Spoken(QString::fromLatin1(c.Control), c.Part), QString::fromUtf8(c.Text));
    Start();
    QCOMPARE(Spoken(QStringLiteral("laPlayer")), QStringLiteral("Ronn 1: SPILLER 1"));
  }

  // The scene's children as a screen reader walks them.
  std::vector<QAccessibleInterface*> SceneChildren() {
    // Collected anew at each call, since hidden items leave the tree as the game goes on. A scene
    // without an interface gives an empty list.
    QAccessibleInterface* scene = QAccessible::queryAccessibleInterface(SceneOf(*Window));
    std::vector<QAccessibleInterface*> children;
    for (int i = 0; scene && i < scene->childCount(); ++i)
      children.push_back(scene->child(i));
    return children;
  }
  // Both role and name must match; the first such child is returned. Null means the item is not in
  // the tree, which some tests expect.
  QAccessibleInterface* SceneChild(QAccessible::Role role, const QString& name) {
    for (QAccessibleInterface* child : SceneChildren())
      if (child && child->role() == role && child->text(QAccessible::Name) == name)
        return child;
    return nullptr;
  }

  // One child per item a user perceives, at its place on the screen; the
  // squares behind the cells, the board, the task texts (their tiles say
  // them) and hidden items are not in the tree.
  void sceneTreeHoldsThePerceivedItems() {
    TScene& scene = *SceneOf(*Window);
    QAccessibleInterface* own = QAccessible::queryAccessibleInterface(&scene);
    QVERIFY(own);
    int perceived = 0;
    for (int i = 0; i < scene.Count(); ++i) {
      const TSceneItem& item = scene.Item(TItem(i));
      if (item.Access == iaNone || !item.Visible)
        continue;
      QAccessibleInterface* child = own->child(perceived);
      QVERIFY(child);
      QCOMPARE(child->rect(), QRect(scene.mapToGlobal(item.Rect.topLeft()), item.Rect.size()));
      QCOMPARE(own->indexOfChild(child), perceived);
      QCOMPARE(child->parent(), own);
      QVERIFY2(!child->text(QAccessible::Name).isEmpty(), qPrintable(item.Name));
      ++perceived;
    }
    QCOMPARE(own->childCount(), perceived);
    QCOMPARE(perceived, 30 + 2 + 2 + 42 + 1 + 10); // tiles, pawns, swatches, cells, die, captions
    for (const char* decorative : {"Shape1", "shSum1", "shSum42", "TaskText1", "TaskText5", "TaskText30"})
      QCOMPARE(scene.Item(scene.Find(QString::fromLatin1(decorative))).Access, iaNone);
    const TSceneItem& cell = Drawn(*Window, QStringLiteral("stSum8"));
    QAccessibleInterface* hit =
        own->childAt(scene.mapToGlobal(cell.Rect.center()).x(), scene.mapToGlobal(cell.Rect.center()).y());
    QVERIFY(hit);
    QCOMPARE(hit->text(QAccessible::Name), QString::fromUtf8("12, dat éischt vun zwee"));
    QCOMPARE(hit->role(), QAccessible::Button);
  }

  // A task answered with the result cell's action alone, as a screen reader does.
  void cellAnsweredThroughItsAction() {
    Start();
    Script.RollOnce(4);
    PlayRoll(*Window);
    const TTask task = Window->Game().Tasks()[4];
    const QString sum = QString::number(task.A + task.B);
    QAccessibleInterface* cell =
        SceneChild(QAccessible::Button, sum + QString::fromUtf8(", dat éischt vun zwee"));
    QVERIFY(cell);
    QCOMPARE(cell->text(QAccessible::Description), QString::fromUtf8("fräi"));
    QAccessibleActionInterface* action = cell->actionInterface();
    QVERIFY(action);
    QCOMPARE(action->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    action->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(Window->Game().MarkCount(), 0); // the press runs after the action has answered
    QCoreApplication::processEvents();
    QCOMPARE(Window->Game().MarkCount(), 1);
    QCOMPARE(SumCellValues[Window->Game().Marks()[0].Cell], task.A + task.B);
    QCOMPARE(Spoken(QStringLiteral("edResult"), QAccessible::Value), QString::fromUtf8("Richteg Äntwert"));
    QCOMPARE(
        cell->text(QAccessible::Description),
        QString::fromUtf8("net méi fräi. Duerchgestrach vun: Spiller 1")); // for the player who struck it
    QVERIFY(SceneChild(QAccessible::Graphic,
                       QString::fromUtf8("Stréch op %1: Spiller 1").arg(sum))); // the bar shows
    Start(); // Weider: player 2 strikes the same cell
    QCOMPARE(cell->text(QAccessible::Description), QString::fromUtf8("fräi. Duerchgestrach vun: Spiller 1"));
    Script.RollOnce(1);
    PlayRoll(*Window);
    cell->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCoreApplication::processEvents();
    QCOMPARE(cell->text(QAccessible::Description),
             QString::fromUtf8("net méi fräi. Duerchgestrach vun: Spiller 1, Spiller 2"));
  }

  void swatchPressedThroughItsAction() {
    QAccessibleInterface* swatch = SceneChild(QAccessible::Button, QStringLiteral("Faarf: Spiller 2"));
    QVERIFY(swatch && swatch->actionInterface());
    swatch->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(!Find<QComboBox>(*Window, QStringLiteral("cobColors"))); // made once the action has answered
    QCoreApplication::processEvents();
    auto* picker = Find<QComboBox>(*Window, QStringLiteral("cobColors"));
    QVERIFY(picker->isVisible());
    // The picker shows the English name of player 2's blue, while the swatch speaks Luxembourgish.
    QCOMPARE(picker->currentText(), QStringLiteral("Blue"));
    QVERIFY(!SceneChild(QAccessible::Graphic,
                        QStringLiteral("Spillfigur: Spiller 3"))); // hidden slots are not in the tree
    QVERIFY(!SceneChild(QAccessible::Button, QStringLiteral("Faarf: Spiller 3")));
  }

  void windowHasTheProgramIcon() {
    QTRY_VERIFY(!Window->windowIcon().isNull()); // it comes after the first frame
    const QIcon icon = Window->windowIcon();
    // Sizes are looked up in the list first, because QIcon can scale a larger picture down and
    // would hide a missing size.
    const QList<QSize> sizes = icon.availableSizes();
    for (int size : {16, 32, 48, 64}) {
      QVERIFY2(sizes.contains(QSize(size, size)), qPrintable(QString::number(size)));
      const QImage drawn = icon.pixmap(QSize(size, size)).toImage();
      QCOMPARE(drawn.size(), QSize(size, size));
      // A centre pixel that is not fully transparent shows that something was drawn at this size.
      QVERIFY(drawn.pixelColor(size / 2, size / 2).alpha() > 0);
    }
  }
};

// Makes the main function that runs the slots. The moc file has to be included below because the
// Q_OBJECT class is declared in this source file.
QTEST_MAIN(TAccessibleTest)
#include "accessible_test.moc"
