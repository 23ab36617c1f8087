/*
 * Plays random user events on a real window and checks it after each one. Step draws an event,
 * performs it with test clicks, keys or direct calls, delivers the posted events, and then checks
 * the model and the display. The choices come from FRandom, so adding, removing or reordering a
 * Below call changes the run a seed gives. OpenWindow builds the window, its probe and the menu
 * list together; Exit calls it in the middle of a step, and pointers into the old window are dead
 * afterwards.
 */
#include "monkey.h"

#include "gamechecks.h"
#include "widgets/messagebox.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

const QString TypedTexts[] = {
    QStringLiteral("Mia"),      QStringLiteral("Léa"),       QString(),
    QStringLiteral(" "),        QStringLiteral("Spiller 2"), QStringLiteral("spiller 1"),
    QStringLiteral("Zoë"),      QStringLiteral("🎲🙂"),  QStringLiteral("שלום"),
    QStringLiteral("e\u0301a"), QStringLiteral("TOM"),       QStringLiteral("x"),
};

constexpr Qt::Key Keys[] = {Qt::Key_Space,  Qt::Key_Return, Qt::Key_Tab, Qt::Key_Backtab,
                            Qt::Key_Escape, Qt::Key_Up,     Qt::Key_Down};

// Collects items depth first in menu order; submenus are entered rather than listed, and
// separators are left out.
void Leaves(QMenu* menu, std::vector<QAction*>& items) {
  for (QAction* item : menu->actions()) {
    if (item->menu())
      Leaves(item->menu(), items);
    else if (!item->isSeparator())
      items.push_back(item);
  }
}

std::string Name(const QObject* o) {
  return o->objectName().toStdString();
}

// Text as a keyboard or an input method delivers it: one key event.
void TypeText(QWidget* box, const QString& text) {
  // The key code is unknown, so the text alone carries the input.
  QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
  QApplication::sendEvent(box, &press);
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, text);
  QApplication::sendEvent(box, &release);
}

} // namespace

TMonkey::TMonkey(unsigned seed) : FRandom(seed) {
  OpenWindow();
}

TMonkey::~TMonkey() {
  // The probe was built on the window, so it goes first.
  FProbe.reset();
  FWindow.reset();
}

void TMonkey::OpenWindow() {
  FProbe.reset();
  TBoxRecorder* boxes = nullptr;
  // The window's own random source is seeded from FRandom, so one monkey seed governs both.
  FWindow = RecordingWindow(TSmallRandom(Below(1 << 30)), boxes);
  boxes->OnBox = [this, boxes] { OnBox(boxes->Boxes.back()); };
  FWindow->SetHelpOpener([](const QUrl&) {});
  FWindow->show();
  FWindow->activateWindow();
  if (!QTest::qWaitForWindowActive(FWindow.get()) && FError.empty())
    FError = "the window did not become active";
  FProbe = std::make_unique<TWindowProbe>(*FWindow);
  // The old entries pointed into the previous window's menus.
  FItems.clear();
  for (QAction* top : FWindow->menuBar()->actions())
    Leaves(top->menu(), FItems);
  FWeiderDue = false;
  ++FWindows;
}

// A box is answered as soon as it opens; while it is open the running die
// timer goes on ticking, as it does behind a real modal box.
void TMonkey::OnBox(const TBox& box) {
  ++FBoxes;
  if (box.Kind == bkError && FError.empty())
    FError = "an error box: " + box.Caption.toStdString() + ": " + box.Text.toStdString();
  // Zero to two ticks. FProbe is null until OpenWindow has built it, and the timer is tested
  // before each tick because the one before may have stopped it.
  for (int ticks = Below(3); ticks > 0 && FProbe && FProbe->Timer->isActive(); --ticks)
    FWindow->tiQuibTimer();
}

bool TMonkey::Reachable(QAction* item) const {
  if (!item->isEnabled())
    return false;
  // Climbs from the item through its menus to the first parent that is not one. A single disabled
  // menu on the way makes an enabled item unreachable.
  for (QObject* o = item->parent(); auto* menu = qobject_cast<QMenu*>(o); o = o->parent())
    if (!menu->menuAction()->isEnabled())
      return false;
  return true;
}

