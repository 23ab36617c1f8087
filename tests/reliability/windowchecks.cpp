#include "windowchecks.h"

#include "layout.h"
#include "texts.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

namespace {

template <class T> T* Named(QObject* root, const QString& name) {
  T* found = root->findChild<T*>(name);
  if (!found)
    qFatal("the window has no control %s", qPrintable(name));
  return found;
}

template <class T, std::size_t N> void Fill(QObject* root, std::array<T*, N>& items, const char* prefix) {
  for (std::size_t i = 0; i < N; ++i)
    items[i] = Named<T>(root, QString::fromLatin1(prefix) + QString::number(i + 1));
}

std::string Num(int n) {
  return std::to_string(n);
}

std::string Where(const QWidget* w) {
  return Num(w->x()) + ", " + Num(w->y());
}

} // namespace

TWindowProbe::TWindowProbe(TfQuib& window)
    : Window(window), Client(window.centralWidget()),
      OptionsMenu(Named<QMenu>(&window, QStringLiteral("mOptions"))->menuAction()),
      Start(Named<QPushButton>(&window, QStringLiteral("btStart"))),
      Dice(Named<QPushButton>(&window, QStringLiteral("btDice"))),
      Timer(Named<QTimer>(&window, QStringLiteral("tiQuib"))),
      RoundCaption(Named<QLabel>(&window, QStringLiteral("laPlayer"))),
      Picker(Named<QWidget>(&window, QStringLiteral("cobColors"))) {
  Fill(&window, Pawns, "shPlayer");
  Fill(&window, Bars, "MarkShape");
  Fill(&window, TaskTexts, "TaskText");
  Fill(&window, Names, "edName");
  Fill(&window, PlayerItems, "mOptionsPlayers");
  Fill(&window, MistakeItems, "mOptionsMistake");
  constexpr auto ArrivalItemNames =
      std::to_array<const char*>({"mOptionsArrivalPass", "mOptionsArrivalWait"});
  static_assert(ArrivalItemNames.size() == ArrivalRuleCount);
  for (int r = 0; r < ArrivalRuleCount; ++r)
    ArrivalItems[r] = Named<QAction>(&window, QString::fromLatin1(ArrivalItemNames[r]));
}

std::string TWindowProbe::PawnFault() const {
  const TGame& g = Window.Game();
  for (int i = 0; i < MaxPlayers; ++i) {
    const bool active = i < g.PlayerCount();
    if (Pawns[i]->isVisibleTo(Client) != active || Names[i]->isVisibleTo(Client) != active)
      return "pawn or name box " + Num(i) + (active ? " hidden" : " shown");
    const TRect tile = FieldRect(g.Positions()[i]);
    const QRect want(tile.Left + PawnOffsets[i].Dx, tile.Top + PawnOffsets[i].Dy, PawnWidth, PawnHeight);
    if (active && Pawns[i]->geometry() != want)
      return "pawn " + Num(i) + " at " + Where(Pawns[i]) + ", not on field " + Num(g.Positions()[i]);
    if (active && Names[i]->isReadOnly() != (g.Phase() != tpSetup))
      return "name box " + Num(i) + (Names[i]->isReadOnly() ? " locked" : " editable");
  }
  for (int f = 0; f < FieldCount; ++f) {
    const TTask& t = g.Tasks()[f];
    const QString want = f == StartField  ? QStringLiteral("START")
                         : f == GoalField ? QStringLiteral("ZIEL")
                                          : QStringLiteral("%1 + %2").arg(t.A).arg(t.B);
    if (TaskTexts[f]->text() != want)
      return "field " + Num(f) + " does not show its task";
  }
  return {};
}

std::string TWindowProbe::BarFault() const {
  const TGame& g = Window.Game();
  for (int k = 0; k < MarkCapacity; ++k) {
    const bool shown = k < g.MarkCount();
    if (Bars[k]->isVisibleTo(Client) != shown)
      return "bar " + Num(k) + (shown ? " hidden" : " shown") + " with " + Num(g.MarkCount()) + " marks";
    if (!shown)
      continue;
    const TStrikeMark& m = g.Marks()[k];
    const TRect cell = CellRect(m.Cell);
    if (Bars[k]->geometry() != QRect(cell.Left, cell.Top + MarkTopOffset(m.Player), MarkWidth, MarkHeight))
      return "bar " + Num(k) + " at " + Where(Bars[k]) + ", not in cell " + Num(m.Cell) + " row " +
             Num(m.Player);
  }
  return {};
}

std::string TWindowProbe::MenuFault() const {
  const TGame& g = Window.Game();
  for (int n = 0; n < MaxPlayers; ++n)
    if (PlayerItems[n]->isChecked() != (n + 1 == g.PlayerCount()))
      return "the check mark of \"" + Num(n + 1) + " Spiller\" is wrong";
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
  if (Picker->isVisibleTo(Client) && p != tpSetup)
    return "the colour picker is open during a game";
  const std::string round = "Ronn " + Num(g.Round()) + ": " + AsciiUpper(g.PlayerNames()[g.CurrentPlayer()]);
  if ((rolling || p == tpAwaitAnswer) && RoundCaption->text().toStdString() != round)
    return "the round caption reads " + RoundCaption->text().toStdString();
  return {};
}

std::string TWindowProbe::Fault(bool weiderDue) const {
  for (const std::string& fault : {PawnFault(), BarFault(), MenuFault(), TurnFault(weiderDue)})
    if (!fault.empty())
      return fault;
  return {};
}
