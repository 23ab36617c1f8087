// The menu bar and the menus as a screen reader sees them. An entry that
// opens a menu ("Spill", "Astellungen", "Spiller", …) is shown as a menu, so
// that the screen reader says so, where Qt shows it as a plain menu item;
// the other entries are menu items as in Qt. An entry with a check mark is
// checkable, and tells assistive technology when its mark comes or goes, by
// the menu or otherwise. Pressing an entry through its accessible action runs
// after the action has answered.
#pragma once

// Makes the menu bar and menus answer accessibility queries. Safe to call
// more than once; must run after the application exists and before the
// first query of a menu.
void InstallAccessibleMenus();
