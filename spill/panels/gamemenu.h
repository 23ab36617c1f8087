// The menu bar: Spill (new game, exit), Astellungen (players, mistake rule,
// arrival rule, each a group with one check mark) and Hëllef (help, about).
#pragma once

#include "types.h"

#include <array>
#include <cstddef>

class QAction;
class QFont;
class QMenu;
class QMenuBar;
class TMenuBarStyle;

class TGameMenu {
public:
  // Fills the bar, with the starting settings checked.
  explicit TGameMenu(QMenuBar* bar);

  QAction* NewGame() const { return FNewGame; }
  QAction* Exit() const { return FExit; }
  QAction* Help() const { return FHelp; }
  QAction* About() const { return FAbout; }
  // The groups' items: players 1 to MaxPlayers, and by TMistakeRule and TArrivalRule.
  const std::array<QAction*, MaxPlayers>& PlayerItems() const { return FPlayerItems; }
  const std::array<QAction*, MistakeRuleCount>& MistakeItems() const { return FMistakeItems; }
  const std::array<QAction*, ArrivalRuleCount>& ArrivalItems() const { return FArrivalItems; }

  // Puts the group's check mark on one item (counted from 0).
  void CheckPlayers(std::size_t item) { Check(FPlayerItems, item); }
  void CheckMistake(std::size_t item) { Check(FMistakeItems, item); }
  void CheckArrival(std::size_t item) { Check(FArrivalItems, item); }
  // The settings can be changed between games only.
  void SetOptionsEnabled(bool enabled);
  // The bar as high as the scale makes it, its menus in the window's font at that scale.
  void SetScale(double scale, const QFont& font);

private:
  template <std::size_t N> static void Check(const std::array<QAction*, N>& items, std::size_t chosen);

  QMenuBar* FBar;
  TMenuBarStyle* FStyle;
  QMenu* FOptions = nullptr;
  QAction* FNewGame = nullptr;
  QAction* FExit = nullptr;
  QAction* FHelp = nullptr;
  QAction* FAbout = nullptr;
  std::array<QAction*, MaxPlayers> FPlayerItems{};
  std::array<QAction*, MistakeRuleCount> FMistakeItems{};
  std::array<QAction*, ArrivalRuleCount> FArrivalItems{};
};

template <std::size_t N> void TGameMenu::Check(const std::array<QAction*, N>& items, std::size_t chosen) {
  for (std::size_t i = 0; i < N; ++i)
    items[i]->setChecked(i == chosen);
}
