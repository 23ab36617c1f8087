// What the real window shows, compared with its model.
#pragma once

#include "fquib.h"
#include "scene/scene.h"

#include <array>
#include <string>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class QWidget;

// The controls of one window, found once by their names.
class TWindowProbe {
public:
  explicit TWindowProbe(TfQuib& window);
  // Why the display does not mirror the model; empty when it does.
  // weiderDue: a turn of the running game has ended, so Start reads "Weider".
  std::string Fault(bool weiderDue) const;

  TfQuib& Window;
  QWidget* Client;
  TScene* Scene;
  std::array<TItem, MaxPlayers> Pawns{};
  std::array<TItem, MaxPlayers> Swatches{};
  std::array<TItem, MarkCapacity> Bars{};
  std::array<TItem, FieldCount> TaskTexts{};
  std::array<TItem, SumCellCount> Cells{};
  std::array<QLineEdit*, MaxPlayers> Names{};
  std::array<QAction*, MaxPlayers> PlayerItems{};
  std::array<QAction*, MistakeRuleCount> MistakeItems{};
  std::array<QAction*, ArrivalRuleCount> ArrivalItems{};
  QAction* OptionsMenu;
  QPushButton* Start;
  QPushButton* Dice;
  QTimer* Timer;
  TItem RoundCaption;
  // The colour picker, or null before the window first shows it.
  QComboBox* Picker() const;

private:
  const TSceneItem& Drawn(TItem item) const { return Scene->Item(item); }
  std::string PawnFault() const;
  std::string BarFault() const;
  std::string MenuFault() const;
  std::string TurnFault(bool weiderDue) const;
};
