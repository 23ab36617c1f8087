/*
 * Finds the window's controls and drawn scene items by name once, then compares what they show
 * with the game the window holds. The constructor fills the stored pointers and item handles and
 * ends the program when a name is missing, so the checks use them untested. Fault combines the
 * four checks of pawns, bars, menu and turn; each reads the model afresh and words its first
 * mismatch, or gives an empty string.
 */
#include "windowchecks.h"
#include "rgb.h"

#include "tables/layout.h"
#include "texts.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

namespace {

// Matches both type and name at any depth below root, so a control of another type under this name
// counts as missing. qFatal ends the program, so the result is never null.
template <class T> T* Named(QObject* root, const QString& name) {
  T* found = root->findChild<T*>(name);
  if (!found)
    qFatal("the window has no control %s", qPrintable(name));
  return found;
}

// Control names count from 1 and the array from 0: with the prefix "edName", items[0] is edName1.
template <class T, std::size_t N> void Fill(QObject* root, std::array<T*, N>& items, const char* prefix) {
  for (std::size_t i = 0; i < N; ++i)
    items[i] = Named<T>(root, QString::fromLatin1(prefix) + QString::number(i + 1));
}

// The scene's items that stand for the numbered controls.
template <std::size_t N> void Fill(const TScene& scene, std::array<TItem, N>& items, const char* prefix) {
  for (std::size_t i = 0; i < N; ++i) {
    const QString name = QString::fromLatin1(prefix) + QString::number(i + 1);
    items[i] = scene.Find(name);
    // An invalid handle must stop here, since Drawn later passes it to the scene unchecked.
    if (!items[i].Valid())
      qFatal("the window draws no %s", qPrintable(name));
  }
}

std::string Num(int n) {
  return std::to_string(n);
}

std::string Where(const TSceneItem& item) {
  return Num(item.Rect.x()) + ", " + Num(item.Rect.y());
}

} // namespace

// The probe keeps a reference and raw pointers and owns none of them, so the window must outlive
// it. Of the options menu it keeps the menu's action, whose enabled state MenuFault reads.
TWindowProbe::TWindowProbe(TfQuib& window)
    : Window(window), Client(window.centralWidget()),
      OptionsMenu(Named<QMenu>(&window, QStringLiteral("mOptions"))->menuAction()),
      Start(Named<QPushButton>(&window, QStringLiteral("btStart"))),
      Dice(Named<QPushButton>(&window, QStringLiteral("btDice"))),
      Timer(Named<QTimer>(&window, QStringLiteral("tiQuib"))) {
  Scene = Named<TScene>(&window, QStringLiteral("scene"));
  Fill(*Scene, Pawns, "shPlayer");
  Fill(*Scene, Swatches, "shColor");
  Fill(*Scene, Bars, "MarkShape");
  Fill(*Scene, TaskTexts, "TaskText");
  Fill(*Scene, Cells, "stSum");
  RoundCaption = Scene->Find(QStringLiteral("laPlayer"));
  if (!RoundCaption.Valid())
    qFatal("the window draws no laPlayer");
  Fill(&window, Names, "edName");
  Fill(&window, PlayerItems, "mOptionsPlayers");
  Fill(&window, MistakeItems, "mOptionsMistake");
  constexpr auto ArrivalItemNames =
      std::to_array<const char*>({"mOptionsArrivalPass", "mOptionsArrivalWait"});
  // The array takes its size from the list, so an arrival rule added without a menu name fails the
  // build instead of letting the loop read past the end.
  static_assert(ArrivalItemNames.size() == ArrivalRuleCount);
  for (int r = 0; r < ArrivalRuleCount; ++r)
    ArrivalItems[r] = Named<QAction>(&window, QString::fromLatin1(ArrivalItemNames[r]));
}

// Looked up on each call, because a pointer taken in the constructor would stay null once the
// window makes the picker.
QComboBox* TWindowProbe::Picker() const {
  return Window.findChild<QComboBox*>(QStringLiteral("cobColors"));
}

std::string TWindowProbe::PawnFault() const {
  const TGame& g = Window.Game();
  for (int i = 0; i < MaxPlayers; ++i) {
    // With two players, slots 0 and 1 must show pawn, name box and swatch, and the later slots
    // none of them.
    const bool active = i < g.PlayerCount();
    if (Drawn(Pawns[i]).Visible != active || Names[i]->isVisibleTo(Client) != active ||
        Drawn(Swatches[i]).Visible != active)
      return "pawn, name box or swatch " + Num(i) + (active ? " hidden" : " shown");
    const TRect tile = FieldRect(g.Positions()[i]);
    // The slot's own offset is part of the wanted place, so a pawn on the right field but at
    // another slot's offset also fails.
    const QRect want(tile.Left + PawnOffsets[i].Dx, tile.Top + PawnOffsets[i].Dy, PawnWidth, PawnHeight);
    const TColor color = g.PlayerColors()[i];
    const QColor rgb = RgbOf(color);
    if (active && (Drawn(Pawns[i]).Brush != rgb || Drawn(Swatches[i]).Brush != rgb))
      return "pawn or swatch " + Num(i) + " not in the player's colour";
    if (active && Drawn(Pawns[i]).Rect != want)
      return "pawn " + Num(i) + " at " + Where(Drawn(Pawns[i])) + ", not on field " + Num(g.Positions()[i]);
    if (active && Names[i]->isReadOnly() != (g.Phase() != tpSetup))
      return "name box " + Num(i) + (Names[i]->isReadOnly() ? " locked" : " editable");
  }
  for (int f = 0; f < FieldCount; ++f) {
    const TTask& t = g.Tasks()[f];
    // The two end fields show words in place of their tasks; a task with A 7 and B 5 must read "7
    // + 5".
    const QString want = f == StartField  ? QStringLiteral("START")
                         : f == GoalField ? QStringLiteral("ZIEL")
                                          : QStringLiteral("%1 + %2").arg(t.A).arg(t.B);
    if (Drawn(TaskTexts[f]).Text != want)
      return "field " + Num(f) + " does not show its task";
  }
  return {};
}

