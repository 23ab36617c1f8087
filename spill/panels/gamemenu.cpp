// The menu bar, its captions from windowtexts.h.
#include "gamemenu.h"

#include "scene/scaling.h"
#include "tables/layout.h"
#include "tables/windowtexts.h"
#include "widgets/menubaralt.h"
#include "widgets/menubarstyle.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace {

// The object names of the menu's groups of items; their captions are in
// windowtexts.h.
constexpr auto PlayerItemNames = std::to_array<const char*>(
    {"mOptionsPlayers1", "mOptionsPlayers2", "mOptionsPlayers3", "mOptionsPlayers4"});
// The order here is the rule's index: AddGroup pairs entry i with caption i and action i, and
// CheckMistake counts the same way.
constexpr auto MistakeItemNames =
    std::to_array<const char*>({"mOptionsMistake1", "mOptionsMistake2", "mOptionsMistake3"});
constexpr auto ArrivalItemNames = std::to_array<const char*>({"mOptionsArrivalPass", "mOptionsArrivalWait"});
static_assert(PlayerItemNames.size() == MaxPlayers,
              "PlayerItemNames (spill/panels/gamemenu.cpp) needs a menu item for each player count");
static_assert(MistakeItemNames.size() == MistakeRuleCount,
              "MistakeItemNames (spill/panels/gamemenu.cpp) needs a menu item for each mistake rule");
static_assert(ArrivalItemNames.size() == ArrivalRuleCount,
              "ArrivalItemNames (spill/panels/gamemenu.cpp) needs a menu item for each arrival rule");

// A menu of the bar, or a submenu of a menu.
template <class T> QMenu* AddMenu(T* parent, const char* name, const char* caption) {
  // The parent, a bar or a menu, owns the new menu, which is why SetScale can find them all below
  // the bar.
  QMenu* menu = parent->addMenu(QString::fromUtf8(caption));
  menu->setObjectName(QString::fromUtf8(name));
  return menu;
}

QAction* AddItem(QMenu* menu, const char* name, const char* caption) {
  QAction* item = menu->addAction(QString::fromUtf8(caption));
  item->setObjectName(QString::fromUtf8(name));
  return item;
}

// One N for all the arrays makes a missing name or caption a compile error. No QActionGroup joins
// the items, so Qt toggles a clicked item alone and leaves the others; a call of the matching
// Check method brings the group back to one mark.
template <std::size_t N>
void AddGroup(QMenu* menu, const std::array<const char*, N>& names,
              const std::array<const char*, N>& captions, std::array<QAction*, N>& items,
              std::size_t checked) {
  for (std::size_t i = 0; i < N; ++i) {
    items[i] = AddItem(menu, names[i], captions[i]);
    items[i]->setCheckable(true);
    items[i]->setChecked(i == checked);
  }
}

} // namespace

// The style starts with the unscaled height; SetScale changes it later through FStyle.
TGameMenu::TGameMenu(QMenuBar* bar) : FBar(bar), FStyle(TMenuBarStyle::Install(bar, MenuBarHeight)) {
  bar->setObjectName(QStringLiteral("mMenu"));
  TMenuBarAlt::Install(bar);
  QMenu* game = AddMenu(bar, "mGame", WindowText::GameMenu);
  FNewGame = AddItem(game, "mGameNew", WindowText::NewGame);
  FExit = AddItem(game, "mGameExit", WindowText::Exit);

  FOptions = AddMenu(bar, "mOptions", WindowText::OptionsMenu);
  QMenu* players = AddMenu(FOptions, "mOptionsPlayers", WindowText::Players);
  // Player counts start at 1 but items at 0, hence the - 1: a count of 2 checks item 1,
  // "mOptionsPlayers2". The two rules below are indices already.
  AddGroup(players, PlayerItemNames, WindowText::PlayerCountItems, FPlayerItems, InitialPlayerCount - 1);
  QMenu* mistake = AddMenu(FOptions, "mOptionsMistake", WindowText::MistakeMenu);
  AddGroup(mistake, MistakeItemNames, WindowText::MistakeItems, FMistakeItems, InitialMistakeRule);
  QMenu* arrival = AddMenu(FOptions, "mOptionsArrival", WindowText::ArrivalMenu);
  AddGroup(arrival, ArrivalItemNames, WindowText::ArrivalItems, FArrivalItems, InitialArrivalRule);

  QMenu* help = AddMenu(bar, "mHelp", WindowText::HelpMenu);
  FHelp = AddItem(help, "mHelpHelp", WindowText::HelpMenu);
  FAbout = AddItem(help, "mHelpAbout", WindowText::About);
}

void TGameMenu::SetOptionsEnabled(bool enabled) {
  // Disabling the menu's own action closes the whole menu with its submenus, while the items keep
  // their check marks.
  FOptions->menuAction()->setEnabled(enabled);
}

// The bar takes the font from the window; the menus are windows of their own.
void TGameMenu::SetScale(double scale, const QFont& font) {
  FStyle->SetHeight(ScaledLength(MenuBarHeight, scale));
  // The search is recursive, so the submenus of the options get the font as well as the bar's own
  // menus.
  for (QMenu* menu : FBar->findChildren<QMenu*>())
    menu->setFont(font);
}
