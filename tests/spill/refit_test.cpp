// The window laid out at a scale: every place and font of the layout times
// the scale, in whole pixels, the window's size fixed to the layout's times
// the scale; and laid out anew in the middle of a game, which goes on as it
// was, and back at 1x is the window it was.
#include "look/appfont.h"
#include "pixels.h"
#include "tables/layout.h"
#include "testrandom.h"
#include "widgets/colorbox.h"
#include "windowfixture.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>

#include <cstdint>
#include <vector>

namespace {

QRect RectOf(const TRect& r) {
  return {r.Left, r.Top, r.Width, r.Height};
}

// What a game shows and holds, to hold it against after a refit.
struct TGameState {
  TTurnPhase Phase;
  int Player;
  std::vector<int> Positions;
  int Marks;
  std::vector<QString> Texts; // the boxes' and the scene's texts
  std::vector<bool> Shown;    // the scene's items
  std::vector<QRect> Places;  // the scene's items, in the layout's pixels
  QWidget* Focus;

  bool operator==(const TGameState&) const = default;
};

} // namespace

class TRefitTest : public QObject, TScriptedWindow {
  Q_OBJECT

  TGameState State() {
    const TGame& game = Window->Game();
    TGameState state{game.Phase(), game.CurrentPlayer(),       {}, game.MarkCount(), {}, {},
                     {},           QApplication::focusWidget()};
    for (int p = 0; p < MaxPlayers; ++p)
      state.Positions.push_back(game.Positions()[p]);
    for (QLineEdit* box : Window->findChildren<QLineEdit*>())
      state.Texts.push_back(box->objectName() + QLatin1Char('=') + box->text());
    const TScene& scene = *SceneOf(*Window);
    for (int i = 0; i < scene.Count(); ++i) {
      const TSceneItem& item = scene.Item(TItem(i));
      state.Texts.push_back(item.Text);
      state.Shown.push_back(item.Visible);
      state.Places.push_back(item.AutoSized ? QRect(item.Rect.topLeft(), QSize()) : item.Rect);
    }
    return state;
  }

  // Every real control and every item at its place of the layout times the
  // scale, the window's fonts at their sizes times the scale.
  void ComparePlaces(double scale) {
    QCOMPARE(Window->LayoutScale(), scale);
    const QSize size(AtScale(ClientWidth, scale), AtScale(ClientHeight + MenuBarHeight, scale));
    QCOMPARE(Window->size(), size);
    QCOMPARE(Window->minimumSize(), size);
    QCOMPARE(Window->maximumSize(), size);
    QCOMPARE(Window->menuBar()->height(), AtScale(MenuBarHeight, scale));
    QCOMPARE(Window->font().pixelSize(), AtScale(17, scale));
    for (QMenu* menu : Window->menuBar()->findChildren<QMenu*>())
      QCOMPARE(menu->font().pixelSize(), AtScale(17, scale));
    for (const TControlEntry& entry : TextControls) {
      auto* widget = Find<QWidget>(*Window, QString::fromUtf8(entry.Name));
      if (!widget || entry.Rect.Width == AutoSize)
        continue;
      QVERIFY2(widget->geometry() == AtScale(RectOf(entry.Rect), scale), entry.Name);
    }
    for (int p = 0; p < MaxPlayers; ++p) {
      const int top = PanelRowTop(p);
      QCOMPARE(Find<QWidget>(*Window, QStringLiteral("edPlayer%1").arg(p + 1))->geometry(),
               AtScale(QRect(PlayerColumn.Left, top, PlayerColumn.Width, PanelRowHeight), scale));
      QCOMPARE(Find<QWidget>(*Window, QStringLiteral("edName%1").arg(p + 1))->geometry(),
               AtScale(QRect(NameColumn.Left, top, NameColumn.Width, PanelRowHeight), scale));
    }
    const TScene& scene = *SceneOf(*Window);
    QCOMPARE(scene.Scale(), scale);
    for (int role = 0; role < FontRoleCount; ++role)
      QCOMPARE(scene.FontOf(TFontRole(role)).pixelSize(), AtScale(FontStyles[role].PixelSize, scale));
    for (int i = 0; i < scene.Count(); ++i) {
      const TSceneItem& item = scene.Item(TItem(i));
      QRect want = AtScale(item.Rect, scale);
      if (item.Kind == ikRectangle) // an outline, a pixel of fill, an outline
        want.setHeight(std::max(want.height(), std::min(item.Rect.height(), 3)));
      if (!item.AutoSized)
        QVERIFY2(scene.Area(TItem(i)) == want, qPrintable(item.Name));
      else
        QVERIFY2(scene.Area(TItem(i)).topLeft() == want.topLeft(), qPrintable(item.Name));
    }
  }

private slots:
  void initTestCase() { InstallAppFont(); } // as main does: the menus' font too has its pixel size
  void init() { QVERIFY(Open()); }
  void cleanup() { Close(); }