std::string TMonkey::Step() {
  const TTurnPhase before = FWindow->Game().Phase();
  const int pick = Below(100);
  std::string event;
  // With the timer running, 35 in 100 steps tick and 30 play; without it, all 65 play. Of the
  // rest, 20 click, 5 use the menu, 4 type, 3 pick and 3 press a key.
  if (FProbe->Timer->isActive() && pick < 35)
    event = Tick();
  else if (pick < 65)
    event = Play();
  else if (pick < 85)
    event = Click();
  else if (pick < 90)
    event = Menu();
  else if (pick < 94)
    event = Type();
  else if (pick < 97)
    event = Pick();
  else
    event = Key();
  QCoreApplication::sendPostedEvents(); // the window's queued reports; no timers
  FRecent.push_back(event);
  if (FRecent.size() > 12)
    FRecent.pop_front();
  const TTurnPhase after = FWindow->Game().Phase();
  // Leaving setup clears the flag; a finished turn then sets it until setup is left again or a new
  // window opens.
  if (before == tpSetup && after != tpSetup)
    FWeiderDue = false;
  FWeiderDue = FWeiderDue || after == tpTurnDone;
  FWins += after == tpGameOver && before != tpGameOver;
  FMostMarks = std::max(FMostMarks, FWindow->Game().MarkCount());
  // FError is not cleared, so once set it is returned by every later step as well.
  if (!FError.empty())
    return FError;
  if (std::string fault = ModelFault(FWindow->Game(), TDriving::Window); !fault.empty())
    return "model: " + fault;
  return FProbe->Fault(FWeiderDue);
}

std::string TMonkey::Tick() {
  FWindow->tiQuibTimer();
  return "tick";
}

// What a child who plays along does next: the enabled button, the running
// die, or a result cell, now and then the right one.
std::string TMonkey::Play() {
  const TGame& game = FWindow->Game();
  if (FProbe->Start->isEnabled())
    return ClickOn(FProbe->Start);
  if (FProbe->Timer->isActive())
    return Tick();
  if (FProbe->Dice->isEnabled())
    return ClickOn(FProbe->Dice);
  int cell = Below(SumCellCount);
  // Each pass needs a draw with a 1 in 3 chance, so a right result in the first cell is found in 1
  // of 3 cases and one in the second in 1 of 9. Otherwise the random cell stands.
  for (int c = 0; c < SumCellCount && Below(3) == 0; ++c)
    if (SumCellValues[c] == game.TaskSum())
      cell = c;
  // Cells are items of the scene, not widgets, so the click goes to the scene at the cell's
  // centre.
  const TSceneItem& target = FProbe->Scene->Item(FProbe->Cells[cell]);
  QTest::mouseClick(FProbe->Scene, Qt::LeftButton, Qt::NoModifier, target.Rect.center());
  return "play: click " + target.Name.toStdString();
}

std::string TMonkey::ClickOn(QWidget* target) {
  QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->rect().center());
  return "play: click " + Name(target);
}