std::string TWindowProbe::BarFault() const {
  const TGame& g = Window.Game();
  for (int k = 0; k < MarkCapacity; ++k) {
    // Marks fill the bars from the front: with 3 marks, bars 0 to 2 are visible and the rest
    // hidden. The place of a hidden bar is not compared.
    const bool shown = k < g.MarkCount();
    if (Drawn(Bars[k]).Visible != shown)
      return "bar " + Num(k) + (shown ? " hidden" : " shown") + " with " + Num(g.MarkCount()) + " marks";
    if (!shown)
      continue;
    const TStrikeMark& m = g.Marks()[k];
    const TRect cell = CellRect(m.Cell);
    if (Drawn(Bars[k]).Rect != QRect(cell.Left, cell.Top + MarkTopOffset(m.Player), MarkWidth, MarkHeight))
      return "bar " + Num(k) + " at " + Where(Drawn(Bars[k])) + ", not in cell " + Num(m.Cell) + " row " +
             Num(m.Player);
  }
  return {};
}

std::string TWindowProbe::MenuFault() const {
  const TGame& g = Window.Game();
  // Exactly one item may be checked: for three players that is PlayerItems[2].
  for (int n = 0; n < MaxPlayers; ++n)
    if (PlayerItems[n]->isChecked() != (n + 1 == g.PlayerCount()))
      return "the check mark of \"" + Num(n + 1) + " Spiller\" is wrong";
  // The index is compared with the rule's value itself, so the items must stand in the order of
  // those values, with mOptionsMistake1 for 0.
  for (int r = 0; r < MistakeRuleCount; ++r)
    if (MistakeItems[r]->isChecked() != (r == g.MistakeRule()))
      return "the check mark of mistake rule " + Num(r) + " is wrong";
  for (int r = 0; r < ArrivalRuleCount; ++r)
    if (ArrivalItems[r]->isChecked() != (r == g.ArrivalRule()))
      return "the check mark of arrival rule " + Num(r) + " is wrong";
  if (OptionsMenu->isEnabled() != (g.Phase() == tpSetup))
    return std::string("the settings menu is ") + (OptionsMenu->isEnabled() ? "enabled" : "disabled");
  return {};
}

std::string TWindowProbe::TurnFault(bool weiderDue) const {
  const TGame& g = Window.Game();
  const TTurnPhase p = g.Phase();
  const bool rolling = p == tpAwaitRoll || p == tpRolling;
  // The phase alone cannot tell a game's first turn from a later one, so the caller passes
  // weiderDue. While a later turn rolls, the button reads "Weider" but is disabled; in setup it
  // reads "Start" whatever weiderDue says.
  const bool weider = p != tpSetup && (p == tpTurnDone || weiderDue);
  const QString caption = weider ? QStringLiteral("Weider") : QStringLiteral("Start");
  if (Start->text() != caption || Start->isEnabled() != (p == tpSetup || p == tpTurnDone))
    return "Start reads " + Start->text().toStdString() + (Start->isEnabled() ? ", enabled" : ", disabled") +
           " in phase " + Num(p);
  if (Dice->isEnabled() != rolling)
    return std::string("the dice button is ") + (Dice->isEnabled() ? "enabled" : "disabled") + " in phase " +
           Num(p);
  if (Timer->isActive() != (p == tpRolling))
    return std::string("the die timer ") + (Timer->isActive() ? "runs" : "is stopped") + " in phase " +
           Num(p);
  // A picker that exists but is closed passes, as does one not yet made.
  if (const QComboBox* picker = Picker(); picker && picker->isVisibleTo(Client) && p != tpSetup)
    return "the colour picker is open during a game";
  const std::string round = "Ronn " + Num(g.Round()) + ": " + AsciiUpper(g.PlayerNames()[g.CurrentPlayer()]);
  // Compared only while a player rolls or answers; in round 2 with Anna to move it must read "Ronn
  // 2: ANNA". Setup and a finished turn leave the caption unchecked.
  if ((rolling || p == tpAwaitAnswer) && Drawn(RoundCaption).Text.toStdString() != round)
    return "the round caption reads " + Drawn(RoundCaption).Text.toStdString();
  return {};
}

std::string TWindowProbe::Fault(bool weiderDue) const {
  // The list is built before the loop starts, so all four checks run even when the first finds a
  // fault; their order only decides which message is returned.
  for (const std::string& fault : {PawnFault(), BarFault(), MenuFault(), TurnFault(weiderDue)})
    if (!fault.empty())
      return fault;
  return {};
}