  void placesAtAScale_data() {
    QTest::addColumn<double>("scale");
    for (double scale : {0.577, 0.74, 0.915, 0.987, 1.25, 1.5, 2.0})
      QTest::addRow("%g", scale) << scale;
  }
  void placesAtAScale() {
    QFETCH(double, scale);
    ComparePlaces(1);
    Window->ShowColorPicker(InitialColors[0]);
    Window->SetLayoutScale(scale);
    ComparePlaces(scale);
    auto* picker = Find<QComboBox>(*Window, QStringLiteral("cobColors"));
    QCOMPARE(picker->geometry(), AtScale(RectOf(ColorBoxRect), scale));
    QCOMPARE(picker->view()->sizeHintForRow(0), AtScale(ColorItemHeight, scale));
    const int entry = AtScale(ColorItemHeight, scale); // the sample as in an entry of 20 px: 24 x 14
    QCOMPARE(picker->iconSize(), QSize(int(std::lround(entry * 1.2)), entry - int(std::lround(entry * 0.3))));
    QVERIFY(Find<QLabel>(*Window, QStringLiteral("laColors"))->pos() ==
            QPoint(AtScale(800, scale), AtScale(197, scale)));
    Window->SetLayoutScale(0); // not a scale: nothing changes
    Window->SetLayoutScale(-1);
    ComparePlaces(scale);
  }

  // A window made at a scale is the window made at 1 and laid out at it:
  // every control at the same place in the same font, every item at the
  // same place, every pixel alike.
  void madeAtAScale_data() { placesAtAScale_data(); }
  void madeAtAScale() {
    QFETCH(double, scale);
    constexpr std::uint64_t Seed = 25;
    TfQuib laidOut(TSmallRandom(Seed), std::make_unique<TBoxRecorder>());
    laidOut.SetLayoutScale(scale);
    TfQuib made(TSmallRandom(Seed), std::make_unique<TBoxRecorder>(), {}, nullptr, scale);
    QCOMPARE(made.LayoutScale(), scale);
    QVERIFY(Present(laidOut)); // each drawn while it is the active window
    const QImage drawn = laidOut.grab().toImage();
    QVERIFY(Present(made));
    QCOMPARE(made.size(), laidOut.size());
    QCOMPARE(made.font(), laidOut.font());
    const QList<QWidget*> controls = made.findChildren<QWidget*>(), others = laidOut.findChildren<QWidget*>();
    QCOMPARE(controls.size(), others.size());
    for (qsizetype i = 0; i < controls.size(); ++i) {
      QCOMPARE(controls[i]->objectName(), others[i]->objectName());
      QVERIFY2(controls[i]->geometry() == others[i]->geometry(), qPrintable(controls[i]->objectName()));
      QVERIFY2(controls[i]->font() == others[i]->font(), qPrintable(controls[i]->objectName()));
    }
    const TScene &scene = *SceneOf(made), &other = *SceneOf(laidOut);
    QCOMPARE(scene.Count(), other.Count());
    for (int i = 0; i < scene.Count(); ++i) {
      QVERIFY2(scene.Area(TItem(i)) == other.Area(TItem(i)), qPrintable(scene.Item(TItem(i)).Name));
      QVERIFY2(scene.Item(TItem(i)).Rect == other.Item(TItem(i)).Rect, qPrintable(scene.Item(TItem(i)).Name));
    }
    QVERIFY(made.grab().toImage() == drawn);
  }

  // In the middle of a turn with marks struck, a refit keeps the turn, the
  // focus, the texts, the pawns and the bars; the screen holds all of the
  // window at the new scale; back at 1x, the window is what it was.
  void refitKeepsTheGame() {
    Window->mOptionsPlayersClick(MaxPlayers);
    QTest::mouseClick(Button(*Window, "btStart"), Qt::LeftButton);
    Script.RollOnce(3);
    PlayRoll(*Window);
    ClickItem(*Window, QStringLiteral("stSum1")); // wrong: a bar and step 5
    QTest::mouseClick(Button(*Window, "btStart"), Qt::LeftButton);
    Button(*Window, "btDice")->setFocus();
    const TGameState before = State();
    const QImage atOne = OnScreen(*Window, 1).Image;
    for (double scale : {0.74, 0.577, 1.5, 1.0}) {
      Window->SetLayoutScale(scale);
      QVERIFY2(State() == before, qPrintable(QString::number(scale)));
      const TShot shot = OnScreen(*Window, scale);
      QVERIFY2(shot.Image == FreshDrawing(*Window, scale).Image, qPrintable(QString::number(scale)));
    }
    // As it was, up to a few levels of a channel where the letters' rings
    // are antialiased over a pawn's edge.
    const QImage again = OnScreen(*Window, 1).Image;
    QCOMPARE(again.size(), atOne.size());
    int worst = 0;
    for (int y = 0; y < again.height(); ++y)
      for (int x = 0; x < again.width(); ++x) {
        const QColor a = again.pixelColor(x, y), b = atOne.pixelColor(x, y);
        worst = std::max({worst, std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                          std::abs(a.blue() - b.blue())});
      }
    QVERIFY2(worst <= 3, qPrintable(QStringLiteral("a channel %1 levels away").arg(worst)));
    Script.RollOnce(2);
    PlayRoll(*Window); // the game goes on
    QCOMPARE(Window->Game().Phase(), tpAwaitAnswer);
  }
};

QTEST_MAIN(TRefitTest)
#include "refit_test.moc"