// A press of a mouse button somewhere on a visible control, delivered to the
// control that lies on top at that point.
std::string TMonkey::Click() {
  QWidget* client = FProbe->Client;
  QRect r;
  bool shown = false;
  std::string what;
  // Of 100 values, 12 aim at the start button, 12 at the die, 30 at a cell, 8 at a swatch and 38
  // at any widget below the client.
  const int kind = Below(100);
  if (kind >= 24 && kind < 62) { // a result cell or a swatch, drawn by the scene
    const TSceneItem& item = FProbe->Scene->Item(kind < 54 ? FProbe->Cells[Below(SumCellCount)]
                                                           : FProbe->Swatches[Below(MaxPlayers)]);
    r = item.Rect;
    shown = item.Visible;
    what = item.Name.toStdString();
  } else {
    const QList<QWidget*> all = client->findChildren<QWidget*>();
    QWidget* target = kind < 12   ? FProbe->Start
                      : kind < 24 ? FProbe->Dice
                                  : all.at(Below(static_cast<int>(all.size())));
    r = target->geometry();
    shown = target->isVisibleTo(client);
    what = Name(target);
  }
  if (!shown)
    return "no click (hidden control)";
  // The max keeps the bound at 1 or more for an empty rectangle. With left 10 and width 80, x runs
  // from 10 to 89.
  const QPoint at(r.left() + Below(std::max(1, r.width())), r.top() + Below(std::max(1, r.height())));
  // childAt gives null where no child lies, and the client itself then takes the click.
  QWidget* top = client->childAt(at);
  if (!top)
    top = client;
  constexpr Qt::MouseButton Buttons[] = {Qt::LeftButton, Qt::LeftButton, Qt::LeftButton,  Qt::LeftButton,
                                         Qt::LeftButton, Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};
  const Qt::MouseButton button = Buttons[Below(8)];
  QTest::mouseClick(top, button, Qt::NoModifier, top->mapFrom(client, at));
  return "click " + Name(top) + " (" + what + ")" + (button == Qt::LeftButton ? "" : " other button");
}

std::string TMonkey::Menu() {
  QAction* item = FItems.at(Below(static_cast<int>(FItems.size())));
  // One draw in four really exits. That replaces the window and rebuilds FItems, so item must not
  // be used after Exit returns.
  if (item->objectName() == QStringLiteral("mGameExit"))
    return Below(4) ? "menu mGameExit (passed over)" : Exit();
  if (!Reachable(item))
    return "menu " + Name(item) + " (disabled)";
  item->trigger();
  return "menu " + Name(item);
}

std::string TMonkey::Type() {
  QLineEdit* box = FProbe->Names.at(Below(MaxPlayers));
  if (!box->isVisibleTo(FProbe->Client))
    return "no typing (hidden name box)";
  QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
  // Without the deletion, the typed text joins the name already in the box.
  if (Below(2)) { // select all and delete
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Backspace);
  }
  const QString& text = TypedTexts[Below(std::size(TypedTexts))];
  TypeText(box, text);
  std::string how = "type \"" + text.toStdString() + "\" into " + Name(box);
  switch (Below(3)) {
  case 0:
    QTest::keyClick(box, Qt::Key_Return);
    return how + ", Enter";
  case 1:
    return how + ", then " + Click();
  // The text stays in the box with neither Enter nor a click after it.
  default:
    return how;
  }
}

std::string TMonkey::Pick() {
  QComboBox* box = FProbe->Picker();
  if (!box || !box->isVisibleTo(FProbe->Client))
    return "no pick (picker hidden)";
  if (Below(2)) {
    QTest::keyClick(box, Below(2) ? Qt::Key_Down : Qt::Key_Up);
    return "arrow key in the picker";
  }
  const int index = Below(box->count());
  box->setCurrentIndex(index);
  // QComboBox emits activated for a user's choice but not for setCurrentIndex, so the signal is
  // sent by hand.
  emit box->activated(index);
  return "pick entry " + std::to_string(index);
}

std::string TMonkey::Key() {
  // No widget may hold the focus; the window then gets the key.
  QWidget* focus = QApplication::focusWidget();
  if (!focus)
    focus = FWindow.get();
  const Qt::Key key = Keys[Below(std::size(Keys))];
  QTest::keyClick(focus, key);
  return "key " + std::to_string(key) + " on " + Name(focus);
}

// "Verloossen" closes the window, in any phase; a new one takes its place.
std::string TMonkey::Exit() {
  FWindow->findChild<QAction*>(QStringLiteral("mGameExit"))->trigger();
  if (FWindow->isVisible() && FError.empty())
    FError = "Verloossen left the window open";
  OpenWindow();
  return "Verloossen, new window";
}

std::string TMonkey::Recent() const {
  std::string text;
  // Each event starts with a line break, so the list can follow a heading directly.
  for (const std::string& event : FRecent)
    text += "\n  " + event;
  return text;
}
